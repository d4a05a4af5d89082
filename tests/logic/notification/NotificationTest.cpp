#include "app/Preferences.h"
#include "logic/notification/CountableNotification.h"
#include "logic/notification/NotificationContainer.h"
#include "logic/notification/ToggleNotification.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

TEST(Notification, ContainersSumTheirChildrenAndAnnounceABatchOnce) {
    Notification::Container root, branch;
    Notification::Countable letters;
    Notification::Toggle alert(NotificationType::Important);
    int changes = 0;
    root.Changed.Add(&root, [&] { ++changes; });
    root.AddChild(&branch);
    for (Notification* leaf : std::initializer_list<Notification*>{&letters, &letters, &alert, nullptr})
        branch.AddChild(leaf);
    EXPECT_EQ(changes, 0);

    letters.SetCount(2);
    EXPECT_EQ(root.GetType(), NotificationType::Normal);
    branch.BeginSetting();
    letters.SetCount(3);
    alert.SetOn(true);
    branch.EndSetting();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(root.Count(), 4);
    EXPECT_EQ(root.GetType(), NotificationType::Important);

    branch.ClearChild();
    letters.SetCount(9);
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(root.On());
}

TEST(Notification, AKeyedToggleIsRemembered) {
    Notification::Toggle first(NotificationType::Normal, "Emotion:wave"),
        second(NotificationType::Normal, "Emotion:wave");
    first.SetOn(true);
    second.Refresh();
    EXPECT_TRUE(second.On());
    EXPECT_EQ(Preferences::GetString("new_object"), "Emotion:wave");
    first.SetOn(false);
    EXPECT_EQ(Preferences::GetString("new_object"), "");
}

} // namespace Tarvish::Testing
