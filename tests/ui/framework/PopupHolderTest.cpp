/*
 * Drives the popup holder with simulated clicks, keys and frames, and reads back what is visible,
 * where it stands and which presses got past it. A test writes its own templates first, then
 * starts the screens, shows popups and usually lets their fades end before it checks them. A modal
 * popup blocks what lies behind it, while a tooltip lets presses through, and Back works down from
 * the message box through the popups to the screens. The busy icon and the loading ring, reached
 * through the same holder, come last.
 */
#include "PopupFixture.h"

#include "core/scene/LayerHelper.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "support/client/GameScreens.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/BusyIconHolders.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/inputs/ConfirmPopup.h"
#include "ui/framework/popups/inputs/NumberInputPopup.h"
#include "ui/framework/popups/lists/GenericSelector.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/Pointer.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gmock/gmock.h>

#include <functional>
#include <utility>

namespace Tarvish::Testing {
namespace {

using Direction = TooltipBase::TooltipDirection;

/// A popup class that no template has.
class UnlistedPopup : public TooltipBase {
    COMPONENT(UnlistedPopup, TooltipBase)
};
// The type is registered like any other component, so FindTooltip can be asked for it and has to
// answer null when no template holds one.
DEFINE_COMPONENT(UnlistedPopup);

class Popups : public PopupTest {
protected:
    /// Starts with one more popup, of the base class, 200 by 100 and with an arrow 20 by 16.
    TooltipBase& StartWithPlain(const std::string& fields = {}) {
        // The file has to be written before StartPopups, and its name without the extension is the
        // one FindPopup takes. The fields land inside the TooltipBase tag, so they must be XML
        // attributes; with none given the popup keeps its defaults and is modal.
        WriteContent("Popup/Plain.xml",
                     R"(<Node size="200 100" collider="true"><TooltipBase arrow="Tip" )" + fields +
                         R"(/><Node name="Tip" size="20 16"><UISprite sprite="white"/></Node></Node>)");
        StartPopups();
        return *Ref(Ref(UIManager::Popup()->FindPopup("Plain"))->Get<TooltipBase>());
    }

    NumberInputPopup& ShowKeypad(NumberInputPopup::Confirmed confirmed = {}) {
        // The keypad is still fading in when this returns, so a caller that needs it fully up runs
        // Settle next. The 7 is the amount it opens with, and confirming without typing hands that
        // 7 to the callback.
        auto& keypad = Take<NumberInputPopup>();
        keypad.Show(7, Shared::Economy::Currency::TStone, "Price", std::move(confirmed), 100);
        return keypad;
    }

