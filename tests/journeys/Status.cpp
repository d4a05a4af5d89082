// Status effects and fatigue on the HUD, as an online server reports them.
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "logic/status/FatigueSystem.h"
#include "net/Connections.h"
#include "net/messages/interaction/StatusEffects.h"
#include "net/messages/players/Survival.h"
#include "net/messages/progression/Statistics.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/player/PlayerHudGroupBase.h"
#include "ui/screens/hud/status/StatusEffectGroupPopup.h"
#include "ui/screens/hud/status/StatusEffectIcon.h"
#include "ui/screens/hud/status/StatusEffectsControl.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

// The entity that the pushed effects, gauges and gains are addressed to; it has to be the player's
// own id in the fixtures for them to show on this HUD.
constexpr auto Me = "online-robin";

// Effects and gauges carry times on the server's clock, so the journeys build them from the
// client's prediction of it and not from the local time.
double ServerNow() {
    return Connections::Frontend().GetPredictedServerTime();
}

// Makes an effect that starts now and lasts the given seconds. The Id follows from the effect's
// name, herb_tea giving herb_tea-1, so two calls with one name describe the same instance with new
// times.
Messages::StatusEffect Effect(std::string id, double seconds) {
    return {.Id = id + "-1",
            .EffectId = id,
            .Level = 1,
            .Since = ServerNow(),
            .Until = ServerNow() + seconds,
            .Stacked = 1};
}

// The row of the player's own effects. It is looked up by name on each call, so the HUD has to
// exist by then.
StatusEffectsControl& PlayerRow() {
    Node* row = UIManager::FindTransform("PlayerHudGroup")->FindDescendant("Effects");
    return *Ref(row->Get<StatusEffectsControl>());
}

/// The row of the services that the player has bought, beside the player's own.
StatusEffectsControl& BuffRow() {
    Node* row = UIManager::FindTransform("PlayerHudGroup")->FindDescendant("Buffs");
    return *Ref(row->Get<StatusEffectsControl>());
}

// The icons that hold a place in the row. An icon on its way out has a negative index though the
// row still lists it, so counting without this filter would include effects that have ended.
std::vector<StatusEffectIcon*> Placed(const StatusEffectsControl& row = PlayerRow()) {
    std::vector<StatusEffectIcon*> icons = row.StatusEffectIcons();
    std::erase_if(icons, [](StatusEffectIcon* icon) { return icon->Index() < 0; });
    return icons;
}

} // namespace

