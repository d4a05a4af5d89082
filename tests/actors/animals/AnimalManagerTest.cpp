/*
 * Feeds appear and disappear messages to the client's connection and checks which bodies the
 * AnimalManager makes, keeps and forgets. The fixture writes each appearance and disappearance
 * into one string, so a test can compare the number and the order of events at once. A body is not
 * there as soon as its message is pushed, so tests wait with RunUntil before they touch it. After
 * a disappear message the body fades for some seconds, and several tests depend on whether a new
 * message comes within that time.
 */
#include "actors/animals/AnimalManager.h"

#include "actors/ObjectManager.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/movement/MotionOption.h"
#include "actors/movement/PathMovable.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "net/Connections.h"
#include "net/messages/players/Entities.h"
#include "render/particles/ParticleHelper.h"
#include "support/client/IslandSession.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

class AnimalRegistry : public IslandSession {
protected:
    void SetUp() override {
        IslandSession::SetUp();
        Land();
        // An appearance is logged as "+id " and a disappearance as "-id ", so a body made twice
        // would show as a repeated entry.
        Animals().AnimalAppeared.Add(this, [this](AnimalBehavior* animal) { Heard += "+" + animal->EntityId + " "; });
        Animals().AnimalDisappeared.Add(this,
                                        [this](AnimalBehavior* animal) { Heard += "-" + animal->EntityId + " "; });
    }

    static AnimalManager& Animals() { return *AnimalManager::Instance(); }

    /// Beside the player, walking for a few seconds from now.
    static Messages::AppearAnimal Appearance(const std::string& id, bool alive = true, float life = 80) {
        WorldPosition at;
        at.SetFromClientPosition(Me().CurrentPosition() + Vector3(300, 0, 0));
        // The path is timed on the buffered server clock, the same clock that the tests later use
        // to work out where the animal should be.
        const double now = Connections::Frontend().GetBufferedServerTime();
        // Two points 300 units and 3 seconds apart make a walk of 100 units a second.
        Messages::Movement walk{
            "Walk",
            MotionOption::LOOPING,
            1,
            0,
            {{.Position = at, .Yaw = 90, .Time = now}, {.Position = {at.x + 300, at.y}, .Yaw = 90, .Time = now + 3}}};
        Messages::AppearAnimal appear{.EntityId = id,
                                      .EntityType = 2003,
                                      .IsAlive = alive,
                                      .Display = {.EntityId = id, .BaseScale = 1.2f},
                                      .Level = 3,
                                      .Move = {.EntityId = id, .Movements = {walk}}};
        appear.Survival = {.EntityId = id, .Life = Gauge::Constant(100, 0, life)};
        return appear;
    }

    template <class Record>
    static void Receive(const Record& record) {
        Connections::Frontend().PushPacket(record);
    }

    std::string Heard;
};

TEST_F(AnimalRegistry, MakesOneBodyForAnAnimalThatAppearsTwiceWhileItLoads) {
    Receive(Appearance("a1"));
    // Pushed before any frame is run for the first message, so the second one meets an animal that
    // has no body yet.
    Receive(Appearance("a1"));
    ASSERT_TRUE(RunUntil([] { return Animals().GetAnimal("a1") != nullptr; }));
    // Leaves time for a second body to turn up, which would add another "+a1 " to the log.
    RunFor(1);
    EXPECT_EQ(Heard, "+a1 ");
    AnimalBehavior& body = *Animals().GetAnimal("a1");
    EXPECT_EQ(body.Level, 3);
    EXPECT_EQ(body.GetNode()->LocalScale(), Vector3(1.2f));
    EXPECT_EQ(body.CurrentAnimClipName(), "Walk");
    EXPECT_EQ(ObjectManager::FindCharacter("a1"), &body);
}

TEST_F(AnimalRegistry, AnAnimalThatGoesWhileItLoadsIsNeverMade) {
    Receive(Appearance("a2"));
    Receive(Messages::DisappearEntity{.EntityId = "a2"});
    RunFor(2);
    EXPECT_EQ(Animals().GetAnimal("a2"), nullptr);
    EXPECT_EQ(Heard, "");
    // The earlier cancellation must not stick to the id: a new message for "a2" has to make a body
    // as usual.
    Receive(Appearance("a2"));
    ASSERT_TRUE(RunUntil([] { return Animals().GetAnimal("a2") != nullptr; }));
    EXPECT_EQ(Heard, "+a2 ");
}

TEST_F(AnimalRegistry, AnAnimalBackWithinItsFadeIsTheSameBodyAsTheServerNowTellsOfIt) {
    Receive(Appearance("a3"));
    ASSERT_TRUE(RunUntil([] { return Animals().GetAnimal("a3") != nullptr; }));
    const Ref<AnimalBehavior> body = Animals().GetAnimal("a3");
    Receive(Messages::DisappearEntity{.EntityId = "a3"});
    // Two seconds is long enough to see the fade but too short to end it; the test of "a4" waits
    // 5.5 seconds for that.
    RunFor(2);
    EXPECT_LT(body->Opacity(), 1);
    // Comes back dead and with no life, so the checks below fail if the kept body holds on to its
    // old state.
    Receive(Appearance("a3", false, 0));
    RunFor(0.5);
    EXPECT_EQ(Animals().GetAnimal("a3"), body.Get());
    EXPECT_EQ(body->Opacity(), 1);
    EXPECT_FALSE(body->IsAlive());
    EXPECT_EQ(body->Life.Get(), 0);
    // The fade never ended, so there is neither a "-a3 " nor a second "+a3 ".
    EXPECT_EQ(Heard, "+a3 ");
}

