/*
 * Shows one pooled CalendarNodeWidget per reward and passes a click on any of them on as
 * RewardNodeClicked. Set refreshes the title, sizes and fills the nodes, and places them only
 * after the anchors below the container are reset. OnAwake has to run first, because it
 * initialises the pool that Set resizes.
 */
#include "ui/screens/events/AppendixRewardWidget.h"

#include "core/text/L10N.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/events/CalendarNodeWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(AppendixRewardWidget, _label, Keyed("node-pool", _nodePool), _containerWidget);

using L10N::T::_;

void AppendixRewardWidget::OnAwake() {
    _nodePool.Init({this, [this](CalendarNodeWidget* node) {
                        // The reward is read at click time, since a later Set may have put another
                        // one in the same node. The local copy stays valid even if a listener
                        // refills the nodes.
                        node->Clicked.Add(this, [this, node] {
                            const Logic::Events::CalenderReward reward = node->Reward();
                            RewardNodeClicked.Raise(reward);
                        });
                    }});
}

void AppendixRewardWidget::Refresh() {
    const bool portrait = UIManager::IsPortraitWidget(*GetNode());
    const std::string first = _("출석 최종 보상");
    const std::string second = _("[AD965F]받을 보상을 선택하세요!![-]");
    _label->SetText(L10N::T::Format(portrait ? "[size=25]{0}\n[/size][size=18]{1}[/size]"
                                             : "[size=22]{0}\n[/size][size=17]{1}[/size]",
                                    first, second));
    _label->SetHeight(static_cast<int>(_label->PrintedSize().y) + (portrait ? 30 : 40));
}

CalendarNodeWidget* AppendixRewardWidget::NodeAt(int index) const {
    return index >= 0 && index < _nodePool.Count() ? _nodePool[index] : nullptr;
}

void AppendixRewardWidget::Set(const std::vector<Logic::Events::CalenderReward>& rewards) {
    Refresh();
    const bool portrait = UIManager::IsPortraitWidget(*GetNode());
    const int count = static_cast<int>(rewards.size());
    const int width = _containerWidget->Width();
    const int height = _containerWidget->Height();
    // In a column the cells share the height: 200 wide and 600 high with 4 rewards gives min(200,
    // 150) = 150. The max keeps an empty list from dividing by zero.
    const int side = portrait ? height : std::min(width, height / std::max(count, 1));
    _nodePool.Set(count);
    for (int index = 0; index < count; ++index) {
        CalendarNodeWidget* node = _nodePool[index];
        node->GetNode()->Get<UIWidget>()->SetDimensions(side, side);
        node->Set(rewards[index], false);
    }
    for (UIRect* rect : _containerWidget->GetNode()->GetAllInChildren<UIRect>()) rect->ResetAnchors();
    // A row centred in the container, or a column from its top.
    for (int index = 0; index < count; ++index) {
        Node* node = _nodePool[index]->GetNode();
        // Positions count from the container's centre: width 600 with three cells of 100 gives x =
        // -100, 0 and 100.
        if (portrait)
            node->SetLocalPosition({-width / 2.0f + (width - side * count) / 2.0f + side * (index + 0.5f), 0, 0});
        else
            node->SetLocalPosition({0, height / 2.0f - side * (index + 0.5f), 0});
    }
}

} // namespace Tarvish
