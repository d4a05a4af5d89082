/*
 * Fills a pool of swatches from the current tab's palette and a pool of tabs from their labels,
 * then lays both out. Set replaces all the data and calls Refresh, which runs FillData before
 * UpdateLayout because the layout counts the pooled items. A click on a swatch stores the colour
 * for the current tab and tells the owner's callback, then the listeners of ColorChanged. A click
 * on a tab changes the index that palette, stored colour and highlight all depend on, and
 * refreshes.
 */
#include "ui/screens/pixelart/ColorSelectorWidget.h"

#include "engine/scene/Node.h"
#include "ui/screens/pixelart/ColorSelectorTab.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::UI {

DEFINE_COMPONENT(ColorSelectorWidget, Widget, _mainWidget, _tabWidget, _paletteWidget, _paletteScrollView, _sprite,
                 _tab, _spriteSize);

void ColorSelectorWidget::OnAwake() {
    Init();
}

void ColorSelectorWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _sprite.Init({this, [this](UISprite* swatch) {
                      PointerEvents::Get(swatch->GetNode())->Clicked.Add(this, &ColorSelectorWidget::OnSwatch);
                  }});
    _tab.Init({this, [this](ColorSelectorTab* tab) {
                   PointerEvents::Get(tab->GetNode())->Clicked.Add(this, &ColorSelectorWidget::OnTab);
               }});
}

void ColorSelectorWidget::Set(Palette colors, Color32 currentSelect, OnSelectColor onSelectColor) {
    // One palette without tab labels: FillData then hides the tab column, and the callback gets
    // tab 0.
    Set(std::vector<Palette>{std::move(colors)}, {currentSelect}, {}, 0, std::move(onSelectColor));
}

void ColorSelectorWidget::Set(std::vector<Palette> colors, std::vector<Color32> currentSelect,
                              std::vector<std::string> tabs, int currentTab, OnSelectColor onSelectColor) {
    Init();
    _colors = std::move(colors);
    _selectedColorByTab = std::move(currentSelect);
    // Keeps one stored colour for each palette: with three palettes and one colour given, the
    // other two start as a default Color32, and surplus colours are dropped.
    _selectedColorByTab.resize(_colors.size());
    _tabs = std::move(tabs);
    _onSelectColor = std::move(onSelectColor);
    _currentTab = currentTab;
    Refresh();
}

// Null when the tab index has no palette; FillData then shows no swatches, and TrySelectColor
// refuses.
const ColorSelectorWidget::Palette* ColorSelectorWidget::CurrentPalette() const {
    if (_currentTab < 0 || _currentTab >= std::ssize(_colors)) return nullptr;
    return &_colors[_currentTab];
}

Color32 ColorSelectorWidget::CurrentColor() const {
    if (_currentTab < 0 || _currentTab >= std::ssize(_selectedColorByTab)) return {};
    return _selectedColorByTab[_currentTab];
}

// Raises ColorChanged but does not call the owner's callback, so a colour set from code reaches
// only the event's listeners. The event is raised even if the colour is the same as before.
void ColorSelectorWidget::SelectColor(Color32 color) {
    if (_currentTab >= 0 && _currentTab < std::ssize(_selectedColorByTab)) _selectedColorByTab[_currentTab] = color;
    ColorChanged.Raise(color);
}

bool ColorSelectorWidget::TrySelectColor(Color32 color) {
    const Palette* palette = CurrentPalette();
    if (!palette || std::find(palette->begin(), palette->end(), color) == palette->end()) return false;
    SelectColor(color);
    return true;
}

void ColorSelectorWidget::Refresh() {
    FillData();
    UpdateLayout(0);
}

