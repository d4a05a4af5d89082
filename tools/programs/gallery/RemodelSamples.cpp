// The remodelling popup, and the pattern popup, over a house of two by three tiles with a plank floor, wooden walls and
// a leaf roof: on its parts, and on its patterns with marble chosen for the walls.
#include "SampleWorld.h"
#include "Samples.h"

#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/model/ModelComponent.h"
#include "engine/scene/Frame.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/screens/building/remodel/SelectModularPartTexturePopup.h"
#include "ui/screens/building/remodel/SelectRemodelingPartPopup.h"

namespace Tarvish::Gallery {

namespace {

constexpr int HouseType = 6001;
constexpr int MostLoadingFrames = 600;

Artifact& House() {
    static int count = 0;
    const std::string id = "sample-house-" + std::to_string(++count);
    if (!ArtifactManager::HasInstance()) Node::Create("Structures")->Add<ArtifactManager>();
    ArtifactManager* manager = ArtifactManager::Instance();
    Artifact& house =
        *manager->Add(id, {0, 0}, HouseType, Shared::Etc::Rotation::None, {2, 3}, std::nullopt, 1, true, 1);
    Messages::ArtifactDisplay display{.EntityId = id};
    display.Parts = {{"tile", "tile_plank"}, {"pillar", "pillar_wood"}, {"wall", "wall_wood"}, {"roof", "roof_leaf"}};
    display.AddOns[1] = {"", "door"};
    house.UpdateDisplay(display);
    bool success = true;
    for (int frame = 0;
         frame < MostLoadingFrames && (house.Models->IsLoading(success) || !house.Models->HasPatternTex()); ++frame)
        Frame::Step(0.02f);
    return house;
}

void ShowPopup(Node& node, bool patterns) {
    LoadModels();
    UnlockBlueprints();
    auto& popup = *node.Get<SelectModularPartTexturePopup>();
    popup.Show(House());
    if (!patterns) return;
    const auto click = [&](std::string_view path) { Part<Selectable>(node, path).OnClick(); };
    click("Part_2");
    click("Confirm");
    click("Pattern_38");
    for (int frame = 0; frame < 30; ++frame) Frame::Step(0.02f);
}

/// Online, the building's parts to remodel with the walls chosen, half way through their pulse.
void ShowParts(Node& node) {
    LoadModels();
    UnlockBlueprints();
    auto& popup = *node.Get<SelectRemodelingPartPopup>();
    popup.Show(House());
    Part<Selectable>(node, "Part_2").OnClick();
    for (int frame = 0; frame < 25; ++frame) Frame::Step(0.02f);
}

const bool registered =
    AddSample("Popup/SelectRemodelingPartPopup", ShowParts) &&
    AddSample(
        "Popup/SelectModularPartTexturePopup", [](Node& node) { ShowPopup(node, false); }, "parts") &&
    AddSample("Popup/SelectModularPartTexturePopup", [](Node& node) { ShowPopup(node, true); }, "patterns");

} // namespace

} // namespace Tarvish::Gallery
