// A pane of frosted glass over one of the root anchors: it shows, blurred, whatever has been drawn under it.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/framework/screens/AnchorType.h"
#include "ui/framework/screens/IUIInitializable.h"

#include <memory>

namespace Tarvish {

class Material;
class RenderTexture;
class UIPanel;
class UITexture;

/// The template is "ui/effects/blur". With a collider on the texture, a click on it closes every screen.
class BlurTexture : public Component, public IUIInitializable {
    COMPONENT(BlurTexture, Component)

public:
    /// Leaves it hidden.
    void Init() override;
    /// Its panel goes just under the current screen. Without a panel, the texture stays as its template has placed it.
    void Show(bool show, AnchorType anchorType);
    /// The spacing is the blur's spread, the vibrancy what is added to the saturation.
    void SetParameters(float spacing, float vibrancy, Color tintColor);

    Color TintColor() const { return _tintColor; }
    float Spacing() const { return _spacing; }
    float Vibrancy() const { return _vibrancy; }

private:
    bool PlacePanel(AnchorType anchorType);
    void UpdateBlurTexture();
    void CaptureBackdrop(Material& material, RenderTexture* target);

    Ref<UIPanel> _panel;
    Link<UITexture> _blurTexture;
    std::shared_ptr<Material> _blurMaterial;
    Color _tintColor = Colors::White;
    float _spacing = 3;
    float _vibrancy = 0;
    AnchorType _anchor = AnchorType::Base;
};

} // namespace Tarvish
