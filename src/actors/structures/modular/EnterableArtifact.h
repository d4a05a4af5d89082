// The part of a building that one can walk into: it knows its storeys and roof, whether the local player is inside,
// and which of its tiles count as indoors. While the player is inside, the buildings that stand between the camera and
// this one are marked as obstructions, so that what shows of each can follow (`UpdateVisibleState`); the walls that
// would hide the player fade rather than vanish.
#pragma once

#include "actors/structures/ArtifactComponent.h"
#include "core/values/Observable.h"
#include "engine/scene/Routine.h"

namespace Tarvish {

class BoxCollider;

class EnterableArtifact : public ArtifactComponent {
public:
    NESTED_ENUM(VisibleState, Normal, PlayerInside, Obstruction);
    /// Zones of the footprint, marked by the model's triggers.
    NESTED_FLAGS_ENUM(TriggerFlag, None = 0, NotInside = 1);

    /// A fade of one model or category of the tree, on the engine's clock. The model is named by its key or category
    /// path, since a load pass may replace it while it fades.
    struct AlphaTweenStruct {
        std::string Model;
        float StartAlpha = 1;
        float EndAlpha = 1;
        double StartAt = 0;
        double EndAt = 0;
    };

    /// Setting it alone marks nothing dirty: `SetVisible` does.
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
    /// A building going up is solid; a finished one lets the player in.
    void OnUpdateBuildState() override;
    void ArtifactPlaced() override;
    /// A trigger a little larger than the footprint, as tall as the building with its roof, as its models draw it:
    /// what a pointer meets of it.
    void OnUpdateCollider() override;
    void OnRemoved() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override;
    /// New models take the covers, mask and light of the state on the next frame.
    void ResourcesLoadCompleted() override { MarkVisibleDirty(); }
    Tarvish::Artifact::Interaction InteractionType() const override {
        return Tarvish::Artifact::Interaction::TouchAndContext;
    }
    std::string_view ConsiteAssetPath() const override { return "Models/Prop/module/site/site.prefab"; }
    std::string_view ScaffoldingAssetPath() const override {
        return "Models/Prop/system/scaffolding/scaffolding_01_1x1_module.prefab";
    }

    virtual bool HasWall() const { return false; }
    /// Applies `Visible` to the models: what fades, what shows.
    virtual void UpdateVisibleState() {}

    /// Runs on the next frame, once however often it was asked for.
    void MarkInsideDirty() { _isDirtyInside = true; }
    void MarkVisibleDirty() { _isDirtyVisible = true; }
    void SetDirtyVisibleState() { MarkVisibleDirty(); }
    void SetVisible(VisibleState state);
    void CheckPlayerInside();
    /// On the highest storey of a building without a roof, one is on its terrace, not inside.
    void RooftopCheck();
    bool IsRooftop() const { return _isRooftop.Value(); }

    /// While the god-mode screen edits the building.
    bool IsGodModeTarget() const { return _isGodModeTarget; }
    void SetGodModeTarget(bool target);

    bool CheckTriggerFlag(TriggerFlag flag) const { return ((_triggerFlag & flag) != TriggerFlag::None); }
    void OnTriggerEnter(TriggerFlag flags);
    void OnTriggerExit(TriggerFlag flags);

    /// Moves the alpha of a model or a category ("roof", "wall/0/South") towards `alpha` over the seconds, from where
    /// it stands now. A name that the tree does not hold does nothing.
    void AlphaTweenArtifactComponent(const std::string& model, float alpha, float duration);
    /// One step of every running fade.
    void UpdateAlphaTween();
    const std::vector<AlphaTweenStruct>& AlphaTweens() const { return _alphaTweenList; }
    const std::vector<Ref<Tarvish::Artifact>>& ViewObstructions() const { return _viewObstructions; }
    bool HasBuiltCollider() const { return _builtCollider.Get() != nullptr; }

protected:
    /// Marks the footprint's tiles as indoors while the building is finished and has walls.
    void CheckTilesIndoor();
    void SetTilesIndoor(bool indoor);

private:
    /// How high above its foot the building's models reach.
    float DrawnTop() const;
    void CheckObstructions();
    void ClearViewObstructions();
    void AddViewObstructions(Tarvish::Artifact* structure);
    void RefreshInteriorsMusicSwitch();
    void MakeBuiltCollider();
    void RemoveBuiltCollider();
    Routine PlayAlphaTweens();

    std::vector<Ref<Tarvish::Artifact>> _viewObstructions;
    std::vector<AlphaTweenStruct> _alphaTweenList;
    RoutineHandle _alphaTweenRoutine;
    Ref<BoxCollider> _builtCollider;
    bool _isGodModeTarget = false;
    TriggerFlag _triggerFlag = TriggerFlag::None;
    bool _isPlayerInside = false;
    bool _isDirtyInside = false;
    bool _isDirtyVisible = false;
    Observable<bool> _isRooftop{false};
};

} // namespace Tarvish
