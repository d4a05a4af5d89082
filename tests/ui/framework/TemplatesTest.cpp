#include "engine/templates/Templates.h"
#include "engine/scene/Node.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <gtest/gtest.h>

#include <functional>

namespace Tarvish::Testing {

namespace {

TEST(Content, EveryTemplateLoads) {
    const std::vector<std::string> names = Templates::List();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_TRUE(Templates::Original(name)) << name;
}

// The size and anchors of a node go to its first rectangle; a second one (a sprite beside a script that is a widget)
// keeps its picture's size at the node's pivot and shows as a stray patch.
TEST(Content, NoTemplateNodeHoldsTwoRectangles) {
    const std::function<void(const Node&, const std::string&)> check = [&](const Node& node, const std::string& path) {
        EXPECT_LE(node.GetAll<UIRect>().size(), 1u) << path;
        for (const Node* child : node.Children()) check(*child, path + "/" + child->Name);
    };
    for (const std::string& name : Templates::List()) {
        if (const Node* root = Templates::Original(name)) check(*root, name);
    }
}

} // namespace

} // namespace Tarvish::Testing