TEST_F(AnimalRegistry, AnAnimalBackWithinItsFadeStandsWhereItHasWalkedToOutOfSight) {
    Receive(Appearance("a7"));
    ASSERT_TRUE(RunUntil([] { return Animals().GetAnimal("a7") != nullptr; }));
    const Ref<AnimalBehavior> body = Animals().GetAnimal("a7");
    Receive(Messages::DisappearEntity{.EntityId = "a7"});
    RunFor(1);
    Messages::AppearAnimal back = Appearance("a7");
    // Moves the whole path 1500 units away. At 100 units a second a walk there would take 15
    // seconds, so the body can be near it after half a second only if it is placed there.
    for (Messages::Movement& movement : back.Move.Movements)
        for (Messages::Location& location : movement.Path) location.Position.y += 1500;
    back.Level = 5;
    back.Display.BaseScale = 1.5f;
    Receive(back);
    RunFor(0.5);
    ASSERT_EQ(Animals().GetAnimal("a7"), body.Get());
    // The new path goes on while the test runs, so the expected place is read from it at the
    // present time and not from its first point.
    const Vector3 there = PathMovable::GetLocation(back.Move, Connections::Frontend().GetBufferedServerTime())
                              .Position.ToClientPosition();
    EXPECT_LT(glm::length(Vector2(body->CurrentPosition().x - there.x, body->CurrentPosition().z - there.z)), 100);
    EXPECT_EQ(body->Level, 5);
    EXPECT_EQ(body->GetNode()->LocalScale(), Vector3(1.5f));
}

TEST_F(AnimalRegistry, ABodyThatHasFadedIsForgottenOnce) {
    Receive(Appearance("a4", false));
    int diedAtOnce = 0;
    // Looks at the animal inside the event itself: a listener must already find it dead, not alive
    // for a moment and dead later.
    Animals().AnimalAppeared.Add(this, [&](AnimalBehavior* animal) {
        if (!animal->IsAlive()) ++diedAtOnce;
    });
    ASSERT_TRUE(RunUntil([] { return Animals().GetAnimal("a4") != nullptr; }));
    EXPECT_EQ(diedAtOnce, 1);
    // The eyes are checked after a couple of frames, not straight after the body appears.
    RunFrames(2);
    EXPECT_EQ(Animals().GetAnimal("a4")->GetEyeStatus(), AnimalBehavior::EyeStatus::Closed);
    Receive(Messages::DisappearEntity{.EntityId = "a4"});
    RunFor(5.5);
    EXPECT_EQ(Animals().GetAnimal("a4"), nullptr);
    EXPECT_EQ(Heard, "+a4 -a4 ");
}

TEST_F(AnimalRegistry, AReconnectTakesEveryAnimalAway) {
    Receive(Appearance("a5"));
    ASSERT_TRUE(RunUntil([] { return Animals().GetAnimal("a5") != nullptr; }));
    Receive(Appearance("a6"));
    // Waiting for each animal before going on fixes the order of the two "+" entries in the log.
    ASSERT_TRUE(RunUntil([] { return Animals().GetAnimal("a6") != nullptr; }));
    GameManager::Instance()->PreReconnect.Raise();
    // One second is shorter than the fade that a disappear message starts, so a reconnect must
    // drop the bodies without waiting for it.
    RunFor(1);
    EXPECT_TRUE(Animals().Animals().empty());
    EXPECT_EQ(Heard, "+a5 +a6 -a5 -a6 ");
}

TEST_F(AnimalRegistry, OnlyAWarpGuardIsMarkedAsATarget) {
    const auto marked = [](const std::string& id) {
        // Inactive effects are searched too, so an effect that is present but switched off still
        // counts as a mark.
        const auto effects = Animals().GetAnimal(id)->GetNode()->GetAllInChildren<ParticleHelper>(Inactive::Include);
        return std::ranges::any_of(effects, [](const ParticleHelper* effect) {
            return effect->GetNode()->Name.find("FX_Targeting_Common_02") != std::string::npos;
        });
    };
    Messages::AppearAnimal guard = Appearance("a7");
    guard.Role = "warp_guard";
    Messages::AppearAnimal other = Appearance("a8");
    // "guard" is a part of "warp_guard", so this catches a role that is compared by a piece of its
    // text.
    other.Role = "guard";
    Receive(guard);
    Receive(other);
    ASSERT_TRUE(RunUntil([] { return Animals().GetAnimal("a7") && Animals().GetAnimal("a8"); }));
    RunFor(1);
    EXPECT_TRUE(marked("a7"));
    EXPECT_FALSE(marked("a8"));
}

} // namespace
} // namespace Tarvish::Testing
