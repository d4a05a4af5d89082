/*
 * Holds one attendance calendar: its day rewards, its appendix rewards and what can be taken from
 * them. The constructor fills in a summary; the full list is fetched through EventSystem on the
 * first GetRewards, and callers queue until it arrives. The reply sets the state of each day, then
 * that of the appendices, which depend on the days, and schedules the next reset. Taking a reward
 * changes the states once the server has agreed.
 */
#include "logic/events/Calendar.h"

#include "logic/events/EventSystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/shop/Attendance.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Logic::Events {

// Sets just Completed or None; Ready and Restorable depend on the whole calendar and are given
// later by InitRewards and RefreshAppendicesStates.
CalenderReward::CalenderReward(const Messages::AttendanceReward& record, int index)
    : Type(record.RewardType), State(record.Rewarded ? RewardState::Completed : RewardState::None),
      Item(record.Item ? std::make_shared<ItemData>(*record.Item) : nullptr), ItemCount(record.ItemCount),
      Money(record.Money.value_or(Tarvish::Money{})), Voucher(record.Voucher), Index(index) {}

Calendar::Calendar(Shared::Attendance::CategoryType category, const Messages::TodayAttendanceReward& record)
    : Category(category), TitleName(record.Name), TabName(record.ShortName), CharacterImageName(record.Image),
      BackgroundImageName(record.BgImage), TodayAttendanceReward(record.RewardNumber),
      RestorableDays(record.RestorableDays), Since(record.Since), Until(record.Until),
      CanTakeAppendix(record.AppendixRewardable), _nextAttendTime(record.NextAttendTime) {}

bool Calendar::HasTodayReward() const {
    // Once the list is loaded, its states decide, because taking a day marks its slot but leaves
    // TodayAttendanceReward as it was. Before that the summary has to do, where -1 means no
    // reward.
    if (_rewards) {
        if (std::ranges::any_of(*_rewards, [](const auto& reward) { return reward.State == RewardState::Ready; }))
            return true;
        return CanTakeAppendix;
    }
    return TodayAttendanceReward != -1 || CanTakeAppendix;
}

void Calendar::GetRewards(OnRewards onResult) {
    if (_rewards) {
        if (onResult) onResult(*_rewards, _appendices);
        return;
    }
    _callbacks.push_back(std::move(onResult));
    // The exchange returns the old flag, so while a load is under way further callers just join
    // the queue and no second request is sent.
    if (std::exchange(_isLoadingRewards, true)) return;
    // A weak pointer, so a pending request doesn't keep the calendar alive; a reply that comes
    // after its end does nothing.
    std::weak_ptr<Calendar> self = weak_from_this();
    auto* system = EventSystem::Instance().Get();
    EventSystem::Instance()->RequestAttendanceRewards(
        Category,
        {system,
         [self](const Messages::AttendanceRewards& record) {
             if (auto calendar = self.lock()) calendar->OnAttendanceRewards(record);
         }},
        // A refused load leaves the calendar free to ask again; the callers wait for that answer.
        {system, [self] {
             if (auto calendar = self.lock()) calendar->OnLoadFailed();
         }});
}

void Calendar::OnLoadFailed() {
    _isLoadingRewards = false;
}

void Calendar::OnAttendanceRewards(const Messages::AttendanceRewards& record) {
    _isLoadingRewards = false;
    // A reply of another calendar leaves the callers waiting for their own.
    if (record.Category != Category) return;
    // Days come before appendices, since InitAppendices ends by counting the completed days.
    InitRewards(record.Rewards);
    InitAppendices(record.Appendices);
    if (EventSystem::HasInstance())
        EventSystem::Instance()->ResetRewardsAfter(shared_from_this(),
                                                   RunRewardsTimer(Connections::Frontend().GetPredictedServerTime()));
    // The queue is emptied before the calls, so a callback that uses this calendar can't change
    // the vector being walked.
    const auto callbacks = std::exchange(_callbacks, {});
    for (const auto& callback : callbacks)
        if (callback) callback(*_rewards, _appendices);
}

void Calendar::InitRewards(const std::vector<Messages::AttendanceReward>& records) {
    Rewards rewards;
    for (int index = 0; index < static_cast<int>(records.size()); ++index) {
        CalenderReward reward(records[index], index);
        if (reward.State == RewardState::None) {
            // Both limits are slot indexes and include their own slot. With TodayAttendanceReward
            // = 2 and RestorableDays = 4, untaken slots 0 to 2 become Ready, 3 and 4 Restorable,
            // and later ones stay None.
            if (index <= TodayAttendanceReward)
                reward.State = RewardState::Ready;
            else if (index <= RestorableDays)
                reward.State = RewardState::Restorable;
        }
        rewards.push_back(std::move(reward));
    }
    _rewards = std::move(rewards);
}

void Calendar::InitAppendices(const std::vector<Messages::AttendanceReward>& records) {
    _appendices.clear();
    for (int index = 0; index < static_cast<int>(records.size()); ++index)
        _appendices.emplace_back(records[index], index);
    RefreshAppendicesStates();
}

