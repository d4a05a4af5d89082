#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/movie/FullScreenMovieGroupBase.h"

namespace Tarvish::Testing {
namespace {

class FullScreenMovieTest : public GameSession {
protected:
    void Play(const std::string& address) {
        WriteContent("movies/short.json", R"({"material": "movies/title", "width": 16, "height": 9, "seconds": 20})");
        FullScreenMovieGroupBase::Play(address, true, {this, [this] { ++Finishes; }});
    }

    void HoldFor(double seconds) {
        MoveMouse({400, 300});
        SetKey(KeyCode::Mouse0, true);
        RunFor(seconds);
        Release();
    }

    int Finishes = 0;
};

TEST_F(FullScreenMovieTest, CallsBackOnceHoweverTheMovieEnds) {
    Play("short");
    EXPECT_EQ(Finishes, 1) << "without the screen";

    StartScreens({"movie/"});
    Play("https://example.invalid/film.mp4");
    RunFrames(2);
    EXPECT_EQ(Finishes, 2) << "when it cannot be played";

    Play("short");
    Strike(KeyCode::Escape);
    RunFor(19);
    EXPECT_EQ(Finishes, 2);
    RunFor(2);
    EXPECT_EQ(Finishes, 3);
    EXPECT_FALSE(UIBase::HasOpenedUI());
}

TEST_F(FullScreenMovieTest, OnlyAFullHoldWhileTheCaptionShowsSkips) {
    StartScreens({"movie/"});
    Play("short");
    RunFrames(2);
    HoldFor(2);
    RunFor(1);
    HoldFor(0.5);
    RunFor(2);
    EXPECT_EQ(Finishes, 0);
    HoldFor(2);
    EXPECT_EQ(Finishes, 1);
}

} // namespace
} // namespace Tarvish::Testing
