// A collapsible page of an information panel: a header that the player clicks and a body under it. The page never
// toggles itself; whoever holds it answers OnExpandChanged.
#pragma once

#include "engine/base/Event.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <string>

namespace Tarvish {

class UILabel;

class ItemContextBase : public UIWidget {
    COMPONENT(ItemContextBase, UIWidget)

public:
    /// Raised with the page when its header is clicked.
    Event<ItemContextBase*> OnExpandChanged;
    bool IsExpanded = false;

    /// Once: takes the header's height and listens to its clicks.
    virtual void Init();
    /// The body's height when shown, else 0.
    virtual int GetContextHeight(bool show) const;
    /// Instantly, or with a fade of the body and a turn of the arrow.
    void SetExpand(bool expand, bool instant);

    std::string HeaderText() const;
    void SetHeaderText(const std::string& text);
    int HeaderTextWidth() const;

protected:
    UIWidget& Body() const { return *_body; }
    UIWidget& Header() const { return *_header; }

private:
    static constexpr float ToggleSeconds = 0.2f;
    static constexpr float CollapsedArrowDegrees = 180;

    Link<UIWidget> _header;
    Link<UIWidget> _body;
    Ref<UILabel> _headerText;
    Ref<Node> _expandButton;
    bool _initialized = false;
    int _headerHeight = 0;
};

} // namespace Tarvish
