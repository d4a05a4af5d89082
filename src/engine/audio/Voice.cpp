#include "engine/audio/Voice.h"

#include "engine/audio/Synthesizer.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <SDL.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <unistd.h>
#include <vector>

namespace Tarvish {
namespace {

constexpr int SilentSampleRate = 48000;
/// The library glides to a new gain over one update of its mix; a source cut off mid-sound clicks. So a voice that
/// ends turns itself down and leaves its source to be deleted once this has passed.
constexpr auto FadeAtEnd = std::chrono::milliseconds(150);

struct Retired {
    ALuint Source = 0;
    std::chrono::steady_clock::time_point Due;
};

struct Sample {
    ALuint Buffer = 0;
    float Seconds = 0;
};

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::map<std::string, Sample> samples;
std::vector<Retired> retired;

void DeleteRetired(bool all) {
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(retired, [&](const Retired& voice) {
        if (!all && voice.Due > now) return false;
        alDeleteSources(1, &voice.Source);
        return true;
    });
}

const Sample& LoadSample(const std::string& file) {
    if (const auto known = samples.find(file); known != samples.end()) return known->second;
    const auto path = Content::Locate(file);
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (path) SDL_LoadWAV(path->c_str(), &format, &data, &size);
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> bytes(data, SDL_FreeWAV);
    if (!bytes || format.format != AUDIO_S16 || format.channels > 2)
        throw std::runtime_error(Concat("The sound \"", file, "\" is missing or is not a 16-bit WAV"));

    Sample sample{.Seconds = static_cast<float>(size) / static_cast<float>(2 * format.channels * format.freq)};
    if (context) {
        alGenBuffers(1, &sample.Buffer);
        alBufferData(sample.Buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, bytes.get(),
                     static_cast<ALsizei>(size), format.freq);
    }
    return samples[file] = sample;
}

/// The library and the system's sound layers below it tell the error stream of every output that they try and do not
/// find. Without a device that is a page of errors for what is no fault, so they are quiet while it looks for one.
class QuietErrors {
public:
    QuietErrors() {
        std::fflush(stderr);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        _kept = dup(STDERR_FILENO);
        if (_kept >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietErrors(const QuietErrors&) = delete;
    ~QuietErrors() {
        if (_kept < 0) return;
        std::fflush(stderr);
        dup2(_kept, STDERR_FILENO);
        close(_kept);
    }

private:
    int _kept = -1;
};

} // namespace

void Voice::OpenDevice() {
    CloseDevice();
    {
        const QuietErrors quiet;
        device = alcOpenDevice(nullptr);
        context = device ? alcCreateContext(device, nullptr) : nullptr;
    }
    if (!context) return Log::Info("There is no sound device; playing in silence.");
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
}

void Voice::CloseDevice() {
    Synthesizer::Shutdown();
    if (context) {
        DeleteRetired(true);
        for (const auto& [file, sample] : samples) alDeleteBuffers(1, &sample.Buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
    samples.clear();
}

int Voice::SampleRate() {
    ALCint rate = SilentSampleRate;
    if (context) alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    return rate;
}

bool Voice::HasDevice() {
    return context != nullptr;
}

Voice::Voice(const std::string& file, float pitch, bool loops) {
    if (context) DeleteRetired(false);
    const Sample& sample = LoadSample(file);
    _seconds = sample.Seconds / pitch;
    if (context) alGenSources(1, &_source);
    if (!_source) return;
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(sample.Buffer));
    alSourcei(_source, AL_LOOPING, loops);
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(_source, AL_PITCH, pitch);
}

Voice::Voice(int program, std::span<const Audio::MidiPost> posts) {
    const std::uint32_t last = posts.empty() ? 0 : std::ranges::max(posts, {}, &Audio::MidiPost::Offset).Offset;
    _seconds = static_cast<float>(last) / static_cast<float>(SampleRate()) + Synthesizer::TailSeconds;
    if (!context) return;
    DeleteRetired(false);
    alGenSources(1, &_source);
    if (!_source) return;
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    _stream = Synthesizer::Start(program, posts, _source);
    _started = true; // The synthesiser starts the source once it has something to play.
}

Voice::~Voice() {
    if (!_source) return;
    if (_stream) {
        alSourcef(_source, AL_GAIN, 0);
        Synthesizer::Release(_stream); // The synthesiser deletes the source once it is quiet.
        return;
    }
    alSourcef(_source, AL_GAIN, 0);
    retired.push_back({_source, std::chrono::steady_clock::now() + FadeAtEnd});
}

std::optional<float> Voice::PlayedSeconds() const {
    if (!_source || _stream || !_started) return std::nullopt;
    ALfloat seconds = 0;
    alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void Voice::Tidy() {
    if (context) DeleteRetired(false);
}

void Voice::Mix(float gain, float pan) {
    if (!_source) return;
    alSourcef(_source, AL_GAIN, gain);
    alSource3f(_source, AL_POSITION, pan, 0, -std::sqrt(std::max(1 - pan * pan, 0.0f)));
    if (!std::exchange(_started, true)) alSourcePlay(_source);
}

} // namespace Tarvish
