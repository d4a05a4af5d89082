/*
 * Queues banners as bits in _alarms and plays them one by one. Init clones the four banners and
 * ties them to the day's light, the phase and the date; those events only set bits, and
 * OnLateUpdate starts the lowest one once nothing holds it back. Warnings and the sounds of
 * gathered stones skip this queue and come at once. The music switch of a date waits for its
 * banner, that of the game's start does not.
 */
#include "ui/screens/alarms/AlarmWarpRush.h"

#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "audio/music/BgmManager.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/explore/Region.h"
#include "logic/social/SocialSystem.h"
#include "logic/warprush/WarpRushSystem.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/UILabel.h"
#include "world/environment/TimeGauge.h"

namespace Tarvish {

DEFINE_COMPONENT(AlarmWarpRush, _alarmDateChanged, _alarmPhaseChanged, _alarmDayCame, _alarmNightCame,
                 _dayOrNightComingSound, _gatherResourceSounds, _bgmSwitchGroupName, _bgmSwitchForReady,
                 _bgmSwitchesForDateChange);

namespace {

using L10N::T::_;

constexpr int WarningHoursAhead = 2;
constexpr float WarningSeconds = 3;

void PlaySound(const SoundEventType& sound) {
    if (!std::string_view(sound).empty()) SoundManager::PlayEvent(sound, SoundPosition{});
}

} // namespace

// Without a player the sound is left out too.
void AlarmWarpRush::AlarmObject::Play() const {
    if (!Player) return;
    Player->GetNode()->SetActive(true);
    Player->ResetToBeginning();
    Player->Play();
    PlaySound(Sound);
}

// The node's active state is the only sign that a banner runs: while it stays on, OnLateUpdate
// starts no other.
bool AlarmWarpRush::AlarmObject::IsPlaying() const {
    return Player && Player->GetNode()->IsActive();
}

AlarmWarpRush::AlarmObject AlarmWarpRush::Make(const AlarmStruct& alarm) {
    AlarmObject made{.Sound = alarm.Sound};
    if (!alarm.Template) return made;
    Node* copy = alarm.Template->GetNode()->Clone(GetNode());
    made.Player = copy->Get<TweenerPlayer>();
    if (Node* label = copy->FindDescendant("Label Main")) made.Label = label->Get<UILabel>();
    // Hidden until its turn, as an active node would count as playing.
    copy->SetActive(false);
    return made;
}

void AlarmWarpRush::Init() {
    // On any other island nothing is subscribed or cloned.
    if (!GameManager::Region || !GameManager::Region->IsWarpRush()) return SetEnabled(false);

    TimeGauge::IsSunUpChanged.Add(this, &AlarmWarpRush::QueueDayOrNight);
    if (WarpRushSystem::HasInstance()) {
        auto& rush = *WarpRushSystem::Instance();
        rush.PhaseChanged.Add(this, [this] { _alarms |= PhaseChanged; });
        rush.DayChanged.Add(this, &AlarmWarpRush::QueueDate);
        rush.RegionResourceGathered.Add(this, [this](Shared::Season2::ResourceType stone) {
            // A stone type beyond the configured list makes no sound.
            const auto index = static_cast<size_t>(stone);
            if (index < _gatherResourceSounds.size()) PlaySound(_gatherResourceSounds[index]);
        });
        rush.GameStarted.Add(this, [this] { SetBgmSwitch(_bgmSwitchForReady); });
    }
    // A std::map keeps its elements in place, so _curPlayingAlarm can point at one of them.
    _alarmObjects[DateChanged] = Make(_alarmDateChanged);
    _alarmObjects[PhaseChanged] = Make(_alarmPhaseChanged);
    _alarmObjects[DayCameAlarm] = Make(_alarmDayCame);
    _alarmObjects[NightCameAlarm] = Make(_alarmNightCame);

    // The island's clock keeps its callbacks for good, so they ask whether this alarm still stands. An hour's
    // callbacks run as the clock leaves that hour: those of the hour before a warning's ring as its hour begins.
    const Ref<AlarmWarpRush> self = this;
    // If sunrise began at 6, this would be 6 - 2 - 1 = 3: the callback runs as the clock leaves
    // hour 3, so the warning comes at 4, two hours ahead.
    TimeGauge::RegisterTimeCallback(TimeGauge::SunriseBegin - WarningHoursAhead - 1,
                                    {Forever(), [self] {
                                         if (self) self->Warn(_("낮이 다가옵니다. 기름 안개가 옅어집니다."));
                                     }});
    TimeGauge::RegisterTimeCallback(TimeGauge::SunsetEnd - WarningHoursAhead - 1,
                                    {Forever(), [self] {
                                         if (self) self->Warn(_("밤이 다가옵니다. 기름 안개가 짙어집니다."));
                                     }});
}

bool AlarmWarpRush::IsPlaying() const {
    return _curPlayingAlarm && _curPlayingAlarm->IsPlaying();
}

// Sets the same bits as the real events, so the pause, the curtain and the day count hold for it
// as well.
void AlarmWarpRush::Test() {
    _alarms |= PhaseChanged;
    QueueDayOrNight();
    QueueDate();
}

// Day and night have a bit each: if both come while the queue waits, both banners play, day first.
void AlarmWarpRush::QueueDayOrNight() {
    _alarms |= TimeGauge::IsSunUp() ? DayCameAlarm : NightCameAlarm;
}

// The text is written now, not when the banner plays. Two days that pass while it waits give one
// banner with the later number.
void AlarmWarpRush::QueueDate() {
    const int days = WarpRushSystem::HasInstance() ? WarpRushSystem::Instance()->DaysPassed() : 0;
    if (const auto& label = _alarmObjects[DateChanged].Label) label->SetText(_("생존 {0}일 차", days));
    _alarms |= DateChanged;
}

// Late in the frame, so that everything that this frame queued counts. Like the reward banners, they wait for the
// loading curtain: the first day's banner comes as the player arrives.
void AlarmWarpRush::OnLateUpdate() {
    // The bits stay set during these waits, so what comes meanwhile plays afterwards.
    if (_isPaused || IsPlaying() || UIManager::IsLoadingCurtain()) return;
    const int days = WarpRushSystem::HasInstance() ? WarpRushSystem::Instance()->DaysPassed() : 0;
    // Before the first day, or without the system, what was queued is dropped rather than kept for
    // later.
    if (days < 1) {
        _alarms = None;
        return;
    }
    // One banner starts per pass. With _alarms at 5, the date (1) plays and leaves 4, and the day
    // banner follows on a later frame once the date's has ended.
    for (const Alarm alarm : {DateChanged, PhaseChanged, DayCameAlarm, NightCameAlarm}) {
        if (!(_alarms & alarm)) continue;
        // Days are at least 1 here, so entry 0 of the list is not used; a day past its end leaves
        // the music as it is.
        if (alarm == DateChanged && days < static_cast<int>(_bgmSwitchesForDateChange.size()))
            SetBgmSwitch(_bgmSwitchesForDateChange[days]);
        _curPlayingAlarm = &_alarmObjects[alarm];
        _curPlayingAlarm->Play();
        _alarms &= ~alarm;
        return;
    }
    _curPlayingAlarm = nullptr;
}

// Keeps to the same first day as the banners, but heeds neither the pause nor the curtain.
void AlarmWarpRush::Warn(const std::string& text) {
    if (!WarpRushSystem::HasInstance() || WarpRushSystem::Instance()->DaysPassed() < 1) return;
    UIManager::SystemMsg("WarpRush_Warning", text, WarningSeconds);
    SocialSystem::Instance()->AddSystemChat(text, "", false, SocialSystem::ChannelType::System);
    PlaySound(_dayOrNightComingSound);
}

void AlarmWarpRush::SetBgmSwitch(const std::string& state) const {
    if (_bgmSwitchGroupName.empty() || state.empty() || !BgmManager::HasInstance()) return;
    BgmManager::Instance()->SetSwitch({.Group = _bgmSwitchGroupName, .State = state});
}

} // namespace Tarvish
