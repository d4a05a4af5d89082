// One battle action that the server lets the local player use now, with its cooldown, prohibition and activation on
// the server's clock.
#pragma once

#include "data/player/PlayerActions.h"

#include <optional>
#include <string>

namespace Tarvish::Logic::Combat {

class BattleAction {
public:
    explicit BattleAction(Yaml::PlayerAction data);

    Yaml::PlayerAction Data;
    /// Until when a follow-up action may be used; none for an ordinary one.
    std::optional<double> ActivatedUntil;
    double CooldownSince = 0;
    double CooldownUntil = 0;
    /// Until when another action's use forbids this one.
    double ProhibitedUntil = 0;

    float Cooldown() const { return _cooldown.value_or(Data.Meta.Cooldown); }
    void SetCooldown(float cooldown) { _cooldown = cooldown; }
    float Stamina() const { return _stamina.value_or(Data.Meta.Stamina); }
    void SetStamina(float stamina) { _stamina = stamina; }
    const std::string& Motion() const { return _motion ? *_motion : Data.Meta.Motion; }
    void SetMotion(std::string motion) { _motion = std::move(motion); }
    float PlaybackRate() const { return Data.Meta.PlaybackRate.value_or(1.0f); }

    /// The end of a running cooldown or prohibition; none when neither lies ahead.
    std::optional<double> GetDeactivateUntil() const;
    /// A follow-up of the other action.
    bool IsActivatedBy(const std::string& actionId) const;

private:
    std::optional<float> _cooldown;
    std::optional<float> _stamina;
    std::optional<std::string> _motion;
};

} // namespace Tarvish::Logic::Combat
