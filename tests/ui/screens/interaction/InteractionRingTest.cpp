/*
 * Exercises the interaction ring from the menu list that feeds it to the choice it reports, on the
 * phone's and the PC's interface. A test offers interactions through the interaction system, lets
 * frames run and then inspects the ring's pooled entries, or sends keys and mouse clicks and
 * collects what the ring's click events carry. Opening and closing are sampled frame by frame,
 * since much of what matters happens on the way. Where the interface matters, the platform is
 * installed before the display and the ring are made. Further tests cover the rows beside the
 * ring: reserved actions and a workbench's crafts.
 */
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "engine/scene/Frame.h"
#include "logic/combat/CombatSystem.h"
#include "logic/input/InputCommand.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/inputs/RingMenuSelector.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionCraftSlotWidget.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuQueueList.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/interaction/InteractionQueueIconWidget.h"
#include "ui/screens/interaction/InteractionSubMenuWidget.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <numbers>
#include <optional>

namespace Tarvish {
namespace {

using namespace Testing;
using Interaction = InteractionData::Interaction;

/// The slot of each interaction that the ring shows.
std::map<Interaction, int> Slots(const InteractionMenuListWidgetBase& ring) {
    // Entries that are null or not valid stand for no interaction and are passed over, so the map
    // holds just what is on offer, keyed by action.
    std::map<Interaction, int> slots;
    for (const auto& menu : ring.Menus) {
        if (menu && menu->Valid) slots[menu->Data.Action] = menu->Index;
    }
    return slots;
}

// Feeds the ring as the game does. A reset stands for a new target and lays the ring out from the
// start; a mere clear stands for an update of the same target, through which entries keep their
// slots. The ring hears of the new list at Apply, after the entries have been added.
void Offer(std::initializer_list<Interaction> codes, bool reset) {
    InteractionMenuList& list = InteractionSystem::Instance()->MenuList();
    if (reset)
        list.Reset();
    else
        list.Clear();
    for (const Interaction code : codes) list.Add(code);
    list.Apply();
}

/// The game manager makes the systems afresh when it starts, so it comes first, as in the game.
InteractionMenuListWidgetBase& StartRing(Display& display) {
    GameManager::Instance();
    display.Skip(0.1);
    StartScreens({"interaction/"});
    return *UIManager::FindScript<InteractionGroup>()->InteractionMenu();
}

/// The phone's interface for as long as it lives.
struct PhoneInterface {
    PhoneInterface() { Platform::Install(std::make_unique<Platform_Android>()); }
    // Installing null takes the platform away again. A guard declared before the display is
    // destroyed after it, so the platform is in place for the display's whole life.
    ~PhoneInterface() { Platform::Install(nullptr); }
};

/// The PC interface for as long as it lives.
struct DesktopInterface {
    DesktopInterface() { Platform::Install(std::make_unique<Platform_Desktop>()); }
    ~DesktopInterface() { Platform::Install(nullptr); }
};

TEST(InteractionRing, EntriesKeepTheirSlotsAndANewcomerTakesTheFreedOne) {
    Display display;
    auto& ring = StartRing(display);
    ring.Show();
    Offer({Interaction::Rest, Interaction::Wash, Interaction::DestructArtifact}, true);
    display.Skip(0.3);
    EXPECT_THAT(Slots(ring),
                testing::UnorderedElementsAre(testing::Pair(Interaction::Rest, 0), testing::Pair(Interaction::Wash, 1),
                                              testing::Pair(Interaction::DestructArtifact, 2)));

    // The same target's menu changes: the middle one goes, another comes.
    Offer({Interaction::Rest, Interaction::DestructArtifact, Interaction::Plant}, false);
    display.Skip(0.3);
    // Plant comes last in the new list but gets slot 1, which Wash left; DestructArtifact, now
    // second in the list, stays in slot 2.
    EXPECT_THAT(Slots(ring),
                testing::UnorderedElementsAre(testing::Pair(Interaction::Rest, 0), testing::Pair(Interaction::Plant, 1),
                                              testing::Pair(Interaction::DestructArtifact, 2)));

    // Asking for a fan twice closes it again.
    Offer({Interaction::ExtendFloor}, true);
    display.Skip(0.3);
    const std::vector fan{Interaction::ExtendFloorWithRoof, Interaction::ExtendFloorWithoutRoof};
    ring.ShowSubmenus(Interaction::ExtendFloor, fan);
    EXPECT_NE(ring.SubMenuParent(), nullptr);
    ring.ShowSubmenus(Interaction::ExtendFloor, fan);
    EXPECT_EQ(ring.SubMenuParent(), nullptr);
    ring.Hide();
}

TEST(InteractionRing, OnThePhoneEntriesFlyOutOneAfterAnotherAndAnUpdateOnTheWayKeepsTheirPace) {
    PhoneInterface phone;
    Display display;
    auto& ring = StartRing(display);
    ring.Show();
    Offer({Interaction::Rest, Interaction::Wash, Interaction::DestructArtifact}, true);
    // A single frame rather than a skip, so that the entries are caught before their delay has run
    // out.
    Frame::Step(FrameSeconds);
    const auto alphas = [&] {
        std::vector<float> shown;
        for (const auto& menu : ring.Menus)
            if (menu->Valid) shown.push_back(menu->PositionTweener()->GetAlpha());
        return shown;
    };
    ASSERT_EQ(alphas().size(), 3u);
    EXPECT_THAT(alphas(), testing::Each(testing::Lt(0.01f))) << "Each waits a tenth of a second before it sets off";

    // The same target's entries come again, as when its state changes, while they are still on their way.
    Offer({Interaction::Rest, Interaction::Wash, Interaction::DestructArtifact}, false);
    Frame::Step(FrameSeconds);
    EXPECT_THAT(alphas(), testing::Each(testing::Lt(0.01f))) << "None pops up before its turn";
    // With the two frames before it, this loop passes the tenth of a second that the entries wait.
    // Had the repeated offer restarted or finished their flight, the first would not be ahead of
    // the last now.
    for (double waited = 0; waited < 0.13; waited += FrameSeconds) Frame::Step(FrameSeconds);
    const std::vector<float> underWay = alphas();
    EXPECT_GT(underWay[0], underWay[2]) << "The first ahead of the last, a twentieth of a second apart";

    display.Skip(1);
    EXPECT_THAT(alphas(), testing::Each(testing::FloatEq(1)));
    for (const auto& menu : ring.Menus) {
        if (!menu->Valid) continue;
        // A local position is measured from the ring's middle, so its length is the distance from
        // there, whatever the entry's direction.
        const float reach = glm::length(Vector3(menu->GetNode()->LocalPosition()));
        EXPECT_NEAR(reach, ring.Radius, 20) << "Each lands on its slot";
    }
    ring.Hide();
}

TEST(InteractionRing, AFanOpensAStepAwayThirtyDegreesEitherSideAndItsEntriesAskTheirOwnCodes) {
    Display display;
    auto& ring = StartRing(display);
    ring.Show();
    Offer({Interaction::ExtendFloor}, true);
    display.Skip(0.3);
    ring.ShowSubmenus(Interaction::ExtendFloor,
                      {Interaction::ExtendFloorWithRoof, Interaction::ExtendFloorWithoutRoof});
    display.Skip(0.3);
    const InteractionMenuWidgetBase& parent = *Ref(ring.SubMenuParent());
    std::vector<InteractionSubMenuWidget*> fan;
    for (auto* entry : ring.GetNode()->GetAllInChildren<InteractionSubMenuWidget>())
        if (entry->GetNode()->IsActive()) fan.push_back(entry);
    ASSERT_EQ(fan.size(), 2u);
    EXPECT_EQ(fan[0]->Code, Interaction::ExtendFloorWithRoof);
    EXPECT_EQ(fan[1]->Code, Interaction::ExtendFloorWithoutRoof);
    // The first 30 degrees before the parent's direction, the next 60 degrees on, both 110 units from it.
    const float thirty = std::numbers::pi_v<float> / 6;
    for (const auto& [entry, angle] :
         {std::pair{fan[0], parent.MenuRadian + thirty}, std::pair{fan[1], parent.MenuRadian - thirty}}) {
        // The offset is taken from the parent's place, not from the ring's middle. For a parent
        // straight up, at 90 degrees, the first entry lies at 120 degrees, about (-55, 95), and
        // the second at 60 degrees, about (55, 95).
        const Vector3 offset = entry->GetNode()->LocalPosition() - parent.GetNode()->LocalPosition();
        EXPECT_NEAR(offset.x, 110 * std::cos(angle), 0.5f);
        EXPECT_NEAR(offset.y, 110 * std::sin(angle), 0.5f);
    }

    // A fan's entry asks for its own code, not its parent's.
    ring.OnClickInteractionMenu.RemoveAll(UIManager::FindScript<InteractionGroup>());
    std::optional<InteractionMenuData> chosen;
    ring.OnClickInteractionMenu.Add(Forever(), [&](const InteractionMenuData& entry) { chosen = entry; });
    fan[1]->Clicked.Raise();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->Action, Interaction::ExtendFloorWithoutRoof);
    ring.Hide();
}

// The PC ring's six segments run clockwise from straight up; the band's edges are its own.
TEST(InteractionRing, OnThePCTheSegmentsRunClockwiseFromStraightUpWithinTheBand) {
    const DesktopInterface pc;
    Display display;
    auto& ring = StartRing(display);
    auto& selector = *ring.GetNode()->Find("Selector")->Get<RingMenuSelector>();
    constexpr float Radius = 100;
    selector.SetRadius(Radius);
    // How far the band reaches to either side of the radius. A selector 260 wide would give (260 -
    // 200) / 2 = 30, and so a band from 70 to 130.
    const float half = (static_cast<float>(selector.Widget()->Width()) - 2 * Radius) / 2;
    // The band needs some thickness, or the points on its two edges and those one unit beyond
    // would not tell inside from outside.
    ASSERT_GT(half, 1);
    // A segment spans 60 degrees and owns the edge it starts at: straight down is 180 degrees, so
    // 180 / 60 = 3, and straight left is 270, which falls in 4. One unit left of the top is just
    // short of a full circle, in 5. A point on the band's edge is inside; outside the band the
    // answer is -1.
    const std::pair<Vector2, int> cases[] = {
        {{0, Radius}, 0},
        {{1, Radius}, 0},
        {{-1, Radius}, 5},
        {{Radius, 0}, 1},
        {{0, -Radius}, 3},
        {{-Radius, 0}, 4},
        {{0, Radius - half}, 0},
        {{0, Radius + half}, 0},
        {{0, Radius - half - 1}, -1},
        {{0, Radius + half + 1}, -1},
        {{0, 0}, -1},
    };
    for (const auto& [point, sector] : cases) EXPECT_EQ(selector.SectorAt(point), sector) << point.x << ", " << point.y;
}

TEST(InteractionRing, OnThePCAClickOnAnEntryChoosesThatEntryWhileTheRingIsLaidOutAgain) {
    const DesktopInterface pc;
    Display display;
    auto& ring = StartRing(display);
    std::vector<Interaction> chosen;
    ring.OnClickInteractionMenu.Add(&ring, [&](const InteractionMenuData& data) { chosen.push_back(data.Action); });
    const std::initializer_list<Interaction> six{Interaction::Rest,    Interaction::Wash,
                                                 Interaction::Plant,   Interaction::ExtendFloor,
                                                 Interaction::Collect, Interaction::DestructArtifact};
    // Each entry stands well inside its own segment of the selector, so that a pointer a little off its middle (a
    // ring that follows a moving target) still reaches it and not a neighbour.
    ring.Show();
    Offer(six, true);
    display.Skip(0.5);
    auto* selector = ring.GetNode()->Find("Selector")->Get<RingMenuSelector>();
    for (const auto& menu : ring.Menus) {
        // Placeholders and hidden entries have nothing to choose, so their place is not tested.
        if (!menu || menu->Empty || !menu->GetNode()->IsActive()) continue;
        const Vector3 middle = menu->GetNode()->LocalPosition();
        for (const float turn : {-20.0f, 0.0f, 20.0f}) {
            const float radians = glm::radians(turn);
            // Turns the entry's place about the ring's middle and keeps its distance, so that only
            // the angle can lead out of the segment. (0, 100) turned by 20 degrees becomes about
            // (-34, 94).
            const Vector2 off(middle.x * std::cos(radians) - middle.y * std::sin(radians),
                              middle.x * std::sin(radians) + middle.y * std::cos(radians));
            // The remainder brings an index past the first six back onto the wheel: 7 stands at
            // segment 1.
            EXPECT_EQ(selector->SectorAt(off), menu->Index % RingMenuSelector::MenuCount)
                << static_cast<int>(menu->Data.Action);
        }
    }
    // The menu is offered again while the button is down, as a server's update does: the click still reaches the
    // entry under the pointer. Choosing closes the ring.
    std::vector<Interaction> pointed;
    for (const Interaction code : six) {
        // The ring is opened anew for each code, because the choice made in the round before has
        // closed it.
        ring.Show();
        Offer(six, true);
        display.Skip(0.5);
        const auto entry = std::ranges::find_if(ring.Menus, [&](const auto& menu) {
            return menu && menu->Valid && menu->GetNode()->IsActive() && menu->Data.Action == code;
        });
        // An entry that is not on show is skipped here and caught by the count after the loop.
        if (entry == ring.Menus.end()) continue;
        pointed.push_back(code);
        MoveMouse(ScreenCenterOf(*(*entry)->GetNode()));
        display.Skip(0.1);
        SetKey(KeyCode::Mouse0, true);
        // This update arrives between press and release, and frames run before the release, so the
        // ring has been laid out again by the time the click is complete.
        Offer(six, false);
        RunFrames();
        SetKey(KeyCode::Mouse0, false);
        display.Skip(0.05);
    }
    // Without this count, a ring that showed no entries would pass: both lists would be empty and
    // equal.
    EXPECT_EQ(pointed.size(), 6u);
    EXPECT_EQ(chosen, pointed);
    ring.Hide();
}

TEST(InteractionRing, OnThePCTheWheelFliesOutTogetherAndTakesAKeyOrAClickOnItsWay) {
    const DesktopInterface pc;
    Display display;
    auto& ring = StartRing(display);
    std::vector<Interaction> chosen;
    ring.OnClickInteractionMenu.Add(&ring, [&](const InteractionMenuData& data) { chosen.push_back(data.Action); });
    const auto open = [&] {
        ring.Show();
        Offer({Interaction::Rest, Interaction::Wash, Interaction::DestructArtifact}, true);
        // One frame is enough to set the entries off and leaves them far from landed, which the
        // checks on an opening wheel rely on.
        Frame::Step(FrameSeconds);
    };
    // Validity is not asked for here, so the placeholders that fill up the wheel are included.
    const auto shown = [&] {
        std::vector<InteractionMenuWidgetBase*> wheel;
        for (const auto& menu : ring.Menus)
            if (menu && menu->GetNode()->IsActive()) wheel.push_back(menu.Get());
        return wheel;
    };
    const auto reach = [](InteractionMenuWidgetBase* menu) {
        return glm::length(Vector3(menu->GetNode()->LocalPosition()));
    };
    open();
    ASSERT_EQ(shown().size(), 6u) << "three entries and three placeholders";
    // The first entry's progress is the measure for the rest: equal values mean that they share
    // one start and one pace, unlike on the phone, where they follow each other.
    const float first = shown().front()->PositionTweener()->GetAlpha();
    for (auto* menu : shown()) {
        EXPECT_LT(menu->PositionTweener()->GetAlpha(), 0.5f) << "Each has only just set off";
        EXPECT_FLOAT_EQ(menu->PositionTweener()->GetAlpha(), first) << "All together, none waits for another";
        EXPECT_LT(reach(menu), ring.Radius * 0.75f) << "From halfway to its slot";
    }
    // The same target's entries come again on the way, as when its state changes: they keep flying.
    Offer({Interaction::Rest, Interaction::Wash, Interaction::DestructArtifact}, false);
    Frame::Step(FrameSeconds);
    for (auto* menu : shown()) EXPECT_LT(menu->PositionTweener()->GetAlpha(), 1) << "None pops up";
    display.Skip(0.5);
    for (auto* menu : shown()) {
        EXPECT_FLOAT_EQ(menu->PositionTweener()->GetAlpha(), 1);
        EXPECT_NEAR(reach(menu), ring.Radius, 10) << "Each lands on its slot, a small one a little inside";
    }

    // A ring key pressed as the ring opens chooses what its slot names, though the entry has not landed.
    const auto key = [](InputTrigger trigger) {
        InputCommandMessage message{.Command = InputCommand::RingMenu1};
        message.CurrentTrigger = trigger;
        InputSystem::Instance()->Dispatch(message);
    };
    // Hiding and opening again puts the entries back at the start of their flight; those shown so
    // far have landed.
    ring.Hide();
    open();
    // The wheel fills its six slots with entries or placeholders, so the search for a slot from 0
    // to 5 finds one.
    const auto inSlot = [&](int slot) {
        const auto entries = shown();
        return *std::ranges::find_if(entries, [&](auto* menu) { return menu->Index % 6 == slot; });
    };
    InteractionMenuWidgetBase* second = inSlot(1);
    ASSERT_LT(second->PositionTweener()->GetAlpha(), 1);
    // The action is read before the key goes down, because a choice closes the ring and its
    // entries may then be filled anew.
    const Interaction keyed = second->Data.Action;
    key(InputTrigger::Down);
    key(InputTrigger::Up);
    // And so does a click where an entry is on its way, from the moment it sets off.
    ring.Hide();
    open();
    InteractionMenuWidgetBase* third = inSlot(2);
    ASSERT_LT(third->PositionTweener()->GetAlpha(), 1);
    const Interaction clicked = third->Data.Action;
    // The pointer goes to where the entry is now, while the entry flies on. A frame follows each
    // of the move, the press and the release, so that the input is taken in as three separate
    // steps.
    MoveMouse(ScreenCenterOf(*third->GetNode()));
    RunFrames();
    SetKey(KeyCode::Mouse0, true);
    RunFrames();
    SetKey(KeyCode::Mouse0, false);
    RunFrames();
    // One choice for the key and one for the click, in that order: neither was lost to the flight,
    // and neither counted twice.
    EXPECT_EQ(chosen, (std::vector{keyed, clicked}));
    ring.Hide();
}

/// How the ring itself comes, frame by frame, as it opens: its alpha and its scale.
struct Opening {
    // Both lists get one value per frame, so the same index means the same moment.
    std::vector<float> Alphas, Scales;
};

Opening OpenRing(InteractionMenuListWidgetBase& ring, Display& display) {
    display.Skip(0.5); // Whatever its hiding at the start had under way is over.
    ring.Show();
    Offer({Interaction::Rest, Interaction::Wash}, true);
    Opening opening;
    // Samples follow each step, so the first values show the ring after one frame and not as it
    // was before opening. The 0.4 seconds leave room for the whole of the easing.
    for (double waited = 0; waited < 0.4; waited += FrameSeconds) {
        Frame::Step(FrameSeconds);
        opening.Alphas.push_back(ring.GetAlpha());
        opening.Scales.push_back(ring.GetNode()->LocalScale().x);
    }
    return opening;
}

/// That the values come over a few frames rather than at once, fastest at first, and arrive.
void ExpectEasesIn(const std::vector<float>& values, std::string_view what) {
    // The trace puts the name of the series into a failure, as the same checks run for alpha and
    // for scale.
    SCOPED_TRACE(what);
    ASSERT_GE(values.size(), 3u);
    EXPECT_LT(values[0], 0.5f) << "not there at once";
    EXPECT_FLOAT_EQ(values.back(), 1) << "there within the time the entries take";
    // Leading zeros are skipped, so a delay before the first movement does not count as part of
    // the easing.
    const auto moving = std::ranges::find_if(values, [](float value) { return value > 0; });
    const auto arrived = std::ranges::find(values, 1.0f);
    // More than two steps must lie between start and arrival, which also keeps the neighbours read
    // below inside the series. For 0, 0.4, 0.7, 0.9, 1 the distance is 3, and the first step of
    // 0.3 is compared with 0.9 - 0.7 = 0.2, the last one before arrival.
    ASSERT_GT(std::distance(moving, arrived), 2) << "over a few frames";
    EXPECT_GT(*std::next(moving) - *moving, *(arrived - 1) - *(arrived - 2)) << "slowing as it lands";
}

TEST(InteractionRing, OnThePhoneTheRingFadesInEasingWhileItsEntriesSetOff) {
    PhoneInterface phone;
    Display display;
    auto& ring = StartRing(display);
    const Opening opening = OpenRing(ring, display);
    ExpectEasesIn(opening.Alphas, "its alpha");
    // On the phone the ring itself comes by alpha alone, so its scale must already be 1 in the
    // first sample and stay there.
    EXPECT_THAT(opening.Scales, testing::Each(testing::FloatEq(1))) << "at its size throughout";
    ring.Hide();
}

TEST(InteractionRing, OnThePCTheWheelGrowsFromItsMiddleEasingAndShrinksAwayAsItCloses) {
    const DesktopInterface pc;
    Display display;
    auto& ring = StartRing(display);
    const Opening opening = OpenRing(ring, display);
    ExpectEasesIn(opening.Alphas, "its alpha");
    ExpectEasesIn(opening.Scales, "its scale");

    ring.Hide();
    // Two frames into closing, the scale has to be between its ends: neither still near 1 nor
    // already 0. The node must stay active for as long as this runs, or the shrinking could not be
    // seen.
    Frame::Step(FrameSeconds);
    Frame::Step(FrameSeconds);
    const float closing = ring.GetNode()->LocalScale().x;
    EXPECT_GT(closing, 0) << "on its way";
    EXPECT_LT(closing, 0.75f);
    EXPECT_TRUE(ring.GetNode()->IsActive());
    display.Skip(0.3);
    EXPECT_FALSE(ring.GetNode()->IsActive()) << "gone, with its colliders, once it has faded";
}

TEST(InteractionRing, ANameOnTwoLinesRisesWithItsIconToStayInsideTheHex) {
    Display display;
    auto& ring = StartRing(display);
    ring.Show();
    // Entries are looked up by action, not by index, as the slots are the ring's own affair.
    // Throwing ends the test at once when an entry is missing, so the result can be a reference.
    const auto entryOf = [&ring](Interaction action) -> Node& {
        for (const auto& menu : ring.Menus)
            if (menu && menu->Valid && menu->Data.Action == action) return *menu->GetNode();
        throw std::logic_error("no such entry");
    };
    const auto labelOf = [](Node& entry) -> UILabel& { return *entry.Find("Texts")->Find("Label")->Get<UILabel>(); };
    Offer({Interaction::Rest, Interaction::SailingRoutesOfParty}, true);
    display.Skip(0.3);
    Node& shortName = entryOf(Interaction::Rest);
    Node& longName = entryOf(Interaction::SailingRoutesOfParty);
    const UILabel& shortLabel = labelOf(shortName);
    const UILabel& longLabel = labelOf(longName);
    // The rest depends on the name wrapping. One line prints at about its font size and two at
    // about twice that, so 1.5 times tells them apart.
    ASSERT_GT(longLabel.PrintedSize().y, longLabel.FinalFontSize() * 1.5f) << "the long name takes two lines";
    const float rise = longLabel.GetNode()->LocalPosition().y - shortLabel.GetNode()->LocalPosition().y;
    EXPECT_GT(rise, 0);
    const Node& shortIcon = *shortName.Find("Icon");
    const Node& longIcon = *longName.Find("Icon");
    // Name and icon move up by the same amount, so the gap between them is not eaten up by the
    // second line; the icon also shrinks to make room.
    EXPECT_FLOAT_EQ(longIcon.LocalPosition().y - shortIcon.LocalPosition().y, rise);
    EXPECT_LT(longIcon.LocalScale().x, 1);
    EXPECT_EQ(shortIcon.LocalScale().x, 1);
    // The second line ends above the hex's foot, which lies at nine tenths of its half height, and clear of the icon.
    const float hexHalf = longName.Get<UIWidget>()->Height() / 2.f;
    // The label's position is its middle, so half of the printed height below it is where the text
    // ends. With a half height of 60 and a font of 20, that must lie above -54 + 10 = -44.
    const float nameBottom = longLabel.GetNode()->LocalPosition().y - longLabel.PrintedSize().y / 2;
    EXPECT_GT(nameBottom, -hexHalf * 0.9f + longLabel.FinalFontSize() / 2.f);

    // The entry taken again by a short name puts its name and icon back.
    Offer({Interaction::Rest, Interaction::Wash}, true);
    display.Skip(0.3);
    for (const auto& menu : ring.Menus) {
        if (!menu || !menu->Valid) continue;
        // Entries are reused, so a raised label or a shrunken icon would carry over to the next
        // name if it were not put back.
        EXPECT_EQ(labelOf(*menu->GetNode()).GetNode()->LocalPosition().y, shortLabel.GetNode()->LocalPosition().y);
        EXPECT_EQ(menu->GetNode()->Find("Icon")->LocalScale().x, 1);
    }
    ring.Hide();
}

TEST(InteractionRing, AnEntrysTimeShowsTenthsUnderTenSecondsRoundedUp) {
    struct Case {
        float Seconds;
        std::optional<std::string> Shown;
    };
    // Rounding up goes to the tenth below ten seconds and to the whole second from there: 3.21
    // gives 3.3 and 12.2 gives 13. 9.99 starts under ten but rounds up to 10, and so takes the
    // format for whole seconds. Zero shows a dash, and a negative time shows no text at all.
    for (const auto& [seconds, shown] : std::initializer_list<Case>{{3.21f, L10N::T::_("{0:n1}초", 3.3f)},
                                                                    {0, L10N::T::_("-초")},
                                                                    {9.99f, TimedeltaFormatter::Format(10)},
                                                                    {12.2f, TimedeltaFormatter::Format(13)},
                                                                    {-1, std::nullopt}})
        EXPECT_EQ(InteractionMenuWidgetBase::GetDurationText(seconds), shown) << seconds;
}

TEST(InteractionRing, ReservedIconsRunOutwardAndSlideUpAsTheFirstIsDone) {
    Display display;
    // A row built here with one template icon, 30 wide, that the list copies for its items; its
    // picture is found by name.
    Node& row = *MakeInterface(R"(<Node>
        <InteractionMenuQueueList base-icon="Icon"/>
        <Node name="Icon" size="30" position="40 0 0" collider="true">
          <InteractionQueueIconWidget icon-texture="Picture"/>
          <Node name="Picture" extends="ui/effects/item_icon" anchor="fill"/>
        </Node>
      </Node>)");
    auto& list = *row.Get<InteractionMenuQueueList>();
    const ItemIcon log{.Main = "icon_item_log"};
    const auto places = [&] {
        std::map<int, float> xs;
        for (const auto& icon : list.Icons()) xs[icon->Id] = icon->GetNode()->LocalPosition().x;
        return xs;
    };
    list.SetList(InteractionMenuQueueList::QueueItems{{11, log}, {12, log}, {13, log}}, -1);
    // The first icon lies at -40, and each further one an icon's width of 30 beyond it, away from
    // the middle: -70, then -100.
    EXPECT_EQ(places(), (std::map<int, float>{{11, -40}, {12, -70}, {13, -100}}));
    auto* twelve = list.Find(12);
    list.SetList(InteractionMenuQueueList::QueueItems{{12, log}, {13, log}}, -1);
    display.Skip(0.5);
    // The same pointer for id 12 shows that the icon was moved, not made again. That is what lets
    // it slide to the freed first place instead of appearing there.
    EXPECT_EQ(list.Find(12), twelve) << "an icon keeps its repetition";
    EXPECT_EQ(places(), (std::map<int, float>{{12, -40}, {13, -70}}));
    // No list at all empties the row, just as a list without items would be expected to read: the
    // count goes to 0.
    list.SetList(std::nullopt, 1);
    EXPECT_EQ(list.Count(), 0);
}

TEST(InteractionRing, OnThePCHoldingARingKeyChoosesAllAndItsReleaseChoosesOnce) {
    const DesktopInterface pc;
    Display display;
    auto& ring = StartRing(display);
    std::vector<std::string> chosen;
    ring.OnClickInteractionMenu.Add(&ring, [&](const InteractionMenuData&) { chosen.emplace_back("one"); });
    ring.OnLongPressInteractionMenu.Add(&ring, [&](const InteractionMenuData&) { chosen.emplace_back("all"); });
    ring.Show();
    InteractionMenuList& list = InteractionSystem::Instance()->MenuList();
    list.Reset();
    InteractionMenuData sprinkle(Interaction::Sprinkle);
    // A count above one gives the entry something to choose all of, which is what holding the key
    // asks for.
    sprinkle.Count = 5;
    list.Add(sprinkle);
    list.Apply();
    display.Skip(0.5);
    const auto key = [](InputTrigger trigger) {
        InputCommandMessage message{.Command = InputCommand::RingMenu0};
        message.CurrentTrigger = trigger;
        InputSystem::Instance()->Dispatch(message);
    };
    key(InputTrigger::Down);
    // The key is held for 0.3 and then 0.7 seconds in all, and the long press falls between the
    // two.
    display.Skip(0.3);
    EXPECT_TRUE(chosen.empty()) << "not yet a long press";
    display.Skip(0.4);
    key(InputTrigger::Up);
    // The long press reports while the key is still down, and the release then adds its own single
    // choice, so the order is fixed.
    EXPECT_EQ(chosen, (std::vector<std::string>{"all", "one"}));
    chosen.clear();
    // This release has no press of the ring's command before it. The ring must remember the press,
    // since acting on a release alone would choose here.
    key(InputTrigger::Up);
    EXPECT_TRUE(chosen.empty()) << "a key that went down as another command, as F1 of Shift+F1, chooses nothing";
    ring.Hide();
}

TEST(InteractionRing, AWorkbenchsCraftsKeepTheirSlotsAndTheRowHoldsAtLeastItsCapacity) {
    Display display;
    auto& ring = StartRing(display);
    InteractionSystem& system = *InteractionSystem::Instance();
    Node* bench = Node::Create("Bench");
    system.MenuList().Reset();
    system.MenuList().Add(Interaction::Craft);
    // Makes the bench the system's target, which has to come first: the lambda below reads the
    // target's entity id.
    system.ShowClientMenuList(bench);
    const auto touch = [&](std::vector<Messages::CraftedResult> crafteds, std::vector<std::string> craftings) {
        // The answer carries the target's own id, which ties the workbench to the thing the ring
        // is open for. It is filled in completely before Apply, which makes the ring read it.
        system.LastTouched = {.EntityId = system.Target()->EntityId()};
        Messages::Workbench workbench{.Capacity = 4, .Crafteds = std::move(crafteds)};
        for (auto& id : craftings) workbench.Craftings.push_back({.Id = id, .RecipeId = "rope", .Duration = 60});
        system.LastTouched.Workbench = workbench;
        system.MenuList().Apply();
        display.Skip(0.1);
    };
    const auto ids = [&] {
        // A slot without an id is an empty one and is written as a dash, so the expected lists
        // show the free places too.
        std::vector<std::string> shown;
        for (const InteractionCraftSlotWidget* slot : ring.CraftSlots()) shown.push_back(slot->Id().value_or("-"));
        return shown;
    };
    ring.Show();
    touch({{.Id = "made"}}, {"first"});
    // On first sight the finished products come before the running crafts, and empty slots fill
    // the row up to its capacity of 4.
    EXPECT_EQ(ids(), (std::vector<std::string>{"made", "first", "-", "-"}));
    // The product is taken out and another craft starts: the running one stays where it was.
    touch({}, {"second", "first"});
    // The new craft is listed first but only gets slot 0, which the product left; "first" stays in
    // slot 1.
    EXPECT_EQ(ids(), (std::vector<std::string>{"second", "first", "-", "-"}));
    // Three products and three crafts make six slots against a capacity of 4. Although three
    // products are listed before it, "first" holds on to slot 1.
    touch({{.Id = "a"}, {.Id = "b"}, {.Id = "c"}}, {"first", "d", "e"});
    EXPECT_EQ(ids().size(), 6u) << "more than the capacity, all shown";
    EXPECT_EQ(ids()[1], "first");
    ring.Hide();
}

TEST(InteractionRing, OnThePCTheFirstFiveCraftSlotsAnswerToTheirKeysAndAProductCountsItsItems) {
    const DesktopInterface pc;
    Display display;
    auto& ring = StartRing(display);
    InteractionSystem& system = *InteractionSystem::Instance();
    std::vector<Interaction> chosen;
    ring.OnClickInteractionMenu.Add(&ring, [&](const InteractionMenuData& data) { chosen.push_back(data.Action); });
    system.MenuList().Reset();
    // Craft is offered last on purpose of the check at the end: an empty slot must look for it by
    // action and not take the ring's first entry.
    system.MenuList().Add(Interaction::Rest);
    system.MenuList().Add(Interaction::Dye);
    system.MenuList().Add(Interaction::Craft);
    system.ShowClientMenuList(Node::Create("Bench"));
    ring.Show();
    const auto log = [](const char* id) { return Messages::Item{.Id = id, .Name = "통나무", .Prototype = "log"}; };
    system.LastTouched = {.EntityId = system.Target()->EntityId()};
    system.LastTouched.Workbench = Messages::Workbench{
        .Capacity = 7,
        .Crafteds = {{.Id = "three", .Items = {log("a"), log("b"), log("c")}}, {.Id = "one", .Items = {log("d")}}}};
    system.MenuList().Apply();
    display.Skip(0.1);
    const std::vector<InteractionCraftSlotWidget*> slots = ring.CraftSlots();
    ASSERT_EQ(slots.size(), 7u);
    const auto text = [](InteractionCraftSlotWidget* slot, const char* path) {
        return slot->GetNode()->FindDescendant(path)->Get<UILabel>()->GetText();
    };
    EXPECT_EQ(text(slots[0], "Count"), "x3");
    EXPECT_EQ(text(slots[1], "Count"), "") << "A single product is not counted";
    const std::vector<std::string> keys{"Shift+F1", "Shift+F2", "Shift+F3", "Shift+F4", "Shift+F5", "", ""};
    for (std::size_t index = 0; index < slots.size(); ++index)
        EXPECT_EQ(text(slots[index], "Caption"), keys[index]) << "slot " << index;
    // Commands are counted from 0, so 5 asks for the sixth slot, the first one without a key.
    EXPECT_EQ(InteractionCraftSlotWidget_PC::GetCommand(5), InputCommand::None);

    // The third slot's key clicks it: an empty slot opens crafting, before dyeing, whatever the ring's order.
    const auto press = [](InputCommand command) {
        InputCommandMessage message{.Command = command};
        message.CurrentTrigger = InputTrigger::Down;
        InputSystem::Instance()->Dispatch(message);
    };
    // Slot 2, counted from 0, is the first one after the two products and so is empty. The press
    // alone is enough; no release follows.
    press(InputCommand::CraftSlot2);
    EXPECT_EQ(chosen, std::vector<Interaction>{Interaction::Craft});
    ring.Hide();
}

TEST(InteractionRing, TheCraftRowFitsWholeSlotsToTheScreenCentresAShortRowAndDragsALongOne) {
    Display display;
    auto& ring = StartRing(display);
    InteractionSystem& system = *InteractionSystem::Instance();
    system.MenuList().Reset();
    system.MenuList().Add(Interaction::Craft);
    system.ShowClientMenuList(Node::Create("Bench"));
    const auto touch = [&](unsigned capacity) {
        system.LastTouched = {.EntityId = system.Target()->EntityId(),
                              .Workbench = Messages::Workbench{.Capacity = capacity}};
        system.MenuList().Apply();
        display.Skip(0.1);
    };
    ring.Show();
    Node* row = ring.GetNode()->Find("Crafts");
    auto& view = *row->Find("View")->Get<QScrollView>();
    // From one slot's start to the next: its own size and the margin.
    const float pitch = view.BaseNodeSize().x + static_cast<float>(view.Margin());
    const float room = std::min(static_cast<float>(UIManager::ScreenWidth()) - 120, 600.0f);
    // The room is cut down to whole slots, then widened by half a unit for each and by the soft
    // edge on both sides. With a pitch of 100, a room of 600 and a softness of 4, that is 6 *
    // 100.5 + 8 = 611.
    const float width = std::floor(std::floor(room / pitch) * (pitch + 0.5f) + 2 * view.Panel().GetClipSoftness().x);

    touch(3);
    // The z of the clip region is its width. It depends on the screen and the slot, not on how
    // many slots there are, so three slots already give the full width.
    EXPECT_FLOAT_EQ(view.Panel().GetBaseClipRegion().z, width);
    const auto slots = ring.CraftSlots();
    ASSERT_EQ(slots.size(), 3u);
    const float middle = ScreenCenterOf(*row).x;
    // Of three slots the second is the middle one, so it must lie on the row's own middle, with
    // its neighbours equally far to either side.
    EXPECT_NEAR(ScreenCenterOf(*slots[1]->GetNode()).x, middle, 1) << "a short row sits centred";
    EXPECT_NEAR(middle - ScreenCenterOf(*slots[0]->GetNode()).x, ScreenCenterOf(*slots[2]->GetNode()).x - middle, 1);
    EXPECT_FALSE(view.ScrollView().IsEnabled()) << "and does not drag";

    touch(12);
    ASSERT_EQ(ring.CraftSlots().size(), 12u);
    // Twelve slots are longer than the view, which is the condition for dragging; the row then
    // starts at its beginning instead of being centred.
    EXPECT_GT(view.ContentsLength(), view.ViewLength());
    EXPECT_TRUE(view.ScrollView().IsEnabled()) << "a long row drags";
    EXPECT_NEAR(view.CurrentOffset(), 0, 0.5f) << "from its first slot";
    ring.Hide();
}

TEST(InteractionRing, ThePageArrowsFadeWhileASubMenuIsOpen) {
    Display display;
    auto& ring = StartRing(display);
    ring.Show();
    Offer({Interaction::Craft, Interaction::Collect}, true);
    display.Skip(0.3);
    const auto alpha = [&] { return ring.NextArrow->GetNode()->Get<UIWidget>()->GetAlpha(); };
    // Full alpha before the submenu opens gives the later checks something to differ from.
    EXPECT_FLOAT_EQ(alpha(), 1);
    ring.ShowSubmenus(Interaction::Craft, {Interaction::Collect, Interaction::DestructArtifact});
    display.Skip(0.1);
    EXPECT_FLOAT_EQ(alpha(), 0);
    // An empty list of entries closes the submenu, and the arrow comes back without the ring being
    // offered anything new.
    ring.ShowSubmenus(Interaction::Craft, {});
    display.Skip(0.1);
    EXPECT_FLOAT_EQ(alpha(), 1);
    ring.Hide();
}

TEST(InteractionRing, InAFightATargetOpensNoRing) {
    Display display;
    StartRing(display);
    Node& log = *Node::Create("Log");
    CombatSystem::Instance()->SetCombatMode(true);
    // The target is set while combat mode is on. Leaving combat does not open the ring by itself
    // in this test: the same target is set again below.
    InteractionSystem::Instance()->SetInteractionTarget(InteractionObject(&log));
    display.Skip(0.1);
    EXPECT_FALSE(InteractionMenuListWidgetBase::IsShow);

    CombatSystem::Instance()->SetCombatMode(false);
    InteractionSystem::Instance()->SetInteractionTarget(InteractionObject(&log));
    display.Skip(0.1);
    EXPECT_TRUE(InteractionMenuListWidgetBase::IsShow);
    // Letting the target go closes the interaction before the test ends, so the system is not left
    // pointing at the log.
    InteractionSystem::Instance()->SetInteractionTarget(std::nullopt);
}

} // namespace
} // namespace Tarvish
