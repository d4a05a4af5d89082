#include "render/pacing/RestingPace.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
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
    RunFor(RestingPace::SettleSeconds);
    EXPECT_TRUE(Application::IsResting());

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
    RestingPace::Instance()->GetNode()->Destroy();
    RunFrames();
    EXPECT_FALSE(Application::IsResting()) << "The next session starts awake";
}

} // namespace
} // namespace Tarvish
