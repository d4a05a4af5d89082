// The title slows down to its film while nobody touches it, and gives the game its pace back at once.
#include "core/text/LocalizeSystem.h"
#include "core/text/Strings.h"
#include "engine/app/Application.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/movie/MoviePlayer.h"
#include "ui/screens/title/scene/TitleUIManager.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tarvish::Testing {
namespace {

class TitleBackdropTest : public GameSession {};

// One title is taken through its whole life here: full pace at first, the film's pace once idle,
// full pace on a mouse move, idle again, then gone. The second idle stretch matters, since the
// destroy has to find the rate lowered for the last check to prove anything.
TEST_F(TitleBackdropTest, SlowsToItsFilmWhileNobodyTouchesTheTitle) {
    Application::SetTargetFrameRate(60);
    Node* root = Templates::Instantiate("ui/root");
    root->Add<TitleUIManager>();
    RunFor(1);
    EXPECT_EQ(Application::TargetFrameRate(), 60) << "at first";

    const auto* film = Scene::Find<MoviePlayer>();
    ASSERT_TRUE(film && film->FramesPerSecond() > 0);
    // The target rate is a whole number, so a fractional film rate is rounded up: 23.5 pictures a
    // second would ask for 24 frames, never fewer frames than pictures.
    const int filmRate = static_cast<int>(std::ceil(film->FramesPerSecond()));
    // A film at 60 or more would leave nothing to tell the slowed title from the full pace.
    ASSERT_LT(filmRate, 60);
    // With the second already run, this makes 3.5 seconds without input.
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

// Korean players read the game's name in Hangul over the title's film, everyone else in Latin letters.
TEST_F(TitleBackdropTest, TheLogoIsWrittenInTheLanguageOfTheTexts) {
    // The first pair spells out its type for the list; the second takes it over.
    for (const auto& [locale, korean] : {std::pair{"ko_KR", true}, {"en_US", false}}) {
        // The locale is set before the menu is made, and each round makes a new menu.
        LocalizeSystem::SetLocale(locale);
        Node* menu = Templates::Instantiate("ui/title/menu");
        Node* logo = menu->Find("Content/Logo");
        ASSERT_NE(logo, nullptr);
        logo->SetActive(true);
        const auto texture = logo->Get<UITexture>()->GetMainTexture();
        ASSERT_NE(texture, nullptr);
        // Both logos have "logo" in their names. Without this check, any unrelated texture would
        // pass the English round, which only asks that "logo_korean" be absent.
        EXPECT_TRUE(Strings::Contains(texture->Name, "logo")) << locale << ": " << texture->Name;
        EXPECT_EQ(Strings::Contains(texture->Name, "logo_korean"), korean) << locale << ": " << texture->Name;
        menu->Destroy();
        RunFrames(1);
    }
}

TEST_F(TitleBackdropTest, AFilmsPicturesAreLoadedWithItAndItPlaysWithTheNextFrame) {
    // Matches on the end of the name, so whatever path stands before it in the census does not
    // matter. The check that nothing is held yet gives the later ones their meaning: a picture
    // found after Load came with this film.
    const auto held = [](std::string_view name) {
        return std::ranges::any_of(Texture::Census(),
                                   [&](const Texture::Holding& texture) { return texture.Name.ends_with(name); });
    };
    // The title's own copies, the size of its frame.
    ASSERT_FALSE(held("movies/pictures/title/sky.png"));
    Node* node = Node::Create("Film");
    auto* film = node->Add<MoviePlayer>();
    // Their decoding begins while the rest of the scene is made, not with the frame that first draws them.
    film->Load("title");
    EXPECT_TRUE(held("movies/pictures/title/sky.png"));
    EXPECT_TRUE(held("movies/pictures/title/shore.png"));
    // The pictures are already held, but the player itself waits for a frame before it plays.
    EXPECT_EQ(film->CurrentState(), MoviePlayer::State::NotReady);
    RunFrames(1);
    EXPECT_EQ(film->CurrentState(), MoviePlayer::State::Playing);
    for (const Texture::Holding& texture : Texture::Census()) {
        if (texture.Name.ends_with("movies/pictures/title/sky.png"))
            EXPECT_EQ(std::pair(texture.Width, texture.Height), std::pair(960, 540)) << "no larger than its frame";
    }
    // The same player is given a name it cannot load, and it reports that as a state one frame
    // later.
    film->Load("missing");
    RunFrames(1);
    EXPECT_EQ(film->CurrentState(), MoviePlayer::State::Error);
    node->Destroy();
    RunFrames(1);
    EXPECT_FALSE(held("movies/pictures/title/sky.png")) << "let go of with the film";
}

} // namespace
} // namespace Tarvish::Testing
