// A button that shows one item tag by name: a cell of the tag grid, which a click chooses or lets go.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

#include <string>

namespace Tarvish {

class Selectable;
class UILabel;

class TagButtonWidget : public UIWidget {
    COMPONENT(TagButtonWidget, UIWidget)

public:
    std::string TagId;

    void Set(const std::string& tagId, const std::string& label);
    void Select(bool selected);
    /// The button's own control, which raises the clicks.
    Selectable& Button() const;

private:
    Link<UILabel> _label;
};

} // namespace Tarvish