    static void PressBack() {
        // The command goes straight to the keyboard's dispatch instead of through a struck key, so
        // these tests don't depend on which key is bound to Back.
        InputSystem::Instance()->Keyboard->DispatchCommand(InputCommand::Back, InputTrigger::Down);
    }
};

TEST_F(Popups, ABrokenTemplateStopsNoOtherAndVariantsFollowTheInterface) {
    // The three templates fail at different stages: Aaa is not well-formed XML, Aab parses but
    // sets a field that TooltipBase does not have, and Aac is valid but has no popup component.
    // None of them may keep the holder from finding the real popups.
    WriteContent("Popup/Aaa.xml", "<Node");
    WriteContent("Popup/Aab.xml", R"(<Node size="10"><TooltipBase no-such-field="1"/></Node>)");
    WriteContent("Popup/Aac.xml", "<Node/>");
    StartPopups();

    const Node& holder = *UIManager::Popup()->GetNode();
    // The request names the base type, yet on the PC interface it is answered with the derived
    // variant. The count of one on the next line shows that the plain variant was not made beside
    // it; inactive nodes are included there because a popup is made hidden.
    EXPECT_EQ(Take<ConfirmPopup>().GetType().Name(), "ConfirmPopup_PC");
    EXPECT_EQ(holder.GetAllInChildren<ConfirmPopup>(Inactive::Include).size(), 1);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Aaa")) << "asked what it holds";
    EXPECT_EQ(UIManager::Popup()->FindPopup("Aab"), nullptr);
    EXPECT_EQ(UIManager::Popup()->FindPopup("Aac"), nullptr) << "no popup on its root";
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Aab"));
    EXPECT_EQ(Take<WidgetTooltipControl>().GetNode()->GetInParents<UIPanel>()->GetDepth(), 7030);
    EXPECT_EQ(Take<GenericSelector>().GetNode()->Layer, LayerHelper::UIOverLayer()) << "or it would blur itself";
    // Without Inactive::Include the search passes over inactive nodes, so an empty list here means
    // that the popups made so far are hidden, not that there are none.
    EXPECT_THAT(holder.GetAllInChildren<TooltipBase>(), testing::IsEmpty()) << "all start hidden";
}

TEST_F(Popups, EachIsMadeHiddenTheFirstTimeItIsAskedForAndOnlyOnce) {
    StartPopups();
    PopupGroup& holder = *UIManager::Popup();
    // Hidden popups are counted here as well, so an empty list means that starting the holder made
    // none. FindMadeTooltip only looks among those already made, whereas FindTooltip makes the
    // popup if it has to.
    EXPECT_THAT(holder.GetNode()->GetAllInChildren<TooltipBase>(Inactive::Include), testing::IsEmpty());
    EXPECT_EQ(holder.FindMadeTooltip<NumberInputPopup>(), nullptr);

    // Asked for in the middle of a frame, it is as one made with the scene: started, hidden, and above its panel.
    NumberInputPopup* keypad = holder.FindTooltip<NumberInputPopup>();
    ASSERT_NE(keypad, nullptr);
    EXPECT_FALSE(keypad->GetNode()->IsActive());
    // From here on, lookup by type, lookup by name and Take must all lead to the one instance, and
    // the count of one below would rise if any of them had made a second.
    EXPECT_EQ(holder.FindMadeTooltip<NumberInputPopup>(), keypad);
    EXPECT_EQ(&Take<NumberInputPopup>(), keypad);
    EXPECT_EQ(holder.FindPopup("NumberInputPopup"), keypad->GetNode());
    EXPECT_EQ(holder.GetNode()->GetAllInChildren<TooltipBase>(Inactive::Include).size(), 1);
    EXPECT_EQ(holder.FindTooltip<UnlistedPopup>(), nullptr);

    keypad->Show(7, Shared::Economy::Currency::TStone, "Price", {}, 100);
    Settle();
    EXPECT_TRUE(keypad->IsVisible());
    EXPECT_GT(keypad->Widget().CalculateFinalAlpha(), 0.9f);
}

TEST_F(Popups, FadesAndHidesItselfInRealTime) {
    TooltipBase& popup = StartWithPlain(R"(is-modal="false")");
    int finished = 0;
    popup.AddOnFinished({this, [&] { ++finished; }});
    // With the game's clock stopped, a fade or a timeout that ran on scaled time would never
    // advance, so the progress seen below has to come from real time.
    Time::SetScale(0);
    // The 3 is how many seconds the popup stays before hiding itself. It is still up after 5 + 10
    // + 160 = 175 frames and gone after 185, which brackets the 180 frames that three seconds take
    // at sixty frames a second.
    popup.Show(Vector2(), 3);
    RunFrames(5);
    EXPECT_EQ(popup.Widget().GetAlpha(), 0);
    RunFrames(10);
    EXPECT_NEAR(popup.Widget().GetAlpha(), 0.5, 0.01);
    RunFrames(160);
    EXPECT_EQ(popup.State(), TooltipBase::VisibleState::Show);
    RunFrames(10);
    // The scale is global to Time, so it is put back as soon as the timed part is over.
    Time::SetScale(1);
    EXPECT_FALSE(popup.IsVisible());
    // A second showing is begun and ended at once, and the count must still be one: a callback
    // given to AddOnFinished is not run again for a later showing.
    popup.Show();
    popup.Hide();
    EXPECT_EQ(finished, 1);
}

TEST_F(Popups, AModalPopupBlocksWhatIsUnderItFromItsFirstFrame) {
    TooltipBase& popup = StartWithPlain(R"(hide-when-touch-modal-bg="false")");
    popup.Show(Vector2());
    // This click lands while the popup is still in Wait and has not begun to fade in. It must be
    // blocked already, or a quick second click would reach the button underneath.
    ClickAt(Outside);
    EXPECT_EQ(popup.State(), TooltipBase::VisibleState::Wait);
    Settle();
    ClickAt(Outside);
    EXPECT_TRUE(popup.IsVisible());

    // Each press closes only the topmost.
    popup.HideWhenTouchModalBg = true;
    NumberInputPopup& keypad = ShowKeypad();
    Settle();
    ClickAt(Outside);
    EXPECT_FALSE(keypad.IsVisible());
    EXPECT_TRUE(popup.IsVisible());
    ClickAt(Outside);
    EXPECT_FALSE(popup.IsVisible());
    // Four clicks have landed on Outside by now: two that the popup ignored, one that closed the
    // keypad and one that closed the popup. None may have passed through to Under, and the fifth,
    // with nothing modal left, is the first to count.
    EXPECT_EQ(_clicksUnder, 0);
    ClickAt(Outside);
    EXPECT_EQ(_clicksUnder, 1);
}

TEST_F(Popups, ATooltipLetsPressesThroughAndCanBeDragged) {
    TooltipBase& popup = StartWithPlain(R"(is-modal="false")");
    // Presses on this node do not count as outside the popup. That is why the click on Under below
    // is both counted and leaves the popup open, while the one at (1200, 700) closes it.
    popup.HideIgnoreParent = &Named("Under");
    popup.Show(Vector2());
    Settle();
    const Vector3 before = popup.GetNode()->LocalPosition();
    // A drag moves the popup by the same amount as the pointer. The arrow is switched off with it,
    // since it would no longer point at the place the popup was shown for.
    Drag(ScreenCenterOf(*popup.GetNode()), {50, 20});
    Release();
    EXPECT_EQ(popup.GetNode()->LocalPosition() - before, Vector3(50, 20, 0));
    EXPECT_FALSE(Named("Tip").IsActive());

    ClickAt(Outside);
    EXPECT_EQ(_clicksUnder, 1);
    EXPECT_TRUE(popup.IsVisible());
    ClickAt({1200, 700});
    EXPECT_FALSE(popup.IsVisible());
}

TEST_F(Popups, AHoverHandlerShowsItsTooltipOnlyWhileThePointerIsOver) {
    TooltipBase& popup = StartWithPlain(R"(is-modal="false")");
    Node& under = Named("Under");
    // The inner function only shows the tooltip and returns it. ToHover needs that pointer to know
    // what to hide when the pointer leaves, so a handler that shows a popup must also return it.
    PointerEvents::Get(&under)->Hovered.Add(this, TooltipBase::ToHover([&](Node* node) {
                                                popup.Show(node, {});
                                                return &popup;
                                            }));
    MoveMouse(Outside);
    Settle();
    EXPECT_TRUE(popup.IsVisible());

    MoveMouse({1200, 700});
    Settle();
    EXPECT_FALSE(popup.IsVisible());
}

TEST_F(Popups, ShowingAgainFromTheSameWidgetHidesWhenItAsksTo) {
    TooltipBase& popup = StartWithPlain(R"(is-modal="false" hide-when-retouch="true")");
    Node& under = Named("Under");
    PointerEvents::Get(&under)->Clicked.Add(this, [&](Node*) {
        // Else the press on its opener, being outside it, would hide it first.
        popup.HideIgnoreParent = &under;
        popup.Show(under.Get<UIWidget>(), {0, 140});
    });
    // The handler calls Show on every click, so the hiding on the second one comes from Show
    // itself, which finds the popup already up for the same widget.
    for (const bool shown : {true, false, true}) {
        ClickAt(Outside);
        Settle();
        EXPECT_EQ(popup.IsVisible(), shown);
    }
}

TEST_F(Popups, ClickingItsOpenerAgainClosesATooltipThatTheHolderHandsOut) {
    TooltipBase& popup = StartWithPlain(R"(is-modal="false")");
    Node& under = Named("Under");
    int shows = 0;
    PointerEvents::Get(&under)->Clicked.Add(this, [&](Node*) {
        // As a screen does it: the holder hands it out hidden, ending a visible showing silently.
        popup.MuteOpenCloseSound = true;
        // The first click calls this on a popup that is already hidden, which has to be harmless.
        // On the second click the press has closed the popup before the handler runs, and the Show
        // that follows must not bring it back, though hide-when-retouch is not set here.
        popup.Hide();
        popup.MuteOpenCloseSound = false;
        popup.Show(under.Get<UIWidget>(), {0, 140});
        ++shows;
    });
    for (const bool shown : {true, false, true}) {
        ClickAt(Outside);
        Settle();
        EXPECT_EQ(popup.IsVisible(), shown);
    }
    // A press elsewhere closes it, and the opener opens it again at once.
    ClickAt({400, 300});
    // There is no Settle between this press and the next click. The refusal to reopen belongs to
    // the press on the opener that closed the popup, so closing it from elsewhere must not delay
    // or swallow the next opening.
    EXPECT_FALSE(popup.IsVisible());
    ClickAt(Outside);
    EXPECT_TRUE(popup.IsVisible());
    // Under was clicked three times in the loop and once after it, and the handler ran for all
    // four, including the click that left the popup closed.
    EXPECT_EQ(shows, 4);
}

TEST_F(Popups, ThePressThatPutsAwayATooltipThePlayerOpenedIsSpentButNotOneThatCameByItself) {
    TooltipBase& popup = StartWithPlain(R"(is-modal="false")");
    Node& under = Named("Under");
    UIWidget& beside =
        *Ref(Ref(MakeInterface(R"(<Node name="Beside" size="80" anchor="top-left"/>)"))->Get<UIWidget>());
    // The click handler is added once and calls through this variable, so each case can swap in
    // its own way of showing the popup without adding another handler to Under.
    std::function<void()> onClick;
    PointerEvents::Get(&under)->Clicked.Add(this, [&](Node*) { onClick(); });
    // ByClick tells whether Show runs inside a click on Under or is called directly. Spent is
    // whether the press that closes the popup should be marked as taken: that holds only when the
    // popup was opened by a click and shown at the very widget clicked.
    const struct {
        const char* Shown;
        bool ByClick;
        std::function<void()> Show;
        bool Spent;
    } cases[] = {
        {"by a click, at what was clicked", true, [&] { popup.Show(under.Get<UIWidget>(), {0, 140}); }, true},
        // As the battle view's hint comes up when the player enters it.
        {"by a click, at another widget", true, [&] { popup.Show(&beside, {0, -140}); }, false},
        // As a notice comes with a server's answer.
        {"by the game alone", false, [&] { popup.Show(Vector2()); }, false},
    };
    for (const auto& shown : cases) {
        onClick = shown.Show;
        if (shown.ByClick)
            ClickAt(Outside);
        else
            shown.Show();
        Settle();
        // A popup that never came up would satisfy the check that it is gone, so the case stops
        // here unless it is really showing.
        ASSERT_TRUE(popup.IsVisible()) << shown.Shown;
        // Where nothing of the interface is: the world, which the game reads this mark for.
        ClickAt({1200, 700});
        EXPECT_FALSE(popup.IsVisible()) << shown.Shown;
        EXPECT_EQ(EventCamera::IsPressTaken(Pointer::LeftButton), shown.Spent) << shown.Shown;
    }
}

TEST_F(Popups, APanelKeptOpenWhilePlayingLeavesThePressThatPutsItAwayToTheWorld) {
    // As the emotion selector: a click on the floor beside it closes it and walks there as well.
    TooltipBase& popup = StartWithPlain(R"(is-modal="false" leaves-outside-press="true")");
    Node& under = Named("Under");
    // The popup is opened just as in the case above whose closing press is spent, by a click and
    // at the clicked widget, so the leaves-outside-press field alone makes the difference.
    PointerEvents::Get(&under)->Clicked.Add(this, [&](Node*) { popup.Show(under.Get<UIWidget>(), {0, 140}); });
    ClickAt(Outside);
    Settle();
    ASSERT_TRUE(popup.IsVisible());
    ClickAt({1200, 700});
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_FALSE(EventCamera::IsPressTaken(Pointer::LeftButton));
}

TEST_F(Popups, TheKeysGoToTheMessageBoxThenToTheLastModalPopup) {
    StartPopups();
    const InputKeyboard& keyboard = *InputSystem::Instance()->Keyboard;
    Probe("Bag").Open();
    auto& selector = Take<GenericSelector>();
    selector.Show();
    std::int64_t amount = 0;
    ShowKeypad({this, [&](std::int64_t value) { amount = value; }});
    // The hint is shown after the keypad but is not modal, so being the latest popup must not win
    // it the keys.
    auto& hint = Take<WidgetTooltipControl>();
    hint.Set("Hint", {});
    hint.Show();
    UIManager::GetMessageBox()->Show("Sure?");
    Settle();

    // The same key is struck twice to show who gets it: the first Space answers the message box
    // and leaves the amount at 0, and the second confirms the keypad, which hands over its 7. With
    // the keypad gone, Escape goes to the selector, the last modal popup left.
    Strike(KeyCode::Space);
    EXPECT_FALSE(UIManager::GetMessageBox()->IsShow());
    EXPECT_EQ(amount, 0);
    EXPECT_EQ(keyboard.GetCurrentLayer(), InputLayer::ModalPopupUI);
    Strike(KeyCode::Space);
    EXPECT_EQ(amount, 7);
    Strike(KeyCode::Escape);
    EXPECT_FALSE(selector.IsVisible());
    EXPECT_TRUE(hint.IsVisible());
    EXPECT_TRUE(Probe("Bag").IsOpened()) << "the key that cancels is not Back as well";
    // No modal popup is left, so the input layer falls back to that of the open Bag screen even
    // though the hint is still visible.
    EXPECT_EQ(keyboard.GetCurrentLayer(), InputLayer::FullscreenUI);

    Strike(KeyCode::Escape);
    EXPECT_FALSE(hint.IsVisible());
    EXPECT_FALSE(Probe("Bag").IsOpened()) << "on the PC interface, Back takes a hint along with the screen";
}

TEST_F(Popups, BackClosesOneThingAtATimeOnAPhone) {
    // The interface has to be chosen before the holder starts, because it decides which variant of
    // a popup is handed out; the plain ConfirmPopup on the next lines shows that the choice took
    // effect.
    UseMobileInterface();
    StartPopups();
    EXPECT_EQ(Take<ConfirmPopup>().GetType().Name(), "ConfirmPopup");
    Probe("Bag").Open();
    NumberInputPopup& keypad = ShowKeypad();
    auto& confirm = Take<ConfirmPopup>();
    confirm.Show("Eat?", 0);
    UIManager::GetMessageBox()->Show("Sure?");
    Settle();

    // A row holds the expected state after one more Back, in the order message box, confirm popup,
    // keypad, Bag. The confirm popup goes before the keypad because it was shown later.
    for (const std::vector<bool>& expected : std::vector<std::vector<bool>>{{false, true, true, true},
                                                                            {false, false, true, true},
                                                                            {false, false, false, true},
                                                                            {false, false, false, false}}) {
        // The state is read with no Settle in between, so something that Back closes must count as
        // closed at once, without waiting for its fade to end.
        PressBack();
        const std::vector<bool> open{UIManager::GetMessageBox()->IsShow(), confirm.IsVisible(), keypad.IsVisible(),
                                     Probe("Bag").IsOpened()};
        EXPECT_EQ(open, expected);
    }

    ShowKeypad();
    UIUtility::OpenUri({}, "ui://Bag");
    EXPECT_FALSE(keypad.IsVisible()) << "a link closes the popups";
}

TEST_F(Popups, BackClosesThePopupThenTheMainMenuThenTheScreenAndThenAsksToQuit) {
    UseMobileInterface();
    AddScreen("Bag");
    // The screens are started here rather than by StartPopups because the menu's content is needed
    // too; as a result there is no Under node in this test.
    StartScreens({"probe/", "popups/", "messagebox/", "menu/"});
    Probe("Bag").Open();
    auto& menu = *Ref(UIManager::FindScript<MenuListGroupBase>());
    menu.Open();
    NumberInputPopup& keypad = ShowKeypad();
    Settle();
    ASSERT_TRUE(menu.IsOpened());

    // The columns are keypad, main menu, Bag and message box. The last one turns true only on the
    // fourth press, when nothing else is left to close and Back asks about quitting.
    for (const std::vector<bool>& expected : std::vector<std::vector<bool>>{{false, true, true, false},
                                                                            {false, false, true, false},
                                                                            {false, false, false, false},
                                                                            {false, false, false, true}}) {
        PressBack();
        Settle();
        const std::vector<bool> open{keypad.IsVisible(), menu.IsOpened(), Probe("Bag").IsOpened(),
                                     UIManager::GetMessageBox()->IsShow()};
        EXPECT_EQ(open, expected);
    }
}

TEST_F(Popups, OnThePCBackClosesAPopupAloneAndAHintTogetherWithWhatItCloses) {
    TooltipBase& plain = StartWithPlain(R"(is-modal="false")");
    Node& under = Named("Under");
    PointerEvents::Get(&under)->Clicked.Add(this, [&](Node*) { plain.Show(under.Get<UIWidget>(), {0, 140}); });
    MessageBox& box = *UIManager::GetMessageBox();
    // The second and third cases use the same plain popup and differ only in how it came up, by a
    // click on Under or by a direct call. That alone decides whether Back stops at the popup or
    // goes on to the screen.
    const struct {
        const char* Shown;
        std::function<TooltipBase&()> Show;
        /// Whether the Back that puts it away leaves the screen under it.
        bool Alone;
    } cases[] = {
        {"a popup that holds the screen behind it", [&]() -> TooltipBase& { return ShowKeypad(); }, true},
        {"a popup that the player opened",
         [&]() -> TooltipBase& {
             ClickAt(Outside);
             return plain;
         },
         true},
        // As a tooltip under the pointer: it should cost the player no press of its own.
        {"a hint that came by itself",
         [&]() -> TooltipBase& {
             plain.Show(Vector2());
             return plain;
         },
         false},
    };
    for (const auto& shown : cases) {
        // Each case is played twice: first with no screen open, where Back must close the popup
        // and not ask to quit, then over the open Bag, where Alone tells whether the screen
        // survives that Back.
        TooltipBase& popup = shown.Show();
        Settle();
        ASSERT_TRUE(popup.IsVisible()) << shown.Shown;
        PressBack();
        Settle();
        EXPECT_FALSE(popup.IsVisible()) << shown.Shown;
        EXPECT_FALSE(box.IsShow()) << shown.Shown << ": the Back was the popup's, not a wish to quit";

        // Shown before the screen opens, which would take the click that opens the player's own.
        shown.Show();
        Probe("Bag").Open();
        Settle();
        // Opening the screen directly leaves the popup up, unlike following a link, which closes
        // popups. Without this check, a popup lost at that moment would look like one that Back
        // had closed.
        ASSERT_TRUE(popup.IsVisible()) << shown.Shown;
        PressBack();
        Settle();
        EXPECT_FALSE(popup.IsVisible()) << shown.Shown;
        EXPECT_EQ(Probe("Bag").IsOpened(), shown.Alone) << shown.Shown;
        if (shown.Alone) {
            PressBack();
            Settle();
            EXPECT_FALSE(Probe("Bag").IsOpened()) << shown.Shown << ": the next Back closes the screen";
        }
        EXPECT_FALSE(box.IsShow()) << shown.Shown;
        PressBack();
        EXPECT_TRUE(box.IsShow()) << shown.Shown << ": with nothing open, Back asks to quit";
        // The question about quitting is put away so that the next case begins with nothing open.
        box.Hide();
        Settle();
    }
}

TEST_F(Popups, OpensTowardsTheMiddleAndStaysOnTheScreen) {
    // With a Sign of 0 the popup picks the side towards the middle. The gap is the arrow's 20 plus
    // half the popup's side: for a target at (300, 50) the centre lies at 300 - 20 - 100 = 180,
    // and for (0, 200) at 200 - 20 - 50 = 130.
    struct Case {
        Vector2 Target;
        Direction Way;
        int Sign;
        Vector2 Center;
        /// Zero when the arrow is hidden.
        Vector2 Pointing;
    };
    // The last three cases meet the screen's edge. At x = 600 the centre is held at 530, so the
    // right edge stops at 630. The arrow survives this in the vertical case, sliding along to the
    // target, but is hidden when the popup covers its target, as with Sign 1, or when the target
    // at y = 358 lies above the top edge at 350.
    TooltipBase& popup = StartWithPlain();
    for (const Case& test : std::vector<Case>{{{0, 0}, Direction::Horizontal, 0, {120, 0}, {-1, 0}},
                                              {{300, 50}, Direction::Horizontal, 0, {180, 50}, {1, 0}},
                                              {{0, 200}, Direction::Vertical, 0, {0, 130}, {0, 1}},
                                              {{600, -200}, Direction::Vertical, 0, {530, -130}, {0, -1}},
                                              {{600, 0}, Direction::Horizontal, 1, {530, 0}, {}},
                                              {{-300, 358}, Direction::Horizontal, 0, {-180, 300}, {}}}) {
        SCOPED_TRACE(testing::Message() << test.Target.x << " " << test.Target.y);
        popup.Direction = test.Way;
        popup.Sign = test.Sign;
        popup.Show(test.Target);
        EXPECT_EQ(Vector2(popup.GetNode()->LocalPosition()), test.Center);
        const Node& tip = Named("Tip");
        // The arrow's own right axis is the way it points. Rounding removes the small errors of
        // its rotation, so the result can be compared with whole numbers.
        EXPECT_EQ(tip.IsActive() ? glm::round(Vector2(tip.Right())) : Vector2(), test.Pointing);
        popup.Hide();
    }
}

TEST_F(Popups, AnArrowOffsetKeepsTheTargetNearTheTopOrLeftEdgeWithinTheArrowAndHalfTheSide) {
    // For a target at (300, 0) and an offset of 30, the centre at y = -20 puts the top edge at 30.
    // An offset of 5 is raised to the arrow's 16, giving -34, and 150 is cut to half the height,
    // 50, giving 0. Above a target the width counts instead, so 150 is cut to 100 and the left
    // edge lies at 200.
    struct Case {
        int Offset;
        Direction Way;
        Vector2 Center;
    };
    // Beside the target, the top edge lies the offset above it; above or below it, the left edge that far to its left.
    // Neither comes nearer than the arrow's breadth, nor further than half the popup's side.
    const std::vector<Case> cases{{30, Direction::Horizontal, {180, -20}}, {5, Direction::Horizontal, {180, -34}},
                                  {150, Direction::Horizontal, {180, 0}},  {30, Direction::Vertical, {370, -130}},
                                  {5, Direction::Vertical, {384, -130}},   {150, Direction::Vertical, {300, -130}}};
    for (const int offset : {5, 30, 150}) {
        WriteContent(Concat("Popup/Offset", offset, ".xml"),
                     Concat(R"(<Node size="200 100" collider="true"><TooltipBase arrow="Tip" default-arrow-offset=")",
                            offset, R"("/><Node name="Tip" size="20 16"><UISprite sprite="white"/></Node></Node>)"));
    }
    StartPopups();
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Offset << " " << static_cast<int>(test.Way));
        // The three templates all hold a plain TooltipBase, so they can be told apart by name but
        // not by type.
        TooltipBase& popup = *UIManager::Popup()->FindPopup(Concat("Offset", test.Offset))->Get<TooltipBase>();
        popup.Direction = test.Way;
        // The side is forced, to the left of the target or above it, so that the expected centres
        // depend on the offset alone.
        popup.Sign = test.Way == Direction::Vertical ? 1 : -1;
        popup.Show(Vector2(300, test.Way == Direction::Vertical ? -200 : 0));
        EXPECT_EQ(Vector2(popup.GetNode()->LocalPosition()), test.Center);
        // What a caller chose applies to that show alone.
        EXPECT_EQ(popup.Sign, 0);
        EXPECT_EQ(popup.Direction, Direction::Horizontal);
        popup.Hide();
    }
}

