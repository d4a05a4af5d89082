// What reaches the speakers, and what happens where there are none. The sound library reads its settings once in a
// process, so every case runs in a fresh one of its own.
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "support/engine/Recording.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <thread>

namespace Tarvish {
namespace {

using namespace Testing;

constexpr std::string_view Bank = R"(<Bank>
  <events><Item key="hum" fade="0"><layers><Item files="hum.wav" loop="true"/></layers></Item></events>
  <gains><Item key="effects" value="0 0, 100 1"/></gains>
</Bank>)";

constexpr int Rate = 22050;
constexpr float Hertz = 441; // A whole number of periods in the file, so that it loops without a seam.
constexpr float Amplitude = 0.5f;

std::string Hum() {
    const auto words = [](std::initializer_list<std::uint32_t> values) {
        return std::string(reinterpret_cast<const char*>(values.begin()), values.size() * 4);
    };
    std::string samples;
    for (int index = 0; index < Rate; ++index) {
        const auto value = static_cast<std::int16_t>(Amplitude * 32767 * std::sin(2 * M_PI * Hertz * index / Rate));
        samples.append(reinterpret_cast<const char*>(&value), 2);
    }
    constexpr std::uint32_t MonoPcm = 0x0001'0001, TwoBytesOf16Bits = 0x0010'0002;
    const auto size = static_cast<std::uint32_t>(samples.size());
    return "RIFF" + words({36 + size}) + "WAVEfmt " + words({16, MonoPcm, Rate, Rate * 2, TwoBytesOf16Bits}) + "data" +
           words({size}) + samples;
}

/// Lets the device play for that long in real time, while frames run.
void Play(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

/// The number of failed expectations, each told on the error stream.
int Expect(bool holds, std::string_view what) {
    if (!holds) std::cerr << "expected " << what << "\n";
    return holds ? 0 : 1;
}

// A child that runs one case is not handed the sandbox of the tests, so it opens its own.
int RecordAHum() {
    const Sandbox sandbox;
    WriteContent("hum.wav", Hum());
    Recording recording(Sandbox::Current().Folder / "mix.wav");
    Audio::LoadBank(Bank, "bank");
    Audio::SetParameter("effects", 100);
    const auto hum = Audio::Post("hum");
    Play(0.2);
    const double loud = recording.Elapsed();
    Play(0.5);
    Audio::SetParameter("effects", 0);
    Play(0.2);
    const double muted = recording.Elapsed();
    Play(0.5);
    Audio::SetParameter("effects", 100);
    Play(0.3);
    const double stopped = recording.Elapsed();
    Audio::Stop(hum);
    Play(0.3);
    const Recording::Mix mix = recording.Finish();

    // A sine of that amplitude, alone in the middle between both speakers.
    const double expected = 20 * std::log10(Amplitude / std::sqrt(2.0) / std::sqrt(2.0));
    const double level = mix.Level(loud, loud + 0.4), silence = mix.Level(muted, muted + 0.4);
    const double smoothest = 2 * M_PI * Hertz / mix.Rate * Amplitude;
    const double jump = mix.LargestJump(stopped - 0.05, stopped + 0.25);
    return Expect(std::abs(level - expected) < 3, Concat("the hum at ", expected, " dBFS, not ", level)) +
           Expect(silence < -90, Concat("silence at no volume, not ", silence, " dBFS")) +
           Expect(mix.Level(stopped + 0.1, stopped + 0.25) < -90, "silence once the hum stopped") +
           Expect(jump < 2 * smoothest, Concat("no click where the hum stopped, but a jump of ", jump));
}

constexpr std::string_view Instruments = R"(<Bank>
  <events><Item key="piano" range="0"><layers><Item program="0"/></layers></Item></events>
</Bank>)";

double PitchOf(int key) {
    return 440 * std::pow(2.0, (key - 69) / 12.0);
}

/// The first moment after `from` at which the frequency rises to within 10 dB of its level in the given span.
double Onset(const Recording::Mix& mix, double hertz, double from, double loudFrom, double loudTo) {
    const double loud = mix.Strength(hertz, loudFrom, loudTo);
    constexpr double Window = 0.01;
    for (double at = from; at < loudTo; at += 0.002) {
        if (mix.Strength(hertz, at, at + Window) > loud - 10) return at;
    }
    return loudTo;
}

int PlayNotes() {
    const Sandbox sandbox;
    Recording recording(Sandbox::Current().Folder / "notes.wav");
    Audio::LoadBank(Instruments, "instruments");
    const auto frames = [](double seconds) { return static_cast<std::uint32_t>(seconds * Audio::SampleRate()); };
    constexpr int A4 = 69, E5 = 76;
    const std::vector<Audio::MidiPost> posts = {
        {.Type = Audio::NoteOn, .Key = A4, .Velocity = 100, .Offset = frames(0.1)},
        {.Type = Audio::NoteOff, .Key = A4, .Offset = frames(0.5)},
        {.Type = Audio::NoteOn, .Key = E5, .Velocity = 100, .Offset = frames(0.7)},
        {.Type = Audio::NoteOff, .Key = E5, .Offset = frames(1.1)},
    };
    Play(0.2);
    const double posted = recording.Elapsed();
    const auto notes = Audio::PostMidi("piano", posts);
    Play(1.5);
    const bool played = Audio::IsPlaying(notes);
    const double duration = Audio::Duration(notes);
    const auto again = Audio::PostMidi("piano", posts);
    Play(0.3);
    const double stopped = recording.Elapsed();
    Audio::StopMidi("piano");
    Play(0.5);
    const Recording::Mix mix = recording.Finish();

    const double first = posted + 0.1, second = posted + 0.7;
    const double a = mix.Strength(PitchOf(A4), first + 0.1, first + 0.35);
    const double e = mix.Strength(PitchOf(E5), first + 0.1, first + 0.35);
    const double laterA = mix.Strength(PitchOf(A4), second + 0.1, second + 0.35);
    const double laterE = mix.Strength(PitchOf(E5), second + 0.1, second + 0.35);
    // Both notes come as late as each other after their posts: the synthesiser renders a little ahead of the device.
    // E5 is looked for from just after A4's release as it was heard: until then A4 rings, and in the narrow window of
    // an onset it would stand for E5.
    const double delayA = Onset(mix, PitchOf(A4), posted, first + 0.1, first + 0.35) - first;
    const double delayE = Onset(mix, PitchOf(E5), first + delayA + 0.45, second + 0.1, second + 0.35) - second;
    // An onset is found by a window that reaches past it, and the recording's clock is read between device periods:
    // a note on time may be found up to a window and a period early.
    constexpr double Earliest = -0.025;
    return Expect(a > -55 && a > e + 15, Concat("A4 to sound, at ", a, " dB against ", e, " of E5")) +
           Expect(laterE > -55 && laterE > laterA + 10, Concat("then E5, at ", laterE, " dB against ", laterA)) +
           Expect(delayA > Earliest && delayA < 0.12, Concat("A4 to start on time, not ", delayA, " s late")) +
           Expect(std::abs(delayE - delayA) < 0.03, Concat("E5 as late as A4, not ", delayE, " against ", delayA)) +
           Expect(played && std::abs(duration - 2.6) < 0.05,
                  Concat("the notes to ring on, for 2.6 s, not ", duration)) +
           Expect(again != 0 && mix.Level(stopped + 0.2, stopped + 0.45) < -70, "silence once the notes were stopped");
}

int PlayWithoutADevice() {
    const Sandbox sandbox;
    // An output that the library knows, on a card that is not there.
    const auto settings = sandbox.Folder / "alsoft.conf";
    std::ofstream(settings) << "[alsa]\ndevice = no-such-card\n";
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    std::vector<Log::Entry> lines;
    Log::Received().Add(Forever(), [&](const Log::Entry& entry) { lines.push_back(entry); });
    WriteContent("hum.wav", Hum());
    Audio::OpenDevice();
    Audio::LoadBank(Bank, "bank");
    const auto hum = Audio::Post("hum");
    RunFor(1);
    const bool silent = lines.size() == 1 && lines.front().Severity < Log::Level::Warning;
    return Expect(silent && lines.front().Text == "There is no sound device; playing in silence.",
                  "one line that says the game plays in silence") +
           Expect(Audio::IsPlaying(hum) && Audio::Loudness(hum) == 1, "the hum to go on in silence");
}

TEST(DeviceTest, WhatIsPlayedReachesTheMixAtItsVolumeAndStopsWithoutAClick) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(RecordAHum()), testing::ExitedWithCode(0), "");
}

TEST(DeviceTest, PostedNotesSoundAtTheirPitchesAndTimesAndStopWhenAsked) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(PlayNotes()), testing::ExitedWithCode(0), "");
}

TEST(DeviceTest, WithoutADeviceTheGamePlaysInSilenceAndSaysSoOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(PlayWithoutADevice()), testing::ExitedWithCode(0),
                testing::Not(testing::AnyOf(testing::HasSubstr("ALSA"), testing::HasSubstr("AL lib"))));
}

} // namespace
} // namespace Tarvish
