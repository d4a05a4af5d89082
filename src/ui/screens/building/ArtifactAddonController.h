// Rearranges the add-ons on the wall slots of a modular building by touch: pick one up from a wall or take a new one
// from the list, drag it over the walls while its preview follows, and drop it on a slot (place, move or swap) or
// anywhere else (take it off, and it flies back into the list). Nothing is sent while editing: the edited copy shows
// on the building, and the god-mode screen sends it when it closes.
#pragma once

#include "actors/structures/modular/ModularAddons.h"
#include "core/maths/Point2.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

class Artifact;
class IModelHandle;
class Material;
class ModelComponent;
class ModularArtifact;

class ArtifactAddonController : public Component {
    COMPONENT(ArtifactAddonController, Component)
public:
    static constexpr const char* PreviewKey = "preview";
    static constexpr const char* ReplacementKey = "replacement";
    /// Units a second of an add-on flying back into the list.
    static constexpr float ReturnSpeed = 3000;

    /// Picked up, or let go (none).
    Event<const ModularAddon*> AddonSelected;
    /// One on the building moved from a slot to another.
    Event<int, int> AddonMoved;
    /// An add-on from the list was placed on the building.
    Event<const Messages::Item&> AddonPlaced;
    /// An add-on is leaving the building: its flight back begins.
    Event<const Messages::Item&> OnAddonRemove;
    /// The flight back of an add-on ended.
    Event<const Messages::Item&> AddonRemoved;

    ArtifactAddonController();
    ~ArtifactAddonController() override;

    void SetArtifact(ModularArtifact* modular);
    ModularArtifact* Modular() const;
    Artifact* GetArtifact() const;
    /// The storey whose walls are edited.
    int CurrentFloor() const;

    /// A new one from the list: it floats under the finger.
    void SelectAddon(const ModularAddon& addon);
    void SelectWallAddon(int index);
    void AttachPreveiwToWall(int index);
    void UnselectAddon();
    /// Flies the add-on in hand from the building to a point of the interface's root.
    void UnselectAnimation(Vector3 uiPosition);
    void RemoveAddon(int index);
    void ConfirmAddon();

    /// For -1 the item of the add-on in hand.
    const Messages::Item* GetModifyAddonItem(int index) const;
    /// The wall slot under a screen point, -1 for none.
    int TouchedSlot(Vector2 screenPosition) const;

    bool IsSelectAddon() const { return SelectedAddon.has_value(); }
    const ModularAddons& ModifyAddons() const { return _modifyAddons; }
    /// The building's own, with the items that the server named for them.
    const ModularAddons& OriginalAddons() const { return _originalAddons; }
    bool IsModified = false;
    std::optional<ModularAddon> SelectedAddon;
    int SelectIndex = -1;

    /// The model of the add-on in hand, or the model component's placeholder when none is loaded.
    const IModelHandle& AddonPreview() const { return *_addonPreview; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void SelectModularAddon(const ModularAddon& addon);
    void SetPrevIndex(int index);
    void AttachPreveiwToPoint();
    void LoadPreview(const ModularAddon* addon);
    ModelComponent* Preview();
    void OnPreviewLoaded(IModelHandle& model);
    void ShowWalls(std::vector<IModelHandle*>& walls);
    void Rebuild();
    void OnPressed(Node* node, bool pressed);
    void PutBack();
    void OnDragged(Node* node, Vector2 delta);
    void AnimationStep();
    IModelHandle& PreviewModel() const;
    Vector3 StructurePosition() const;

    Link<Node> _touchBox;
    std::string _placeParticle;
    std::string _placeSound;
    std::shared_ptr<Material> _previewMaterial;

    Ref<Tarvish::Artifact> _artifact;
    ModularAddons _modifyAddons;
    ModularAddons _originalAddons;
    std::unique_ptr<ModelComponent> _preview;
    bool _needPreviewUpdate = false;
    int _prevIndex = -1;
    IModelHandle* _addonPreview;
    IModelHandle* _wallPreview;
    IModelHandle* _replacement;
    std::vector<IModelHandle*> _originWalls;
    std::vector<IModelHandle*> _selectedPlaceWalls;
    Vector3 _unselectBeginWorldPos{0};
    Vector3 _unselectEndWorldPos{0};
    double _unselectBeginTime = 0;
    double _unselectEndTime = 0;
    std::optional<Messages::Item> _unselectItem;
    bool _isUnselectAnimation = false;
};

} // namespace Tarvish
