// What the instruments cost: the memory of the eight programs the game plays, and the processor time of twelve
// playbacks at once. The device is the sound library's file backend, which plays in real time.
#include "engine/audio/Audio.h"
#include "support/engine/Recording.h"
#include "support/engine/Sandbox.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <thread>
#include <unistd.h>

namespace Tarvish {
namespace {

/// The nylon guitar, acoustic bass, xylophone, sawtooth lead, grand piano, melodic tom, standard kit and French horn.
constexpr int Programs[] = {24, 32, 13, 81, 0, 117, 128, 60};

std::string BankOfInstruments() {
    std::string events;
    for (const int program : Programs)
        events += "<Item key=\"p" + std::to_string(program) + "\"><layers><Item program=\"" + std::to_string(program) +
                  "\"/></layers></Item>";
    return "<Bank><events>" + events + "</events></Bank>";
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// A running phrase of chords for `seconds`, a note every eighth of a second.
std::vector<Audio::MidiPost> Phrase(double seconds) {
    std::vector<Audio::MidiPost> posts;
    const auto frames = [](double at) { return static_cast<std::uint32_t>(at * Audio::SampleRate()); };
    for (double at = 0; at < seconds; at += 0.125) {
        for (const int step : {0, 4, 7}) {
            const auto key = static_cast<std::uint8_t>(48 + step + static_cast<int>(at * 8) % 12);
            posts.push_back({.Type = Audio::NoteOn, .Key = key, .Velocity = 90, .Offset = frames(at)});
            posts.push_back({.Type = Audio::NoteOff, .Key = key, .Offset = frames(at + 0.25)});
        }
    }
    return posts;
}

void Wait(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        Testing::RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void TwelveInstrumentsAtOnce(benchmark::State& state) {
    const Testing::Sandbox sandbox;
    Testing::Recording recording(Testing::Sandbox::Current().Folder / "bench.wav");
    Audio::LoadBank(BankOfInstruments(), "instruments");
    malloc_trim(0); // What the set-up left free is no part of the figure.
    const double before = ResidentMegabytes();
    const auto phrase = Phrase(4);
    for (const int program : Programs) Audio::PostMidi("p" + std::to_string(program), phrase);
    Wait(1);
    const double loaded = ResidentMegabytes() - before;
    for (auto _ : state) {
        for (int playback = 0; playback < 12; ++playback)
            Audio::PostMidi("p" + std::to_string(Programs[playback % std::size(Programs)]), phrase);
        Wait(0.5);
        const double start = ProcessorSeconds();
        const auto wall = std::chrono::steady_clock::now();
        Wait(2);
        const double busy = ProcessorSeconds() - start;
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        state.counters["synth_twelve_playbacks_core_share"] = busy / elapsed;
    }
    state.counters["synth_eight_instruments_mb"] = loaded;
    recording.Finish();
}
BENCHMARK(TwelveInstrumentsAtOnce)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Tarvish
