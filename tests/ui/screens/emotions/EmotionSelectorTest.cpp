/*
 * Opens the emotion selector in two kinds of region and checks what it offers in each. The
 * favourites come from a table made for the test and go through Emotional, and the selector leaves
 * out those that the player does not own. The region is read from GameManager, so the selector is
 * hidden, the region replaced and the selector shown again, in that order. The hint's dismissal is
 * kept in Preferences and outlasts a single showing, so it is cleared before the first one.
 */
#include "ui/screens/emotions/EmotionSelector.h"
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "data/social/Emotions.h"
#include "data/util/Loader.h"
#include "logic/explore/Region.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/emotions/EmoticonWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Testing;

/// Fourteen favourite emoticons, of which the first is not the player's, and no motions at all.
void FavourFourteenEmoticons() {
    Yaml::Util::Loader::Load();
    Yaml::Emotions table = *Yaml::Emotions::Instance();
    const std::vector<Yaml::Emoticon> pictures = table.Emoticons;
    table.Emoticons.clear();
    table.Motions.clear();
    for (int index = 0; index < 14; ++index) {
        Yaml::Emoticon emoticon = pictures[index % pictures.size()];
        emoticon.Id = "face_" + std::to_string(index);
        // The rows are copied from real emoticons and bring their own flags, so both are
        // overwritten; a default emoticon left as it was could count as owned.
        emoticon.Default = false;
        // False for index 0 alone, which leaves 13 of the 14 owned.
        emoticon.Free = index != 0;
        table.Emoticons.push_back(emoticon);
    }
    auto& emotional = SocialSystem::Instance()->Emotional();
    emotional.Init(table);
    emotional.Set({}, {});
    // The unowned face_0 is made a favourite too, so that its absence later is the selector's
    // doing and not a gap in the data.
    for (int index = 0; index < 14; ++index) emotional.SetEmoticonFavorite("face_" + std::to_string(index), true);
}

TEST(EmotionSelector, PagesTheOwnedFavouritesAndOffersTheirScreenOnlyPastTheSafeHouse) {
    Display display;
    GameManager::Instance();
    display.Skip(0.1);
    StartScreens({"popups/", "emotions/"});
    // A value left by an earlier run would keep the guide hidden and fail the check that it shows.
    Preferences::SetBool(EmotionSelector::GuideWatchedKey, false);
    FavourFourteenEmoticons();
    auto& selector = *UIManager::Popup()->FindTooltip<EmotionSelector>();
    const auto shown = [&](std::string_view path) { return selector.GetNode()->Find(path)->IsActive(); };
    // Leaves the selector open in a fresh region of the given role. The wait after Hide lets the
    // earlier showing end before the next begins.
    const auto open = [&](Shared::Region::Role role) {
        selector.Hide();
        display.Skip(0.3);
        GameManager::Region = std::make_shared<Region>(role);
        selector.Show(Vector2{640, 360});
        display.Skip(0.3);
    };

    open(Shared::Region::Role::Safehouse);
    EXPECT_FALSE(shown("Modify")) << "favourites are not chosen before the safe house is left";
    EXPECT_FALSE(shown("Guide"));
    EXPECT_FALSE(shown("Motions/None")) << "nor is their absence pointed out";

    EXPECT_EQ(selector.FindNode("face_0"), nullptr) << "a favourite that is not the player's is left out";
    // Thirteen owned favourites: a full page, and a second with one of them and eleven empty sockets.
    std::string last;
    // Runs to the end without stopping, so the key kept is that of the last owned favourite in the
    // collection's own order, whatever that order is.
    for (const auto& emoticon : SocialSystem::Instance()->Emotional().Emoticons())
        if (emoticon->Favorite() && emoticon->Available()) last = emoticon->Key;
    // The sockets and the page label below are read with the second page showing, where this
    // lookup leaves the selector.
    ASSERT_NE(selector.FindNode(last), nullptr) << "the thirteenth, found on its page";
    int empty = 0;
    for (const EmoticonWidget* cell : selector.GetNode()->Find("Emoticons")->GetAllInChildren<EmoticonWidget>()) {
        // Only visible cells without a key are counted. With 12 places to a page, 13 favourites
        // leave 1 on the second page and 11 sockets empty.
        if (!cell->GetNode()->IsActive() || !cell->Key().empty()) continue;
        ++empty;
        // A cell may hold several sprites; one that shows the empty picture is enough.
        bool hinted = false;
        for (const UISprite* sprite : cell->GetNode()->GetAllInChildren<UISprite>())
            hinted |= sprite->GetSpriteName() == EmoticonWidget::EmptySprite;
        EXPECT_TRUE(hinted) << "an empty socket shows where an emoticon would go";
    }
    EXPECT_EQ(empty, 11);
    EXPECT_EQ(selector.GetNode()->Find("Emoticons/Page")->Get<UILabel>()->GetText(), "2 / 2");

    open(Shared::Region::Role::Rural);
    EXPECT_TRUE(shown("Modify"));
    EXPECT_TRUE(shown("Motions/None")) << "no favourite motion, where they can be chosen";
    ASSERT_TRUE(shown("Guide"));
    Click(*selector.GetNode()->Find("Guide/Dismiss"));
    display.Skip(0.2);
    EXPECT_FALSE(shown("Guide"));
    EXPECT_TRUE(EmotionSelector::IsGuideSeen());
    // Shown anew rather than only looked at again, to prove that the dismissal was stored and not
    // just hidden for this showing.
    open(Shared::Region::Role::Rural);
    EXPECT_FALSE(shown("Guide")) << "once dismissed, the hint is gone for good";

    selector.Hide();
    // The region is global, so it is cleared for later tests, after the selector that uses it has
    // been hidden.
    GameManager::Region = nullptr;
}

} // namespace
} // namespace Tarvish
