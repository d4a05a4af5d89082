// One of the links to the outside that the title shows under a maintenance notice.
#pragma once

#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <string>

namespace Tarvish {

class UILabel;

namespace Logic::Clusters {
struct Urls;
}

class TitleOutlinkNode : public UIWidget, public virtual PointerHandler {
    COMPONENT(TitleOutlinkNode, UIWidget)

public:
    void Set(const std::string& title, const Logic::Clusters::Urls& link);
    /// A line parts it from the next: below it in portrait, else beside it.
    void SetBorder(bool isPortrait, bool isLast);
    void OnClick() override;

private:
    Link<UILabel> _content;
    Link<Node> _verticalBorder;
    Link<Node> _horizontalBorder;
    std::string _title;
    std::string _url;
};

} // namespace Tarvish
