#include "ui/screens/repair/RepairKitsWidget.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(RepairKitsWidget, LetsGoOfTheWeakestKitsThatTheOthersCanSpare) {
    // 10 + 20 + 50 = 80 against 55: the 10 goes (70 still covers), the 20 stays (50 would not).
    EXPECT_THAT(RepairKitsWidget::SurplusKits({20, 50, 10}, 55), ElementsAre(2));
    // One kit stronger than the need is never let go.
    EXPECT_THAT(RepairKitsWidget::SurplusKits({90}, 55), IsEmpty());
    // Kits that only just cover it all stay.
    EXPECT_THAT(RepairKitsWidget::SurplusKits({30, 25}, 55), IsEmpty());
    // Equal kits go in the order they were chosen.
    EXPECT_THAT(RepairKitsWidget::SurplusKits({30, 30, 30}, 30), ElementsAre(0, 1));
}

} // namespace Tarvish::Testing
