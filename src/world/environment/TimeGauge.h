// The island's clock. It is derived from the server's, so that the sun rises at the same moment for everybody.
// The state belongs to the process; the scene's component only moves it on.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Tarvish {

namespace Yaml {
struct DateTimeYaml;
}

class TimeGauge : public Component {
    COMPONENT(TimeGauge, Component)
public:
    static constexpr int HoursPerDay = 24;

    /// Loses its subscribers when the game is reset, as do the hourly callbacks.
    static inline Event<> IsSunUpChanged;
    static inline int TotalTimeInSec = 1200;
    static constexpr int DefaultSunriseBegin = 6, DefaultSunsetEnd = 21;
    static inline int SunriseBegin = DefaultSunriseBegin, SunsetEnd = DefaultSunsetEnd;
    /// The day cycle applied last, or null.
    static inline const Yaml::DateTimeYaml* DateTimeYaml = nullptr;

    /// 0 is midnight, 0.25 six o'clock.
    static float GetNormalizedTime() { return _normalizedTime; }
    static bool IsSunUp() { return _isSunUp; }
    /// Whether the time lies in [begin, end), given in hours; the range may pass midnight.
    static bool CheckTime(float beginHour, float endHour);
    /// How far the present day, or night, has run: from 0 to 1.
    static float GetNormalizedTimeForDayNight();
    /// Real seconds until the next sunset or sunrise.
    static float GetRemainTimeForDayOrNight();

    static float GetRealTimeFromNormalizedTime(float days) { return days * TotalTimeInSec; }
    static float GetNormalizedTimeFromRealTime(float seconds) { return seconds / TotalTimeInSec; }
    /// The number of the day, counted from 1.
    static int DaysPassedWhile(double seconds);
    static int DaysPassedFrom(double serverTime);

    /// Runs whenever the clock leaves that hour.
    static void RegisterTimeCallback(int hour, Callback<> callback);

    /// The clock runs from one hour to the other and jumps back; it stands still when they are the same.
    static void SetTimeZone(float beginHour, float endHour);
    static void SetDateTimeBy(const std::string& regionTemplateId);
    static void SetDateTime(const Yaml::DateTimeYaml& cycle);
    /// Moves the clock to a server time; the component does this once a frame.
    static void Advance(double serverTime);
    static void ClearSubscribers();

private:
    /// Ahead of all that reads the time.
    int UpdateOrder() const override { return -100; }
    void OnUpdate() override;

    static inline float _normalizedTime = 0;
    static inline float _timeBegin = 0, _timeEnd = 1;
    static inline bool _isSunUp = false;
    static inline std::array<Event<>, HoursPerDay> _timeCallbacks;
};

} // namespace Tarvish
