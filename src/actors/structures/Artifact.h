// A structure that stands on the island: a house, a wall, a fence, a field, a piece of furniture. The shell keeps its
// blueprint, footprint, storeys, last records and models; what it does comes from the parts that its blueprint names.
#pragma once

#include "actors/ImmovableBase.h"
#include "core/shared/Estate.h"
#include "core/shared/Etc.h"
#include "core/shared/Player.h"
#include "core/values/Observable.h"
#include "engine/base/Callback.h"
#include "net/messages/items/Items.h"
#include "net/messages/structures/ArtifactDisplay.h"
#include "net/messages/structures/ArtifactState.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Tarvish::Logic::Estate {
class EstateInfo;
}
namespace Tarvish::Logic::Timer {
class Timer;
}

namespace Tarvish::Messages {
struct Damage;
}

namespace Tarvish {

namespace Yaml {
struct ArtifactPrototype;
struct Blueprint;
} // namespace Yaml

class AnimatingModel;
class AnimationSequence;
class ArtifactComponent;
struct SoundSwitch;
class ModelComponent;

/// What a structure is built after: its prototype (footprint, parts, placement) and its blueprint (name, looks).
struct ArtifactBlueprint {
    std::string Id;
    const Yaml::ArtifactPrototype* Prototype = nullptr;
    const Yaml::Blueprint* Recipe = nullptr;

    Point2 Size() const;
    bool Permanent() const;
    bool TransparentSite() const;
    std::string Name() const;
    const std::vector<std::string>& Components() const;

    /// None when the tables know no such structure.
    static std::optional<ArtifactBlueprint> OfEntityType(int entityType);
};

class Artifact : public ImmovableBase {
    COMPONENT(Artifact, ImmovableBase)
public:
    NESTED_ENUM(Interaction, Normal, TouchAndContext, Context, Disable);
    using BuildingState = Shared::Building::BuildingState;

    /// For any structure, right after it took a new state or display record.
    static inline Event<Artifact*> ArtifactStateChanged;
    static inline Event<Artifact*> ArtifactDisplayChanged;
    /// Its models finished a load.
    Event<> ResourceLoadCompleted;
    /// At the time that the change takes effect.
    Event<Artifact*> DurabilityGaugeUpdated;
    /// The finishing work after building or remodelling, while it runs; its gauge hangs over the structure.
    std::shared_ptr<Logic::Timer::Timer> PostProcessTimer;
    /// A repair or a crater's opening while it runs, with its gauge over the structure.
    std::shared_ptr<Logic::Timer::Timer> ArtifactTimer;

    /// Where the site and scaffolding tiles come from, unless a part names others. Constant text, so that thousands
    /// of structures keep no copies of it.
    std::string_view ConsiteAssetPath = "Models/Prop/system/site/site_01_1x1.prefab";
    std::string_view ScaffoldingAssetPath = "Models/Prop/system/scaffolding/scaffolding_01_1x1.prefab";

    std::unique_ptr<ModelComponent> Models;
    std::string BlueprintId;
    std::string FounderId;
    Messages::ArtifactState ArtifactState;
    Messages::ArtifactDisplay Display;
    Shared::Building::Condition Condition{};
    std::string ContextIcon;
    ArtifactBlueprint Blueprint;
    Tarvish::Color Color = Colors::White;
    Point2 Size;
    Shared::Etc::Rotation Rotation{};
    /// None for a structure without storeys, which then keeps no interior slots.
    Observable<std::optional<int>> Stories;
    Observable<std::optional<bool>> HasRoof;

    Artifact();
    ~Artifact() override;

    void Init(const ArtifactBlueprint& blueprint, Point2 worldTile, Shared::Etc::Rotation rotation, Point2 size,
              std::optional<int> floor, std::optional<int> stories, std::optional<bool> hasRoof, int height);

    BuildingState BuildState() const { return ArtifactState.BuildingState; }
    /// Lays or takes up the trodden earth of a site built on, as what covers it comes or goes.
    void RefreshGroundSite();
    bool BuildCompleted() const { return BuildState() == BuildingState::Completed; }
    Interaction InteractionType() const;
    /// Keeps the strongest kind that any part asked for.
    void RaiseInteractionType(Interaction interaction);
    int Height() const;
    void SetHeight(int height) { _height = height; }
    std::string LocalizedName() const;
    Vector2 CenterTile() const;
    bool IsEnterable() const;
    /// Whether one stands dry on it, whatever the water below.
    bool IsIgnoreWaterDepth() const;

