// The seasons of the online service, as the welcome names them: their names, periods and banners. Shortly after a
// season ends the table is asked for again.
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
    enum class Period { Invalid, Before, During, After };

    /// The most, in seconds, by which the next fetch follows a season's end, so that clients do not ask at once.
    static constexpr float MaxRefreshDelay = 300;

    Event<> SeasonUpdated;
    bool Initialized = false;

    /// Null for a key that no season has.
    const Messages::Season* GetSeason(const std::string& id) const;
    Period GetSeasonStatus(const std::string& id) const;
    void OnSeasons(const std::vector<Messages::Season>& seasons);
    /// On the engine clock; 0 while no fetch is planned.
    double RefreshAt() const { return _seasonsValidAt; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnWelcome(const Messages::Welcome& welcome);

    double _seasonsValidAt = 0;
    std::vector<Messages::Season> _seasons;
};

} // namespace Tarvish::Logic
