// What the creation screen has settled on, and the form in which the gateway is told of it.
#pragma once

#include "core/shared/Player.h"
#include "engine/io/HttpClient.h"
#include "net/messages/players/Appearance.h"

#include <string>

namespace Tarvish {

struct CreateCharacterInfo {
    bool IsMale = false;
    Shared::Player::Job Job{};
    std::string Name;
    std::string Region;
    Messages::PlayerDisplay Display;

    /// The fields of a post to "/players".
    HttpClient::Fields ToForm(int slotIndex) const;
};

} // namespace Tarvish
