/*
 * Recognises speech with PocketSphinx on a thread of its own. Start puts a Session into the single
 * `Pending` slot and wakes the worker, which readies the decoder for the language, opens a
 * microphone or a fed recording and passes it chunk by chunk to the decoder in Listen. Reports
 * reach the listener through Tell, on the worker's thread, and only while the session's id is
 * still `Current`; starting anew, cancelling or resetting changes that id and so silences the old
 * session. What both threads use lies in Shared, under its mutex.
 */
#include "engine/audio/SpeechRecognizer.h"

#include "engine/base/Log.h"
#include "engine/base/SharedLibrary.h"
#include "engine/base/Strings.h"

#include <SDL.h>
#include <pocketsphinx.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/err.h>
#include <sphinxbase/feat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Tarvish::Speech {
namespace {

using Clock = std::chrono::steady_clock;

// The decoder is told the same rate as "-samprate" in Prepare, so the two must change together.
constexpr int SampleRate = 16000;
/// A tenth of a second: how often the loudness is told and partial results are looked for.
constexpr int ChunkSamples = SampleRate / 10;
/// How long the recogniser waits for the first word.
constexpr double SpeechTimeoutSeconds = 6;
/// A speaker who does not stop is cut off here.
constexpr double LongestSpeechSeconds = 20;
/// The loudness scale of phone recognisers: a quiet room (-60 dBFS) at -2, loud speech (-20 dBFS) at 10.
constexpr float QuietDbfs = -60, LoudDbfs = -20, QuietLevel = -2, LoudLevel = 10;

/// Where a listening hears from. `Read` waits until the next chunk has been heard.
class Source {
public:
    virtual ~Source() = default;
    // False means that the source has failed and the listening should end with an error.
    virtual bool Read(std::vector<std::int16_t>& chunk) = 0;
};

/// A WAV file played as the microphone would hear it, then silence.
class RecordingSource : public Source {
public:
    explicit RecordingSource(std::vector<std::int16_t> samples) : _samples(std::move(samples)) {}

    bool Read(std::vector<std::int16_t>& chunk) override {
        _read += ChunkSamples;
        // Waits for a moment counted from the start, not from the last call, so time spent
        // decoding does not add up. The third call has `_read` at 4800 and returns 300 ms after
        // the start.
        std::this_thread::sleep_until(_start + std::chrono::microseconds(_read * 1'000'000 / SampleRate));
        chunk.assign(ChunkSamples, 0);
        // Both ends are held to the recording's length, and what is not copied stays zero. Of 2000
        // samples the second chunk takes 1600 to 2000 and ends in 1200 zeros; later chunks copy
        // nothing.
        const std::size_t from = std::min(_read - ChunkSamples, _samples.size());
        const std::size_t to = std::min(_read, _samples.size());
        std::copy(_samples.begin() + static_cast<std::ptrdiff_t>(from),
                  _samples.begin() + static_cast<std::ptrdiff_t>(to), chunk.begin());
        return true;
    }

private:
    std::vector<std::int16_t> _samples;
    // The clock runs from construction, so the source should be made just before it is read.
    Clock::time_point _start = Clock::now();
    std::size_t _read = 0;
};

/// The system's default capture device, through SDL.
class MicrophoneSource : public Source {
public:
    MicrophoneSource() {
        // The callback stays null, which makes SDL queue what it captures for SDL_DequeueAudio.
        SDL_AudioSpec wanted{};
        wanted.freq = SampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = 1024;
        SDL_AudioSpec obtained{};
        // The 1 asks for a capture device. The final 0 allows no departure from the wanted format,
        // so SDL converts if the hardware differs.
        _device = SDL_OpenAudioDevice(nullptr, 1, &wanted, &obtained, 0);
        // SDL opens devices paused; nothing is captured until this call.
        if (_device) SDL_PauseAudioDevice(_device, 0);
    }
    ~MicrophoneSource() override {
        if (_device) SDL_CloseAudioDevice(_device);
    }
    bool IsOpen() const { return _device != 0; }

