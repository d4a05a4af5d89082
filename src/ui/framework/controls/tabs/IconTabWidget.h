// A tab with an icon and a caption, for a bar that may lie or stand.
#pragma once

#include "ui/framework/controls/tabs/TabWidget.h"
#include "ui/toolkit/text/SyncString.h"
#include "ui/toolkit/widgets/AnchorPoint.h"

#include <array>
#include <optional>

namespace Tarvish {

class UILabel;

class IconTabWidget : public TabWidget {
    COMPONENT(IconTabWidget, TabWidget)

public:
    void Set(std::string_view icon, SyncString text);
    /// Shows the separator that suits the bar.
    void SetDirection(bool horizontal);

private:
    Ref<UISprite> _iconSprite;
    Ref<UILabel> _textLabel;
    Ref<Node> _verticalSeparator;
    Ref<Node> _horizontalSeparator;
    /// Where the template puts the caption's bottom and top, under the icon.
    std::optional<std::array<AnchorPoint, 2>> _captionUnderIcon;

    void PlaceCaption(bool underIcon);
};

} // namespace Tarvish
