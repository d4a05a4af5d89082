// Cuts a sprite by straight lines, by replacing its quad with a fan of what is left.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

#include <vector>

namespace Tarvish {

class UISprite;

/// A cut is given by a dot, measured from the sprite's centre: all that lies beyond the line through the dot, square to
/// the way there, is removed. Call Refresh after changing the cuts.
class UISliceSprite : public Component {
    COMPONENT(UISliceSprite, Component)

public:
    /// Stands in for the target's own, which this takes.
    UIWidget::OnPostFillCallback OnPostFill;

    UISprite* GetTarget() const;
    /// Makes it a simple, centred sprite. The one before is drawn whole again.
    void SetTarget(UISprite* target);

    /// False for the centre, a dot outside the sprite, and one that is there already.
    bool AddSlice(Vector2 dot);
    bool RemoveSlice(Vector2 dot);
    bool HasSlice(Vector2 dot) const;
    /// Also refreshes.
    void ClearSlices();
    const std::vector<Vector2>& Slices() const { return _slices; }

    /// Unless forced, only when the cuts have changed. The target is filled again only for another outline.
    void Refresh(bool forceRefresh = true);
    /// Counter-clockwise from the positive x axis, as of the last refresh.
    const std::vector<Vector2>& Outline() const { return _outline; }

private:
    void OnAwake() override;
    void HookTarget();
    std::vector<Vector2> CutOutline() const;
    void OnFillSprite(UIWidget& widget, int bufferOffset, UIGeometry::Arguments& arguments);

    Ref<UISprite> _target;
    bool _isDirty = false;
    std::vector<Vector2> _slices;
    std::vector<Vector2> _outline;
};

} // namespace Tarvish
