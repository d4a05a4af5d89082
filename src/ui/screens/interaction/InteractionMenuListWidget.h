// The touch-screen ring: entries fly out from the target one after another, with arrows to turn the page.
#pragma once

#include <optional>

#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"

namespace Tarvish {

class SelectableWidget;
class UISprite;

class InteractionMenuListWidget : public InteractionMenuListWidgetBase {
    COMPONENT(InteractionMenuListWidget, InteractionMenuListWidgetBase)

protected:
    void OnAwake() override;
    void Reposition(bool instant) override;

private:
    void OnClickArrow(int step);
    /// Stands the target's name centred under the object, its top at `top` from the ring's centre.
    void PlaceTargetName(float top);
    /// Where the floor under a raised target's point stands on the screen, from the ring's centre; none for a target
    /// on the floor.
    std::optional<float> TargetFoot() const;
    /// The outline that joins the slots' corners, stopping short of the entries; a spoke for a lone entry.
    void RepositionInteractionMenuLines(bool instant);
    void RepositionMenuMultipleLines(float radius, int eraseWidth);
    void RepositionMenuOneLine(float radius, int eraseWidth);
    /// The position in Menus of the entry at that place of the shown page, or -1.
    int VisibleIndexToMenuIndex(int place) const;

    Link<UISprite> _linkLineBase;
    std::vector<Ref<UISprite>> _linkLines;
};

} // namespace Tarvish
