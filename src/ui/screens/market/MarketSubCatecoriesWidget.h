// The sub-categories of the chosen main category of the market, led by an entry for all of them.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/market/MarketCategory.h"

namespace Tarvish {

class QScrollView;
class UILabel;

class MarketSubCatecoriesWidget : public Component {
    COMPONENT(MarketSubCatecoriesWidget, Component)

public:
    /// Null for all of the main category.
    Event<const Logic::Market::Category::Sub*> SubCategorySelected;

    void Init() { _isInit = true; }
    void SetCategory(const Logic::Market::Category::Main* main) { SetCategory(main, false, nullptr); }
    void SetCategory(const Logic::Market::Category::Main* main, const Logic::Market::Category::Sub* current) {
        SetCategory(main, true, current);
    }
    void Deactivate();

private:
    void SetCategory(const Logic::Market::Category::Main* main, bool isSelected,
                     const Logic::Market::Category::Sub* current);
    void Choose(int index, const Logic::Market::Category::Sub* sub);

    Link<Node> _titleWidget;
    Link<UILabel> _titleText;
    Link<QScrollView> _scrollView;
    Link<Node> _noData;
    std::string _mainId;
    bool _isInit = false;
};

} // namespace Tarvish
