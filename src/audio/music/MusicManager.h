// The instruments and what players play on them: single keys and whole scores, each a playback of its own, and the
// game server's keeping of the player's scores, shared sheets and concerts.
#pragma once

#include "audio/SoundTypes.h"
#include "core/caching/AsyncCachedDictionary.h"
#include "core/scene/Singleton.h"
#include "logic/music/Music.h"
#include "net/messages/music/Music.h"
#include "ui/framework/skin/SpriteData.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

class ItemData;
class MidiEventInstance;
namespace Messages {
struct PropKey;
}

class MusicManager : public Singleton<MusicManager> {
    COMPONENT(MusicManager, Singleton)
public:
    using InstanceId = std::uint32_t;
    using MusicList = std::vector<Logic::Music::ListedMusic>;
    static constexpr InstanceId InvalidInstanceId = 0;
    static constexpr int NoteMin = Logic::Music::Limits::NoteMin;
    static constexpr int NoteMax = Logic::Music::Limits::NoteMax;
    static constexpr int LimitNoteCount = Logic::Music::Limits::LimitNoteCount;
    static constexpr float LimitDuration = Logic::Music::Limits::LimitDuration;

    MusicManager();
    ~MusicManager() override;

    struct Instrument {
        std::string Id;
        SpriteData Icon;
        /// The event that sounds the notes.
        SoundEventType MidiEvent;
        /// The model that a playing character holds.
        std::string InstrumentObject;
        FIELDS(Id, Icon, MidiEvent, InstrumentObject)

        std::string Name() const;
    };

    /// One key, at the listener.
    static InstanceId PlayMidi(std::string_view instrumentId, int key, float seconds, int velocity);
    static InstanceId PlayMidi(std::string_view instrumentId, const Logic::Music::Music& score, float startSeconds);
    static InstanceId PlayMidi(std::string_view instrumentId, const Logic::Music::Music& score,
                               const SoundPosition& position, float startSeconds);
    static void StopMidi(InstanceId id);
    static bool IsPlaying(InstanceId id);
    /// Keeps the island's music out of the way while the editor is open.
    static void SetMusicEditMode(bool editing);

    const std::vector<Instrument>& GetInstruments() const { return _instruments; }
    const Instrument* GetInstrument(std::string_view id) const;
    /// Forgets every playback; ids handed out stay invalid.
    void ClearAll();

    /// The player's scores, shared sheets first, in the order of the sheet list.
    static void GetMusics(std::function<void(const MusicList&)> callback, bool disableCached = false);
    /// The latest asking for the scores was refused or never answered, and none were known before it: the empty list
    /// that it gave says nothing of the player's sheets.
    static bool MusicsUnavailable();
    static void GetMusic(int slot, std::function<void(const std::optional<Messages::Music>&)> callback);
    /// Told nothing when the sheet could not be fetched; that is not kept, and the next ask fetches again.
    void GetSharedMusic(const std::string& sheetId,
                        std::function<void(const std::optional<Messages::SharedMusic>&)> callback);
    static void SaveMusic(int slot, const Messages::Music& music, std::function<void(bool)> callback = {});
    static void RemoveMusic(int slot, std::function<void(bool)> callback = {});
    static void ChangeFollowMusic(const std::string& sheetId, bool follow, std::function<void(bool)> callback = {});
    static void PublishMusic(int slot, std::function<void(const std::optional<Messages::SharedSheet>&)> callback);
    /// Asks the server to play the score on the instrument item; it tells the island who plays.
    static void PlayMusic(const Logic::Music::MusicId& id, const ItemData* instrument);
    static void StopMusic();

    static void HostConcert(const Messages::PropKey& bandstand);
    static void PlayConcert(const Messages::PropKey& bandstand);
    static void FinishConcert(const Messages::PropKey& bandstand);
    static void RegisterConcert(const Messages::PropKey& bandstand, int order, const std::string& instrumentItemId);
    static void UnregisterConcert(const Messages::PropKey& bandstand);
    static void SetConcertMusic(const Messages::PropKey& bandstand, int order, const Logic::Music::MusicId& id,
                                const std::string& name);
    static void ClearConcertMusic(const Messages::PropKey& bandstand, int order);

    /// The note's letter, as "C#" or "Db", and with the octave after a blank ("C 3" for middle C); none for a key off
    /// the keyboard.
    static std::optional<std::string> GetNoteName(int key, bool sharps, bool showOctave);
    static std::string GetTimbreName(int program);
    static std::string GetCopyrightWarningText();
    /// A score's name as the name of a file of its own, ".mid" included: nothing in it may lead to another folder.
    static std::string FileNameOf(std::string_view name);

private:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    InstanceId PlayMidiNote(std::string_view instrumentId, int key, float seconds, int velocity);
    InstanceId PlayMidiInstance(std::string_view instrumentId, const Logic::Music::Music& score,
                                const SoundPosition& position, float startSeconds);
    std::pair<InstanceId, MidiEventInstance*> TakeInstance();
    void Retire(InstanceId id);
    void RefreshInstrumentsMode();
    void OnMusics(const Messages::Musics& musics);
    void WriteLocalCopies() const;

    std::vector<Instrument> _instruments;
    InstanceId _instanceIdGenerator = 1;
    std::vector<std::unique_ptr<MidiEventInstance>> _midiInstancePool;
    std::map<InstanceId, std::unique_ptr<MidiEventInstance>> _midiInstanceDictionary;
    bool _musicEditMode = false;
    bool _instrumentsModeState = false;
    std::vector<std::function<void(const MusicList&)>> _musicsCallbacks;
    std::optional<MusicList> _musics;
    bool _musicsUnavailable = false;
    std::unique_ptr<AsyncCachedDictionary<std::string, std::optional<Messages::SharedMusic>>> _sharedMusicAsyncDict;
};

} // namespace Tarvish
