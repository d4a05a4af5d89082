#include "ui/screens/hud/indicators/IndicatorGroup.h"

#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "data/items/Crops.h"
#include "logic/encyclopedia/FarmingEncyclopediaSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/messages/progression/Statistics.h"
#include "ui/screens/hud/indicators/IndicatorList.h"

namespace Tarvish {

DEFINE_COMPONENT(IndicatorGroup, _indicator);

void IndicatorGroup::Show(const std::string& icon, const std::string& text, Color iconColor,
                          const std::optional<IndicatorWidget::Gauge>& gauge) {
    _indicator->Show(icon, text, iconColor, gauge);
}

std::string IndicatorGroup::ExperienceText(const Messages::ExpGained& gained) {
    if (gained.BonusExp < 1) return std::to_string(gained.Exp);
    return L10N::T::Format("{0}[9F9F9F][size=16](+{1})", gained.Exp, gained.BonusExp);
}

void IndicatorGroup::OnStart() {
    UIBase::OnStart();
    StatisticsSystem::Instance()->ExpGained.Add(this, &IndicatorGroup::OnExpGained);
    FarmingEncyclopediaSystem::Instance()->FarmingDataUpdated.Add(
        this, [this](const std::string& key, const std::optional<Messages::FarmingEncyclopediaData>& previous,
                     const Messages::FarmingEncyclopediaData& data) {
            if (!previous || previous->CurrentLevel >= data.CurrentLevel) return;
            const Yaml::CropInfo* crop = Yaml::CropData::Get(key);
            if (crop)
                Show("icon_encyclopedia_farming_small",
                     L10N::T::_("{0} {1:lv:} 달성", std::string(crop->Name), data.CurrentLevel));
        });
    // TODO(skills): a skill category's experience, and research cut short by it.
}

void IndicatorGroup::OnExpGained(const Messages::ExpGained& gained) {
    const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
    if (me && gained.EntityId == me->EntityId) {
        if (gained.Exp >= 1) Show("icon_exp", ExperienceText(gained));
        // TODO(statistics): a resistance's gain, with the gauge of its experience.
        return;
    }
    // TODO(pets): the local player's pet's gain, or "FULL" when it can gain no more.
}

} // namespace Tarvish
