#include "logic/music/Music.h"

#include "core/music/MidiFile.h"

#include <gmock/gmock.h>
#include <snappy.h>

namespace Tarvish::Logic::Music {
namespace {

using testing::ElementsAre;
using testing::Pair;

Messages::Music Packed(const std::string& bytes) {
    std::string packed;
    snappy::Compress(bytes.data(), bytes.size(), &packed);
    return {.Name = "Song", .Data = Tarvish::Bytes(packed.begin(), packed.end())};
}

TEST(Music, ASheetRoundTripsThroughItsRecord) {
    Music music;
    music.Name = "Lullaby";
    music.Notes = {{60, 0, 1, 3, true}, {64, 0, 0.5f, 0, true}, {60, 192, 0, 3, false}, {64, 480, 0, 0, false}};
    const Messages::Music record = music.ToMessage();
    EXPECT_FLOAT_EQ(record.Duration, 480 * 0.75f / 192);

    const auto back = Music::Create(record);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Name, "Lullaby");
    EXPECT_EQ(back->Division, 192);
    EXPECT_EQ(back->Tempo, 750'000);
    // Written on channel 0, and at half volume 63 of 127.
    EXPECT_THAT(back->Notes, ElementsAre(Note{60, 0, 1, 0, true}, Note{64, 0, 63 / 127.0f, 0, true},
                                         Note{60, 192, 0, 0, false}, Note{64, 480, 0, 0, false}));
}

TEST(Music, EndsABeatAfterANoteThatStartsLast) {
    Music music;
    EXPECT_EQ(music.GetLastTick(), 0);
    EXPECT_EQ(music.ToMessage().Duration, 0);
    music.Notes = {{60, 480, 1, 0, true}};
    EXPECT_EQ(music.GetLastTick(), 672);
    EXPECT_FLOAT_EQ(music.TickToTimer(192), 0.75f);
    EXPECT_EQ(music.TimerToTick(1.5f), 384);
}

TEST(Music, ReadsAFileOfAnyOriginWithItsProgramsAndFirstTempo) {
    Midi::Sequence sequence{.Division = 96};
    sequence.Tracks.resize(2);
    sequence.Tracks[0].Events = {Midi::Tempo(0, 600'000),
                                 Midi::Tempo(10, 400'000),
                                 {.Tick = 0, .Status = 0xC2, .Data1 = 40},
                                 {.Tick = 0, .Status = 0xC5, .Data1 = 11},
                                 {.Tick = 5, .Status = 0xC2, .Data1 = 41},
                                 {.Tick = 20, .Status = 0x92, .Data1 = 70, .Data2 = 127}};
    sequence.Tracks[1].Events = {{.Tick = 20, .Status = 0x99, .Data1 = 36, .Data2 = 100},
                                 {.Tick = 30, .Status = 0x99, .Data1 = 36, .Data2 = 0},
                                 {.Tick = 40, .Status = 0x82, .Data1 = 70, .Data2 = 64}};
    std::map<int, std::optional<int>> programs;
    const auto music = Music::Create(*Midi::Read(Midi::Write(sequence)), &programs);
    ASSERT_TRUE(music);
    EXPECT_EQ(music->Tempo, 600'000);
    EXPECT_THAT(programs, ElementsAre(Pair(2, std::optional(40)), Pair(9, std::nullopt)));
    EXPECT_THAT(music->Notes, ElementsAre(Note{70, 20, 1, 2, true}, Note{36, 20, 100 / 127.0f, 9, true},
                                          Note{36, 30, 0, 9, false}, Note{70, 40, 64 / 127.0f, 2, false}));

    sequence.Tracks.resize(1);
    sequence.Tracks[0].Events = {{.Tick = 0, .Status = 0x90, .Data1 = 60, .Data2 = 1}};
    EXPECT_EQ(Music::Create(sequence)->Tempo, 500'000);
    EXPECT_FALSE(Music::Create(Midi::Sequence{.Division = 96}));

    // A tempo of nothing would put every time at infinity: the file keeps the default, a sheet counts no ticks.
    sequence.Tracks[0].Events.insert(sequence.Tracks[0].Events.begin(), Midi::Tempo(0, 0));
    const auto stopped = Music::Create(sequence);
    EXPECT_EQ(stopped->Tempo, 500'000);
    Music still;
    still.Tempo = 0;
    EXPECT_EQ(still.TimerToTick(3), 0);
}

TEST(Music, ARecordThatIsNoSheetGivesNone) {
    EXPECT_FALSE(Music::Create(Messages::Music{.Name = "Empty"}));
    EXPECT_FALSE(Music::Create(Messages::Music{.Data = Tarvish::Bytes{1, 2, 3}}));
    EXPECT_FALSE(Music::Create(Packed("MThd, but not a file")));
    // A block that claims to unpack to more than any file may hold is not unpacked.
    EXPECT_FALSE(Music::Create(Messages::Music{.Data = Tarvish::Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0}}));
}

TEST(Music, ImportsTheTextDialect) {
    const auto music = Music::CreateFromCorvaneMML("  MML@t120l4c;\n");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->Division, 120);
    EXPECT_EQ(music->Tempo, 500'000);
    EXPECT_THAT(music->Notes, ElementsAre(Note{60, 0, 8 / 15.0f, 0, true}, Note{60, 120, 0, 0, false}));
    const std::string bytes = music->ToBytes();
    EXPECT_NE(bytes.find("\x90\x3C\x43"), std::string::npos) << "velocity 67";
    EXPECT_FLOAT_EQ(music->ToMessage().Duration, 0.5f);

    const auto chord = Music::CreateFromCorvaneMML("MML@c,e,g;");
    ASSERT_TRUE(chord);
    EXPECT_EQ(std::ranges::count_if(chord->Notes, [](const Note& note) { return note.On && note.Tick == 0; }), 3);
    EXPECT_EQ(Music::CreateFromCorvaneMML("MML@t180c,t60c")->Tempo, 333'333);
    EXPECT_TRUE(Music::CreateFromCorvaneMML("mml@c"));

    for (const char* dropped : {"t120c", "MML@v0c", "MML@o0c", "MML@o9d", "MML@r1", ""})
        EXPECT_FALSE(Music::CreateFromCorvaneMML(dropped)) << dropped;
    // Below four beats a minute the tempo would not fit its three bytes.
    EXPECT_EQ(Music::CreateFromCorvaneMML("MML@t1c")->Tempo, 0xFFFFFF);
}

TEST(Music, ImportsOctavesGoingUpAndDown) {
    const auto music = Music::CreateFromCorvaneMML("MML@t120l4a>e<a>e<;");
    ASSERT_TRUE(music);
    std::vector<int> ons;
    for (const Note& note : music->Notes) {
        if (note.On) ons.push_back(note.Midi);
    }
    EXPECT_THAT(ons, ElementsAre(69, 76, 69, 76));
}

TEST(Music, ImportsTheXmlDialectUpToSixteenTracks) {
    std::string many = "<quellis><a></a><b> c </b>";
    for (int track = 0; track < 15; ++track) many += "<t>e</t>";
    many += "<t>g</t></quellis>";
    const auto music = Music::CreateFromQuellisMML(many);
    ASSERT_TRUE(music);
    EXPECT_EQ(std::ranges::count(music->Notes, 60, &Note::Midi), 2);
    EXPECT_EQ(std::ranges::count(music->Notes, 64, &Note::Midi), 28);
    EXPECT_EQ(std::ranges::count(music->Notes, 67, &Note::Midi), 0) << "the seventeenth child is not read";
    EXPECT_FALSE(Music::CreateFromQuellisMML("<other><t>c</t></other>"));
    EXPECT_FALSE(Music::CreateFromQuellisMML("<quellis><t>c</t>"));

    // A pasted text may nest as deep as its length allows, and is read as any other.
    std::string deep = "<quellis><t>";
    for (int level = 0; level < 100'000; ++level) deep += "<b>";
    deep += "c";
    for (int level = 0; level < 100'000; ++level) deep += "</b>";
    const auto nested = Music::CreateFromQuellisMML(deep + "</t></quellis>");
    ASSERT_TRUE(nested);
    EXPECT_EQ(std::ranges::count(nested->Notes, 60, &Note::Midi), 2);
}

TEST(Music, SheetsAreListedAndOrdered) {
    Messages::Musics musics;
    musics._Musics[1] = {.Name = "B"};
    musics._Musics[2] = {.Name = "A"};
    musics.SharedMusics["s"] = {.Name = "A"};
    const auto all = MusicsExtension::GetAllMusics(musics);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].first.SharedId, "s");
    EXPECT_EQ(all[1].first.Slot, 1);
    EXPECT_EQ(MusicsExtension::GetTotalMusicCount(musics), 3);
    EXPECT_EQ(MusicsExtension::GetTotalMusicCount({}), 0);

    const ListedMusic shared{MusicId("x"), {.Name = "Song"}};
    const ListedMusic third{MusicId(3), {.Name = "Song"}};
    const ListedMusic later{MusicId(0), {.Name = "Tune"}};
    std::vector<ListedMusic> list = {later, third, shared};
    std::ranges::sort(list, [](const auto& a, const auto& b) { return CompareMusic(a, b) < 0; });
    EXPECT_EQ(list[0].first.SharedId, "x");
    EXPECT_EQ(list[1].first.Slot, 3);
    EXPECT_EQ(list[2].first.Slot, 0);
    EXPECT_TRUE(MusicId(3).IsEqual(MusicId(3)));
    EXPECT_FALSE(MusicId("").IsEqual(MusicId("")));
}

} // namespace
} // namespace Tarvish::Logic::Music
