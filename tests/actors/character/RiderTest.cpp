/*
 * Checks that a rider raises its change event when the riding flag really flips, and that
 * TransferEvent moves the subscribers from one rider to its successor.
 */
#include "actors/character/Rider.h"
#include "engine/scene/Node.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

TEST(Rider, TellsOnlyOfChangesAndHandsItsListenersToTheRiderThatReplacesIt) {
    Rider& old = *Node::Create("OldRider")->Add<Rider>();
    Owner screen;
    int told = 0;
    old.RidingStateChanged.Add(&screen, [&told] { ++told; });

    old.SetIsRiding(false);
    EXPECT_EQ(told, 0) << "not riding already";
    old.SetIsRiding(true);
    old.SetIsRiding(true);
    EXPECT_EQ(told, 1);

    Rider& replacement = *Node::Create("NewRider")->Add<Rider>();
    // The listener now belongs to the replacement, so the old rider's flip below leaves the count
    // at 1.
    replacement.TransferEvent(old);
    old.SetIsRiding(false);
    EXPECT_EQ(told, 1) << "the replaced rider tells no one";
    replacement.SetIsRiding(true);
    EXPECT_EQ(told, 2) << "the screen hears the new rider";
}

} // namespace
} // namespace Tarvish::Testing
