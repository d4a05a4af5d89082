/*
 * Plays a twenty-second movie full screen and checks when the finish callback fires and which
 * texture the screen shows. The tests start a movie, let frames or seconds pass, and read the
 * fixture's running count of finishes. That count carries on through a test, so each expected
 * number includes the movies played before it.
 */
#include "data/progress/Story.h"
#include "engine/scene/Node.h"
#include "logic/progression/quests/QuestSystem.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/movie/FullScreenMovieGroupBase.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish::Testing {
namespace {

class FullScreenMovieTest : public GameSession {
protected:
    void Play(const std::string& address) {
        WriteShortMovie();
        FullScreenMovieGroupBase::Play(address, true, {this, [this] { ++Finishes; }});
    }

    void WriteShortMovie() {
        WriteContent("movies/short.json", R"({"material": "movies/title", "width": 16, "height": 9, "seconds": 20})");
    }

    /// The picture the screen shows while a movie plays.
    std::shared_ptr<Texture> Picture() {
        // Needs the movie screens to be started, because the screen found is used at once.
        auto* screen = UIManager::FindScript<FullScreenMovieGroupBase>();
        return screen->GetNode()->Find("Screen/Film")->Get<UITexture>()->GetMainTexture();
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
    // Escape does not skip: the count is still 2 after 19 of the 20 seconds, and the 2 seconds
    // that follow carry the movie past its end.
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
    // As long as the first hold, which did not skip. About 7.5 seconds have run when it ends, far
    // short of 20, so this finish is not the movie running out.
    HoldFor(2);
    EXPECT_EQ(Finishes, 1);
}

// The prologue is seen once and gives its player's picture up; a chapter's movie may be played again and keeps it.
TEST_F(FullScreenMovieTest, OnlyAMoviePlayedOnceGivesUpItsPicture) {
    StartScreens({"movie/"});
    WriteShortMovie();
    Yaml::Chapter chapter;
    chapter.Movie = {{"ko_KR", "short"}};
    const auto watch = [&](auto play) {
        play();
        RunFrames(2);
        // Held as a shared pointer, so the texture outlives its movie and no later one can take
        // its address, which the pointer comparisons below rely on.
        auto picture = Picture();
        RunFor(21);
        EXPECT_FALSE(Picture()) << "nothing shows once the movie has ended";
        return picture;
    };
    const auto chapterMovie = [&] { Logic::QuestSystem::PlayMovie(chapter, {this, [this] { ++Finishes; }}); };
    const auto first = watch(chapterMovie);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(watch(chapterMovie).get(), first.get());
    EXPECT_EQ(Finishes, 2);

    const auto once = [&] { Play("short"); };
    const auto prologue = watch(once);
    EXPECT_EQ(prologue.get(), first.get()) << "the picture kept from the chapter's movie";
    EXPECT_NE(watch(once).get(), prologue.get()) << "a fresh picture after a movie played once";
}

} // namespace
} // namespace Tarvish::Testing
