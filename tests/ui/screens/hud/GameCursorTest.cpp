/*
 * Checks when the cursor may change its kind: not while pressed, and not while locked. Kind and
 * state are set separately, and a refused kind is simply ignored, so the tests set it and read
 * back what the cursor kept.
 */
#include "engine/scene/Node.h"
#include "support/engine/Display.h"
#include "ui/screens/hud/cursor/GameCursorManager.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using Testing::Display;

class GameCursor : public testing::Test {
protected:
    void SetUp() override {
        _display.Skip(0.1);
        Cursor = Node::Create("Cursor")->Add<GameCursorManager>();
    }

    Display _display;
    GameCursorManager* Cursor = nullptr;
};

TEST_F(GameCursor, HeldDownItKeepsItsKindUntilReleased) {
    Cursor->SetType(GameCursorType::Battle);
    Cursor->SetState(GameCursorState::Clicked, false);
    Cursor->SetType(GameCursorType::Gathering);
    EXPECT_EQ(Cursor->CurrentType(), GameCursorType::Battle) << "dragged from an enemy onto a prop";
    Cursor->SetState(GameCursorState::Normal, false);
    // Set again after the release, as the test doesn't expect the kind refused during the press to
    // be remembered.
    Cursor->SetType(GameCursorType::Gathering);
    EXPECT_EQ(Cursor->CurrentType(), GameCursorType::Gathering) << "the next hover after the release";
}

TEST_F(GameCursor, LockedItStaysPlainButStillShowsItsPresses) {
    // Starts from a kind other than Normal, so that the change made by locking can be seen.
    Cursor->SetType(GameCursorType::Battle);
    Cursor->SetLocked(true);
    EXPECT_EQ(Cursor->CurrentType(), GameCursorType::Normal) << "locking makes it plain first";
    Cursor->SetType(GameCursorType::Battle);
    EXPECT_EQ(Cursor->CurrentType(), GameCursorType::Normal) << "an enemy hovered while locked";
    // The lock holds back the kind only; presses and releases still pass through.
    Cursor->SetState(GameCursorState::Clicked, false);
    EXPECT_EQ(Cursor->CurrentState(), GameCursorState::Clicked);
    Cursor->SetState(GameCursorState::Normal, false);
    EXPECT_EQ(Cursor->CurrentState(), GameCursorState::Normal);
    Cursor->SetLocked(false);
    Cursor->SetType(GameCursorType::Battle);
    EXPECT_EQ(Cursor->CurrentType(), GameCursorType::Battle);
}

} // namespace
} // namespace Tarvish
