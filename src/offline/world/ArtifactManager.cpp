/*
 * Keeps the structures of one world, with their add-ons and mannequins, in the tables of the
 * WorldContext. Once constructed, it changes them through Store and Erase, which keep _size equal
 * to the summed weight of the three tables and note the changed ids. Modify edits a copy and
 * stores it whole, so a change that does not fit leaves the old record in place. ModifyDisplay and
 * ModifyState add the event that passes on the new display or states. The actions of players build
 * on these, many of them answering with an Outcome.
 */
#include "offline/world/ArtifactManager.h"

#include "core/colors/ColorExtensions.h"
#include "core/scene/QUtility.h"
#include "core/text/Strings.h"
#include "data/items/Recipes.h"
#include "data/structures/ArtifactPrototypes.h"
#include "engine/base/Random.h"
#include "net/messages/structures/ArtifactActions.h"
#include "offline/Limits.h"
#include "offline/net/MeasureRecord.h"
#include "offline/world/Cheats.h"
#include "offline/world/CropYaml.h"
#include "offline/world/ItemFacts.h"
#include "offline/world/PerformanceYaml.h"

namespace Tarvish::Offline {
namespace {

using Messages::AppearArtifact;

// The order matters: PlaceAddOns takes the first tag that the item has, so one with both "door"
// and "wall_deco" counts as a door.
constexpr std::array AddOnTags{"door", "window", "wall_deco", "empty_door"};
constexpr const char* DecorationSlot = "deco";
constexpr int IncenseCharges = 100;

template <class Record>
const Record* Find(const OrderedMap<std::string, Record>& table, const std::string& entityId) {
    const auto found = table.find(entityId);
    return found != table.end() ? &found->second : nullptr;
}

/// A record that came with the save may be beyond every limit; it must not block all others.
size_t Weigh(Messages::RecordView record) {
    // One above the limit still marks the record as too large, so Store refuses it as a new record
    // but accepts it in place of one just as heavy.
    return std::min(MeasureRecord(record), Limits::StructureRecordSize + 1);
}

template <class T>
const T& Draw(const std::vector<T>& options) {
    // The options must not be empty; both callers check that first.
    return options[Random::Range(0, static_cast<int>(options.size()))];
}

bool TakesColor(const Yaml::Decoration& decoration) {
    // A second entry that is not empty marks a decoration that is given a colour; with one entry,
    // or an empty second, it is plain.
    return decoration.size() > 1 && !decoration[1].empty();
}

/// Leaves out the plain decoration that already shows, unless it is the only one.
std::vector<Yaml::Decoration> OtherDecorations(std::vector<Yaml::Decoration> options,
                                               const Messages::ArtifactDisplay& shown) {
    // Empty entries must go first, because option[0] is read below.
    std::erase(options, Yaml::Decoration());
    const auto* current = Find(shown.Decorations, DecorationSlot);
    // The second part of what is shown is its colour. When there is one, a new random colour can
    // make even the same decoration look different, so nothing is left out.
    if (!current || !current->second.empty()) return options;

    auto others = options;
    std::erase_if(others, [&](const auto& option) { return option[0] == current->first && !TakesColor(option); });
    return others.empty() ? options : others;
}

ArtifactManager::Outcome Told(bool changed) {
    return changed ? ArtifactManager::Outcome::Changed : ArtifactManager::Outcome::Failed;
}

/// Hue, saturation and value are each uniform.
Color RandomColor() {
    // Hue runs from 0 to 6, one unit for each sixth of the colour circle. With hue 0 and full
    // saturation and value, the sectors are 5, 3 and 1, the clamped terms 0, 1 and 1, and the
    // colour is (1, 0, 0), red.
    const float hue = Random::Value() * 6, saturation = Random::Value(), value = Random::Value();
    const auto channel = [&](float offset) {
        const float sector = std::fmod(offset + hue, 6.0f);
        return value * (1 - saturation * std::clamp(std::min(sector, 4 - sector), 0.0f, 1.0f));
    };
    return {channel(5), channel(3), channel(1), 1};
}

/// Every client loads the model by the name that the clothes' kind gives, whatever a record of them says.
std::string MannequinModel(const Messages::Item& item, const std::string& gender) {
    const auto* armor = PerformanceYaml::GetArmor(item.Prototype);
    // An empty result means that this figure cannot wear the item, and ChangeMannequin then
    // refuses it.
    if (!armor || (gender != "male" && gender != "female")) return {};
    const std::string& model = gender == "male" ? armor->MaleModel : armor->FemaleModel;
    return Strings::EqualsIgnoreCase(model, "None") ? "" : model;
}

} // namespace

ArtifactManager::ArtifactManager(WorldContext& context) : _context(context) {
    for (auto it = context.Artifacts.begin(); it != context.Artifacts.end(); ++it) {
        // Kindle is handed the display to work on, so the record is weighed after it. The sum must
        // match what Store and Erase later subtract.
        if (const auto* prototype = Yaml::ArtifactPrototypeDict::Get(it->second.EntityType))
            Cheats::Kindle(it.value().Display, *prototype);
        _size += Weigh(it->second);
    }
    for (const auto& [id, addOns] : context.ArtifactAddOns) _size += Weigh(addOns);
    for (const auto& [id, mannequin] : context.ArtifactMannequins) _size += Weigh(mannequin);
}

template <class Record>
bool ArtifactManager::Store(OrderedMap<std::string, Record>& table, const std::string& entityId, Record record) {
    // Puts the record in place of the stored one, or adds it, and returns false with the table's
    // own entry untouched when it is too heavy.
    const Record* stored = Find(table, entityId);
    const size_t before = stored ? Weigh(*stored) : 0, after = Weigh(record);
    // Only growth is checked. A loaded world may already be over Room, and changes that keep a
    // record's weight or lower it must still go through there.
    if (after > before) {
        // Reads _size afresh on each call, so the second check sees the space that forgetting has
        // freed. With _size 900, before 100 and after 150, it compares 950 with Room.
        const auto fits = [&] { return _size - before + after <= Room; };
        // This erases entries, so the stored pointer must not be used after it; the weight in
        // before is all that is still needed.
        if (!fits()) ForgetRemovedMannequins();
        if (after > Limits::StructureRecordSize || !fits()) return false;
    }

    _size = _size - before + after;
    NoteChange(entityId);
    table.insert_or_assign(entityId, std::move(record));
    return true;
}

template <class Record>
std::optional<Record> ArtifactManager::Erase(OrderedMap<std::string, Record>& table, const std::string& entityId) {
    const auto found = table.find(entityId);
    if (found == table.end()) return std::nullopt;
    NoteChange(entityId);
    // Moved out first, because erasing destroys the entry, and the caller gets the record back.
    Record erased = std::move(found->second);
    table.erase(found);
    _size -= Weigh(erased);
    return erased;
}

// Compares with the last id only: changes to a, a, b, a are noted as a, b, a. A run of changes to
// one structure thus takes one entry, but an id may appear again later.
void ArtifactManager::NoteChange(const std::string& entityId) {
    // A recorded world is never saved, so nobody would take them.
    if (!_context.Persistent && (_changedIds.empty() || _changedIds.back() != entityId))
        _changedIds.push_back(entityId);
}

// Their entries outlive them and no player can remove those, so they must not use up the island's room for good.
void ArtifactManager::ForgetRemovedMannequins() {
    // The ids are gathered first, because erasing inside the loop would disturb the walk over the
    // same table.
    std::vector<std::string> removed;
    for (const auto& [id, mannequin] : _context.ArtifactMannequins) {
        if (!Get(id)) removed.push_back(id);
    }
    for (const auto& id : removed) Erase(_context.ArtifactMannequins, id);
}

bool ArtifactManager::Modify(const std::string& entityId, const Change& change) {
    const auto* stored = Get(entityId);
    if (!stored) return false;
    // The change works on a copy, because Store needs the old record intact to compare the weights
    // and to keep it when the new one is refused.
    AppearArtifact changed = *stored;
    change(changed);
    return Store(_context.Artifacts, entityId, std::move(changed));
}

bool ArtifactManager::ModifyDisplay(const std::string& entityId, const Change& change) {
    if (!Modify(entityId, change)) return false;
    // Looked up again, because the record was replaced. It cannot be missing, as Modify has just
    // stored it.
    ArtifactDisplayUpdated.Raise(Get(entityId)->Display);
    return true;
}

bool ArtifactManager::ModifyState(const std::string& entityId, const Change& change) {
    const bool isChanged = Modify(entityId, [&](AppearArtifact& artifact) {
        // The event passes on the states alone, so they must carry the id of their structure
        // themselves.
        artifact.States.EntityId = entityId;
        change(artifact);
    });
    if (isChanged) ArtifactStateUpdated.Raise(Get(entityId)->States);
    return isChanged;
}

const AppearArtifact* ArtifactManager::Get(const std::string& entityId) const {
    return Find(_context.Artifacts, entityId);
}

std::optional<Messages::Mannequin> ArtifactManager::GetMannequin(const std::string& entityId) const {
    const auto* mannequin = Find(_context.ArtifactMannequins, entityId);
    // Hands out a copy, which Dress can edit freely before it stores the result.
    return mannequin ? std::optional(*mannequin) : std::nullopt;
}

Messages::AddOns ArtifactManager::GetAddons(const std::string& entityId) const {
    const auto* addOns = Find(_context.ArtifactAddOns, entityId);
    return addOns ? *addOns : Messages::AddOns();
}

bool ArtifactManager::AddArtifact(AppearArtifact artifact) {
    // Copied out, because the artifact is moved away in the call that also needs its id.
    const auto id = artifact.EntityId;
    // An id already in use is refused here, since Store would replace the record without a word.
    return All().size() < Limits::Structures && !Get(id) && Store(_context.Artifacts, id, std::move(artifact));
}

std::optional<AppearArtifact> ArtifactManager::RemoveArtifact(const std::string& entityId) {
    // The add-ons go with their structure. A mannequin entry stays behind until
    // ForgetRemovedMannequins needs its room.
    Erase(_context.ArtifactAddOns, entityId);
    return Erase(_context.Artifacts, entityId);
}

bool ArtifactManager::ExtendFloor(const std::string& entityId, bool withRoof) {
    const auto* stored = Get(entityId);
    // A structure without a count of stories cannot be extended, and the count never passes the
    // limit here.
    if (!stored || !stored->Stories || *stored->Stories >= Limits::Stories) return false;
    return Modify(entityId, [&](AppearArtifact& artifact) {
        ++*artifact.Stories;
        artifact.HasRoof = withRoof;
    });
}

bool ArtifactManager::PlaceAddOns(const std::string& entityId, const Messages::AddOns& placements) {
    // The full items are kept in the add-on table; the display below is derived from them and
    // holds just a model key and a tag for each slot.
    if (!Get(entityId) || !Store(_context.ArtifactAddOns, entityId, placements)) return false;
    return ModifyDisplay(entityId, [&](AppearArtifact& artifact) {
        // The placements are the complete new set, so a slot that they do not name becomes empty.
        artifact.Display.AddOns.clear();
        for (const auto& [slot, item] : placements._AddOns) {
            // Every client loads the add-on's model by the key of its kind, whatever a record of it says.
            const auto* addOn = PerformanceYaml::GetAddOn(item.Prototype);
            // An item that is not a known add-on stays in the stored table but is not shown.
            if (!addOn) continue;
            const auto tag = std::ranges::find_if(AddOnTags, [&](const char* id) { return HasTag(item, id); });
            artifact.Display.AddOns[slot] = {addOn->AddOnModelKey, tag != AddOnTags.end() ? *tag : ""};
        }
    });
}

ArtifactManager::Outcome ArtifactManager::ChangeTextures(const std::string& entityId,
                                                         const OrderedMap<std::string, std::string>& textures) {
    const auto* stored = Get(entityId);
    // A missing structure is not caught here: it falls through to ModifyDisplay, which fails.
    // OpenGate and TurnOffMusic work the same way.
    if (stored && stored->Display.Textures == textures) return Outcome::AsItWas;
    return Told(ModifyDisplay(entityId, [&](AppearArtifact& artifact) { artifact.Display.Textures = textures; }));
}

bool ArtifactManager::SeedPlant(const std::string& entityId, const std::string& prototypeId) {
    const Crop* crop = CropYaml::Get(prototypeId);
    // Without any grown looks, the remainder below would divide by zero.
    if (!crop || crop->GrownLooks.empty()) return false;
    return ModifyDisplay(entityId, [&](AppearArtifact& artifact) {
        // Taken from the tile, so the same crop on the same tile gets the same look each time. As
        // an unsigned number, a hash of -1 becomes 4294967295, which with three looks gives index
        // 0.
        const auto hash = static_cast<uint32_t>(QUtility::GetRandomHash(artifact.Tile.x, artifact.Tile.y));
        artifact.Display.Crop = crop->GrownLooks[hash % crop->GrownLooks.size()];
    });
}

ArtifactManager::Outcome ArtifactManager::ChargeEffect(const std::string& entityId) {
    return Told(ModifyDisplay(entityId, [](AppearArtifact& artifact) {
        // Charging again sets the count back to 100 and does not add to what is left.
        artifact.States.Effector = {.RemainCount = IncenseCharges};
        // Replaces the whole map, so any other decoration that was shown is gone.
        artifact.Display.Decorations = {{"incense", {"clan_thurible_incense", ""}}};
    }));
}

ArtifactManager::Outcome ArtifactManager::Scribble(const Messages::Scribble& request) {
    return Told(ModifyState(request.EntityId, [&](AppearArtifact& artifact) {
        artifact.States.Scribble = {.Type = request.Type, .Data = request.Data};
    }));
}

ArtifactManager::Outcome ArtifactManager::OpenGate(const std::string& entityId, bool open) {
    // Asking for the position that the gate already has stores nothing and raises no event.
    if (const auto* gate = Get(entityId); gate && gate->States.GateOpened == open) return Outcome::AsItWas;
    return Told(ModifyState(entityId, [open](AppearArtifact& artifact) { artifact.States.GateOpened = open; }));
}

ArtifactManager::Outcome ArtifactManager::ChangeDecoration(const std::string& entityId) {
    const auto* stored = Get(entityId);
    if (!stored) return Outcome::Failed;
    const auto* all =
        Yaml::RecipeDict::GetDecorations(Yaml::ArtifactPrototypeDict::GetOrEmpty(stored->EntityType).name);
    // A structure without decorations in its recipe gives an empty list here, which ends as
    // AsItWas and not as a failure.
    const auto options = OtherDecorations(all ? *all : std::vector<Yaml::Decoration>(), stored->Display);
    if (options.empty()) return Outcome::AsItWas;

    return Told(ModifyDisplay(entityId, [&](AppearArtifact& artifact) {
        const auto& drawn = Draw(options);
        // The colour stays empty for a plain decoration; OtherDecorations relies on that the next
        // time to tell what is showing.
        artifact.Display.Decorations[DecorationSlot] = {drawn[0], TakesColor(drawn) ? ToHex(RandomColor()) : ""};
    }));
}

ArtifactManager::Outcome ArtifactManager::TurnOnMusic(const std::string& entityId) {
    const auto* stored = Get(entityId);
    const auto* prototype = stored ? Yaml::ArtifactPrototypeDict::Get(stored->EntityType) : nullptr;
    if (!prototype || prototype->musics.empty()) return Outcome::Failed;
    // The draw may hit the music that is already set; it is stored and raised all the same, and
    // counts as Changed.
    return Told(ModifyDisplay(
        entityId, [&](AppearArtifact& artifact) { artifact.Display.Music = {Draw(prototype->musics), 0.0}; }));
}

ArtifactManager::Outcome ArtifactManager::TurnOffMusic(const std::string& entityId) {
    const auto* stored = Get(entityId);
    if (stored && !stored->Display.Music) return Outcome::AsItWas;
    return Told(ModifyDisplay(entityId, [](AppearArtifact& artifact) { artifact.Display.Music.reset(); }));
}

bool ArtifactManager::ChangeMannequin(const std::string& entityId, std::string_view slot, const Messages::Item& item) {
    const auto* stored = Get(entityId);
    if (!stored) return false;
    // The gender comes from the structure's kind and decides which of the two models of the
    // clothes is used.
    const auto model = MannequinModel(item, Yaml::ArtifactPrototypeDict::GetOrEmpty(stored->EntityType).gender);
    return !model.empty() && Dress(entityId, slot, &item, model);
}

bool ArtifactManager::TakeOffMannequin(const std::string& entityId, std::string_view slot) {
    // No item and no model together clear the slot, both in the stored mannequin and in what is
    // shown.
    return Dress(entityId, slot, nullptr, std::nullopt);
}

bool ArtifactManager::TakeOutItems(const std::string& entityId, const std::vector<std::string>& itemIds) {
    const auto mannequin = GetMannequin(entityId);
    if (!mannequin) return false;
    const auto isWanted = [&](const auto& item) { return item && std::ranges::count(itemIds, item->Id) > 0; };
    if (isWanted(mannequin->Head)) return TakeOffMannequin(entityId, "head");
    return isWanted(mannequin->Body) && TakeOffMannequin(entityId, "body");
}

bool ArtifactManager::Dress(const std::string& entityId, std::string_view slot, const Messages::Item* item,
                            const std::optional<std::string>& model) {
    const bool isHead = slot == "head";
    // Refusing unknown structures also keeps entries out of the mannequin table that would belong
    // to nothing.
    if (!Get(entityId) || (!isHead && slot != "body")) return false;

    // The first piece of clothing starts a new record. Otherwise the old one is taken over, so the
    // other slot keeps what it has.
    auto mannequin = GetMannequin(entityId).value_or(Messages::Mannequin{.EntityId = entityId});
    (isHead ? mannequin.Head : mannequin.Body) = item ? std::optional(*item) : std::nullopt;
    if (!Store(_context.ArtifactMannequins, entityId, std::move(mannequin))) return false;

    return ModifyDisplay(entityId, [&](AppearArtifact& artifact) {
        // Starts from what is shown now for the same reason: dressing the head must not undress
        // the body.
        auto info = artifact.Display.MannequinInfo.value_or(Messages::MannequinDisplayInfo());
        (isHead ? info.Head : info.Body) = model;
        (isHead ? info.HeadColor : info.BodyColor) = item ? std::optional(ColorsOf(*item)) : std::nullopt;
        artifact.Display.MannequinInfo = std::move(info);
    });
}

} // namespace Tarvish::Offline
