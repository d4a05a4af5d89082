// The boards of a punching machine as a list to pick from: recent punches on the island, its best, and the best of all
// islands, each with its icon and name. The list lies across a portrait screen and stands otherwise, and tells of a
// choice only when it changes.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/minigames/PunchingLeaderboardSystem.h"

#include <string>
#include <vector>

namespace Tarvish {

class IconTabList;

class LeaderboardCategoryListWidget : public Component {
    COMPONENT(LeaderboardCategoryListWidget, Component)

public:
    using Category = PunchingLeaderboardSystem::Category;

    Event<Category> SelectionChanged;

    /// Fills the list once, on the recent punches.
    void Init();
    void Select(Category category);
    Category CurrentCategory() const { return _currentCategory; }

private:
    void OnClicked(int index);

    Link<IconTabList> _tabList;
    /// By the categories' values.
    std::vector<std::string> _categoryIcons;
    Category _currentCategory = Category::Recently;
    bool _initialized = false;
};

} // namespace Tarvish
