/*
 * Builds items from prototype tables and structures from the words of a command, and renews the
 * texts and pets of items that already exist. A structure passes through stages whose order
 * matters: the words fill a bare record, a quarter turn swaps its sides, its components supply
 * what the words left open, and only then are its bounds checked and its doorway made. An item
 * gets its id first, because its colours and its pet are derived from it.
 */
#include "offline/world/Cheats.h"

#include "core/colors/ColorExtensions.h"
#include "core/colors/ColorTableLoader.h"
#include "core/text/Strings.h"
#include "core/values/Guid.h"
#include "data/items/Prototypes.h"
#include "data/pets/Pets.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "engine/base/Strings.h"
#include "net/messages/pets/Pets.h"
#include "offline/Limits.h"
#include "offline/world/PerformanceYaml.h"

#include <xxhash.h>

namespace Tarvish::Offline::Cheats {
namespace {

using Messages::AppearArtifact;
using Shared::Etc::Rotation;

Gauge FullDurability() {
    return Gauge::Constant(1, 0, 1);
}

// The tables are not alternatives: an id found in several gets an entry from each, in this order,
// and an id found in none gets an empty list.
std::vector<Messages::Performance> PerformancesOf(const std::string& id) {
    std::vector<Messages::Performance> all;
    if (const auto* addOn = PerformanceYaml::GetAddOn(id))
        all.push_back({.Id = "add_on", .Strs = {{"add_on_model_key", addOn->AddOnModelKey}}});
    if (const auto* weapon = PerformanceYaml::GetWeapon(id)) {
        all.push_back({.Id = "weapon",
                       .Nums = {{"attack", weapon->Attack}, {"critical", weapon->Critical}},
                       .Strs = {{"weapon_framework", weapon->WeaponFramework},
                                {"model", weapon->Model},
                                {"slot", weapon->Slot}}});
    }
    if (const auto* armor = PerformanceYaml::GetArmor(id)) {
        all.push_back(
            {.Id = "armor",
             .Nums = {{"defense", armor->Defense}},
             .Strs = {{"female_model", armor->FemaleModel}, {"male_model", armor->MaleModel}, {"slot", armor->Slot}}});
    }
    if (const auto* instrument = PerformanceYaml::GetInstrument(id))
        all.push_back({.Id = "instrument", .Strs = {{"timbre", instrument->Timbre}}});
    return all;
}

template <class T>
T Required(std::optional<T> value, std::string_view what) {
    if (!value) throw std::invalid_argument(Concat("The structure command has no valid ", what));
    return *value;
}

// Reads "3,4" as x 3 and y 4. Parts after the second are ignored, and the range is left to
// CheckBounds.
std::optional<Point2> ParsePair(std::string_view text) {
    const auto parts = Words(text, ",");
    if (parts.size() < 2) return std::nullopt;
    const auto x = Strings::TryInt(parts[0]), y = Strings::TryInt(parts[1]);
    return x && y ? std::optional(Point2(*x, *y)) : std::nullopt;
}

/// One of the four quarters, by number or by name: every client turns a structure by quarters, and draws none that is
/// turned otherwise.
std::optional<Rotation> ParseRotation(std::string_view text) {
    const auto number = Strings::TryInt(text);
    const auto rotation = number ? std::optional(static_cast<Rotation>(*number)) : EnumFromName<Rotation>(text);
    return rotation && *rotation >= Rotation::None && *rotation <= Rotation::ThreeQuarter ? rotation : std::nullopt;
}

// An unknown slot, or one without looks, is passed over, while an unknown look of a known slot
// ends the command with an exception. The part stores the look's model key, not the name that the
// command gave.
void ChooseLook(AppearArtifact& artifact, const Yaml::Blueprint& blueprint, std::string_view slotId,
                std::string_view name) {
    const auto slot = std::ranges::find(blueprint.slots, slotId, &Yaml::BlueprintSlot::slot_id);
    if (slot == blueprint.slots.end() || slot->looks.empty()) return;
    const auto look = slot->looks.find(std::string(name));
    if (look == slot->looks.end()) throw std::invalid_argument(Concat("The slot ", slotId, " has no such look"));
    artifact.Display.Parts[slot->slot_id] = look->second.model_key;
}

void ReadOption(AppearArtifact& artifact, const Yaml::Blueprint& blueprint, std::string_view word) {
    const auto pieces = Words(word, ":");
    if (pieces.size() < 2) return;
    const std::string_view name = pieces[0], value = pieces[1];

    // The order of these tests matters. Rotation, position and size take their first value even
    // when more pieces follow; other words need exactly two. "floor:2" sets Floor to 2, but a
    // floor value that is no number falls through to ChooseLook, as the look of a slot called
    // floor.
    if (name == "rotation")
        artifact.Rotation = Required(ParseRotation(value), name);
    else if (name == "position")
        artifact.Tile = Required(ParsePair(value), name);
    else if (name == "size")
        artifact.Size = Required(ParsePair(value), name);
    else if (name == "level" || pieces.size() != 2)
        return;
    else if (name == "floor" && Strings::TryInt(value))
        artifact.Floor = Strings::TryInt(value);
    else if (name == "stories")
        artifact.Stories = Strings::ToInt(value);
    else
        ChooseLook(artifact, blueprint, name, value);
}

/// Parts that the command chose stand in place of all default ones.
void SetDisplayParts(AppearArtifact& artifact, const Yaml::Blueprint& blueprint) {
    // ApplyComponents calls this for one component after another, yet only the first call that
    // finds a default look has an effect; later ones see filled parts and return.
    auto& parts = artifact.Display.Parts;
    if (!parts.empty()) return;
    for (const auto& slot : blueprint.slots) {
        if (const auto* look = slot.GetDefaultLook()) parts[slot.slot_id] = look->model_key;
    }
}

void ApplyComponents(AppearArtifact& artifact, const Yaml::ArtifactPrototype& prototype,
                     const Yaml::Blueprint& blueprint) {
    for (const auto* components : {&prototype.components, &prototype.client_only_components}) {
        for (const auto& component : *components) {
            // The one storey is a default here, so "stories:3" stays 3, whereas Landmark and
            // FourSideEnterable below overwrite it with 1. Modular by itself brings in no default
            // parts.
            if (component == "Modular") {
                artifact.Stories = artifact.Stories.value_or(1);
                continue;
            }
            if (component == "Landmark" || component == "FourSideEnterable") artifact.Stories = 1;
            SetDisplayParts(artifact, blueprint);
        }
    }
    // Parts are still empty when neither the command nor a default look gave one, as with Modular
    // alone. The structure then gets the single part "common", and Kindle runs on this path only.
    if (!artifact.Display.Parts.empty()) return;
    artifact.Display.Parts["common"] = blueprint.default_look + (prototype.HasComponent("Burnable") ? "_burning" : "");
    Kindle(artifact.Display, prototype);
}

// On an island 100 tiles wide, a structure of size 4 may stand at tiles 0 to 96, as 100 - 4 is the
// highest. Size 0 passes but counts as one tile, so its highest is 99. Storeys or a floor that
// were not given count as 0.
void CheckBounds(const AppearArtifact& artifact, Point2 islandTiles) {
    const auto isWithin = [](int value, int highest) { return value >= 0 && value <= highest; };
    const auto fits = [&](int tile, int size, int island) {
        return isWithin(size, Limits::StructureSide) && isWithin(tile, island - std::max(size, 1));
    };
    if (!fits(artifact.Tile.x, artifact.Size.x, islandTiles.x) ||
        !fits(artifact.Tile.y, artifact.Size.y, islandTiles.y))
        throw std::invalid_argument("The structure is too large or lies off the island");
    if (!isWithin(artifact.Stories.value_or(0), Limits::Stories) ||
        !isWithin(artifact.Floor.value_or(0), Limits::Stories))
        throw std::invalid_argument("The structure is too high");
}

// Looks at the wall part, so it must run after ApplyComponents, which may have filled that part
// from a default look. Without a wall, or without a prototype for the door, there are no add-ons.
std::optional<Messages::AddOns> StartingAddOns(const AppearArtifact& artifact) {
    const auto wall = artifact.Display.Parts.find("wall");
    if (wall == artifact.Display.Parts.end() || wall->second.empty()) return std::nullopt;
    auto doorway = MakeItem("door_01_none", 1);
    return doorway ? std::optional(Messages::AddOns{{{0, std::move(*doorway)}}}) : std::nullopt;
}

/// The reins of a tamed pet: the local server tames no animal, so every pair it makes or keeps holds one.
void HoldPet(Messages::Item& item) {
    // Items that are not reins stay untouched. For reins the whole Ext is replaced, using the
    // item's id and level, so both must be set before.
    auto pet = PetOfReins(item);
    if (!pet) return;
    const auto vehicle = static_cast<uint16_t>(Yaml::Pets::GetOrEmpty(pet->EntityType).VehicleEntityType);
    item.Ext = Messages::Reins{
        .PetEntityType = pet->EntityType, .VehicleEntityType = vehicle, .Pet = std::move(pet), .Domesticated = true};
}

} // namespace

// An effect that is already there is kept, so a repeated call changes nothing. Being Burnable is
// not enough; the prototype needs the "fire" tag too.
void Kindle(Messages::ArtifactDisplay& display, const Yaml::ArtifactPrototype& prototype) {
    // A torch's flame is its model's own, at the top of its post.
    if (!display.Effect && prototype.HasComponent("Burnable") && prototype.tags.contains("fire"))
        display.Effect = "fire";
}

// The pet's level follows that of the reins but is at least 1: level 0 gives 1, level 5 gives 5.
std::optional<Messages::Pet> PetOfReins(const Messages::Item& reins) {
    const auto* rein = PerformanceYaml::GetRein(reins.Prototype);
    if (!rein) return std::nullopt;
    // It has no rank, no lifespan and no growth to come: the local server ages and trains no pet.
    return Messages::Pet{.EntityId = reins.Id,
                         .EntityType = static_cast<uint16_t>(rein->PetEntityType),
                         // As the table's entry, which each reader names in its own language.
                         .Name = Messages::LocalizedText::Of(rein->PetName),
                         .Rank = Shared::Animal::PetRank::Invalid,
                         .Stat = {.PlaybackRate = rein->PlaybackRate},
                         .Statistics = {.Level = std::max(reins.Level, 1)}};
}

void ApplyDefaultColors(Messages::Item& item, const Yaml::Prototype& prototype, int seed) {
    const auto pick = [seed](const std::string& key) {
        return ToHex(ColorTableLoader::TryGetDefaultColor(key, seed).value_or(Colors::White));
    };
    item.ColorR = pick(prototype.ColorR);
    item.ColorG = pick(prototype.ColorG);
    item.ColorB = pick(prototype.ColorB);
}

std::optional<Messages::Item> MakeItem(std::string prototypeId, int level) {
    // The lookup and the finished item both use the form with underscores: "door.01.none" becomes
    // "door_01_none".
    std::ranges::replace(prototypeId, '.', '_');
    const auto* prototype = Yaml::PrototypeYaml::GetItemPrototype(prototypeId);
    if (!prototype) return std::nullopt;

    Messages::Item item{.Id = NewGuid(),
                        .Name = Messages::LocalizedText::Of(prototype->Name),
                        .Description = Messages::LocalizedText::Of(prototype->Description),
                        .Icon = prototype->Icon,
                        .Prototype = prototypeId,
                        .Level = level,
                        .Size = prototype->Size,
                        .Durability = FullDurability(),
                        .FounderCategory = "",
                        .Performance = PerformancesOf(prototypeId)};
    for (const auto& [tag, unused] : prototype->Tags) item.Tags.push_back({tag, level});
    // The seed is a hash of the new id, so two items of one prototype can differ in colour.
    ApplyDefaultColors(item, *prototype, static_cast<int>(XXH32(item.Id.data(), item.Id.size(), 0)));
    HoldPet(item);
    return item;
}

// An unknown prototype returns before HoldPet, so such an item keeps its pet as well. For known
// reins the pet is built anew, not merely renamed.
void RetellTexts(Messages::Item& item) {
    const auto* prototype = Yaml::PrototypeYaml::GetItemPrototype(item.Prototype);
    if (!prototype) return;
    item.Name = Messages::LocalizedText::Of(prototype->Name);
    item.Description = Messages::LocalizedText::Of(prototype->Description);
    HoldPet(item);
}

std::optional<MadeArtifact> MakeAppearArtifact(std::span<const std::string_view> words, Point2 islandTiles) {
    // The type is word 1 in "prop 12" and word 2 in "immortal prop 12". At least one word must be
    // given.
    const size_t typeIndex = words[0] == "immortal" ? 2 : 1;
    const auto entityType = Required(ParseNumber<uint16_t>(typeIndex < words.size() ? words[typeIndex] : ""), "type");
    const auto* prototype = Yaml::ArtifactPrototypeDict::Get(entityType);
    const auto* blueprint = Yaml::ArtifactPrototypeDict::GetBlueprint(entityType);
    if (!prototype || !blueprint) return std::nullopt;

    const auto id = NewGuid();
    AppearArtifact artifact{
        .EntityId = id,
        .EntityType = entityType,
        .Display = {.EntityId = id},
        .States = {.Durability = FullDurability(), .BuildingState = Shared::Building::BuildingState::Completed}};
    for (const auto word : words.subspan(typeIndex + 1)) ReadOption(artifact, *blueprint, word);
    // This waits until all options are read, since the size may come after the rotation. A size of
    // 2,5 turned by a quarter becomes 5,2, and CheckBounds must measure it that way.
    if (artifact.Rotation == Rotation::Quarter || artifact.Rotation == Rotation::ThreeQuarter)
        std::swap(artifact.Size.x, artifact.Size.y);
    ApplyComponents(artifact, *prototype, *blueprint);
    CheckBounds(artifact, islandTiles);

    auto addOns = prototype->HasComponent("Modular") ? StartingAddOns(artifact) : std::nullopt;
    return MadeArtifact{std::move(artifact), std::move(addOns)};
}

} // namespace Tarvish::Offline::Cheats
