// The quest screen's bar of category tabs, rebuilt each time the screen opens, with a badge on each that needs one.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class IconTabList;

class QuestMenuTabs : public Component {
    COMPONENT(QuestMenuTabs, Component)

public:
    /// A category's key; none for a tab outside the list.
    Event<const std::optional<std::string>&> TabClicked;

    void SelectTab(const std::string& category);
    Node* GetQuestMenuTab(const std::string& category);
    void UpdateNotification();
    const std::vector<std::string>& Categories() const { return _categories; }
    IconTabList& Bar() const { return *_tabs; }

private:
    void OnAwake() override;
    void OnDisable() override;
    void RefreshTabList();
    int IndexOf(const std::string& category) const;
    void OnClicked(int index);

    Link<IconTabList> _tabs;
    bool _isDirty = true;
    /// The keys behind the tabs, in tab order.
    std::vector<std::string> _categories;
};

} // namespace Tarvish
