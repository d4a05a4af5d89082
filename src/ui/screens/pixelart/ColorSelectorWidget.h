// The pixel-art editor's palette: a staggered field of swatches, perhaps grouped under tabs, that keeps the selected
// colour of each tab.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>
#include <vector>

namespace Tarvish {
class UIRect;
class UIScrollView;
class UISprite;
class UIWidget;
} // namespace Tarvish

namespace Tarvish::UI {

class ColorSelectorTab;

class ColorSelectorWidget : public Component {
    COMPONENT(ColorSelectorWidget, Component)

public:
    using Palette = std::vector<Color32>;
    using OnSelectColor = Callback<void(int tab, Color32 color)>;

    Event<Color32> ColorChanged;
    Link<UIWidget> Widget;

    void Set(Palette colors, Color32 currentSelect, OnSelectColor onSelectColor);
    void Set(std::vector<Palette> colors, std::vector<Color32> currentSelect, std::vector<std::string> tabs,
             int currentTab, OnSelectColor onSelectColor);
    void SelectColor(Color32 color);
    /// Only a colour of the current tab's palette, all four channels alike.
    bool TrySelectColor(Color32 color);
    void Refresh();
    void FillData();
    void UpdateLayout(float height);

    Color32 CurrentColor() const;
    const Palette* CurrentPalette() const;
    /// The swatches in use, in palette order.
    const ListObjectPool<UISprite>& Swatches() const { return _sprite; }

private:
    void OnAwake() override;
    void Init();
    void OnSwatch(Node* swatch);
    void OnTab(Node* tab);

    Link<UIWidget> _mainWidget;
    Link<UIWidget> _tabWidget;
    Link<UIRect> _paletteWidget;
    Link<UIScrollView> _paletteScrollView;
    ListObjectPool<UISprite> _sprite;
    ListObjectPool<ColorSelectorTab> _tab;
    Vector2 _spriteSize{40, 20};

    std::vector<Palette> _colors;
    std::vector<std::string> _tabs;
    OnSelectColor _onSelectColor;
    std::vector<Color32> _selectedColorByTab;
    int _currentTab = 0;
    bool _isInit = false;
};

} // namespace Tarvish::UI
