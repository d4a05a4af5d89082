/*
 * Fills one reward cell and keeps a copy of the reward, so that a later click can show its
 * tooltip.
 */
#include "ui/screens/warprush/SupplyRewardItemWidget.h"

#include "core/text/LocalizeUtil.h"
#include "engine/scene/Node.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/screens/warprush/WarpRushRewardItem.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(SupplyRewardItemWidget, _level, _count, _icon);

void SupplyRewardItemWidget::OnAwake() {
    SelectableWidget::OnAwake();
    // The base class's OnAwake runs first, then the click is bound to ShowInfo.
    Clicked.Add(this, &SupplyRewardItemWidget::ShowInfo);
}

void SupplyRewardItemWidget::Set(const Yaml::WarpRushReward& reward) {
    _reward = reward;
    const int level = reward.GetLevel();
    // Levels and counts below 1 hide their labels. The active state is set on each call because a
    // pooled cell may still show or hide labels for its previous reward.
    _level->GetNode()->SetActive(level >= 1);
    if (level >= 1) _level->SetText(LocalizeUtil::FormatLevel(level));
    WarpRushRewardItem::FillIcon(reward, *_icon);
    const int count = reward.GetCount();
    _count->GetNode()->SetActive(count >= 1);
    if (count >= 1) _count->SetText(std::to_string(count));
}

void SupplyRewardItemWidget::ShowInfo() {
    WarpRushRewardItem::ShowRewardTooltip(_reward, *GetNode());
}

} // namespace Tarvish
