// The attendance calendars: a month with today's reward waiting, a returner's week, and an event with missed days
// and its final rewards to pick from.
#include "Samples.h"

#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/events/EventSystem.h"
#include "net/Connections.h"
#include "net/messages/shop/Attendance.h"
#include "ui/screens/events/EventGroup.h"

namespace Tarvish::Gallery {

namespace {

using Shared::Attendance::CategoryType;
using Shared::Attendance::RewardType;
using Shared::Economy::Currency;

// Today builds its dates from this clock and adds offsets in seconds to it, so the calendars are
// open whenever the gallery is run and no fixed date can run out.
double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

// The flag changes only the reward type; the amount and the currency stay as they are for a plain
// day.
Messages::AttendanceReward Stones(int amount, bool taken, bool rare = false) {
    return {.Rewarded = taken,
            .RewardType = rare ? RewardType::Rare : RewardType::None,
            .Money = Money(amount, Currency::TStone)};
}

Messages::AttendanceReward Gems(int amount, bool taken) {
    return {.Rewarded = taken, .RewardType = RewardType::Rare, .Money = Money(amount, Currency::Gem)};
}

// The id comes from the prototype alone, so the reeds among the event's days and those among its
// final rewards share "gallery-reed". The number given to the player travels in ItemCount, while
// the item's own Size stays 1.
Messages::AttendanceReward Item(std::string prototype, std::string name, int level, int count, bool taken) {
    Messages::Item item{
        .Id = "gallery-" + prototype, .Name = std::move(name), .Prototype = prototype, .Level = level, .Size = 1};
    return {.Rewarded = taken, .RewardType = RewardType::None, .Item = item, .ItemCount = count};
}

// Each calendar gets the same window of 28 days, begun three days ago, with the next attendance
// five hours off.
Messages::TodayAttendanceReward Today(std::string name, std::string tab, int today, int restorable) {
    return {.RewardNumber = today,
            .RestorableDays = restorable,
            .Name = std::move(name),
            .ShortName = std::move(tab),
            .Since = Now() - 3 * 86400,
            .Until = Now() + 25 * 86400,
            .NextAttendTime = Now() + 5 * 3600,
            .Image = "returner_figure",
            .BgImage = "returner_back"};
}

/// The server's announcement and each calendar's rewards, as they would arrive.
void Calendars() {
    Yaml::Util::Loader::Load();
    Messages::TodayAttendanceRewards today;
    today.Rewards.emplace(CategoryType::Monthly, Today(L10N::T::_("이달의 출석"), L10N::T::_("매일 출석"), 3, -1));
    today.Rewards.emplace(CategoryType::Returner,
                          Today(L10N::T::_("돌아온 것을 환영해요"), L10N::T::_("복귀 출석"), 2, -1));
    today.Rewards.emplace(CategoryType::Event1, Today(L10N::T::_("여름 축제 출석"), L10N::T::_("여름 축제"), 4, 6));
    // The announcement goes in before any rewards: the loop at the end asks this same system for
    // its calendars and fills each by its category.
    auto system = EventSystem::Instance();
    system->OnTodayAttendanceRewards(today);
    std::vector<Messages::AttendanceReward> month;
    // Index 6 of each week pays 20 gems and the rest pay 100 to 250 stones. Day 3, the first not
    // taken, gives 100 + 50 * 3 = 250 and is marked rare, as 3 % 7 is 3; day 10 is rare too, with
    // 100 + 50 * 2 = 200.
    for (int day = 0; day < 28; ++day)
        month.push_back(day % 7 == 6 ? Gems(20, day < 3) : Stones(100 + 50 * (day % 4), day < 3, day % 7 == 3));
    std::vector<Messages::AttendanceReward> week;
    for (int day = 0; day < 7; ++day) week.push_back(day == 6 ? Gems(100, false) : Stones(300, day < 2));
    std::vector<Messages::AttendanceReward> event;
    // Items fall on indexes 2, 5 and 8. Only 0 and 1 are taken while today's number is 4, which
    // leaves 2 and 3 as the missed days.
    for (int day = 0; day < 10; ++day)
        event.push_back(day % 3 == 2 ? Item("reed", L10N::T::_("갈대"), 3, 5, day < 2) : Stones(200, day < 2));
    const std::vector<Messages::AttendanceReward> finals = {Gems(300, false), Stones(5000, false),
                                                            Item("reed", L10N::T::_("갈대"), 5, 20, false)};
    for (const auto& calendar : *system->Calendars()) {
        // A calendar of some other category is still sent a message, with both lists empty.
        Messages::AttendanceRewards rewards{.Category = calendar->Category};
        if (calendar->Category == CategoryType::Monthly) rewards.Rewards = month;
        if (calendar->Category == CategoryType::Returner) rewards.Rewards = week;
        if (calendar->Category == CategoryType::Event1) {
            rewards.Rewards = event;
            rewards.Appendices = finals;
        }
        calendar->OnAttendanceRewards(rewards);
    }
}

// The data must be in place before the screen opens, and the tab is chosen on an open screen.
// Twelve steps of 0.05 then let 0.6 seconds pass in small frames.
void Show(Node& node, int tab) {
    Calendars();
    auto& screen = *node.Get<EventGroup>();
    screen.Open();
    screen.SelectTab(tab);
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.05);
}

// The initializer registers the sample during static initialization; the lambda, and with it Show,
// runs only when the picture is made.
const bool monthly = AddSample("ui/screens/events/EventGroup", [](Node& node) { Show(node, 0); }, "monthly");
const bool weekly = AddSample("ui/screens/events/EventGroup", [](Node& node) { Show(node, 1); }, "returner");
const bool event = AddSample("ui/screens/events/EventGroup", [](Node& node) { Show(node, 2); }, "event");

} // namespace

} // namespace Tarvish::Gallery
