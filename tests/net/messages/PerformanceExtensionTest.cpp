#include "net/messages/items/PerformanceExtension.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

TEST(PerformanceExtension, OnlyNumbersAndTextsCount) {
    Messages::Performance named{.Id = "weapon", .Icon = "icon_axe"};
    EXPECT_TRUE(PerformanceExtension::IsEmpty(named));

    Messages::Performance oneText = named;
    oneText.Strs["weapon_framework"] = "onehand";
    EXPECT_FALSE(PerformanceExtension::IsEmpty(oneText));

    Messages::Performance oneNumber = named;
    oneNumber.Nums["attack"] = 0;
    EXPECT_FALSE(PerformanceExtension::IsEmpty(oneNumber));
}

} // namespace
} // namespace Tarvish
