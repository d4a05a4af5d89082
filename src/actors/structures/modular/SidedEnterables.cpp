/*
 * Completes the display of a fixed-shape house with its covers, mask and light, then shows the
 * visible state by changing their alphas and switching them on or off. UpdateVisibleState hands
 * the fading of the walls to the subclass through ShowCoversFor and switches the mask and the
 * light at once. The light also depends on the sun, so the clock's event reaches RefreshNightLight
 * by a second path, from PostInit until OnRemoved.
 */
#include "actors/structures/modular/SidedEnterables.h"

#include "actors/structures/model/ModelComponent.h"
#include "app/GameManager.h"
#include "data/structures/ArtifactModels.h"
#include "engine/base/Strings.h"
#include "logic/explore/Region.h"
#include "world/environment/TimeGauge.h"

namespace Tarvish {
namespace {

constexpr float CoverFadeSeconds = 0.2f;
constexpr const char* IndoorMaskKey = "indoor_mask";
constexpr const char* NightLightKey = "night_light";
/// On a PvP island nobody may hide in a landmark: its walls stay faintly there.
constexpr float PvpCoverAlpha = 0.3f;

bool OnPvpIsland() {
    return GameManager::Region && GameManager::Region->IsPvpIsland();
}

} // namespace

void SidedEnterable::PostInit(const std::string& blueprintId, Point2 worldTile, Shared::Etc::Rotation rotation,
                              Point2 size) {
    EnterableArtifact::PostInit(blueprintId, worldTile, rotation, size);
    TimeGauge::IsSunUpChanged.Add(this, &SidedEnterable::RefreshNightLight);
}

void SidedEnterable::OnRemoved() {
    EnterableArtifact::OnRemoved();
    // The event is static and outlives the house, so the same pair of object and method that
    // PostInit added has to come off here.
    TimeGauge::IsSunUpChanged.Remove(this, &SidedEnterable::RefreshNightLight);
}

bool SidedEnterable::OnUpdateDisplay(const Messages::ArtifactDisplay& display) {
    Messages::ArtifactDisplay whole = display;
    const auto body = display.Parts.find("common");
    if (body != display.Parts.end() && !body->second.empty()) {
        std::vector<const char*> parts = Covers();
        parts.insert(parts.end(), {IndoorMaskKey, NightLightKey});
        for (const char* part : parts) {
            const std::string modelKey = Concat(body->second, "_", part);
            // With "cottage" as the body, "front" becomes "cottage_front". A part that the display
            // names itself keeps its model, and a key the table lacks is skipped, so a house need
            // not have every part.
            if (whole.Parts.find(part) == whole.Parts.end() && Yaml::ArtifactModelDict::Get(modelKey))
                whole.Parts[part] = modelKey;
        }
    }
    // Half the footprint at 200 units a tile: 3 by 2 tiles give (300, 0, 200), the middle of the
    // house.
    Tarvish::Artifact::FillModels(Models(), whole, Vector3(Size().x * 100.0f, 0, Size().y * 100.0f),
                                  Artifact->Rotation);
    MarkVisibleDirty();
    return true;
}

void SidedEnterable::UpdateVisibleState() {
    ShowCoversFor(Visible);
    Models().GetModel(IndoorMaskKey).SetActive(Visible == VisibleState::PlayerInside);
    RefreshNightLight();
}

void SidedEnterable::RefreshNightLight() {
    Models().GetModel(NightLightKey).SetActive(!TimeGauge::IsSunUp() && Visible == VisibleState::Normal);
}

void SidedEnterable::FadeCover(const char* key, float alpha) {
    AlphaTweenArtifactComponent(key, alpha, CoverFadeSeconds);
}

void FourSideEnterable::ShowCovers(float frontAlpha, float backAlpha, float leftAlpha, float rightAlpha) {
    FadeCover("front", frontAlpha);
    FadeCover("back", backAlpha);
    FadeCover("left", leftAlpha);
    FadeCover("right", rightAlpha);
}

void FourSideEnterable::ShowCoversFor(VisibleState state) {
    using Shared::Etc::Rotation;
    if (state == VisibleState::Obstruction) return ShowCovers(0, 0, 0, 0);
    if (state == VisibleState::Normal) return ShowCovers(1, 1, 1, 1);
    // Inside, the two walls that face the camera go, whichever way the house is turned.
    switch (Artifact->Rotation) {
    // The alphas run front, back, left, right. Unturned, the front and left go; with each further
    // quarter it is front and right, back and right, back and left. One wall of each opposite pair
    // always stays.
    case Rotation::Quarter: return ShowCovers(0, 1, 1, 0);
    case Rotation::Half: return ShowCovers(1, 0, 1, 0);
    case Rotation::ThreeQuarter: return ShowCovers(1, 0, 0, 1);
    default: return ShowCovers(0, 1, 0, 1);
    }
}

void TwoSideEnterable::ShowCovers(float frontAlpha, float backAlpha) {
    FadeCover("front", frontAlpha);
    FadeCover("back", backAlpha);
}

void TwoSideEnterable::ShowCoversFor(VisibleState state) {
    if (state == VisibleState::Obstruction) return ShowCovers(0, 0);
    if (state == VisibleState::Normal) return ShowCovers(1, 1);
    // Asked only after the other two states have returned, so it holds for a player inside, and it
    // thins the back as well, which otherwise stays whole.
    if (OnPvpIsland()) return ShowCovers(PvpCoverAlpha, PvpCoverAlpha);
    ShowCovers(0, 1);
}

} // namespace Tarvish
