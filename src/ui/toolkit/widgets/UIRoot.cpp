/*
 * Keeps the enabled roots in a list and sizes the cameras below each so that the screen shows
 * ActiveHeight units. UpdateScale runs on enabling, on a resize and in every late update; it sets
 * the cameras, outdates the rects' layouts and then announces changes. Density and orientation are
 * shared values taken from the first root in the list alone.
 */
#include "ui/toolkit/widgets/UIRoot.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/UIRect.h"

namespace Tarvish {
namespace {

std::vector<UIRoot*> roots;
float pixelDensity = 1;
bool portrait = false;

void AnnounceChanges() {
    const float density = roots.empty() ? 1 : 1 / roots.front()->PixelSizeAdjustment();
    // The new value is stored before the event is raised, so listeners already read it. A screen
    // 1440 high showing 720 units has density 2.
    if (std::exchange(pixelDensity, density) != density) UIRoot::PixelDensityChanged.Raise();

    const bool byScreen = roots.empty() || roots.front()->Scaling == ScalingStyle::Flexible;
    const bool tall =
        byScreen ? Screen::Height() > Screen::Width() : roots.front()->ManualHeight > roots.front()->ManualWidth;
    if (std::exchange(portrait, tall) != tall) UIRoot::OrientationChanged.Raise();
}

} // namespace

DEFINE_COMPONENT(UIRoot, Keyed("scaling", Scaling), Keyed("manualWidth", ManualWidth),
                 Keyed("manualHeight", ManualHeight), Keyed("fitWidth", FitWidth), Keyed("fitHeight", FitHeight),
                 Keyed("minimumHeight", MinimumHeight), Keyed("maximumHeight", MaximumHeight));

const std::vector<UIRoot*>& UIRoot::List() {
    return roots;
}
float UIRoot::PixelDensity() {
    return pixelDensity;
}

bool UIRoot::IsPortrait() {
    return portrait;
}

int UIRoot::ActiveHeight() const {
    // The maximum is applied last and wins if the two limits cross.
    if (Scaling == ScalingStyle::Flexible)
        return std::max(1, std::min(std::max(Screen::Height(), MinimumHeight), MaximumHeight));
    const float aspect =
        static_cast<float>(std::max(1, Screen::Width())) / static_cast<float>(std::max(1, Screen::Height()));
    const int forWidth = ToolkitMath::RoundEven(static_cast<float>(ManualWidth) / aspect);
    // On a 1024 by 768 screen, 1280 by 720 needs a height of 960 to fit its width. FitWidth alone
    // gives 960, FitHeight alone 720, both the larger, neither the smaller.
    if (FitWidth != FitHeight) return std::max(1, FitWidth ? forWidth : ManualHeight);
    return std::max(1, FitWidth ? std::max(forWidth, ManualHeight) : std::min(forWidth, ManualHeight));
}

float UIRoot::PixelSizeAdjustment() const {
    return static_cast<float>(ActiveHeight()) / static_cast<float>(std::max(1, Screen::Height()));
}

void UIRoot::UpdateScale() {
    for (EventCamera* events : EventCamera::List())
        if (Camera* camera = events->GetCamera(); camera && events->GetNode()->IsUnder(GetNode()))
            camera->OrthographicSize = static_cast<float>(ActiveHeight()) / 2;
    UIRect::OutdateLayouts();
    AnnounceChanges();
}

void UIRoot::OnEnable() {
    // Added before UpdateScale, which may announce from this root.
    roots.push_back(this);
    Screen::Resized().Add(this, &UIRoot::UpdateScale);
    UpdateScale();
}

void UIRoot::OnDisable() {
    // Removed first, so that the announcement goes by the next root, or by the defaults if none is
    // left.
    std::erase(roots, this);
    Screen::Resized().Remove(this, &UIRoot::UpdateScale);
    AnnounceChanges();
}

} // namespace Tarvish
