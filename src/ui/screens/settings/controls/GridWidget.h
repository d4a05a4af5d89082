// A section of a settings page whose rows stand in two columns, or in one in portrait.
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Tarvish {

class ConfigMainWidget;
class UISprite;
class UIWidget;
struct SettingItem;

class GridWidget : public Component {
    COMPONENT(GridWidget, Component)

public:
    /// It takes the rows whose entries carry this number.
    int GridNumber = 0;

    UIWidget* Widget() const;
    void Init(int gridNumber);
    void AddSettingItem(std::shared_ptr<SettingItem> item);
    /// Gives its rows to that node.
    void DetachAllChilds(Node* root);
    /// Places the rows, and makes itself and the widget above it as high as they are, their controls as the page
    /// places them.
    void Reposition(const ConfigMainWidget& page);

private:
    int _cellHeight = 64;
    Link<UIWidget> _widget;
    /// Between the columns.
    Link<UISprite> _seperatorSprite;

    std::vector<std::shared_ptr<SettingItem>> _children;
};

} // namespace Tarvish
