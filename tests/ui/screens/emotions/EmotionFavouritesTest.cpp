/*
 * Drives the favourites screen from emotion tables made for the test. Each test copies the loaded
 * table, changes the copy and gives it to the player's Emotional, which the screen's lists then
 * show. Emotional belongs to the shared SocialSystem, so both tests replace its contents through
 * Init and Set before they open the screen. One test measures the emoticon list with no favourites
 * and with 150; the other clicks the star and the body of a motion that is for sale. Frames are
 * skipped after each change, so that the widgets catch up before they are read.
 */
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "data/social/Emotions.h"
#include "data/util/Loader.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/emotions/EmotionFavoritesGroup.h"
#include "ui/screens/emotions/FavoritesEmotionWidgets.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Testing;

constexpr int Many = 150;

/// Every favourite taken off or put on; the collection sorts itself with each.
void SetAllFavourites(bool favourite) {
    auto& emotional = SocialSystem::Instance()->Emotional();
    // The keys are copied out first: setting a favourite reorders the very collection that the
    // loop would be walking, which could skip or repeat entries.
    std::vector<std::string> keys;
    for (const auto& emoticon : emotional.Emoticons()) keys.push_back(emoticon->Key);
    for (const auto& key : keys) emotional.SetEmoticonFavorite(key, favourite);
}

/// A hundred and fifty emoticons that the player owns, drawn with the game's own pictures, none of them a favourite
/// yet.
void OwnManyEmoticons() {
    Yaml::Util::Loader::Load();
    // A copy, so that the table shared by the whole program keeps its own emoticons.
    Yaml::Emotions table = *Yaml::Emotions::Instance();
    const std::vector<Yaml::Emoticon> pictures = table.Emoticons;
    table.Emoticons.clear();
    for (int index = 0; index < Many; ++index) {
        // The pictures are reused in turn: with 4 of them, index 5 takes picture 1.
        Yaml::Emoticon emoticon = pictures[index % pictures.size()];
        // Without an id of its own, every copy of a picture would share one key, and favourites
        // are set by key.
        emoticon.Id = "many_" + std::to_string(index);
        // Set below is given empty lists, so it is this flag that makes the emoticons the
        // player's.
        emoticon.Free = true;
        table.Emoticons.push_back(emoticon);
    }
    auto& emotional = SocialSystem::Instance()->Emotional();
    emotional.Init(table);
    emotional.Set({}, {});
    SetAllFavourites(false);
}

TEST(EmotionFavourites, AnEmptyFavouritesKeepsOneRowAndEveryCellOfALongListCanBeReached) {
    Display display;
    GameManager::Instance();
    display.Skip(0.1);
    StartScreens({"emotions/"});
    OwnManyEmoticons();
    auto& group = *UIManager::FindScript<EmotionFavoritesGroup>();
    group.Open();
    group.SelectTab(EmotionFavoritesGroup::EmoticonTab);
    display.Skip(0.3);

    auto& list = *group.GetNode()->Find("Content/Emoticons/Lists")->Get<QScrollView>();
    // Section 0 holds the favourites and section 1 the other emoticons.
    ASSERT_EQ(list.Nodes.Count(), 2);
    const auto grid = [&](int section) { return list.Nodes[section]->Find("Grid")->Get<UIWidget>(); };
    // Read from the tree at each call, so the same lambda serves before and after the favourites
    // change.
    const auto cells = [&](int section) { return list.Nodes[section]->GetAllInChildren<FavoritesEmoticonWidget>(); };
    EXPECT_TRUE(cells(0).empty());
    EXPECT_TRUE(list.Nodes[0]->Find("Blank")->IsActive());
    // As tall as one row of the others, whose cells are scaled to fill their rows.
    const float cell = cells(1).front()->GetNode()->LocalScale().y * 72;
    // The empty section keeps the height of one row and 8 above and below it. At a scale of 1.25 a
    // cell is 90 high, and the grid should be 106, give or take 1.5.
    EXPECT_NEAR(grid(0)->Height(), cell + 2 * 8, 1.5f);
    EXPECT_GT(grid(1)->Height(), 3 * cell) << "they take several rows";

    // All are favourites: the list is longer than its view, and its end can be scrolled to.
    SetAllFavourites(true);
    display.Skip(0.3);
    // Each favourite has a cell of its own, even those far outside the view, so back() below
    // really is the last of the 150.
    ASSERT_EQ(cells(0).size(), static_cast<std::size_t>(Many));
    EXPECT_GT(list.ContentsLength(), list.ViewLength());
    list.MoveToEnd(1, true);
    display.Skip(0.3);
    const UIWidget& view = *group.GetNode()->Find("Content/Emoticons/Lists")->Get<UIWidget>();
    const UIWidget& last = *cells(0).back()->GetNode()->Get<UIWidget>();
    // Y grows upward: the last cell's lower corner may not lie below that of the view, with half a
    // unit allowed for rounding.
    EXPECT_GE(last.WorldCorners()[0].y, view.WorldCorners()[0].y - 0.5f) << "the last favourite in view";
    group.Close();
}

