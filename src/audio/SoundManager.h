// The one service through which the client plays sound. Without a manager in the scene, its functions do nothing.
#pragma once

#include "audio/SoundTypes.h"
#include "audio/banks/SoundBanksLoader.h"
#include "core/scene/Singleton.h"

namespace Tarvish {

class SoundEventInstance;

class SoundManager : public Singleton<SoundManager> {
    COMPONENT(SoundManager, Singleton)
public:
    using InstanceId = std::uint32_t;
    static constexpr InstanceId InvalidInstanceId = 0;

    /// Plays on a slot of its own. When all slots are busy the oldest that is not exclusive is taken over.
    static InstanceId PlayEvent(std::string_view eventName, const SoundPosition& position, bool exclusive = false);
    static InstanceId PlayEvent(std::string_view eventName, const SoundPosition& position,
                                const SoundSwitch& soundSwitch, bool exclusive = false);
    static InstanceId PlayEvent(std::string_view eventName, const SoundPosition& position,
                                std::span<const SoundSwitch> switches, bool exclusive = false);
    /// Fire and forget, at the listener.
    static void PlayEvent(std::string_view eventName);
    /// Plays on the slot of that id again.
    static bool PlayEvent(InstanceId id, std::string_view eventName);
    /// Straight on a node, without a slot.
    static void PostEvent(std::string_view eventName, Node* emitter);

    static void StopEvent(InstanceId id, float transitionDuration = 0);
    static void SetSwitch(InstanceId id, const SoundSwitch& soundSwitch);
    static void SetPosition(InstanceId id, const SoundPosition& position);
    /// Also while it waits for its bank.
    static bool IsPlaying(InstanceId id);
    static SoundEventInstance* GetSoundInstance(InstanceId id);

    static bool HasEvent(std::string_view eventName);
    static bool IsPrepared(std::string_view eventName);
    static void PrepareEvent(std::string_view eventName, Callback<> prepared = {});
    /// While set, every event counts as prepared.
    static inline bool IgnorePreparedCheck = false;

    static void SetState(const SoundStates& state);
    static void SetRTPC(const SoundParameters& parameter);
    static float GetRTPC(std::string_view name);
    /// None unless the sound is playing and the parameter has a value.
    static std::optional<float> TryGetRTPCValue(InstanceId id, std::string_view name);

    /// Ignored unless the node has a SoundListener.
    static void SetListenerObject(Node* node);
    static Node* ListenerObject();

    // Volumes run from 0 to 1.
    static void SetSfxVolume(float volume);
    static void SetAmbienceVolume(float volume);
    static void SetMidiVolume(float volume);
    static void SetBgmVolume(float volume);
    static float VolumeForSfx();
    static float VolumeForAmbience();
    static float VolumeForMidi();
    static float VolumeForBgm();

    /// Starts loading the banks.
    void Initialize();
    SoundBanksLoader::State BankLoadState() const { return _soundBanksLoader.LoadState(); }
    /// Stops and forgets everything.
    void ClearAll();

private:
    bool CheckDontDestroyOnLoad() const override { return true; }
    void OnAwake() override;
    void OnDestroy() override;
    SoundEventInstance* GetSoundInstanceFromPool() const;
    SoundEventInstance& TakeSoundInstance();

    /// Zero for no limit.
    int _maxInstanceCount = 24;
    InstanceId _instanceIdGenerator = 1;
    SoundBanksLoader _soundBanksLoader;
    std::vector<std::shared_ptr<SoundEventInstance>> _soundInstancePool;
};

} // namespace Tarvish