    std::optional<int> Floor() const override { return _floor; }
    Vector3 Center() const override;
    Vector3 InteractionPosition() const override;
    float InteractionDistance() const override;
    /// The construction site's marker over a site of the local player's; null for none.
    Node* GetSiteDecoration() const { return _siteMarker.Get(); }
    std::string GetName() const override;
    void Select(bool isSelected) override;

    void AddArtifactComponent(std::unique_ptr<ArtifactComponent> component);
    template <class T>
    T* GetArtifactComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// A trigger box on the structure's own node; a zero size is the footprint by the height, a zero centre its middle.
    void CreateCollider(Vector3 size, Vector3 center);
    void SetStories(std::optional<int> stories, std::optional<bool> hasRoof);
    void SetArtifactState(const Messages::ArtifactState& state, double eventTime);
    void SetTagList(const std::vector<Messages::Tag>& tags);
    /// The structure's tag of that id, if it has one.
    const Messages::Tag* GetTag(std::string_view id) const;
    const std::vector<Messages::Tag>& Tags() const { return _tags; }
    /// The one estate under the whole footprint, or none.
    std::shared_ptr<Logic::Estate::EstateInfo> GetEstateInfo() const;

    // Who may use it. The server decides; these answer what the local player is shown.

    /// Whether the local player may use it. For a friend's estate it first asks the server how the owner counts the
    /// player among friends, and answers when that reply comes (never, when none comes).
    void CheckPermissionForMe(Callback<void(bool)> callback) const;
    /// What the estate's licence grants the local player, judged as a friend of that type (`Invalid` for none).
    bool CheckEstatePermission(const Logic::Estate::EstateInfo* estate, Shared::Player::FriendType friendType) const;
    /// What the structure's own settings grant the local player, judged the same way.
    bool CheckArtifactPermission(const Logic::Estate::EstateInfo* estate, Shared::Player::FriendType friendType) const;
    /// The rights that using it takes: a store's taking, a workbench's giving and taking, a gate's entering.
    Shared::Estate::AccessRights GetIntuitiveAccessRights() const;
    /// Whether an estate's administrator may use such a structure without the rights lists.
    static bool IsInclusiveOfAccessRights(const std::vector<std::string>& components);
    static bool HasEnoughtAccessRights(Shared::Estate::AccessRights granted, Shared::Estate::AccessRights needed);
    /// The icon over a site that the local player founded, while it is one.
    void MakeSiteDecoration();
    void RemoveSiteDecoration();
    void SetArtifactColor(Tarvish::Color color);
    void RefreshArtifactLook();
    static Tarvish::Color GetConditionColor(Shared::Building::Condition condition);

    static constexpr const char* BuildingCrashEffect = "IntegratedEffects/FX_Int_Building_Crash.prefab";

    void UpdateDisplay(const Messages::ArtifactDisplay& display);
    /// Takes the display without making its models yet, for a structure out of the player's sight: `Display` and
    /// `Condition` are what they say at once, and ShowDisplay makes the rest. A later UpdateDisplay shows it as well.
    void KeepDisplay(const Messages::ArtifactDisplay& display);
    void ShowDisplay();
    bool IsDisplayShown() const { return _displayShown; }
    void UpdateMusic(const HeapOptional<std::pair<std::string, double>>& music);
    void PlayMusic(const std::string& name);
    void StopMusic();
    /// Muffled while the local player is outside the building it stands in.
    bool GetMusicOcclusionState() const;
    void RefreshMusicOcclusion();
    /// Heard from outside the building it stands in, or from inside; the playing music changes over.
    void RefreshMusicSwitch(bool occluded);
    static SoundSwitch GetMusicSoundSwitch(bool occluded);
    /// The server's survival record says it has fallen: it crumbles, but stays until it disappears.
    void SetDestroyed();
    /// A hit that the combat code reports on it: the demolition effects of that attacker, and each model's shudder.
    void OnTakeDamage(const Messages::Damage& damage, std::string_view attackerId);
    /// Plays the display's timed clips on the animated model that has started by now; refreshed again when the next
    /// is due.
    void RefreshAnimationSequence(const HeapOptional<std::vector<std::pair<std::string, double>>>& entries);
    /// Loads the models that the display's parts and decorations name, turned by the rotation.
    static void FillModels(ModelComponent& models, const Messages::ArtifactDisplay& display, Vector3 offset,
                           Shared::Etc::Rotation rotation);

