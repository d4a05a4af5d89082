// The seasons of the online service, as the welcome names them: their names, periods and banners.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"
#include "net/messages/world/Seasons.h"

#include <string>
#include <vector>

namespace Tarvish::Messages {
struct Welcome;
}

namespace Tarvish::Logic {

class SeasonSystem : public GameSystem<SeasonSystem> {
    COMPONENT(SeasonSystem, GameSystem)

public:
    /// After the welcome's seasons or a Seasons record have replaced the list.
    Event<> SeasonUpdated;

    /// Null for a key that no season has.
    const Messages::Season* GetSeason(const std::string& id) const;

private:
    void OnAwake() override;
    void OnWelcome(const Messages::Welcome& welcome);

    std::vector<Messages::Season> _seasons;
};

} // namespace Tarvish::Logic
