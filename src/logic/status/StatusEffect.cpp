/*
 * Joins a server record with its template and turns the pair into what screens show. Both
 * constructors fill the template first and then go through Set, which also takes later records for
 * the same effect, so the fields follow the last record given. The two static text builders use no
 * instance: EffectsText walks a list of details and hands the survival ones to SurvivalText.
 */
#include "logic/status/StatusEffect.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "data/progress/Modifiers.h"
#include "engine/base/Strings.h"
#include "net/Connections.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Logic {

namespace {

constexpr std::string_view FatigueKey = "fatigue";

} // namespace

StatusEffect::StatusEffect(const Messages::StatusEffect& record, const Yaml::StatusEffectTemplate& effectTemplate)
    // The table outlives every effect, so the template is shared without a copy.
    : _template(std::shared_ptr<const Yaml::StatusEffectTemplate>(std::shared_ptr<void>(), &effectTemplate)) {
    // Set reads the template, so it can run only once the initializer has filled it.
    Set(record);
}

StatusEffect::StatusEffect(std::string id, std::string title, std::string description, std::string icon) {
    auto own = std::make_shared<Yaml::StatusEffectTemplate>();
    own->Name = std::move(title);
    own->Description = std::move(description);
    own->Icon = std::move(icon);
    _template = std::move(own);
    // The record carries no name, so Set falls back to the title stored in the template above.
    Set(Messages::StatusEffect{.EffectId = std::move(id)});
}

void StatusEffect::Set(const Messages::StatusEffect& record) {
    Id = record.EffectId;
    Level = record.Level;
    Stack = record.Stacked;
    Since = record.Since;
    // For an extendable end the record's time is dropped; the 0 makes GetRemainTime give 0.
    Until = _template->ExpirationExtendable ? 0 : record.Until;
    EffectDetails = record.Effects;
    Name = !record.NameGettext.empty() ? std::string(record.NameGettext) : std::string(_template->Name);
    // Name was rebuilt just above, so repeated calls don't pile up suffixes: a stack of 3 ends in
    // "(3)", a stack of 1 gets none.
    if (Stack > 1) Name = L10N::T::Format("{0} ({1})", Name, Stack);
    DailyContents = record.DailyContents;
    IsValid = true;
}

float StatusEffect::GetRemainTime() const {
    return static_cast<float>(std::max(0.0, Until - Connections::Frontend().GetPredictedServerTime()));
}

float StatusEffect::GetDetail(EffectType type, std::string_view key) const {
    const auto found = std::ranges::find_if(
        EffectDetails, [&](const Messages::EffectDetail& detail) { return detail.Type == type && detail.Key == key; });
    return found == EffectDetails.end() ? 0 : found->Value;
}

std::string StatusEffect::EffectsText(const std::vector<Messages::EffectDetail>& details) {
    std::string text;
    std::optional<EffectType> previous;
    for (const Messages::EffectDetail& detail : details) {
        std::string line;
        if (detail.Type == EffectType::Modifier) {
            if (const Yaml::SkillModifier* modifier = Yaml::SkillModifierYaml::Get(detail.Key))
                line = L10N::T::Format(
                    "{0} {1}", std::string(modifier->Name),
                    modifier->GetValueString(detail.Value, {}, L10N::T::_("{0} 증가"), L10N::T::_("{0} 감소")));
        } else if (detail.Type == EffectType::Survival) {
            line = SurvivalText(detail.Key, detail.Value);
        }
        // An unknown modifier or a zero survival value leaves no line and doesn't count as the
        // previous type.
        if (line.empty()) continue;
        // Two modifiers and then a survival detail give one line break, then a blank line between
        // the groups.
        if (previous) text += *previous == detail.Type ? "\n" : "\n\n";
        text += line;
        previous = detail.Type;
    }
    return text;
}

std::string StatusEffect::SurvivalText(const std::string& key, float value) {
    if (value == 0) return {};
    const std::string name = LocalizeSystem::Get("#survival_" + key);
    // Values are per second, but fatigue is shown per minute: 0.02 reads as 1.20.
    if (key == FatigueKey)
        return value > 0 ? L10N::T::_("{0} 분당 {1:N2} 증가", name, value * 60)
                         : L10N::T::_("{0} 분당 {1:N2} 감소", name, -value * 60);
    return value > 0 ? L10N::T::_("{0} 초당 {1:N2} 증가", name, value)
                     : L10N::T::_("{0} 초당 {1:N2} 감소", name, -value);
}

} // namespace Tarvish::Logic
