#include "engine/audio/Synthesizer.h"

#include "engine/audio/Voice.h"
#include "engine/base/Log.h"
#include "engine/base/SharedLibrary.h"
#include "engine/base/Strings.h"

#include <AL/al.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <fluidsynth.h>
#include <malloc.h>
#include <mutex>
#include <thread>
#include <vector>

namespace Tarvish::Synthesizer {
namespace {

/// Frames rendered at once, and the shorter steps between which notes may start.
constexpr int BlockFrames = 512;
constexpr int StepFrames = 64;
/// Streams at once: each has a channel of the synthesiser and an output of its own.
constexpr int Channels = 16;
/// Blocks waiting in a source: rendering goes on while the emptiest holds fewer than the first, and pauses while the
/// fullest holds the second, so that a new stream fills up without the others falling far behind. A source that runs
/// dry falls silent and plays the rest late, so the first holds about an eighth of a second: a busy machine may leave
/// this thread waiting that long. A new stream is heard as soon as its first block is queued, and a stopped one is
/// turned down at once, so the depth delays nothing that a player does.
constexpr int FewestQueued = 12;
constexpr int MostQueued = 20;
constexpr auto Pause = std::chrono::milliseconds(2);
/// A released source is turned down first, and stopped once the library has glided to silence.
constexpr auto FadeBeforeStop = std::chrono::milliseconds(150);
/// Notes sounding at once, across all streams; beyond it the quietest are cut.
constexpr int Polyphony = 96;
constexpr int PercussionKits = 128;
constexpr int PercussionBank = 128;

/// The synthesizer's library, loaded with the first instrument played: it brings some twenty libraries of its own
/// (sound files' codecs, the sound servers' clients), which most runs never need in memory.
struct FluidSynth {
    SharedLibrary Library{"libfluidsynth.so.3"};
    decltype(&fluid_set_log_function) SetLogFunction =
        Library.Find<decltype(fluid_set_log_function)>("fluid_set_log_function");
    decltype(&new_fluid_settings) NewSettings = Library.Find<decltype(new_fluid_settings)>("new_fluid_settings");
    decltype(&delete_fluid_settings) DeleteSettings =
        Library.Find<decltype(delete_fluid_settings)>("delete_fluid_settings");
    decltype(&fluid_settings_setint) SetInt = Library.Find<decltype(fluid_settings_setint)>("fluid_settings_setint");
    decltype(&fluid_settings_setnum) SetNumber = Library.Find<decltype(fluid_settings_setnum)>("fluid_settings_setnum");
    decltype(&new_fluid_synth) NewSynth = Library.Find<decltype(new_fluid_synth)>("new_fluid_synth");
    decltype(&delete_fluid_synth) DeleteSynth = Library.Find<decltype(delete_fluid_synth)>("delete_fluid_synth");
    decltype(&fluid_synth_sfload) LoadFont = Library.Find<decltype(fluid_synth_sfload)>("fluid_synth_sfload");
    decltype(&fluid_synth_set_channel_type) SetChannelType =
        Library.Find<decltype(fluid_synth_set_channel_type)>("fluid_synth_set_channel_type");
    decltype(&fluid_synth_program_select) SelectProgram =
        Library.Find<decltype(fluid_synth_program_select)>("fluid_synth_program_select");
    decltype(&fluid_synth_all_sounds_off) AllSoundsOff =
        Library.Find<decltype(fluid_synth_all_sounds_off)>("fluid_synth_all_sounds_off");
    decltype(&fluid_synth_noteon) NoteOn = Library.Find<decltype(fluid_synth_noteon)>("fluid_synth_noteon");
    decltype(&fluid_synth_noteoff) NoteOff = Library.Find<decltype(fluid_synth_noteoff)>("fluid_synth_noteoff");
    decltype(&fluid_synth_process) Process = Library.Find<decltype(fluid_synth_process)>("fluid_synth_process");
};

struct Stream {
    StreamId Id = 0;
    int Program = 0;
    ALuint Source = 0;
    std::vector<Audio::MidiPost> Posts;
    int Channel = -1;
    std::uint64_t StartFrame = 0;
    std::uint64_t EndFrame = 0;
    std::size_t Next = 0;
    std::array<std::uint8_t, 128> Held{};
    std::vector<ALuint> Buffers;
    std::vector<ALuint> Free;
    bool Finished = false;
    /// Set once its owner has let go; it is deleted when this has passed.
    std::optional<std::chrono::steady_clock::time_point> StopAt;
};

/// What the main thread hands to the rendering thread.
struct Requests {
    std::mutex Lock;
    std::condition_variable Woken;
    std::vector<Stream> Started;
    std::vector<StreamId> Released;
    bool Stopping = false;
};

Requests requests;
std::thread renderer;
/// Where Debian's packages of General MIDI sound fonts put the one chosen as the system's default.
std::string soundFont = "/usr/share/sounds/sf2/default-GM.sf2";
std::string soundFontRead;
StreamId lastId = 0;
int renderRate = 0;

class Renderer {
public:
    void Run() {
        if (!Open()) return Drain();
        while (Receive()) {
            Recycle();
            if (ShouldRender())
                Render();
            else
                std::this_thread::sleep_for(Pause);
        }
        for (Stream& stream : _streams) Delete(stream);
        _fluid->DeleteSynth(_synth);
        _fluid->DeleteSettings(_settings);
    }

private:
    bool Open() {
        _fluid = LoadOnce<FluidSynth>();
        if (!_fluid) return false;
        for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            _fluid->SetLogFunction(level, nullptr, nullptr);
        _settings = _fluid->NewSettings();
        _fluid->SetNumber(_settings, "synth.sample-rate", _rate);
        _fluid->SetInt(_settings, "synth.midi-channels", Channels);
        _fluid->SetInt(_settings, "synth.audio-channels", Channels);
        _fluid->SetInt(_settings, "synth.audio-groups", Channels);
        _fluid->SetInt(_settings, "synth.dynamic-sample-loading", 1);
        _fluid->SetInt(_settings, "synth.polyphony", Polyphony);
        _fluid->SetInt(_settings, "synth.lock-memory", 0);
        _fluid->SetInt(_settings, "synth.reverb.active", 0);
        _fluid->SetInt(_settings, "synth.chorus.active", 0);
        _fluid->SetNumber(_settings, "synth.gain", 0.6);
        _synth = _fluid->NewSynth(_settings);
        _font = _synth ? _fluid->LoadFont(_synth, soundFontRead.c_str(), 0) : FLUID_FAILED;
        // Reading the font's tables leaves megabytes free in this thread's heap, which would stay resident.
        malloc_trim(0);
        if (_font != FLUID_FAILED) return true;
        Log::Error(Concat("The instruments' sound font \"", soundFontRead, "\" cannot be read; they stay silent"));
        if (_synth) _fluid->DeleteSynth(_synth);
        _fluid->DeleteSettings(_settings);
        return false;
    }

