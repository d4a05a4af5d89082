// The island's free market on the creative island: categories, a goods list sorted and paged, taking an item into
// the bag, a full bag's refusal, and a search whose chips take themselves away.
#include "net/messages/market/Market.h"
#include "app/Preferences.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "support/client/journey/Road.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/market/CommodityList.h"
#include "ui/screens/market/CommodityListWidget.h"
#include "ui/screens/market/CommodityNode.h"
#include "ui/screens/market/MarketGroup.h"
#include "ui/screens/market/MarketSearchWidget.h"
#include "ui/screens/market/SearchInfoWidget.h"

#include <set>

namespace Tarvish::Testing {
namespace {

constexpr std::string_view Pages = "MarketGroup/Content/Goods/Pages/";
constexpr std::string_view Main = "MarketGroup/Content/Goods/Pages/Goods/Main/";
constexpr std::string_view Panel = "MarketGroup/Content/Goods/Search/Box/";

/// Keeps the searches as they leave.
class SearchWatch final : public Network::IConnectionHook {
public:
    SearchWatch() { Connections::Frontend().AddHook(this); }
    ~SearchWatch() { Connections::Frontend().RemoveHook(this); }
    SearchWatch(const SearchWatch&) = delete;

    bool HookSendingMessage(Network::Connection&, uint32_t, Messages::RecordView msg, bool, uint32_t) override {
        if (const auto* search = msg.As<Messages::SearchProducts>()) Sent.push_back(*search);
        return false;
    }

