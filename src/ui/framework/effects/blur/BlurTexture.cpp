/*
 * Draws a pane whose material fetches a blurred copy of the backdrop just before each draw. Init
 * must run first, as it clones the material and hooks up CaptureBackdrop. Show then places the
 * panel under the current screen, while SetParameters stores the look and UpdateBlurTexture writes
 * it into the material.
 */
#include "ui/framework/effects/blur/BlurTexture.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "render/screen/CameraBlur.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/events/UICollider.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <cmath>

namespace Tarvish {
namespace {

constexpr int Overhang = 10;
constexpr int DepthBelowScreen = 10;
constexpr float SmallestChange = 0.001f;

bool TakeIfChanged(float& held, float value) {
    // A small change is not stored either, so slow drifts add up until they count: from 3, the
    // value 3.0005 is ignored, but 3.002 is taken.
    if (std::abs(held - value) <= SmallestChange) return false;
    held = value;
    return true;
}

} // namespace

DEFINE_COMPONENT(BlurTexture, _panel, _blurTexture, _blurMaterial, _tintColor, _spacing, _vibrancy);

void BlurTexture::Init() {
    if (_blurMaterial) {
        // A clone, so that the colours and sizes written later do not alter the shared material.
        const std::shared_ptr<Material> material = _blurMaterial->Clone();
        material->BeforeDraw = {this, &BlurTexture::CaptureBackdrop};
        _blurTexture->SetMaterial(material);
    }
    if (Node* pane = _blurTexture->GetNode(); pane->Get<UICollider>())
        PointerEvents::Get(pane)->Clicked.Add(this, &UIBase::CloseAllUI);
    Show(false, AnchorType::Base);
}

void BlurTexture::Show(bool show, AnchorType anchorType) {
    if (show) {
        UpdateBlurTexture();
        // Without a root anchor to cover, the pane stays as it was, shown or hidden.
        if (_panel && !PlacePanel(anchorType)) return;
    }
    if (_panel) _panel->SetEnabled(show);
    _blurTexture->SetEnabled(show);
}

bool BlurTexture::PlacePanel(AnchorType anchorType) {
    // Anchoring is redone only for another anchor or a panel that has none; the depth below is set
    // on each call, since the current screen may differ.
    if (anchorType != _anchor || !_panel->IsAnchored()) {
        const UIWidget* rootAnchor = UIRootAnchor::GetRootAnchor(anchorType);
        if (!rootAnchor) return false;
        _anchor = anchorType;
        // The right-side column borders on the game, which must stay sharp up to its edge.
        const int left = anchorType == AnchorType::FullscreenMobileOnly ? 0 : -Overhang;
        _panel->UpdateAnchorsOn = AnchorUpdate::OnChange;
        _panel->SetAnchor(rootAnchor->GetNode(), left, -Overhang, Overhang, Overhang);
        // With updates only on change, the new anchors are applied here by hand.
        UIUtility::UpdateAnchors(_panel->GetNode());
    }
    const UIBase* screen = UIBase::CurrentUI();
    const UIPanel* screenPanel = screen ? screen->GetNode()->Get<UIPanel>() : nullptr;
    // A screen at depth 50 puts the pane at 40; without a screen panel it goes to 0.
    _panel->SetDepth(screenPanel ? screenPanel->GetDepth() - DepthBelowScreen : 0);
    return true;
}

void BlurTexture::SetParameters(float spacing, float vibrancy, Color tintColor) {
    bool changed = TakeIfChanged(_spacing, spacing);
    // Not a short-circuiting ||, which would skip storing the later values once one had changed.
    changed |= TakeIfChanged(_vibrancy, vibrancy);
    changed |= std::exchange(_tintColor, tintColor) != tintColor;
    // A disabled pane is refreshed even without a change.
    if (changed || !_blurTexture->IsEnabled()) UpdateBlurTexture();
}

void BlurTexture::UpdateBlurTexture() {
    const std::shared_ptr<Material> material = _blurTexture->GetMaterial();
    if (!material) return;
    material->SetColor("_TintColor", _tintColor);
    material->SetFloat("_Size", _spacing);
    material->SetFloat("_Vibrancy", _vibrancy);
    _blurTexture->MaterialChanged();
}

void BlurTexture::CaptureBackdrop(Material& material, RenderTexture* target) {
    // Last frame's goes back to the pool first.
    material.SetTexture("_Backdrop", nullptr);
    const float spread = material.GetFloat("_Size");
    // Without a target of its own, the draw goes to the screen, so that is what gets blurred.
    material.SetTexture("_Backdrop", target ? CameraBlur::Blurred(*target, spread) : CameraBlur::BlurredScreen(spread));
}

} // namespace Tarvish
