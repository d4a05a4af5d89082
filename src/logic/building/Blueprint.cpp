/*
 * Builds the catalogue entries for structures and answers questions about them. An entry is filled
 * in two steps: a constructor takes the texts, levels and material slots from a blueprint or
 * sprite record, and SetPrototypeInfo later adds the shape, components and placement rules of the
 * structure it becomes. For remodellings RemodelingBlueprints::Initialize runs both steps,
 * matching each prototype's name to the parent's id. Slots keep pointers into the loaded records,
 * so the tables have to outlive the entries.
 */
#include "logic/building/Blueprint.h"

#include "app/GameManager.h"

#include "core/colors/ColorExtensions.h"
#include "core/shared/System.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "logic/crafting/RecipeSystem.h"
#include "net/messages/structures/ArtifactDisplay.h"
#include "world/terrain/BiomeSpriteInfo.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvish::Building {

using Shared::Etc::Rotation;

namespace {

// The result holds a value even for an empty input, so SetPrototypeInfo resets it when the source
// list was empty. A tile with fewer than two numbers is dropped and further numbers are ignored:
// {{3, 1}, {2}} gives the single point (3, 1).
std::optional<std::vector<Point2>> ToPoints(const std::vector<std::vector<int>>& tiles) {
    std::vector<Point2> points;
    for (const auto& tile : tiles) {
        if (tile.size() >= 2) points.emplace_back(tile[0], tile[1]);
    }
    return points;
}

} // namespace

// Looks points into the record instead of copying it, so the record must stay where it is for as
// long as the slot lives.
BlueprintSlot::BlueprintSlot(const Yaml::BlueprintSlot& record)
    : SizeFactor(record.size_factor), Looks(&record.looks), DefaultLook(record.default_look_tag) {
    Id = record.slot_id;
    Name = record.slot_name.ToString();
    Count = record.count;
    AllowedTags = OrTagFilter(&record.required_tags);
    AllowedMaterials = OrTagFilter(&record.required_materials);
    // The level is read from the two filters, so both have to be filled first.
    RequiredLevel = OrTagFilter::GetLevelFromFirstTag(&AllowedTags, &AllowedMaterials);
    SlotSourceInfos = record.source_info;
}

// GetDefaultDisplay relies on this before it takes the first look: both a null and an empty table
// must answer false.
bool BlueprintSlot::HasLook() const {
    return Looks && !Looks->empty();
}

std::string BlueprintSlot::ToString() const {
    return Name + " " + L10N::T::_("{0}개 필요", Count);
}

// The result multiplies the slot's count, so 0 is turned into 1 to keep the slot from needing
// nothing. With a factor of x * y, a site of 2 by 4 gives 8, and a slot with a count of 3 then
// asks for 24.
int BlueprintSlot::GetSlotCountModifier(Point2 size) const {
    if (SizeFactor.IsEmpty()) return 1;
    const int modifier = SizeFactor.Evaluate<int>({{"x", size.x}, {"y", size.y}});
    return modifier != 0 ? modifier : 1;
}

// The online test comes first, so the texts below are for other modes. The campfire's text
// replaces the description, while a workbench keeps its own and gains a line. Components come from
// SetPrototypeInfo; before that call no entry counts as a workbench.
std::string Blueprint::ShownDescription() const {
    if (GameManager::ClusterMode == ClusterMode::Online) return Description;
    // The fire is lit anywhere; food is cooked on it by an online server.
    if (Id == "campfire") return L10N::T::_("불을 피워 둘 수 있습니다. 음식은 온라인 서버에서만 익힐 수 있습니다.");
    // A workbench is put up anywhere; things are made on it by an online server.
    if (HasComponent("Workbench"))
        return Concat(Description, "\n", L10N::T::_("이 위에서는 온라인 서버에서만 제작할 수 있습니다."));
    return Description;
}

// With a remodelling record, `id` and `record` are still the parent's: the texts, levels, time,
// slots and tools come from the remodelling, and everything from the category down is shared with
// the parent. RemodelingParentId is set in that branch alone, which is what IsRemodeling tests.
Blueprint::Blueprint(const std::string& id, const Yaml::Blueprint& record, const std::string& remodelingId,
                     const Yaml::RemodelingBlueprint* remodeling) {
    if (remodeling) {
        Id = remodelingId;
        Name = remodeling->Name.ToString();
        Description = remodeling->Description.ToString();
        Icon = IconMap::Get(Shared::System::Interaction::RemodelArtifact);
        MinLevel = remodeling->MinLevel;
        MaxLevel = remodeling->MaxLevel;
        PostprocessTime = remodeling->PostprocessTime;
        SetSlots(&remodeling->Slots, &remodeling->ToolTags);
        RemodelingParentId = id;
        // HasRequiredBlueprint and BuildSlotContainer::CanBuild both read this flag, so a
        // remodelling passes them without having to be unlocked.
        Available = true;
    } else {
        Id = id;
        Name = record.name.ToString();
        Description = record.description.ToString();
        Icon = record.icon;
        MinLevel = record.min_level;
        MaxLevel = record.max_level;
        PostprocessTime = record.postprocess_time;
        SetSlots(&record.slots, &record.tool_tags);
    }
    Category = record.category;
    SubCategory = record.subcategory;
    Preview = record.preview;
    Season = record.season;
    RequiredAbility = record.required_ability;
    RequiredBlueprint = record.required_blueprint;
    DefaultLook = record.default_look;
}

