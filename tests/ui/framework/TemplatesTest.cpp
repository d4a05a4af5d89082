#include "engine/templates/Templates.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

namespace {

TEST(Content, EveryTemplateLoads) {
    const std::vector<std::string> names = Templates::List();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_TRUE(Templates::Original(name)) << name;
}

} // namespace

} // namespace Tarvish::Testing
