/*
 * Asks a calendar for today's reward and announces what was received in a banner. The name, count
 * and icon of the banner come from the same three kinds of reward, tried in one order: item,
 * money, voucher.
 */
#include "ui/screens/events/CalendarWidget.h"

#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/Vouchers.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemIcon.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/AlarmRewardArgs.h"

namespace Tarvish {

DEFINE_COMPONENT(CalendarWidget);

using Logic::Events::CalenderReward;

// A null calendar is ignored and onSuccess is then not called. On success the banner is raised
// first and the caller's callback, which may be empty, runs after it.
void CalendarWidget::TakeTodayAtendanceReward(const std::shared_ptr<Calendar>& calendar, bool restore,
                                              Callback<> onSuccess) {
    if (!calendar) return;
    calendar->TakeTodayAttendanceReward(restore, {this, [onSuccess](const CalenderReward& reward) {
                                                      ShowRewardAlarm(reward);
                                                      if (onSuccess) onSuccess();
                                                  }});
}

// Returns an empty name and 0 when the reward is of no kind or its voucher is not in the table;
// callers test the name for that.
std::pair<std::string, int> CalendarWidget::NameAndCount(const CalenderReward& reward) {
    if (reward.Item) return {reward.Item->Name, reward.ItemCount};
    if (reward.Money.Currency != Shared::Economy::Currency::Invalid && reward.Money.Amount >= 1)
        return {L10N::T::GetName(reward.Money.Currency), reward.Money.Amount};
    if (reward.Voucher)
        if (const Yaml::Voucher* voucher = Yaml::Vouchers::Get(reward.Voucher->VoucherId))
            return {voucher->Name.ToString(), reward.Voucher->Count};
    return {};
}

void CalendarWidget::ShowRewardAlarm(const CalenderReward& reward) {
    AlarmRewardArgs args;
    const auto [name, count] = NameAndCount(reward);
    // Three of an item named Rope read "Rope x3". Without a name the main text keeps its default,
    // though the banner is still raised.
    if (!name.empty()) args.Main = L10N::T::_("{0} x{1}", name, count);
    if (reward.Item) {
        args.Icon = reward.Item->Icon;
    } else if (reward.Money.Currency != Shared::Economy::Currency::Invalid && reward.Money.Amount >= 1) {
        args.Icon = {.Main = CurrencyText::GetIcon(reward.Money.Currency)};
    } else if (reward.Voucher) {
        if (const Yaml::Voucher* voucher = Yaml::Vouchers::Get(reward.Voucher->VoucherId))
            args.Icon = {.Main = voucher->Icon, .Colors = ItemColor(voucher->IconColors)};
    }
    if (AlarmGroup* alarm = UIManager::Alarm())
        alarm->RewardAlarm(std::move(args), RewardEffectType::TodayAttendanceReward);
}

} // namespace Tarvish
