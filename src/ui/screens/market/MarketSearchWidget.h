// The search panel of the market's goods page: an item name with the last five searched, tags, a price range and a
// level range, edited in place on the goods page's search option.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <list>
#include <string>
#include <vector>

namespace Tarvish {

class AnimationWidget;
class ItemTagWidget;
class QWidgetScrollView;
class RectLayoutComponent;
class SearchInfoItemNode;
class Selectable;
class SelectableButton;
class SelectableWidget;
class UIInput;
class VerticalLayoutWidget;
class UILabel;

namespace Logic::Market {
class SearchOption;
}

class MarketSearchWidget : public Component {
    COMPONENT(MarketSearchWidget, Component)

public:
    static constexpr int MaxSearchHistory = 5;
    static constexpr int SearchHistoryMargin = 8;

    Event<bool> Enabled;
    Event<> SearchClicked;

    void Open(Logic::Market::SearchOption* option);
    void Close();
    bool IsOpen() const { return _isOpen; }
    const std::list<std::string>& SearchHistory() const { return _searchHistory; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Init();
    void Refresh();
    void SetToggleAsSelected(const SelectableWidget* field);
    void RebuildChips();
    /// Lays the fields out one under the other, each as tall as it is now, and measures the scrolling content.
    void UpdateListLayout();
    void ShowSearchHistory();
    void Search();
    void OnFocus(bool focused);
    void OnClickTagWidget();
    void OnClickPriceWidget(bool minimum);
    void OnClickLevelWidget(bool minimum);
    void OnClickLevelTermButton(int term);
    void OnClickLevelClearButton();
    void OnClickClearButton();
    void OnClicked(Node* target);
    void UpdateLevelButton();
    bool IsLevelSelected() const;

    Link<UILabel> _searchStatueLabel;
    Link<UILabel> _textSearchCaption;
    Link<SelectableWidget> _textSearchWidget;
    Link<SelectableWidget> _tagFieldWidget;
    Link<SelectableWidget> _minPriceWidget;
    Link<SelectableWidget> _maxPriceWidget;
    Link<SelectableWidget> _minLevelWidget;
    Link<SelectableWidget> _maxLevelWidget;
    Link<UIInput> _textInput;
    Link<Node> _searchHistoryContainer;
    ListObjectPool<SearchInfoItemNode> _searchHistoryItems;
    Link<VerticalLayoutWidget> _tagHolder;
    Link<UILabel> _minPriceLabel;
    Link<UILabel> _maxPriceLabel;
    Link<UILabel> _minLevelLabel;
    Link<UILabel> _maxLevelLabel;
    Link<Node> _levelContainer;
    ListObjectPool<SelectableButton> _levelButtons;
    Link<Selectable> _clearButton;
    Link<SelectableButton> _searchButton;
    Link<RectLayoutComponent> _searchListLayout;
    Link<QWidgetScrollView> _searchListScrollView;
    Link<AnimationWidget> _animWidget;

    std::vector<int> _levelTerms{1, 5, 10, 60};
    std::list<std::string> _searchHistory;
    std::vector<SelectableWidget*> _selectableWidgets;
    Logic::Market::SearchOption* _searchOption = nullptr;
    bool _isInit = false;
    bool _isOpen = false;
    /// The width the rows were last laid out at.
    float _listWidth = 0;
};

} // namespace Tarvish
