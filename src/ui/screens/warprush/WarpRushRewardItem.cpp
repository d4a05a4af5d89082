/*
 * Draws one reward cell and answers a click on it. Set copies the reward and fills icon, level and
 * count; SetState then chooses the check mark, the dimming, the glitter and the lock. The glitter
 * is kept as a flag, so it can be chosen while the cell is hidden and is applied once the cell is
 * enabled. A click runs whatever ClickedAction holds at that moment.
 */
#include "ui/screens/warprush/WarpRushRewardItem.h"
#include "logic/shop/Commodity.h"
#include "logic/warprush/WarpRushSystem.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/economy/CurrencyText.h"
#include "data/items/Recipes.h"
#include "data/structures/Blueprints.h"
#include "engine/scene/Node.h"
#include "ui/framework/effects/highlights/GlitteringDots.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <stdexcept>

namespace Tarvish {

DEFINE_COMPONENT(WarpRushRewardItem, _icon, _count, _level, _checked, _effect, _glitteringEffect, _lockObject,
                 _itemInfoWidget);

namespace {

constexpr int TooltipWidth = 640;
constexpr float TooltipSeconds = 10;
constexpr float LockedMessageSeconds = 3;

} // namespace

void WarpRushRewardItem::OnAwake() {
    SelectableWidget::OnAwake();
    // The action is read at the click, so the row can replace ClickedAction on each refresh
    // without adding another handler. With no action set, a click does nothing.
    Clicked.Add(this, [this] {
        if (ClickedAction) ClickedAction();
    });
}

void WarpRushRewardItem::OnEnable() {
    SelectableWidget::OnEnable();
    ApplyEffects();
}

// A level or count below 1 hides its label: a reward with level 0 and count 3 shows just "3".
void WarpRushRewardItem::Set(const Yaml::WarpRushReward& reward) {
    _reward = reward;
    const int level = reward.GetLevel();
    _level->GetNode()->SetActive(level >= 1);
    if (level >= 1) _level->SetText(LocalizeUtil::FormatLevel(level));
    FillIcon(reward, *_icon);
    const int count = reward.GetCount();
    _count->GetNode()->SetActive(count >= 1);
    if (count >= 1) _count->SetText(std::to_string(count));
}

// The first part present decides, and later ones are not tried. A recipe or blueprint id that its
// dictionary does not know leaves the icon as it was.
void WarpRushRewardItem::FillIcon(const Yaml::WarpRushReward& reward, ItemIconTex& icon) {
    if (reward.Currency) return icon.SetIcon(CurrencyText::GetIcon(reward.Currency->Type));
    if (reward.Item) return icon.SetIcon(reward.Item->PrototypeId, reward.Item->Level);
    if (!reward.Recipe.empty()) {
        if (const auto* recipe = Yaml::RecipeDict::Get(reward.Recipe)) icon.SetIcon(recipe->icon);
        return;
    }
    if (!reward.BlueprintId.empty()) {
        if (const auto* blueprint = Yaml::BlueprintDict::Get(reward.BlueprintId)) icon.SetIcon(blueprint->icon);
        return;
    }
    if (!reward.Title.empty()) return icon.SetIcon(std::string("icon_autoguidegroup_title"));
    if (reward.Voucher) icon.SetIcon(reward.Voucher->Id);
}

void WarpRushRewardItem::SetState(WarpRushSystem::RewardState state, bool isForbidden) {
    using State = WarpRushSystem::RewardState;
    switch (state) {
    case State::Available:
        _checked->SetActive(false);
        _itemInfoWidget->SetAlpha(1);
        ShowEffects(true);
        break;
    case State::Received:
        _checked->SetActive(true);
        _itemInfoWidget->SetAlpha(0.6f);
        ShowEffects(false);
        break;
    case State::Locked:
        _checked->SetActive(false);
        _itemInfoWidget->SetAlpha(0.5f);
        ShowEffects(false);
        break;
    // The row filters out Invalid before it calls, so that state does not reach this throw from
    // there.
    default: throw std::invalid_argument("state");
    }
    // The lock does not depend on the state. No field keeps it: IsLocked and ShowTooltip read it
    // back from this node.
    _lockObject->SetActive(isForbidden);
}

void WarpRushRewardItem::ShowEffects(bool on) {
    _isActivateEffect = on;
    // On an inactive node just the flag changes; OnEnable applies it later.
    if (GetNode()->IsActive()) ApplyEffects();
}

void WarpRushRewardItem::ApplyEffects() {
    _effect->SetActive(_isActivateEffect);
    if (!_glitteringEffect) return;
    if (_isActivateEffect)
        _glitteringEffect->Play();
    else
        _glitteringEffect->Hide();
}

bool WarpRushRewardItem::IsLocked() const {
    return _lockObject->IsActiveSelf();
}

void WarpRushRewardItem::ShowRewardTooltip(const Yaml::WarpRushReward& reward, Node& beside) {
    const auto tooltip = reward.GetTooltip();
    // A reward without tooltip text takes no popup from the group, so one null check covers both
    // cases.
    auto* popup = tooltip ? PopupGroup::Take<WidgetTooltipControl>() : nullptr;
    if (!popup) return;
    popup->Direction = TooltipBase::TooltipDirection::Vertical;
    popup->Set(tooltip->Title, tooltip->Comment, TooltipWidth, 0);
    popup->Show(&beside, {}, TooltipSeconds);
}

// A locked reward gets a second message, which names the package to buy; it is left out when there
// is no such commodity.
void WarpRushRewardItem::ShowTooltip() {
    ShowRewardTooltip(_reward, *GetNode());
    if (!_lockObject->IsActiveSelf()) return;
    if (const auto* commodity = WarpRushSystem::Instance()->GetCashRewardCommodity())
        UIManager::SystemMsg(L10N::T::_("상점에서 {0:을} 구매하신 후 획득 할 수 있어요", commodity->Title()),
                             LockedMessageSeconds);
}

} // namespace Tarvish
