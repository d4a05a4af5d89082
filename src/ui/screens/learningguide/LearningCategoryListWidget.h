// The learning guide's row of category tabs, each with the badge of its curricula.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/learningguide/Advice.h"
#include "logic/notification/Notification.h"

namespace Tarvish {

class IconTabList;

class LearningCategoryListWidget : public Component {
    COMPONENT(LearningCategoryListWidget, Component)

public:
    using AdviceCategory = Logic::LearningGuide::AdviceCategory;

    // Raised with the new category after its tab is selected, and only when the category really
    // changes; it may be null.
    Event<AdviceCategory*> SelectionChanged;
    AdviceCategory* SelectedCategory() const { return _selected; }
    NotificationType GetNotificationType() const { return _notificationType; }
    bool NotificationOn() const { return _notificationOn; }

    void SetSelectedCategory(AdviceCategory* category);
    void RefreshNotification();

private:
    // Go through this rather than _tabList, since it builds the tabs on first need.
    IconTabList& Tabs();
    void OnClickTab(int index);

    Link<IconTabList> _tabList;
    // Points into the statistics system's list and is not owned.
    AdviceCategory* _selected = nullptr;
    // The highest type among the tabs whose badge is on; Normal when none is.
    NotificationType _notificationType = NotificationType::Normal;
    bool _notificationOn = false;
    bool _built = false;
};

} // namespace Tarvish