    std::vector<Messages::SearchProducts> Sent;
};

std::string P(std::string_view a, std::string_view b) {
    return Concat(a, b);
}

size_t BagCount(std::string_view prototype) {
    size_t count = 0;
    for (const auto& item : InventorySystem::Instance()->PlayerItemList()) count += item->PrototypeId == prototype;
    return count;
}

std::vector<CommodityNode*> Rows() {
    auto* market = UIManager::FindScript<MarketGroup>();
    return market ? market->GetNode()->Find("Content/Goods/Pages/Goods/Main/List")->Get<CommodityList>()->VisibleRows()
                  : std::vector<CommodityNode*>{};
}

void ClickFirstRow(Player& player) {
    player.WaitUntil("the goods", [] { return !Rows().empty(); });
    player.ClickAt(Player::CenterOf(*Rows().front()->GetNode()->Find("Item")));
}

void OpenMarket(Player& player) {
    player.Step("opening the market from the menu");
    Road::ChooseFromMenu(player, "WarpShop");
    player.WaitFor(P(Pages, "Categories/Grid/View/Entry_2"));
    player.Wait(0.5);
}

/// The category whose name is that text, by its place in the grid.
void ChooseCategory(Player& player, std::string_view name) {
    for (int i = 2; i < 12; ++i) {
        const auto entry = Concat(Pages, "Categories/Grid/View/Entry_", i);
        if (!player.Find(entry)) break;
        if (player.Read(entry) != LocalizeSystem::Get(name)) continue;
        player.Click(entry);
        player.WaitUntil("the goods", [] { return !Rows().empty(); });
        player.Wait(0.5);
        return;
    }
    player.Expect(false, Concat("a category named ", name));
}

} // namespace

JOURNEY(market) {
    Road::ReachIsland(player);
    auto watch = std::make_unique<SearchWatch>();
    OpenMarket(player);
    player.Look("categories");
    player.Expect(!player.Find("MarketGroup/Content/Tabs"), "no tabs of the online market on a local island");

    player.Step("browsing a category");
    ChooseCategory(player, "#prototype_category_building/furniture");
    player.Look("goods");
    player.Expect(!watch->Sent.empty() && watch->Sent.back().Category == "building/furniture" &&
                      watch->Sent.back().Skip == 0,
                  "the category's first page asked for");
    player.Expect(player.Read(P(Main, "Bar")).empty() || !player.Find(P(Main, "Bar/Buy")),
                  "no buy bar before a choice");

    player.Step("pulling past the end for the next page");
    const size_t asked = watch->Sent.size();
    for (int pull = 0; pull < 4 && watch->Sent.size() == asked; ++pull) {
        const Vector2 centre = Player::CenterOf(player.WaitFor(P(Main, "List/Rows")));
        player.Drag(centre + Vector2(0, -200), centre + Vector2(0, 420));
        player.Wait(0.6);
    }
    player.Expect(
        watch->Sent.size() > asked && watch->Sent.back().Skip == 20,
        Concat("the second page asked for from 20, not ", watch->Sent.empty() ? -1 : watch->Sent.back().Skip));
    player.Look("paged");

    player.Step("sorting by price, highest first");
    player.Click(P(Main, "List/Header/Price"));
    player.Wait(0.6);
    player.Expect(!watch->Sent.back().Sort.Ascending &&
                      watch->Sent.back().Sort.Field == Shared::Market::ProductSortField::Price &&
                      watch->Sent.back().Skip == 0,
                  "the first page again, by price from the highest");
    player.Look("sorted");

    player.Step("taking the first product into the bag");
    player.WaitUntil("the goods", [] { return !Rows().empty(); });
    const auto* first = Rows().front()->Data->GetItem();
    const auto prototype = first->PrototypeId;
    const auto received = Player::Label(L10N::T::_("<em>{0}</em>{0:-을} 받았습니다.", first->Name));
    const size_t before = BagCount(prototype);
    ClickFirstRow(player);
    player.WaitFor("ItemInfoTooltip");
    player.Wait(0.4);
    player.Look("tooltip");
    player.WaitFor(P(Main, "Bar/Buy"));
    player.Expect(player.Read(P(Main, "Bar/Buy")) == L10N::T::_("받기"), "the bar to offer taking it");
    player.Click(P(Main, "Bar/Buy"));
    player.WaitUntil("the item in the bag", [&] { return BagCount(prototype) == before + 1; });
    player.WaitFor(received);
    player.Look("taken");
    player.Expect(!Rows().empty() && Rows().front()->Data->GetItem()->PrototypeId == prototype,
                  "the row to stay after taking");

    player.Step("restarting");
    player.Restart();
    watch.reset();
    Road::ReachIsland(player);
    watch = std::make_unique<SearchWatch>();
    player.Expect(BagCount(prototype) == before + 1, "the taken item in the bag after a restart");
    OpenMarket(player);
    ChooseCategory(player, "#prototype_category_building/furniture");
    player.Expect(!watch->Sent.back().Sort.Ascending &&
                      watch->Sent.back().Sort.Field == Shared::Market::ProductSortField::Price,
                  "the sort choice to outlast the restart");
    player.Look("sorted_after_restart");

    player.Step("filling the bag, and being refused");
    const size_t held = InventorySystem::Instance()->PlayerItemList().size();
    Connections::Frontend().Send(Messages::Cheat{Concat("it stone 1 ", 500 - held)});
    player.WaitUntil("a full bag", [&] { return InventorySystem::Instance()->PlayerItemList().size() >= 500; });
    ClickFirstRow(player);
    player.WaitFor(P(Main, "Bar/Buy"));
    player.Click(P(Main, "Bar/Buy"));
    player.WaitFor(player.Label("가방에 빈 공간이 부족합니다."));
    player.Look("refused");
    player.Wait(0.5);
    player.Expect(!player.Find(received), "no line of an item received");

    player.Step("searching by name, level and price");
    player.Press(KeyCode::Escape);
    player.WaitFor(P(Pages, "Categories/Grid/View/Entry_1"));
    player.Click(P(Pages, "Categories/Grid/View/Entry_1"));
    player.WaitFor(P(Panel, "Buttons/Search"));
    player.Wait(0.6);
    player.Look("search_open");
    player.Click(P(Panel, "Body/Text/Input"));
    player.Type("door");
    player.Click(P(Panel, "Body/Level/Min"));
    player.Click(P(Panel, "Body/Level/Terms/Term_2"));
    player.Click(P(Panel, "Body/Level/Terms/Term_3"));
    player.Wait(0.3);
    player.Look("search_panel");
    player.Click(P(Panel, "Buttons/Search"));
    player.WaitUntilGone(P(Panel, "Buttons/Search"));
    player.WaitFor(P(Main, "Criteria/Chips/View/Chip_1"));
    player.Wait(0.5);
    player.Look("searched");
    auto& search = watch->Sent.back();
    player.Expect(search.ItemName == "door" && search.Level && search.Level->Min == 15,
                  "the search to carry the name and a least level of 15");

    player.Step("taking the name's chip away");
    player.Click(P(Main, "Criteria/Chips/View/Chip_0"));
    player.Wait(0.6);
    player.Look("chip_removed");
    const auto& last = watch->Sent.back();
    player.Expect(last.ItemName.value_or("").empty() && last.Level && last.Level->Min == 15,
                  "the last search to carry exactly the level chip that is left");

    player.Step("leaving the market");
    player.Press(KeyCode::Escape);
    player.Press(KeyCode::Escape);
    player.WaitUntilGone(P(Pages, "Categories/Grid/View/Entry_1"));
    Road::ReturnToTitle(player);
}

} // namespace Tarvish::Testing
