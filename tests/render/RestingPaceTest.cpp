/*
 * Checks when the app may rest: after SettleSeconds without a change, until input, a moving camera
 * or an animal in view keeps it awake. Both tests call RestingPace::Instance() first, let time run
 * and then read Application::IsResting(). The island test feeds its animals in as packets and
 * waits until they exist.
 */
#include "render/pacing/RestingPace.h"
#include "actors/animals/AnimalManager.h"
#include "actors/movement/MotionOption.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "net/Connections.h"
#include "net/messages/players/Entities.h"
#include "support/client/IslandSession.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Testing;

TEST(RestingPace, RestsOnceAllHasStoodStillAWhileAndWakesForInputOrAMove) {
    Node* camera = Node::Create("Camera");
    camera->Add<Camera>();
    RestingPace::Instance();
    RunFor(RestingPace::SettleSeconds / 2);
    EXPECT_FALSE(Application::IsResting());
    // One and a half settle times have now passed in all, so the moment of coming to rest must lie
    // between the two checks.
    RunFor(RestingPace::SettleSeconds);
    EXPECT_TRUE(Application::IsResting());

    // Both halves of each pair are a change: releasing the key, moving the mouse on to 310 and
    // returning the camera count as well, so more than a full settle time is run after
    // wake(false).
    const std::function<void(bool)> wakings[] = {
        [](bool on) { Input::Inject::Key(KeyCode::W, on); },
        [](bool on) { Input::Inject::Mouse(on ? Vector2(300, 200) : Vector2(310, 200)); },
        [camera](bool on) { camera->SetPosition(on ? Vector3(10, 0, 0) : Vector3()); },
    };
    for (const auto& wake : wakings) {
        wake(true);
        RunFrames();
        EXPECT_FALSE(Application::IsResting());
        wake(false);
        RunFor(RestingPace::SettleSeconds + 0.1);
        EXPECT_TRUE(Application::IsResting());
    }
    // The app is resting at this point, so taking the node away has to end the rest itself.
    RestingPace::Instance()->GetNode()->Destroy();
    RunFrames();
    EXPECT_FALSE(Application::IsResting()) << "The next session starts awake";
}

class RestingIsland : public IslandSession {
protected:
    /// An animal that walks to and fro for a long while, `away` from the player.
    static void Roam(const std::string& id, Vector3 away) {
        WorldPosition from, to;
        from.SetFromClientPosition(Me().CurrentPosition() + away);
        to.SetFromClientPosition(Me().CurrentPosition() + away + Vector3(300, 0, 0));
        const double now = Connections::Frontend().GetBufferedServerTime();
        std::vector<Messages::Location> path;
        // Points one second apart alternate between the two ends: leg 0 is at from, leg 1 at to,
        // and the last, leg 39, at to again at now + 39. The animal thus has 300 units to cover
        // each second.
        for (int leg = 0; leg < 40; ++leg)
            path.push_back({.Position = leg % 2 ? to : from, .Yaw = 90, .Time = now + leg});
        const Messages::Movement walk{"Walk", MotionOption::LOOPING, 1, 0, path};
        Connections::Frontend().PushPacket(Messages::AppearAnimal{.EntityId = id,
                                                                  .EntityType = 2003,
                                                                  .IsAlive = true,
                                                                  .Display = {.EntityId = id, .BaseScale = 1},
                                                                  .Level = 1,
                                                                  .Move = {.EntityId = id, .Movements = {walk}}});
        // A failed ASSERT returns from Roam only; the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return AnimalManager::Instance()->GetAnimal(id) != nullptr; }));
    }

    /// Whether the island rests after it has had time to settle, the animals walking on meanwhile.
    static bool Rests() {
        RunFor(RestingPace::SettleSeconds + 0.5);
        return Application::IsResting();
    }
};

TEST_F(RestingIsland, AnAnimalWalkingOutOfViewLetsTheIslandRestAndOneInViewDoesNot) {
    Land();
    RestingPace::Instance();
    Roam("far", Vector3(40000, 0, 40000));
    EXPECT_TRUE(Rests()) << "An animal that no camera shows changes no pixel";
    // The near animal comes second because it would keep the island awake during the far one's
    // check.
    Roam("near", Vector3(300, 0, 0));
    EXPECT_FALSE(Rests()) << "One in view walks on";
}

} // namespace
} // namespace Tarvish
