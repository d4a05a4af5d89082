// The storage box's tab at the end of the shop's tab bar, with a dot while something waits to be received.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/widgets/RectPlacement.h"

#include <optional>

namespace Tarvish {

class UILabel;
class UISprite;

class PurchaseTabWidget : public SelectableWidget {
    COMPONENT(PurchaseTabWidget, SelectableWidget)

public:
    void SetNotifiation(bool on);
    /// The square tab beside an upright bar shows its icon alone, centred; the strip under a bar keeps its caption.
    void SetMode(bool simple);
    bool IsSimple() const { return _simple; }

private:
    void OnStart() override;

    Link<UILabel> _textLabel;
    Link<UISprite> _notificationObject;
    Link<Node> _iconObject;
    bool _simple = false;
    std::optional<RectPlacement> _iconPlacement;
};

} // namespace Tarvish