JOURNEY(online_status_effects) {
    Online::OnlineWorld world(Online::Fixture::Named("landing"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("taking two drinks and a meal");
    // The drinks are kept in variables so that later pushes send them again with unchanged times.
    // Their 300 seconds leave room for the steps below, while 14 seconds bring the meal soon to
    // its blinking.
    const Messages::StatusEffect tea = Effect("herb_tea", 300), juice = Effect("berry_juice", 300);
    Messages::StatusEffect meal = Effect("well_fed", 14);
    // A push carries the whole list of effects: one that is left out of the next push is taken as
    // ended, which the later steps use to remove the meal and the juice.
    world.Push(Messages::StatusEffects{.EntityId = Me, ._StatusEffects = {tea, juice, meal}});
    player.WaitUntil("two icons, one of them the drinks'", [] { return Placed().size() == 2; });
    // New icons fly to their places. Their positions are clicked below, so they have to be at rest
    // first.
    player.WaitUntil("the flights to land", [] {
        return std::ranges::none_of(Placed(), [](StatusEffectIcon* icon) { return icon->IsPlayingEffect; });
    });
    // Kept in a named vector because the iterator found in it is used after this statement; an
    // iterator into a temporary would dangle.
    const auto placed = Placed();
    // An icon that stands for a group lists its effects in Groups(), here the two drinks; the
    // meal's own icon has an empty list.
    const auto group = std::ranges::find_if(placed, [](StatusEffectIcon* icon) { return icon->Groups().size() == 2; });
    player.Expect(group != placed.end(), "the drinks under one icon");
    player.Expect(player.Read("PlayerHudGroup/Effects").find('2') != std::string::npos,
                  Concat("the group to count 2, not ", player.Read("PlayerHudGroup/Effects")));
    player.Look("status_effects");

    player.Step("opening the drinks' icon");
    player.ClickAt(Player::CenterOf(*(*group)->GetNode()));
    // The pointer is kept and used again for the second opening, since closing hides the popup.
    auto* popup = UIManager::Popup()->FindTooltip<StatusEffectGroupPopup>();
    player.WaitUntil("the effects behind the icon",
                     [&] { return popup && popup->State() == TooltipBase::VisibleState::Show; });
    player.Expect(player.Read("StatusEffectGroupPopup/Top/Count") == "2", "two effects counted");
    const auto rows = popup->GetNode()->GetAllInChildren<StatusEffectGroupItemWidget>();
    // Rows that are not active are passed over, so the count is of the rows on show and not of the
    // row widgets that exist.
    player.Expect(std::ranges::count_if(rows, [](const auto* row) { return row->GetNode()->IsActive(); }) == 2,
                  "a row for each drink");
    player.Expect(player.Read("StatusEffectGroupPopup/List").find(L10N::T::_("{0} 남음", "").substr(1)) !=
                      std::string::npos,
                  Concat("the time they have left, not ", player.Read("StatusEffectGroupPopup/List")));
    player.Wait(0.5);
    player.Look("status_group");
    player.Click("StatusEffectGroupPopup/Top/Close");
    player.WaitUntil("the popup closed", [&] { return !popup->IsVisible(); });

    player.Step("the meal wearing off");
    // The icon without a group is the meal's. It is held by pointer from here on, because Placed()
    // drops it as soon as it starts to sink.
    StatusEffectIcon* mealIcon =
        *std::ranges::find_if(placed, [](StatusEffectIcon* icon) { return icon->Groups().empty(); });
    // The alpha swings while the icon blinks, so the lowest value seen is kept: starting from 1,
    // the wait ends once a poll has caught it under 0.4.
    float dimmest = 1;
    player.WaitUntil("the meal's icon to blink near its end", [&] {
        dimmest = std::min(dimmest, mealIcon->GetAlpha());
        return dimmest < 0.4f;
    });
    player.Look("blinking");
    // The server's list without the meal ends it, whether or not its 14 seconds have run out.
    world.Push(Messages::StatusEffects{.EntityId = Me, ._StatusEffects = {tea, juice}});
    // Both are needed: the effect playing tells that the icon is moving, and the negative index
    // that it is leaving rather than landing.
    player.WaitUntil("the meal's icon to sink", [&] { return mealIcon->IsPlayingEffect && mealIcon->Index() < 0; });
    // The height at the start of the sinking. After a second the icon must be more than 20 units
    // lower, so one that faded in place would fail.
    const float top = mealIcon->GetNode()->LocalPosition().y;
    player.Wait(1);
    player.Expect(mealIcon->GetNode()->LocalPosition().y < top - 20, "the icon to go down as it fades");
    player.Look("sinking");
    // The icon's node stays and is switched off when the fade ends, so the pointer can still be
    // asked.
    player.WaitUntil("the meal's icon to be gone", [&] { return !mealIcon->GetNode()->IsActive(); });
    player.Expect(Placed().size() == 1, "only the drinks left");

    player.Step("opening the icon of one drink");
    world.Push(Messages::StatusEffects{.EntityId = Me, ._StatusEffects = {tea}});
    // One icon is not enough to wait for, as the drinks had one before the push too; it is the
    // group that has to shrink from two effects to one.
    player.WaitUntil("the drinks' icon to hold one", [] {
        const auto icons = Placed();
        return icons.size() == 1 && icons[0]->Groups().size() == 1;
    });
    // The icon is still the group's, and lists what is behind it.
    player.ClickAt(Player::CenterOf(*Placed()[0]->GetNode()));
    // The popup was shown once before, so the wait asks for it to be visible as well as fully
    // opened, not still opening.
    player.WaitUntil("the one drink behind the icon",
                     [&] { return popup->IsVisible() && popup->State() == TooltipBase::VisibleState::Show; });
    player.Expect(player.Read("StatusEffectGroupPopup/Top/Count") == "1", "one effect counted");
    player.Look("status_group_one");
    player.Click("StatusEffectGroupPopup/Top/Close");
    player.WaitUntil("the popup closed", [&] { return !popup->IsVisible(); });

    player.Step("reading what a meal does");
    // A fresh meal of 300 seconds, far from its end, so that the icon does not blink while its
    // description is read.
    world.Push(Messages::StatusEffects{.EntityId = Me, ._StatusEffects = {tea, Effect("well_fed", 300)}});
    StatusEffectIcon* fed = nullptr;
    // The pointer is set anew on each poll and stays null until an icon without a group has
    // landed. The wait also asks for two icons, so the drink's has to be in the row as well.
    player.WaitUntil("the meal's icon landed beside the drink's", [&] {
        const auto icons = Placed();
        const auto plain = std::ranges::find_if(icons, [](StatusEffectIcon* icon) { return icon->Groups().empty(); });
        fed = plain != icons.end() && !(*plain)->IsPlayingEffect ? *plain : nullptr;
        return icons.size() == 2 && fed;
    });
    // An icon without a group opens a description of its effect, where the drinks' icon opened the
    // list.
    player.ClickAt(Player::CenterOf(*fed->GetNode()));
    auto* description = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
    player.WaitUntil("the meal's description", [&] {
        return description && description->IsVisible() && description->State() == TooltipBase::VisibleState::Show;
    });
    // It hangs below the icon, its right edge a little right of it, so that the arrow on its top points at the icon.
    const Vector2 foot = Player::PointOn(*fed->GetNode(), {0.5f, 0});
    const Vector2 low = Player::PointOn(*description->GetNode(), {0, 0});
    const Vector2 high = Player::PointOn(*description->GetNode(), {1, 1});
    // Screen heights grow upwards. With the icon's foot at 500, 300 the description's top must lie
    // between 240 and 300, and its sides to the left and right of 500.
    player.Expect(high.y < foot.y && high.y > foot.y - 60 && low.x < foot.x && high.x > foot.x,
                  Concat("the description under the icon at ", foot.x, ",", foot.y, ", not from ", low.x, ",", low.y,
                         " to ", high.x, ",", high.y));
    player.Look("status_description");
    // Nothing is clicked here: the description has to leave by itself.
    player.WaitUntil("the description gone after its while", [&] { return !description->IsVisible(); });

    player.Step("a voyager's pass among the bought services, not the player's own effects");
    // The list leaves the meal out, so the player's own row goes back to the drink alone while the
    // pass, good for a day, joins the other row.
    world.Push(Messages::StatusEffects{.EntityId = Me, ._StatusEffects = {tea, Effect("voyager_pass", 86400)}});
    // Compares with the effect's name, without the -1 that Effect adds to the instance's Id. Icons
    // without data and icons still moving do not count.
    const auto holds = [](const StatusEffectsControl& row, std::string_view id) {
        return std::ranges::any_of(Placed(row), [&](StatusEffectIcon* icon) {
            return icon->Data() && icon->Data()->Id == id && !icon->IsPlayingEffect;
        });
    };
    // Both rows are checked in one poll: the pass has landed among the services and the meal has
    // left the player's row.
    player.WaitUntil("the pass faded in among the services", [&] {
        return Placed(BuffRow()).size() == 1 && holds(BuffRow(), "voyager_pass") && Placed().size() == 1;
    });
    player.Expect(!holds(PlayerRow(), "voyager_pass"), "the pass only once, among the services");
    player.Look("event_buffs");
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_fatigue) {
    Online::OnlineWorld world(Online::Fixture::Named("fatigue"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("getting tired");
    auto& fatigue = *FatigueSystem::Instance();
    player.Expect(fatigue.CurrentFatigueLevel() == FatigueSystem::FatigueLevel::Normal, "a rested start");
    // From nothing to the limit in 40 seconds: caution at 60, a warning before danger at 70, danger at 80.
    const double now = ServerNow();
    // The gauge climbs 2.5 a second, so it passes 60 after 24 seconds, 70 after 28 and 80 after
    // 32, well inside the wait's limit of 60.
    const Gauge rising(Gauge::Bound(100), Gauge::Bound(0), {{now, 0}, {now + 40, 100}});
    world.Push(Messages::SurvivalUpdated{.EntityId = Me, .Updated = {{"fatigue", rising}}});
    // Starts with the level before the climb and grows by one entry at each change, so the list
    // holds the order of the levels and not one entry a poll.
    std::vector<FatigueSystem::FatigueLevel> seen{fatigue.CurrentFatigueLevel()};
    player.WaitUntil(
        "the bar to reach danger",
        [&] {
            if (fatigue.CurrentFatigueLevel() != seen.back()) {
                seen.push_back(fatigue.CurrentFatigueLevel());
                player.Look(Concat("fatigue_level_", static_cast<int>(seen.back())));
            }
            return seen.back() == FatigueSystem::FatigueLevel::Danger;
        },
        60);
    using Level = FatigueSystem::FatigueLevel;
    // The whole list is compared: a level skipped, repeated or out of turn fails, even though the
    // bar reached danger.
    player.Expect(seen == std::vector{Level::Normal, Level::Warning, Level::BeforeDanger, Level::Danger},
                  Concat("the four levels in turn, not ", seen.size(), " steps"));
    // The red glow shows around a bar filled past the danger mark, not around an empty one. The bar follows the gauge
    // each frame, a moment behind the level that the same frame finds.
    player.Wait(0.5);
    const float filled = player.WaitFor("Hud/Gauges/Fatigue/Bar/Upper").Get<UISprite>()->GetFillAmount();
    player.Expect(player.WaitFor("Hud/Gauges/Fatigue/Bar/DangerGlow").IsActive(), "the bar glowing red");
    // The bar's fill is a share of the whole, as is the mark: 80 of 100 is 0.8.
    player.Expect(fatigue.GetFatigueLevelTerm(Level::Danger) == 0.8f && filled >= 0.8f,
                  Concat("the bar filled past the danger mark at 0.8, not to ", filled));

    player.Step("reading why fatigue changes");
    using Category = Shared::Survival::FatigueCategory;
    // Rates are a second's change and the panel shows a minute's: heat 0.05, cold -0.01 and ground
    // 0.02 make 0.06, times 60 is 3.6.
    world.Push(Messages::FatigueVelocities{.Velocities = {{Category::Hot, 0.05f}, {Category::Cold, -0.01f}},
                                           .Resistances = {{Category::Hot, 0.2f}},
                                           .BiomeFatigue = Messages::BiomeFatigue{0.02f, 2, 3}});
    // Two, not three: the ground's rate comes in a field of its own and is not among the
    // velocities.
    player.WaitUntil("the rates", [&] { return fatigue.FatigueVelocities().size() == 2; });
    // A click on the PC; on a phone a tap shows the gauges' values, and a long press the detail.
    const auto touchBar = [&] {
        if (!player.IsMobile()) return player.Click("Hud/Gauges/Fatigue");
        const Vector2 bar = Player::CenterOf(player.WaitFor("Hud/Gauges/Fatigue"));
        // Pressed at the bar's centre, held for 1.2 seconds so that it counts as a long press,
        // then let go at the same point.
        player.Point(bar, true);
        player.Wait(1.2);
        player.Point(bar, false);
    };
    touchBar();
    const std::string panel = "FatigueTooltip/Panel/";
    // The third row is the ground's, after heat in row 0 and cold in row 1, so its coming means
    // that the list is complete.
    player.WaitFor(Concat(panel, "List/View/Row_2"));
    player.Wait(0.5);
    player.Look("fatigue_detail");
    // Six hundredths a second are 3.6 a minute: heat, less the cold, and the unstable ground.
    player.Expect(player.Read(Concat(panel, "Head/Total")) == "3.6", "the whole change a minute");
    // A hundredth a second is 0.6 a minute; the row gives the size of the cold's change without a
    // minus sign.
    player.Expect(player.Read(Concat(panel, "List/View/Row_1/Info/Rate")) == "0.6", "the cold's own rate");
    // The resistance of 0.2 against heat appears as a percentage among the reasons of the heat's
    // row.
    player.Expect(player.Read(Concat(panel, "List/View/Row_0/Reasons")).find("+20%") != std::string::npos,
                  "the clothes' share in the heat");
    // The tooltip is as tall as its rows: below the last one there is less room than a row's head takes.
    const auto span = [&](std::string_view widget) {
        const auto corners = player.WaitFor(widget).Get<UIWidget>()->WorldCorners();
        // Corner 0 is at the bottom and corner 2 at the top, so the pair is the widget's lower and
        // upper edge.
        return std::pair(corners[0].y, corners[2].y);
    };
    const auto [frameBottom, frameTop] = span("FatigueTooltip");
    const auto [lastBottom, lastTop] = span(Concat(panel, "List/View/Row_2"));
    const auto [headBottom, headTop] = span(Concat(panel, "List/View/Row_2/Info"));
    // With a row's head 40 high, a gap of 30 below the last row passes and one of 50 fails; the
    // frame must still reach below that row.
    player.Expect(frameBottom < lastBottom && lastBottom - frameBottom < headTop - headBottom,
                  "a tooltip no taller than its rows");
    // The same touch that opened the detail closes it again.
    touchBar();
    player.WaitUntilGone(Concat(panel, "List"));
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_gains) {
    Online::OnlineWorld world(Online::Fixture::Named("landing"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("gaining experience");
    world.Push(Messages::ExpGained{.EntityId = Me, .Exp = 12, .BonusExp = 3});
    player.WaitUntil("the gain to show", [&] {
        // Both parts are looked for in one reading, so the gain and its bonus have to be on the
        // screen together.
        const std::string line = player.Read("IndicatorGroup");
        return line.find("12") != std::string::npos && line.find("(+3)") != std::string::npos;
    });
    player.Wait(0.4);
    player.Look("gain");
    world.Push(Messages::ExpGained{.EntityId = Me, .Exp = 5});
    // Neither 12 nor 3 has a 5 in it, so this digit tells the second gain from the first.
    player.WaitUntil("a second line under the first",
                     [&] { return player.Read("IndicatorGroup").find('5') != std::string::npos; });
    player.Wait(0.4);
    player.Look("gains");
    // A gain in a resistance comes with its gauge.
    world.Push(Messages::ExpGained{
        .EntityId = Me, .ResistanceType = Shared::Ability::Derived::ColdResistant, .ResistanceExp = 40});
    player.WaitUntil("the resistance's gain",
                     [&] { return player.Read("IndicatorGroup").find("+40") != std::string::npos; });
    player.Wait(0.4);
    player.Look("resistance gain");
    // The lines leave without a click; an empty reading means that the last of them has gone.
    player.WaitUntil("the lines to go", [&] { return player.Read("IndicatorGroup").empty(); }, 10);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
