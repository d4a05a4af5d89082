// One sample playing on the output device, or silently if there is none. Internal to the engine.
#pragma once

#include "engine/audio/Audio.h"

#include <optional>
#include <span>
#include <string>

namespace Tarvish {

class Voice {
public:
    static void OpenDevice();
    /// No voice may be left.
    static void CloseDevice();
    static int SampleRate();
    static bool HasDevice();
    /// Deletes what ended voices left behind. Once a frame.
    static void Tidy();

    /// Throws if the file is not a 16-bit WAV in the content. It is heard from the first call of Mix.
    Voice(const std::string& file, float pitch, bool loops);
    /// Notes played with a General MIDI program; heard as soon as the synthesiser has rendered them.
    Voice(int program, std::span<const Audio::MidiPost> posts);
    Voice(const Voice&) = delete;
    ~Voice();

    float Seconds() const { return _seconds; }
    /// How far the device has played a sample; none without a device, or for notes.
    std::optional<float> PlayedSeconds() const;
    /// `pan` runs from -1, left, to 1.
    void Mix(float gain, float pan);

private:
    unsigned _source = 0;
    /// The synthesiser's, for notes.
    std::uint32_t _stream = 0;
    float _seconds = 0;
    bool _started = false;
};

} // namespace Tarvish
