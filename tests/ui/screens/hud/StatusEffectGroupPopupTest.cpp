/*
 * Opens the status effect popup on three effects, one with a daily reward still valid, one whose
 * reward has lapsed and one without end, then reads back the duration lines and bars. The device's
 * zone is fixed first, because the reward's hour is held in UTC and told in local time. Rows are
 * matched to effects by position, in the order they were passed to the popup.
 */
#include "ui/screens/hud/status/StatusEffectGroupPopup.h"

#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "net/Connections.h"
#include "support/client/GameScreens.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Tarvish::Testing {
namespace {

/// The device's clock set to a zone for the test, and back to the machine's afterwards.
class DeviceZone {
public:
    explicit DeviceZone(const char* zone) {
        // Copied into a string before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* was = std::getenv("TZ")) _was = was;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~DeviceZone() {
        // An empty optional means that TZ was not set at all, so it is removed rather than given a
        // value. The C library is then told to read the zone again.
        _was ? setenv("TZ", _was->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _was;
};

Logic::StatusEffect Effect(const char* id, double since, double until) {
    Logic::StatusEffect effect(id, "항해자 패키지", "날마다 지도를 받습니다.", "icon_effect_voyager_pass");
    effect.Since = since;
    effect.Until = until;
    return effect;
}

/// Each row's duration line, or none where the row shows none.
std::vector<std::optional<std::string>> DurationLines(const StatusEffectGroupPopup& popup) {
    // A row without a line still adds an entry, so an index here is the row's index in the popup.
    std::vector<std::optional<std::string>> lines;
    for (const auto* row : popup.GetNode()->GetAllInChildren<StatusEffectGroupItemWidget>()) {
        const Node& duration = *row->GetNode()->Find("Duration");
        lines.push_back(duration.IsActive() ? std::optional(duration.Get<UILabel>()->GetText()) : std::nullopt);
    }
    return lines;
}

TEST(StatusEffectGroup, TheDailyRewardIsNamedInTheDevicesHourWhileItLasts) {
    // POSIX counts the offset westwards, so the minus nine means nine hours ahead of UTC. The
    // object lives to the end of the test, past the popup's closing.
    const DeviceZone seoul("KST-9");
    Yaml::Util::Loader::Load();
    StartScreens({"popups/"});
    const double now = Connections::Frontend().GetPredictedServerTime();
    Logic::StatusEffect pass = Effect("pass", now - 60, now + 6 * 86400);
    // 32400 seconds are 9 hours after midnight UTC; nine more for the zone give 18:00, hence the
    // 18 and 0 expected below.
    pass.DailyContents = Messages::DailyContents{.ReceiveAt = 32400, .ValidUntil = now + 86400};
    Logic::StatusEffect lapsed = Effect("lapsed", now - 60, now + 6 * 86400);
    // The effect itself has six days left, as the first has, so only the reward's own end, a
    // second ago, can keep it out of the line.
    lapsed.DailyContents = Messages::DailyContents{.ReceiveAt = 32400, .ValidUntil = now - 1};
    // Zero for both times stands for an effect without end.
    const Logic::StatusEffect endless = Effect("endless", 0, 0);

    auto& popup = *UIManager::Popup()->Tooltip<StatusEffectGroupPopup>();
    popup.Set({pass, lapsed, endless});
    popup.Show();
    Frame::Step(0.5);

    const auto lines = DurationLines(popup);
    ASSERT_EQ(lines.size(), 3u);
    // Nine hours after midnight in UTC is six in the evening in Seoul.
    const std::string daily = L10N::T::_(" <bar/> [icon=icon_mainhud_mail] 매일 {0}시 {1}분 보상 지급", 18, 0);
    ASSERT_TRUE(lines[0]);
    EXPECT_NE(lines[0]->find(daily), std::string::npos) << *lines[0];
    ASSERT_TRUE(lines[1]);
    EXPECT_EQ(lines[1]->find("icon_mainhud_mail"), std::string::npos) << "a lapsed reward is not named: " << *lines[1];
    EXPECT_FALSE(lines[2]) << "an effect without end has no time left to tell";

    const auto rows = popup.GetNode()->GetAllInChildren<StatusEffectGroupItemWidget>();
    EXPECT_FLOAT_EQ(rows[2]->Progress(), 1) << "and its bar stays full";
    // 518400 of 518460 seconds are left, about 0.9999 of the whole, which a float still tells
    // apart from the endless effect's 1.
    EXPECT_LT(rows[0]->Progress(), 1);
    popup.Hide();
    Frame::Step(0.5);
}

} // namespace
} // namespace Tarvish::Testing
