// Keeps the local player's fatigue: its thresholds, its rate and what makes it up, and the level that the HUD's bar
// and warnings follow.
#pragma once

#include "app/GameSystem.h"
#include "core/shared/Ability.h"
#include "core/values/Observable.h"
#include "data/player/Fatigue.h"
#include "logic/status/Fatigue.h"
#include "net/messages/players/Survival.h"

#include <array>
#include <optional>
#include <vector>

namespace Tarvish {

class CharacterBehavior;

class FatigueSystem : public GameSystem<FatigueSystem> {
    COMPONENT(FatigueSystem, GameSystem)

public:
    enum class FatigueLevel { Normal = 0, Warning = 1, BeforeDanger = 2, Danger = 3, Max = 4 };

    /// What one strain adds to the rate.
    struct FatigueVelocity {
        Shared::Survival::FatigueCategory Category{};
        const Yaml::FatigueCategory* CategoryData = nullptr;
        float Value = 0;
        float Resistance = 0;
    };

    const Logic::Fatigue& GetFatigue() const { return _fatigue; }
    /// The whole rate, a second.
    float GetFatigueVelocity() const { return _fatigueVelocity; }
    const std::vector<FatigueVelocity>& FatigueVelocities() const { return _fatigueVelocities; }
    const std::optional<Messages::BiomeFatigue>& BiomeFatigue() const { return _biomeFatigue; }
    const std::string& FatigueEffect() const { return _fatigueEffect.Value(); }
    FatigueLevel CurrentFatigueLevel() const { return _currentFatigueLevel; }
    /// The ratio at which the level begins; 1 for Max.
    float GetFatigueLevelTerm(FatigueLevel level) const;
    /// Recomputes the level now, as every frame does.
    void UpdateFatigueLevel();
    void UpdateFatigue();
    /// The level of the fatigue now, and the ratios at which the levels begin.
    static FatigueLevel LevelOf(const Logic::Fatigue& fatigue, std::array<float, 4>& terms);

    Event<FatigueLevel> FatigueLevelChanged;
    Event<> FatigueUpdated;
    Event<> FatigueEffectChanged;

private:
    void OnAwake() override;
    void OnUpdate() override { UpdateFatigueLevel(); }
    void OnMainSceneLoaded();
    void OnVelocities(const Messages::FatigueVelocities& record);
    void Watch(CharacterBehavior* player);
    /// -1 for one that the server has not given.
    static int DerivedAbility(Shared::Ability::Derived ability);

    std::vector<FatigueVelocity> _fatigueVelocities;
    std::optional<Messages::BiomeFatigue> _biomeFatigue;
    Observable<std::string> _fatigueEffect;
    Logic::Fatigue _fatigue;
    float _fatigueVelocity = 0;
    FatigueLevel _currentFatigueLevel = FatigueLevel::Max;
    std::array<float, 4> _fatigueLevelTerm{};
};

} // namespace Tarvish