    /// Without instruments every stream is silent: its source is only deleted once released.
    void Drain() {
        std::vector<Stream> silent;
        for (;;) {
            std::unique_lock lock(requests.Lock);
            for (Stream& stream : requests.Started) silent.push_back(std::move(stream));
            requests.Started.clear();
            for (const StreamId id : requests.Released) {
                std::erase_if(silent, [id](const Stream& stream) {
                    if (stream.Id == id) alDeleteSources(1, &stream.Source);
                    return stream.Id == id;
                });
            }
            requests.Released.clear();
            if (requests.Stopping) break;
            requests.Woken.wait(lock);
        }
        for (const Stream& stream : silent) alDeleteSources(1, &stream.Source);
    }

    /// Takes what the main thread asked for; false once it asks to stop.
    bool Receive() {
        std::unique_lock lock(requests.Lock);
        if (_streams.empty() && requests.Started.empty() && requests.Released.empty() && !requests.Stopping)
            requests.Woken.wait(lock);
        for (Stream& stream : requests.Started) Begin(std::move(stream));
        requests.Started.clear();
        const auto now = std::chrono::steady_clock::now();
        for (const StreamId id : requests.Released) {
            const auto stream = std::ranges::find(_streams, id, &Stream::Id);
            if (stream == _streams.end()) continue;
            alSourcef(stream->Source, AL_GAIN, 0);
            stream->StopAt = now + FadeBeforeStop;
        }
        requests.Released.clear();
        return !requests.Stopping;
    }

