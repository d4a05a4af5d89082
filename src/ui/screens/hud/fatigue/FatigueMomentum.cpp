/*
 * Turns one source of fatigue change into a row of the detail panel. Three Set overloads, for a
 * category, a status effect and the biome, work out a title, an icon, a rate a second and a list
 * of causes, and hand them to the four-argument Set, which fills the widgets and stacks the causes
 * under the title. Two of them refill the shared _reasonList and pass its address, so it must stay
 * unchanged until that call returns. ShowVelocity is static because FatigueWidget shows its total
 * with it too.
 */
#include "ui/screens/hud/fatigue/FatigueMomentum.h"

#include "core/text/L10N.h"
#include "logic/status/StatusEffect.h"
#include "logic/status/StatusEffectSystem.h"
#include "net/messages/players/Survival.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/hud/fatigue/FatigueMomentumReason.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(FatigueMomentum, _infoContainer, _fatigueIcon, _fatigueLabel, _fatigueVelocity, _velocitySign,
                 _fatigueReasonContainer, _fatigueReasonItem, _reasonMargin);

using EffectType = Shared::StatusEffect::EffectType;
using L10N::T::_;

namespace {

constexpr std::string_view FatigueKey = "fatigue";

} // namespace

void FatigueMomentum::ShowVelocity(float velocity, UILabel& label, UISprite& sign) {
    // Rounding comes before the test for zero, so a rate too small to show gets no arrow: 0.012 a
    // second gives 7.2, then 7, and reads 0.7, while 0.0005 gives 0.3, then 0, and reads 0.
    const float shown = std::round(velocity * 60 * 10) / 10;
    if (shown == 0) {
        label.SetText("0");
        sign.SetAlpha(0);
        return;
    }
    // The number goes without its sign, since the arrow's flip and colour carry it.
    label.SetText(L10N::T::Format("{0:F1}", std::abs(shown)));
    sign.SetAlpha(1);
    sign.SetFlip(velocity > 0 ? Sprites::Flip::Vertically : Sprites::Flip::Nothing);
    sign.SetColor(velocity > 0 ? PresetColor::UILightRed : PresetColor::UISkyBlue);
}

std::string FatigueMomentum::ReasonText(const FatigueReason& reason) {
    switch (reason.Type) {
    case ReasonType::SignedPercentage: return L10N::T::Format("{0} {1:+#.%;-#.%}", reason.Name, reason.Velocity);
    case ReasonType::SignedValue: return L10N::T::Format("{0} {1:+#;-#}", reason.Name, reason.Velocity);
    case ReasonType::UnsignedValue: return L10N::T::Format("{0} {1}", reason.Name, reason.Velocity);
    }
    return {};
}

void FatigueMomentum::Set(const FatigueSystem::FatigueVelocity& velocity) {
    const Yaml::FatigueCategory* category = velocity.CategoryData;
    if (!category) return;
    _reasonList.clear();
    const std::string key = category->GetSnakeCase();
    for (const Logic::StatusEffect& effect : StatusEffectSystem::Instance()->GetStatusEffects().List()) {
        const float detail = effect.GetDetail(EffectType::Fatigue, key);
        if (detail == 0) continue;
        // The effect's part is shown relative to the category's default rate: 0.5 against a
        // default of 2 gives 0.25. A default of zero or less cannot be divided by, so the detail
        // stands as it is.
        const float share = category->DefaultRatio > 0 ? detail / category->DefaultRatio : detail;
        _reasonList.push_back({effect.Name, effect.Icon(), share, ReasonType::SignedPercentage});
    }
    if (velocity.Resistance != 0)
        _reasonList.push_back({L10N::T::Format(_("{0} 저항"), category->Name.ToString()),
                               std::string(ResistanceIconName), std::clamp(velocity.Resistance, -1.f, 1.f),
                               ReasonType::SignedPercentage});
    Set(category->Name.ToString(), category->Icon, velocity.Value, &_reasonList);
}

void FatigueMomentum::Set(const Logic::StatusEffect& effect) {
    // A status effect is its own cause, so it passes null and the row has no lines beneath it.
    Set(effect.Name, effect.Icon(), effect.GetDetail(EffectType::Survival, FatigueKey), nullptr);
}

void FatigueMomentum::Set(const Messages::BiomeFatigue& fatigue, Shared::Ability::Derived resistance) {
    const std::string kind = L10N::T::GetName(resistance);
    _reasonList.clear();
    if (fatigue.EquipsResistance != 0)
        _reasonList.push_back(
            {kind, std::string(ResistanceIconName), float(fatigue.EquipsResistance), ReasonType::SignedValue});
    if (fatigue.ResistanceLevel >= 1)
        _reasonList.push_back({L10N::T::Format(_("신체 {0} 레벨"), kind), std::string(BiomeFatigueIconName),
                               float(fatigue.ResistanceLevel), ReasonType::UnsignedValue});
    Set(_("불안정 환경 효과"), std::string(BiomeFatigueIconName), fatigue.Velocity, &_reasonList);
}

void FatigueMomentum::Set(const std::string& title, const std::string& icon, float velocity,
                          const std::vector<FatigueReason>* reasons) {
    // The pool is set up on the first call only, and needs its template item before Init.
    if (!std::exchange(_isInit, true)) {
        _fatigueReasons.BaseObject = _fatigueReasonItem.Get();
        _fatigueReasons.Init();
    }
    _fatigueIcon->SetSpriteName(icon);
    _fatigueLabel->SetText(title);
    // The height is measured after the new title is set, as a longer title may wrap: a printed
    // height of 20 gives 20 + 2 * 15 = 50. The causes' position and the row's height below both
    // build on it.
    _infoContainer->SetHeight(int(_fatigueLabel->PrintedSize().y) + 2 * FatigueLabelMargin);
    ShowVelocity(velocity, *_fatigueVelocity, *_velocitySign);

    // The causes hang under the title, however many lines it takes.
    Node& reasonsNode = *_fatigueReasonContainer->GetNode();
    const Vector3 at = reasonsNode.LocalPosition();
    reasonsNode.SetLocalPosition(
        {at.x, _infoContainer->GetNode()->LocalPosition().y - float(_infoContainer->Height()), at.z});
    const int count = reasons ? int(reasons->size()) : 0;
    // Runs for a count of zero too, so a reused row does not keep the causes of what it showed
    // before.
    _fatigueReasons.Set(count);
    _fatigueReasonContainer->GetNode()->SetActive(count > 0);
    float reasonsHeight = 0;
    if (count > 0) {
        for (int index = 0; index < count; ++index)
            _fatigueReasons[index]->Set(ReasonText((*reasons)[index]), (*reasons)[index].Icon);
        reasonsHeight =
            UIUtility::WidgetsReposition(_fatigueReasons, *_fatigueReasonContainer, {0, -1}, float(_reasonMargin));
        _fatigueReasonContainer->SetHeight(int(reasonsHeight));
    }
    // FatigueWidget::ContentHeight adds up these heights, so the row must cover both title and
    // causes; with no causes reasonsHeight is still 0.
    if (auto* row = GetNode()->Get<UIWidget>()) row->SetHeight(_infoContainer->Height() + int(reasonsHeight));
}

} // namespace Tarvish
