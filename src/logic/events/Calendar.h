// An attendance calendar: one reward a day in a fixed sequence, the extra rewards of which the player picks one
// once every day is taken, and the missed days that may be attended again. Its rewards are asked for when a screen
// needs them and dropped shortly after each day boundary.
#pragma once

#include "core/shared/Attendance.h"
#include "core/values/Money.h"
#include "engine/base/Callback.h"
#include "net/messages/items/Wallet.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {
class ItemData;
namespace Messages {
struct AttendanceReward;
struct AttendanceRewards;
struct TodayAttendanceReward;
} // namespace Messages
} // namespace Tarvish

namespace Tarvish::Logic::Events {

enum class RewardState { Invalid, None, Completed, Ready, Restorable };

/// One slot of a calendar.
struct CalenderReward {
    Shared::Attendance::RewardType Type = Shared::Attendance::RewardType::None;
    RewardState State = RewardState::None;
    std::shared_ptr<ItemData> Item;
    int ItemCount = 0;
    Money Money;
    std::optional<Messages::VoucherInfo> Voucher;
    int Index = 0;

    CalenderReward() = default;
    CalenderReward(const Messages::AttendanceReward& record, int index);
};

class Calendar : public std::enable_shared_from_this<Calendar> {
public:
    using Rewards = std::vector<CalenderReward>;
    using OnRewards = Callback<void(const Rewards& rewards, const Rewards& appendices)>;

    static constexpr double AttendTimeMargin = 30.0;
    static constexpr double RewardInterval = 86400.0;

    Shared::Attendance::CategoryType Category = Shared::Attendance::CategoryType::Invalid;
    std::string TitleName;
    std::string TabName;
    std::string CharacterImageName;
    std::string BackgroundImageName;
    /// -1 when there is none to take today.
    int TodayAttendanceReward = -1;
    int RestorableDays = -1;
    double Since = 0;
    double Until = 0;
    bool CanTakeAppendix = false;

    Calendar(Shared::Attendance::CategoryType category, const Messages::TodayAttendanceReward& record);

    bool RewardInitialized() const { return _rewards.has_value(); }
    bool HasTodayReward() const;
    void GetRewards(OnRewards onResult);
    void TakeTodayAttendanceReward(bool restore, Callback<void(const CalenderReward&)> onResult);
    void TakeAppendixReward(const CalenderReward& reward, Callback<> onResult);
    int CountDays(RewardState state) const;
    RewardState GetRewardState(int index) const;
    const Rewards& Appendices() const { return _appendices; }
    double NextAttendTime() const { return _nextAttendTime; }

    void OnAttendanceRewards(const Messages::AttendanceRewards& record);
    void OnLoadFailed();
    bool IsLoadingRewards() const { return _isLoadingRewards; }
    /// The seconds after which the loaded rewards are dropped, from the server time `now`.
    double RunRewardsTimer(double now);
    void ResetRewards();

private:
    void InitRewards(const std::vector<Messages::AttendanceReward>& records);
    void InitAppendices(const std::vector<Messages::AttendanceReward>& records);
    void RefreshAppendicesStates();

    double _nextAttendTime = 0;
    std::optional<Rewards> _rewards;
    Rewards _appendices;
    bool _isLoadingRewards = false;
    std::vector<OnRewards> _callbacks;
};

} // namespace Tarvish::Logic::Events
