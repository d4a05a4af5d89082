// The progression records as they cross the wire: calendars, guide targets and resistances outside their ranges, the
// skill categories of a level-up, and the notice whose link, time and icon may be missing.
#include "net/messages/progression/Guide.h"
#include "net/messages/progression/Statistics.h"
#include "net/messages/shop/Attendance.h"
#include "net/messages/shop/RewardEffects.h"
#include "net/messages/social/Notifications.h"
#include "net/wire/MessagePacking.h"
#include "support/net/Wire.h"

#include <gmock/gmock.h>

namespace Tarvish::Messages {
namespace {

using namespace Testing;

TEST(ProgressionRecords, ReadOutOfRangeValuesAsInvalid) {
    const std::string_view cases[][3] = {
        // An attendance calendar is one of the categories 1 to 7.
        {"AttendanceRewards", "93 00 90 90", "93 ff 90 90"},
        {"AttendanceRewards", "93 01 90 90", "93 01 90 90"},
        {"AttendanceRewards", "93 07 90 90", "93 07 90 90"},
        {"AttendanceRewards", "93 08 90 90", "93 ff 90 90"},
        // The guide asks for a target for one reason only.
        {"FindTargetEntityPosition", "92 05 00", "92 05 ff"},
        {"FindTargetEntityPosition", "92 05 01", "92 05 01"},
        {"FindTargetEntityPosition", "92 05 02", "92 05 ff"},
        // A resistance may be missing, and one past the last is invalid.
        {"ExpGained", "95 a165 01 02 c0 03", "95 a165 01 02 c0 03"},
        {"ExpGained", "95 a165 01 02 cd0143 03", "95 a165 01 02 ff 03"},
        // A level-up's categories keep their gaps; 16 is past the last.
        {"CategoryLevelUpRewardEffect", "92 03 80", "92 03 80"},
        {"CategoryLevelUpRewardEffect", "92 03 82 00 01 0c 02", "92 03 82 00 01 0c 02"},
        {"CategoryLevelUpRewardEffect", "92 03 81 10 05", "92 03 81 ff 05"},
        // A notice without a time or a link reads none of them; one without an icon writes an empty text.
        {"AlarmNotify", "95 00 a178 a169 c0 c0", "95 00 a178 a169 c0 c0"},
        {"AlarmNotify", "95 01 a178 c0 ca3fc00000 a175", "95 01 a178 a0 ca3fc00000 a175"},
        // A calendar's reward with no money, item or voucher.
        {"AttendanceRewards", "93 01 91 96 c2 02 c0 c0 00 c0 90", "93 01 91 96 c2 02 c0 c0 00 c0 90"},
    };
    for (const auto& [name, input, output] : cases)
        EXPECT_EQ(RoundTrip(name, input), ToHex(FromHex(output))) << name << " " << input;
}

TEST(ProgressionRecords, TwoCategoriesPastTheLastAreOneKeyTwice) {
    EXPECT_THAT(RoundTrip("CategoryLevelUpRewardEffect", "92 03 82 10 01 14 02"),
                testing::Not(testing::StartsWith("92")));
}

TEST(ProgressionRecords, ReadMissingPartsAsNone) {
    const auto alarm = Unpacked<AlarmNotify>(FromHex("95 00 a178 a169 c0 c0"));
    EXPECT_FALSE(alarm.Duration);
    EXPECT_FALSE(alarm.Uri);
    const auto gained = Unpacked<ExpGained>(FromHex("95 a165 01 02 c0 03"));
    EXPECT_FALSE(gained.ResistanceType);
    // The nested reward writes its six fields with or without the hint.
    EXPECT_EQ(ToHex(Packed(AttendanceReward{}, true)), ToHex(Packed(AttendanceReward{})));
    EXPECT_EQ(ToHex(Packed(AttendanceReward{})), ToHex(FromHex("96 c2 00 c0 c0 00 c0")));
}

} // namespace
} // namespace Tarvish::Messages
