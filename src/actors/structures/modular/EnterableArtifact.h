// The part of a building that one can walk into: it knows its storeys and roof, whether the local player is inside,
// and which of its tiles count as indoors. While the player is inside, the buildings that stand between the camera and
// this one are marked as obstructions, so that what shows of each can follow (`UpdateVisibleState`).
#pragma once

#include "actors/structures/ArtifactComponent.h"
#include "core/values/Observable.h"

namespace Tarvish {

class EnterableArtifact : public ArtifactComponent {
public:
    NESTED_ENUM(VisibleState, Normal, PlayerInside, Obstruction);

    VisibleState Visible = VisibleState::Normal;
    /// The local player stands on the footprint, whether or not that counts as inside.
    bool PlayerEntered = false;

    /// 1 when the structure has none.
    int Stories() const;
    /// True when the structure does not say.
    bool HasRoof() const;
    bool LocalPlayerIsInHere() const { return _isPlayerInside; }

    void PostInit(const std::string& blueprintId, Point2 worldTile, Shared::Etc::Rotation rotation,
                  Point2 size) override;
    void Update() override;
    void OnPlayerFloorChange() override;
    void OnUpdateBuildState() override { CheckTilesIndoor(); }
    void ArtifactPlaced() override;
    /// A trigger a little larger than the footprint, as tall as the building: what a pointer meets of it.
    void OnUpdateCollider() override;
    void OnRemoved() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

    virtual bool HasWall() const { return true; }
    // TODO(interior-view): what shows of the building while the player is inside or on another floor.
    virtual void UpdateVisibleState() {}

    /// Runs on the next frame, once however often it was asked for.
    void MarkInsideDirty() { _isDirtyInside = true; }
    void MarkVisibleDirty() { _isDirtyVisible = true; }
    void CheckPlayerInside();
    /// On the highest storey of a building without a roof, one is on its terrace, not inside.
    void RooftopCheck();
    bool IsRooftop() const { return _isRooftop.Value(); }

protected:
    /// Marks the footprint's tiles as indoors while the building has walls and a roof.
    void CheckTilesIndoor();

private:
    void CheckObstructions();
    void ClearViewObstructions();
    void RefreshInteriorsMusicSwitch();

    bool _isPlayerInside = false;
    bool _isDirtyInside = false;
    bool _isDirtyVisible = false;
    Observable<bool> _isRooftop{false};
    std::vector<Ref<Tarvish::Artifact>> _obstructions;
};

} // namespace Tarvish
