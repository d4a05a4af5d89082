/*
 * Keeps chosen objects sharp in front of a blurred interface. Single widgets are handed to a draw
 * panel of this group, while objects with a panel of their own have their whole layer switched.
 * AddObject records what to lift and may be called before or during an opening; TryOpen lifts it
 * and turns the blur on, and TryClose puts it back, resets the options and runs the finish
 * callback. Presses reach OnPress, which decides by CloseMethod whether to close.
 */
#include "ui/screens/masking/BlurMaskingGroup.h"

#include "core/scene/LayerHelper.h"
#include "engine/base/Time.h"
#include "ui/framework/effects/blur/BlurController.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/OnBlurMasking.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/UICollider.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(BlurMaskingGroup, _tesselOverPanel);

namespace {

constexpr const char* BlurKey = "BlurMask";

void TellOverlay(const Node* node, bool blurred) {
    if (auto* overlay = node ? node->Get<OnBlurMasking>() : nullptr) overlay->OnBlur(blurred);
}

void SetSharp(const UIPanel* panel, bool sharp) {
    if (!panel) return;
    TellOverlay(panel->GetNode(), sharp);
    LayerHelper::SetLayer(panel->GetNode(), sharp ? LayerHelper::UIOverLayer() : LayerHelper::UILayer());
}

// Only a visible widget with a collider on its own node counts; the pointer is brought into the
// widget's local space because the box is measured there.
bool IsUnderPointer(const UIWidget* widget) {
    if (!widget || !widget->IsVisible()) return false;
    const Vector2 point = widget->GetNode()->ToLocal(EventCamera::LastWorldPosition());
    return widget->GetNode()->Get<UICollider>() && widget->LocalBox().Contains(point);
}

} // namespace

void BlurMaskingGroup::OnStart() {
    UIExtension::Show(BackgroundWidget(), IsOpened());
    EventCamera::Pressed.Add(this, &BlurMaskingGroup::OnPress);
}

bool BlurMaskingGroup::Open(Callback<> onFinish) {
    _onFinish = std::move(onFinish);
    return Open();
}

bool BlurMaskingGroup::HasPanel(const UIPanel* panel) const {
    return panel && std::ranges::any_of(_maskingPanels, [panel](const auto& known) { return known.Get() == panel; });
}

void BlurMaskingGroup::AddObject(Node* object) {
    if (!object) return;
    BlurMask mask{.Object = object, .Panel = object->GetInParents<UIPanel>()};
    const auto holdsIt = [object](const BlurMask& known) { return known.Object && object->IsUnder(known.Object); };
    // Nothing to add when the object's panel is already lifted whole or a recorded object above it
    // covers it.
    if (HasPanel(mask.Panel) || std::ranges::any_of(_maskingList, holdsIt)) return;

    // A new object replaces recorded ones beneath it. While open, their widgets first return to
    // their old draw panels; otherwise Collect would note the group's panel as the original, and
    // closing would leave them there.
    std::erase_if(_maskingList, [&](const BlurMask& known) {
        const bool isReplaced = known.Object && known.Object->IsUnder(object);
        if (isReplaced && IsOpened()) ResetWidgets(known);
        return isReplaced;
    });
    Collect(*object, mask);
    // Objects made up of panels alone leave no mask, since Collect has put them in _maskingPanels.
    if (mask.Widgets.empty()) return;
    if (IsOpened()) MoveToTesselOver(mask);
    _maskingList.push_back(std::move(mask));
}

void BlurMaskingGroup::Collect(Node& node, BlurMask& mask) {
    // A node with a panel is taken whole, together with the panels below it, and the descent
    // stops. Other nodes give their own widget and pass on to their children.
    if (node.Get<UIPanel>()) {
        for (UIPanel* panel : node.GetAllInChildren<UIPanel>(Inactive::Include)) AddPanel(*panel);
        return;
    }
    // The present draw panel is stored beside the widget so that ResetWidgets can give it back.
    if (auto* widget = node.Get<UIWidget>()) mask.Widgets.push_back({widget, widget->GetDrawPanel()});
    for (Node* child : node.Children()) Collect(*child, mask);
}

void BlurMaskingGroup::AddPanel(UIPanel& panel) {
    if (HasPanel(&panel)) return;
    _maskingPanels.emplace_back(&panel);
    // While closed the panel is only recorded, and TryOpen lifts it later.
    if (IsOpened()) SetSharp(&panel, true);
}

void BlurMaskingGroup::MoveToTesselOver(const BlurMask& mask) {
    TellOverlay(mask.Object, true);
    UIPanel* target = PanelClippedLike(mask.Panel);
    for (const WidgetObject& kept : mask.Widgets) {
        if (kept.Widget) kept.Widget->SetDrawPanel(target);
    }
}