// A natural object has no blueprint record, so the placement values that SetPrototypeInfo would
// otherwise supply are set here. Its description is the list of biomes it survives in, and stays
// empty when there are none.
Blueprint::Blueprint(const BiomeSpriteInfo& sprite) {
    Id = Concat("natural_", sprite.EntityType);
    Name = sprite.Name;
    Icon = ArtifactIcon = sprite.Icon;
    EntityType = sprite.EntityType;
    if (!sprite.Survivability.empty()) {
        std::string biomes;
        for (const auto biome : sprite.Survivability) biomes += (biomes.empty() ? "" : ", ") + L10N::T::GetName(biome);
        Description = biomes;
    }
    SetSlots(nullptr, nullptr);
    Category = "natural";
    // Integer division rounds the type down to a multiple of ten, so 1234 and 1238 both land in
    // subcategory "1230".
    SubCategory = std::to_string(sprite.EntityType / 10 * 10);
    IsShowCraftMode = true;
    Size = {1, 1};
    Height = 1;
    MaxBuildableDepth = 1.0f;
    Exterior = true;
    TransparentSite = true;
    IsNatural = true;
}

// Replaces the slots, which ends every reference to the earlier ones. Null slots leave the list
// empty, and null tool tags give a default filter.
void Blueprint::SetSlots(const std::vector<Yaml::BlueprintSlot>* slots, const OrderedMap<std::string, int>* toolTags) {
    Slots.clear();
    if (slots) {
        for (const auto& slot : *slots) Slots.emplace_back(slot);
    }
    AllowedToolTag = toolTags ? OrTagFilter(toolTags) : OrTagFilter();
}

// Copies the prototype over what the constructor left, including the natural entry's defaults if
// it is called on one. Size keeps its earlier value when the prototype gives fewer than two
// numbers.
void Blueprint::SetPrototypeInfo(int entityType, const Yaml::ArtifactPrototype& prototype) {
    EntityType = entityType;
    Permanent = prototype.permanent;
    RotatableDirections = prototype.rotatable_directions;
    InteriorSetEffect = prototype.interior_set_effect;
    IsSizeVariable = prototype.is_size_variable;
    TimeLimited = prototype.time_limited;
    Musics = prototype.musics;
    Height = prototype.height;
    Exclusive = prototype.exclusive;
    Exterior = prototype.exterior;
    Interior = prototype.interior;
    TransparentSite = prototype.transparent_site;
    RepairRequirement = prototype.repair_requirement;
    BoundRadius = prototype.bound_radius;
    ArtifactIcon = prototype.icon;
    IsShowCraftMode = prototype.is_craft;
    if (prototype.size.size() >= 2) Size = {prototype.size[0], prototype.size[1]};

    // An empty list in the prototype means no restriction, which is stored as no value, not as an
    // empty list.
    BuildableBiomes.reset();
    if (!prototype.biomes.empty()) BuildableBiomes = prototype.biomes;
    MinBuildableDepth = prototype.depth_min;
    MaxBuildableDepth = prototype.depth_max;

    Components = prototype.components;
    Components.insert(Components.end(), prototype.client_only_components.begin(),
                      prototype.client_only_components.end());
    // HasComponent searches the list joined just above, so this has to follow both insertions.
    IsModular = HasComponent("Modular");

    if (prototype.indicator) {
        const auto& indicator = *prototype.indicator;
        Indicator = ArtifactIndicatorData{.Active = indicator.active,
                                          .Icon = indicator.icon,
                                          .Color = Strings::ToColor(indicator.color),
                                          .Size = indicator.size,
                                          .VisibleZoom = indicator.visible_zoom};
    }
    Scribblable.reset();
    if (prototype.scribble) {
        const auto& canvas = prototype.scribble->canvas;
        Scribblable = Tarvish::Building::Scribblable{
            .Text = prototype.scribble->text, .CanvasSize = {canvas.width, canvas.height}, .LimitFrame = canvas.frame};
    }
    UnoccupiableTiles = ToPoints(prototype.unoccupiable_tiles);
    if (prototype.unoccupiable_tiles.empty()) UnoccupiableTiles.reset();
    _effectTiles = ToPoints(prototype.effect_tiles);
    if (prototype.effect_tiles.empty()) _effectTiles.reset();
}

bool Blueprint::IsLookChangeable() const {
    return std::ranges::any_of(Slots, &BlueprintSlot::HasLook);
}

