// One material row of a tech support: the slot's name and how many of what it needs the bag holds.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {
class UILabel;
class UISpriteLabel;
class UIWidget;
} // namespace Tarvish

namespace Tarvish::UI {

class TechSupportMaterial : public Component {
    COMPONENT(TechSupportMaterial, Component)

public:
    void SetMaterial(const std::string& name, int heldCount, int neededCount);
    /// Keeps the row's place, showing nothing in it.
    void SetEmpty();
    UIWidget* Widget() const { return _widget; }
    std::string CountText() const;

    static std::string GetCountText(int heldCount, int neededCount);

private:
    void SetShown(bool shown);

    Link<UIWidget> _widget;
    Link<UILabel> _textName;
    Link<UISpriteLabel> _textCount;
    Ref<Node> _seperator;
};

} // namespace Tarvish::UI