    /// Tiles and slots that point at it.
    void OnAttached() {
        ++_attachedCount;
        RefreshMusicOcclusion();
    }
    void OnDetached() { --_attachedCount; }
    int AttachedCount() const { return _attachedCount; }
    bool IsFullyAttached() const { return _attachedCount >= Size.x * Size.y; }

    // Interior slots: what stands on each tile of each storey of a building. Positions are relative to WorldTile.
    void SetInterior(Point2 pos, int floor, int height, Artifact* structure);
    Artifact* GetInterior(Point2 pos, int floor) const;
    const std::vector<Ref<Artifact>>* GetInteriors() const { return _interiors ? &*_interiors : nullptr; }
    bool HasInterior() const;
    bool IsAvailableInterior() const { return _interiors.has_value(); }
    /// Whether furniture may stand there inside the building.
    bool IsOccupiablePos(Point2 pos) const;

    bool IsLocalPlayerInside() const;
    void ArtifactPlaced();
    void OnCompleted();
    void OnPlayerEnter();
    void OnPlayerExit();
    void OnPlayerFloorChange();
    void OnChangeInterior();
    /// Before the manager destroys it.
    void OnRemoved();

    Messages::PropKey GetPropKey() const { return {EntityId, WorldTile}; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;
    Tarvish::Color GetDefaultColor() const override { return Color; }
    void SetColor(Tarvish::Color color) override;

private:
    void OnUpdateBuildState();
    void UpdatePostProcessTimer();
    void UpdateArtifactTimer();
    void SetArtifactTimer(const std::string& subject, float duration, float ratio, bool crater);
    void OnUpdateState(double eventTime);
    void CheckDurabilityChanged(const Gauge& previous, double eventTime);
    void SetDamagedMaterial();
    void UpdateCollider();
    /// Whether the trodden earth of its site stays under the structure once it is built.
    bool KeepsGroundSite() const;
    void MakeGroundSite();
    void RemoveGroundSite();
    /// A site's trodden tiles lie flat and meet no pointer: a low box over them lets the site be touched until
    /// something stands on it.
    void MakeSiteCollider();
    void RemoveSiteCollider();
    void MakeScaffolding();
    void RemoveScaffolding();
    void MakeTiles(std::string path, std::string group, bool turn);
    void RemoveTiles(const std::string& group);
    void FindAnimatedModel();
    void Models_LoadCompleted(bool success);
    void Models_Unloaded();
    void UpdateEffect(const HeapOptional<std::string>& key);
    void ClearEffect();

    std::vector<std::unique_ptr<ArtifactComponent>> _components;
    Interaction _interactionType = Interaction::Normal;
    bool _hasGroundSite = false;
    bool _hasScaffolding = false;
    bool _displayShown = true;
    int _height = 0;
    int _attachedCount = 0;
    std::optional<int> _floor;
    std::optional<std::vector<Ref<Artifact>>> _interiors;
    /// The icon over a site that the local player founded.
    Ref<Node> _siteMarker;
    std::vector<Messages::Tag> _tags;
    Ref<Node> _heightCollider;
    Ref<Node> _siteCollider;
    int _particleEffectId = 0;
    std::string _musicName;
    bool _musicOcclusion = false;
    std::uint32_t _musicInstanceId = 0;
    int _musicParticleEffectId = 0;
    Ref<AnimatingModel> _animationProp;
    std::unique_ptr<AnimationSequence> _animationSequence;
    std::vector<std::pair<std::string, double>> _prevAnimations;
    /// Engine time after which the timeline is looked at again; none while nothing is due.
    std::optional<double> _animationSequenceDirtyAt;
};

} // namespace Tarvish
