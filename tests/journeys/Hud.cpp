// The player's own state on the HUD, and what its gauges tell.
#include "app/Preferences.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/menu/MenuType.h"
#include "logic/status/FatigueSystem.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ButtonInfoTooltip.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/screens/hud/cursor/GameCursorManager.h"
#include "ui/screens/hud/helpers/InteractionHelperGroupBase.h"
#include "ui/screens/hud/helpers/InteractionHelperLabel.h"
#include "ui/screens/hud/helpers/InteractionHelperList.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/environment/TimeGauge.h"
#include "world/environment/WeatherManager.h"

namespace Tarvish::Testing {
namespace {

/// Shows a gauge's explanation as each interface does: under the pointer, or by a tap.
void AskAbout(Player& player, std::string_view gauge) {
    // The two ways differ only in how they bring the tooltip up. A pointer that rests on the gauge
    // keeps it open, while a tap's tooltip runs out by itself, so callers have to put each away
    // differently.
    if (player.IsMobile())
        player.Click(gauge);
    else
        player.Point(Player::CenterOf(player.WaitFor(gauge)), false);
    // This proves only that a tooltip is up, not which gauge it speaks of, so callers go on to
    // wait for words of their own in it.
    player.WaitFor("WidgetTooltipControl");
}

/// The hint of a key that the pointer has brought up, or nothing.
const ButtonInfoTooltip* ShownHint() {
    // The tooltip can be found while it is not showing, so its state decides. Callers may
    // therefore poll this against nullptr, both for a hint that should come and for one that
    // should not.
    const auto* hint = UIManager::Popup()->FindTooltip<ButtonInfoTooltip>();
    return hint && hint->State() == TooltipBase::VisibleState::Show ? hint : nullptr;
}

/// Whether the hint leaves the point on the screen uncovered.
bool LeavesClear(const Node& hint, Vector2 point) {
    // The two opposite corners give the hint's extent, which takes the first to hold the smaller x
    // and y.
    const Vector2 low = Player::PointOn(hint, {0, 0});
    const Vector2 high = Player::PointOn(hint, {1, 1});
    // Being outside on one axis is enough, and a point exactly on the edge counts as covered. With
    // a hint from 100 to 200 across and 50 to 80 upright, (210, 60) is clear by its x alone, while
    // (200, 60) is covered.
    return point.y < low.y || point.y > high.y || point.x < low.x || point.x > high.x;
}

/// The first name in sight whose plate runs off the screen's edge, or nothing.
std::string NameOffTheScreen(InteractionHelperList& list) {
    const Vector2 screen(Screen::Width(), Screen::Height());
    const auto onScreen = [&](Vector2 point) {
        // One unit of slack on each side absorbs rounding: on a screen 1280 wide, x may run from
        // -1 to 1281, and a plate ending at 1282 fails.
        return point.x >= -1 && point.y >= -1 && point.x <= screen.x + 1 && point.y <= screen.y + 1;
    };
    for (InteractionHelperLabel* label : list.Helpers) {
        const Node* plate = label->GetNode()->Find("Back");
        // Labels without a target, without a plate or faded out entirely show no name to judge.
        // The target must be there in any case, since its name goes into the answer.
        if (!label->Target || !plate || label->GetAlpha() <= 0) continue;
        const Vector2 low = Player::PointOn(*plate, {0, 0});
        const Vector2 high = Player::PointOn(*plate, {1, 1});
        if (!onScreen(low) || !onScreen(high)) return Concat(label->Target->Name, " from ", low.x, " to ", high.x);
    }
    // Empty means that each visible plate fits, which is what the caller tests for.
    return {};
}

/// A name over an object on the screen, shown whole; or none.
InteractionHelperLabel* NameInSight(InteractionHelperList& list) {
    for (InteractionHelperLabel* label : list.Helpers)
        if (label->IsShow && label->InView && label->GetAlpha() >= 1) return label;
    return nullptr;
}

/// The first name still drawn over one of the open ring's entries or over the ring's own name, or nothing.
std::string NameOverTheRing(InteractionHelperList& list) {
    const auto* group = UIManager::FindScript<InteractionGroup>();
    // With no ring open nothing can be covered, so an empty answer stands both for that and for a
    // ring that is clear of names.
    if (!group || !InteractionMenuListWidgetBase::IsShow) return {};
    std::vector<const Node*> ring;
    // Entries that are invalid or inactive take no room on the screen, so a name over their place
    // does no harm.
    for (const auto& menu : group->InteractionMenu()->Menus)
        if (menu && menu->Valid && menu->GetNode()->IsActive()) ring.push_back(menu->GetNode());
    if (const Node* name = group->GetNode()->Find("Ring/Name"); name && name->IsActive()) ring.push_back(name);
    const auto overlap = [](const Node& a, const Node& b) {
        const Vector2 aLow = Player::PointOn(a, {0, 0}), aHigh = Player::PointOn(a, {1, 1});
        const Vector2 bLow = Player::PointOn(b, {0, 0}), bHigh = Player::PointOn(b, {1, 1});
        const auto apart = [](float lowA, float highA, float lowB, float highB) {
            // Two spans are apart when one ends before the other begins; min and max make the
            // order of the corners irrelevant. The comparison is strict, so touching counts as
            // overlap: 10 to 50 and 50 to 90 are not apart, 10 to 49 and 50 to 90 are.
            return std::max(lowA, highA) < std::min(lowB, highB) || std::max(lowB, highB) < std::min(lowA, highA);
        };
        // Rectangles meet only if their spans meet on both axes; a gap on either one keeps them
        // clear of each other.
        return !apart(aLow.x, aHigh.x, bLow.x, bHigh.x) && !apart(aLow.y, aHigh.y, bLow.y, bHigh.y);
    };
    for (InteractionHelperLabel* label : list.Helpers) {
        const Node* plate = label->GetNode()->Find("Back");
        // A name that has faded to nothing counts as having given way, even if its label still has
        // a target and stands over the ring.
        if (!label->Target || !plate || label->GetAlpha() <= 0) continue;
        for (const Node* part : ring)
            if (overlap(*plate, *part)) return Concat(label->Target->Name, " over ", part->Name);
    }
    return {};
}

/// The bar's cursor runs from the sun at its left end at midday to the moon at its right at midnight, and back; it
/// passes the mark at dusk and at dawn, so that by day it keeps to the sun's side of the mark.
void ReadDayBar(Player& player) {
    const Node& line = player.WaitFor("DayClockGroup/Clock/DayBar/Line");
    // Both ends are measured on the screen, as the mark and the cursor are, so the checks hold
    // whatever the bar's size or place.
    const float left = Player::PointOn(line, {0, 0.5f}).x, right = Player::PointOn(line, {1, 0.5f}).x;
    const float mark = Player::CenterOf(player.WaitFor("DayClockGroup/Clock/DayBar/Line/Split")).x;
    // The share is taken as a float, since a whole-number division would cut it to 0. If the sun
    // were up from 6 to 18 of 24 hours, it would be 12 / 24 = 0.5.
    const float daylight = float(TimeGauge::SunsetEnd - TimeGauge::SunriseBegin) / TimeGauge::HoursPerDay;
    // The mark's share of the bar may stray by less than 0.02. For a share of 0.5 on a bar from
    // 100 to 300, a mark at 202 gives 0.51 and passes, while one at 206 gives 0.53 and fails.
    player.Expect(std::abs((mark - left) / (right - left) - daylight) < 0.02f,
                  Concat("the mark at ", daylight, " of the bar, the day's share of daylight, not at ",
                         (mark - left) / (right - left)));
    const float cursor = Player::CenterOf(player.WaitFor("DayClockGroup/Clock/DayBar/Line/Cursor")).x;
    player.Expect(cursor >= left - 1 && cursor <= right + 1, "the cursor on the bar");
    // At dusk and dawn the cursor stands on the mark itself, so one unit over it is allowed on
    // either side.
    player.Expect(TimeGauge::IsSunUp() ? cursor <= mark + 1 : cursor >= mark - 1,
                  Concat("the cursor on the side of the ", TimeGauge::IsSunUp() ? "sun" : "moon", ", at ", cursor,
                         " with the mark at ", mark));
}

} // namespace

JOURNEY(hud) {
    Road::ReachIsland(player);
    player.Step("reading the HUD");
    player.WaitFor("PlayerHudGroup/Life");
    // Life is polled rather than read once, so that the gauge has time to fill after it first
    // appears.
    player.WaitUntil("the life gauge to be full",
                     [&] { return player.Read("PlayerHudGroup/Life").find("100 / 100") != std::string::npos; });
    player.Expect(player.Read("PlayerHudGroup/Fatigue").find("0 / 100") != std::string::npos,
                  Concat("fatigue 0, not ", player.Read("PlayerHudGroup/Fatigue")));
    player.Expect(FatigueSystem::Instance()->CurrentFatigueLevel() == FatigueSystem::FatigueLevel::Normal,
                  "a rested character to be at the normal level");
    player.Look("hud");

    player.Step("asking about life");
    AskAbout(player, "PlayerHudGroup/Life");
    // The Korean sentence says that one collapses at 0 and that eating and resting fill the gauge
    // again. It is looked up through L10N, so the expected words follow the language in use.
    player.WaitUntil("the life tooltip", [&] {
        return player.Read("WidgetTooltipControl")
                   .find(L10N::T::_("0이 되면 쓰러집니다. 먹고 쉬면 다시 차오릅니다.")) != std::string::npos;
    });
    player.Look("life_tooltip");

    player.Step("asking about fatigue");
    if (player.IsMobile()) {
        // Taps soon after walk on through the gauges: stamina, then fatigue.
        player.Click("PlayerHudGroup/Life");
        // The count of two starts from the life tooltip that the step before left open, so nothing
        // between may close it.
        player.Click("PlayerHudGroup/Life");
    } else {
        AskAbout(player, "PlayerHudGroup/Fatigue");
    }
    player.WaitUntil("the fatigue tooltip", [&] {
        return player.Read("WidgetTooltipControl").find(L10N::T::_("피로도")) != std::string::npos;
    });
    player.Look("fatigue_tooltip");
    // Under the pointer it stays; a tap's lasts five seconds.
    if (!player.IsMobile()) player.Point({640, 200}, false);
    // The weather step looks for a tooltip of the same name, so this one has to be gone before it
    // starts.
    player.WaitUntilGone("WidgetTooltipControl");

    player.Step("reading the hour on the bar under the clock");
    ReadDayBar(player);

    player.Step("changing the weather by the clock");
    const auto before = WeatherManager::Instance()->CurrentWeather();
    // A fresh island has no weather of its own yet, so the first draw may be the clear sky that it shows.
    for (int click = 0; click < 3 && WeatherManager::Instance()->CurrentWeather() == before; ++click) {
        player.Click("DayClockGroup/Clock");
        player.Wait(1);
    }
    // This gives a change that comes late, after the last click, time to arrive, and it is what
    // fails the journey if none does.
    player.WaitUntil("the host to change the weather",
                     [&] { return WeatherManager::Instance()->CurrentWeather() != before; });
    // A click on the clock while its tooltip shows closes the tooltip as it changes the weather: when a first draw
    // kept the sky and a second click changed it, the new weather is named only after one more click.
    const auto named = [&] {
        // The weather is read afresh on each call, because the clicks below may change it again;
        // the tooltip must name the one that holds now, not the first one drawn.
        const auto now = WeatherManager::Instance()->CurrentWeather();
        return player.Find("WidgetTooltipControl") &&
               player.Read("WidgetTooltipControl").find(L10N::T::GetName(now)) != std::string::npos;
    };
    for (int click = 0; click < 3; ++click) {
        // Each round allows 25 waits of 0.2, about five seconds, for the name to appear before
        // another click is spent on it.
        for (int wait = 0; wait < 25 && !named(); ++wait) player.Wait(0.2);
        if (named()) break;
        player.Click("DayClockGroup/Clock");
    }
    // The loop may end right after its third click, so the answer to that click is awaited here.
    player.WaitUntil("the clock to name the new weather", named);
    player.Look("weather");
    // Each weather the clicks drew shows the tooltip for some seconds of the game's clock, which on a loaded machine
    // runs far slower than the real one.
    player.WaitUntilGone("WidgetTooltipControl", 3 * Player::Patience);

    player.Step("looking through the magnifier");
    player.Click("InteractionHelperGroup/Search");
    // The pointer is kept to the end of the journey, where the fading of the names is read through
    // it.
    auto* helpers = UIManager::FindScript<InteractionHelperGroupBase>();
    player.WaitUntil("names over what is near", [&] { return NameInSight(helpers->HelperList()) != nullptr; });
    player.Expect(Preferences::GetBool(InteractionHelperGroupBase::PlayerPrefKey), "the device to remember it");
    player.Look("magnifier");
    player.Expect(NameOffTheScreen(helpers->HelperList()).empty(),
                  Concat("every name in sight whole on the screen, not ", NameOffTheScreen(helpers->HelperList())));
    // What follows needs a resting pointer and a keyboard. The magnifier stays on throughout, as
    // the later steps with names and the ring rely on it.
    if (!player.IsMobile()) {
        player.Step("resting on the chat button names its key beside it");
        const Node& chat = player.WaitFor("BottomLeftMenuGroup/Chat");
        player.Point(Player::CenterOf(chat), false);
        player.WaitUntil("the chat's hint", [] { return ShownHint() != nullptr; });
        // The wait above ends as soon as the state turns to Show; this pause lets the hint settle
        // before its words and place are read.
        player.Wait(0.3);
        // The tooltip is used without a check for null, which holds only because the wait above
        // has just seen it shown.
        const Node& hint = *UIManager::Popup()->FindTooltip<ButtonInfoTooltip>()->GetNode();
        const auto keys = hint.GetAllInChildren<UILabel>();
        // The key box shows Enter by its caption or by its icon.
        const auto namesEnter = [](const UILabel* label) {
            return Strings::Contains(label->GetText(), "Enter") || Strings::Contains(label->GetText(), "key_return");
        };
        player.Expect(std::ranges::any_of(keys, namesEnter), "the hint to name the Enter key");
        // Only the button's centre is tested, so a hint that overlaps its rim still passes.
        player.Expect(LeavesClear(hint, Player::CenterOf(chat)), "the hint beside the button, not over it");
        player.Look("chat_hint");
        player.Point({640, 200}, false);

        player.Step("resting on the menu's Back to Title names F8 clear of the tile's name, and Settings adds nothing");
        player.Click("MenuButton");
        const Node& title = player.WaitFor("MenuListGroup/MoveToTitle");
        player.Point(Player::CenterOf(title), false);
        player.WaitUntil("the title's hint", [] { return ShownHint() != nullptr; });
        player.Wait(0.3);
        const Node& titleHint = *UIManager::Popup()->FindTooltip<ButtonInfoTooltip>()->GetNode();
        const auto namesF8 = [](const UILabel* label) { return Strings::Contains(label->GetText(), "F8"); };
        player.Expect(std::ranges::any_of(titleHint.GetAllInChildren<UILabel>(), namesF8), "the hint to name F8");
        const auto tileNames = title.GetAllInChildren<UILabel>();
        // The tile may hold labels with no text, so the first one with words is taken for its
        // name.
        const auto name =
            std::ranges::find_if(tileNames, [](const UILabel* label) { return !label->GetText().empty(); });
        // The name is dereferenced next, so this has to hold first.
        player.Expect(name != tileNames.end(), "the tile to carry its name");
        player.Expect(LeavesClear(titleHint, Player::CenterOf(*(*name)->GetNode())),
                      "the hint clear of the tile's name");
        player.Look("title_hint");
        player.Point(Player::CenterOf(player.WaitFor("MenuListGroup/Config")), false);
        // A hint that must not come cannot be waited for. Checking at once would prove nothing, so
        // one that was due gets a second to appear, and the title's hint gets as long to go.
        player.Wait(1);
        player.Expect(ShownHint() == nullptr, "no hint over Settings, which has no key and names itself");
        player.Point({640, 200}, false);
        Road::CloseMenu(player);

        player.Step("the quick button beside the menu's names itself and its key, and shows the bag it reopens");
        // This has to come before the bag is opened below, since the button appears once there is
        // a menu to reopen.
        player.Expect(!player.Find("MenuListGroup/QuickArea/Quick/Repeat"), "no quick button before a menu opened");
        // The list stays open on the PC until its key or a click beside it puts it away.
        player.Press(KeyCode::Tab);
        player.WaitUntilGone("MenuListGroup/Landscape/Heading");
        player.Press(KeyCode::I);
        player.WaitUntil("the bag", [] { return UIBase::CurrentUI() == UIManager::FindScript<InventoryGroup>(); });
        player.Press(KeyCode::Escape);
        player.WaitUntil("the bag put away", [] { return !UIBase::HasOpenedUI(); });
        Node& repeat = player.WaitFor("MenuListGroup/QuickArea/Quick/Repeat");
        const std::string icon = repeat.Find("Icon")->Get<UISprite>()->GetSpriteName();
        // The expected icon comes from the same map by menu type, so new art for the bag needs no
        // change here.
        player.Expect(icon == IconMap::Get(MenuType::Inventory),
                      Concat("the bag's icon on the quick button, not ", icon));
        player.Point(Player::CenterOf(repeat), false);
        player.WaitUntil("the quick button's hint", [] { return ShownHint() != nullptr; });
        player.Wait(0.3);
        const Node& repeatHint = *UIManager::Popup()->FindTooltip<ButtonInfoTooltip>()->GetNode();
        const auto repeatWords = repeatHint.GetAllInChildren<UILabel>();
        const auto says = [&](std::string_view text) {
            return std::ranges::any_of(repeatWords,
                                       [&](const UILabel* label) { return Strings::Contains(label->GetText(), text); });
        };
        // The Korean words mean "reopen the last menu".
        player.Expect(says(L10N::T::_("마지막 메뉴 다시 열기")), "the hint to name the quick button");
        player.Expect(says("R"), "the hint to name R");
        player.Expect(LeavesClear(repeatHint, Player::CenterOf(repeat)), "the hint beside the button, not over it");
        player.Look("repeat_hint");
        player.Point({640, 200}, false);

        player.Step("resting on the minimap says that a click opens the map");
        player.Point(Player::CenterOf(player.WaitFor("MinimapGroup/Frame")), false);
        const Node& plate = player.WaitFor("MinimapGroup/Frame/Hint/Plate");
        const int words = player.WaitFor("MinimapGroup/Frame/Hint/Plate/Text").Get<UIWidget>()->Width();
        player.Expect(player.Read("MinimapGroup/Frame/Hint").find(L10N::T::_("지도 열기")) != std::string::npos,
                      "the hint to say that a click opens the map");
        // The width must match exactly, so the plate has to follow the length of the translated
        // words: text 72 wide needs a plate of 100.
        player.Expect(plate.Get<UIWidget>()->Width() == words + 28, "the plate to hold the words with a margin");
        player.Look("minimap_hint");
        player.Point({640, 200}, false);
        player.WaitUntilGone("MinimapGroup/Frame/Hint");

        player.Step("pointing at a name");
        InteractionHelperLabel* label = NameInSight(helpers->HelperList());
        player.Point(Player::CenterOf(*label->GetNode()), false);
        player.WaitUntil("the gathering pointer", [] {
            // The manager is checked on each poll before its pointer type is read, so a moment
            // without one counts as not yet.
            return GameCursorUtil::Manager() && GameCursorUtil::Manager()->CurrentType() == GameCursorType::Gathering;
        });
        player.Point({640, 200}, false);

        player.Step("calling the ring of the nearest by its key");
        player.Press(KeyCode::E);
        player.WaitUntil("a target", [] { return InteractionSystem::Instance()->Target() != nullptr; });
        // The names of what stands round it give way to the ring, so that none reads as one of its entries.
        player.WaitUntil("no name over the ring", [&] { return NameOverTheRing(helpers->HelperList()).empty(); });
        player.Look("collect_key");
        // A step away lets the ring go.
        player.ClickAt({900, 560});
        player.WaitUntil("the ring to go", [] { return InteractionSystem::Instance()->Target() == nullptr; });

        player.Step("pointing at the chat's line to type in");
        Road::OpenChat(player);
        player.Point(Player::CenterOf(player.WaitFor("ChattingGroup/Window/Input/Field")), false);
        player.WaitUntil("the typing pointer", [] {
            return GameCursorUtil::Manager() && GameCursorUtil::Manager()->CurrentType() == GameCursorType::Chatting;
        });
        player.Point({640, 200}, false);
        player.Press(KeyCode::Escape);
        // The pause keeps the two presses of Escape apart, so that the second meets the state the
        // first one left.
        player.Wait(0.3);
        player.Step("Escape once more puts the chat window away, and asks nothing of quitting");
        player.Press(KeyCode::Escape);
        // That no question comes up cannot be awaited either, so it gets a moment to appear before
        // the checks.
        player.Wait(0.3);
        player.Expect(UIManager::FindScript<ChattingGroup_PC>()->Visibility != ChattingGroup_PC::ChatVisibility::Full,
                      "the chat window put away");
        const MessageBox* box = UIManager::GetMessageBox();
        // The message box may not exist at all; that and a hidden one both count as no question.
        player.Expect(!box || !box->IsShow(), "no question whether to quit the game");
    }
    // The same button that brought the names up puts them away, on either interface.
    player.Click("InteractionHelperGroup/Search");
    player.WaitUntil("the names to fade", [&] {
        // Both are needed: the list may be marked as hidden while it is still fading, and only an
        // alpha of 0 shows that the fade is over.
        return !helpers->HelperList().IsShow && helpers->HelperList().GetNode()->Get<UIWidget>()->GetAlpha() <= 0;
    });
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
