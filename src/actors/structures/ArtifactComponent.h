// One part of a structure's behaviour. The structure calls every hook on every part, in the blueprint's order; where
// a hook answers true, the structure leaves out its own default step.
#pragma once

#include "actors/structures/Artifact.h"

namespace Tarvish {

namespace Messages {
struct ArtifactDisplay;
}

class ArtifactComponent : public Owner {
public:
    Ref<Tarvish::Artifact> Artifact;

    virtual ~ArtifactComponent() = default;

    /// Called once, when the structure takes the part.
    void SetParent(Tarvish::Artifact* artifact);

    const std::string& EntityId() const { return Artifact->EntityId; }
    Point2 WorldTile() const { return Artifact->WorldTile; }
    Point2 Size() const { return Artifact->Size; }
    ModelComponent& Models() const { return *Artifact->Models; }

    /// Constant text, kept by the structure as it is; empty for its own.
    virtual std::string_view ConsiteAssetPath() const { return {}; }
    virtual std::string_view ScaffoldingAssetPath() const { return {}; }
    virtual Tarvish::Artifact::Interaction InteractionType() const { return Tarvish::Artifact::Interaction::Normal; }
    virtual std::string ContextIcon() const { return {}; }
    virtual int Height() const { return 0; }
    virtual Vector3 InteractionPositionOffset() const { return {}; }
    virtual void PreInit(const std::string& blueprintId, Point2 worldTile, Shared::Etc::Rotation rotation,
                         Point2 size) {}
    virtual void PostInit(const std::string& blueprintId, Point2 worldTile, Shared::Etc::Rotation rotation,
                          Point2 size) {}
    virtual void Update() {}
    virtual bool OnSelectArtifact(bool selected) { return false; }
    virtual void OnUpdateCollider() {}
    /// True when it has seen to the structure's look itself.
    virtual bool OnUpdateDisplay(const Messages::ArtifactDisplay& display) { return false; }
    /// True when it has seen to the structure's colour itself.
    virtual bool OnUpdateState(double eventTime) { return false; }
    virtual std::optional<std::string> GetName() const { return std::nullopt; }
    virtual void OnCompleted() {}
    virtual void OnRemoved() {}
    virtual void ArtifactPlaced() {}
    virtual void ResourcesLoadCompleted() {}
    virtual void OnUpdateBuildState() {}
    virtual void OnPlayerEnter() {}
    virtual void OnPlayerExit() {}
    virtual void OnPlayerFloorChange() {}
    virtual void OnChangeInterior() {}
    virtual bool IsIgnoreWaterDepth() const { return false; }
    /// Whether what it shows covers the trodden earth of the structure's site wholly, once it is built.
    virtual bool CoversGroundSite() const { return false; }
    virtual Color GetColor() const { return Colors::White; }
};

} // namespace Tarvish
