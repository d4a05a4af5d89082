/*
 * Shows the test scene's light angle and brightness, with buttons to pause the lights and to
 * return to the title. The panel keeps no light state of its own: it reads the light handler on
 * each update.
 */
#include "ui/screens/devtools/assettest/AssetTestPanel.h"

#include "devtools/assettest/TestLightHandler.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/toolkit/text/UILabel.h"

#include <cmath>

namespace Tarvish::AssetTest_PC {

DEFINE_COMPONENT(AssetTestPanel, _lights, _clock, _play, _back);

void AssetTestPanel::OnStart() {
    _play->Clicked.Add(this, &AssetTestPanel::OnPlay);
    _back->Clicked.Add(this, &AssetTestPanel::OnBack);
    _back->SetText("Title");
}

void AssetTestPanel::OnUpdate() {
    // Rounded down, so 359.9 shows as 359 and not 360.
    const int degrees = static_cast<int>(std::floor(_lights->Angle()));
    const int percent = static_cast<int>(std::round(_lights->DayNightFactor() * 100));
    std::string shown = Concat("Day ", std::to_string(degrees), "°   Light ", std::to_string(percent), "%");
    // The label is set only when the visible text changes, not on each update.
    if (shown != _shown) _clock->SetText(_shown = std::move(shown));
    const char* caption = _lights->IsAutoPlaying() ? "Pause" : "Play";
    // Follows the handler's state, so the caption is right even if something else stops the
    // lights.
    if (_play->GetText() != caption) _play->SetText(caption);
}

void AssetTestPanel::OnPlay() {
    _lights->SetAutoPlaying(!_lights->IsAutoPlaying());
}

void AssetTestPanel::OnBack() {
    Scene::Load("Title");
}

} // namespace Tarvish::AssetTest_PC
