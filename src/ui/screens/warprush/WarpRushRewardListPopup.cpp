/*
 * Lists the supply rewards of one stone, a row per level. Set stores the stone and FillData reads
 * it, so Set has to come before the list is filled; the exchange tab calls Set and then Show.
 */
#include "ui/screens/warprush/WarpRushRewardListPopup.h"

#include "core/collections/Collections.h"
#include "core/text/L10N.h"
#include "data/season/WarpRushRewards.h"
#include "engine/scene/Node.h"
#include "logic/warprush/WarpRushSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/screens/warprush/SupplyRewardNode.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(WarpRushRewardListPopup, _title, _itemList, _confirmButton);

void WarpRushRewardListPopup::OnAwake() {
    TooltipBase::OnAwake();
    // Runs once for each row as it is made, so SupplyRewardNode is initialised before its first
    // SetNode.
    _itemList->Nodes.Init({this, [](Node* node) { node->Get<SupplyRewardNode>()->Init(); }});
    _confirmButton->Clicked.Add(this, [this] { Hide(); });
}

void WarpRushRewardListPopup::Set(Shared::Season2::ResourceType stone) {
    _title->SetText(L10N::T::_("{0} 교환 보상품 목록", WarpRushSystem::GetBoxName(stone)));
    _currentResourceType = stone;
}

void WarpRushRewardListPopup::FillData() {
    const auto* table = Yaml::WarpRushRewards::Instance();
    const auto* levels = table ? Collections::TryGet(table->SupplyRewards, _currentResourceType) : nullptr;
    auto& nodes = _itemList->Nodes;
    nodes.BeginLoad();
    // A stone without levels still goes through BeginLoad and EndLoad, which hides the rows left
    // from a stone shown earlier.
    if (levels) {
        for (const auto& [level, rewards] : *levels) {
            Node* node = nodes.GetNext();
            node->SetActive(true);
            node->Get<SupplyRewardNode>()->SetNode(L10N::T::Format("[i]<em>{0}</em>[/i]", L10N::T::_("{0:lv:}", level)),
                                                   rewards);
        }
    }
    nodes.EndLoad();
    _itemList->ResetPosition();
}

} // namespace Tarvish
