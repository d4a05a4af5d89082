#include "ui/screens/pinboard/CampPinboardGroup.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

TEST(CampPinboardGroup, KeepsTheIslandIdOneSegmentOfTheBoardsAddress) {
    EXPECT_EQ(CampPinboardGroup::PinboardUrl("http://gate", "42"), "http://gate/regions/42/pinboard");
    EXPECT_EQ(CampPinboardGroup::PinboardUrl("http://gate", "../admin?x=1"),
              "http://gate/regions/..%2Fadmin%3Fx%3D1/pinboard");
    EXPECT_EQ(CampPinboardGroup::PinboardUrl("http://gate", "섬"), "http://gate/regions/%EC%84%AC/pinboard");
}

} // namespace Tarvish::Testing
