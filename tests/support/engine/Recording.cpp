/*
 * Records the mix through OpenAL Soft's file output and measures it afterwards. The constructor
 * writes a configuration, points the environment at it and opens the device; Finish closes the
 * device, reads the WAV file back and has Parse fold it into one channel of floats. The methods of
 * Mix then turn spans in seconds into sample ranges and measure those. Times from Elapsed can
 * serve as spans, since both count from the opening of the device.
 */
#include "support/engine/Recording.h"

#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace Tarvish::Testing {
namespace {

// Both the answer for an empty span and the floor for very faint sound, so that no level is ever
// minus infinity.
constexpr double SilentLevel = -120;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// An amplitude of 0.5 gives about -6 decibels, and 0.0000001 would give -140 but is raised to
// -120.
double Decibels(double amplitude) {
    return amplitude > 0 ? std::max(20 * std::log10(amplitude), SilentLevel) : SilentLevel;
}

template <class T>
T Read(const std::string& bytes, std::size_t at) {
    // A value that would run past the end reads as zero. The bytes are copied because a position
    // in the file need not be aligned for T.
    T value{};
    if (at + sizeof(T) <= bytes.size()) std::copy_n(bytes.data() + at, sizeof(T), reinterpret_cast<char*>(&value));
    return value;
}

/// The 16-bit WAV that the backend writes, whatever its header's sizes say: they are written only at the end.
Recording::Mix Parse(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error("the recording is no WAV file");
    Recording::Mix mix;
    int channels = 0;
    // The first chunk follows the 12 bytes checked above, and each begins with a four-letter name
    // and a four-byte size.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const auto size = Read<std::uint32_t>(bytes, at + 4);
        if (id == "fmt ") {
            // Offsets count from the chunk's name, so its contents start at 8: channels at 10,
            // rate at 12 and bits per sample at 22.
            channels = Read<std::uint16_t>(bytes, at + 10);
            mix.Rate = static_cast<int>(Read<std::uint32_t>(bytes, at + 12));
            if (Read<std::uint16_t>(bytes, at + 22) != 16) throw std::runtime_error("the recording is not 16-bit");
        } else if (id == "data") {
            if (channels <= 0) throw std::runtime_error("the recording has no format");
            // Counts what the file holds from here to its end instead of trusting `size`. In
            // stereo a frame takes 4 bytes, so 192000 bytes make 48000 frames; an incomplete last
            // frame is dropped.
            const std::size_t frames = (bytes.size() - at - 8) / (2 * static_cast<std::size_t>(channels));
            mix.Samples.resize(frames);
            for (std::size_t frame = 0; frame < frames; ++frame) {
                float sum = 0;
                for (int channel = 0; channel < channels; ++channel)
                    sum += Read<std::int16_t>(bytes, at + 8 + (frame * channels + channel) * 2) / 32768.0f;
                // Channels are averaged, so a sample of 16384 on the left with silence on the
                // right becomes 0.25, and opposite signals cancel out.
                mix.Samples[frame] = sum / static_cast<float>(channels);
            }
            return mix;
        }
        // Chunks are padded to an even length: one of 5 bytes moves on by 14.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error("the recording holds no sound");
}

} // namespace

double Recording::Mix::Level(double from, double to) const {
    // Clamped while still a double, since converting a negative time to an unsigned index would be
    // undefined. Spans reaching beyond the recording are cut to it.
    const auto begin = static_cast<std::size_t>(std::clamp(from * Rate, 0.0, static_cast<double>(Samples.size())));
    const auto end = static_cast<std::size_t>(std::clamp(to * Rate, 0.0, static_cast<double>(Samples.size())));
    if (end <= begin) return SilentLevel;
    double sum = 0;
    for (std::size_t index = begin; index < end; ++index) sum += Samples[index] * Samples[index];
    return Decibels(std::sqrt(sum / static_cast<double>(end - begin)));
}

double Recording::Mix::Peak(double from, double to) const {
    const auto begin = static_cast<std::size_t>(std::clamp(from * Rate, 0.0, static_cast<double>(Samples.size())));
    const auto end = static_cast<std::size_t>(std::clamp(to * Rate, 0.0, static_cast<double>(Samples.size())));
    float peak = 0;
    for (std::size_t index = begin; index < end; ++index) peak = std::max(peak, std::abs(Samples[index]));
    return Decibels(peak);
}

double Recording::Mix::LargestJump(double from, double to) const {
    // Starts no earlier than sample 1, as each sample is compared with the one before it. For a
    // later span, that includes the step into its first sample.
    const auto begin = static_cast<std::size_t>(std::clamp(from * Rate, 1.0, static_cast<double>(Samples.size())));
    const auto end = static_cast<std::size_t>(std::clamp(to * Rate, 1.0, static_cast<double>(Samples.size())));
    float jump = 0;
    for (std::size_t index = begin; index < end; ++index)
        jump = std::max(jump, std::abs(Samples[index] - Samples[index - 1]));
    return jump;
}

double Recording::Mix::Strength(double hertz, double from, double to) const {
    const auto begin = static_cast<std::size_t>(std::clamp(from * Rate, 0.0, static_cast<double>(Samples.size())));
    const auto end = static_cast<std::size_t>(std::clamp(to * Rate, 0.0, static_cast<double>(Samples.size())));
    if (end <= begin) return SilentLevel;
    // One bin of a Fourier transform, by the Goertzel recurrence.
    const double coefficient = 2 * std::cos(2 * M_PI * hertz / Rate);
    double previous = 0, beforeThat = 0;
    for (std::size_t index = begin; index < end; ++index) {
        const double next = Samples[index] + coefficient * previous - beforeThat;
        beforeThat = std::exchange(previous, next);
    }
    // The squared magnitude of the bin, from the last two states alone. Rounding can push it just
    // below zero, hence the guard before the root.
    const double power = previous * previous + beforeThat * beforeThat - coefficient * previous * beforeThat;
    // Scales the bin to a sine's amplitude: one of 0.5 over whole cycles comes out as 0.5, and
    // then reads as about -9 decibels once divided by the root of two.
    const double amplitude = 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(end - begin);
    return Decibels(amplitude / std::sqrt(2.0));
}

Recording::Recording(std::filesystem::path file) : _file(std::move(file)) {
    std::filesystem::create_directories(_file.parent_path());
    const auto settings = std::filesystem::path(_file).replace_extension(".conf");
    std::ofstream(settings) << "[general]\nchannels = stereo\nsample-type = int16\nfrequency = 48000\n[wave]\nfile = "
                            << _file.native() << "\n";
    // Both variables must be set before the device opens, or the library would not find the file
    // to write to.
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    Audio::OpenDevice();
    _start = Now();
}

Recording::~Recording() {
    if (!_finished) Audio::CloseDevice();
}

double Recording::Elapsed() const {
    return Now() - _start;
}

Recording::Mix Recording::Finish() {
    // Set before anything below can throw, so that the destructor does not close the device a
    // second time.
    _finished = true;
    Audio::CloseDevice();
    std::ifstream file(_file, std::ios::binary);
    if (!file) throw std::runtime_error(Concat("nothing was recorded in ", _file.native()));
    return Parse(std::string(std::istreambuf_iterator(file), {}));
}

} // namespace Tarvish::Testing
