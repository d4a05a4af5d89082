// A clickable icon inside rich text, whose value is the link that it opens.
#pragma once

#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/text/ITextLink.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class LinkIcon : public UIWidget, public ITextLinkWithValue, public virtual PointerHandler {
    COMPONENT(LinkIcon, UIWidget)

public:
    void SetPresetValue(const std::string& text) override { _link = text; }
    LinkLayoutOption UpdateLayout(const TextBuilder& builder, int size) override;
    void OnClick() override;

private:
    std::string _link;
    /// Width over height, as it was at its first layout.
    std::optional<float> _shape;
};

} // namespace Tarvish
