// The blueprint's icon over a building site that the local player founded; it fades while the site is chosen or
// being built on.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class Artifact;
class UISprite;
class UIWidget;

class ArtifactSiteDecoration : public Component {
    COMPONENT(ArtifactSiteDecoration, Component)

public:
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float ShowDelaySeconds = 1;

    void Set(const Artifact& artifact);
    void Visible(bool visible);
    bool IsVisible() const { return _isVisible; }
    UIWidget* Widget() const { return _widget; }

private:
    void OnEnable() override;
    void Fade(float alpha, float delay);

    Link<UISprite> _icon;
    Link<UIWidget> _widget;
    Ref<Artifact> _artifact;
    bool _isVisible = false;
};

} // namespace Tarvish
