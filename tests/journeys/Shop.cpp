// The cash shop against the online test world: the categories are browsed, a package is looked at in full with the
// preview of one of its contents, bought through its confirmation, taken from the storage into the bag, and a random
// box is bought and opened by pulling its tape, showing what it held.
#include "net/messages/shop/Shop.h"
#include "actors/model/AnimatingModel.h"
#include "app/Preferences.h"
#include "core/json/Json.h"
#include "core/json/JsonValue.h"
#include "core/text/L10N.h"
#include "core/web/Http.h"
#include "engine/animation/AnimationState.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "journeys/ShopSteps.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/shop/ShopSystem.h"
#include "render/cutscene/Loader.h"
#include "render/cutscene/RandomBoxScene.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/shop/PurchasedWidget.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Testing {

namespace {

// Plays through purchases as a player would, against a world that the journey itself scripts. A
// journey builds the world from a named fixture, lets it serve during frames, logs in, and then
// clicks widgets by path and waits for text to appear. The other side is steered and watched
// through the world: messages are pushed, web answers replaced, requests counted. Wallet, storage
// and bag carry over from step to step, so a step moved or left out changes the amounts that later
// ones expect. This prefix and the ones below save repeating paths; inside this namespace its name
// hides the window's class.
constexpr std::string_view Screen = "ShopGroup/Content/";
constexpr std::string_view Page = "ShopGroup/Content/Main/Page/";
constexpr std::string_view Cards = "ShopGroup/Content/Main/Page/Commodities/list/List/View/";
using ShopSteps::Confirm;

// Cards are tried from index 0 until the first gap, eight at most, and the first title that
// contains the text wins, so a title that is part of another can match the wrong card. The path
// returned holds an index, not the title: look it up again once the list may have changed its
// order.
std::string CardNamed(Player& player, std::string_view title, std::string_view cards = Cards) {
    for (int index = 0; index < 8; ++index) {
        const std::string card = Concat(cards, "Card_", std::to_string(index));
        if (!player.Find(card)) break;
        if (player.Read(Concat(card, "/Title")).find(title) != std::string::npos) return card;
    }
    player.Expect(false, Concat("a card titled ", title, " among ", player.Read(Concat(Page, "Commodities"))));
    return {};
}

/// Whether the tab lies clear of the mark at an end of the strip, which covers what the strip hides.
bool ClearOf(const Node& tab, const Node& mark) {
    // Both boxes are taken with the same argument, so their edges can be compared. Just the
    // horizontal edges count, as the strip runs sideways, and touching is clear: a tab ending at
    // 180 is clear of a mark beginning at 180.
    const Box2 shown = tab.Get<UIWidget>()->BoxIn(nullptr);
    const Box2 covered = mark.Get<UIWidget>()->BoxIn(nullptr);
    return shown.Max.x <= covered.Min.x || shown.Min.x >= covered.Max.x;
}

/// Opens a kind of goods from the strip of kinds. Upright on a phone the strip holds more kinds than it shows: its ends
/// say so, and a tap there brings the rest into view, as a player would tap before choosing what lay beyond.
void ChooseTab(Player& player, int index) {
    const std::string tab = Concat(Screen, "Tabs/Categories/View/Tab_", std::to_string(index));
    constexpr int MostTaps = 4;
    // Tab and marks are looked up anew on each round, since a tap moves the strip. If both ends
    // cover the tab, the later one, After, is tapped. A tab that is not found at all covers
    // nothing here, so the loop stops and the click below has to deal with it. After four taps the
    // tab is clicked in any case.
    for (int tap = 0; tap < MostTaps; ++tap) {
        const Node* shown = player.Find(tab);
        const char* covering = nullptr;
        for (const char* end : {"Before", "After"}) {
            const Node* mark = player.Find(Concat(Screen, "Tabs/Categories/Ends/", end));
            if (shown && mark && !ClearOf(*shown, *mark)) covering = end;
        }
        if (!covering) break;
        player.Click(Concat(Screen, "Tabs/Categories/Ends/", covering));
        player.Wait(0.5);
        player.Look(Concat("shop_tabs_", covering));
    }
    player.Click(tab);
    player.Wait(0.3);
}

constexpr std::string_view Overlay = "CutsceneGroup/RandomBox/";

Cutscene::RandomBoxScene* BoxScene() {
    // The cast gives null both when no cutscene runs and when the current one is of another kind,
    // which is why callers test the result before using it.
    return dynamic_cast<Cutscene::RandomBoxScene*>(Cutscene::Loader::Current());
}

/// How far the tape has been peeled off, from 0 to 1; -1 before the box waits for it.
float TapeShare() {
    auto* scene = BoxScene();
    AnimationState* state = scene && scene->Box() ? scene->Box()->GetCurAnimState() : nullptr;
    // The share is read only while the unboxing animation is the current one. The answer is
    // therefore -1 again once the box goes on to its next animation, and that is how the journeys
    // notice that it has burst. On its own, -1 cannot tell before from after.
    return state && state->Name == Cutscene::RandomBoxScene::UnboxingAnimation ? state->NormalizedTime() : -1;
}

void WaitForTape(Player& player) {
    player.WaitUntil("the box on its stage, waiting for its tape to be pulled", [] { return TapeShare() >= 0; });
    // The tape can be seen a moment before it is pulled; the pause keeps the drag from starting on
    // the very frame the animation appears.
    player.Wait(0.3);
}

/// Drags to the right and up, as the tape runs on screen, over that share of its length: at least as far as a finger
/// must move for a drag, which on an upright phone's smaller box is more than a twentieth of the tape.
void PullTape(Player& player, float share) {
    constexpr float ShortestPull = 24;
    // Without a scene the length becomes 0, so the check below fails with a readable message
    // instead of reading through null.
    const float length = BoxScene() ? BoxScene()->TapeLength() : 0;
    player.Expect(length > 40, Concat("a tape that can be seen, not one of ", std::to_string(length), " pixels"));
    const Vector2 middle = Player::CenterOf(*player.Find("CutsceneGroup/RandomBox"));
    // The direction is brought to length 1 first, so the second factor is the pull in pixels. On a
    // tape of 300 pixels a share of 0.8 gives 240, about 210 to the right and 116 up; a share of
    // 0.05 gives 15, which is raised to 24. The drag runs half of that to either side of the
    // overlay's middle.
    const Vector2 along = glm::normalize(Vector2{1, 0.55f}) * std::max(length * share, ShortestPull);
    player.Drag(middle - along * 0.5f, middle + along * 0.5f, 0.05);
}

/// The random box's purchase button for that many boxes.
Node* BoxButton(Player& player, std::string_view box, int count) {
    const std::string times = L10N::T::_("{0} 회", count);
    for (auto* button : player.Find(Concat(box, "Buttons"))->GetAllInChildren<SelectableButton>()) {
        const std::string path = Concat(box, "Buttons/", button->GetNode()->Name);
        // The space after the count's text asks for something more on the button and matches from
        // its very start, so the button for 10 is never taken for the one for 1: "10 회" does not
        // begin with "1 회". A button whose path is not found is passed over.
        if (player.Find(path) && player.Read(path).starts_with(Concat(times, " "))) return button->GetNode();
    }
    player.Expect(false, Concat("a button for ", times, " among ", player.Read(Concat(box, "Buttons"))));
    return nullptr;
}

/// A tap on the second of what the seed box may hold names it over its tile, with the level that the box gives.
void ChooseBoxContent(Player& player, const std::string& box) {
    // Items count from 0, so Item_1 is the second. The tooltip has one name for whatever it
    // describes; its text shows what was tapped and its position shows that it belongs to this
    // tile.
    const std::string tile = Concat(box, "Body/Contents/View/Item_1");
    player.Click(tile);
    player.WaitFor("WidgetTooltipControl");
    const std::string named = player.Read("WidgetTooltipControl");
    player.Expect(named.find(L10N::T::_("밀 씨앗")) != std::string::npos && named.find("10") != std::string::npos,
                  Concat("the wheat seeds of level 10 named, not '", named, "'"));
    const Vector2 over = Player::CenterOf(*player.Find("WidgetTooltipControl"));
    const Vector2 chosen = Player::CenterOf(*player.Find(tile));
    // The centres may lie up to 80 pixels apart sideways, which leaves room for a tooltip pushed
    // in from the screen's edge. Height is not compared, as the name stands over the tile.
    player.Expect(std::abs(over.x - chosen.x) < 80, "the name over the tile that was tapped");
    player.Look("seed box content named");
    // The tooltip is left to go by itself, with a longer wait than usual, so that the steps after
    // this one start without it.
    player.WaitUntilGone("WidgetTooltipControl", 10);
}

void OpenBox(Player& player) {
    // The wait has to come first. TapeShare is also negative before the tape is ready, so without
    // it the last condition would hold as soon as the scene exists, with the box still closed.
    WaitForTape(player);
    PullTape(player, 0.8f);
    player.WaitUntil("the box to burst open", [] { return BoxScene() && TapeShare() < 0; });
}

bool BagHolds(const std::string& itemId) {
    // This asks the client's own inventory rather than a widget, so it holds whether or not the
    // bag is on screen.
    return InventorySystem::Instance()->FindItem(itemId) != nullptr;
}

/// Two widgets share no part of the screen.
void ExpectApart(Player& player, std::string_view first, std::string_view second) {
    const Node& a = player.WaitFor(first);
    const Node& b = player.WaitFor(second);
    const Vector2 a0 = Player::PointOn(a, {0, 0}), a1 = Player::PointOn(a, {1, 1});
    const Vector2 b0 = Player::PointOn(b, {0, 0}), b1 = Player::PointOn(b, {1, 1});
    // On one axis, one of them ends (within a pixel) where the other begins.
    const auto apart = [&](int axis) {
        // The two corners of a widget may come in either order, hence the smaller and the larger
        // of each pair. With one widget from 0 to 100 and the other from 99 to 200 the test is 100
        // <= 99 + 1, so they still count as apart; from 98 on they would not.
        return std::max(a0[axis], a1[axis]) <= std::min(b0[axis], b1[axis]) + 1 ||
               std::max(b0[axis], b1[axis]) <= std::min(a0[axis], a1[axis]) + 1;
    };
    player.Expect(apart(0) || apart(1), Concat(first, " clear of ", second));
}

/// Where the widget or panel stands on the screen, in pixels.
Box2 OnScreen(const Node& node) {
    const Vector2 a = Player::PointOn(node, {0, 0}), b = Player::PointOn(node, {1, 1});
    // Sorting the corners by axis keeps Min at or below Max, which the tests for containing and
    // overlapping rely on.
    return {glm::min(a, b), glm::max(a, b)};
}

/// The card's middle lies inside the list's view, where a click reaches it.
bool InView(Player& player, std::string_view card, std::string_view view) {
    // Both nodes are read straight away, so card and view have to exist when this is called. A
    // card cut off at the edge still counts, as long as its middle shows.
    return OnScreen(*player.Find(view)).Contains(Player::CenterOf(*player.Find(card)));
}

/// Pulls the list up, as a player drags it, until the card's middle shows in its view.
void PullIntoView(Player& player, std::string_view card, std::string_view list) {
    // A pull moves 400 pixels, from 150 below the list's middle to 250 above it, and then leaves
    // the list 0.8 seconds to come to rest before the card is measured again. There is no pull
    // when the card already shows, and after three the function returns whether or not it does.
    for (int tries = 0; tries < 3 && !InView(player, card, Concat(list, "/View")); ++tries) {
        const Vector2 middle = Player::CenterOf(*player.Find(list));
        player.Drag(middle - Vector2{0, 150}, middle + Vector2{0, 250}, 0.3);
        player.Wait(0.8);
    }
}

/// The first card of a list shows whole inside its view, as it stands at the list's start: a line of cards never
/// stands taller than the view it scrolls in.
void ExpectFirstCardWhole(Player& player, std::string_view list) {
    // Call this before the list is scrolled: it measures the first card where it stands now. One
    // pixel is allowed on each side for rounding, so a card from 99.5 to 300 passes in a view from
    // 100 to 300, and one from 98 does not.
    const Node& view = player.WaitFor(Concat(list, "/View"));
    const Node& card = player.WaitFor(Concat(list, "/View/Card_0"));
    const Box2 shown = OnScreen(view);
    const Box2 drawn = OnScreen(card);
    player.Expect(
        drawn.Min.x >= shown.Min.x - 1 && drawn.Min.y >= shown.Min.y - 1 && drawn.Max.x <= shown.Max.x + 1 &&
            drawn.Max.y <= shown.Max.y + 1,
        Concat("the first card whole in ", list, ", ", drawn.Size().y, " high in a view ", shown.Size().y, " high"));
}

} // namespace

