// The island's free market on the creative island: categories, a goods list sorted and paged, taking an item into
// the bag, a full bag's refusal, and a search whose chips take themselves away.
#include "net/messages/market/Market.h"
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "core/formatting/FormatValue.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/WalletExtension.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/MarketSteps.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/market/MarketSystem.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/session/Developer.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ButtonInfoTooltip.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/market/CommodityList.h"
#include "ui/screens/market/CommodityListWidget.h"
#include "ui/screens/market/CommodityNode.h"
#include "ui/screens/market/MarketGroup.h"
#include "ui/screens/market/MarketHistoryWidget.h"
#include "ui/screens/market/MarketSearchWidget.h"
#include "ui/screens/market/SearchInfoWidget.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <array>
#include <regex>
#include <set>

namespace Tarvish::Testing {
namespace {

// Each prefix ends in a slash, so that P can join a path by plain concatenation: P(Main,
// "Bar/Buy") gives MarketGroup/Content/Goods/Pages/Goods/Main/Bar/Buy.
constexpr std::string_view Pages = "MarketGroup/Content/Goods/Pages/";
constexpr std::string_view Main = "MarketGroup/Content/Goods/Pages/Goods/Main/";
constexpr std::string_view Panel = "MarketGroup/Content/Goods/Search/Box/";

/// Keeps the searches as they leave.
class SearchWatch final : public Network::IConnectionHook {
public:
    // The connection is given this object's own address, which the destructor takes back. That is
    // why copying is deleted: a copy would remove a hook it never added, and would not be told of
    // any message.
    SearchWatch() { Connections::Frontend().AddHook(this); }
    ~SearchWatch() { Connections::Frontend().RemoveHook(this); }
    SearchWatch(const SearchWatch&) = delete;

    // Called for outgoing messages of every type; those that are not a product search leave no
    // trace in Sent. The result is the same false for a search as for the rest, so the watch only
    // listens.
    bool HookSendingMessage(Network::Connection&, uint32_t, Messages::RecordView msg, bool, uint32_t) override {
        if (const auto* search = msg.As<Messages::SearchProducts>()) Sent.push_back(*search);
        return false;
    }