bool Blueprint::HasComponent(std::string_view name) const {
    return std::ranges::find(Components, name) != Components.end();
}

// Walks from one requirement to the next. The entry's own id is in the set from the start, so A
// requiring B requiring A stops with false instead of looping. Its own Available flag is not
// tested, and without a requirement the answer is true.
bool Blueprint::HasRequiredBlueprint() const {
    std::set<std::string> seen{Id};
    const Blueprint* current = this;
    while (!current->RequiredBlueprint.empty()) {
        if (!seen.insert(current->RequiredBlueprint).second) return false;
        const Blueprint* required = RecipeSystem::GetBlueprint(current->RequiredBlueprint);
        if (!required || !required->Available) return false;
        current = required;
    }
    return true;
}

// Each tile is turned by two axis vectors and then shifted by a pivot that brings the turned
// footprint back to start at (0, 0). For a size of 3 by 2 and a quarter turn the pivot is (1, 0):
// tile (2, 0) becomes (1, 2) and tile (0, 1) becomes (0, 0), both inside the turned 2 by 3
// footprint.
std::optional<std::vector<Point2>> Blueprint::GetEffectTiles(Rotation rotation) const {
    if (!_effectTiles) return std::nullopt;
    const int w = Size.x, h = Size.y;
    Point2 xDir, yDir, pivot;
    switch (rotation) {
    case Rotation::None: return _effectTiles;
    case Rotation::Quarter: xDir = {0, 1}, yDir = {-1, 0}, pivot = {h - 1, 0}; break;
    case Rotation::Half: xDir = {-1, 0}, yDir = {0, -1}, pivot = {w - 1, h - 1}; break;
    case Rotation::ThreeQuarter: xDir = {0, -1}, yDir = {1, 0}, pivot = {0, w - 1}; break;
    default: throw std::out_of_range("rotation");
    }
    std::vector<Point2> turned;
    turned.reserve(_effectTiles->size());
    for (const Point2 tile : *_effectTiles) turned.push_back(xDir * tile.x + yDir * tile.y + pivot);
    return turned;
}

Messages::ArtifactDisplay Blueprint::GetDefaultDisplay() const {
    Messages::ArtifactDisplay display;
    if (!DefaultLook.empty()) display.Parts["common"] = DefaultLook;
    for (const BlueprintSlot& slot : Slots) {
        if (!slot.HasLook()) continue;
        // An empty default and an unknown one both end up as end(), so the next line has one case
        // to test before it reads the look. If the named look is missing or has no model, the
        // slot's first look is used.
        const auto named = slot.DefaultLook.empty() ? slot.Looks->end() : slot.Looks->find(slot.DefaultLook);
        const bool usable = named != slot.Looks->end() && !named->second.model_key.empty();
        display.Parts[slot.Id] = usable ? named->second.model_key : slot.Looks->begin()->second.model_key;
    }
    if (IsModular) display.AddOns[0] = {"", "door"};
    return display;
}

// Rebuilds everything from the tables, so pointers handed out by Get before may no longer be
// valid. The entries are made first, because the second pass looks up their parents by prototype
// name; remodellings whose parent has no blueprint are skipped.
void RemodelingBlueprints::Initialize() {
    _blueprints.clear();
    for (const auto& [parentId, remodelings] : Yaml::BlueprintRemodelingsDict::All()) {
        const Yaml::Blueprint* parent = Yaml::BlueprintDict::Get(parentId);
        if (!parent) continue;
        for (const auto& [slotId, record] : remodelings)
            Add(std::make_shared<Blueprint>(parentId, *parent, slotId, &record));
    }
    for (const auto& [entityType, prototype] : Yaml::ArtifactPrototypeDict::All()) {
        const auto found = _blueprints.find(prototype.name);
        if (found == _blueprints.end()) continue;
        for (auto& [slotId, blueprint] : found->second) blueprint->SetPrototypeInfo(entityType, prototype);
    }
}

void RemodelingBlueprints::Add(std::shared_ptr<Blueprint> blueprint) {
    if (!blueprint || !blueprint->RemodelingParentId || blueprint->RemodelingParentId->empty()) return;
    // The move is just a cast until the assignment itself runs, so both keys are read while the
    // pointer is still set. An entry with the same parent and id is replaced.
    _blueprints[*blueprint->RemodelingParentId][blueprint->Id] = std::move(blueprint);
}

// The catalogue keeps ownership of the result; null means that either the parent or the slot is
// unknown.
const Blueprint* RemodelingBlueprints::Get(const std::string& parentId, const std::string& slotId) const {
    const auto* all = Get(parentId);
    if (!all) return nullptr;
    const auto found = all->find(slotId);
    return found == all->end() ? nullptr : found->second.get();
}

const OrderedMap<std::string, std::shared_ptr<Blueprint>>*
RemodelingBlueprints::Get(const std::string& parentId) const {
    const auto found = _blueprints.find(parentId);
    return found == _blueprints.end() ? nullptr : &found->second;
}

} // namespace Tarvish::Building
