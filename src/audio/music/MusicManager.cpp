/*
 * Plays single keys and whole scores on the configured instruments, and carries the player's music
 * and concert orders to the server. A playback borrows a MidiEventInstance through TakeInstance,
 * which gives it a fresh id, and OnUpdate or StopMidi brings it back to the pool through Retire;
 * the sound engine's instruments mode stays on while the dictionary holds one. Lists and sheets
 * come back through callbacks, with the player's list kept in _musics and shared sheets in a cache
 * that OnAwake creates. Playing and concert orders take no callback: SendAwaited waits for the
 * island's news of them instead.
 */
#include "audio/music/MusicManager.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "audio/music/MidiEventInstance.h"
#include "core/files/AppData.h"
#include "core/music/MidiFile.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/music/Concerts.h"
#include "net/messages/music/Music.h"

#include <algorithm>
#include <array>
#include <snappy.h>

namespace Tarvish {
namespace {

using Logic::Music::Music;
using Logic::Music::MusicId;

constexpr float SharedSheetSeconds = 60;
// Holds one folder for each player id, which WriteLocalCopies deletes and fills anew.
constexpr std::string_view LocalCopiesFolder = "Midi";

// Static methods may run when no manager exists, and their replies then belong to Forever(). The
// choice is made anew at each send.
const Owner* OwnerOfReplies() {
    return MusicManager::HasInstance() ? MusicManager::Instance().Get() : Forever();
}

Network::Connection& Server() {
    return Connections::Frontend();
}

/// A player id names the copies' folder only when it is one plain name.
bool IsPlainName(std::string_view id) {
    // A dot anywhere refuses the id, so ".." cannot climb out of the folder, and neither can a
    // name with a separator or a drive's colon. An empty id would leave only "Midi/", and deleting
    // that would take the copies of other players too.
    return !id.empty() && id.find_first_of("/\\.:") == std::string_view::npos;
}

// The Korean names of the General MIDI programs, by number.
constexpr std::array<const char*, 128> ProgramNames = {"그랜드 피아노",
                                                       "브라이트 피아노",
                                                       "전자 그랜드 피아노",
                                                       "홍키통크 피아노",
                                                       "전자 피아노 1",
                                                       "전자 피아노 2",
                                                       "하프시코드",
                                                       "클라비넷",
                                                       "첼레스타",
                                                       "글로켄슈필",
                                                       "뮤직박스",
                                                       "비브라폰",
                                                       "마림바",
                                                       "실로폰",
                                                       "튜블러 벨",
                                                       "덜시머",
                                                       "드로우바 오르간",
                                                       "퍼커시브 오르간",
                                                       "록 오르간",
                                                       "파이프 오르간",
                                                       "풍금",
                                                       "아코디언",
                                                       "하모니카",
                                                       "탱고 아코디언",
                                                       "어쿠스틱 기타 (나일론 줄)",
                                                       "어쿠스틱 기타 (금속 줄)",
                                                       "전기 기타 (재즈)",
                                                       "전기 기타 (클린)",
                                                       "전기 기타 (음소거)",
                                                       "전기 기타 (오버드라이브)",
                                                       "전기 기타 (디스토션)",
                                                       "기타 배음",
                                                       "어쿠스틱 베이스",
                                                       "베이스 기타 (손가락)",
                                                       "베이스 기타 (피크)",
                                                       "무프렛 베이스 기타",
                                                       "슬랩 베이스 1",
                                                       "슬랩 베이스 2",
                                                       "신스 베이스 1",
                                                       "신스 베이스 2",
                                                       "바이올린",
                                                       "비올라",
                                                       "첼로",
                                                       "더블 베이스",
                                                       "트레몰로",
                                                       "피치카토",
                                                       "하프",
                                                       "팀파니",
                                                       "현악기 앙상블 1",
                                                       "현악기 앙상블 2",
                                                       "신스 현악기 1",
                                                       "신스 현악기 2",
                                                       "목소리 '아~'",
                                                       "목소리 '오~'",
                                                       "신스 목소리",
                                                       "오케스트라 히트",
                                                       "트럼펫",
                                                       "트럼본",
                                                       "튜바",
                                                       "뮤트 트럼펫",
                                                       "호른",
                                                       "금관 섹션",
                                                       "신스 금관 1",
                                                       "신스 금관 2",
                                                       "소프라노 색소폰",
                                                       "알토 색소폰",
                                                       "테너 색소폰",
                                                       "바리톤 색소폰",
                                                       "오보에",
                                                       "잉글리시 호른",
                                                       "바순",
                                                       "클라리넷",
                                                       "피콜로",
                                                       "플루트",
                                                       "리코더",
                                                       "팬플루트",
                                                       "병 부는 소리",
                                                       "샤쿠하치",
                                                       "휘파람",
                                                       "오카리나",
                                                       "리드 1 (구형파)",
                                                       "리드 2 (톱니파)",
                                                       "리드 3 (칼리오페)",
                                                       "리드 4 (치프)",
                                                       "리드 5 (챠랑)",
                                                       "리드 6 (목소리)",
                                                       "리드 7 (5도)",
                                                       "리드 8 (베이스+리드)",
                                                       "패드 1 (뉴에이지)",
                                                       "패드 2 (따뜻한)",
                                                       "패드 3 (폴리신스)",
                                                       "패드 4 (합창)",
                                                       "패드 5 (굽은)",
                                                       "패드 6 (메탈)",
                                                       "패드 7 (후광)",
                                                       "패드 8 (쓸어내림)",
                                                       "음향효과 1 (비)",
                                                       "음향효과 2 (사운드트랙)",
                                                       "음향효과 3 (크리스털)",
                                                       "음향효과 4 (분위기)",
                                                       "음향효과 5 (밝음)",
                                                       "음향효과 6 (고블린)",
                                                       "음향효과 7 (메아리)",
                                                       "음향효과 8 (사이파이)",
                                                       "시타르",
                                                       "밴조",
                                                       "샤미센",
                                                       "고토",
                                                       "칼림바",
                                                       "백파이프",
                                                       "피들",
                                                       "샤나이",
                                                       "팅클 벨",
                                                       "아고고",
                                                       "스틸 드럼",
                                                       "우드블록",
                                                       "태고",
                                                       "멜로딕 톰",
                                                       "신스 드럼",
                                                       "역방향 심벌즈",
                                                       "기타 프렛 노이즈",
                                                       "브레스 노이즈",
                                                       "해변",
                                                       "새소리",
                                                       "전화 벨",
                                                       "헬리콥터",
                                                       "박수",
                                                       "총소리"};

} // namespace

DEFINE_COMPONENT(MusicManager, _instruments);

// Both are defined here because destroying the unique_ptrs to MidiEventInstance needs the complete
// type, which the include above gives.
MusicManager::MusicManager() = default;
MusicManager::~MusicManager() = default;

// An id that is not in the table is returned as it stands, so a new instrument shows its raw id
// until a name is added here.
std::string MusicManager::Instrument::Name() const {
    static const std::map<std::string_view, const char*> Names = {
        {"bass", "베이스"},  {"xylophone", "실로폰"}, {"pianoelec", "신시사이저"},
        {"piano", "피아노"}, {"smalldrum", "퍼커션"}, {"drum", "드럼"},
        {"horn", "호른"}};
    if (Id.empty()) return {};
    // The Korean word for guitar also means "others", so it is looked up with the context
    // "instrument" to tell the two apart.
    if (Id == "guitar") return L10N::T::GetParticularString("악기", "기타");
    const auto known = Names.find(Id);
    return known == Names.end() ? Id : L10N::T::_(known->second);
}

void MusicManager::OnAwake() {
    // Without Used no event is prepared and the cache of shared sheets is not created.
    if (!Used) return;
    for (const Instrument& instrument : _instruments) {
        if (!std::string_view(instrument.MidiEvent).empty()) SoundManager::PrepareEvent(instrument.MidiEvent);
    }
    using SharedSheet = std::optional<Messages::SharedMusic>;
    // The value is optional so that a failed request can be answered as well: nullopt tells the
    // waiting callers that no sheet came.
    _sharedMusicAsyncDict = std::make_unique<AsyncCachedDictionary<std::string, SharedSheet>>(
        [](const std::string& key, const SharedSheet&, auto reply) {
            Server()
                .Send(Messages::GetSharedMusic{.SheetId = key})
                .template On<Messages::SharedMusic>(OwnerOfReplies(),
                                                    [=](const Messages::SharedMusic& sheet) { reply(key, sheet); })
                .Rest(OwnerOfReplies(), [=] { reply(key, std::nullopt); });
        },
        SharedSheetSeconds);
    // Only a sheet that arrived counts as an answer to the cache; the nullopt of a failed request
    // does not.
    _sharedMusicAsyncDict->IsAnswer = [](const SharedSheet& sheet) { return sheet.has_value(); };
}

void MusicManager::OnDestroy() {
    if (Used) ClearAll();
}

void MusicManager::OnUpdate() {
    const double now = Time::Now();
    for (const auto& [id, instance] : _midiInstanceDictionary) {
        // A playback whose FinishAt equals the present time gets one more frame. Entries left over
        // by the break below are found again later: three that end together need three updates.
        if (instance->FinishAt >= now) continue;
        instance->Stop();
        // Retire erases the entry that the loop stands on, so the loop must be left right after
        // it. The id is passed by value, as the key it refers to goes with the entry.
        Retire(id);
        break; // One a frame is enough: they end at sounds' pace.
    }
}

// Null for an empty or unknown id; with duplicates the first wins. The pointer leads into
// _instruments and is good only until that list changes.
const MusicManager::Instrument* MusicManager::GetInstrument(std::string_view id) const {
    if (id.empty()) return nullptr;
    const auto found = std::ranges::find(_instruments, id, &Instrument::Id);
    return found == _instruments.end() ? nullptr : &*found;
}

// Registers the instance before anything plays, so instruments mode is already on when the first
// note sounds. The caller must hand the id to Retire if Play then fails, or the entry would stay
// until its FinishAt has passed.
std::pair<MusicManager::InstanceId, MidiEventInstance*> MusicManager::TakeInstance() {
    std::unique_ptr<MidiEventInstance> instance;
    if (_midiInstancePool.empty()) {
        instance = std::make_unique<MidiEventInstance>(GetNode());
    } else {
        instance = std::move(_midiInstancePool.back());
        _midiInstancePool.pop_back();
    }
    // A pooled instance gets a new id each time, so an id kept from an earlier playback cannot
    // stop or report on a later one.
    const InstanceId id = _instanceIdGenerator++;
    MidiEventInstance* taken = instance.get();
    _midiInstanceDictionary[id] = std::move(instance);
    RefreshInstrumentsMode();
    return {id, taken};
}

// Does not stop the sound: callers call Stop first, or come here because Play failed. The instance
// keeps its node for reuse, and the pool has no upper limit, so it grows with the largest number
// of playbacks held at once.
void MusicManager::Retire(InstanceId id) {
    const auto found = _midiInstanceDictionary.find(id);
    if (found == _midiInstanceDictionary.end()) return;
    _midiInstancePool.push_back(std::move(found->second));
    _midiInstanceDictionary.erase(found);
    RefreshInstrumentsMode();
}

void MusicManager::RefreshInstrumentsMode() {
    const bool wanted = _musicEditMode || !_midiInstanceDictionary.empty();
    // The state is sent only when it changes. With two pieces playing, the end of the first leaves
    // wanted true and sends nothing; the end of the second empties the dictionary and sends Off,
    // unless edit mode still holds it on.
    if (std::exchange(_instrumentsModeState, wanted) == wanted) return;
    SoundManager::SetState({SoundStates::InstrumentsMode, wanted ? SoundStates::On : SoundStates::Off});
}

MusicManager::InstanceId MusicManager::PlayMidi(std::string_view instrumentId, int key, float seconds, int velocity) {
    if (!HasInstance()) return InvalidInstanceId;
    MusicManager& manager = *Instance();
    const Instrument* instrument = manager.GetInstrument(instrumentId);
    if (!instrument) return InvalidInstanceId;
    const auto rate = static_cast<float>(Audio::SampleRate());
    const auto midiKey = static_cast<std::uint8_t>(std::clamp(key, 0, 127));
    // One key is a pair of posts, the release coming after the given seconds in samples: 0.5 s at
    // 48000 samples a second gives 24000. A negative length is released at offset 0, and its
    // FinishAt already lies in the past, so an update soon retires it.
    const std::vector<Audio::MidiPost> posts = {
        {.Type = Audio::NoteOn, .Key = midiKey, .Velocity = static_cast<std::uint8_t>(std::clamp(velocity, 0, 127))},
        {.Type = Audio::NoteOff, .Key = midiKey, .Offset = static_cast<std::uint32_t>(std::max(seconds, 0.0f) * rate)}};
    const auto [id, instance] = manager.TakeInstance();
    if (instance->Play(instrument->MidiEvent, posts, seconds, {})) return id;
    manager.Retire(id);
    return InvalidInstanceId;
}

MusicManager::InstanceId MusicManager::PlayMidi(std::string_view instrumentId, const Music& score, float startSeconds) {
    return PlayMidi(instrumentId, score, {}, startSeconds);
}

MusicManager::InstanceId MusicManager::PlayMidi(std::string_view instrumentId, const Music& score,
                                                const SoundPosition& position, float startSeconds) {
    return HasInstance() ? Instance()->PlayMidiInstance(instrumentId, score, position, startSeconds)
                         : InvalidInstanceId;
}

// Notes before startSeconds are dropped and the rest move forward by that much, so with a start of
// 10 a note at 12.5 s sounds after 2.5 s.
MusicManager::InstanceId MusicManager::PlayMidiInstance(std::string_view instrumentId, const Music& score,
                                                        const SoundPosition& position, float startSeconds) {
    const Instrument* instrument = GetInstrument(instrumentId);
    if (!instrument) return InvalidInstanceId;
    float duration = 0;
    // Checked before an instance is taken, so a start past the last note returns InvalidInstanceId
    // without switching instruments mode on and off.
    const auto posts = MidiEventInstance::CreateMidiPostArray(score, startSeconds, duration);
    if (!posts) return InvalidInstanceId;
    const auto [id, instance] = TakeInstance();
    if (instance->Play(instrument->MidiEvent, *posts, duration, position)) return id;
    Retire(id);
    return InvalidInstanceId;
}

// May be called with an id that has already ended: its entry is gone and nothing happens.
void MusicManager::StopMidi(InstanceId id) {
    if (id == InvalidInstanceId || !HasInstance()) return;
    MusicManager& manager = *Instance();
    const auto found = manager._midiInstanceDictionary.find(id);
    if (found == manager._midiInstanceDictionary.end()) return;
    found->second->Stop();
    manager.Retire(id);
}

// Tells whether the playback is still registered. That can stay true for some frames after the
// last note, as OnUpdate retires one entry a frame.
bool MusicManager::IsPlaying(InstanceId id) {
    return id != InvalidInstanceId && HasInstance() && Instance()->_midiInstanceDictionary.contains(id);
}

void MusicManager::SetMusicEditMode(bool editing) {
    if (!HasInstance()) return;
    Instance()->_musicEditMode = editing;
    Instance()->RefreshInstrumentsMode();
}

// Pooled instances keep their sound nodes too, so both containers are gone through.
// DestroySoundObject stops a playing event before it destroys the node, and ids handed out earlier
// are unknown afterwards. _musics and the callers waiting for it are left alone.
void MusicManager::ClearAll() {
    for (const auto& instance : _midiInstancePool) instance->DestroySoundObject();
    for (const auto& [id, instance] : _midiInstanceDictionary) instance->DestroySoundObject();
    _midiInstancePool.clear();
    _midiInstanceDictionary.clear();
    _musicEditMode = false;
    // Must come last, as it reads the dictionary and _musicEditMode to decide that the mode goes
    // off.
    RefreshInstrumentsMode();
}

// Answers at once, before returning, when a list is held and disableCached is false; otherwise the
// callback waits for the server's reply. Without a manager it is not called at all.
void MusicManager::GetMusics(std::function<void(const MusicList&)> callback, bool disableCached) {
    if (!HasInstance()) return;
    MusicManager& manager = *Instance();
    if (manager._musics && !disableCached) return callback(*manager._musics);
    // Callers that come while a request is under way share its answer, including those that set
    // disableCached. This is read before the push, because afterwards the list of callbacks is
    // never empty and nothing would be sent.
    const bool waiting = !manager._musicsCallbacks.empty();
    manager._musicsCallbacks.push_back(std::move(callback));
    if (waiting) return;
    Server()
        .Send(Messages::GetMusics{})
        .On<Messages::Musics>(&manager, &MusicManager::OnMusics)
        // Another answer still lets the waiting callers go, so that the next asking is sent again.
        .Rest(&manager, [&manager] {
            // After a failed refresh the callers get the earlier list. If there is none they get
            // an empty one, and MusicsUnavailable tells that apart from a player who has no music.
            manager._musicsUnavailable = !manager._musics;
            const MusicList none;
            for (const auto& waiter : std::exchange(manager._musicsCallbacks, {}))
                waiter(manager._musics ? *manager._musics : none);
        });
}

bool MusicManager::MusicsUnavailable() {
    return HasInstance() && Instance()->_musicsUnavailable;
}

void MusicManager::OnMusics(const Messages::Musics& musics) {
    // Read before emplace, which would make the first list look like a later one.
    const bool firstList = !_musics;
    _musicsUnavailable = false;
    _musics.emplace(Logic::Music::MusicsExtension::GetAllMusics(musics));
    std::ranges::stable_sort(*_musics,
                             [](const auto& a, const auto& b) { return Logic::Music::CompareMusic(a, b) < 0; });
    // The callbacks are taken out before the calls, so a waiter that asks again does not change
    // the vector being walked. The files are written only after the callers have their list.
    for (const auto& waiter : std::exchange(_musicsCallbacks, {})) waiter(*_musics);
    // Later lists, as after a refresh with disableCached, do not touch the files on disk.
    if (firstList && GameManager::ClusterMode == ClusterMode::Online) WriteLocalCopies();
}

void MusicManager::WriteLocalCopies() const {
    if (!IsPlainName(GameManager::PlayerId)) return; // Never the copies' folder itself, or one outside it.
    const std::string folder = std::string(LocalCopiesFolder) + "/" + GameManager::PlayerId;
    // Removed whole and built again, so that pieces deleted since the last writing leave no old
    // file behind.
    AppData::DeleteFolder(folder);
    AppData::CreateDirectory(folder);
    for (const auto& [id, record] : *_musics) {
        if (!record.Data) continue;
        const auto* packed = reinterpret_cast<const char*>(record.Data->data());
        std::size_t size = 0;
        std::string bytes;
        // The length is read from the head of the packed data first, so an oversized piece is
        // dropped before Uncompress makes room for it.
        if (!snappy::GetUncompressedLength(packed, record.Data->size(), &size) || size > Midi::MaxFileBytes ||
            !snappy::Uncompress(packed, record.Data->size(), &bytes))
            continue;
        if (!AppData::WriteAllBytes(folder + "/" + FileNameOf(record.Name), bytes)) continue;
    }
}

// Asks the server on each call, with no cache. The callback must not be empty, as it is called
// without a test; nullopt stands for a reply other than a Music.
void MusicManager::GetMusic(int slot, std::function<void(const std::optional<Messages::Music>&)> callback) {
    Server()
        .Send(Messages::GetMusic{.Slot = slot})
        .On<Messages::Music>(OwnerOfReplies(), [callback](const Messages::Music& music) { callback(music); })
        .Rest(OwnerOfReplies(), [callback] { callback(std::nullopt); });
}

// Needs the cache that OnAwake creates when Used is set. The callback gets nullopt when the server
// did not send the sheet.
void MusicManager::GetSharedMusic(const std::string& sheetId,
                                  std::function<void(const std::optional<Messages::SharedMusic>&)> callback) {
    _sharedMusicAsyncDict->Request(
        sheetId, {this, [callback](const std::optional<Messages::SharedMusic>& sheet) { callback(sheet); }});
}

namespace {

// Reduces any reply to success or failure. Without a callback no handler is registered, so the
// outcome is dropped.
void SendForSuccess(Network::ReplyMessageHandlerRegistrar sent, std::function<void(bool)> callback) {
    if (!callback) return;
    sent.All(OwnerOfReplies(),
             [callback](const Network::Packet& reply) { callback(Network::Packet::IsSuccess(reply)); });
}

/// The local player's entity id, or none before the player has appeared.
std::string LocalPlayerId() {
    const auto* player = PlayerBehavior::LocalPlayer();
    return player ? player->EntityId : std::string();
}

/// Whether a notice is about the player, or about the bandstand: what a piece's or a concert's order changes.
bool IsAbout(const Messages::Musician& musician, const std::string& playerId, const std::string&) {
    // Before the player has appeared there is no id to compare, so any musician's news ends the
    // wait.
    return playerId.empty() || musician.EntityId == playerId;
}
// Compares the entity id only; the tile of the prop is not looked at.
bool IsAbout(const Messages::Bandstand& bandstand, const std::string&, const std::string& bandstandId) {
    return bandstand.PropKey.EntityId == bandstandId;
}

/// For a piece or a concert, whose outcome comes as the island's news and no reply: the player's playing announced
/// anew, or the bandstand's new state, ends the wait. A refusal, or no news in time, still tells the player, whose
/// screens stay as they were.
template <Messages::TopLevelRecord... Notices, Messages::TopLevelRecord T>
void SendAwaited(const T& request, std::string bandstandId = {}) {
    Server().Send(request).template AwaitedAs<Notices...>(
        OwnerOfReplies(), [playerId = LocalPlayerId(), bandstandId](const auto& notice) {
            // The notice's type picks the IsAbout overload: a Musician is matched by player id, a
            // Bandstand by its entity id. A new notice type needs an overload of its own.
            return IsAbout(notice, playerId, bandstandId);
        });
}

/// An order at a bandstand, told by its new state.
template <Messages::TopLevelRecord T>
void SendToBandstand(const T& request) {
    // T must have an EntityId, which is both part of the order and what the awaited Bandstand is
    // matched by.
    SendAwaited<Messages::Bandstand>(request, request.EntityId);
}

} // namespace

// Success does not change _musics: to see the saved piece in the list, a caller must ask GetMusics
// with disableCached set. RemoveMusic and ChangeFollowMusic leave the held list alone as well.
void MusicManager::SaveMusic(int slot, const Messages::Music& music, std::function<void(bool)> callback) {
    SendForSuccess(Server().Send(Messages::SaveMusicToSlot{.Slot = slot, .Music = music}), std::move(callback));
}

void MusicManager::RemoveMusic(int slot, std::function<void(bool)> callback) {
    SendForSuccess(Server().Send(Messages::RemoveMusicFromSlot{.Slot = slot}), std::move(callback));
}

void MusicManager::ChangeFollowMusic(const std::string& sheetId, bool follow, std::function<void(bool)> callback) {
    SendForSuccess(Server().Send(Messages::ChangeFollowMusic{.SharedSheetId = sheetId, .WantFollow = follow}),
                   std::move(callback));
}

// Unlike SaveMusic, this needs a callback that is not empty. It gets the shared sheet, or nullopt
// for any other reply.
void MusicManager::PublishMusic(int slot, std::function<void(const std::optional<Messages::SharedSheet>&)> callback) {
    Server()
        .Send(Messages::PublishMusic{.Slot = slot})
        .On<Messages::SharedSheet>(OwnerOfReplies(),
                                   [callback](const Messages::SharedSheet& sheet) { callback(sheet); })
        .Rest(OwnerOfReplies(), [callback] { callback(std::nullopt); });
}

// Sends nothing, and tells the caller nothing, when the item has no "instrument" performance with
// a timbre or the id names no music.
void MusicManager::PlayMusic(const MusicId& id, const ItemData* instrument) {
    if (!instrument) return;
    const Messages::Performance* performance = instrument->GetPerformanceData("instrument");
    if (!performance) return;
    const auto timbre = performance->Strs.find("timbre");
    if (timbre == performance->Strs.end() || timbre->second.empty()) return;
    // Presence is tested, not the number, so slot 0 counts. A slot goes before a shared id when
    // both are set.
    if (id.Slot)
        SendAwaited<Messages::Musician>(Messages::PlayMusic{.Slot = *id.Slot, .InstrumentItemId = instrument->Id});
    else if (!id.SharedId.empty())
        SendAwaited<Messages::Musician>(
            Messages::PlaySharedMusic{.SharedSheetId = id.SharedId, .InstrumentItemId = instrument->Id});
}

void MusicManager::StopMusic() {
    SendAwaited<Messages::Musician>(Messages::StopMusic{});
}

void MusicManager::HostConcert(const Messages::PropKey& bandstand) {
    SendToBandstand(Messages::HostConcert{.EntityId = bandstand.EntityId, .Tile = bandstand.Tile});
}

void MusicManager::PlayConcert(const Messages::PropKey& bandstand) {
    // The concert starts as its players' playing, or as the bandstand's new state.
    SendAwaited<Messages::Bandstand, Messages::Musician>(
        Messages::PlayConcert{.EntityId = bandstand.EntityId, .Tile = bandstand.Tile}, bandstand.EntityId);
}

void MusicManager::FinishConcert(const Messages::PropKey& bandstand) {
    SendToBandstand(Messages::FinishConcert{.EntityId = bandstand.EntityId, .Tile = bandstand.Tile});
}

void MusicManager::RegisterConcert(const Messages::PropKey& bandstand, int order, const std::string& instrumentItemId) {
    SendToBandstand(Messages::RegisterConcert{
        .EntityId = bandstand.EntityId, .Tile = bandstand.Tile, .Order = order, .InstrumentItemId = instrumentItemId});
}

// Sent as a RegisterConcert with Order and InstrumentItemId left at their defaults; only that sets
// it apart from registering.
void MusicManager::UnregisterConcert(const Messages::PropKey& bandstand) {
    SendToBandstand(Messages::RegisterConcert{.EntityId = bandstand.EntityId, .Tile = bandstand.Tile});
}

// Own and shared pieces go out as different messages. An id with neither sends nothing; emptying a
// place is left to ClearConcertMusic.
void MusicManager::SetConcertMusic(const Messages::PropKey& bandstand, int order, const MusicId& id,
                                   const std::string& name) {
    if (id.Slot) {
        SendToBandstand(Messages::SetConcertMusic{.EntityId = bandstand.EntityId,
                                                  .Tile = bandstand.Tile,
                                                  .Order = order,
                                                  .Slot = id.Slot,
                                                  .MusicName = name});
    } else if (!id.SharedId.empty()) {
        SendToBandstand(Messages::SetSharedConcertMusic{.EntityId = bandstand.EntityId,
                                                        .Tile = bandstand.Tile,
                                                        .Order = order,
                                                        .SharedSheetId = id.SharedId,
                                                        .MusicName = name});
    }
}

// Uses the message for the player's own pieces, with Slot and MusicName left out.
void MusicManager::ClearConcertMusic(const Messages::PropKey& bandstand, int order) {
    SendToBandstand(Messages::SetConcertMusic{.EntityId = bandstand.EntityId, .Tile = bandstand.Tile, .Order = order});
}

/// A score's name as the name of a file in the copies' folder: nothing in it may lead elsewhere.
std::string MusicManager::FileNameOf(std::string_view name) {
    // For example "a/b:c" becomes "a_b_c.mid", ".." becomes "_...mid" and an empty name becomes
    // "_.mid".
    std::string file;
    for (const char letter : name) {
        // Bytes are compared as unsigned: where char is signed, the UTF-8 bytes of a Korean name
        // are negative and would all count as control characters.
        const bool forbidden = std::string_view("/\\:*?\"<>|").find(letter) != std::string_view::npos ||
                               static_cast<unsigned char>(letter) < 0x20;
        file += forbidden ? '_' : letter;
    }
    if (file.empty() || file.find_first_not_of('.') == std::string::npos) file.insert(0, "_");
    return file + ".mid";
}

std::optional<std::string> MusicManager::GetNoteName(int key, bool sharps, bool showOctave) {
    // Starts at A because the index counts from NoteMin, which has to be an A for the names to
    // fit. The first column holds the sharps, the second the flats.
    static constexpr std::array<std::array<const char*, 2>, 12> Names = {{{"A", "A"},
                                                                          {"A#", "Bb"},
                                                                          {"B", "B"},
                                                                          {"C", "C"},
                                                                          {"C#", "Db"},
                                                                          {"D", "D"},
                                                                          {"D#", "Eb"},
                                                                          {"E", "E"},
                                                                          {"F", "F"},
                                                                          {"F#", "Gb"},
                                                                          {"G", "G"},
                                                                          {"G#", "Ab"}}};
    if (key < NoteMin || key > NoteMax) return std::nullopt;
    // With the lowest key at 21, key 61 gives 40 % 12 = 4, so C# or Db. The octave changes at C
    // and not at A: key 59 gives 47 / 12 - 1 = 2 and reads B 2, while key 60 reads C 3.
    std::string name = Names[static_cast<std::size_t>((key - NoteMin) % 12)][sharps ? 0 : 1];
    // Octaves are counted with middle C (key 60) as C 3, as MIDI keyboards number them: the lowest key reads A -1.
    if (showOctave) name += " " + std::to_string((key - 12) / 12 - 1);
    return name;
}

// A program outside 0 to 127 is shown as its plain number.
std::string MusicManager::GetTimbreName(int program) {
    if (program < 0 || program >= static_cast<int>(ProgramNames.size())) return std::to_string(program);
    return L10N::T::_(ProgramNames[static_cast<std::size_t>(program)]);
}

// Warns, in Korean, that copying or reworking others' music without permission can bring legal
// action and a penalty in the game, and that infringement can be reported through the in-game
// customer center. The literals join into one string that is looked up as a whole, so the spaces
// at their ends matter.
std::string MusicManager::GetCopyrightWarningText() {
    return L10N::T::_(
        "다른 사람의 허락 없이 그 사람이 보유한 음악 등을 무단으로 복제하거나, 일부분을 편집하여 새롭게 "
        "제작하는 경우, 저작권 침해로 법적 제재 및 게임 이용의 제재를 받으실 수 있습니다. 모든 이용자들의 "
        "저작권 침해를 방지하기 위해 노력하고 있으며, 저작권 침해가 발생했을 경우 게임 내 고객센터 1:1 "
        "문의를 통해 신고 가능합니다.");
}

} // namespace Tarvish
