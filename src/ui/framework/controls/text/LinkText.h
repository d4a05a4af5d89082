// A clickable text inside rich text. Its value is "link, caption"; a caption alone opens nothing.
#pragma once

#include "ui/framework/controls/text/InlineText.h"
#include "ui/toolkit/events/PointerHandler.h"

namespace Tarvish {

class LinkText : public InlineText, public virtual PointerHandler {
    COMPONENT(LinkText, InlineText)

public:
    void SetPresetValue(const std::string& text) override;
    void OnClick() override;

private:
    std::string _link;
};

} // namespace Tarvish
