// A character that stands in a scene and speaks there: the portrait that its speech bubbles show.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class ClientActorChat : public Component {
    COMPONENT(ClientActorChat, Component)

public:
    int PortraitType() const { return _portraitType; }
    /// A sprite in place of a drawn face; empty for a drawn one.
    const std::string& PortraitName() const { return _portraitName; }

private:
    int _portraitType = 0;
    std::string _portraitName;
};

} // namespace Tarvish