    // Kept in the order of sending, so back() is the latest search. A caller must know that one
    // has left before it calls back(), and must not keep a reference into the vector over the next
    // search, since growth may move the elements.
    std::vector<Messages::SearchProducts> Sent;
};

std::string P(std::string_view a, std::string_view b) {
    return Concat(a, b);
}

// Each matching entry of the player's item list adds 1, whatever amount the entry may hold. The
// journey compares this count before and after taking a product, so an earlier item of the same
// prototype does no harm.
size_t BagCount(std::string_view prototype) {
    size_t count = 0;
    for (const auto& item : InventorySystem::Instance()->PlayerItemList()) count += item->PrototypeId == prototype;
    return count;
}

// Looks the list up anew on each call, and gives null as long as there is no market screen. Once
// there is one, the path below its node must lead to the list.
CommodityList* GoodsList() {
    auto* market = UIManager::FindScript<MarketGroup>();
    return market ? market->GetNode()->Find("Content/Goods/Pages/Goods/Main/List")->Get<CommodityList>() : nullptr;
}

// An absent screen and a list without rows both give an empty vector, so a wait can poll this from
// the start. The pointers belong to the screen; ask again after the list has changed rather than
// keep them.
std::vector<CommodityNode*> Rows() {
    CommodityList* list = GoodsList();
    return list ? list->VisibleRows() : std::vector<CommodityNode*>{};
}

// Waits first, because front() on an empty vector is undefined. The click goes to the row's Item
// and not to its middle: that both chooses the product and opens its card, so callers can wait for
// ItemInfoTooltip or for Bar/Buy afterwards.
void ClickFirstRow(Player& player) {
    player.WaitUntil("the goods", [] { return !Rows().empty(); });
    player.ClickAt(Player::CenterOf(*Rows().front()->GetNode()->Find("Item")));
}

/// An item's card leaves the column headers above the rows in sight.
void ExpectCardUnderTheHeaders(Player& player) {
    // Corner 0 serves as the lower left, 1 as the upper left and 2 as the upper right, with y
    // growing upwards; the other layout checks here read the corners the same way.
    const UIRect* header = player.WaitFor(P(Main, "List/Header")).Get<UIRect>();
    const UIRect* card = player.WaitFor("ItemInfoTooltip").Get<UIRect>();
    player.Expect(header && card, "the headers and the card to have a size");
    // The card's top may reach the headers' lower edge and half a unit beyond, for rounding: with
    // that edge at 500, a top at 500.5 passes and one at 501 fails.
    player.Expect(card->WorldCorners()[1].y <= header->WorldCorners()[0].y + 0.5f,
                  "the card under the column headers, not over Level and Price");
}

/// The search panel's rows stand one under the other, 12 apart, with no room kept for a row that is hidden; the
/// chips lie wholly inside their row; and the panel's scroll view knows how long its content is.
void ExpectSearchRowsStacked(Player& player, bool history) {
    // The boxes are all taken in the list's own coordinates, so they can be compared directly,
    // whatever the scale or place of the panel on the screen.
    Node& list = player.WaitFor(P(Panel, "Body/View/List"));
    std::vector<std::string_view> rows = {"Text", "History", "Tags", "Price", "Level"};
    // A hidden history row is left out of the expected order, so Tags must then follow Text at the
    // usual 12. If the layout still kept room for the hidden row, that gap would come out larger
    // and fail.
    if (!history) std::erase(rows, "History");
    player.Expect(list.Find("History")->IsActiveSelf() == history,
                  history ? "the history row shown" : "the history row hidden while there is no history");
    // Holds the lower edge of what came before; it starts at the list's top, which the first row
    // must touch. If that row ends at -40, the next has to start at -52, as -40 - (-52) = 12.
    float bottom = list.Get<UIRect>()->LocalBox().Max.y;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Box2 box = list.Find(rows[i])->Get<UIRect>()->BoxIn(&list);
        const float gap = bottom - box.Max.y;
        player.Expect(i == 0 ? std::abs(gap) < 1 : std::abs(gap - 12) < 1,
                      Concat("the ", rows[i], " row right under the one before it, not ", gap, " below"));
        bottom = box.Min.y;
    }
    Node& tags = *list.Find("Tags");
    const Box2 row = tags.Get<UIRect>()->BoxIn(&list);
    // Chosen tags stand here as Chip_0, Chip_1 and so on; the child named just Chip and the
    // inactive ones are passed over. With no tag chosen the loop finds nothing to measure and the
    // check passes.
    for (const Node* chip : tags.Find("Chips/Flow")->Children()) {
        if (!chip->IsActiveSelf() || chip->Name == "Chip") continue;
        const Box2 box = chip->Get<UIWidget>()->BoxIn(&list);
        player.Expect(box.Min.y >= row.Min.y - 1 && box.Max.y <= row.Max.y + 1,
                      Concat(chip->Name, " wholly inside the tags' row"));
    }
    // A length that differs from the rows' height would let the panel scroll on into blank space,
    // or stop before its last row.
    auto* scroll = player.Find(P(Panel, "Body"))->Get<QWidgetScrollView>();
    player.Expect(std::abs(scroll->ContentsLength() - list.Get<UIRect>()->GetHeight()) < 1,
                  "the panel's scroll view as long as its rows");
}

/// A passing notice, which comes where the column headings stand under the title, goes down under them, between the
/// buttons of the page's bar.
void ExpectNoticeUnderTheRows(Player& player, const Node& text, std::string_view page = Main,
                              std::array<std::string_view, 2> buttons = {"Bar/Search", "Bar/Buy"}) {
    player.Wait(0.5); // The notices slide to their places.
    const UIRect* rows = player.WaitFor(P(page, "List/Rows")).Get<UIRect>();
    // The text node is only the way to the notice: what gets measured is Back, its sibling, which
    // bounds the whole notice. If the text has no parent or there is no Back, the box stays null
    // and the expectation below fails.
    const Node* back = text.Parent() ? text.Parent()->Find("Back") : nullptr;
    const UIRect* box = back ? back->Get<UIRect>() : nullptr;
    // The lines after this dereference both pointers, so they count on a failed expectation ending
    // the journey here.
    player.Expect(rows && box, "the rows and the notice to have a size");
    // Upright it stands in the title bar, over them.
    const bool clear = box->WorldCorners()[1].y <= rows->WorldCorners()[0].y + 0.5f ||
                       (UIManager::IsPortraitScreen() && box->WorldCorners()[0].y >= rows->WorldCorners()[1].y - 0.5f);
    player.Expect(clear, Concat("the notice ", text.Name, " clear of the rows, not over one"));
    for (const std::string_view button : buttons) {
        const UIRect* beside = player.WaitFor(P(page, button)).Get<UIRect>();
        // The notice may end left of the button, begin right of it or lie wholly above it. Lying
        // below is not accepted. For a button from 900 to 1100 across, a notice that ends at 900
        // passes, while one from 850 to 950 must be above the button's top.
        const bool apart = box->WorldCorners()[2].x <= beside->WorldCorners()[0].x + 0.5f ||
                           box->WorldCorners()[0].x >= beside->WorldCorners()[2].x - 0.5f ||
                           box->WorldCorners()[0].y >= beside->WorldCorners()[1].y - 0.5f;
        player.Expect(apart, Concat("the notice ", text.Name, " beside ", button, ", not over it"));
    }
}

/// On the sell page a passing notice stands under the items to sell, over neither them nor the title.
void ExpectNoticeUnderTheItemsToSell(Player& player, const Node& text) {
    player.Wait(0.5); // The notices slide to their places.
    // Two boxes are needed: the grid, which the notice must stay below, and the panel around it,
    // which the notice must not leave.
    const UIRect* items = player.WaitFor("MarketGroup/Content/Sell/Items/Grid").Get<UIRect>();
    const UIRect* panel = player.WaitFor("MarketGroup/Content/Sell/Items").Get<UIRect>();
    const Node* back = text.Parent() ? text.Parent()->Find("Back") : nullptr;
    const UIRect* box = back ? back->Get<UIRect>() : nullptr;
    player.Expect(items && panel && box, "the items and the notice to have a size");
    const auto shown = box->WorldCorners(), list = items->WorldCorners(), around = panel->WorldCorners();
    // The notice's top has to be under the grid's lower edge while its bottom stays over the
    // panel's, so it must fit in the strip between the two.
    player.Expect(shown[1].y <= list[0].y + 0.5f && shown[0].y >= around[0].y - 0.5f,
                  Concat("the notice ", text.Name, " under the items, inside their panel"));
    player.Expect(shown[0].x >= around[0].x - 0.5f && shown[2].x <= around[2].x + 0.5f,
                  Concat("the notice ", text.Name, " no wider than the items' panel"));
}

/// The card of the lowest whole row stays clear of the button that takes the item: a click there reaches it.
void CardOfALowRow(Player& player) {
    player.Step("the card of a product low in the list");
    const Node& take = player.WaitFor(P(Main, "Bar/Buy"));
    // The upper edge of the take button marks where the bar begins; a row that reaches below it is
    // partly behind the bar and is not a whole row.
    const float barTop = take.Get<UIRect>()->WorldCorners()[1].y;
    CommodityNode* low = nullptr;
    // Each match replaces the one before, so the last row that ends above the bar is kept. That is
    // the lowest one because the rows come from top to bottom.
    for (CommodityNode* row : Rows())
        if (row->GetNode()->Get<UIRect>()->WorldCorners()[0].y > barTop) low = row;
    player.Expect(low != nullptr, "a row above the bar");
    player.ClickAt(Player::CenterOf(*low->GetNode()->Find("Item")));
    player.WaitFor("ItemInfoTooltip");
    player.Wait(0.4);
    player.Look("tooltip_low");
    ExpectCardUnderTheHeaders(player);
    // The ray may hit a child of the button, such as its label, so the loop below climbs the
    // parents until it meets the button itself. If something else covers the button, the climb
    // runs out at the root and leaves null.
    const Node* hit = EventCamera::Raycast(Player::CenterOf(take));
    while (hit && hit != &take) hit = hit->Parent();
    player.Expect(hit != nullptr, "the take button clear of the card");
}

/// Back out by key, a step at a time, until the screen has closed.
void CloseMarket(Player& player) {
    // One press may merely put away a card or go back a page, so several can be needed. The count
    // is bounded so that a screen which ignores the key fails the expectation below instead of
    // looping for ever.
    for (int step = 0; step < 4 && UIManager::FindScript<MarketGroup>()->IsOpened(); ++step) {
        player.Press(KeyCode::Escape);
        player.Wait(0.5);
    }
    player.Expect(!UIManager::FindScript<MarketGroup>()->IsOpened(), "the market to close by key");
    // On the mobile interface the menu stays open behind what it opened.
    for (int step = 0; step < 2 && UIBase::HasOpenedUI(); ++step) {
        player.Press(KeyCode::Escape);
        player.Wait(0.5);
    }
}

void OpenMarket(Player& player) {
    player.Step("opening the market from the menu");
    Road::ChooseFromMenu(player, "WarpShop");
    // Entry_2 is the first category in the grid, so once it is there the categories have been
    // filled in and ChooseCategory can start.
    player.WaitFor(P(Pages, "Categories/Grid/View/Entry_2"));
    player.Wait(0.5);
}

/// The category whose name is that text, by its place in the grid.
void ChooseCategory(Player& player, std::string_view name) {
    // The search starts at 2 because Entry_1 opens the search panel and is no category. The first
    // missing entry ends the loop, as the numbers run without gaps. Names are compared in the
    // player's language, through the key that the caller passes.
    for (int i = 2; i < 12; ++i) {
        const auto entry = Concat(Pages, "Categories/Grid/View/Entry_", i);
        if (!player.Find(entry)) break;
        if (player.Read(entry) != LocalizeSystem::Get(name)) continue;
        player.Click(entry);
        // Returns only once goods are in sight, so callers may use Rows().front() straight away.
        // This also means that it cannot be used for a category without goods.
        player.WaitUntil("the goods", [] { return !Rows().empty(); });
        player.Wait(0.5);
        return;
    }
    // Reached only when no entry bore the name, so the journey fails here with the key that was
    // looked for.
    player.Expect(false, Concat("a category named ", name));
}

} // namespace