    void Begin(Stream stream) {
        const auto channel = std::ranges::find(_channelTaken, false);
        if (channel == _channelTaken.end()) {
            Log::Warning("Too many instruments play at once; one of them stays silent");
            stream.Finished = true;
        } else {
            *channel = true;
            stream.Channel = static_cast<int>(channel - _channelTaken.begin());
            const bool percussion = stream.Program >= PercussionKits;
            _fluid->SetChannelType(_synth, stream.Channel, percussion ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
            _fluid->SelectProgram(_synth, stream.Channel, _font, percussion ? PercussionBank : 0,
                                  stream.Program % PercussionKits);
        }
        stream.StartFrame = _clock;
        const std::uint64_t last = stream.Posts.empty() ? 0 : stream.Posts.back().Offset;
        stream.EndFrame = _clock + last + static_cast<std::uint64_t>(TailSeconds * static_cast<float>(_rate));
        stream.Buffers.resize(MostQueued + 1);
        alGenBuffers(static_cast<ALsizei>(stream.Buffers.size()), stream.Buffers.data());
        stream.Free = stream.Buffers;
        _streams.push_back(std::move(stream));
    }

    void Finish(Stream& stream) {
        if (stream.Finished) return;
        stream.Finished = true;
        _fluid->AllSoundsOff(_synth, stream.Channel);
        _channelTaken[static_cast<std::size_t>(stream.Channel)] = false;
    }

    void Delete(Stream& stream) {
        Finish(stream);
        alSourceStop(stream.Source);
        alSourcei(stream.Source, AL_BUFFER, 0);
        alDeleteBuffers(static_cast<ALsizei>(stream.Buffers.size()), stream.Buffers.data());
        alDeleteSources(1, &stream.Source);
    }

    /// Takes back the blocks that have been heard, and lets go of released streams once they are quiet.
    void Recycle() {
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(_streams, [&](Stream& stream) {
            if (stream.StopAt && *stream.StopAt <= now) {
                Delete(stream);
                return true;
            }
            ALint heard = 0;
            alGetSourcei(stream.Source, AL_BUFFERS_PROCESSED, &heard);
            for (; heard > 0; --heard) {
                ALuint buffer = 0;
                alSourceUnqueueBuffers(stream.Source, 1, &buffer);
                stream.Free.push_back(buffer);
            }
            return false;
        });
    }

    bool ShouldRender() const {
        int fewest = MostQueued, most = 0;
        for (const Stream& stream : _streams) {
            if (stream.Finished) continue;
            const int queued = static_cast<int>(stream.Buffers.size() - stream.Free.size());
            fewest = std::min(fewest, queued);
            most = std::max(most, queued);
        }
        return fewest < FewestQueued && most < MostQueued;
    }

    void Play(Stream& stream, const Audio::MidiPost& post) {
        const int key = post.Key & 0x7f;
        const int velocity = post.Velocity & 0x7f;
        auto& held = stream.Held[static_cast<std::size_t>(key)];
        if (post.Type == Audio::NoteOn && velocity > 0) {
            if (held < 255) ++held;
            _fluid->NoteOn(_synth, stream.Channel, key, velocity);
        } else if (held > 0 && --held == 0) {
            _fluid->NoteOff(_synth, stream.Channel, key);
        }
    }

    void Render() {
        for (auto& output : _output) std::ranges::fill(output, 0.0f);
        for (int step = 0; step < BlockFrames; step += StepFrames) {
            const std::uint64_t now = _clock + static_cast<std::uint64_t>(step);
            for (Stream& stream : _streams) {
                if (stream.Finished) continue;
                for (; stream.Next < stream.Posts.size(); ++stream.Next) {
                    const Audio::MidiPost& post = stream.Posts[stream.Next];
                    if (stream.StartFrame + post.Offset > now) break;
                    Play(stream, post);
                }
            }
            std::array<float*, 2 * Channels> out{};
            for (std::size_t index = 0; index < out.size(); ++index) out[index] = _output[index].data() + step;
            _fluid->Process(_synth, StepFrames, 0, nullptr, static_cast<int>(out.size()), out.data());
        }
        _clock += BlockFrames;
        for (Stream& stream : _streams) Queue(stream);
    }

    void Queue(Stream& stream) {
        if (stream.Finished || stream.Free.empty()) return;
        const auto channel = static_cast<std::size_t>(stream.Channel);
        const auto& left = _output[2 * channel];
        const auto& right = _output[2 * channel + 1];
        for (int frame = 0; frame < BlockFrames; ++frame) {
            const float mono = std::clamp((left[frame] + right[frame]) * 0.5f, -1.0f, 1.0f);
            _pcm[static_cast<std::size_t>(frame)] = static_cast<std::int16_t>(mono * 32767);
        }
        const ALuint buffer = stream.Free.back();
        stream.Free.pop_back();
        alBufferData(buffer, AL_FORMAT_MONO16, _pcm.data(), BlockFrames * 2, _rate);
        alSourceQueueBuffers(stream.Source, 1, &buffer);
        ALint state = 0;
        alGetSourcei(stream.Source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) alSourcePlay(stream.Source);
        if (_clock >= stream.EndFrame) Finish(stream);
    }

    const int _rate = renderRate;
    const FluidSynth* _fluid = nullptr;
    fluid_settings_t* _settings = nullptr;
    fluid_synth_t* _synth = nullptr;
    int _font = FLUID_FAILED;
    std::uint64_t _clock = 0;
    std::vector<Stream> _streams;
    std::array<bool, Channels> _channelTaken{};
    std::array<std::array<float, BlockFrames>, 2 * Channels> _output{};
    std::array<std::int16_t, BlockFrames> _pcm{};
};

void Launch() {
    if (renderer.joinable() && soundFontRead == soundFont) return;
    Shutdown();
    soundFontRead = soundFont;
    renderRate = Rate();
    requests.Stopping = false;
    renderer = std::thread([] { std::make_unique<Renderer>()->Run(); });
}

} // namespace

void SetSoundFont(std::string path) {
    soundFont = std::move(path);
}

void Prepare() {
    if (Voice::HasDevice()) Launch();
}

StreamId Start(int program, std::span<const Audio::MidiPost> posts, unsigned source) {
    Launch();
    Stream stream{.Id = ++lastId, .Program = std::clamp(program, 0, 2 * PercussionKits - 1), .Source = source};
    stream.Posts.assign(posts.begin(), posts.end());
    std::ranges::stable_sort(stream.Posts, {}, &Audio::MidiPost::Offset);
    {
        const std::lock_guard lock(requests.Lock);
        requests.Started.push_back(std::move(stream));
    }
    requests.Woken.notify_one();
    return lastId;
}

void Release(StreamId stream) {
    {
        const std::lock_guard lock(requests.Lock);
        requests.Released.push_back(stream);
    }
    requests.Woken.notify_one();
}

void Shutdown() {
    if (!renderer.joinable()) return;
    {
        const std::lock_guard lock(requests.Lock);
        requests.Stopping = true;
    }
    requests.Woken.notify_one();
    renderer.join();
}

int Rate() {
    return Voice::SampleRate();
}

} // namespace Tarvish::Synthesizer
