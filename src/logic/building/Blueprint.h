// The catalogue entry of one kind of structure: its texts, the material slots of its building site, its tool, and the
// shape and placement rules of what it becomes. Built once when the tables load, then only read.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Ability.h"
#include "core/shared/Building.h"
#include "core/shared/Etc.h"
#include "core/shared/Region.h"
#include "data/util/Formula.h"
#include "engine/math/Color.h"
#include "logic/crafting/CategoryItem.h"
#include "logic/items/ItemSlot.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tarvish {
struct BiomeSpriteInfo;
namespace Messages {
struct ArtifactDisplay;
}
namespace Yaml {
struct ArtifactLook;
struct ArtifactPrototype;
struct Blueprint;
struct BlueprintSlot;
struct RemodelingBlueprint;
} // namespace Yaml
} // namespace Tarvish

namespace Tarvish::Building {

/// A material place of a building site; its count may grow with the size of the site.
class BlueprintSlot : public ItemSlot {
public:
    explicit BlueprintSlot(const Yaml::BlueprintSlot& record);

    Yaml::Formula SizeFactor;
    /// By the tag of the material that gives the look; null without looks.
    const OrderedMap<std::string, Yaml::ArtifactLook>* Looks = nullptr;
    std::string DefaultLook;

    bool HasLook() const;
    std::string ToString() const;
    /// 1 without a size factor, or when it fails.
    int GetSlotCountModifier(Point2 size) const;
};

struct ArtifactIndicatorData {
    bool Active = false;
    std::string Icon;
    Color Color;
    int Size = 0;
    float VisibleZoom = 0;
};

/// A surface that takes a text or a drawing.
struct Scribblable {
    bool Text = false;
    Point2 CanvasSize;
    int LimitFrame = 0;
    bool Canvas() const { return CanvasSize.x >= 1 && CanvasSize.y > 0; }
};

class Blueprint final : public Crafting::CategoryItem {
public:
    /// Empty: the structure screens' placeholder for a whole structure's pattern.
    Blueprint() = default;
    /// An ordinary blueprint, or with a remodelling record the remodelling of one slot of it.
    Blueprint(const std::string& id, const Yaml::Blueprint& record, const std::string& remodelingId = {},
              const Yaml::RemodelingBlueprint* remodeling = nullptr);
    /// Planting or making a natural object.
    explicit Blueprint(const BiomeSpriteInfo& sprite);

    std::string SubCategory;
    int RotatableDirections = 0;
    int EntityType = 0;
    bool Permanent = false;
    std::string Description;
    /// The description as the panels show it: on a local island it promises nothing that only an online server does.
    std::string ShownDescription() const;
    int PostprocessTime = 0;
    /// The server's components, then the client's own.
    std::vector<std::string> Components;
    std::string Preview;
    std::string DefaultLook;
    std::string ArtifactIcon;
    bool TimeLimited = false;
    bool IsShowCraftMode = false;
    int MinLevel = 0;
    int MaxLevel = 0;
    std::vector<std::string> Musics;
    bool InteriorSetEffect = false;
    bool IsSizeVariable = false;
    Point2 Size;
    int Height = 0;
    /// Null: anywhere.
    std::optional<std::vector<Shared::Region::Biome>> BuildableBiomes;
    Shared::Building::Exclusive Exclusive = Shared::Building::Exclusive::Invalid;
    bool Exterior = false;
    bool Interior = false;
    bool TransparentSite = false;
    int RepairRequirement = 0;
    std::optional<ArtifactIndicatorData> Indicator;
    std::optional<float> MinBuildableDepth;
    std::optional<float> MaxBuildableDepth;
    std::vector<BlueprintSlot> Slots;
    OrTagFilter AllowedToolTag;
    std::optional<Tarvish::Building::Scribblable> Scribblable;
    float BoundRadius = 0;
    std::set<std::string> AbilityType;
    std::optional<Shared::Ability::Derived> RequiredAbility;
    std::string RequiredBlueprint;
    std::optional<std::vector<Point2>> UnoccupiableTiles;
    /// Empty for an ordinary blueprint.
    std::optional<std::string> RemodelingParentId;
    bool IsModular = false;
    bool IsNatural = false;

    Kind GetKind() const override { return Kind::Building; }
    std::string_view ClassName() const override { return "Blueprint"; }

    void SetSlots(const std::vector<Yaml::BlueprintSlot>* slots, const OrderedMap<std::string, int>* toolTags);
    void SetPrototypeInfo(int entityType, const Yaml::ArtifactPrototype& prototype);

    bool IsRemodeling() const { return RemodelingParentId.has_value(); }
    bool IsLookChangeable() const;
    /// The chain of required blueprints is available; a blueprint met twice ends it as unavailable.
    bool HasRequiredBlueprint() const;
    bool HasComponent(std::string_view name) const;
    /// A piece of road has no model: its chunk draws it, joined to the pieces beside it.
    bool IsRoad() const { return HasComponent("Road"); }
    /// Relative to the footprint's origin, turned with the structure; none without effect tiles.
    std::optional<std::vector<Point2>> GetEffectTiles(Shared::Etc::Rotation rotation) const;
    /// How it looks before it exists.
    Messages::ArtifactDisplay GetDefaultDisplay() const;

private:
    std::optional<std::vector<Point2>> _effectTiles;
};

/// The remodelling blueprints, by the parent's id and then the slot's.
class RemodelingBlueprints {
public:
    void Initialize();
    void Add(std::shared_ptr<Blueprint> blueprint);
    const Blueprint* Get(const std::string& parentId, const std::string& slotId) const;
    const OrderedMap<std::string, std::shared_ptr<Blueprint>>* Get(const std::string& parentId) const;

private:
    OrderedMap<std::string, OrderedMap<std::string, std::shared_ptr<Blueprint>>> _blueprints;
};

} // namespace Tarvish::Building