    // Polls the queue every 10 ms until a whole chunk has gathered. A device that does not fill it
    // within two seconds counts as failed.
    bool Read(std::vector<std::int16_t>& chunk) override {
        chunk.resize(ChunkSamples);
        std::size_t filled = 0;
        const auto giveUp = Clock::now() + std::chrono::seconds(2);
        while (filled < chunk.size()) {
            const auto bytes = static_cast<Uint32>((chunk.size() - filled) * sizeof(std::int16_t));
            filled += SDL_DequeueAudio(_device, chunk.data() + filled, bytes) / sizeof(std::int16_t);
            if (filled == chunk.size()) break;
            if (Clock::now() > giveUp) return false; // The device has stopped delivering.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

private:
    SDL_AudioDeviceID _device = 0;
};

/// The samples of a WAV file as 16 kHz mono; none if it cannot be read.
std::optional<std::vector<std::int16_t>> ReadRecording(const std::filesystem::path& path) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return std::nullopt;
    SDL_AudioCVT conversion{};
    // Negative when the conversion is impossible, zero when the file already has the right format,
    // positive when there is work to do.
    const int built =
        SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, SampleRate);
    // SDL converts in place, and the data may grow on the way, so the buffer has room for
    // `len_mult` times the file's length.
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) * std::max(1, conversion.len_mult));
    std::copy(buffer, buffer + length, bytes.begin());
    // From here on the samples live in `bytes`, so the returns below have nothing of SDL's to
    // free.
    SDL_FreeWAV(buffer);
    conversion.buf = bytes.data();
    conversion.len = static_cast<int>(length);
    if (built < 0 || (built > 0 && SDL_ConvertAudio(&conversion) != 0)) return std::nullopt;
    // `len_cvt` is set by a conversion alone; without one the length is still that of the file.
    const std::size_t converted = built > 0 ? static_cast<std::size_t>(conversion.len_cvt) : length;
    std::vector<std::int16_t> samples(converted / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

// The root mean square in decibels of full scale, mapped in a straight line onto the level scale.
// An RMS of 0.01 is -40 dBFS and gives -2 + 20 * 12 / 40 = 4. Full scale is not capped and gives
// 16. The two lower bounds keep an empty or silent chunk from dividing by zero or taking the
// logarithm of zero.
float LevelOf(const std::vector<std::int16_t>& chunk) {
    double sum = 0;
    for (const std::int16_t sample : chunk) sum += double(sample) * sample;
    const double rms = std::sqrt(sum / std::max<std::size_t>(1, chunk.size())) / 32768;
    // Quieter than a quiet room is as quiet as one.
    const float dbfs = std::max(QuietDbfs, static_cast<float>(20 * std::log10(std::max(rms, 1e-9))));
    return QuietLevel + (dbfs - QuietDbfs) * (LoudLevel - QuietLevel) / (LoudDbfs - QuietDbfs);
}

// One call of Start, complete with all the worker needs, so that it can be moved to the worker's
// thread.
struct Session {
    unsigned Id = 0;
    std::string Language;
    std::shared_ptr<Listener> Heard;
    /// What a fed recording holds; none when it could not be read.
    std::optional<std::vector<std::int16_t>> Recording;
    // Tells a recording that could not be read from no recording at all: the first is an error,
    // the second means the microphone.
    bool Fed = false;
};

void Work();

/// What the main thread and the recogniser's thread share, under its mutex. It is made on first use, so that it is
/// ready for a caller during the program's start; its end stops the thread.
struct Shared {
    std::mutex Mutex;
    std::condition_variable Woken;
    /// The listening that may report; zero when none may.
    unsigned Current = 0;
    unsigned LastId = 0;
    // A single place: a new start replaces one that the worker has not yet taken.
    std::optional<Session> Pending;
    bool StopAsked = false;
    // Carried out by the worker, since the decoder is its own.
    bool ResetAsked = false;
    bool QuitAsked = false;
    std::filesystem::path ModelFolder = "/usr/share/pocketsphinx/model";
    std::filesystem::path Recording;
    std::thread Worker;

    // Clearing `Current` makes a running Listen return at its next check, and `QuitAsked` then
    // ends the worker's loop. The lock must be released before the join, because the worker needs
    // the mutex to see either of them.
    ~Shared() {
        {
            std::lock_guard lock(Mutex);
            Current = 0;
            QuitAsked = true;
        }
        Woken.notify_one();
        if (Worker.joinable()) Worker.join();
    }
};

Shared& State() {
    static Shared shared;
    return shared;
}

/// The recogniser's library, with the one beneath it that it brings, loaded when a listening first needs it: it brings
/// the numerical libraries it is built on, which most runs never need in memory.
struct PocketSphinx {
    // Must stay the first member: the initialisers below look their functions up in it, and
    // members are initialised in the order of their declaration.
    SharedLibrary Library{"libpocketsphinx.so.3"};
    decltype(&err_set_logfp) SetLogFile = Library.Find<decltype(err_set_logfp)>("err_set_logfp");
    decltype(&ps_args) Arguments = Library.Find<decltype(ps_args)>("ps_args");
    decltype(&cmd_ln_init) InitConfig = Library.Find<decltype(cmd_ln_init)>("cmd_ln_init");
    decltype(&cmd_ln_free_r) FreeConfig = Library.Find<decltype(cmd_ln_free_r)>("cmd_ln_free_r");
    decltype(&ps_init) Init = Library.Find<decltype(ps_init)>("ps_init");
    decltype(&ps_free) Free = Library.Find<decltype(ps_free)>("ps_free");
    decltype(&ps_get_feat) Features = Library.Find<decltype(ps_get_feat)>("ps_get_feat");
    decltype(&cmn_live_get) GetMean = Library.Find<decltype(cmn_live_get)>("cmn_live_get");
    decltype(&cmn_live_set) SetMean = Library.Find<decltype(cmn_live_set)>("cmn_live_set");
    decltype(&ps_get_logmath) LogMath = Library.Find<decltype(ps_get_logmath)>("ps_get_logmath");
    decltype(&logmath_exp) Exp = Library.Find<decltype(logmath_exp)>("logmath_exp");
    decltype(&ps_get_prob) Probability = Library.Find<decltype(ps_get_prob)>("ps_get_prob");
    decltype(&ps_start_utt) StartUtterance = Library.Find<decltype(ps_start_utt)>("ps_start_utt");
    decltype(&ps_end_utt) EndUtterance = Library.Find<decltype(ps_end_utt)>("ps_end_utt");
    decltype(&ps_process_raw) ProcessRaw = Library.Find<decltype(ps_process_raw)>("ps_process_raw");
    decltype(&ps_get_in_speech) InSpeech = Library.Find<decltype(ps_get_in_speech)>("ps_get_in_speech");
    decltype(&ps_get_hyp) Hypothesis = Library.Find<decltype(ps_get_hyp)>("ps_get_hyp");
};

/// Only the worker touches the decoder.
struct Decoder {
    const PocketSphinx* Sphinx = nullptr;
    ps_decoder_t* Ps = nullptr;
    /// The acoustic model's folder, which names the model that is read.
    std::string Read;
    /// The mean of the features that the model starts from. Each listening starts from it again, so that one
    /// listening hears as well as another, whatever the last one heard.
    std::vector<mfcc_t> InitialMean;

    // Does nothing for a model that brought no mean.
    void Rewind() {
        if (!InitialMean.empty()) Sphinx->SetMean(Sphinx->Features(Ps)->cmn_struct, InitialMean.data());
    }

    ~Decoder() { Free(); }
    void Free() {
        if (Ps) Sphinx->Free(Ps);
        Ps = nullptr;
        // With the name cleared and the pointer null, a second call is harmless and the next
        // Prepare reads the model again.
        Read.clear();
    }
    // Keeps the decoder when the acoustic folder is the one already read, so that repeated
    // listenings in one language do not load it again. On failure no decoder is left, and the next
    // call tries afresh.
    bool Prepare(const Model& model) {
        if (Ps && Read == model.Acoustic.string()) return true;
        Free();
        if (!model.Exists()) return false;
        Sphinx = LoadOnce<PocketSphinx>();
        if (!Sphinx) return false;
        Sphinx->SetLogFile(nullptr); // Its progress would fill the console.
        const std::string acoustic = model.Acoustic.string(), lm = model.Language.string(),
                          dictionary = model.Dictionary.string();
        // The arguments are a variable list of names and values that has to end with a null
        // pointer.
        cmd_ln_t* config = Sphinx->InitConfig(nullptr, Sphinx->Arguments(), TRUE, "-hmm", acoustic.c_str(), "-lm",
                                              lm.c_str(), "-dict", dictionary.c_str(), "-samprate", "16000", nullptr);
        if (!config) return false;
        Ps = Sphinx->Init(config);
        // The decoder holds its own reference to the configuration, so ours can go at once,
        // whether or not Init succeeded.
        Sphinx->FreeConfig(config);
        if (!Ps) return false;
        // Set only now, so that a failed load is not taken for a model in memory.
        Read = acoustic;
        cmn_t* mean = Sphinx->Features(Ps)->cmn_struct;
        InitialMean.resize(mean ? static_cast<std::size_t>(mean->veclen) : 0);
        // Has to be read before the first utterance, which would already have shifted the mean.
        if (mean) Sphinx->GetMean(mean, InitialMean.data());
        return true;
    }
};

/// Runs `report` on the listener unless the listening has been cancelled since.
template <class Report>
bool Tell(const Session& session, Report&& report) {
    Shared& shared = State();
    // The lock is held while the listener runs, so after Cancel has returned no further report
    // arrives. For the same reason a listener must not call Start, Stop, Cancel or anything else
    // here that takes this mutex, which is not recursive: it would wait for itself.
    std::lock_guard lock(shared.Mutex);
    if (session.Id != shared.Current) return false;
    report(*session.Heard);
    return true;
}

// Reads the stop request and the id under one lock, so that they belong to the same moment.
bool StillListening(const Session& session, bool& stop) {
    Shared& shared = State();
    std::lock_guard lock(shared.Mutex);
    stop = shared.StopAsked;
    return session.Id == shared.Current;
}

std::string Confidence(const PocketSphinx& sphinx, ps_decoder_t* ps) {
    // The decoder gives its probability as a logarithm in a base of its own, which Exp turns back
    // into a plain number.
    const double probability = sphinx.Exp(sphinx.LogMath(ps), sphinx.Probability(ps));
    char text[16];
    // Clamped to between "0.00" and "1.00", so the text fits the buffer with room to spare.
    std::snprintf(text, sizeof text, "%.2f", std::clamp(probability, 0.0, 1.0));
    return text;
}

// Hears one session through. Every way out after StartUtterance goes through EndUtterance, since
// the decoder cannot begin another utterance while one is open.
void Listen(Decoder& decoder, const Session& session, std::unique_ptr<Source> source) {
    const PocketSphinx& sphinx = *decoder.Sphinx;
    ps_decoder_t* ps = decoder.Ps;
    decoder.Rewind();
    if (sphinx.StartUtterance(ps) < 0) {
        Tell(session, [](Listener& heard) { heard.OnError(ClientError); });
        return;
    }
    const auto started = Clock::now();
    std::optional<Clock::time_point> began;
    std::string partial;
    bool stop = false, ended = false;
    std::vector<std::int16_t> chunk;
    while (!ended) {
        // Checked once a chunk, so a cancelled session ends in silence after about a tenth of a
        // second, as long as the source delivers.
        if (!StillListening(session, stop)) {
            sphinx.EndUtterance(ps);
            return;
        }
        // A stop is no cancellation: it leaves the loop and still reports a result from what has
        // been heard.
        if (stop) break;
        if (!source->Read(chunk)) {
            sphinx.EndUtterance(ps);
            Tell(session, [](Listener& heard) { heard.OnError(AudioError); });
            return;
        }
        // The first FALSE has the chunk searched right away, which partial results need; the
        // second says that more of the utterance will follow.
        sphinx.ProcessRaw(ps, chunk.data(), chunk.size(), FALSE, FALSE);
        const float level = LevelOf(chunk);
        Tell(session, [level](Listener& heard) { heard.OnRmsChanged(level); });
        const bool inSpeech = sphinx.InSpeech(ps);
        const auto now = Clock::now();
        // Until speech begins there are no partial results, only the wait for the first word.
        if (!began) {
            if (inSpeech) {
                began = now;
                Tell(session, [](Listener& heard) { heard.OnBeginningOfSpeech(); });
            } else if (std::chrono::duration<double>(now - started).count() > SpeechTimeoutSeconds) {
                sphinx.EndUtterance(ps);
                Tell(session, [](Listener& heard) { heard.OnError(SpeechTimeout); });
                return;
            }
            continue;
        }
        std::int32_t score = 0;
        const char* hypothesis = sphinx.Hypothesis(ps, &score);
        // Reports a partial result only if it has text and differs from the last. The text is
        // copied because the decoder owns the string and may replace it with the next chunk.
        if (hypothesis && *hypothesis && partial != hypothesis) {
            partial = hypothesis;
            Tell(session, [&partial](Listener& heard) { heard.OnPartialResult(partial); });
        }
        // The decoder's own detection of silence ends the speech; the time limit counts from the
        // first word, not from the start of listening.
        ended = !inSpeech || std::chrono::duration<double>(now - *began).count() > LongestSpeechSeconds;
    }
    // Must come before the final hypothesis is asked for, as the decoder finishes its search here.
    sphinx.EndUtterance(ps);
    // A listening stopped before anyone spoke has no end of speech to tell.
    if (began) Tell(session, [](Listener& heard) { heard.OnEndOfSpeech(); });
    std::int32_t score = 0;
    const char* hypothesis = sphinx.Hypothesis(ps, &score);
    const std::string text = hypothesis ? hypothesis : "";
    const std::string confidence = Confidence(sphinx, ps);
    Tell(session, [&](Listener& heard) {
        if (text.empty())
            heard.OnError(NoMatch);
        else
            heard.OnSuccess(text, confidence);
    });
}

// A fed session whose recording could not be read gives null and does not fall back on the
// microphone.
std::unique_ptr<Source> OpenSource(Session& session) {
    if (session.Fed)
        return session.Recording ? std::make_unique<RecordingSource>(std::move(*session.Recording)) : nullptr;
    auto microphone = std::make_unique<MicrophoneSource>();
    if (!microphone->IsOpen()) return nullptr;
    return microphone;
}

void Work() {
    Shared& shared = State();
    // Lives as long as the thread, so a model stays loaded from one session to the next.
    Decoder decoder;
    for (;;) {
        Session session;
        {
            std::unique_lock lock(shared.Mutex);
            // The condition is tested before waiting too, so a session that was set before the
            // thread got here is not missed.
            shared.Woken.wait(lock, [&shared] { return shared.QuitAsked || shared.Pending; });
            if (shared.QuitAsked) return;
            session = std::move(*shared.Pending);
            shared.Pending.reset();
            // A reset is done here, under the lock but on the worker's thread, when the next
            // session is taken. Until then the old model stays in memory.
            if (std::exchange(shared.ResetAsked, false)) decoder.Free();
        }
        // Stands outside the locked block because ModelOf takes the same mutex.
        if (!decoder.Prepare(ModelOf(session.Language))) {
            Tell(session, [](Listener& heard) { heard.OnError(ClientError); });
            continue;
        }
        // Opened after the model has been loaded, so that loading does not use up a recording's
        // time or leave stale sound in the microphone's queue.
        auto source = OpenSource(session);
        if (!source) {
            Tell(session, [](Listener& heard) { heard.OnError(AudioError); });
            continue;
        }
        Listen(decoder, session, std::move(source));
    }
}

bool HasMicrophone() {
    // Starts SDL's audio if need be and leaves it running.
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    return SDL_GetNumAudioDevices(1) > 0;
}

} // namespace

