#include "logic/music/Concert.h"

#include "app/GameManager.h"
#include "net/messages/music/Concerts.h"

#include <gmock/gmock.h>

namespace Tarvish::Logic::Music {
namespace {

Messages::Bandstand Record(OrderedMap<int, Messages::Band> bands, std::string host = "leader") {
    return {.Host = std::move(host), .Bands = std::move(bands)};
}

TEST(Concert, APartWithAPlayerAndASheetButNoInstrumentHoldsEveryoneBack) {
    Concert concert({.EntityId = "campfire"});
    int playable = -1;
    concert.Set(Record({{0, {.Musician = "a", .MusicName = "Song"}}}));
    EXPECT_FALSE(concert.IsPlayable(playable)) << "a sheet and a player without an instrument";
    concert.Set(Record(
        {{0, {.Musician = "a", .MusicName = "Song", .Timbre = "guitar"}}, {2, {.Musician = "b", .Timbre = "piano"}}}));
    EXPECT_TRUE(concert.IsPlayable(playable)) << "a part without a sheet does not block the start";
    EXPECT_EQ(playable, 1);
    concert.Set(Record({}));
    EXPECT_FALSE(concert.IsPlayable(playable));
    EXPECT_EQ(playable, 0);
}

TEST(Concert, EachRecordReplacesEveryPartAndTellsOnlyOfChanges) {
    Concert concert({.EntityId = "campfire"});
    ASSERT_EQ(concert.Tracks.size(), 6u);
    int changes = 0;
    const Owner listening;
    concert.Tracks[3]->PlayerId.Changed.Add(&listening, [&](const std::string&) { ++changes; });
    concert.Set(Record({{3, {.Musician = "c", .Timbre = "drum"}}}));
    concert.Set(Record({{3, {.Musician = "c", .Timbre = "drum"}}}));
    EXPECT_EQ(changes, 1) << "the same player again is no change";
    concert.Set(Record({{1, {.Musician = "d"}}}));
    EXPECT_EQ(concert.Tracks[3]->PlayerId.Value(), "") << "a part missing from the record is free";
    EXPECT_EQ(concert.Tracks[3]->Timbre.Value(), "");
    EXPECT_EQ(concert.Tracks[1]->PlayerId.Value(), "d");
    EXPECT_EQ(changes, 2);
}

TEST(Concert, OnlyTheLocalPlayerLeadingIsTheHost) {
    GameManager::PlayerId = "me";
    Concert concert({.EntityId = "campfire"});
    concert.Set(Record({}, "me"));
    EXPECT_TRUE(concert.IsHost());
    concert.Set(Record({}, "someone"));
    EXPECT_FALSE(concert.IsHost());
    GameManager::PlayerId.clear();
    concert.Set(Record({}, ""));
    EXPECT_FALSE(concert.IsHost()) << "nobody leads, even for a player without an id";
}

} // namespace
} // namespace Tarvish::Logic::Music
