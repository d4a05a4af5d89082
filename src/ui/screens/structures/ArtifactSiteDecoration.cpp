/*
 * Shows a structure's blueprint icon, which fades in after a delay whenever the component is
 * enabled and later fades in or out as Visible asks.
 */
#include "ui/screens/structures/ArtifactSiteDecoration.h"

#include "actors/structures/Artifact.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ArtifactSiteDecoration, _icon, _widget);

void ArtifactSiteDecoration::OnEnable() {
    _isVisible = true;
    _widget->SetAlpha(0);
    Fade(1, ShowDelaySeconds);
}

void ArtifactSiteDecoration::Set(const Artifact& artifact) {
    _artifact = const_cast<Artifact*>(&artifact);
    // Without a blueprint the icon keeps its earlier sprite.
    if (const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(artifact.BlueprintId))
        _icon->SetSpriteName(blueprint->Icon);
}

void ArtifactSiteDecoration::Visible(bool visible) {
    // Repeating the current state returns early, so a running fade is not started again. Only
    // showing waits for the delay; hiding starts at once.
    if (std::exchange(_isVisible, visible) == visible) return;
    Fade(visible ? 1.0f : 0.0f, visible ? ShowDelaySeconds : 0);
}

void ArtifactSiteDecoration::Fade(float alpha, float delay) {
    TweenAlpha* tween = TweenAlpha::Begin(_widget->GetNode(), FadeSeconds, alpha);
    tween->Delay = delay;
}

} // namespace Tarvish