// All three parts must be there. The error codes turn an unreadable or empty path into false where
// the other overloads would throw.
bool Model::Exists() const {
    std::error_code error;
    return std::filesystem::is_directory(Acoustic, error) && std::filesystem::is_regular_file(Language, error) &&
           std::filesystem::is_regular_file(Dictionary, error);
}

// For "en-us" in the default folder, the acoustic model is
// /usr/share/pocketsphinx/model/en-us/en-us and the language model is en-us.lm.bin beside it. The
// dictionary may have any name that ends in ".dict". Nothing is promised to exist: a missing
// folder leaves `Dictionary` empty, and Exists then says no.
Model ModelOf(std::string_view language) {
    Shared& shared = State();
    std::filesystem::path folder;
    {
        // Only the path is taken under the lock; the disk is searched without it, so the worker is
        // not held up.
        std::lock_guard lock(shared.Mutex);
        folder = shared.ModelFolder / std::string(language);
    }
    const std::string name(language);
    Model model{.Acoustic = folder / name, .Language = folder / (name + ".lm.bin")};
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".dict") model.Dictionary = entry.path();
    return model;
}

bool Available(std::string_view language) {
    Shared& shared = State();
    // The language becomes a folder's name, so separators and dots are refused to keep it a single
    // step below the model folder.
    if (language.empty() || language.find_first_of("/\\.") != std::string_view::npos) return false;
    if (!ModelOf(language).Exists()) return false;
    {
        std::lock_guard lock(shared.Mutex);
        // A fed recording stands in for the microphone, so none has to be present.
        if (!shared.Recording.empty()) return true;
    }
    return HasMicrophone();
}

