/*
 * Drives a small button that unfolds two choices, by clicks, key strokes and direct calls, and
 * checks after each whether it is open. Every case builds the same layout afresh through
 * `MakeSharer` and finds its nodes by name. Two of them call `Open(true)` to reach the open state
 * without a tap, so that what follows is tested by itself.
 */
#include "ui/screens/chat/PositionSharer.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/Pointer.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Testing;

// The buttons are centred 80 above the sharer and reach from -300 to -100 across, while
// "Elsewhere" starts at 250. A click on one therefore cannot land on another; keep them apart when
// moving anything.
PositionSharer& MakeSharer() {
    MakeInterface(R"(<Node>
        <Node name="Sharer" size="40" position="-200 -200 0" collider="true">
          <PositionSharer buttons="Buttons/Here; Buttons/Pick" buttons-tweener="Buttons"/>
          <Node name="Buttons" size="200 92" position="0 80 0">
            <TweenerPlayer tweeners="."/>
            <Node name="Pick" size="200 40" position="0 24 0" collider="true"><SelectableWidget/></Node>
            <Node name="Here" size="200 40" position="0 -24 0" collider="true"><SelectableWidget/></Node>
          </Node>
        </Node>
        <Node name="Elsewhere" size="100" position="300 200 0" collider="true"><SelectableWidget/></Node>
      </Node>)");
    return Named<PositionSharer>("Sharer");
}

TEST(PositionSharer, UnfoldsOnATapAndFoldsAtAPressAnywhereElseButNotOnItsButtons) {
    PositionSharer& sharer = MakeSharer();
    EXPECT_FALSE(Named("Buttons").IsActiveSelf()) << "folded at first";
    Click(Named("Sharer"));
    ASSERT_TRUE(sharer.IsOpened());
    EXPECT_TRUE(Named("Buttons").IsActiveSelf());

    // A press on one of its own buttons leaves it open until the button's tap is handled.
    MoveMouse(ScreenCenterOf(Named("Pick")));
    // Press and release are sent apart, so that the state can be checked while the button is still
    // held.
    SetKey(KeyCode::Mouse0, true);
    EXPECT_TRUE(sharer.IsOpened());
    SetKey(KeyCode::Mouse0, false);

    // Opened again because the release on "Pick" may have folded it; the next check needs a sharer
    // that is open whatever the release did.
    sharer.Open(true);
    Click(Named("Elsewhere"));
    EXPECT_FALSE(sharer.IsOpened()) << "a press elsewhere folds it";
    EXPECT_FALSE(Named("Buttons").IsActiveSelf());

    sharer.Open(true);
    ClickAt({1250, 700});
    EXPECT_FALSE(sharer.IsOpened()) << "a press on the world folds it";
    // The press that folds the buttons is used up by it, so the world beneath does not act on the
    // same press.
    EXPECT_TRUE(EventCamera::IsPressTaken(Pointer::LeftButton)) << "and is spent on that";

    Click(Named("Sharer"));
    EXPECT_TRUE(sharer.IsOpened());
    Click(Named("Sharer"));
    EXPECT_FALSE(sharer.IsOpened()) << "a second tap folds it";
}

TEST(PositionSharer, TheBackKeyFoldsItAndOtherwiseGoesOn) {
    PositionSharer& sharer = MakeSharer();
    sharer.Open(true);
    Strike(KeyCode::Escape);
    EXPECT_FALSE(sharer.IsOpened());
    // The second stroke finds it folded already and must not unfold it.
    Strike(KeyCode::Escape);
    EXPECT_FALSE(sharer.IsOpened()) << "folded, it leaves the key alone";
}

TEST(PositionSharer, ADisabledSharerStaysFolded) {
    PositionSharer& sharer = MakeSharer();
    sharer.Open(true);
    sharer.SetEnabled(false);
    EXPECT_FALSE(sharer.IsOpened()) << "disabling folds it";
    Click(Named("Sharer"));
    EXPECT_FALSE(sharer.IsOpened());
    sharer.SetEnabled(true);
    // A tap toggles, so this also shows that enabling did not unfold it by itself: had it done so,
    // the tap would have folded it.
    Click(Named("Sharer"));
    EXPECT_TRUE(sharer.IsOpened());
}

} // namespace
} // namespace Tarvish
