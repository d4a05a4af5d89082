// One timed condition on an entity (a buff, fatigue danger, a bought booster), joined with its template from the
// status-effect table for the texts and icons that screens show.
#pragma once

#include "data/player/StatusEffects.h"
#include "net/messages/interaction/StatusEffects.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Logic {

class StatusEffect {
public:
    using EffectType = Shared::StatusEffect::EffectType;

    StatusEffect(const Messages::StatusEffect& record, const Yaml::StatusEffectTemplate& effectTemplate);
    /// One that the client makes itself, with a template of its own.
    StatusEffect(std::string id, std::string title, std::string description, std::string icon);

    void Set(const Messages::StatusEffect& record);

    const Yaml::StatusEffectTemplate& Template() const { return *_template; }
    const std::string& FloatingIcon() const { return _template->FloatingIcon; }
    const std::string& Icon() const { return _template->Icon; }
    const std::string& IconColor() const { return _template->IconColor; }
    std::string Description() const { return _template->Description; }
    /// Seconds, never below 0; 0 for one whose end can be extended.
    float GetRemainTime() const;
    /// 0 when it has no such detail.
    float GetDetail(EffectType type, std::string_view key) const;

    static std::string EffectsText(const std::vector<Messages::EffectDetail>& details);
    static std::string SurvivalText(const std::string& key, float value);

    bool IsValid = false;
    std::string Id;
    int Level = 0;
    int Stack = 0;
    double Since = 0;
    double Until = 0;
    std::string Name;
    std::vector<Messages::EffectDetail> EffectDetails;
    std::optional<Messages::DailyContents> DailyContents;

private:
    std::shared_ptr<const Yaml::StatusEffectTemplate> _template;
};

} // namespace Tarvish::Logic
