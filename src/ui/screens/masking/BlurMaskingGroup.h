// Blurs the whole interface but for chosen objects, such as a dialogue's window, until a touch closes it.
#pragma once

#include "engine/base/Callback.h"
#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class UIPanel;

/// Set the public fields and add the objects before opening; closing undoes all of that.
class BlurMaskingGroup : public UIBase {
    COMPONENT(BlurMaskingGroup, UIBase)

public:
    /// Which release closes it: any, one on a sharp object, or none.
    enum class CloseTouchObject { All, Masking, None };

    CloseTouchObject CloseMethod = CloseTouchObject::All;
    /// For so many seconds after opening it refuses to close.
    float CloseLockTimer = 0;
    /// Lets touches through to what is blurred.
    bool TouchBoxDisable = false;
    /// Sees presses and releases first, and keeps those for which it answers true.
    Callback<bool(bool pressed)> OnPressBlur;

    using UIBase::Open;
    bool Open(Callback<> onFinish);
    /// Keeps the node and all below it sharp.
    void AddObject(Node* object);
    void ClearObject();

private:
    struct WidgetObject {
        Ref<UIWidget> Widget;
        Ref<UIPanel> DrawPanel;
    };
    /// Widgets that are drawn by one of this screen's panels instead of their own.
    struct BlurMask {
        Ref<Node> Object;
        Ref<UIPanel> Panel;
        std::vector<WidgetObject> Widgets;
    };

    void OnStart() override;
    bool TryOpen() override;
    bool TryClose() override;

    void Collect(Node& node, BlurMask& mask);
    void AddPanel(UIPanel& panel);
    bool HasPanel(const UIPanel* panel) const;
    void MoveToTesselOver(const BlurMask& mask);
    UIPanel* PanelClippedLike(const UIPanel* original);
    static void ResetWidgets(const BlurMask& mask);
    void OnPress(Node* target, bool pressed);
    bool IsTouchOverlay() const;

    Link<UIPanel> _tesselOverPanel;

    std::vector<BlurMask> _maskingList;
    /// These move to the sharp layer whole.
    std::vector<Ref<UIPanel>> _maskingPanels;
    std::vector<Ref<UIPanel>> _childPanels;
    Callback<> _onFinish;
    double _closableAt = 0;
};

} // namespace Tarvish
