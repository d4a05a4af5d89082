// One item that somebody holds: in a bag, a storage, on a slot, in a mail, in the shop or as a reward.
#pragma once

#include "core/shared/Item.h"
#include "core/values/Gauge.h"
#include "engine/reflect/Enum.h"
#include "logic/items/ItemIcon.h"
#include "logic/items/TagData.h"
#include "net/messages/items/Items.h"
#include "net/messages/pets/Pets.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvish {

namespace Messages {
struct ArtifactCapsule;
}

namespace Yaml {
struct Prototype;
struct PrototypePreset;
} // namespace Yaml

class OrTagFilter;

/// A mission needs a protected item; the player has locked a locked one.
ENUM(SafeLevel, None, Protected, Locked);
ENUM(DurabilityState, Good, Warning, Destroyed);

class ItemData {
public:
    ItemData();
    explicit ItemData(const Messages::Item& record);
    ItemData(const ItemData&);
    ItemData& operator=(const ItemData&);
    ItemData(ItemData&&) noexcept;
    ItemData& operator=(ItemData&&) noexcept;
    ~ItemData();

    static ItemData ToItem(const Yaml::PrototypePreset& preset);

    /// The mark of a refresh; only the inventory system uses it.
    bool Valid = false;

    std::string Id; ///< Empty for an item that nobody owns yet.
    const Yaml::Prototype* Prototype = nullptr;
    std::string Name;
    ItemIcon Icon;
    std::string Description;
    std::string PrototypeId;
    std::string PrototypeName;
    int Level = 0;
    int ModifiableCount = 0;
    int ModifiedCount = 0;
    int Size = 0;
    std::string FounderId;
    std::string FounderCategory;
    Tarvish::SafeLevel SafeLevel = Tarvish::SafeLevel::None;
    std::optional<Gauge> Durability;
    int OriginalLevel = 0;
    bool IsEquipments = false;
    int Width = 1;
    int Height = 1;
    /// It is lost when the player leaves the island, unless it is sent away first.
    bool Unstable = false;
    std::optional<Messages::Reins> Reins;
    std::shared_ptr<const Messages::ArtifactCapsule> Capsule;
    std::optional<Messages::RepairRequirement> RepairRequirement;
    std::optional<Messages::BlueprintItem> Blueprint;
    std::string CollectibleId;
    std::string GeneratorId;
    bool Tradable = false;
    bool IsNew = false;
    std::vector<std::string> EmotionalMotions;
    float PioneerCost = 0;
    std::optional<Messages::LootBoxItem> LootBox;

    /// The same record again, over an item that nothing else changed since, leaves it and its revision as they are.
    void Set(const Messages::Item& record);
    void Set(const Yaml::PrototypePreset& preset);
    /// Changes whenever a set changes the item, so that whoever shows it can pass over an item already shown.
    std::uint32_t Revision() const { return _revision; }
    void SetExtension(const Messages::AnyRecord& ext);
    void SetDyeable(const std::vector<Shared::Item::ColorChannel>* channels);
    void AllocatedIconSize(int size);

    /// Kept sorted by grade, best first.
    const std::vector<TagData>& Tags() const { return _tags; }
    const std::vector<TagData>& TagModifications() const { return _tagModifications; }
    const std::vector<Messages::Performance>& Performances() const { return _performances; }
    const std::vector<Messages::ReformSlot>& ReformSlots() const { return _reformSlots; }
    int ContentCount() const { return _content ? static_cast<int>(_content->size()) : 0; }
    const ItemColor& Colors() const { return Icon.Colors; }
    bool Locked() const { return SafeLevel == Tarvish::SafeLevel::Locked; }
    bool Dumpable() const;
    bool IsRepairable() const { return RepairRequirement && !RepairRequirement->TagId.empty(); }
    const std::optional<Messages::Pet>* Pet() const { return Reins ? &Reins->Pet : nullptr; }

    /// Null outside the contents.
    const ItemData* GetContent(int index) const;

    const TagData* GetTagData(std::string_view tagId) const;
    /// Also in the contents, at any depth.
    bool HasTag(std::string_view tagId) const;
    const TagData* GetSuitableTag(std::string_view id, int level, bool ignoreLevel) const;
    bool ExistTag(const OrTagFilter* filter, bool ignoreLevel) const;
    bool ExistTagInContents(const OrTagFilter* filter, bool ignoreLevel) const;
    bool HasTag(const OrTagFilter* filter, bool ignoreLevel) const;
    /// A container is judged by its contents alone.
    bool HasTagInContents(const OrTagFilter* filter, bool ignoreLevel) const;
    /// An empty filter is satisfied.
    bool HasTagsAndMaterials(const OrTagFilter* requiredTags, const OrTagFilter* requiredMaterials,
                             bool ignoreLevel) const;

    const Messages::Performance* GetPerformanceData(std::string_view performanceId) const;
    const std::string* GetStringAttribute(std::string_view performanceId, std::string_view key) const;
    const std::string* GetStringAttribute(std::string_view key) const;
    float GetFloatAttribute(std::string_view performanceId, std::string_view key) const;
    float GetFloatAttribute(std::string_view key) const;
    bool HasAttr(std::string_view attr) const;
    bool HasAttr(std::string_view key, std::string_view value) const;
    /// Also in the contents, at any depth.
    bool HasAttribute(std::string_view attr) const;
    bool HasAttribute(std::string_view key, std::string_view value) const;
    /// Any of the pairs; true for none at all, false for an empty list.
    bool HasAttribute(const std::vector<std::pair<std::string, std::string>>* pairs) const;

    bool IsDyeable() const;
    bool IsDyeable(int channel) const;
    bool IsDestroyed() const { return Durability && Durability->Get() <= 0; }
    bool IsDomesticatedPet() const { return Reins && Reins->Domesticated; }
    /// False for an item without durability. `refreshPeriod` is when to ask again, in seconds.
    bool GetDurabilityState(DurabilityState& state, float& refreshPeriod) const;
    /// The player's survival skill reaches the item's level.
    bool CanImprint() const;

    /// Items are the same item when their ids are.
    bool operator==(const ItemData& other) const { return Id == other.Id; }
    std::string ToString() const;

    /// For tests and screens that show an item of their own.
    void SetTags(std::vector<TagData> tags);
    void AddPerformance(Messages::Performance performance);

private:
    template <class Test>
    bool AnyInTree(const Test& test) const;
    void SortTags();
    void Changed();

    std::vector<TagData> _tags;
    std::vector<TagData> _tagModifications;
    std::vector<Messages::Performance> _performances;
    std::vector<Messages::ReformSlot> _reformSlots;
    std::unique_ptr<std::vector<ItemData>> _content;
    std::optional<std::vector<bool>> _dyeables;
    std::uint32_t _revision = 0;
    /// The wire form of the record last set, hashed, and the revision it left: the same record set again over an
    /// untouched item changes nothing. 0 for none.
    std::uint64_t _recordHash = 0;
    std::uint32_t _recordRevision = 0;
};

} // namespace Tarvish

template <>
struct std::hash<Tarvish::ItemData> {
    std::size_t operator()(const Tarvish::ItemData& item) const { return std::hash<std::string>()(item.Id); }
};