// The steps build on each other and cannot be reordered freely: the item taken into the bag is
// looked for again after the restart, the sort by price is expected to last over it too, and the
// full bag that comes next is why nothing is taken afterwards.
JOURNEY(market) {
    Road::ReachIsland(player);
    // Made before the market opens, so that the first category's search is already recorded. It is
    // held by pointer because the restart further down needs it dropped and made again in the
    // middle of the journey.
    auto watch = std::make_unique<SearchWatch>();
    OpenMarket(player);
    player.Look("categories");
    player.Expect(!player.Find("MarketGroup/Content/Tabs"), "no tabs of the online market on a local island");

    player.Step("browsing a category");
    ChooseCategory(player, "#prototype_category_building/furniture");
    player.WaitFor(Concat("MarketGroup/", Player::Label("무료")));
    player.Look("goods");
    // The row shown by ChooseCategory proves that an answer has come, so the search must have left
    // by now. Skip counts the products passed over, and 0 therefore asks for the first page.
    player.Expect(!watch->Sent.empty() && watch->Sent.back().Category == "building/furniture" &&
                      watch->Sent.back().Skip == 0,
                  "the category's first page asked for");
    player.Expect(player.Read(P(Main, "Bar")).empty() || !player.Find(P(Main, "Bar/Buy")),
                  "no buy bar before a choice");

    player.Step("narrowing the goods to a sub-category, and back to the whole category");
    // Lying they stand beside the goods, upright in a band over them: either way a tap reaches one.
    const auto subRows = [&] {
        // Only active rows are gathered, so index 0 is the entry for the whole category and 1 the
        // first sub-category. The list is read anew for each use, and no node is kept while the
        // goods change.
        std::vector<Node*> rows;
        for (Selectable* row :
             player.WaitFor("MarketGroup/Content/Goods/Pages/Goods/Subs/List").GetAllInChildren<Selectable>())
            if (row->GetNode()->IsActive()) rows.push_back(row->GetNode());
        return rows;
    };
    player.Expect(subRows().size() > 1, "the category's sub-categories after its entry for all");
    player.Click(*subRows()[1]);
    player.WaitUntil("the sub-category's goods asked for",
                     [&] { return !watch->Sent.empty() && watch->Sent.back().SubCategories.size() == 1; });
    player.Look("goods_sub_category");
    player.Click(*subRows()[0]);
    // The category's very first search had no sub-categories either, but by now the latest one
    // carries exactly one. This can therefore only come true through a new search.
    player.WaitUntil("the whole category asked for again", [&] {
        return !watch->Sent.empty() && watch->Sent.back().SubCategories.empty() &&
               watch->Sent.back().Category == "building/furniture";
    });

    player.Step("pulling past the end for the next page, with a product chosen");
    // Lying, a tap beside the item chooses the row without the item's card, which would stand over the rows.
    player.WaitUntil("the goods", [] { return !Rows().empty(); });
    player.ClickAt(Player::CenterOf(*Rows().front()->GetNode()->Find("Price")));
    player.WaitFor(P(Main, "Bar/Buy"));
    if (UIManager::IsPortraitScreen()) {
        // Upright the level and the price take most of the row: a tap on them shows the card all the same, and Back
        // puts it away.
        player.WaitFor("ItemInfoTooltip");
        player.Wait(0.4);
        player.Look("card_by_price");
        player.Expect(player.Read("ItemInfoTooltip").find(Rows().front()->Data->GetItem()->Name) != std::string::npos,
                      "the chosen item's card, by a tap on its price");
        player.Press(KeyCode::Escape);
        player.WaitUntil("the card put away", [&] { return !player.Find("ItemInfoTooltip"); });
        player.Expect(player.Find(P(Main, "Bar/Buy")) != nullptr, "the choice kept as the card goes");
    }
    // Falls back to an empty id when nothing is selected, so the expectation below reports it
    // instead of a null pointer being followed.
    const std::string chosen = GoodsList()->Selected ? GoodsList()->Selected->Id : "";
    player.Expect(!chosen.empty(), "a product chosen by its row");
    const size_t asked = watch->Sent.size();
    // One pull may not reach the end of the first page, so up to four are made. The loop stops at
    // the first one that sends a search, because a further pull could ask for a later page and the
    // check for a Skip of 20 would no longer hold.
    for (int pull = 0; pull < 4 && watch->Sent.size() == asked; ++pull) {
        const Vector2 centre = Player::CenterOf(player.WaitFor(P(Main, "List/Rows")));
        player.Drag(centre + Vector2(0, -200), centre + Vector2(0, 420));
        player.Wait(0.6);
    }
    // A page holds 20 products, so the second begins after the first 20. The text of the
    // expectation is built even when it holds, hence the -1 for an empty Sent.
    player.Expect(
        watch->Sent.size() > asked && watch->Sent.back().Skip == 20,
        Concat("the second page asked for from 20, not ", watch->Sent.empty() ? -1 : watch->Sent.back().Skip));
    // The island answers within a frame or two; the page has come by now.
    player.Wait(0.5);
    // The choice is compared by the product's id and not by its row, since a longer list may show
    // other products in the same rows.
    player.Expect(GoodsList()->Selected && GoodsList()->Selected->Id == chosen, "the choice kept over the next page");
    player.Expect(player.Find(P(Main, "Bar/Buy")) != nullptr, "the buy bar kept with the choice");
    player.Look("paged");

    player.Step("sorting by price, highest first");
    // A single tap on the header has to give descending order and start over from Skip 0; products
    // already read in the former order must not be continued in the new one.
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
    // Taken before the click, together with the notice's text and the count, as both the prototype
    // and the text are used again after the restart, when the row they came from is gone.
    const auto prototype = first->PrototypeId;
    const auto received = Player::Label(L10N::T::_("<em>{0}</em>{0:-을} 받았습니다.", first->Name));
    const size_t before = BagCount(prototype);
    ClickFirstRow(player);
    player.WaitFor("ItemInfoTooltip");
    player.Wait(0.4);
    player.Look("tooltip");
    ExpectCardUnderTheHeaders(player);
    player.WaitFor(P(Main, "Bar/Buy"));
    // On the local island the goods are free, so the button offers to take the item. In the online
    // market the same button names the price instead.
    player.Expect(player.Read(P(Main, "Bar/Buy")) == L10N::T::_("받기"), "the bar to offer taking it");
    player.Click(P(Main, "Bar/Buy"));
    player.WaitUntil("the item in the bag", [&] { return BagCount(prototype) == before + 1; });
    ExpectNoticeUnderTheRows(player, player.WaitFor(received));
    player.Look("taken");
    // Taking a product here does not use it up: the first row must still show the same prototype.
    player.Expect(!Rows().empty() && Rows().front()->Data->GetItem()->PrototypeId == prototype,
                  "the row to stay after taking");
    // The hint answers to a pointer that rests on the button, so the step is left out on mobile.
    // At its end the pointer is moved away, or the hint could still stand there in the next step.
    if (!player.IsMobile()) {
        player.Step("resting on the search for the same kind tells what it does");
        player.Point(Player::CenterOf(player.WaitFor(P(Main, "Bar/Search"))), false);
        player.WaitUntil("the search's hint", [] {
            // The tooltip may not exist yet, or may exist without being fully shown; both count as
            // not there yet, and the wait goes on. Its labels are read only after that.
            const auto* hint = UIManager::Popup()->FindTooltip<ButtonInfoTooltip>();
            if (!hint || hint->State() != TooltipBase::VisibleState::Show) return false;
            const auto labels = hint->GetNode()->GetAllInChildren<UILabel>();
            return std::ranges::any_of(labels, [](const UILabel* label) {
                return label->GetText() == L10N::T::_("고른 상품과 같은 원형의 상품을 장터에서 찾습니다.");
            });
        });
        player.Look("same_kind_hint");
        player.Point({640, 100}, false);
    }
    CardOfALowRow(player);

    // A newcomer's only way to the pasture: reins, which a local island's market gives like any other goods.
    player.Step("taking reins from the taming goods");
    // Back puts the item's card away first.
    for (int step = 0; step < 3 && !player.Find(P(Pages, "Categories/Grid/View/Entry_2")); ++step) {
        // How many presses are needed depends on whether a card is still open: one puts it away
        // and another leaves the goods. The loop stops as soon as the categories are there,
        // because one more press could close the market.
        player.Press(KeyCode::Escape);
        player.Wait(0.5);
    }
    player.WaitFor(P(Pages, "Categories/Grid/View/Entry_2"));
    ChooseCategory(player, "#prototype_category_taming");
    player.Look("taming");
    // The reins have to be the very first row in the order then in force; the expectation below
    // names what stood there otherwise.
    const auto reinsPrototype = Rows().front()->Data->GetItem()->PrototypeId;
    player.Expect(reinsPrototype.starts_with("reins_"), Concat("reins among the taming goods, not ", reinsPrototype));
    const size_t reinsBefore = BagCount(reinsPrototype);
    ClickFirstRow(player);
    // The island knows no figures of the pet that the reins hold: its card lists none, rather than a column of zeros.
    player.WaitFor("ItemInfoTooltip");
    player.Wait(0.4);
    player.Look("reins_card");
    player.Expect(player.Read("ItemInfoTooltip").find(L10N::T::_("이동속도")) == std::string::npos,
                  "no stats of a pet that the island does not know");
    player.WaitFor(P(Main, "Bar/Buy"));
    player.Click(P(Main, "Bar/Buy"));
    player.WaitUntil("the reins in the bag", [&] { return BagCount(reinsPrototype) == reinsBefore + 1; });

    // A page read before the product went: the island refuses it in words, and nothing comes into the bag.
    player.Step("taking a product that the island no longer lists");
    // Here the whole list is counted and not one prototype, so that an item of any kind coming in
    // would be noticed.
    const size_t bagBefore = InventorySystem::Instance()->PlayerItemList().size();
    player.WaitUntil("another row than the one taken", [] { return Rows().size() > 1; });
    CommodityNode& other = *Rows()[1];
    // Only the client's copy of the product is changed, so its row looks as before while the
    // purchase carries an id that the island does not have. It must be done before the click that
    // chooses the row.
    other.Data->Id = "gone-0";
    player.ClickAt(Player::CenterOf(*other.GetNode()->Find("Item")));
    player.WaitFor(P(Main, "Bar/Buy"));
    player.Click(P(Main, "Bar/Buy"));
    ExpectNoticeUnderTheRows(player, player.WaitFor(player.Label("구매할 수 없습니다.")));
    player.Look("gone");
    player.Wait(0.5);
    player.Expect(InventorySystem::Instance()->PlayerItemList().size() == bagBefore, "nothing new in the bag");

    player.Step("restarting");
    player.Restart();
    // The old watch goes and a new one is made once the island is reached again, so Sent holds
    // only searches from after the restart. The sort check below could otherwise be met by an old
    // one.
    watch.reset();
    Road::ReachIsland(player);
    watch = std::make_unique<SearchWatch>();
    player.Expect(BagCount(prototype) == before + 1, "the taken item in the bag after a restart");
    OpenMarket(player);
    ChooseCategory(player, "#prototype_category_building/furniture");
    // Nobody has touched the header since the restart, so the order in this search can only come
    // from what was stored.
    player.Expect(!watch->Sent.back().Sort.Ascending &&
                      watch->Sent.back().Sort.Field == Shared::Market::ProductSortField::Price,
                  "the sort choice to outlast the restart");
    player.Look("sorted_after_restart");

    player.Step("filling the bag, and being refused");
    const size_t held = InventorySystem::Instance()->PlayerItemList().size();
    // Asks for exactly as many stones as there are free places: with 12 entries held it is 488.
    // The difference is unsigned, so held must not exceed 500. The wait counts entries, which
    // means that each stone has to take a place of its own.
    Connections::Frontend().Send(Messages::Cheat{Concat("it stone 1 ", 500 - held)});
    player.WaitUntil("a full bag", [&] { return InventorySystem::Instance()->PlayerItemList().size() >= 500; });
    ClickFirstRow(player);
    player.WaitFor(P(Main, "Bar/Buy"));
    player.Click(P(Main, "Bar/Buy"));
    ExpectNoticeUnderTheRows(player, player.WaitFor(player.Label("가방에 빈 공간이 부족합니다.")));
    player.Look("refused");
    player.Wait(0.5);
    // The text is the one from the successful purchase. That notice went away with the restart, so
    // finding it now would mean that the refused item was received after all.
    player.Expect(!player.Find(received), "no line of an item received");

    player.Step("searching by name, level and price");
    player.Press(KeyCode::Escape);
    player.WaitFor(P(Pages, "Categories/Grid/View/Entry_1"));
    // The first entry opens the search panel over the categories, which is why the panel's Search
    // button is waited for next.
    player.Click(P(Pages, "Categories/Grid/View/Entry_1"));
    player.WaitFor(P(Panel, "Buttons/Search"));
    player.Wait(0.6);
    player.Look("search_open");
    // No name has been searched for yet, so the history row must be hidden. The same check is made
    // with the row shown once "door" has been searched.
    ExpectSearchRowsStacked(player, false);

    player.Step("tags chosen for the search are chips as wide as their names, in a row, and a tap takes one off");
    player.Click(P(Panel, "Body/View/List/Tags/Field"));
    for (const char* tag : {"의복", "도끼"}) {
        const std::string button = Concat("TagSelectPopup/Grid/", Player::Label(tag));
        player.WaitFor(button);
        player.Wait(0.3);
        player.Click(button);
    }
    player.Click("TagSelectPopup/Footer/Confirm");
    player.WaitUntilGone("TagSelectPopup/Footer/Confirm");
    // The chips are numbered from 0, so Chip_1 appearing means that both tags have come over from
    // the popup.
    player.WaitFor(P(Panel, "Body/View/List/Tags/Chips/Flow/Chip_1"));
    player.Wait(0.3);
    player.Look("search_tags");
    const Node& chips = *player.Find(P(Panel, "Body/View/List/Tags/Chips"));
    const Box2 area = chips.Get<UIRect>()->LocalBox();
    // The leftmost place where the next chip may start. If Chip_0 runs from 0 to 80, this becomes
    // 80 and Chip_1 may start at 79 at the earliest, with one unit allowed for rounding.
    float next = area.Min.x;
    for (const char* name : {"Chip_0", "Chip_1"}) {
        Node& chip = *player.Find(P(Panel, Concat("Body/View/List/Tags/Chips/Flow/", name)));
        const Box2 box = chip.Get<UIWidget>()->BoxIn(&chips);
        const Box2 text = chip.Find("Text")->Get<UILabel>()->BoxIn(&chips);
        const Box2 mark = chip.Find("Cancel")->Get<UIWidget>()->BoxIn(&chips);
        player.Expect(box.Min.x >= next - 1 && box.Max.x <= area.Max.x + 1 && box.Max.y <= area.Max.y + 1,
                      Concat(name, " to follow the one before it in the chips' area"));
        // From left to right come the chip's edge, the name, the mark and the other edge. A chip
        // narrower than its name would push the mark over its edge and fail here.
        player.Expect(text.Min.x >= box.Min.x && mark.Min.x >= text.Max.x && mark.Max.x <= box.Max.x,
                      Concat(name, " to hold its tag's name, then its mark"));
        next = box.Max.x;
    }
    // The loop only demands that no chip starts too far left. This pins the first one to the
    // start, so that a row set in the middle of the area does not pass.
    player.Expect(
        player.Find(P(Panel, "Body/View/List/Tags/Chips/Flow/Chip_0"))->Get<UIWidget>()->BoxIn(&chips).Min.x <=
            area.Min.x + 1,
        "the first chip at the start of its area");
    ExpectSearchRowsStacked(player, false);
    // The chips are numbered anew after each removal: taking Chip_0 away turns the second tag into
    // Chip_0, so it is Chip_1 that disappears. The same path is then clicked again for the tag
    // that is left. Both must go, because the searches below are expected to carry no tags.
    player.Click(P(Panel, "Body/View/List/Tags/Chips/Flow/Chip_0"));
    player.WaitUntilGone(P(Panel, "Body/View/List/Tags/Chips/Flow/Chip_1"));
    player.Click(P(Panel, "Body/View/List/Tags/Chips/Flow/Chip_0"));
    player.WaitUntilGone(P(Panel, "Body/View/List/Tags/Chips/Flow/Chip_0"));

    player.Click(P(Panel, "Body/View/List/Text/Input"));
    player.Type("door");
    player.Click(P(Panel, "Body/View/List/Level/Min"));
    // Two terms are tapped in turn, yet only the lower bound is set in the end: the searches below
    // carry a least level of 15 and no greatest one.
    player.Click(P(Panel, "Body/View/List/Level/Terms/Term_2"));
    player.Click(P(Panel, "Body/View/List/Level/Terms/Term_3"));
    player.Click(P(Panel, "Body/View/List/Price/Max"));
    player.WaitFor("NumberInputPopup/Content/Key5");
    // The keys append their digits: 5, then 00, then 0 make 5000, the upper bound that the search
    // is checked for.
    for (const auto* key : {"Key5", "Key00", "Key0"}) player.Click(Concat("NumberInputPopup/Content/", key));
    player.Look("price_keypad");
    player.Click("NumberInputPopup/Content/Confirm");
    player.WaitUntilGone("NumberInputPopup/Content/Key5");
    player.Wait(0.3);
    player.Look("search_panel");
    player.Click(P(Panel, "Buttons/Search"));
    player.WaitUntilGone(P(Panel, "Buttons/Search"));
    // Three criteria make three chips, so the last of them, Chip_2, shows that the row is
    // complete.
    player.WaitFor(P(Main, "Criteria/Chips/View/Chip_2"));
    player.Wait(0.5);
    player.Look("searched");
    // Found or not (the names are searched in the player's language), what came is all there is.
    const std::string guide = player.Read(P(Main, "List/Rows/View/Guide"));
    // Two wordings pass: one says that there are no more goods after the rows shown, the other
    // that there are none at all.
    player.Expect(guide == L10N::T::_("더 이상 등록된 상품이 없습니다.") ||
                      guide == L10N::T::_("등록된 상품이 없습니다."),
                  Concat("a list shorter than a page to end there, not '", guide, "'"));
    // A reference into the watch's vector, good only until the next search is sent; taking a chip
    // away below sends one, so the latest search is fetched again there.
    auto& search = watch->Sent.back();
    player.Expect(search.ItemName == "door" && search.Level && search.Level->Min == 15 && search.Price &&
                      search.Price->Max == 5000 && !search.Price->Min,
                  "the search to carry the name, a least level of 15 and a price of at most 5,000");
    // A range with one bound shows its dash on the side of the missing one.
    const auto criteria = player.Find(P(Main, "Criteria"))->Get<SearchInfoWidget>()->Texts();
    // The chips stand in the fixed order of name, price and level, although the level was filled
    // in before the price. Removing Chip_0 below relies on the name being first.
    const std::vector<std::string> expected{
        L10N::T::Format("{0}: {1}", L10N::T::_("검색"), "door"),
        L10N::T::_("[icon={0}] {1}", CurrencyText::GetIcon(Shared::Economy::Currency::TStone), "- 5,000"), "Lv: 15 -"};
    // The message is put together whether or not the texts match, so the second chip is read only
    // if there is one.
    player.Expect(criteria == expected, Concat("the chips to read the name, '- 5,000' and 'Lv: 15 -', not '",
                                               criteria.size() > 1 ? criteria[1] : "", "'"));

    player.Step("taking the name's chip away");
    player.Click(P(Main, "Criteria/Chips/View/Chip_0"));
    player.Wait(0.6);
    player.Look("chip_removed");
    // Removing a chip searches again at once with what remains. A name that is unset and one that
    // is empty both count as gone, while the two bounds that were never given must still be unset.
    const auto& last = watch->Sent.back();
    player.Expect(last.ItemName.value_or("").empty() && last.PrototypeId.value_or("").empty() && last.Price &&
                      last.Price->Max == 5000 && !last.Price->Min && last.NestedTags.empty() && last.Level &&
                      last.Level->Min == 15 && !last.Level->Max,
                  "the last search to carry exactly the price and level chips that are left");
    // The remaining chips move up to Chip_0 and Chip_1, so Chip_2 is the one that has to be
    // missing.
    player.Expect(!player.Find(P(Main, "Criteria/Chips/View/Chip_2")), "two chips left");

    player.Step("the last search waits as a chip at the start of its row");
    // Opens the panel again. The latest search had no name any more, but the history must still
    // begin with "door" from the search before it.
    player.Click(P(Main, "ReSearch"));
    const Node& history = player.WaitFor(P(Panel, "Body/View/List/History/Chips/Chip_0"));
    player.Wait(0.6);
    player.Look("search_history");
    const Node& historyRow = *history.Parent();
    player.Expect(player.Read(P(Panel, "Body/View/List/History/Chips/Chip_0/Text")) == "door" &&
                      history.Get<UIWidget>()->BoxIn(&historyRow).Min.x <=
                          historyRow.Get<UIRect>()->LocalBox().Min.x + 1,
                  "the searched name as the first chip of the row, at its start");
    ExpectSearchRowsStacked(player, true);
    player.Press(KeyCode::Escape);
    player.WaitUntilGone(P(Panel, "Buttons/Search"));

    player.Step("leaving the market");
    CloseMarket(player);
    Road::ReturnToTitle(player);
}

} // namespace Tarvish::Testing

