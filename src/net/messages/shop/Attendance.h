// The records of the attendance calendars.
#pragma once

#include "core/shared/Attendance.h"
#include "core/values/Money.h"
#include "net/messages/items/Items.h"
#include "net/messages/items/Wallet.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// One reward of an attendance calendar.
struct AttendanceReward {
    bool Rewarded = false;
    Shared::Attendance::RewardType RewardType{};
    std::optional<Tarvish::Money> Money;
    std::optional<Messages::Item> Item;
    int ItemCount = 0;
    std::optional<VoucherInfo> Voucher;
    NESTED_RECORD(Rewarded, RewardType, Money, Item, ItemCount, Voucher)
};

/// Today's reward of one attendance calendar.
struct TodayAttendanceReward {
    int RewardNumber = 0;
    int RestorableDays = 0;
    bool AppendixRewardable = false;
    LocalizedText Name;
    LocalizedText ShortName;
    double Since = 0;
    double Until = 0;
    double NextAttendTime = 0;
    std::string Image;
    std::string BgImage;
    NESTED_RECORD(RewardNumber, RestorableDays, AppendixRewardable, Name, ShortName, Since, Until, NextAttendTime,
                  Image, BgImage)
};

/// Asks for the attendance calendar of a category. Answered by AttendanceRewards.
struct GetAttendanceRewards {
    Shared::Attendance::CategoryType Category{};
    RECORD(1097852, Category)
};

/// Takes the selected appendix reward of a calendar.
struct GiveAttendanceAppendix {
    Shared::Attendance::CategoryType Category{};
    int SelectedReward = 0;
    RECORD(1097855, Category, SelectedReward)
};

/// Takes one day's reward; IsRestore marks a day that was missed.
struct GiveAttendanceReward {
    Shared::Attendance::CategoryType Category{};
    int RewardNumber = 0;
    bool IsRestore = false;
    RECORD(1097854, Category, RewardNumber, IsRestore)
};

/// The answer to GetAttendanceRewards.
struct AttendanceRewards {
    Shared::Attendance::CategoryType Category{};
    std::vector<AttendanceReward> Rewards;
    std::vector<AttendanceReward> Appendices;
    RECORD(1097853, Category, Rewards, Appendices)
};

struct TodayAttendanceRewards {
    OrderedMap<Shared::Attendance::CategoryType, TodayAttendanceReward> Rewards;
    RECORD(1097851, Rewards)
};

} // namespace Tarvish::Messages
