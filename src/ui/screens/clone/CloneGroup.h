// On a tall display a screen laid out for a landscape width of 1280 does not fit: this strip under it shows a scaled
// copy of the whole screen, marks the part shown at full size above, moves that part when the strip is touched or
// dragged, and passes touches on the strip on to the real screen at the matching place.
#pragma once

#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class UIPanelClone;
class UIWidget;

class CloneGroup : public UIBase {
    COMPONENT(CloneGroup, UIBase)

public:
    /// The width for which the cloned screens are laid out.
    static constexpr float LandscapeWidth = 1280;
    /// The height of the bar between the real screen and the strip.
    static int BetweenMargin();

    void Set(UIBase* screen);
    /// Moves the marked part to that offset from the strip's left edge, in interface units.
    void RefreshViewRect(float offset);
    float CurrentRatio() const { return _currentRatio; }
    UIBase* Origin() const { return _origin.Get(); }
    /// Where on the strip, in screen pixels, the copy shows that point of the real screen.
    Vector2 CopyOf(Vector2 screenPosition) const;

protected:
    bool TryClose() override;
    void OnScreenResized() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OpenUIClosedOpenedChanged();
    void UpdateClonePosition();
    void Show(bool shown);
    /// Gives a pointer over the strip the place on the real screen that the copy shows there.
    Vector2 OnPostRaycast(Vector2 position, bool down);
    void MoveOrigin();

    Link<UIPanelClone> _cloneViewer;
    Link<UIWidget> _viewRect;
    Link<UIWidget> _touchBox;
    Link<UIWidget> _dragBox;
    Ref<UIBase> _origin;
    float _cloneViewerRatio = 1;
    /// The width of the real screen's area, in the interface's units.
    float _areaWidth = LandscapeWidth;
    /// The screen's own place, from which it slides.
    float _baseX = 0;
    float _currentRatio = 0;
    bool _isShown = false;
    bool _holdsStrip = false;
};

} // namespace Tarvish
