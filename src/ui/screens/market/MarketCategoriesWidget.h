// The market's grid of main item categories, led by an entry for everything and one for the search panel.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/market/MarketCategory.h"

#include <string>
#include <vector>

namespace Tarvish {

class QGridScrollView;

class MarketCategoriesWidget : public Component {
    COMPONENT(MarketCategoriesWidget, Component)

public:
    /// Null for the entry of all categories.
    Event<const Logic::Market::Category::Main*> MainCategorySelected;
    Event<> SearchSelected;

    void Init();
    /// Null selects none.
    void SelectCategory(const Logic::Market::Category::Main* main);

protected:
    void OnStart() override { Init(); }

private:
    void OnClickCategory();
    static void SetEntry(Node& node, const std::string& name, const std::string& icon);

    Link<QGridScrollView> _categories;
    std::string _viewAllText;
    std::string _searchText;
    std::string _viewAllIcon;
    std::string _searchIcon;
    std::vector<Logic::Market::Category> _categoryList;
    bool _isInit = false;
};

} // namespace Tarvish