UIPanel* BlurMaskingGroup::PanelClippedLike(const UIPanel* original) {
    // Content without clipping shares one panel. Clipped content, such as a scrolled list, needs a
    // copy of its clip, or the parts cut off before would show.
    if (!original || !original->HasClipping()) return _tesselOverPanel;
    Node* node = Node::Create("Clip", GetNode());
    node->SetPosition(original->GetNode()->Position());
    auto* panel = node->Add<UIPanel>();
    // Adding the depths keeps the order among clipped panels: over a base of 100, originals at 3
    // and 5 become 103 and 105.
    panel->SetDepth(_tesselOverPanel->GetDepth() + original->GetDepth());
    panel->SetClipping(original->GetClipping());
    panel->ClipTexture = original->ClipTexture;
    panel->SetClipOffset(original->GetClipOffset());
    panel->SetBaseClipRegion(original->GetBaseClipRegion());
    panel->SetClipSoftness(original->GetClipSoftness());
    _childPanels.emplace_back(panel);
    return panel;
}

void BlurMaskingGroup::ResetWidgets(const BlurMask& mask) {
    TellOverlay(mask.Object, false);
    for (const WidgetObject& kept : mask.Widgets) {
        if (kept.Widget) kept.Widget->SetDrawPanel(kept.DrawPanel);
    }
}

void BlurMaskingGroup::ClearObject() {
    // Restores only while IsOpened holds, so on closing this must run before that state drops.
    // Widgets return to their own panels before the clip panels drawing them are destroyed.
    if (IsOpened()) {
        for (const BlurMask& mask : _maskingList) ResetWidgets(mask);
        for (const auto& panel : _childPanels) panel->GetNode()->Destroy();
        for (const auto& panel : _maskingPanels) SetSharp(panel, false);
    }
    _maskingList.clear();
    _childPanels.clear();
    _maskingPanels.clear();
}

bool BlurMaskingGroup::TryOpen() {
    if (UIManager::IsLoadingCurtain()) {
        // Under the loading curtain the opening is put off: this attempt reports false, and Open
        // is called again once the curtain is hidden.
        UIManager::OnLoadingCurtainHidden({this, [this] { Open(); }});
        return false;
    }
    LayerHelper::SetLayer(GetNode(), LayerHelper::UIOverLayer());
    for (const BlurMask& mask : _maskingList) MoveToTesselOver(mask);
    for (const auto& panel : _maskingPanels) SetSharp(panel, true);
    UIExtension::Show(BackgroundWidget(), true);
    UIUtility::SetEnable<UICollider>(*BackgroundWidget(), !TouchBoxDisable);
    // With a CloseLockTimer of 2, opening at time 10 makes TryClose refuse until 12; a timer of 0
    // sets no wait.
    _closableAt = Time::Now() + CloseLockTimer;
    BlurController::BlurOn(BlurKey, BlurController::Mask::UI);
    return true;
}

bool BlurMaskingGroup::TryClose() {
    if (Time::Now() < _closableAt) return false;
    ClearObject();
    // These options hold for one opening, so a caller has to set them again before the next.
    CloseMethod = CloseTouchObject::All;
    CloseLockTimer = 0;
    TouchBoxDisable = false;
    OnPressBlur = {};
    // The callback is taken out of the member before it runs, so it cannot run twice and one
    // stored from inside it is not wiped.
    std::exchange(_onFinish, {})();
    UIExtension::Show(BackgroundWidget(), false);
    BlurController::BlurOff(BlurKey);
    return true;
}

void BlurMaskingGroup::OnPress(Node* /*target*/, bool pressed) {
    // OnPressBlur hears both press and release and ends the handling by returning true. Otherwise
    // only a release can close the group.
    if (!IsOpened() || OnPressBlur(pressed) || pressed) return;
    // All closes on a release anywhere, Masking only on one over a lifted object; with another
    // method the group stays open.
    if (CloseMethod == CloseTouchObject::All || (CloseMethod == CloseTouchObject::Masking && IsTouchOverlay())) {
        EventCamera::TakePress();
        Close();
    }
}

// Looks through the single widgets first, then through the widgets of the panels lifted whole.
bool BlurMaskingGroup::IsTouchOverlay() const {
    for (const BlurMask& mask : _maskingList) {
        if (std::ranges::any_of(mask.Widgets, [](const WidgetObject& kept) { return IsUnderPointer(kept.Widget); }))
            return true;
    }
    return std::ranges::any_of(_maskingPanels, [](const auto& panel) {
        return panel && std::ranges::any_of(panel->Widgets(), IsUnderPointer);
    });
}

} // namespace Tarvish
