#include "app/platform/Platform.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "logic/notices/NoticeSystem.h"
#include "support/client/GameScreens.h"
#include "ui/screens/playguide/ToDoListGroupBase.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tarvish::Testing {
namespace {

/// The column on either interface, with the returner's notice that came while the island loaded.
class ToDoColumn : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) Platform::Install(std::make_unique<Platform_Android>());
        NoticeSystem::Instance()->UpdateNotice({.Url = "https://notice.example/latest"});
        StartScreens({"playguide/ToDoListGroup", "playguide/todo_"});
        Column = Scene::Find<ToDoListGroupBase>(Inactive::Include);
        ASSERT_NE(Column, nullptr);
        Settle();
    }
    void TearDown() override { Platform::Install(nullptr); }

    static void Settle() {
        for (int frame = 0; frame < 30; ++frame) Frame::Step(0.05);
    }
    /// Shows on screen: active all the way up.
    bool Shows(std::string_view path) const {
        const Node* node = Column->GetNode()->Find(path);
        return node && node->IsActive();
    }

    ToDoListGroupBase* Column = nullptr;
};

TEST_P(ToDoColumn, ANoticeAloneShowsAndTheColumnGoesWithIt) {
    // On the PC the column that was up as the screen started folds behind its tab, with the notice in it.
    if (Shows("Tab")) {
        Column->ShowVertical(true);
        Settle();
    }
    EXPECT_TRUE(Shows("Column/Icons/Notice")) << "the notice, with no card beside it";

    NoticeSystem::Instance()->SetRead();
    Settle();
    EXPECT_FALSE(Shows("Column/Icons/Notice"));
    EXPECT_FALSE(Shows("Column/Icons")) << "nothing left to show";
    EXPECT_FALSE(Shows("Tab")) << "no tab with nothing behind it";
}

INSTANTIATE_TEST_SUITE_P(Interfaces, ToDoColumn, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Mobile" : "PC"; });

} // namespace
} // namespace Tarvish::Testing