TEST(EmotionFavourites, AMotionForSaleSaysSoAndIsPreviewedButNeverMadeAFavourite) {
    Display display;
    GameManager::Instance();
    display.Skip(0.1);
    StartScreens({"popups/", "alarms/", "emotions/"});
    Yaml::Util::Loader::Load();
    Yaml::Emotions table = *Yaml::Emotions::Instance();
    table.Motions.clear();
    // The two motions differ in what makes them listed: the wave is free and so already the
    // player's, while the cheer is only available to buy.
    table.Motions["wave"] = {.MotionNames = {"Emotion_Wave"}, .Name = Gettext("wave"), .Free = true};
    table.Motions["cheer"] = {.MotionNames = {"Emotion_Cheer"}, .Name = Gettext("cheer"), .Available = true};
    auto& emotional = SocialSystem::Instance()->Emotional();
    emotional.Init(table);
    emotional.Set({}, {});
    // As the server's storage keeps them: the wave alone is a favourite.
    const Bytes stored = Json::WriteToBytes(std::vector<std::vector<std::string>>{{"wave"}, {}});
    emotional.LoadFavorites(&stored);
    auto& group = *UIManager::FindScript<EmotionFavoritesGroup>();
    group.Open();
    group.SelectTab(EmotionFavoritesGroup::MotionTab);
    display.Skip(0.3);

    FavoritesMotionWidget* forSale = nullptr;
    // Cells without data are skipped, and the cheer is found by its key, wherever the list has
    // placed it.
    for (auto* cell : group.GetNode()->Find("Content/Motions/Lists")->GetAllInChildren<FavoritesMotionWidget>())
        if (cell->Data() && cell->Data()->Key == "cheer") forSale = cell;
    ASSERT_NE(forSale, nullptr) << "a motion for sale is listed among the others";
    // Passed through the translation lookup, so the comparison holds in whatever language the
    // screen speaks.
    const std::string notice = L10N::T::_("상점에서 구입할 수 있는 감정표현입니다.");
    // Only active labels count, since a notice that has gone may leave its label behind with the
    // text still in it.
    const auto says = [&] {
        for (const UILabel* label : Named("Messages").GetAllInChildren<UILabel>())
            if (label->GetNode()->IsActive() && label->GetText() == notice) return true;
        return false;
    };

    Click(*forSale->GetNode()->Find("Star"));
    display.Skip(0.2);
    EXPECT_TRUE(says()) << "its star says where it is had";
    EXPECT_FALSE(emotional.GetMotion("cheer")->Favorite()) << "and changes nothing";
    // Checked before the body is clicked, while a preview could only have come from the star.
    EXPECT_EQ(group.PreviewedMotion(), nullptr) << "nor previews it";

    // The first notice has to be gone before the second click, or it would pass for the notice of
    // that click.
    display.Skip(3.5);
    ASSERT_FALSE(says());
    Click(*forSale->GetNode()->Find("Name"));
    display.Skip(0.2);
    EXPECT_TRUE(says()) << "its body says so too";
    ASSERT_NE(group.PreviewedMotion(), nullptr);
    EXPECT_EQ(group.PreviewedMotion()->Key, "cheer") << "and still previews it";
    group.Close();
}

} // namespace
} // namespace Tarvish