TEST_F(Popups, TheBusyIconStaysHalfASecondAndAtMostFive) {
    StartPopups();
    const Node& icon = Named("LoadingIcon");
    // The request lasts 0.1 seconds, yet the icon is still at full alpha at 0.45, before its half
    // second is up, and has faded out by 0.85.
    BusyIconHolders::Set(*this, true);
    RunFor(0.1);
    BusyIconHolders::Set(*this, false);
    RunFor(0.35);
    EXPECT_EQ(icon.Get<UIWidget>()->GetAlpha(), 1);
    RunFor(0.4);
    EXPECT_FALSE(icon.IsActive());

    // This request is never withdrawn, so the icon's going after five seconds is the time limit's
    // doing.
    BusyIconHolders::Set(*this, true);
    RunFor(5);
    EXPECT_TRUE(icon.IsActive());
    RunFor(0.6);
    EXPECT_FALSE(icon.IsActive());
}

TEST_F(Popups, TheBusyIconShowsWhileAnyoneWantsItAndGoesWithAClosedScreenOrAGoneOwner) {
    StartPopups();
    const PopupGroup& popups = *UIManager::Popup();
    const Node& icon = Named("LoadingIcon");
    ProbeScreen& bag = Probe("Bag");
    bag.Open();
    Settle();
    const auto shown = [&] { return std::pair(popups.IsLoading(), icon.IsActive()); };

    BusyIconHolders::Set(bag, true);
    BusyIconHolders::Set(*this, true);
    BusyIconHolders::Set(*this, true);
    BusyIconHolders::Set(*this, false);
    // One second is longer than the icon's half-second minimum and shorter than its five-second
    // limit, so what shows afterwards depends on who still holds a request.
    RunFor(1);
    EXPECT_EQ(shown(), std::pair(true, true)) << "one of two let go, and asking twice was asking once";
    bag.Close();
    RunFor(1);
    EXPECT_EQ(shown(), std::pair(false, false)) << "the closed screen let go";

    // The owner is now a component on a node, which can be destroyed without ever letting go. The
    // fixture's own request comes and goes in between, so the icon stays up for this owner alone.
    auto& under = *PointerEvents::Get(&Named("Under"));
    BusyIconHolders::Set(under, true);
    BusyIconHolders::Set(*this, true);
    BusyIconHolders::Set(*this, false);
    RunFor(1);
    EXPECT_EQ(shown(), std::pair(true, true));
    Named("Under").DestroyNow();
    RunFor(1);
    EXPECT_EQ(shown(), std::pair(false, false)) << "the destroyed owner let go";
}

