/*
 * Checks how the usable emoticons and motions are listed, which favourites get a number, and how
 * favourites are stored and loaded. Each test fills an Emotional from one small table with Init
 * and then names the owned keys with Set; until then no emoticon has an index. Keys and Indexes
 * flatten the resulting lists, so order and numbering are compared whole. The steps inside a test
 * build on the state left by the ones before and cannot be reordered.
 */
#include "logic/social/emotions/Emotional.h"

#include "core/json/Json.h"
#include "data/social/Emotions.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Logic::Social::Emotional;
using testing::ElementsAre;

/// Emoticons a to d, of which only a is free; motions m1 (free) and m2 (for sale).
Yaml::Emotions Table() {
    Yaml::Emotions table;
    // The id is wrapped in a string_view because comparing two const char* would compare
    // addresses, not text.
    for (const char* id : {"a", "b", "c", "d"})
        table.Emoticons.push_back(
            {.Id = id, .Free = std::string_view(id) == "a", .Icon = std::string("emoticon_") + id});
    table.Motions.insert({"m1", {.MotionNames = {"Emotion_Wave"}, .Name = "Wave", .Free = true}});
    table.Motions.insert({"m2", {.MotionNames = {"Emotion_Bow"}, .Name = "Bow", .Available = true}});
    return table;
}

template <class List>
std::vector<std::string> Keys(const List& emotions) {
    std::vector<std::string> keys;
    for (const auto& emotion : emotions) keys.push_back(emotion->Key);
    return keys;
}

template <class List>
std::vector<int> Indexes(const List& emotions) {
    std::vector<int> indexes;
    // An emotion without an index reads as -1, which cannot be confused with the first index, 0.
    for (const auto& emotion : emotions) indexes.push_back(emotion->FavoriteIndex().value_or(-1));
    return indexes;
}

TEST(Emotional, TheFirstAvailabilityNumbersTheFavouritesAndALaterOneBringsTheNewOnesFirst) {
    Emotional emotional;
    emotional.Init(Table());
    EXPECT_THAT(Indexes(emotional.Emoticons()), ElementsAre(-1, -1, -1, -1));

    // The free a is usable without being named, so a, b and c get 0, 1 and 2.
    emotional.Set({"m1"}, {"b", "c"});
    EXPECT_THAT(Keys(emotional.Emoticons()), ElementsAre("a", "b", "c", "d"));
    // d is a favourite too, but its index counts only while it is usable.
    EXPECT_THAT(Indexes(emotional.Emoticons()), ElementsAre(0, 1, 2, -1));
    EXPECT_FALSE(emotional.HasNewNotifiaction());

    int changes = 0;
    emotional.Changed.Add(&emotional.EmoticonNotification, [&] { ++changes; });
    // The newly owned d takes index 0 and moves a, b and c on to 1, 2 and 3. A new motion arrives
    // in the same call, yet the listener runs once.
    emotional.Set({"m1", "m2"}, {"b", "c", "d"});
    EXPECT_THAT(Keys(emotional.Emoticons()), ElementsAre("d", "a", "b", "c"));
    EXPECT_THAT(Indexes(emotional.Emoticons()), ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(emotional.GetEmoticon("d")->Badge().On());
    EXPECT_TRUE(emotional.GetMotion("m2")->Badge().On());
    EXPECT_TRUE(emotional.HasNewNotifiaction());
    EXPECT_EQ(changes, 1);

    // Losing b, which is not free, takes it out of the numbering.
    emotional.Set({"m1", "m2"}, {"c", "d"});
    EXPECT_FALSE(emotional.GetEmoticon("b")->Available());
    EXPECT_FALSE(emotional.GetEmoticon("b")->FavoriteIndex());
    EXPECT_TRUE(emotional.GetEmoticon("a")->Available());
    EXPECT_TRUE(emotional.SaveDirty());
}

TEST(Emotional, FavouritesGoToTheEndComeBackFromStorageAndIgnoreWhatIsNotOwned) {
    Emotional emotional;
    emotional.Init(Table());
    emotional.Set({"m1", "m2"}, {"a", "b", "c"});
    // Removing and restoring the star puts b behind c: a, b, c becomes a, c, b. The unowned d
    // stays last.
    emotional.SetEmoticonFavorite("b", false);
    emotional.SetEmoticonFavorite("b", true);
    EXPECT_THAT(Keys(emotional.Emoticons()), ElementsAre("a", "c", "b", "d"));

    int changes = 0;
    emotional.Changed.Add(&emotional.EmoticonNotification, [&] { ++changes; });
    // None of these changes anything: d is not owned, a is a favourite already, and the last key
    // is not in the table.
    emotional.SetEmoticonFavorite("d", false);
    emotional.SetEmoticonFavorite("a", true);
    emotional.SetEmoticonFavorite("missing", true);
    EXPECT_EQ(changes, 0);

    // The stored value holds two lists, motions first and emoticons second, each in favourite
    // order. Loading replaces the old favourites, so b, which is not named, loses its star.
    const Bytes stored = Json::WriteToBytes(std::vector<std::vector<std::string>>{{"m2"}, {"c", "a"}});
    emotional.LoadFavorites(&stored);
    EXPECT_THAT(Keys(emotional.Emoticons()), ElementsAre("c", "a", "b", "d"));
    EXPECT_FALSE(emotional.GetEmoticon("b")->Favorite());
    EXPECT_THAT(Keys(emotional.Motions()), ElementsAre("m2", "m1"));
    EXPECT_EQ(Json::Read<std::vector<std::vector<std::string>>>(emotional.FavoritesValue()),
              (std::vector<std::vector<std::string>>{{"m2"}, {"c", "a"}}));

    // A value with fewer than two lists leaves the favourites as they are.
    const Bytes short_ = Json::WriteToBytes(std::vector<std::vector<std::string>>{{"m1"}});
    // Had this single list been applied, m1 would lead the motions.
    emotional.LoadFavorites(&short_);
    EXPECT_THAT(Keys(emotional.Motions()), ElementsAre("m2", "m1"));
}

} // namespace
} // namespace Tarvish::Testing