void ColorSelectorWidget::FillData() {
    const Palette* palette = CurrentPalette();
    _sprite.Set(palette ? static_cast<int>(palette->size()) : 0);
    for (int index = 0; palette && index < std::ssize(*palette); ++index)
        _sprite[index]->SetColor(ToColor((*palette)[index]));

    _tab.Set(static_cast<int>(_tabs.size()));
    int widest = 0;
    // Each tab reports the width its own text needs; the largest is then given to the column and
    // to all the tabs, so that they line up.
    for (int index = 0; index < std::ssize(_tabs); ++index) widest = std::max(widest, _tab[index]->Set(_tabs[index]));
    if (!_tabs.empty()) {
        _tabWidget->SetWidth(widest);
        for (int index = 0; index < std::ssize(_tabs); ++index) {
            if (UIWidget* widget = _tab[index]->Widget()) widget->SetWidth(widest);
            _tab[index]->Select(index == _currentTab);
        }
    }
    _tabWidget->GetNode()->SetActive(!_tabs.empty());
    _mainWidget->UpdateAnchors();
}

// A height of 0 or less keeps the present height and only places the items again.
void ColorSelectorWidget::UpdateLayout(float height) {
    if (height > 0) {
        _mainWidget->SetHeight(static_cast<int>(height));
        _mainWidget->UpdateAnchors();
    }
    const float area = _paletteWidget->GetWidth();
    // Half a swatch is held back from the width before dividing: an area of 300 with swatches 40
    // wide gives (300 - 20) / 40 = 7 columns. An area too narrow for one column puts all swatches
    // in a single row.
    const int columns = static_cast<int>(std::floor((area - _spriteSize.x / 2) / _spriteSize.x));
    const Vector3 origin = _sprite.BaseObject ? _sprite.BaseObject->GetNode()->LocalPosition() : Vector3{};
    for (int index = 0; index < _sprite.Count(); ++index) {
        const int column = columns < 1 ? index : index % columns;
        // With 7 columns and steps of 40 by 20, index 8 is column 1, row 1: x is 40 and y is -(1 +
        // 2) * 20 = -60 from the origin.
        const int row = columns < 1 ? 0 : index / columns;
        // Odd columns sit a step lower and rows are two steps apart: a honeycomb.
        _sprite[index]->GetNode()->SetLocalPosition(
            origin + Vector3(static_cast<float>(column) * _spriteSize.x,
                             -static_cast<float>((column % 2) + 2 * row) * _spriteSize.y, 0));
    }
    _paletteScrollView->ResetPosition();
    if (_tab.BaseObject) {
        const Vector3 tabOrigin = _tab.BaseObject->GetNode()->LocalPosition();
        const float tabHeight = _tab.BaseObject->Widget() ? static_cast<float>(_tab.BaseObject->Widget()->Height()) : 0;
        constexpr float TabGap = 10;
        // Tabs run downwards from the template's place: with a height of 50, the third one sits 2
        // * 60 = 120 below it.
        for (int index = 0; index < _tab.Count(); ++index)
            _tab[index]->GetNode()->SetLocalPosition(tabOrigin -
                                                     Vector3(0, static_cast<float>(index) * (tabHeight + TabGap), 0));
    }
}

void ColorSelectorWidget::OnSwatch(Node* swatch) {
    const Palette* palette = CurrentPalette();
    for (int index = 0; palette && index < _sprite.Count() && index < std::ssize(*palette); ++index) {
        if (_sprite[index]->GetNode() != swatch) continue;
        // A copy, because the callback below may call Set and replace the palettes.
        const Color32 color = (*palette)[index];
        // The index cannot be negative here, since CurrentPalette found a palette. Storing the
        // colour now lets the callback already read it through CurrentColor.
        if (_currentTab < std::ssize(_selectedColorByTab)) _selectedColorByTab[_currentTab] = color;
        // The owner hears of it before the event.
        if (_onSelectColor) _onSelectColor(_currentTab, color);
        SelectColor(color);
        return;
    }
}

// Neither the callback nor ColorChanged fires on a change of tab; the colour stored for the new
// tab stays as it was.
void ColorSelectorWidget::OnTab(Node* tab) {
    for (int index = 0; index < _tab.Count(); ++index) {
        if (_tab[index]->GetNode() != tab) continue;
        _currentTab = index;
        Refresh();
        return;
    }
}

} // namespace Tarvish::UI
