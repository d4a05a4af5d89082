// The punching machine's list of boards names its three boards and tells only of a new choice.
#include "engine/base/Strings.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/screens/minigames/LeaderboardCategoryListWidget.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using Category = LeaderboardCategoryListWidget::Category;

TEST(LeaderboardCategoryList, TellsOfAChoiceOnlyWhenItChanges) {
    Node* root = MakeInterface(R"(<Node extends="ui/controls/icon_tabs" size="144 400">
        <LeaderboardCategoryListWidget tab-list="." category-icons="punch_cate_recent punch_cate_location punch_cate_all"/>
    </Node>)");
    auto& list = *root->Get<LeaderboardCategoryListWidget>();
    std::vector<Category> heard;
    list.SelectionChanged.Add(Forever(), [&heard](Category category) { heard.push_back(category); });
    list.Init();
    list.Init();
    EXPECT_EQ(root->Get<IconTabList>()->Count(), 3);
    EXPECT_EQ(list.CurrentCategory(), Category::Recently);

    list.Select(Category::Recently);
    EXPECT_TRUE(heard.empty());
    root->Get<IconTabList>()->Clicked.Raise(2);
    root->Get<IconTabList>()->Clicked.Raise(2);
    EXPECT_EQ(heard, std::vector<Category>{Category::Global});
    EXPECT_EQ(list.CurrentCategory(), Category::Global);
    // A click outside the three boards picks none.
    root->Get<IconTabList>()->Clicked.Raise(3);
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace
} // namespace Tarvish::Testing
