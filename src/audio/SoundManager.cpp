/*
 * Hands out slots from a pool and gives callers ids instead of pointers. Playing takes a free
 * slot, a new one or the oldest, stamps it with a fresh id and lets the slot do the loading and
 * posting; later calls look the slot up by that id and do nothing if it has since gone to another
 * sound. One-off sounds skip the pool and go straight to the listener node. Volumes, states and
 * parameters pass directly to the audio engine, which holds their values.
 */
#include "audio/SoundManager.h"

#include "audio/music/MusicManager.h"

#include "app/GameManager.h"
#include "audio/SoundEventInstance.h"
#include "engine/audio/Audio.h"
#include "engine/math/Scalar.h"

namespace Tarvish {
namespace {

using SlotState = SoundEventInstance::State;

constexpr float FullVolume = 100;
/// A reset lets whatever plays die away over this long rather than cutting it off.
constexpr float ClearFadeSeconds = 1;

// Shared by the whole client and not part of the manager, so `ClearAll` leaves it in place.
Ref<Node> listenerObject;

void SetVolume(std::string_view parameter, float volume) {
    // The engine's scale runs to 100: 0.5 is sent as 50, and 1.4 is first clamped to 1 and sent as
    // 100.
    Audio::SetParameter(parameter, Clamp01(volume) * FullVolume);
}

float VolumeOf(std::string_view parameter) {
    return SoundManager::GetRTPC(parameter) / FullVolume;
}

} // namespace

DEFINE_COMPONENT(SoundManager, _maxInstanceCount);

void SoundManager::OnAwake() {
    // `ClearAll` silences the entire engine, so only an instance with `Used` set may trigger it,
    // here and on destruction.
    if (Used) GameManager::Reset.Add(this, &SoundManager::ClearAll);
}

void SoundManager::OnDestroy() {
    if (Used) ClearAll();
}

void SoundManager::Initialize() {
    _soundBanksLoader.Initialize();
}

void SoundManager::ClearAll() {
    if (MusicManager::HasInstance()) MusicManager::Instance()->ClearAll();
    Audio::StopAll(ClearFadeSeconds);
    _soundBanksLoader.ClearAll();
    // The pool is emptied before the emitters are destroyed. The id counter is not reset, so an id
    // from before the clear does not match a slot made after it.
    for (const auto& slot : std::exchange(_soundInstancePool, {})) slot->DestroySoundObject();
}

// Returns a stopped slot if there is one. Otherwise null asks the caller to add a slot, which
// happens while the pool may grow or when every slot is exclusive.
SoundEventInstance* SoundManager::GetSoundInstanceFromPool() const {
    // With a limit of 24, a pool of 23 may still grow, and one of 24 may not.
    const bool mayGrow = _maxInstanceCount == 0 || std::ssize(_soundInstancePool) < _maxInstanceCount;
    SoundEventInstance* oldest = nullptr;
    for (const auto& slot : _soundInstancePool) {
        if (slot->Exclusive) continue;
        if (slot->CurrentState == SlotState::Stop) return slot.get();
        // The time is taken when a sound is posted, so the sound that started first gives way.
        // While the pool may grow no candidate is noted, and busy sounds are left alone.
        if (!mayGrow && (!oldest || slot->LastUsedTime < oldest->LastUsedTime)) oldest = slot.get();
    }
    return oldest;
}

SoundEventInstance& SoundManager::TakeSoundInstance() {
    SoundEventInstance* slot = GetSoundInstanceFromPool();
    // This also runs at the limit when all slots are busy and exclusive: with 24 of those, a 25th
    // is added rather than cutting one off.
    if (!slot) slot = _soundInstancePool.emplace_back(std::make_shared<SoundEventInstance>(GetNode())).get();
    // The new id cuts off the slot's previous owner, whose stop or move would otherwise hit a
    // sound that is not its own.
    slot->InstanceId = _instanceIdGenerator++;
    return *slot;
}

// Ids start at 1, so looking up `InvalidInstanceId` finds nothing and callers may pass it freely.
SoundEventInstance* SoundManager::GetSoundInstance(InstanceId id) {
    if (!HasInstance()) return nullptr;
    const auto& pool = Instance()->_soundInstancePool;
    const auto slot = std::ranges::find(pool, id, &SoundEventInstance::InstanceId);
    return slot == pool.end() ? nullptr : slot->get();
}

SoundManager::InstanceId SoundManager::PlayEvent(std::string_view eventName, const SoundPosition& position,
                                                 bool exclusive) {
    // The empty switch has no group, and the slot skips it.
    return PlayEvent(eventName, position, SoundSwitch{}, exclusive);
}

SoundManager::InstanceId SoundManager::PlayEvent(std::string_view eventName, const SoundPosition& position,
                                                 const SoundSwitch& soundSwitch, bool exclusive) {
    return PlayEvent(eventName, position, std::span(&soundSwitch, 1), exclusive);
}

SoundManager::InstanceId SoundManager::PlayEvent(std::string_view eventName, const SoundPosition& position,
                                                 std::span<const SoundSwitch> switches, bool exclusive) {
    if (!HasInstance() || eventName.empty()) return InvalidInstanceId;
    SoundEventInstance& slot = Instance()->TakeSoundInstance();
    slot.Play(eventName, position, switches, exclusive);
    // The id comes back even if the sound is still loading or could not be posted; `IsPlaying`
    // tells whether the slot is busy.
    return slot.InstanceId;
}

void SoundManager::PlayEvent(std::string_view eventName) {
    if (!HasInstance() || eventName.empty() || !listenerObject) return;
    if (IsPrepared(eventName)) return PostEvent(eventName, listenerObject);
    // The name is copied because the caller's view may be gone when the bank arrives. The listener
    // is read again at that moment, so the sound goes to the current one.
    PrepareEvent(eventName, {Forever(), [name = std::string(eventName)] { PostEvent(name, listenerObject); }});
}

bool SoundManager::PlayEvent(InstanceId id, std::string_view eventName) {
    SoundEventInstance* slot = eventName.empty() ? nullptr : GetSoundInstance(id);
    // Keeps the slot and its id. The result says only that the slot was found, not that the sound
    // has started.
    if (slot) slot->Play(eventName);
    return slot;
}

void SoundManager::PostEvent(std::string_view eventName, Node* emitter) {
    Audio::Post(eventName, emitter);
}

void SoundManager::StopEvent(InstanceId id, float transitionDuration) {
    // An id whose slot was taken over finds nothing, so a late stop is harmless to the newer
    // sound.
    if (auto* slot = GetSoundInstance(id)) slot->Stop(transitionDuration);
}

void SoundManager::SetSwitch(InstanceId id, const SoundSwitch& soundSwitch) {
    if (auto* slot = GetSoundInstance(id)) slot->SetSwitch(soundSwitch);
}

void SoundManager::SetPosition(InstanceId id, const SoundPosition& position) {
    if (auto* slot = GetSoundInstance(id)) slot->SetPosition(position);
}

bool SoundManager::IsPlaying(InstanceId id) {
    const auto* slot = GetSoundInstance(id);
    return slot && slot->CurrentState != SlotState::Stop;
}

bool SoundManager::HasEvent(std::string_view eventName) {
    return HasInstance() && Instance()->_soundBanksLoader.ContainsEvent(eventName);
}

bool SoundManager::IsPrepared(std::string_view eventName) {
    // `IgnorePreparedCheck` makes slots post at once instead of waiting in Loading, but an empty
    // name is never prepared.
    return HasInstance() && !eventName.empty() &&
           (IgnorePreparedCheck || Instance()->_soundBanksLoader.IsPreparedEvent(eventName));
}

void SoundManager::PrepareEvent(std::string_view eventName, Callback<> prepared) {
    // Without a manager or a name, `prepared` is dropped without being called.
    if (HasInstance() && !eventName.empty())
        Instance()->_soundBanksLoader.LoadBankByEventName(eventName, std::move(prepared));
}

void SoundManager::SetState(const SoundStates& state) {
    Audio::SetState(state.Group, state.State);
}

void SoundManager::SetRTPC(const SoundParameters& parameter) {
    Audio::SetParameter(parameter.Name, parameter.Value);
}

float SoundManager::GetRTPC(std::string_view name) {
    // A parameter without a value reads as 0, so a volume that was never set also reads as 0.
    return Audio::Parameter(name).value_or(0);
}

std::optional<float> SoundManager::TryGetRTPCValue(InstanceId id, std::string_view name) {
    const auto* slot = GetSoundInstance(id);
    // The id only decides whether there is an answer; the value is the same one that `GetRTPC`
    // reads. A slot still loading gives none.
    return slot && slot->CurrentState == SlotState::Playing ? Audio::Parameter(name) : std::nullopt;
}

void SoundManager::SetListenerObject(Node* node) {
    // A null or unsuitable node leaves the previous listener in place, so this cannot be used to
    // clear it.
    if (node && node->Get<SoundListener>()) listenerObject = node;
}

Node* SoundManager::ListenerObject() {
    return listenerObject;
}

void SoundManager::SetSfxVolume(float volume) {
    SetVolume(SoundParameters::VolumeSfx, volume);
}

void SoundManager::SetAmbienceVolume(float volume) {
    SetVolume(SoundParameters::VolumeAmbience, volume);
}

void SoundManager::SetMidiVolume(float volume) {
    SetVolume(SoundParameters::VolumeMidi, volume);
}

void SoundManager::SetBgmVolume(float volume) {
    SetVolume(SoundParameters::VolumeBgm, volume);
}

float SoundManager::VolumeForSfx() {
    return VolumeOf(SoundParameters::VolumeSfx);
}

float SoundManager::VolumeForAmbience() {
    return VolumeOf(SoundParameters::VolumeAmbience);
}

float SoundManager::VolumeForMidi() {
    return VolumeOf(SoundParameters::VolumeMidi);
}

float SoundManager::VolumeForBgm() {
    return VolumeOf(SoundParameters::VolumeBgm);
}

} // namespace Tarvish
