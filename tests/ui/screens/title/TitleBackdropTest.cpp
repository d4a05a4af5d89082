// The title slows down to its film while nobody touches it, and gives the game its pace back at once.
#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/movie/MoviePlayer.h"
#include "ui/screens/title/scene/TitleUIManager.h"

#include <cmath>

namespace Tarvish::Testing {
namespace {

class TitleBackdropTest : public GameSession {};

TEST_F(TitleBackdropTest, SlowsToItsFilmWhileNobodyTouchesTheTitle) {
    Application::SetTargetFrameRate(60);
    Node* root = Templates::Instantiate("ui/root");
    root->Add<TitleUIManager>();
    RunFor(1);
    EXPECT_EQ(Application::TargetFrameRate(), 60) << "at first";

    const auto* film = Scene::Find<MoviePlayer>();
    ASSERT_TRUE(film && film->FramesPerSecond() > 0);
    const int filmRate = static_cast<int>(std::ceil(film->FramesPerSecond()));
    ASSERT_LT(filmRate, 60);
    RunFor(2.5);
    EXPECT_EQ(Application::TargetFrameRate(), filmRate) << "the film's pace, once idle";

    MoveMouse({400, 300});
    RunFrames(1);
    EXPECT_EQ(Application::TargetFrameRate(), 60) << "as soon as the mouse moves";

    RunFor(2.5);
    EXPECT_EQ(Application::TargetFrameRate(), filmRate);
    root->Destroy();
    RunFrames(1);
    EXPECT_EQ(Application::TargetFrameRate(), 60) << "after the title";
}

} // namespace
} // namespace Tarvish::Testing
