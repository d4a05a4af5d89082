#include "logic/music/MmlParser.h"

#include <gmock/gmock.h>

namespace Tarvish::MML {
namespace {

struct Parsed {
    MMLParser::TimedNotes Notes;
    int Tempo = 0;
};

Parsed Parse(std::string_view text) {
    Parsed parsed;
    parsed.Notes = MMLParser::ToNotes(text, parsed.Tempo).value();
    return parsed;
}

double Seconds(const Note& note) {
    return std::chrono::duration<double>(note.Length).count();
}

TEST(MmlParser, ANoteTakesTheStateOfTheTrack) {
    const auto parsed = Parse("o4c");
    ASSERT_EQ(parsed.Notes.size(), 1u);
    const auto& [start, note] = parsed.Notes[0];
    EXPECT_EQ(start, 0);
    EXPECT_EQ(note.GetStep(), 48);
    EXPECT_DOUBLE_EQ(Seconds(note), 0.5);
    EXPECT_FLOAT_EQ(note.Volume, 8.0f / 15);
    EXPECT_EQ(parsed.Tempo, 120);
}

TEST(MmlParser, AccidentalsAndNumbersNameTheirSteps) {
    const struct {
        const char* Text;
        int Step;
    } cases[] = {{"c+", 49}, {"c#", 49},  {"d-", 49}, {"b+", 60},   {"c-", 47}, {"e+", 53},  {"n48", 48},
                 {"n0", 0},  {"n13", 13}, {"n5", 5},  {"o2>c", 36}, {"<c", 36}, {"o9c", 108}};
    for (const auto& [text, step] : cases) {
        const auto parsed = Parse(text);
        ASSERT_EQ(parsed.Notes.size(), 1u) << text;
        EXPECT_EQ(parsed.Notes[0].second.GetStep(), step) << text;
    }
    const auto sharp = Parse("n13").Notes[0].second;
    EXPECT_EQ(sharp.Octave, 1);
    EXPECT_TRUE(sharp.Sharp);
}

TEST(MmlParser, LengthsRestsAndTemposMoveTheNotes) {
    const struct {
        const char* Text;
        std::vector<double> Starts;
        std::vector<double> Lengths;
    } cases[] = {
        {"l8c", {0}, {0.25}},
        {"c4.", {0}, {0.75}},
        {"r.c", {0.75}, {0.5}},
        {"l4.c", {0}, {0.75}},
        {"c&c", {0, 0.5}, {0.5, 0.5}},
        {"t60c t120c", {0, 0.5}, {1, 0.5}}, // A tempo rescales where later notes start from the track's start.
        {"c12", {0}, {2}},                  // "12" reads as a whole note and an ignored 2.
        {"t1\n20c", {0}, {0.5}},
        {"t1200c", {0}, {0.5}},
        {"hx=c", {0}, {0.5}},
    };
    for (const auto& [text, starts, lengths] : cases) {
        const auto parsed = Parse(text);
        ASSERT_EQ(parsed.Notes.size(), starts.size()) << text;
        for (std::size_t index = 0; index < starts.size(); ++index) {
            EXPECT_DOUBLE_EQ(parsed.Notes[index].first, starts[index]) << text;
            EXPECT_NEAR(Seconds(parsed.Notes[index].second), lengths[index], 1e-6) << text;
        }
    }
    EXPECT_EQ(Parse("t60c t120c").Tempo, 120);
}

TEST(MmlParser, VolumesAreNotBoundedButNumbersMustFit) {
    EXPECT_FLOAT_EQ(Parse("v0c").Notes[0].second.Volume, 0);
    EXPECT_FLOAT_EQ(Parse("v30c").Notes[0].second.Volume, 2);
    int tempo = 0;
    EXPECT_FALSE(MMLParser::ToNotes("v99999999999c", tempo));
    EXPECT_FALSE(MMLParser::ToNotes("n3000000000", tempo));
    EXPECT_TRUE(Parse("").Notes.empty());
    EXPECT_EQ(Parse("").Tempo, 120);
}

TEST(MmlParser, ATempoOfNothingLeavesTimeAsItWas) {
    const auto parsed = Parse("t90 t0 c c");
    ASSERT_EQ(parsed.Notes.size(), 2u);
    EXPECT_EQ(parsed.Tempo, 90);
    EXPECT_TRUE(std::isfinite(parsed.Notes[1].first));
    EXPECT_NEAR(parsed.Notes[1].first, 60.0 / 90, 1e-9);
}

} // namespace
} // namespace Tarvish::MML
