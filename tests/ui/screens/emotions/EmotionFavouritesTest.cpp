#include "app/GameManager.h"
#include "data/social/Emotions.h"
#include "data/util/Loader.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/emotions/EmotionFavoritesGroup.h"
#include "ui/screens/emotions/FavoritesEmotionWidgets.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Testing;

constexpr int Many = 150;

/// Every favourite taken off or put on; the collection sorts itself with each.
void SetAllFavourites(bool favourite) {
    auto& emotional = SocialSystem::Instance()->Emotional();
    std::vector<std::string> keys;
    for (const auto& emoticon : emotional.Emoticons()) keys.push_back(emoticon->Key);
    for (const auto& key : keys) emotional.SetEmoticonFavorite(key, favourite);
}

/// A hundred and fifty emoticons that the player owns, drawn with the game's own pictures, none of them a favourite
/// yet.
void OwnManyEmoticons() {
    Yaml::Util::Loader::Load();
    Yaml::Emotions table = *Yaml::Emotions::Instance();
    const std::vector<Yaml::Emoticon> pictures = table.Emoticons;
    table.Emoticons.clear();
    for (int index = 0; index < Many; ++index) {
        Yaml::Emoticon emoticon = pictures[index % pictures.size()];
        emoticon.Id = "many_" + std::to_string(index);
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
    ASSERT_EQ(list.Nodes.Count(), 2);
    const auto grid = [&](int section) { return list.Nodes[section]->Find("Grid")->Get<UIWidget>(); };
    const auto cells = [&](int section) { return list.Nodes[section]->GetAllInChildren<FavoritesEmoticonWidget>(); };
    EXPECT_TRUE(cells(0).empty());
    EXPECT_TRUE(list.Nodes[0]->Find("Blank")->IsActive());
    // As tall as one row of the others, whose cells are scaled to fill their rows.
    const float cell = cells(1).front()->GetNode()->LocalScale().y * 72;
    EXPECT_NEAR(grid(0)->Height(), cell + 2 * 8, 1.5f);
    EXPECT_GT(grid(1)->Height(), 3 * cell) << "they take several rows";

    // All are favourites: the list is longer than its view, and its end can be scrolled to.
    SetAllFavourites(true);
    display.Skip(0.3);
    ASSERT_EQ(cells(0).size(), static_cast<std::size_t>(Many));
    EXPECT_GT(list.ContentsLength(), list.ViewLength());
    list.MoveToEnd(1, true);
    display.Skip(0.3);
    const UIWidget& view = *group.GetNode()->Find("Content/Emoticons/Lists")->Get<UIWidget>();
    const UIWidget& last = *cells(0).back()->GetNode()->Get<UIWidget>();
    EXPECT_GE(last.WorldCorners()[0].y, view.WorldCorners()[0].y - 0.5f) << "the last favourite in view";
    group.Close();
}

} // namespace
} // namespace Tarvish
