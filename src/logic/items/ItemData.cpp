/*
 * Turns an item record from the server, or a preset from the data tables, into the item that the
 * rest of the game reads, and answers questions about its tags, performances, contents, dyes and
 * durability. Both forms of Set look up the prototype, refill the lists, work out the cell size
 * and finish by sorting the tags, since the lookups return the first match. Contents are items
 * themselves, so the questions that go to any depth walk a tree. A revision number ties this
 * together: Changed moves it, and a record that hashes as before over an unmoved revision is not
 * applied again.
 */
#include "logic/items/ItemData.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "data/items/PrototypePreset.h"
#include "data/items/Prototypes.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "logic/items/TagFilter.h"
#include "logic/skills/SkillSystem.h"
#include "net/messages/structures/Capsules.h"
#include "net/wire/MessagePacking.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <mutex>
#include <unordered_set>

#include <xxhash.h>

namespace Tarvish {
namespace {

/// Larger records are never taken for the same.
constexpr std::size_t LargestHashedRecord = 4 << 20;

/// An item without durability comes over the wire as the gauge's null form, which reads back as a constant gauge
/// from 0 to 0 with no nodes: that is no durability, not an item worn out.
bool HasDurability(const Gauge& gauge) {
    // A bound that changes with time counts as durability even while its fixed part is 0, and so
    // does a gauge with nodes; only a gauge that is constant at 0 on both ends, without nodes, is
    // turned down.
    if (gauge.IsNone()) return false;
    const Gauge::Bound& max = gauge.MaxBound();
    const Gauge::Bound& min = gauge.MinBound();
    return max.Changing || min.Changing || max.Fixed != 0 || min.Fixed != 0 || !gauge.Determination().empty();
}

/// The record's wire form, hashed with the locale, since the names and descriptions drawn from the tables follow it;
/// 0 for a record too large to hash.
std::uint64_t RecordHash(const Messages::Item& record) {
    // The buffer is kept for each thread and keeps the size it has grown to, so later records of
    // the same size pack at the first try.
    thread_local std::vector<std::uint8_t> buffer(16 * 1024);
    const std::uint64_t seed = std::hash<std::string>{}(LocalizeSystem::Locale());
    while (true) {
        try {
            Network::Packer packer(buffer);
            Network::MessagePacking::Pack(packer, record);
            const auto written = packer.Written();
            // Setting the lowest bit keeps a real hash from being 0, which stands for no hash.
            // Hashes that differ in that bit alone become equal, which costs one bit of the 64.
            return XXH3_64bits_withSeed(written.data(), written.size(), seed) | 1;
        } catch (const Network::WireError&) {
            // A record that does not fit throws, and the packing starts over in a buffer four
            // times as large: 16 KiB, 64 KiB, 256 KiB, 1 MiB, 4 MiB. A failure at 4 MiB gives 0,
            // so such an item is set in full every time.
            if (buffer.size() >= LargestHashedRecord) return 0;
            buffer.resize(buffer.size() * 4);
        }
    }
}

/// The 32-bit string hash over UTF-16 code units whose lowest bit turns a footprint.
std::uint32_t Utf16Hash(std::string_view text) {
    // Unsigned arithmetic wraps, which the hash relies on. For "ab" it gives 97 * 31 + 98 = 3105,
    // which is odd.
    std::uint32_t hash = 0;
    const auto add = [&](std::uint32_t unit) { hash = hash * 31 + unit; };
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
        // The lead byte keeps its payload bits: the mask is 0x1f for two bytes, 0x0f for three and
        // 0x07 for four. The loop below adds six bits for each following byte and stops at the end
        // of a text that is cut short.
        std::uint32_t point = length == 1 ? byte : byte & (0x7f >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        i += length;
        if (point >= 0x10000) {
            // A point beyond 16 bits counts as two units, a surrogate pair: U+1F600 leaves 0xf600,
            // which adds 0xd83d and then 0xde00. Hashing it as one unit would give another result
            // and could turn the footprint the other way.
            point -= 0x10000;
            add(0xd800 + (point >> 10));
            add(0xdc00 + (point & 0x3ff));
        } else {
            add(point);
        }
    }
    return hash;
}

/// An item keeps only the tags that the tag table knows. One that it does not know is a table or a server out of step
/// with the client, told once for each tag so that a bag full of such items does not flood the log.
void AppendTag(std::vector<TagData>& to, const std::string& id, int level, const std::string& item) {
    // A known tag leaves here without touching the lock, which guards only the set of ids already
    // told.
    if (auto made = TagData::Create(id, level)) return to.push_back(std::move(*made));
    static std::mutex lock;
    static std::unordered_set<std::string> told;
    const std::scoped_lock locked(lock);
    if (told.insert(id).second)
        Log::Warning(
            Concat("The tag table does not know the tag ", id, " of the item ", item, ", which goes without it"));
}

// A template, because the tags of records, capsules and presets come through here and it needs no
// more of them than an Id and a Level.
template <class Tags>
void AppendTags(std::vector<TagData>& to, const Tags& tags, const std::string& item) {
    for (const auto& tag : tags) AppendTag(to, tag.Id, tag.Level, item);
}

} // namespace

ItemData::ItemData() = default;
// A fresh item holds no record hash, so this goes through the whole of Set.
ItemData::ItemData(const Messages::Item& record) {
    Set(record);
}
// The move has to stay noexcept: a growing vector of items then moves them, where it would
// otherwise copy each one with its whole tree of contents.
ItemData::ItemData(ItemData&&) noexcept = default;
ItemData& ItemData::operator=(ItemData&&) noexcept = default;
ItemData::~ItemData() = default;

// Goes through the assignment, so that the list of fields to copy stands in one place.
ItemData::ItemData(const ItemData& other) {
    *this = other;
}

// Written out because the contents sit behind a unique_ptr, which cannot be copied. A field added
// to the class must be added here too, or copies lose it without a word from the compiler.
ItemData& ItemData::operator=(const ItemData& other) {
    if (this == &other) return *this;
    // The contents are cloned at every depth. This comes before the first field is written, so a
    // clone that throws leaves this item as it was.
    auto content = other._content ? std::make_unique<std::vector<ItemData>>(*other._content) : nullptr;
    Valid = other.Valid;
    Id = other.Id;
    Prototype = other.Prototype;
    Name = other.Name;
    Icon = other.Icon;
    Description = other.Description;
    PrototypeId = other.PrototypeId;
    PrototypeName = other.PrototypeName;
    Level = other.Level;
    ModifiableCount = other.ModifiableCount;
    ModifiedCount = other.ModifiedCount;
    Size = other.Size;
    FounderId = other.FounderId;
    FounderCategory = other.FounderCategory;
    SafeLevel = other.SafeLevel;
    Durability = other.Durability;
    OriginalLevel = other.OriginalLevel;
    IsEquipments = other.IsEquipments;
    Width = other.Width;
    Height = other.Height;
    Unstable = other.Unstable;
    Reins = other.Reins;
    // The capsule is shared, not cloned; it is held as const, so neither copy can alter it through
    // this pointer.
    Capsule = other.Capsule;
    RepairRequirement = other.RepairRequirement;
    Blueprint = other.Blueprint;
    CollectibleId = other.CollectibleId;
    GeneratorId = other.GeneratorId;
    Tradable = other.Tradable;
    IsNew = other.IsNew;
    EmotionalMotions = other.EmotionalMotions;
    PioneerCost = other.PioneerCost;
    LootBox = other.LootBox;
    _tags = other._tags;
    _tagModifications = other._tagModifications;
    _performances = other._performances;
    _reformSlots = other._reformSlots;
    _content = std::move(content);
    _dyeables = other._dyeables;
    // The copy takes over the revision, the hash and the revision of the hash together. It
    // therefore counts as the same state, and setting the same record on it is passed over as it
    // would be on the source.
    _revision = other._revision;
    _recordHash = other._recordHash;
    _recordRevision = other._recordRevision;
    return *this;
}

ItemData ItemData::ToItem(const Yaml::PrototypePreset& preset) {
    ItemData item;
    item.Set(preset);
    return item;
}

void ItemData::Set(const Messages::Item& record) {
    // A full inventory sends every item again, most of them as they were.
    const std::uint64_t hash = RecordHash(record);
    // Looked up before the comparison below, because the hash covers the record alone: if the
    // tables now give another prototype for the same id and level, the item has to be rebuilt.
    const Yaml::Prototype* prototype = Yaml::PrototypeYaml::GetItemPrototype(record.Prototype, record.Level);
    // For example, a set leaves both revisions at 7. AddPerformance then moves _revision to 8, so
    // the same record no longer matches and is applied in full, which drops the added performance.
    if (hash != 0 && hash == _recordHash && _revision == _recordRevision && prototype == Prototype) {
        // The worn mark is cleared on this path as on the full one, so after any Set the caller
        // has to mark worn items again. It does not move the revision.
        IsEquipments = false;
        return;
    }
    Changed();
    _recordHash = hash;
    // Must follow Changed, as it notes the revision that this set leaves behind. Taken earlier, it
    // would never match and every record would be applied in full.
    _recordRevision = _revision;
    // The lists are appended to further down, so without clearing them a second set would double
    // their entries.
    _tags.clear();
    _tagModifications.clear();
    _performances.clear();
    _reformSlots.clear();
    Prototype = prototype;
    PrototypeId = record.Prototype;
    Name = record.Name;
    Icon = ItemIcon::From(record);
    if (!record.Description.IsNone())
        Description = record.Description;
    else
        Description = Prototype ? Prototype->Description.ToString() : "";
    PrototypeName = Prototype ? Prototype->Name.ToString() : "";
    Id = record.Id;
    Level = record.Level;
    ModifiableCount = record.ModifiableCount;
    ModifiedCount = record.ModifiedCount;
    Size = record.Size;
    // Leaving this empty matters to the callers: IsDestroyed and GetDurabilityState would take a
    // gauge from 0 to 0 for an item worn out.
    Durability = HasDurability(record.Durability) ? std::optional(record.Durability) : std::nullopt;
    OriginalLevel = record.OriginalLevel;
    IsEquipments = false;
    Unstable = record.Unstable;
    CollectibleId = record.CollectibleId.value_or("");
    GeneratorId = record.GeneratorId.value_or("");
    Tradable = record.Tradable;
    // SetDyeable only turns flags on, so the old ones go first. It also sizes the flags by the
    // icon's colours and therefore has to come after Icon is set.
    _dyeables.reset();
    SetDyeable(Prototype ? &Prototype->Dyeables : nullptr);
    FounderId = record.FounderId;
    FounderCategory = record.FounderCategory.value_or("");
    EmotionalMotions = record.EmotionalMotions.value_or(std::vector<std::string>{});
    PioneerCost = record.PioneerCost;
    // Needs the new Id, whose hash decides which way the footprint lies.
    AllocatedIconSize(Size);
    AppendTags(_tags, record.Tags, PrototypeId);
    AppendTags(_tagModifications, record.TagModifications, PrototypeId);
    std::ranges::copy(record.Performance, std::back_inserter(_performances));
    if (record.ReformSlots) std::ranges::copy(*record.ReformSlots, std::back_inserter(_reformSlots));
    RepairRequirement = record.RepairRequirement;
    // Comes after the item's own tags and performances and before the sort, since a capsule
    // appends its own to both lists.
    SetExtension(record.Ext);
    SortTags();
}

void ItemData::Set(const Yaml::PrototypePreset& preset) {
    Changed();
    // An item made from a preset matches no record, so the next record set on it is applied in
    // full.
    _recordHash = 0;
    _tags.clear();
    _tagModifications.clear();
    _performances.clear();
    _reformSlots.clear();
    // Without an id the footprint is not turned, so an item from a preset keeps its upright form.
    Id.clear();
    Prototype = Yaml::PrototypeYaml::GetItemPrototype(preset.PrototypeId, preset.Level);
    PrototypeId = preset.PrototypeId;
    Name = preset.Name;
    Icon = ItemIcon::From(preset);
    Description = preset.Description;
    PrototypeName = Prototype ? Prototype->Name.ToString() : "";
    Level = OriginalLevel = preset.Level;
    ModifiableCount = preset.ModifiableCount;
    ModifiedCount = 0;
    Size = preset.Size;
    // The gauge runs from 0 to the preset's maximum and has one node, at time 0 with the full
    // value, so the item starts unworn.
    Durability = Gauge(preset.MaxDurability, 0, {{.Time = 0, .Value = preset.MaxDurability}});
    CollectibleId.clear();
    GeneratorId.clear();
    FounderId.clear();
    FounderCategory.clear();
    Unstable = IsEquipments = false;
    Tradable = !preset.TradeLocked;
    PioneerCost = 0;
    EmotionalMotions = preset.EmotionalMotions;
    _dyeables.reset();
    SetDyeable(Prototype ? &Prototype->Dyeables : nullptr);
    AllocatedIconSize(Size);
    AppendTags(_tags, preset.Tags, PrototypeId);
    for (const auto& performance : preset.Performances) {
        _performances.push_back({.Id = performance.Id,
                                 .Name = performance.Name.ToString(),
                                 .Icon = performance.Icon,
                                 .Nums = performance.Nums,
                                 .Strs = performance.Strs});
    }
    RepairRequirement.reset();
    if (preset.RepairRequirement)
        RepairRequirement =
            Messages::RepairRequirement{preset.RepairRequirement->TagId, preset.RepairRequirement->RepairPerformance};
    Capsule.reset();
    Reins.reset();
    Blueprint.reset();
    // Only the first argument is read, as the blueprint's id. The capsule takes the item's level,
    // and unlike a capsule from a record it adds no tags or performances to the item.
    if (preset.ExtClassName == "ArtifactCapsule" && !preset.ExtClassArgs.empty()) {
        auto capsule = std::make_shared<Messages::ArtifactCapsule>();
        capsule->BlueprintId = preset.ExtClassArgs.front();
        capsule->ArtifactLevel = Level;
        Capsule = std::move(capsule);
    }
    _content.reset();
    SortTags();
}

// Takes the first kind that the record matches and passes over a kind it does not know. It neither
// sorts the tags nor moves the revision; Set does both around it.
void ItemData::SetExtension(const Messages::AnyRecord& ext) {
    if (!ext) return;
    if (const auto* container = ext.As<Messages::Container>()) {
        _content = std::make_unique<std::vector<ItemData>>();
        // Each content is built by the record constructor, which comes back here for its own
        // extension, so containers within containers are filled to any depth.
        for (const auto& content : container->Contents) _content->emplace_back(content);
    } else if (const auto* reins = ext.As<Messages::Reins>()) {
        Reins = *reins;
    } else if (const auto* capsule = ext.As<Messages::ArtifactCapsule>()) {
        Capsule = std::make_shared<Messages::ArtifactCapsule>(*capsule);
        AppendTags(_tags, capsule->Tags, PrototypeId);
        std::ranges::copy(capsule->Performance, std::back_inserter(_performances));
    } else if (const auto* blueprint = ext.As<Messages::BlueprintItem>()) {
        Blueprint = *blueprint;
    } else if (const auto* lootBox = ext.As<Messages::LootBoxItem>()) {
        LootBox = *lootBox;
    }
}

void ItemData::SetDyeable(const std::vector<Shared::Item::ColorChannel>* channels) {
    if (!channels) return;
    for (const auto channel : *channels) {
        // The flags are made with the first channel, one for each colour of the icon, so an empty
        // list leaves the item without any. With three colours and the channels 0 and 2 they
        // become true, false, true; a channel beyond the colours is dropped.
        if (!_dyeables) _dyeables.emplace(static_cast<std::size_t>(Icon.Colors.Count()), false);
        const int index = static_cast<int>(channel);
        if (index >= 0 && index < static_cast<int>(_dyeables->size())) (*_dyeables)[index] = true;
    }
}

void ItemData::AllocatedIconSize(int size) {
    // A size of 0 or less, which a damaged record may carry, takes one cell: the root of a negative size is no number.
    const int c = std::clamp(static_cast<int>(std::floor(std::sqrt(static_cast<float>(std::max(size, 0))))), 1, 3);
    // The width is the whole part of the root, from 1 to 3, and the height takes the rest, rounded
    // up. Size 5 gives 2 by 3 with one cell to spare, size 12 gives 3 by 4, and size 0 gives 1 by
    // 1.
    const int d = std::max(1, static_cast<int>(std::ceil(static_cast<float>(size) / static_cast<float>(c))));
    Width = c;
    Height = d;
    // The parity of the id's hash picks the side, so one item lies the same way each time it is
    // set. A height above 3 is never turned, which keeps the width within 3 cells: 2 by 3 may
    // become 3 by 2, but 3 by 4 stays.
    if (c != d && !Id.empty() && d <= 3 && (Utf16Hash(Id) & 1) == 1) std::swap(Width, Height);
}

bool ItemData::Dumpable() const {
    // An item whose prototype is not in the tables can be dumped.
    return !Prototype || !Prototype->DumpLocked;
}

const ItemData* ItemData::GetContent(int index) const {
    // ContentCount is 0 without contents, so this check also covers the null pointer. The pointer
    // returned lasts until the contents are replaced.
    if (index < 0 || index >= ContentCount()) return nullptr;
    return &(*_content)[index];
}

// Tests this item first and then its contents at every depth, with a stack of its own in place of
// recursion. The visiting order is of no use to callers, as the answer is only whether some item
// passes.
template <class Test>
bool ItemData::AnyInTree(const Test& test) const {
    std::vector<const ItemData*> stack{this};
    while (!stack.empty()) {
        const ItemData* item = stack.back();
        stack.pop_back();
        if (test(*item)) return true;
        if (item->_content) {
            for (const ItemData& content : *item->_content) stack.push_back(&content);
        }
    }
    return false;
}

const TagData* ItemData::GetTagData(std::string_view tagId) const {
    // The tags are sorted by grade, so among several with the same id this finds the one of the
    // highest grade. The pointer lasts until the tags change.
    const auto found = std::ranges::find(_tags, tagId, &TagData::Id);
    return found == _tags.end() ? nullptr : &*found;
}

bool ItemData::HasTag(std::string_view tagId) const {
    return AnyInTree([&](const ItemData& item) { return item.GetTagData(tagId) != nullptr; });
}

const TagData* ItemData::GetSuitableTag(std::string_view id, int level, bool ignoreLevel) const {
    // A tag of the right id but too low a level is passed over and the search goes on: for level
    // 3, a tag of level 2 does not end it if one of level 4 follows.
    const auto found = std::ranges::find_if(
        _tags, [&](const TagData& tag) { return tag.Id == id && (ignoreLevel || tag.Level >= level); });
    return found == _tags.end() ? nullptr : &*found;
}

bool ItemData::ExistTag(const OrTagFilter* filter, bool ignoreLevel) const {
    // A missing or empty filter matches nothing here, the opposite of HasTagsAndMaterials, which
    // therefore tests for it before asking.
    if (!filter || filter->Count() == 0) return false;
    return std::ranges::any_of(filter->Tags,
                               [&](const auto& tag) { return GetSuitableTag(tag.Id, tag.Level, ignoreLevel); });
}

// Looks at the direct contents only, not at what those contain, unlike HasTag with a tag id.
bool ItemData::ExistTagInContents(const OrTagFilter* filter, bool ignoreLevel) const {
    return _content &&
           std::ranges::any_of(*_content, [&](const ItemData& item) { return item.ExistTag(filter, ignoreLevel); });
}

bool ItemData::HasTag(const OrTagFilter* filter, bool ignoreLevel) const {
    if (_content && ExistTagInContents(filter, ignoreLevel)) return true;
    return ExistTag(filter, ignoreLevel);
}

bool ItemData::HasTagInContents(const OrTagFilter* filter, bool ignoreLevel) const {
    // A container with nothing in it fails, even if it carries the tag itself.
    if (_content) return ExistTagInContents(filter, ignoreLevel);
    return ExistTag(filter, ignoreLevel);
}

bool ItemData::HasTagsAndMaterials(const OrTagFilter* requiredTags, const OrTagFilter* requiredMaterials,
                                   bool ignoreLevel) const {
    const auto satisfied = [&](const OrTagFilter* filter) {
        return !filter || filter->Count() == 0 || HasTagInContents(filter, ignoreLevel);
    };
    // The two filters are judged apart, so in a container one content may meet the tags and
    // another the materials.
    return satisfied(requiredTags) && satisfied(requiredMaterials);
}

const Messages::Performance* ItemData::GetPerformanceData(std::string_view performanceId) const {
    const auto found = std::ranges::find(_performances, performanceId, &Messages::Performance::Id);
    return found == _performances.end() ? nullptr : &*found;
}

const std::string* ItemData::GetStringAttribute(std::string_view performanceId, std::string_view key) const {
    const Messages::Performance* performance = GetPerformanceData(performanceId);
    if (!performance) return nullptr;
    const auto found = performance->Strs.find(std::string(key));
    return found == performance->Strs.end() ? nullptr : &found->second;
}

// With the key in several performances, the first in the order of the list wins; the values are
// not combined.
const std::string* ItemData::GetStringAttribute(std::string_view key) const {
    for (const auto& performance : _performances) {
        const auto found = performance.Strs.find(std::string(key));
        if (found != performance.Strs.end()) return &found->second;
    }
    return nullptr;
}

float ItemData::GetFloatAttribute(std::string_view performanceId, std::string_view key) const {
    const Messages::Performance* performance = GetPerformanceData(performanceId);
    if (!performance) return 0;
    const auto found = performance->Nums.find(std::string(key));
    // A missing key and a stored 0 look the same to the caller; HasAttr tells them apart.
    return found == performance->Nums.end() ? 0 : found->second;
}

float ItemData::GetFloatAttribute(std::string_view key) const {
    for (const auto& performance : _performances) {
        const auto found = performance.Nums.find(std::string(key));
        if (found != performance.Nums.end()) return found->second;
    }
    return 0;
}

bool ItemData::HasAttr(std::string_view attr) const {
    const std::string key(attr);
    return std::ranges::any_of(_performances, [&](const auto& performance) {
        return performance.Nums.contains(key) || performance.Strs.contains(key);
    });
}

// Compares text values only; a number under the same key does not count.
bool ItemData::HasAttr(std::string_view key, std::string_view value) const {
    const std::string name(key);
    return std::ranges::any_of(_performances, [&](const auto& performance) {
        const auto found = performance.Strs.find(name);
        return found != performance.Strs.end() && found->second == value;
    });
}

bool ItemData::HasAttribute(std::string_view attr) const {
    return AnyInTree([&](const ItemData& item) { return item.HasAttr(attr); });
}

bool ItemData::HasAttribute(std::string_view key, std::string_view value) const {
    return AnyInTree([&](const ItemData& item) { return item.HasAttr(key, value); });
}

bool ItemData::HasAttribute(const std::vector<std::pair<std::string, std::string>>* pairs) const {
    if (!pairs) return true;
    // Each pair is looked for over the whole tree, so the item itself or any content may supply
    // the match.
    return std::ranges::any_of(*pairs, [&](const auto& pair) { return HasAttribute(pair.first, pair.second); });
}

bool ItemData::IsDyeable() const {
    return _dyeables && std::ranges::find(*_dyeables, true) != _dyeables->end();
}

bool ItemData::IsDyeable(int channel) const {
    return _dyeables && channel >= 0 && channel < static_cast<int>(_dyeables->size()) && (*_dyeables)[channel];
}

bool ItemData::GetDurabilityState(DurabilityState& state, float& refreshPeriod) const {
    state = DurabilityState::Good;
    refreshPeriod = 0;
    if (!Durability) return false;
    // Read once and used for both the value and the period, so that the two speak of the same
    // moment.
    const double at = Gauge::CurrentTime();
    const float max = Durability->RealMax();
    const float value = Durability->Get(at);
    // Below a fifth of the maximum is a warning, and 0 or less is destroyed: with a maximum of
    // 100, 20 is still good, 15 warns and 0 is destroyed. A maximum of 0 or less goes to the other
    // branch, which avoids the division and never answers good.
    if (max > 0 && value / max < 0.2f)
        state = value <= 0 ? DurabilityState::Destroyed : DurabilityState::Warning;
    else if (max <= 0)
        state = value <= 0 ? DurabilityState::Destroyed : DurabilityState::Warning;
    // The period runs to the moment the gauge gives for the one-fifth mark. The times are
    // subtracted as doubles and narrowed afterwards, since a float would lose the fine part of a
    // large time.
    refreshPeriod = static_cast<float>(Durability->When(max * 0.2f) - at);
    return true;
}

bool ItemData::CanImprint() const {
    return SkillSystem::Instance()->GetCategoryLevel(Shared::Skill::Category::Survival) >= Level;
}

std::string ItemData::ToString() const {
    return L10N::T::Format("{0} ({1})", Name, Id);
}

void ItemData::SetTags(std::vector<TagData> tags) {
    _tags = std::move(tags);
    SortTags();
    // Moving the revision also ends the match with the last record, so that the same record sent
    // again puts its own tags back.
    Changed();
}

void ItemData::AddPerformance(Messages::Performance performance) {
    _performances.push_back(std::move(performance));
    Changed();
}

void ItemData::Changed() {
    // Drawn from one count for every item, so that an item copied over another tells a different revision unless
    // it is a copy of the same state.
    static std::atomic<std::uint32_t> revisions = 0;
    // Counts up before handing out, so the first revision is 1 and 0 is left to items never set.
    // The atomic keeps two threads from drawing the same number.
    _revision = ++revisions;
}

void ItemData::SortTags() {
    // Tags of equal grade keep the order in which they were added, so the item's own come before
    // those of its capsule.
    std::ranges::stable_sort(_tags, std::greater{}, &TagData::Grade);
}

} // namespace Tarvish
