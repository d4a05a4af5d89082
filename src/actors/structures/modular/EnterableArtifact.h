// The part of a building that one can walk into: it knows its storeys and roof, whether the local player is inside,
// and which of its tiles count as indoors.
#pragma once

#include "actors/structures/ArtifactComponent.h"

namespace Tarvish {

class EnterableArtifact : public ArtifactComponent {
public:
    /// 1 when the structure has none.
    int Stories() const;
    /// True when the structure does not say.
    bool HasRoof() const;
    bool LocalPlayerIsInHere() const { return _isPlayerInside; }

    void ArtifactPlaced() override;
    /// A trigger a little larger than the footprint, as tall as the building: what a pointer meets of it.
    void OnUpdateCollider() override;
    void OnRemoved() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

    virtual bool HasWall() const { return true; }
    // TODO(interior-view): what shows of the building while the player is inside or on another floor.
    virtual void UpdateVisibleState() {}

protected:
    /// Marks the footprint's tiles as indoors while the building has walls and a roof.
    void CheckTilesIndoor();

private:
    bool _isPlayerInside = false;
};

} // namespace Tarvish