// Replaces whatever listening is pending or running, and the replaced one gets no further report.
// Without a listener nothing changes.
void Start(std::string_view language, std::shared_ptr<Listener> listener) {
    Shared& shared = State();
    if (!listener) return;
    Session session{.Language = std::string(language), .Heard = std::move(listener)};
    std::filesystem::path fed;
    {
        // The path is copied so that the file can be read without holding the lock.
        std::lock_guard lock(shared.Mutex);
        fed = shared.Recording;
    }
    // SDL wants its audio opened, and its files read, here, on the main thread.
    if (!fed.empty()) {
        session.Fed = true;
        session.Recording = ReadRecording(fed);
        if (!session.Recording)
            Log::Error(Concat("The recording \"", fed.string(), "\" that the microphone should hear cannot be read"));
    } else if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        SDL_InitSubSystem(SDL_INIT_AUDIO);
    }
    std::lock_guard lock(shared.Mutex);
    // The new id makes every older session stale, which Tell and StillListening notice by
    // comparison.
    session.Id = shared.Current = ++shared.LastId;
    shared.Pending = std::move(session);
    // A stop that was meant for the session before must not end this one.
    shared.StopAsked = false;
    shared.QuitAsked = false;
    // The thread is made by the first start and kept for later ones. It cannot take the session
    // before this function releases the lock.
    if (!shared.Worker.joinable()) shared.Worker = std::thread(Work);
    shared.Woken.notify_one();
}

