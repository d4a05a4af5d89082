/*
 * Turns gains of experience, resistance, skills and farming levels into brief entries with an
 * icon, a text and sometimes a gauge. OnStart subscribes to three systems, whose events each
 * choose an icon and wording and end in Show, which passes them to the one shared _indicator. The
 * messages carry the gain alone, so the current and maximum values for a gauge are asked of the
 * systems when the event arrives.
 */
#include "ui/screens/hud/indicators/IndicatorGroup.h"
#include "actors/pets/PetManager.h"

#include "actors/player/PlayerBehavior.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "data/items/Crops.h"
#include "data/progress/Skills.h"
#include "logic/encyclopedia/FarmingEncyclopediaSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillSystem.h"
#include "logic/skills/SkillUtil.h"
#include "net/messages/progression/Skills.h"
#include "net/messages/progression/Statistics.h"
#include "ui/screens/hud/indicators/IndicatorList.h"

namespace Tarvish {

DEFINE_COMPONENT(IndicatorGroup, _indicator);

void IndicatorGroup::Show(const std::string& icon, const std::string& text, Color iconColor,
                          const std::optional<IndicatorWidget::Gauge>& gauge) {
    _indicator->Show(icon, text, iconColor, gauge);
}

namespace {

using Derived = Shared::Ability::Derived;

// Kept for its initialiser: registering at static initialisation lets OnExpGained find a
// resistance's icon through IconMap::Get. A new resistance type needs its own entry here to gain
// an icon from this table.
const bool resistanceIcons = IconMap::Register({{Derived::HeatResistant, "icon_resistance_heat"},
                                                {Derived::ColdResistant, "icon_resistance_cold"},
                                                {Derived::HumidResistant, "icon_resistance_humid"},
                                                {Derived::ScorchingSunResistant, "icon_resistance_sun"},
                                                {Derived::GaleResistant, "icon_resistance_gale"},
                                                {Derived::SnowstormResistant, "icon_resistance_snowstorm"},
                                                {Derived::PoisonResistant, "icon_resistance_poison"},
                                                {Derived::VolcanicHeatResistant, "icon_resistance_volcanic"}});

} // namespace

std::string IndicatorGroup::ExperienceText(const Messages::ExpGained& gained) {
    if (gained.BonusExp < 1) return std::to_string(gained.Exp);
    // A gain of 120 with a bonus of 30 gives "120[9F9F9F][size=16](+30)". The colour and size tags
    // stay open to the end, so text appended after it would be small and grey too.
    return L10N::T::Format("{0}[9F9F9F][size=16](+{1})", gained.Exp, gained.BonusExp);
}

void IndicatorGroup::OnStart() {
    UIBase::OnStart();
    StatisticsSystem::Instance()->ExpGained.Add(this, &IndicatorGroup::OnExpGained);
    FarmingEncyclopediaSystem::Instance()->FarmingDataUpdated.Add(
        this, [this](const std::string& key, const std::optional<Messages::FarmingEncyclopediaData>& previous,
                     const Messages::FarmingEncyclopediaData& data) {
            // Data arriving for the first time has no earlier level to compare and is not
            // announced. After that only a rise counts: 3 to 4 shows an entry, 4 to 4 does not.
            if (!previous || previous->CurrentLevel >= data.CurrentLevel) return;
            const Yaml::CropInfo* crop = Yaml::CropData::Get(key);
            if (crop)
                Show("icon_encyclopedia_farming_small",
                     L10N::T::_("{0} {1:lv:} 달성", std::string(crop->Name), data.CurrentLevel));
        });
    SkillSystem::Instance()->SkillCategoryExperienced.Add(this, &IndicatorGroup::OnSkillCategoryExperienced);
}

// The cases run from special to general: research time saved without experience, then neither of
// the two, then an ordinary gain. Only the last has a gauge.
void IndicatorGroup::OnSkillCategoryExperienced(const Messages::SkillCategoryExperienced& gained) {
    constexpr Color SkillColor{74 / 255.f, 167 / 255.f, 186 / 255.f, 1};
    const std::string icon = L10N::T::Format("{0}_small", Logic::Skill::Util::CategoryIcon(gained.Category));
    const std::string name = L10N::T::GetName(gained.Category);
    auto skills = SkillSystem::Instance();
    if (gained.Exp <= 0 && gained.ResearchReducedTime > 0)
        return Show(icon,
                    L10N::T::_("{0} 연구 -{1}", name, TimedeltaFormatter::Format(gained.ResearchReducedTime, 2, "sec")),
                    SkillColor);
    if (gained.Exp <= 0) {
        const auto* category = skills->GetSkillCategory(gained.Category);
        // Readiness needs the player's category state as well as its data row; if either is
        // missing the entry reads "FULL".
        const bool ready = category && Yaml::SkillCategoryYaml::Get(gained.Category) && category->IsReadyToResearch();
        // The pattern puts {1} first, so the name comes before the state although it is passed
        // second.
        return Show(icon, L10N::T::Format("{1} {0}", ready ? L10N::T::_("연구 가능") : L10N::T::_("FULL"), name),
                    SkillColor);
    }
    const auto [current, max] = skills->GetCategoryExp(gained.Category);
    Show(icon, L10N::T::Format("{0} +{1}", name, gained.Exp), SkillColor,
         IndicatorWidget::Gauge(gained.Exp, current, max));
}

void IndicatorGroup::OnExpGained(const Messages::ExpGained& gained) {
    const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
    // One message can raise two entries for the local player, one for experience and one for
    // resistance, as the two tests are independent.
    if (me && gained.EntityId == me->EntityId) {
        // Only the base gain is tested, so a message that brings resistance alone does not show an
        // experience entry of 0.
        if (gained.Exp >= 1) Show("icon_exp", ExperienceText(gained));
        if (gained.ResistanceType) {
            const auto type = *gained.ResistanceType;
            const auto [current, max] = StatisticsSystem::Instance()->GetCurrentAndMaxResistanceExp(type);
            Show(IconMap::Get(type),
                 L10N::T::Format("{0} +{1}", L10N::T::_("신체 {0}", L10N::T::GetName(type)), gained.ResistanceExp),
                 Colors::White, IndicatorWidget::Gauge(gained.ResistanceExp, current, max));
        }
        // Ends here so that the player's own gains never reach the pet lookup below.
        return;
    }
    // A gain of one of the player's pets, or "FULL" when it could gain nothing.
    if (gained.EntityId.empty() || !PetManager::HasInstance() || !me) return;
    const auto pet = PetManager::Instance()->GetPet(gained.EntityId);
    // Gains of unknown pets and of those tamed by others are dropped.
    if (!pet || pet->TamerEntityId != me->EntityId) return;
    // Here the sum decides, unlike for the player: 0 with a bonus of 5 still counts as a gain and
    // shows both numbers, while 0 and 0 shows "FULL".
    if (gained.Exp + gained.BonusExp < 1)
        Show("icon_exp_pet_impossible", "FULL");
    else
        Show("icon_exp_pet", ExperienceText(gained));
}

} // namespace Tarvish
