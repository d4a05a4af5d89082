// Houses of a fixed shape that one walks into: the four-walled kind and the two-walled landmark. While the player is
// inside, the walls between the camera and the room fade ("front", "back", "left", "right" of the model tree), the
// room is shaded ("indoor_mask"), and after dark an empty house shows its light ("night_light").
#pragma once

#include "actors/structures/modular/EnterableArtifact.h"

namespace Tarvish {

/// What both kinds share: the mask, the night light and the subscription to the island's clock.
class SidedEnterable : public EnterableArtifact {
public:
    bool HasWall() const override { return true; }
    void PostInit(const std::string& blueprintId, Point2 worldTile, Shared::Etc::Rotation rotation,
                  Point2 size) override;
    void OnRemoved() override;
    /// The body of the house, and beside it the covers, mask and light named after it ("cottage_front", ...).
    bool OnUpdateDisplay(const Messages::ArtifactDisplay& display) override;
    void UpdateVisibleState() override;
    /// The light shows at night while nobody is inside and nothing is seen through.
    void RefreshNightLight();

protected:
    virtual std::vector<const char*> Covers() const = 0;
    /// Fades the covers to the alphas that the state asks for.
    virtual void ShowCoversFor(VisibleState state) = 0;
    void FadeCover(const char* key, float alpha);
};

class FourSideEnterable : public SidedEnterable {
public:
    int Height() const override { return 2; }
    void ShowCovers(float frontAlpha, float backAlpha, float leftAlpha, float rightAlpha);

protected:
    std::vector<const char*> Covers() const override { return {"front", "back", "left", "right"}; }
    void ShowCoversFor(VisibleState state) override;
};

class TwoSideEnterable : public SidedEnterable {
public:
    int Height() const override { return 3; }
    void ShowCovers(float frontAlpha, float backAlpha);

protected:
    std::vector<const char*> Covers() const override { return {"front", "back"}; }
    void ShowCoversFor(VisibleState state) override;
};

} // namespace Tarvish
