/*
 * Checks that note sequences become MIDI bytes and come back, with one handmade file as the
 * reference. The write test expects its exact bytes, the read test takes them apart, and the
 * refusal test damages copies of them at fixed offsets, so a change to the reference has to be
 * carried through there.
 */
#include "core/music/MidiFile.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace std::string_literals;

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes += static_cast<char>(value);
    return bytes;
}

// A middle C of one beat at 80 beats a minute, 192 ticks a beat, as the game writes it.
const std::string MiddleC = Bytes({0x4D, 0x54, 0x68, 0x64, 0,    0,    0,    6,    0, 1, 0,    1,    0, 0xC0, // header
                                   0x4D, 0x54, 0x72, 0x6B, 0,    0,    0,    0x14,                            // track
                                   0,    0xFF, 0x51, 3,    0x0B, 0x71, 0xB0,                                  // tempo
                                   0,    0x90, 0x3C, 0x7F, 0x81, 0x40, 0x80, 0x3C, 0, 1, 0xFF, 0x2F, 0});     // notes

TEST(MidiFile, WritesTheTempoNotesWithRunningStatusAndTheEndOfTrack) {
    Midi::Sequence sequence{.Division = 192};
    auto& events = sequence.Tracks.emplace_back().Events;
    events = {Midi::Tempo(0, 750'000),
              {.Tick = 0, .Status = 0x90, .Data1 = 60, .Data2 = 127},
              {.Tick = 192, .Status = 0x80, .Data1 = 60, .Data2 = 0}};
    // The end of track is not among the events; the writer adds it, one tick after the last.
    EXPECT_EQ(Midi::Write(sequence), MiddleC);

    events.push_back({.Tick = 200, .Status = 0x80, .Data1 = 62});
    const std::string twoOffs = Midi::Write(sequence);
    EXPECT_NE(twoOffs.find(Bytes({0x80, 0x3C, 0, 8, 0x3E, 0})), std::string::npos) << "the second off keeps the status";
}

TEST(MidiFile, ReadsWhatItWritesAndRunningStatusOfOthers) {
    const auto sequence = Midi::Read(MiddleC);
    ASSERT_TRUE(sequence);
    EXPECT_EQ(sequence->Division, 192);
    ASSERT_EQ(sequence->Tracks.size(), 1u);
    const auto& events = sequence->Tracks[0].Events;
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(Midi::TempoOf(events[0]), 750'000u);
    EXPECT_EQ(events[2].Tick, 192u);
    EXPECT_EQ(events[2].Command(), Midi::NoteOff);
    EXPECT_EQ(events[3].MetaType, Midi::MetaEndOfTrack);

    // Note-ons under one status, and a chunk of an unknown kind before the track.
    const std::string others =
        Bytes({0x4D, 0x54, 0x68, 0x64, 0,    0,    0, 6, 0, 0,  0, 1,    0,  0x60, 'X', 'Y', 'Z', 'W', 0,    0, 0,
               1,    7,    0x4D, 0x54, 0x72, 0x6B, 0, 0, 0, 10, 0, 0x92, 64, 90,   10,  67,  0,   0,   0xC2, 5});
    const auto read = Midi::Read(others);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Tracks[0].Events.size(), 3u);
    // The second note has no status byte and inherits 0x92. Its velocity of 0 does not turn the
    // status into a note-off.
    EXPECT_EQ(read->Tracks[0].Events[1].Status, 0x92);
    EXPECT_EQ(read->Tracks[0].Events[1].Data1, 67);
    EXPECT_EQ(read->Tracks[0].Events[1].Tick, 10u);
    EXPECT_EQ(read->Tracks[0].Events[2].Data1, 5);
}

TEST(MidiFile, AWaitLongerThanAFileHoldsIsShortenedSoThatItReadsBack) {
    // The largest wait that four bytes of seven bits each can hold.
    constexpr std::uint32_t Longest = 0x0FFF'FFFF;
    Midi::Sequence sequence{.Division = 192};
    sequence.Tracks.emplace_back().Events = {{.Tick = 0, .Status = 0x90, .Data1 = 60, .Data2 = 127},
                                             {.Tick = 3 * Longest, .Status = 0x80, .Data1 = 60},
                                             {.Tick = 3 * Longest + 10, .Status = 0x90, .Data1 = 62, .Data2 = 90}};
    const auto read = Midi::Read(Midi::Write(sequence));
    ASSERT_TRUE(read);
    const auto& events = read->Tracks[0].Events;
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].Tick, Longest);
    // With the first wait cut to Longest, the gap from the tick written to the third event is 2 *
    // Longest + 10, which is cut to Longest again.
    EXPECT_EQ(events[2].Tick, 2 * Longest) << "the next wait is shortened too, and the order kept";
    EXPECT_EQ(events[2].Data1, 62);
}

TEST(MidiFile, RefusesWhatIsNoFileOrPassesItsBounds) {
    std::string timeCode = MiddleC;
    // Byte 12 is the high byte of the division; its top bit marks time code instead of ticks a
    // beat.
    timeCode[12] = static_cast<char>(0xE7);
    std::string manyTracks = MiddleC;
    manyTracks[11] = static_cast<char>(Midi::MaxTracks + 1);
    std::string longChunk = MiddleC;
    // Byte 18 is the top of the track's length, which now runs far past the end of the data.
    longChunk[18] = 0x7F;
    for (const std::string& bytes : {""s, "MThd"s, MiddleC.substr(0, MiddleC.size() - 3), timeCode, manyTracks,
                                     longChunk, "RIFF"s + MiddleC.substr(4), std::string(Midi::MaxFileBytes + 1, 'M')})
        EXPECT_FALSE(Midi::Read(bytes)) << testing::PrintToString(bytes.substr(0, 20));
}

} // namespace
} // namespace Tarvish
