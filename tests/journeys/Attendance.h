// What the attendance journeys share: the summer festival's calendar as the server announces it.
#pragma once

#include "net/messages/shop/Attendance.h"

namespace Tarvish::Testing::Attendance {

/// The festival's calendar today: the day whose reward is ready (-1: none), the days that may be attended again, and
/// whether its final rewards may be chosen.
inline Messages::TodayAttendanceReward SummerFestival(int rewardNumber, int restorableDays, bool appendix = false) {
    return {.RewardNumber = rewardNumber,
            .RestorableDays = restorableDays,
            .AppendixRewardable = appendix,
            .Name = "여름 축제 출석",
            .ShortName = "여름 축제",
            .Since = 1766700000,
            .Until = 2082758400,
            .NextAttendTime = 1766800000};
}

} // namespace Tarvish::Testing::Attendance