TEST_F(Popups, TheRingFollowsItsButtonUntilThatGoes) {
    StartPopups();
    MakeInterface(R"(<Node><UIPanel depth="7"/><Node name="Buy" extends="ui/button" position="100 40 0"/></Node>)");
    LoadingRingWidget& ring = *UIManager::Popup()->LoadingRing();
    Named<SelectableButton>("Buy").ShowLoadingRing(true, {0, 5, 0});
    // The button moves after the ring was attached, and the ring must follow: (-30, 0) plus the
    // offset of (0, 5) gives the (-30, 5) checked below. Detaching it from Under, which it is not
    // attached to, must change nothing.
    Named("Buy").SetLocalPosition({-30, 0, 0});
    ring.DetachFromWidget(&Named("Under"));
    Settle();
    EXPECT_EQ(Named<UIWidget>("Arc").CalculateFinalAlpha(), 1);
    EXPECT_TRUE(Named<UIWidget>("Arc").IsVisible());
    EXPECT_EQ(ring.GetNode()->LocalPosition(), Vector3(-30, 5, 0));
    // The button's panel has depth 7, so the ring places itself one above it to be drawn over the
    // button.
    EXPECT_EQ(ring.GetNode()->GetInParents<UIPanel>()->GetDepth(), 8);

    // The ring belongs to the holder and outlives the button, so it has to notice the loss by
    // itself and switch off within the next frames.
    Named("Buy").DestroyNow();
    RunFrames();
    EXPECT_EQ(ring.AttachMode(), LoadingRingWidget::Mode::Hide);
    EXPECT_FALSE(ring.GetNode()->IsActive());
}

} // namespace
} // namespace Tarvish::Testing