// The steps form one chain. The kit brings the coins from 500 to 400, which the coin pack later
// raises to 560. The storage is emptied before the next goods are put there, which is why exact
// row counts can be expected. Whoever inserts a purchase has to follow both trails to the end.
JOURNEY(online_shop) {
    Online::OnlineWorld world(Online::Fixture::Named("shop"));
    // The world has to answer while the player is still logging in, so serving is arranged before
    // the island is sought.
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening the shop from the menu");
    ShopSteps::Open(player);
    player.Wait(0.5);
    player.Look("featured");
    ExpectFirstCardWhole(player, Concat(Page, "Commodities/list/List"));
    // The amount is searched for inside the whole row's text, because the wallet shows more than
    // one number there.
    player.Expect(player.Read("ShopGroup/Content/Main/Wallet").find("500") != std::string::npos,
                  Concat("the 500 coins in the wallet row, not ", player.Read("ShopGroup/Content/Main/Wallet")));

    player.Step("widening the window with the shop open");
    // The full name is needed here: in this file the short one is the path prefix declared at the
    // top. Size and height are kept so that the window can be put back as it was.
    const int width = Tarvish::Screen::Width();
    const int height = Tarvish::Screen::Height();
    // The node is found anew on each call, so the widths compared are those after the window grew.
    // The comparison is exact, as the strip should fill the page and not merely come near it.
    const auto widthOf = [&player](std::string_view path) { return player.Find(path)->Get<UIWidget>()->Width(); };
    Tarvish::Screen::SetResolution(width + 400, height);
    player.Wait(0.5);
    player.Expect(widthOf(Concat(Page, "Banners")) == widthOf("ShopGroup/Content/Main/Page"),
                  Concat("the banner strip as wide as the wider page, not ", widthOf(Concat(Page, "Banners"))));
    player.Look("featured_wider");
    ExpectFirstCardWhole(player, Concat(Page, "Commodities/list/List"));
    Tarvish::Screen::SetResolution(width, height);
    player.Wait(0.5);

    player.Step("browsing the packages, then the goods");
    // Tabs go by position: 0 holds the featured goods, 1 the packages, 2 the goods with the random
    // boxes, 3 the gems and coins, 4 the homes. A new tab put between them shifts the numbers in
    // all the journeys here.
    ChooseTab(player, 2);
    player.WaitFor(Concat(Page, "Commodities/random_box/Kinds/View/Kind_0"));
    player.Look("goods");
    ChooseTab(player, 1);
    // The voyager's pass has no model to turn: the pane shows its picture instead of an empty well.
    player.WaitFor(Concat(Page, "Commodities/model/Pane/Preview/Icon"));
    player.Wait(0.5);
    player.Look("packages");

    player.Step("the homes on sale: their kinds, the sizes of one, and a model of the size chosen");
    ChooseTab(player, 4);
    constexpr std::string_view Homes = "ShopGroup/Content/Main/Page/Commodities/modular/";
    player.WaitFor(Concat(Homes, "Kinds/View/Kind_1"));
    // The third size is waited for because it is clicked below. The second is then known by its
    // label, 4 × 3, and not by its place alone.
    player.WaitFor(Concat(Homes, "Sizes/Size_2"));
    player.Expect(player.Read(Concat(Homes, "Sizes/Size_1")).find("4 × 3") != std::string::npos,
                  Concat("the long house as 4 × 3, not ", player.Read(Concat(Homes, "Sizes/Size_1"))));
    player.Click(Concat(Homes, "Sizes/Size_2"));
    player.WaitUntil("the large house's information", [&] {
        return player.Read(Concat(Homes, "Pane/Info")).find(L10N::T::_("넓은 집")) != std::string::npos;
    });
    player.WaitFor(Concat(Homes, "Preview/Viewer"));
    player.Wait(1);
    player.Look("homes");
    player.Click(Concat(Homes, "Kinds/View/Kind_1"));
    // The houses use the same tiles, so one sign is not enough: the first tile must read 2 × 2,
    // and the third must be gone, since pavilions come in two sizes.
    player.WaitUntil("the pavilions' sizes", [&] {
        return player.Read(Concat(Homes, "Sizes/Size_0")).find("2 × 2") != std::string::npos &&
               !player.Find(Concat(Homes, "Sizes/Size_2"));
    });
    player.Wait(1);
    player.Look("pavilions");
    // Selecting opens the confirmation without paying. It is cancelled below, so the wallet still
    // holds 500 when the kit is bought; going through with it would upset the 400 expected then.
    player.Click(Concat(Homes, "Pane/Select"));
    player.WaitUntil("the small pavilion's confirmation", [&] {
        return player.Read(Concat(Confirm, "Content/Info")).find(L10N::T::_("작은 정자")) != std::string::npos;
    });
    player.Click(Concat(Confirm, "Footer/Cancel"));
    player.WaitUntilGone(Concat(Confirm, "Footer/Buy"));
    ChooseTab(player, 1);

    player.Step("choosing the settler's kit, whose axe the pane previews");
    constexpr std::string_view Model = "ShopGroup/Content/Main/Page/Commodities/model/";
    // The packages lie in the list beside the pane, not in the plain list that CardNamed searches
    // by default, so the prefix is passed in.
    player.Click(CardNamed(player, L10N::T::_("정착 꾸러미"), Concat(Model, "List/View/")));
    player.WaitFor(Concat(Model, "Pane/Preview/Viewer"));
    player.Wait(1);
    player.Look("package preview");
    // The kit is on offer: its button asks the price of now, without the old one struck beside it.
    const std::string buy = player.Read(Concat(Model, "Pane/Buy"));
    // Finding 100 alone would not do, since a button with both prices holds it too. The old price
    // of 150 must be missing as well.
    player.Expect(buy.find("100") != std::string::npos && buy.find("150") == std::string::npos,
                  Concat("the price of now alone on the button, not ", buy));

    player.Step("looking at the settler's kit in full, and at the axe in it");
    // This button leads only to the confirmation. The purchase itself is the click on the
    // confirmation's own Buy button, after both contents have been looked at.
    player.Click(Concat(Model, "Pane/Buy"));
    player.WaitFor(Concat(Confirm, "Footer/Buy"));
    player.Wait(0.4);
    player.Expect(player.Read(Concat(Confirm, "Content/Info")).find(L10N::T::_("정착 꾸러미")) != std::string::npos,
                  "the kit's title in its information");
    player.WaitFor(Concat(Confirm, "Content/Contents/List/View/Row_1"));
    player.Look("kit information");
    player.Click(Concat(Confirm, "Content/Contents/List/View/Row_1"));
    player.WaitFor(Concat(Confirm, "Content/Preview/Viewer"));
    player.Wait(1);
    player.Look("axe card");
    const auto* axeCard = UIManager::Popup()->FindTooltip<ItemInfoTooltip>();
    // The conditions run from left to right, so a missing card or a card without an item fails the
    // check rather than being read through.
    player.Expect(axeCard && axeCard->Item() && axeCard->Item()->Icon.Colors.HasValue(),
                  "the axe's card tinted as its row is, though its preset tells no colours");
    // The axe's card stands a few seconds beside the list, over the preview.
    player.Wait(4);
    player.Look("axe preview");
    // Closing the preview brings the kit's information back in the same place. Its title is waited
    // for, since the next row is picked from that state.
    player.Click(Concat(Confirm, "Content/Preview/Close"));
    player.WaitFor(Concat(Confirm, "Content/Info/Title"));

    player.Step("and at the mossback that comes with it, as the server makes one of a good rank");
    player.Click(Concat(Confirm, "Content/Contents/List/View/Row_2"));
    // Requests are counted by name in what the world has heard. The wait below asks for exactly
    // one, so a client that asked twice before it was looked at would not satisfy it.
    const auto heardPreview = [&] { return std::ranges::count(world.FrontendHeard(), std::string("GetPreviewPet")); };
    player.WaitUntil("the pet asked for", [&] { return heardPreview() == 1; });
    // The tooltip is fetched on each use instead of being kept, because the popups own it and it
    // may appear, or be replaced, while the journey waits.
    const auto card = [] { return UIManager::Popup()->FindTooltip<ItemInfoTooltip>(); };
    player.WaitUntil("the pet's card", [&] { return card() && card()->IsVisible(); });
    player.Wait(0.5);
    player.Look("pet card");
    card()->Hide();
    // The preview may or may not be open behind the card, so it is closed only if its button is
    // there. Either way the information has to be back before the purchase.
    if (player.Find(Concat(Confirm, "Content/Preview/Close"))) player.Click(Concat(Confirm, "Content/Preview/Close"));
    player.WaitFor(Concat(Confirm, "Content/Info/Title"));

    player.Step("buying it, which the bought popup and the wallet tell");
    player.Click(Concat(Confirm, "Footer/Buy"));
    player.WaitFor("ShopBoughtPopup/Content/Title");
    player.Wait(0.5);
    player.Look("bought");
    // 500 less the kit's 100. The wallet is awaited, as the new amount comes with the world's
    // answer and not with the click.
    ShopSteps::AwaitCoins(player, "400");

    player.Step("taking the axe from the storage into the bag");
    player.Click("ShopBoughtPopup/Footer/Confirm");
    player.WaitFor(Concat(Page, "Purchases/Rows"));
    player.WaitUntil("the axe in the storage", [&] {
        return player.Read(Concat(Page, "Purchases/Rows")).find(L10N::T::_("돌도끼")) != std::string::npos;
    });
    player.Look("storage");
    // Checked before the click, so that the axe found afterwards must have come from the storage.
    player.Expect(!BagHolds("axe-0"), "no axe in the bag before it is taken");
    const auto buttons = player.Find(Concat(Page, "Purchases/Rows"))->GetAllInChildren<SelectableButton>();
    player.Expect(!buttons.empty(), "a button to take the axe");
    // The first button found under the rows belongs to the first row. It is clicked by its
    // position because the buttons are collected by type and not by a path.
    player.ClickAt(Player::CenterOf(*buttons.front()->GetNode()));
    player.WaitUntil("the axe in the bag", [] { return BagHolds("axe-0"); });
    // The empty sign appears once nothing is left, so it shows that the axe went out of the
    // storage as well as into the bag.
    player.WaitFor(Concat(Page, "Purchases/NoData"));
    player.Look("taken");

    player.Step("reading the vouchers held, and when one runs out");
    player.Click(Player::Label("이용권 보기"));
    // The voucher is addressed by the text it shows, so the same path finds it, opens its
    // explanation and later proves that the popup has gone.
    const std::string ticket = Concat("ShopVouchersPopup/", Player::Label("워프 러시에 한 번 참가할 수 있습니다."));
    player.WaitFor(ticket);
    player.Click(ticket);
    player.WaitUntil("that a voucher goes when its time runs out", [&] {
        // With no path given the text of the whole screen is read, so it does not matter in which
        // widget the explanation appears.
        return player.Read().find(L10N::T::_("이용권은 기한이 지나면 사라집니다.")) != std::string::npos;
    });
    player.Look("vouchers");
    player.Click("ShopVouchersPopup/Close");
    player.WaitUntilGone(ticket);

    player.Step("buying a seed box and pulling its tape off");
    ChooseTab(player, 2);
    const std::string box = Concat(Page, "Commodities/random_box/");
    player.WaitFor(Concat(box, "Body/Contents/View/Item_0"));
    // Seeds have no model to turn: the pane shows the chosen seeds' picture instead of an empty well.
    player.WaitFor(Concat(box, "Body/Preview/Icon"));
    player.Wait(0.5);
    player.Look("seed box");
    player.Expect(
        player.Read(Concat(box, "Body/Contents")).find(L10N::T::_("호박 씨앗")) != std::string::npos,
        Concat("the pumpkin seeds among what the box may hold, not ", player.Read(Concat(box, "Body/Contents"))));
    ChooseBoxContent(player, box);
    // The button is clicked at its centre, since BoxButton picks it by its count and returns the
    // node rather than a path.
    player.ClickAt(Player::CenterOf(*BoxButton(player, box, 1)));
    ShopSteps::ConfirmPurchase(player);
    WaitForTape(player);
    player.Look("box");
    // While the finger moves the tape runs on by itself, and it slows once let go.
    PullTape(player, 0.05f);
    player.Wait(1);
    player.Look("tape half pulled");
    // The lower bound lies above the 0.05 that was asked for, because the tape runs on by itself
    // during the pull. The upper one shows that letting go stopped it short of the end. A box that
    // had already burst would give -1 and fail the lower bound.
    player.Expect(TapeShare() > 0.1f && TapeShare() < 0.7f,
                  Concat("the tape held about where it was let go, not at ", std::to_string(TapeShare())));
    PullTape(player, 0.8f);
    // This is the end of OpenBox without its first wait: the tape is known to be waiting, as its
    // share was just read.
    player.WaitUntil("the box to burst open", [] { return BoxScene() && TapeShare() < 0; });
    player.Wait(0.5);
    player.Look("box bursting");
    // With one result the card is found as Card, without an index. The ten results further down
    // are numbered, and Card_9 is the last of them.
    player.WaitFor("ShopGroup/Results/Grid/Cards/Card");
    player.Wait(1);
    player.Look("results");
    player.Expect(player.Read("ShopGroup/Results/Grid/Cards").find(L10N::T::_("호박 씨앗")) != std::string::npos,
                  Concat("the pumpkin seeds among the results, not ", player.Read("ShopGroup/Results/Grid/Cards")));

    player.Step("buying ten seed boxes at once, whose results fill ten cards");
    player.Click("ShopGroup/Results/Bar/Leave");
    player.WaitFor(Concat(box, "Buttons/Buy"));
    // The same box is bought again with the other button. The confirmation is recognised by the
    // count in its text, so a purchase of one box by mistake would stop here.
    player.ClickAt(Player::CenterOf(*BoxButton(player, box, 10)));
    player.WaitUntil("the ten boxes' confirmation", [&] {
        return player.Read(Concat(Confirm, "Content/Info")).find(L10N::T::_("씨앗 상자 10개")) != std::string::npos;
    });
    player.Wait(0.4);
    player.Click(Concat(Confirm, "Footer/Buy"));
    OpenBox(player);
    player.WaitFor("ShopGroup/Results/Grid/Cards/Card_9");
    player.Wait(3);
    player.Look("ten results");
    const auto cards = player.Find("ShopGroup/Results/Grid/Cards")->GetAllInChildren<PurchasedWidget>();
    // Waiting for the last card shows that there are at least ten; counting the widgets shows that
    // there are no more.
    player.Expect(cards.size() == 10, Concat("ten result cards, not ", std::to_string(cards.size())));
    player.Expect(player.Read("ShopGroup/Results/Grid/Cards").find(L10N::T::_("당근 씨앗")) != std::string::npos,
                  Concat("the carrot seeds among the ten, not ", player.Read("ShopGroup/Results/Grid/Cards")));

    player.Step("looking at the gestures that a greetings box may hold, played by the player's own figure");
    // Back from the results goes back to the boxes, not out of the shop.
    player.Press(KeyCode::Escape);
    player.WaitFor(Concat(box, "Buttons/Buy"));
    player.Expect(!player.Find("ShopGroup/Results/Bar"), "the results put away");
    // The sub-categories are tiles down the side, or across the top of an upright screen, and the last stands whole in
    // its list.
    const Node& kinds = *Ref(player.Find(Concat(box, "Kinds")));
    // The direction is taken from the shape of the widget's screen at run time, so one journey
    // covers both layouts. The list must scroll along the line on which its tiles stand.
    const bool upright = UIManager::IsPortraitWidget(kinds);
    player.Expect(kinds.Get<NodesScrollView>()->ScrollView().MovementType ==
                      (upright ? UIScrollView::Movement::Horizontal : UIScrollView::Movement::Vertical),
                  upright ? "the tiles to run across an upright screen" : "the tiles to run down the side");
    const Node& gesturesTile = *Ref(player.Find(Concat(box, "Kinds/View/Kind_2")));
    player.Expect(player.Read(Concat(box, "Kinds/View/Kind_2")).find(L10N::T::_("몸짓 상자")) != std::string::npos,
                  Concat("the gesture boxes' tile last, not ", player.Read(Concat(box, "Kinds/View/Kind_2"))));
    const Vector2 tileLow = Player::PointOn(gesturesTile, Vector2(0, 0));
    const Vector2 tileHigh = Player::PointOn(gesturesTile, Vector2(1, 1));
    const Vector2 listLow = Player::PointOn(kinds, Vector2(0, 0));
    const Vector2 listHigh = Player::PointOn(kinds, Vector2(1, 1));
    // Low and high are opposite corners, and the tile has to lie between those of the list on both
    // axes, give or take a pixel. This comes before the click, so the tile is judged where it
    // stood unasked.
    player.Expect(tileLow.x >= listLow.x - 1 && tileLow.y >= listLow.y - 1 && tileHigh.x <= listHigh.x + 1 &&
                      tileHigh.y <= listHigh.y + 1,
                  "the gesture boxes' tile whole in its list");
    player.Click(Concat(box, "Kinds/View/Kind_2"));
    player.WaitFor(Concat(box, "Body/Motions/View/Motion_1"));
    player.Expect(player.Read(Concat(box, "Body/Motions")).find(L10N::T::_("인사")) != std::string::npos,
                  Concat("the bow among the gestures, not ", player.Read(Concat(box, "Body/Motions"))));
    // The player's figure plays the chosen gesture in the pane; upright the pane stands beside the box's card, above
    // the gestures' list and clear of it.
    const Node& viewer = player.WaitFor(Concat(box, "Body/Preview/Viewer"));
    // The viewer is there before the figure in it has loaded, so the model is waited for
    // separately; a picture taken earlier could show an empty pane.
    player.WaitUntil("the player's figure in the pane", [&] { return viewer.Get<UIModelViewer>()->ModelObject(); });
    ExpectApart(player, Concat(box, "Body/Preview"), Concat(box, "Body/Motions"));
    player.Click(Concat(box, "Body/Motions/View/Motion_1"));
    player.Wait(1);
    player.Look("gestures");

    player.Step("buying coins, which wait in the storage until opened, after a word on refunds");
    ChooseTab(player, 3);
    // Tab 3 has kinds of its own, and the coins are one of them. Its short wait lets the list
    // change before a card is looked for by title.
    player.Click(Concat(Page, "Commodities/list/Subs/", Player::Label("코인")));
    player.Wait(0.3);
    player.Click(CardNamed(player, L10N::T::_("타르비시 코인 100개")));
    player.WaitFor(Concat(Confirm, "Footer/Buy"));
    player.Wait(0.4);
    const auto heardStorage = [&] { return std::ranges::count(world.FrontendHeard(), std::string("GetPurchases")); };
    // The count is taken before the purchase, so that an earlier request for the storage, such as
    // the one after the kit, is not mistaken for the new one.
    const auto asked = heardStorage();
    player.Click(Concat(Confirm, "Footer/Buy"));
    player.WaitFor("ShopBoughtPopup/Footer/Confirm");
    // The storage is asked for again after a purchase; the world's answer then holds the coins.
    player.WaitUntil("the storage asked for again", [&] { return heardStorage() > asked; });
    player.Wait(0.5);
    // Here the journey plays the server and sends the storage's content itself. The message must
    // come after the request has been heard, and the identifier of the goods has to be one that
    // the shop knows, since title and button are drawn from it.
    world.Push(
        Messages::Purchases{._Purchases = {Messages::Purchase{
                                .Id = "p-coin", .CommodityId = "coin_pack", .PurchasedAt = 400, .ExpiresAt = 0}}});
    player.Click("ShopBoughtPopup/Footer/Confirm");
    // Coins are opened rather than taken, and that label tells the two apart.
    player.WaitUntil("the coins in the storage, to be opened", [&] {
        return player.Read(Concat(Page, "Purchases/Rows")).find(L10N::T::_("개봉")) != std::string::npos;
    });
    const auto rows = player.Find(Concat(Page, "Purchases/Rows"))->GetAllInChildren<SelectableButton>();
    // A row carries one button here, so the count of buttons is the count of rows. More than one
    // would make the click on the first a guess.
    player.Expect(rows.size() == 1, Concat("one row in the storage, not ", std::to_string(rows.size())));
    player.ClickAt(Player::CenterOf(*rows.front()->GetNode()));
    player.WaitFor("ShopCoinAcceptPopup/Footer/Accept");
    player.Wait(0.5);
    player.Look("opening coins");
    const std::string question = player.Read("ShopCoinAcceptPopup/Content");
    const std::string refunds = L10N::T::_(
        "개봉한 상품은 환불이 가능하지 않습니다.\n결제 문의는 [게임 내 고객 센터 > 1:1문의하기]로 접수해주세요.");
    // The part before the line break is compared, the sentence on refunds; where to write to is
    // left out of the check.
    player.Expect(question.find(refunds.substr(0, refunds.find('\n'))) != std::string::npos,
                  Concat("the word on refunds, not ", question));
    // 400 held, 100 bought with 10 more, and 50 for the first purchase.
    player.Expect(question.find("400") != std::string::npos && question.find("560") != std::string::npos,
                  Concat("the coins before and after, 400 and 560, not ", question));
    // Accepting is what credits the coins: until then the pack lies in the storage and the wallet
    // stays at 400.
    player.Click("ShopCoinAcceptPopup/Footer/Accept");
    player.WaitUntil("the opened coins in the wallet",
                     [&] { return player.Read("ShopGroup/Content/Main/Wallet").find("560") != std::string::npos; });
    player.WaitFor(Concat(Page, "Purchases/NoData"));

    player.Step("taking from the storage a gesture that is the player's already, which says only that it came");
    // The greetings box's gestures are free ones, which the player has from the start and which pay no mileage back.
    world.Push(
        Messages::Purchases{._Purchases = {Messages::Purchase{.Id = "p-wave",
                                                              .CommodityId = "greeting_box",
                                                              .PurchasedAt = 450,
                                                              .ExpiresAt = 0,
                                                              .Content = Messages::EmotionPurchaseContent{"wave"}}}});
    const std::string wave = L10N::T::_("손 흔들기");
    player.WaitUntil("the wave in the storage",
                     [&] { return player.Read(Concat(Page, "Purchases/Rows")).find(wave) != std::string::npos; });
    player.Look("gesture in storage");
    const auto gestures = player.Find(Concat(Page, "Purchases/Rows"))->GetAllInChildren<SelectableButton>();
    player.Expect(gestures.size() == 1, Concat("one row in the storage, not ", std::to_string(gestures.size())));
    player.ClickAt(Player::CenterOf(*gestures.front()->GetNode()));
    // The alarm is searched for the gesture's name, which is kept in a variable so that storage
    // and alarm are compared with the same words.
    player.WaitUntil("the word that the wave came, and no mileage",
                     [&] { return player.Read("AlarmGroup").find(wave) != std::string::npos; });
    player.Look("gesture taken");
    player.WaitFor(Concat(Page, "Purchases/NoData"));

    player.Step("buying the pioneer's path, whose gifts come one level at a time");
    ChooseTab(player, 1);
    // The path is the third package: where a line holds two, below the first two, and the list is pulled up to it.
    player.WaitFor(Concat(Model, "List/View/Card_2"));
    // The card can exist in the list and still lie below its visible part, where a click would
    // miss it, so it is brought into view before it is chosen.
    PullIntoView(player, Concat(Model, "List/View/Card_2"), Concat(Model, "List"));
    player.Click(CardNamed(player, L10N::T::_("개척자의 길"), Concat(Model, "List/View/")));
    player.Click(Concat(Model, "Pane/Buy"));
    player.WaitUntil("the path's confirmation", [&] {
        return player.Read(Concat(Confirm, "Content/Info")).find(L10N::T::_("개척자의 길")) != std::string::npos;
    });
    player.Wait(0.4);
    const auto heardSteps = [&] {
        return std::ranges::count(world.FrontendHeard(), std::string("GetAcceptableSubPurchases"));
    };
    // Both counts are taken before buying. The wait below needs the two to rise, as the storage
    // and the steps are asked for separately and either answer may come first.
    const auto askedStorage = heardStorage();
    const auto askedSteps = heardSteps();
    player.Click(Concat(Confirm, "Footer/Buy"));
    player.WaitFor("ShopBoughtPopup/Footer/Confirm");
    // After the purchase the storage and the steps that may be taken are asked for again; the world then holds the
    // path, with its first two steps open to the player's level.
    player.WaitUntil("the storage and the open steps asked for again",
                     [&] { return heardStorage() > askedStorage && heardSteps() > askedSteps; });
    player.Wait(0.5);
    world.Push(
        Messages::Purchases{._Purchases = {Messages::Purchase{
                                .Id = "p-path", .CommodityId = "pioneer_path", .PurchasedAt = 500, .ExpiresAt = 0}}});
    // The purchase is sent before its steps, because they refer to it by its identifier. Two steps
    // are named as open, but the ladder lets just the first be taken, which is checked further
    // down.
    world.Push(Messages::AcceptableSubPurchases{.Ids = {{.PurchaseId = "p-path",
                                                         .CommodityId = "pioneer_path",
                                                         .AcceptableSubIds = {"pioneer_path_5", "pioneer_path_10"}}}});
    // The notice of an open step names the step and the purchase whose reward it is.
    player.WaitUntil("the path named in the step's notice", [&] {
        return player.Read("AlarmGroup/Major").find(L10N::T::_("개척자의 길")) != std::string::npos;
    });
    player.Click("ShopBoughtPopup/Footer/Confirm");
    constexpr std::string_view Steps = "SubCommoditiesPopup/Content/Steps/View/";
    // Step_3 is the fourth step, so its presence shows that the ladder is filled beyond the two
    // open ones.
    player.WaitFor(Concat(Steps, "Step_3"));
    player.Wait(0.5);
    player.Look("pioneer steps");
    // Where the ladder stands over the notice's place, the notice waits under it, its time running on, rather than show
    // half hidden behind it; upright it stands over the shop's title, clear of the ladder, and shows whole.
    const Node* notice = player.Find("AlarmGroup/Major/Box");
    const Node& ladder = player.WaitFor("SubCommoditiesPopup/Content");
    // On a wide window it may stand beside the ladder instead, clear of it.
    const bool clear = !notice || Player::PointOn(*notice, {0, 0}).y >= Player::PointOn(ladder, {0, 1}).y ||
                       !OnScreen(*notice).Overlaps(OnScreen(ladder));
    player.Expect(clear, Concat("no notice behind the ladder, not ", player.Read("AlarmGroup/Major")));
    // The notice is looked up by a key made of the purchase and the step, the same two identifiers
    // that were pushed above; if one changes, change the other.
    player.Expect(UIManager::Alarm()->HasNotify(ShopGroup::ToSubPurchaseKey("p-path", "pioneer_path_5"), true),
                  "the open step's notice kept while the ladder shows");
    // The open step's button glows, so it is looked up under its step rather than as something seen alone.
    const auto receivable = [&](std::string_view step) {
        Node* row = player.Find(Concat(Steps, step));
        const Node* button = row ? row->Find("Receive") : nullptr;
        // A step can be taken if its button exists, is active and is not disabled. A missing row
        // or button counts as not to be taken, so the same test serves steps that show no button.
        return button && button->IsActive() && !button->Get<SelectableButton>()->IsDisabled();
    };
    // The world named steps 5 and 10 as open, yet the second must still be closed: gifts are taken
    // in order, and Step_1 opens once Step_0 has been received.
    player.Expect(receivable("Step_0") && !receivable("Step_1") && !receivable("Step_2"),
                  "only the first open step to be taken now");

    player.Step("taking the first step's gift, which the reward popup shows, and the next step opens");
    player.Click(Concat(Steps, "Step_0/Receive"));
    player.WaitUntil("the rope in the reward popup", [&] {
        return player.Read("ReceiveRewardsPopup/List").find(L10N::T::_("밧줄")) != std::string::npos;
    });
    player.Look("first gift");
    // The reward popup stands over the ladder, so it is put away before the ladder is read and
    // used again.
    player.Click("ReceiveRewardsPopup/Footer/Confirm");
    player.WaitUntilGone("ReceiveRewardsPopup/Title");
    // Nothing more is pushed from here for the second step to open, so it follows from the first
    // having been taken.
    player.WaitUntil("the second step open to be taken", [&] { return receivable("Step_1"); });
    player.Expect(player.Read(Concat(Steps, "Step_0")).find(L10N::T::_("받음")) != std::string::npos,
                  Concat("the first step received, not ", player.Read(Concat(Steps, "Step_0"))));
    player.Look("second step open");
    // A touch on its heading puts the ladder away, as its close button does.
    player.Click("SubCommoditiesPopup/Heading");
    player.WaitUntilGone(Concat(Steps, "Step_3"));

    player.Step("looking at a reedrunner on sale, and at the special actions only such a pet may learn");
    const std::string reedrunner = CardNamed(player, L10N::T::_("갈대달림이 동반자"), Concat(Model, "List/View/"));
    // The path found by title is used again after the pull, which relies on cards keeping their
    // index while the list merely scrolls.
    PullIntoView(player, reedrunner, Concat(Model, "List"));
    player.Click(reedrunner);
    constexpr std::string_view Skills = "ShopGroup/Content/Main/Page/Commodities/model/Pane/Preview/Skills/";
    player.WaitFor(Concat(Skills, "List/View/Skill_0"));
    player.WaitFor(Concat(Model, "Pane/Preview/Viewer"));
    player.Wait(1);
    player.Look("reedrunner on sale");
    player.Click(Concat(Skills, "List/View/Skill_0"));
    player.WaitUntil("the sprint's card", [&] { return player.Read().find(L10N::T::_("질주")) != std::string::npos; });
    player.Look("sprint card");
    player.Click(Concat(Skills, "Caption"));
    player.WaitUntil("a word on the shop's pets' actions", [&] {
        // The sentence is cut at its first comma, and that beginning is enough to recognise it.
        // The same cut is used below to see that it has gone, so keep the two alike.
        const std::string words =
            L10N::T::_("유료 펫만 얻을 수 있는 특수행동이며, 이 이외에도 여러가지 일반 특수 행동을 얻을 수 있습니다.");
        return player.Read().find(words.substr(0, words.find(','))) != std::string::npos;
    });
    player.Look("shop pets' actions");
    // A touch elsewhere puts the word away.
    player.ClickAt(Player::CenterOf(*player.Find(Concat(Model, "Pane/Info"))));
    player.WaitUntil("the word put away", [&] {
        const std::string words =
            L10N::T::_("유료 펫만 얻을 수 있는 특수행동이며, 이 이외에도 여러가지 일반 특수 행동을 얻을 수 있습니다.");
        return player.Read().find(words.substr(0, words.find(','))) == std::string::npos;
    });

    player.Step("leaving the shop");
    ShopSteps::Leave(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

// Coins go from the shop's gem page to the account's other character, and only there: the world refuses a stranger.
// Going back from the confirmation asks for the account's characters again, and both choices are made anew.
JOURNEY(online_coin_transfer) {
    Online::OnlineWorld world(Online::Fixture::Named("coin_transfer"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening the gems of the shop, where coins can be sent");
    ShopSteps::Open(player);
    ChooseTab(player, 3);
    const Node& coinTransfer = player.WaitFor(Concat(Page, "Commodities/CoinTransfer"));
    // Corner 2 is the top right one. Page and button are compared in world space, where a distance
    // of up to 1 is allowed.
    const auto pageCorner = player.Find(Concat(Page, "Commodities"))->Get<UIWidget>()->WorldCorners()[2];
    const auto buttonCorner = coinTransfer.Get<UIWidget>()->WorldCorners()[2];
    player.Expect(glm::distance(pageCorner, buttonCorner) <= 1,
                  "the coin transfer button in the page's top-right corner");
    player.Step("the goods, where no coins are sent, and back to the gems");
    ChooseTab(player, 2);
    // The button has to go with the page, not just be hidden behind another; then it is waited for
    // again on tab 3 before it is clicked.
    player.WaitUntilGone(Concat(Page, "Commodities/CoinTransfer"));
    ChooseTab(player, 3);
    player.WaitFor(Concat(Page, "Commodities/CoinTransfer"));
    player.Click(Concat(Page, "Commodities/CoinTransfer"));

    player.Step("choosing Fern and twenty coins");
    constexpr std::string_view Transfer = "TransferCoinPopup/Content/";
    player.WaitFor(Concat(Transfer, "Choose/List/View/Card_0/Content/Name"));
    player.Wait(0.5);
    player.Look("characters");
    player.Expect(player.Read(Concat(Transfer, "Choose/List")).find("Fern") != std::string::npos,
                  Concat("Fern among the characters, not ", player.Read(Concat(Transfer, "Choose/List"))));
    // The sender is the character logged in, and a card for it would offer a transfer to oneself.
    player.Expect(player.Read(Concat(Transfer, "Choose/List")).find("Robin") == std::string::npos,
                  "no card for the character that sends");
    // This is used twice, as going back clears both choices. The keys are pressed in the order of
    // the digits, 2 and then 0, and the keypad must be gone before the amount is read from the
    // popup under it.
    const auto chooseFernAndTwenty = [&] {
        player.Click(Concat(Transfer, "Choose/List/View/Card_0"));
        player.Click(Concat(Transfer, "Choose/Amount"));
        player.Click("NumberInputPopup/Content/Key2");
        player.Click("NumberInputPopup/Content/Key0");
        player.Click("NumberInputPopup/Confirm");
        player.WaitUntilGone("NumberInputPopup/Content/Key2");
        player.Expect(player.Read(Concat(Transfer, "Choose/Amount")).find("20") != std::string::npos,
                      Concat("the twenty coins chosen, not ", player.Read(Concat(Transfer, "Choose/Amount"))));
    };
    // The button is read without a test for null, so this may be called only while the popup is
    // open; that is why the popup itself is checked first after going back.
    const auto confirmLive = [&] {
        return !player.Find("TransferCoinPopup/Footer/Confirm")->Get<SelectableButton>()->IsDisabled();
    };
    chooseFernAndTwenty();
    player.Look("amount");

    player.Step("going back from the confirmation, which asks for the characters again and chooses anew");
    player.Click("TransferCoinPopup/Footer/Confirm");
    player.WaitFor(Concat(Transfer, "Confirm/Text"));
    // On the second page Cancel goes one page back instead of closing the popup, so the first card
    // has to be waited for again.
    player.Click("TransferCoinPopup/Footer/Cancel");
    player.WaitUntilGone(Concat(Transfer, "Confirm/Text"));
    player.WaitFor(Concat(Transfer, "Choose/List/View/Card_0/Content/Name"));
    player.Expect(player.Find("TransferCoinPopup") != nullptr, "the popup still open after going back");
    player.Expect(!confirmLive(), "nothing to send until a character and an amount are chosen again");
    chooseFernAndTwenty();
    player.Expect(confirmLive(), "the transfer offered again");

    player.Step("confirming, then sending");
    player.Click("TransferCoinPopup/Footer/Confirm");
    player.WaitFor(Concat(Transfer, "Confirm/Text"));
    player.Look("confirmation");
    // The same button is pressed twice with different effects: first it leads from the choice to
    // the confirmation, now it sends. The confirmation's text is waited for in between, so the
    // second press cannot fall on the first page.
    player.Click("TransferCoinPopup/Footer/Confirm");
    player.WaitFor("TransferCoinConfirmPopup/Content/Text");
    player.Wait(0.5);
    player.Look("sent");
    player.Expect(player.Read("TransferCoinConfirmPopup/Content/Text").find("20") != std::string::npos,
                  "the twenty coins in the result");
    ShopSteps::AwaitCoins(player, "380");
    player.Click("TransferCoinConfirmPopup/Footer/Confirm");
    player.WaitUntilGone("TransferCoinConfirmPopup/Content/Text");

    player.Step("a transfer to a stranger, which the world refuses");
    bool sent = false;
    // The popup lists just the account's own characters, so a stranger can be tried only by
    // calling the shop directly. The flag is captured by reference and set by the success
    // callback; it has to live as long as an answer may come.
    ShopSystem::SendTarvishCoin("online-stranger", 5, {ShopSystem::Instance().Get(), [&sent] { sent = true; }});
    // The refusal, in the language that the player logged in with.
    player.WaitFor(Concat("'", world.Say("코인은 자신의 캐릭터에게만 보낼 수 있습니다."), "'"));
    // A success could still arrive after the refusal, so a second passes before its absence is
    // checked.
    player.Wait(1);
    player.Expect(!sent, "no success for a stranger");
    player.Expect(player.Find("TransferCoinConfirmPopup/Content/Text") == nullptr, "no result popup for a stranger");

    player.Step(
        "an account that the gateway never sends is told within the bound of its answers, not as no characters");
    const auto accountsAnswer = [](JsonValue reply) {
        return JsonValue(JsonValue::Object{{"method", "POST"}, {"reply", std::move(reply)}});
    };
    // The entry replaces the answer to the accounts request with one that never comes, so what
    // follows is decided by the client's own time limit.
    world.SetWeb("/accounts", accountsAnswer(JsonValue(JsonValue::Object{{"unanswered", true}})));
    player.Click(Concat(Page, "Commodities/CoinTransfer"));
    const std::string unread = Concat("MessageBox/", Player::Label("계정 정보를 불러오지 못했습니다."));
    // The message cannot appear before the request has run out, so the wait is that limit plus the
    // usual patience. The default wait alone could end too early.
    player.WaitFor(unread, Http::Answers::TotalSeconds + Player::Patience);
    // A failed reading must not pass for an empty list, which has a message of its own.
    player.Expect(
        !player.Find(Concat("MessageBox/", Player::Label("코인은 자기 캐릭터에게만 전송할 수 있습니다.\n지금은 "
                                                         "코인을 전송할 대상이 없습니다."))),
        "no word of a lack of characters");
    player.Wait(0.3);
    player.Look("account_unread");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntilGone(unread);
    player.WaitUntilGone("TransferCoinPopup/Footer/Confirm");
    // The fixture's own account is put back, so that whatever asks for it from here on is answered
    // again.
    world.SetWeb("/accounts", accountsAnswer(world.Script().Account));
    ShopSteps::Leave(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

// A box the player cannot pay for leads to the gem pack that covers it; once the pack is bought, the box's purchase
// comes back to be confirmed and goes through.
JOURNEY(online_shop_shortfall) {
    Online::OnlineWorld world(Online::Fixture::Named("shop_shortfall"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("asking for a seed box with five gems");
    ShopSteps::Open(player);
    ChooseTab(player, 2);
    const std::string box = Concat(Page, "Commodities/random_box/");
    player.WaitFor(Concat(box, "Buttons/Buy"));
    player.ClickAt(Player::CenterOf(*BoxButton(player, box, 1)));
    // Confirming is as far as the player gets: the wallet is checked on the client, which is why
    // no purchase request may reach the world below.
    ShopSteps::ConfirmPurchase(player);

    player.Step("told that the wallet is short, without asking the server, and offered the gem pouch");
    // The amount is left empty and the text is cut at its colon, so the check holds whatever sum
    // is missing.
    const std::string reason = L10N::T::_("잔액이 부족합니다. 부족한 금액: {0}", "");
    player.WaitUntil("the reason",
                     [&] { return player.Read().find(reason.substr(0, reason.find(':'))) != std::string::npos; });
    player.Expect(world.TimesHeard("PurchaseCommodity") == 0, "no purchase asked for that the wallet cannot pay");
    // Box and pouch use the same confirmation popup, so the button alone proves nothing; the
    // heading tells whose purchase is being asked about.
    player.WaitUntil("the gem pouch's confirmation", [&] {
        return player.Find(Concat(Confirm, "Footer/Buy")) &&
               player.Read("ShopBuyConfirmPopup/Heading").find(L10N::T::_("워프젬 주머니")) != std::string::npos;
    });
    player.Wait(0.4);
    player.Look("covering pack");
    player.Click(Concat(Confirm, "Footer/Buy"));
    player.WaitFor("ShopBoughtPopup/Footer/Close");

    player.Step("shown the gems before and after the pouch, as the new wallet tells them");
    player.WaitUntil("the bought gems", [&] {
        // The widget is looked for before its text is read, and the text must be exactly 105: the
        // five gems held and the hundred from the pouch.
        return player.Find("ShopBoughtPopup/Content/Balance") &&
               player.Read("ShopBoughtPopup/Content/Balance/After") == "105";
    });
    player.Expect(player.Read("ShopBoughtPopup/Content/Balance/Before") == "5", "five gems before the pouch");
    player.Wait(0.4);
    player.Look("bought gems");
    player.Click("ShopBoughtPopup/Footer/Close");

    player.Step("confirming the seed box again, which now goes through");
    // The popup comes back by itself after the pouch's is closed; nothing in this journey chooses
    // the box a second time.
    player.WaitUntil("the seed box's confirmation", [&] {
        return player.Find(Concat(Confirm, "Footer/Buy")) &&
               player.Read("ShopBuyConfirmPopup/Heading").find(L10N::T::_("씨앗 상자")) != std::string::npos;
    });
    player.Wait(0.4);
    player.Look("first purchase again");
    player.Click(Concat(Confirm, "Footer/Buy"));
    player.WaitFor(Concat(Overlay, "Skip"));
    // Skipping goes straight to the results, so this journey needs no tape. Pulling it is covered
    // by the first one.
    player.Click(Concat(Overlay, "Skip"));
    player.WaitFor("ShopGroup/Results/Grid/Cards/Card");
    player.Wait(0.5);
    player.Look("results");
    player.Click("ShopGroup/Results/Bar/Leave");
    ShopSteps::Leave(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

// A character slot bought by a player who already has more characters than slots is warned of first: the new slot
// alone makes no room for a new character. Cancelled, nothing is asked; confirmed, the purchase goes on as any other.
JOURNEY(online_shop_slot) {
    Online::OnlineWorld world(Online::Fixture::Named("shop_slot"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("choosing a character slot with three characters and two slots");
    ShopSteps::Open(player);
    ChooseTab(player, 2);
    const std::string box = Concat(Page, "Commodities/random_box/");
    const std::string slots = Concat(box, "Kinds/View/Kind_3");
    player.WaitFor(slots);
    player.Expect(player.Read(slots).find(L10N::T::_("캐릭터")) != std::string::npos,
                  Concat("the characters' tile last, not ", player.Read(slots)));
    player.Click(slots);
    player.WaitFor(Concat(Cards, "Card_0"));
    // The path is kept and clicked four times in all, which holds as long as this list stays as it
    // is.
    const std::string card = CardNamed(player, L10N::T::_("캐릭터 슬롯"));
    player.Wait(0.4);
    player.Look("character slot");
    player.Click(card);

    player.Step("warned that one more slot still leaves no room, and cancelling");
    const std::string warning = L10N::T::_("캐릭터 슬롯을 구매하시겠습니까?");
    player.WaitUntil("the warning", [&] { return player.Read("MessageBox").find(warning) != std::string::npos; });
    const std::string told = player.Read("MessageBox");
    // Three characters in two slots: two more slots make room for a new one.
    const std::string room = TesselText::StripSymbols(L10N::T::_(
        "[icon=icon_make_alert] 캐릭터 슬롯의 개수보다 캐릭터 개수가 더 많기 때문에, 지금 이상품을 구입하셔도 "
        "<alert>즉시 추가 캐릭터를 생성할 수 없습니다.</alert>\n[icon=icon_make_alert] 기존 캐릭터를 삭제하거나, "
        "{0}개의 추가 슬롯을 구입하면 새 캐릭터를 생성할 수 있습니다.",
        2));
    // Just the last line is compared, since it carries the number. Three characters in two slots
    // are one too many, and a new one needs a place as well: 3 - 2 + 1 = 2. The marks for icons
    // and colours were stripped before, as the text read from the screen has none.
    player.Expect(told.find(room.substr(room.rfind('\n') + 1)) != std::string::npos,
                  Concat("the two slots more that make room, not '", told, "'"));
    const std::string rows = player.Read("MessageBox/Box/Content/Info");
    player.Expect(rows.find(L10N::T::_("현재 보유한 캐릭터")) != std::string::npos &&
                      rows.find(L10N::T::_("캐릭터 슬롯 수")) != std::string::npos &&
                      rows.find('3') != std::string::npos && rows.find('2') != std::string::npos,
                  Concat("the three characters and the two slots in their rows, not '", rows, "'"));
    player.Wait(0.4);
    player.Look("slot warning");
    player.Click(Concat("MessageBox/", Player::Label("취소")));
    player.WaitUntilGone(Concat("MessageBox/", Player::Label("취소")));
    player.Wait(0.5);
    player.Expect(!player.Find(Concat(Confirm, "Footer/Buy")), "no confirmation after cancelling");
    // The world's count shows that cancelling stopped the purchase itself and did not merely close
    // the message.
    player.Expect(world.TimesHeard("PurchaseCommodity") == 0, "nothing bought after cancelling");

    player.Step("choosing it again, going on past the warning, and buying it");
    player.Click(card);
    player.WaitUntil("the warning again", [&] { return player.Read("MessageBox").find(warning) != std::string::npos; });
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the slot's confirmation", [&] {
        return player.Find(Concat(Confirm, "Footer/Buy")) &&
               player.Read("ShopBuyConfirmPopup/Heading").find(L10N::T::_("캐릭터 슬롯")) != std::string::npos;
    });
    ShopSteps::ConfirmPurchase(player);
    player.WaitFor("ShopBoughtPopup/Content/Title");
    // Granted purchases are counted, not just requested ones, so a refused request would not pass.
    player.WaitUntil("the slot bought", [&] { return world.TimesGranted("PurchaseCommodity") == 1; });
    player.WaitUntil("the gems to fall to 190",
                     [&] { return player.Read("ShopGroup/Content/Main/Wallet").find("190") != std::string::npos; });
    player.Wait(0.5);
    player.Look("slot bought");
    player.Click("ShopBoughtPopup/Footer/Close");
    player.WaitUntilGone("ShopBoughtPopup/Footer/Close");

    player.Step(
        "an account that the gateway never sends is told within the bound of its answers; the slot waits again");
    const auto accountsAnswer = [](JsonValue reply) {
        return JsonValue(JsonValue::Object{{"method", "POST"}, {"reply", std::move(reply)}});
    };
    world.SetWeb("/accounts", accountsAnswer(JsonValue(JsonValue::Object{{"unanswered", true}})));
    player.Click(card);
    // Here the failure is announced without a box to answer, and the wait again covers the
    // request's whole time limit.
    player.WaitUntil(
        "the account told unread", [] { return Road::Announces(L10N::T::_("계정 정보를 불러오지 못했습니다.")); },
        Http::Answers::TotalSeconds + Player::Patience);
    Road::AwaitWholeMessage(player, L10N::T::_("계정 정보를 불러오지 못했습니다."));
    player.Look("account unread");
    world.SetWeb("/accounts", accountsAnswer(world.Script().Account));
    // The same click works again once the account can be read, so the failure before must not have
    // been kept as an answer. The warning is cancelled afterwards, and no second slot is bought.
    player.Click(card);
    player.WaitUntil("the warning once more",
                     [&] { return player.Read("MessageBox").find(warning) != std::string::npos; });
    player.Click(Concat("MessageBox/", Player::Label("취소")));
    player.WaitUntilGone(Concat("MessageBox/", Player::Label("취소")));
    ShopSteps::Leave(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

// A running special deal shows its icon on the HUD; the icon opens the deal, and buying now leads to the commodity's
// confirmation in the shop.
JOURNEY(online_special_deals) {
    Online::OnlineWorld world(Online::Fixture::Named("special_deals"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("tapping the deal's icon on the HUD");
    player.WaitFor("PlayerHudGroup/Deal/Button");
    player.Look("deal icon");
    player.Click("PlayerHudGroup/Deal/Button");
    player.WaitFor("SpecialDealCommoditiesPopup/Footer/Buy");
    player.Wait(0.5);
    player.Look("deal");
    player.Expect(player.Read("SpecialDealCommoditiesPopup/Content").find(L10N::T::_("막 도착한 표류자를 위한 특가")) !=
                      std::string::npos,
                  Concat("the deal's banner, not ", player.Read("SpecialDealCommoditiesPopup/Content")));

    player.Step("buying now, which opens the kit's confirmation in the shop");
    player.Click("SpecialDealCommoditiesPopup/Footer/Buy");
    // The deal's Buy button does not pay either. It opens the shop with the usual confirmation, so
    // cancelling that leaves the shop open and it has to be left separately.
    player.WaitUntil("the kit's confirmation", [&] {
        return player.Find(Concat(Confirm, "Footer/Buy")) &&
               player.Read("ShopBuyConfirmPopup/Heading").find(L10N::T::_("정착 꾸러미")) != std::string::npos;
    });
    player.Wait(0.4);
    player.Look("deal confirmation");
    player.Click(Concat(Confirm, "Footer/Cancel"));
    player.WaitUntilGone(Concat(Confirm, "Footer/Cancel"));
    ShopSteps::Leave(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

// Goods that came to the shop since the player last looked at it are marked: their kind's tab carries a dot and their
// card says so. Moving on from that kind counts what it showed as seen, and the dot stays gone when the shop opens
// again.
JOURNEY(online_shop_new_goods) {
    Online::OnlineWorld world(Online::Fixture::Named("shop"));
    world.ServeDuringFrames();
    // The device remembers the goods on sale when the player last looked, before the pioneer's path came.
    const std::vector<std::string> seen{"voyager_pass", "settler_kit",         "seed_box",     "warp_rush_ticket",
                                        "gem_pouch",    "greeting_box",        "house_3x3",    "house_4x3",
                                        "house_4x4",    "pavilion_2x2",        "pavilion_3x3", "seed_box_10",
                                        "coin_pack",    "reedrunner_companion"};
    // The list is written before the login, so the shop finds it when it compares its goods.
    // Whatever is on sale and not named in it counts as new; goods added to this fixture must be
    // added to the list as well, or their tab gets a dot too.
    Preferences::SetString(ShopSystem::ReadCommoditiesKey, Json::Write(seen), Preferences::Level::User);
    Road::ReachOnlineIsland(player, world);
    const auto dotOn = [](int tab) {
        return Concat(Screen, "Tabs/Categories/View/Tab_", std::to_string(tab), "/Badge");
    };
    constexpr std::string_view Packages = "ShopGroup/Content/Main/Page/Commodities/model/List/View/";

    player.Step("opening the shop, where a package is new");
    ShopSteps::Open(player);
    player.WaitFor(dotOn(1));
    player.Look("new package");
    // The other four tabs are checked, so a dot shown everywhere would not pass for the right one.
    for (const int tab : {0, 2, 3, 4})
        player.Expect(!player.Find(dotOn(tab)),
                      Concat("no dot on tab ", std::to_string(tab), ", which holds nothing new"));

    player.Step("looking at the packages");
    ChooseTab(player, 1);
    player.WaitFor(Concat(Packages, "Card_2"));
    player.Wait(0.5);
    player.Look("packages with the new one");
    const std::string path = CardNamed(player, L10N::T::_("개척자의 길"), Packages);
    player.Expect(player.Read(Concat(path, "/Marker")) == "New",
                  Concat("the path's card marked as new, not ", player.Read(Concat(path, "/Marker"))));
    // Looking alone does not clear the dot; it goes when another tab is chosen, which the next
    // step does.
    player.Expect(player.Find(dotOn(1)) != nullptr, "the dot kept while the packages are still shown");

    player.Step("moving on to the featured goods");
    ChooseTab(player, 0);
    player.WaitUntilGone(dotOn(1));
    player.Look("package seen");

    player.Step("opening the shop again");
    ShopSteps::Leave(player);
    // The second opening shows that the goods were remembered as seen, and not just that the dot
    // was hidden while the shop stayed open.
    ShopSteps::Open(player);
    player.Wait(0.5);
    player.Expect(!player.Find(dotOn(1)), "no dot on the packages, whose news has been seen");
    ChooseTab(player, 1);
    player.WaitFor(Concat(Packages, "Card_2"));
    const std::string again = CardNamed(player, L10N::T::_("개척자의 길"), Packages);
    const std::string marker = Concat(again, "/Marker");
    // The card may have no marker at all or one with another word; either will do, as long as it
    // no longer reads New.
    player.Expect(!player.Find(marker) || player.Read(marker) != "New", "the path's card no longer marked as new");
    ShopSteps::Leave(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