// Only sets a flag that Listen reads between chunks, so the result follows a little later. A
// session that has not begun to listen yet ends before it hears anything.
void Stop() {
    Shared& shared = State();
    std::lock_guard lock(shared.Mutex);
    shared.StopAsked = true;
}

// No id is ever zero here, so the running session no longer matches and ends without a report.
void Cancel() {
    Shared& shared = State();
    std::lock_guard lock(shared.Mutex);
    shared.Current = 0;
    shared.Pending.reset();
}

// Does what Cancel does and also has the decoder dropped, so that the next listening reads its
// model from disk even if the path is the same.
void Reset() {
    Shared& shared = State();
    std::lock_guard lock(shared.Mutex);
    shared.Current = 0;
    shared.Pending.reset();
    shared.ResetAsked = true;
}

void SetModelFolder(std::filesystem::path folder) {
    Shared& shared = State();
    std::lock_guard lock(shared.Mutex);
    shared.ModelFolder = std::move(folder);
}

// Takes effect at the next Start, which reads the file; a running session keeps its source. An
// empty path brings the microphone back.
void FeedRecording(std::filesystem::path wav) {
    Shared& shared = State();
    std::lock_guard lock(shared.Mutex);
    shared.Recording = std::move(wav);
}

} // namespace Tarvish::Speech