void Calendar::RefreshAppendicesStates() {
    const bool anyTaken = std::ranges::any_of(
        _appendices, [](const CalenderReward& reward) { return reward.State == RewardState::Completed; });
    // An empty list counts as taken. After ResetRewards the day counts match as 0 == 0, and this
    // is what keeps CanTakeAppendix false.
    const bool taken = _appendices.empty() || anyTaken;
    // The appendices are one choice: taking one completes them all.
    if (anyTaken)
        for (auto& appendix : _appendices) appendix.State = RewardState::Completed;
    const int days = _rewards ? static_cast<int>(_rewards->size()) : 0;
    // Needs every day completed and no appendix taken. Of 7 days, 6 completed leave the appendices
    // at None; the seventh turns them Ready.
    CanTakeAppendix = CountDays(RewardState::Completed) == days && !taken;
    if (CanTakeAppendix)
        for (auto& appendix : _appendices)
            if (appendix.State == RewardState::None) appendix.State = RewardState::Ready;
}

double Calendar::RunRewardsTimer(double now) {
    double next = _nextAttendTime;
    // Skips the intervals already past to reach the first time after now. With an interval of 100,
    // a next time of 1000 and now = 1250, floor(2.5 + 1) = 3 intervals give 1300, so the delay is
    // 50 plus the margin.
    if (now > next) next += std::floor((now - next) / RewardInterval + 1) * RewardInterval;
    _nextAttendTime = next;
    return next - now + AttendTimeMargin;
}

void Calendar::ResetRewards() {
    _rewards.reset();
    _appendices.clear();
    // Takes off the margin that RunRewardsTimer adds to its delay. With an interval of 100 and a
    // margin of 5, 1300 becomes 1395; a load at 1306 then gets a delay of 94, which ends at 1400.
    _nextAttendTime += RewardInterval - AttendTimeMargin;
}

int Calendar::CountDays(RewardState state) const {
    if (!_rewards) return 0;
    return static_cast<int>(
        std::ranges::count_if(*_rewards, [state](const auto& reward) { return reward.State == state; }));
}

RewardState Calendar::GetRewardState(int index) const {
    // Invalid means that the list isn't loaded, None here that the index lies outside it.
    if (!_rewards) return RewardState::Invalid;
    if (index < 0 || index >= static_cast<int>(_rewards->size())) return RewardState::None;
    return (*_rewards)[index].State;
}

void Calendar::TakeTodayAttendanceReward(bool restore, Callback<void(const CalenderReward&)> onResult) {
    if (!_rewards) return;
    const RewardState wanted = restore ? RewardState::Restorable : RewardState::Ready;
    // Takes the first slot in the wanted state, so when several days are open the earliest goes
    // first.
    const auto slot = std::ranges::find_if(*_rewards, [wanted](const auto& reward) { return reward.State == wanted; });
    if (slot == _rewards->end()) return;
    // The reply gets an index rather than an iterator, because the list may be dropped or replaced
    // in the meantime.
    const int index = static_cast<int>(slot - _rewards->begin());
    std::weak_ptr<Calendar> self = weak_from_this();
    EventSystem::Instance()->TakeTodayAttendanceReward(
        Category, index, restore, {EventSystem::Instance().Get(), [self, index, onResult](bool succeeded) {
                                       auto calendar = self.lock();
                                       // The day's rewards may have been dropped while the request was away; the
                                       // next load shows the taken day.
                                       if (!succeeded || !calendar || !calendar->_rewards) return;
                                       if (index >= static_cast<int>(calendar->_rewards->size())) return;
                                       CalenderReward& reward = (*calendar->_rewards)[index];
                                       reward.State = RewardState::Completed;
                                       // This may have been the last open day, so the appendices
                                       // are updated before the caller hears of it.
                                       calendar->RefreshAppendicesStates();
                                       if (onResult) onResult(reward);
                                   }});
}

void Calendar::TakeAppendixReward(const CalenderReward& reward, Callback<> onResult) {
    if (!CanTakeAppendix) return;
    std::weak_ptr<Calendar> self = weak_from_this();
    // Copied now because reward may refer into _appendices, which a reset clears.
    const int index = reward.Index;
    EventSystem::Instance()->TakeAppendixReward(
        Category, index, {EventSystem::Instance().Get(), [self, index, onResult](bool succeeded) {
                              auto calendar = self.lock();
                              if (!succeeded || !calendar) return;
                              if (index >= 0 && index < static_cast<int>(calendar->_appendices.size()))
                                  calendar->_appendices[index].State = RewardState::Completed;
                              // Spreads Completed to the other appendices and clears
                              // CanTakeAppendix, so a second take stops at the check above.
                              calendar->RefreshAppendicesStates();
                              if (onResult) onResult();
                          }});
}

} // namespace Tarvish::Logic::Events
