/*
 * Looks a sale's row up by product in the market's history list, afresh on each call, and builds
 * on that lookup to check or click the row's take button.
 */
#include "journeys/MarketSteps.h"

#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "logic/market/Commodity.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/market/CommodityList.h"
#include "ui/screens/market/CommodityNode.h"
#include "ui/screens/market/MarketGroup.h"

namespace Tarvish::Testing::MarketSteps {

// Null stands alike for no market, no list and no matching row, so callers can poll this before
// the page is there.
CommodityNode* SoldRow(std::string_view product) {
    auto* market = UIManager::FindScript<MarketGroup>();
    const Node* list = market ? market->GetNode()->Find("Content/History/List") : nullptr;
    const auto* rows = list ? list->Get<CommodityList>() : nullptr;
    if (!rows) return nullptr;
    // Rows without data are passed over; of several sales of one product, the first in the list's
    // order is returned.
    for (CommodityNode* row : rows->VisibleRows())
        if (row->Data && row->Data->Id == product) return row;
    return nullptr;
}

// False also when the row or an active button is missing, so false alone does not mean the money
// can be taken.
bool TakeRests(std::string_view product) {
    const CommodityNode* row = SoldRow(product);
    const Node* take = row ? row->GetNode()->Find("Receive") : nullptr;
    const auto* button = take && take->IsActive() ? take->Get<SelectableButton>() : nullptr;
    return button && button->IsDisabled();
}

void Take(Player& player, std::string_view product) {
    // The next line dereferences the row unchecked, so it has to be present first.
    player.WaitUntil(Concat("the row of ", product), [&] { return SoldRow(product) != nullptr; });
    const Node* take = SoldRow(product)->GetNode()->Find("Receive");
    player.Expect(take && take->IsActive(), Concat("a button to take the money of ", product));
    player.ClickAt(Player::CenterOf(*take));
}

} // namespace Tarvish::Testing::MarketSteps
