// The banners of a warp-rush island (a new survival day, a new phase, day came, night came) one at a time, the
// warnings before sunrise and sunset, and the sounds of the gathered stones. They give way to the reward banners.
#pragma once

#include "audio/SoundTypes.h"
#include "core/shared/Season2.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/screens/alarms/IMessageGroup.h"

#include <map>
#include <vector>

namespace Tarvish {

class TweenerPlayer;
class UILabel;

class AlarmWarpRush : public Component, public IUIInitializable, public IMessageGroup {
    COMPONENT(AlarmWarpRush, Component)

public:
    /// Flags, played from the lowest.
    enum Alarm { None = 0, DateChanged = 1, PhaseChanged = 2, DayCameAlarm = 4, NightCameAlarm = 8 };

    struct AlarmStruct {
        /// Copied under the alarm; its first descendant "Label Main" takes the text.
        Ref<TweenerPlayer> Template;
        SoundEventType Sound;
        FIELDS(Template, Sound)
    };

    void Init() override;
    bool IsPlaying() const override;
    void PauseToNext() override { _isPaused = true; }
    void Resume() override { _isPaused = false; }
    /// For a developer: the phase, day-or-night and date banners queued at once, to be seen one after another.
    void Test();

private:
    struct AlarmObject {
        Ref<TweenerPlayer> Player;
        Ref<UILabel> Label;
        SoundEventType Sound;

        void Play() const;
        bool IsPlaying() const;
    };

    void OnLateUpdate() override;
    AlarmObject Make(const AlarmStruct& alarm);
    void QueueDayOrNight();
    void QueueDate();
    void Warn(const std::string& text);
    void SetBgmSwitch(const std::string& state) const;

    AlarmStruct _alarmDateChanged;
    AlarmStruct _alarmPhaseChanged;
    AlarmStruct _alarmDayCame;
    AlarmStruct _alarmNightCame;
    SoundEventType _dayOrNightComingSound;
    /// By stone type.
    std::vector<SoundEventType> _gatherResourceSounds;
    std::string _bgmSwitchGroupName;
    std::string _bgmSwitchForReady;
    /// By the days passed.
    std::vector<std::string> _bgmSwitchesForDateChange;

    std::map<Alarm, AlarmObject> _alarmObjects;
    const AlarmObject* _curPlayingAlarm = nullptr;
    bool _isPaused = false;
    int _alarms = None;
};

} // namespace Tarvish
