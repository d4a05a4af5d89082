// The touch-screen ring: entries fly out from the target one after another, with arrows to turn the page.
#pragma once

#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"

namespace Tarvish {

class SelectableWidget;

class InteractionMenuListWidget : public InteractionMenuListWidgetBase {
    COMPONENT(InteractionMenuListWidget, InteractionMenuListWidgetBase)

protected:
    void OnAwake() override;
    void Reposition(bool instant) override;

private:
    void OnClickArrow(int step);

    Link<SelectableWidget> _nextArrow;
    Link<SelectableWidget> _prevArrow;
};

} // namespace Tarvish