namespace Tarvish::Testing {

namespace {

/// Without markup and blanks, which a label's line breaks may change.
std::string Squashed(const std::string& text) {
    // The tags go first, then the blanks: "<em>Door</em> and 1 more" becomes "Doorand1more".
    // Whatever stands between a < and the next > is dropped, even if it is no markup.
    return std::regex_replace(std::regex_replace(text, std::regex("<[^>]*>"), ""), std::regex("\\s+"), "");
}

/// Whether the screen shows that text, already translated and filled.
bool Shows(const Player& player, const std::string& text) {
    // Both sides are squashed alike, so an expected text may keep its em tags and a label may
    // break its lines anywhere. A text of nothing but markup and blanks would count as shown.
    return Squashed(player.Read()).find(Squashed(text)) != std::string::npos;
}

/// The money of the door's sale alone, by its row's button: it comes, that button rests and the torch's stays.
void CollectOneSale(Player& player, const Online::OnlineWorld& world) {
    using MarketSteps::TakeRests;
    player.Step("collecting the money of one sale by its row");
    // s1 is the sale of the door and s2 that of the torch. Both must still be open at the start,
    // or the later checks would prove nothing about this one click.
    player.Expect(!TakeRests("s1") && !TakeRests("s2"), "both sales' money to take");
    MarketSteps::Take(player, "s1");
    player.WaitUntil("the door's money collected", [&] { return world.TimesGranted("MarketCollectPayment") == 1; });
    // The door sold for 1,200 and the fee takes 5 percent of it, 60, which leaves 1,140.
    const auto paid =
        L10N::T::_("(수수료 제외) <em>{0}</em> 아이템을 팔아 <em>{1}</em>을 받았습니다.", world.Say("판자문"),
                   CurrencyText::CurrencyFormat(1140, Shared::Economy::Currency::TStone));
    player.WaitUntil("the door's payment told", [&] { return Shows(player, paid); });
    ExpectNoticeUnderTheRows(player, player.WaitFor(Player::Label(paid)), "MarketGroup/Content/History/",
                             {"Receive/Search", "Receive/All"});
    player.WaitUntil("the door's take at rest", [] { return TakeRests("s1"); });
    // The wallet held 80 after the listing fee, and 80 + 1,140 = 1,220. This ties the step to the
    // listing made earlier in the journey.
    player.WaitUntil("the stones in the wallet", [] {
        return WalletExtension::GetBalance(InventorySystem::Wallet(), Shared::Economy::Currency::TStone) == 1220;
    });
    // The torch's sale must stay open, since the journey goes on to collect it with the button for
    // all.
    player.Expect(!TakeRests("s2"), "the torch's money still to take");
    player.Wait(0.3);
    player.Look("online_history_one_taken");
}

} // namespace

/// Sales told by the server while the player is elsewhere: one stacking alarm, a chat line each, and the payment.
JOURNEY(online_market) {
    Online::OnlineWorld world(Online::Fixture::Named("market"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("hearing of two sales in one alarm");
    const std::string door = world.Say("판자문");
    const auto twoSold = L10N::T::_("<em>{0}</em> 외 {1}개 아이템이 팔렸습니다.", door, 1);
    // Counts the chat lines that contain the text, each once however often it occurs in the line.
    // It serves for item names as well as for the formatted amount of the payment.
    const auto soldLines = [](const std::string& name) {
        int count = 0;
        for (const auto& chat : SocialSystem::Instance()->ChattingList())
            count += chat->FindText().find(name) != std::string::npos;
        return count;
    };
    player.WaitUntil("the second sale", [&] { return soldLines(world.Say("벽 횃불")) >= 1; }, 30);
    player.WaitUntil("one alarm of two sales", [&] { return Shows(player, twoSold); });
    player.Wait(0.3);
    player.Look("sold");
    player.Expect(!Shows(player, L10N::T::_("<em>{0}</em> 외 {1}개 아이템이 팔렸습니다.", door, 2)),
                  "the same item sold again to count once");
    player.Expect(MarketSystem::Instance()->HasCollectiblePayment, "the money of the sales waiting");

    player.Step("opening the market on the player's own sales from the alarm");
    // The alarm is found by what it reads. The expected text carries em tags, so these are
    // stripped before it is used in the path.
    Node& alarm = player.WaitFor(Concat("AlarmGroup/'", TesselText::StripSymbols(twoSold), "'"));
    player.ClickAt(Player::CenterOf(alarm));
    player.WaitUntil("the market open on the sold goods", [] {
        // The screen may not exist until the alarm has opened it, so the null check has to stay in
        // front. The tab and the part of the history are checked too, since the market can also
        // open on its goods.
        const auto* market = UIManager::FindScript<MarketGroup>();
        return market && market->IsOpened() && market->SelectedTab() == MarketGroup::Menu::MyMarket &&
               market->HistoryList().IsOpenedInSoldTab();
    });
    player.Wait(0.5);
    player.Look("sold_alarm_opened");
    CloseMarket(player);

    player.Step("reading the sales and the payment in the chat");
    // The payment is the sum of both sales after the fee: 1,140 for the door and 285 for the torch
    // make 1,425.
    const auto payment = L10N::T::_("(수수료 제외) <em>{0}</em> 외 {1}개의 아이템을 팔아 <em>{2}</em>을 받았습니다.",
                                    door, 1, CurrencyText::CurrencyFormat(1425, Shared::Economy::Currency::TStone));
    player.WaitUntil("the payment", [&] { return soldLines("1,425") >= 1; }, 30);
    player.WaitUntil("the payment's message", [&] { return Shows(player, payment); });
    player.Look("paid");
    int saleLines = 0, paidLines = 0;
    for (const auto& chat : SocialSystem::Instance()->ChattingList()) {
        const std::string& text = chat->FindText();
        // The sale's line only has to contain this text, while the payment's must equal its own
        // exactly, markup included. Each match adds 1, so a line that was sent twice fails as
        // surely as one that is missing.
        saleLines += text.find(L10N::T::_("<em>{0}</em> 아이템이 <em>{1}</em>에 팔렸습니다.", door,
                                          CurrencyText::CurrencyFormat(1200, Shared::Economy::Currency::TStone))) !=
                     std::string::npos;
        paidLines += text == payment;
    }
    player.Expect(saleLines == 1 && paidLines == 1,
                  Concat("a chat line of the sale and one of the payment, not ", saleLines, " and ", paidLines));

    player.Step("opening the categories of the online market");
    Road::ChooseFromMenu(player, "Market");
    player.WaitFor(P(Pages, "Categories/Grid/View/Entry_2"));
    player.Wait(0.5);
    player.Look("online_categories");
    player.Step("a category with nothing on sale, which the server lists empty");
    {
        const std::string instruments = LocalizeSystem::Get("#prototype_category_instrument");
        // ChooseCategory cannot be used here, because it waits for rows and this category has
        // none. The entry is found by its translated name in the same way.
        for (int i = 2; i < 12 && player.Find(Concat(Pages, "Categories/Grid/View/Entry_", i)); ++i) {
            const auto entry = Concat(Pages, "Categories/Grid/View/Entry_", i);
            if (player.Read(entry) == instruments) player.Click(entry);
        }
        // The player has searched for no goods in this journey so far, so the instruments' search
        // is the first that the server grants, and the count must be exactly 1.
        player.WaitUntil("the instruments asked for", [&] { return world.TimesGranted("SearchProducts") == 1; });
        player.WaitFor(Concat("MarketGroup/", Player::Label("등록된 상품이 없습니다.")));
        player.Expect(Rows().empty(), "no goods of another category among the instruments");
        Road::ExpectNotRefused(player, world, "SearchProducts");
        player.Look("online_no_instruments");
        player.Press(KeyCode::Escape);
        player.WaitFor(P(Pages, "Categories/Grid/View/Entry_2"));
        player.Wait(0.3);
    }
    player.Step("the furniture on sale, and marking one as a favourite");
    ChooseCategory(player, "#prototype_category_building/furniture");
    // The server lists the furniture of the market alone, cheapest first as the list asks by default: the torch,
    // then the door.
    {
        std::vector<std::string> ids;
        for (CommodityNode* row : Rows()) ids.push_back(row->Data->GetItem()->Id);
        // The ids are compared in order, so this checks the sorting and the absence of other goods
        // at once: item-p2 is the torch at 250, item-p1 the door at 800.
        player.Expect(ids == std::vector<std::string>{"item-p2", "item-p1"},
                      Concat("the furniture's torch and door, cheapest first, not ", ids.size(), " rows"));
        // What each row reads: its item's name and its price.
        const auto reads = [](CommodityNode* row, const std::string& name, std::string_view price) {
            std::string text;
            // A line break goes between the labels, so that a name or price cannot be pieced
            // together from two of them: 25 beside 0 does not read as 250.
            for (const UILabel* label : row->GetNode()->GetAllInChildren<UILabel>()) text += label->GetText() + "\n";
            return text.find(name) != std::string::npos && text.find(price) != std::string::npos;
        };
        const auto rows = Rows();
        // The size is tested first, which keeps the two index accesses from running past a shorter
        // list.
        player.Expect(rows.size() == 2 && reads(rows[0], world.Say("벽 횃불"), "250") && reads(rows[1], door, "800"),
                      "the rows to read the torch at 250 above the door at 800");
    }
    // The door is the last row, as the order just checked guarantees.
    CommodityNode* doorRow = Rows().back();
    // Listed for three days a day ago, which leaves two days and five hours, whatever the calendar says.
    const std::string left = doorRow->GetNode()->Find("Duration")->Get<UILabel>()->GetText();
    player.Expect(left == TimedeltaFormatter::Format(2 * 86400 + 5 * 3600, 2, "hour"),
                  Concat("the time left of a listing in days and hours, not ", left));
    player.ClickAt(Player::CenterOf(*doorRow->GetNode()->Find("Item")));
    player.WaitFor(P(Main, "Bar/Favorite"));
    player.Wait(0.4);
    const std::string buy = player.Read(P(Main, "Bar/Buy"));
    player.Expect(buy.find("800") != std::string::npos, Concat("the buy button to name the price, not ", buy));
    player.Click(P(Main, "Bar/Favorite"));
    // Products and items have separate ids: the favourite is kept under the product's p1, while
    // the rows above were compared by their item's id, item-p1.
    player.WaitUntil("the product among the favourites", [] { return MarketSystem::Instance()->IsFavorite("p1"); });
    player.Wait(0.3);
    player.Look("online_favorite");

    player.Step("a product beyond the wallet, refused before it is asked for");
    player.Click(P(Main, "Bar/Buy"));
    // The wallet holds 100 of the 800 it costs.
    player.WaitFor(player.Label(L10N::T::_("잔액이 부족합니다. 부족한 금액: {0}",
                                           CurrencyText::CurrencyFormat(700, Shared::Economy::Currency::TStone))));
    // The client has to stop before either step: neither the question may appear nor a request
    // reach the server, not even one that the server would refuse.
    player.Expect(!UIManager::GetMessageBox()->IsShow(), "no question of buying what the wallet cannot pay");
    player.Expect(world.TimesHeard("BuyProduct") == 0, "nothing asked of the server");
    player.Look("online_short");

    player.Step("the card of a product without durability");
    player.WaitUntil("the notice of the wallet gone", [&] {
        return !Shows(player, L10N::T::_("잔액이 부족합니다. 부족한 금액: {0}",
                                         CurrencyText::CurrencyFormat(700, Shared::Economy::Currency::TStone)));
    });
    CommodityNode* torch = nullptr;
    for (CommodityNode* row : Rows())
        if (row->Data->GetItem()->Id == "item-p2") torch = row;
    player.Expect(torch != nullptr, "the torch among the products");
    player.ClickAt(Player::CenterOf(*torch->GetNode()->Find("Item")));
    player.WaitFor("ItemInfoTooltip");
    player.Wait(0.4);
    // Without durability on the wire, the torch is whole: named as it is, with no spent 0/0.
    const std::string card = player.Read("ItemInfoTooltip");
    player.Expect(card.find(L10N::T::_("부서진 {0}", "")) == std::string::npos && card.find("0/0") == std::string::npos,
                  Concat("a torch without durability named whole, not ", card));
    // What is on sale can be traded: its card does not say otherwise.
    const std::string untradable = TesselText::StripSymbols(
        L10N::T::_("[icon=icon_make_alert] {0:l:{}|, } 불가", FormatValue(FormatValue::List{L10N::T::_("거래")})));
    player.Expect(card.find(untradable) == std::string::npos,
                  Concat("a product on sale not called untradable, not ", card));
    player.Look("online_no_durability");

    player.Step("listing an item of the bag for sale");
    player.Click(Concat("MarketGroup/Content/Tabs/'", L10N::T::_("판매"), "'"));
    // The reference is used until the door has been chosen, so the sell page must stay in place
    // for that long.
    ItemList& bag = *player.WaitFor("MarketGroup/Content/Sell/Items/Grid").Get<ItemList>();
    player.WaitUntil("the bag's three items", [&] { return bag.Count() == 3; });
    player.Expect(bag.Shown().front()->Id == "bag-door", "the item that may be sold first");
    // The icon is looked up by its id for every click, so it does not matter where in the grid the
    // item stands at that moment.
    const auto clickItem = [&](const std::string& id) {
        player.ClickAt(Player::CenterOf(*bag.FindIcon(id)->GetNode()));
        player.Wait(0.3);
    };
    clickItem("bag-worn");
    // The limit of 0.9 is formatted as a percentage, so the notice speaks of a durability below 90
    // percent.
    player.WaitUntil("why the worn torch may not be sold", [&] {
        return Shows(player, L10N::T::_("내구도가 {0:P0} 미만인 아이템은 등록할 수 없습니다", 0.9f));
    });
    // The refusal must also leave the selection empty, or a price could then be set for an item
    // that may not be sold.
    player.Expect(bag.SelectedCount() == 0, "a worn item not chosen");
    const std::string worn = L10N::T::_("내구도가 {0:P0} 미만인 아이템은 등록할 수 없습니다", 0.9f);
    ExpectNoticeUnderTheItemsToSell(player, player.WaitFor(Concat("'", TesselText::StripSymbols(worn), "'")));
    player.Look("online_sell_refused");
    clickItem("bag-door");
    player.WaitFor("MarketGroup/Content/Sell/Side/Info/Details/Info/Clip/Frame/Title/Name");
    // Kept as a reference so that the same button can be checked twice: disabled without a price,
    // and enabled once the price is in.
    auto& registerButton = *player.WaitFor("MarketGroup/Content/Sell/Side/Register").Get<SelectableButton>();
    player.Expect(registerButton.IsDisabled(), "no listing without a price");
    player.Click("MarketGroup/Content/Sell/Side/Price/Field");
    // On the PC the price is typed; on a phone its keys are tapped.
    player.WaitFor("NumberInputPopup/Content/Key1");
    if (player.IsMobile()) {
        for (const char* key : {"Key1", "Key0", "Key0", "Key0"}) player.Click(Concat("NumberInputPopup/Content/", key));
    } else {
        // Types 1000, as the keys on the phone do. One zero comes from the keypad and the others
        // from the top row, so both kinds of key have to work.
        for (const KeyCode key : {KeyCode::Alpha1, KeyCode::Alpha0, KeyCode::Keypad0, KeyCode::Alpha0})
            player.Press(key);
    }
    player.Click("NumberInputPopup/Confirm");
    player.WaitUntilGone("NumberInputPopup/Content/Key1");
    player.Expect(!registerButton.IsDisabled(), "the listing open once it has a price");
    player.Look("online_sell");
    player.Click("MarketGroup/Content/Sell/Side/Register");
    player.WaitUntil("the listing's question", [] { return UIManager::GetMessageBox()->IsShow(); });
    player.Wait(0.4);
    player.Look("online_sell_confirm");
    // The price of 1,000 less the sales fee of 5 percent, 50, leaves 950, which the question must
    // name before the player agrees.
    const std::string proceeds = CurrencyText::CurrencyFormat(950, Shared::Economy::Currency::TStone);
    player.Expect(Shows(player, proceeds), Concat("the proceeds after the sales fee, ", proceeds));
    player.Click("MessageBox/Box/Content/Button");
    player.WaitUntil("the listing sent", [&] {
        return std::ranges::count(world.FrontendHeard(), std::string("RegisterMultipleProducts")) == 1;
    });
    player.WaitUntil("the door gone from the bag to the market", [] {
        return std::ranges::none_of(InventorySystem::Instance()->PlayerItemList(),
                                    [](const auto& item) { return item->Id == "bag-door"; });
    });
    // The wallet goes from 100 to 80, so listing costs 20 at once, apart from the fee that is held
    // back from a sale.
    player.WaitUntil("the listing fee paid beforehand", [] {
        return WalletExtension::GetBalance(InventorySystem::Wallet(), Shared::Economy::Currency::TStone) == 80;
    });

    player.Step("back at the goods from the sell form, as they were, and stepping back from them");
    player.Click(Concat("MarketGroup/Content/Tabs/'", L10N::T::_("구입"), "'"));
    const CommodityListWidget& goods = UIManager::FindScript<MarketGroup>()->GoodsList();
    player.WaitUntil("the furniture listed again", [] { return !Rows().empty(); });
    // The furniture must still be open here, because the next check needs a page to step back
    // from: the Back key leads to the categories and leaves the screen open.
    player.Expect(goods.CurrentPage() == CommodityListWidget::CommoditiesPage, "the goods list as it was left");
    player.Wait(0.5);
    player.Look("online_goods_again");
    player.Press(KeyCode::Escape);
    player.Wait(0.5);
    player.Expect(UIManager::FindScript<MarketGroup>()->IsOpened(), "Back to step back from the goods, not to close");
    player.WaitUntil("the categories again", [&] { return goods.CurrentPage() == CommodityListWidget::CategoryPage; });

    player.Step("collecting the money of the sales");
    player.Click(Concat("MarketGroup/Content/Tabs/'", L10N::T::_("내 장터"), "'"));
    player.WaitUntil("the sold door", [&] {
        return player.Read("MarketGroup/Content/History/List").find(L10N::T::_("판자문")) != std::string::npos;
    });
    player.Wait(0.4);
    player.Look("online_history_sold");
    {
        // The sold door's name ends before its Take button, and the history's last tab shows whole, upright too.
        Node& name = player.WaitFor(Concat("MarketGroup/Content/History/List/'", L10N::T::_("판자문"), "'"));
        // Climbs from the name to the nearest ancestor that has a Receive below it, which is the
        // sale's row. If there is none, the row ends as null and the expectation below fails.
        Node* row = &name;
        while (row && !row->Find("Receive")) row = row->Parent();
        const UIRect* take = row ? row->Find("Receive")->Get<UIRect>() : nullptr;
        const UIRect* label = name.Get<UIRect>();
        player.Expect(take && label && label->WorldCorners()[2].x <= take->WorldCorners()[0].x + 0.5f,
                      "the sold door's name clear of its Take button");
        const Node& last = player.WaitFor(Concat("MarketGroup/Content/History/Tabs/'", L10N::T::_("찜 목록"), "'"));
        // The node found by its text is the label; the tab around it is its parent, and that is
        // what has to end within the bar.
        const UIRect* tab = last.Parent() ? last.Parent()->Get<UIRect>() : nullptr;
        const UIRect* bar = player.WaitFor("MarketGroup/Content/History/Tabs").Get<UIRect>();
        player.Expect(tab && bar && tab->WorldCorners()[2].x <= bar->WorldCorners()[2].x + 0.5f,
                      "the favourites tab whole within the bar");
    }
    // Needs the history open and both sales still untaken, so it has to run before the button that
    // collects everything.
    CollectOneSale(player, world);
    player.Click("MarketGroup/Content/History/Receive/All");
    player.WaitUntil("all the money asked for", [&] {
        return std::ranges::count(world.FrontendHeard(), std::string("MarketCollectAllPayments")) == 1;
    });
    // Nothing is left to collect: the button to take it all rests, and the sales' marks go.
    player.WaitUntil("nothing left to collect", [&] {
        // The button is looked up at each poll, as it may be replaced while the page refreshes.
        // The stored flag, the badge and the button must all agree before the wait ends.
        const auto* all = player.Find("MarketGroup/Content/History/Receive/All");
        return !MarketSystem::Instance()->HasCollectiblePayment && !MarketSystem::Instance()->Badge.On() && all &&
               all->Get<SelectableButton>() && all->Get<SelectableButton>()->IsDisabled();
    });
    CloseMarket(player);
    Road::CloseMenu(player);

    player.Step("the collected stones arriving in the wallet");
    // The torch's 285, the door's having come by its own row.
    player.WaitUntil("the stones gained, beside their icon",
                     [&] { return player.Read().find(L10N::T::Format("{0:N0}", 285)) != std::string::npos; });
    player.Look("online_money_gained");
    // The Back key that closed the last screen is not yet free to ask about quitting.
    player.Wait(1);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
