// One chip of the expected tags: a tag's name and level in its grade's colour, or "???" for a rare tag that the
// server keeps back.
#pragma once

#include "core/shared/Item.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class UILabel;
class UIWidget;

class CraftExpectTagItemWidget : public Component {
    COMPONENT(CraftExpectTagItemWidget, Component)

public:
    static constexpr int LabelPadding = 20;

    void Set(const std::string& tagId, int level);
    /// The caller sets its width.
    void SetUnrevealTag(Shared::Item::TagGrade grade);
    UIWidget& Widget() const { return *_widget; }
    std::string Text() const;

private:
    Link<UIWidget> _widget;
    Link<UILabel> _nameLabel;
};

} // namespace Tarvish
