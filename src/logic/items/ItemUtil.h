// What screens and systems share about items: the orders of the sort options, small list operations, texts, and the
// attributes that tell which model an item shows.
#pragma once

#include "engine/base/Callback.h"
#include "engine/reflect/Enum.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class ItemData;
class Node;
class TagFilterBase;
class UIModelViewer;

namespace Messages {
struct ActionInfo;
struct Item;
} // namespace Messages

namespace ItemUtil {

inline constexpr const char* UnknownIcon = "icon_question";

ENUM(SortOption, Default, Level, Weight, Durability, Color);

using ItemDelegate = Callback<void(const ItemData&)>;
using ItemListDelegate = Callback<void(const std::vector<std::shared_ptr<ItemData>>&)>;
/// Negative when the first comes first.
using Comparison = int (*)(const ItemData& a, const ItemData& b);
using ItemList = std::vector<std::shared_ptr<ItemData>>;

int ItemDefaultComparison(const ItemData& a, const ItemData& b);
int ItemLevelComparison(const ItemData& a, const ItemData& b);
int ItemWeightComparison(const ItemData& a, const ItemData& b);
int ItemDurabilityComparison(const ItemData& a, const ItemData& b);
int ItemColorComprison(const ItemData& a, const ItemData& b);
int ItemBaseComparison(const ItemData& a, const ItemData& b);
int ComparePrototype(const ItemData& a, const ItemData& b);
/// Null for an option outside the enum.
Comparison GetItemComparison(SortOption option);
void SortItems(ItemList* items, SortOption option, bool descending);

std::vector<std::string> ItemsToIds(const ItemList& items);
ItemList Filtering(const ItemList& items, const std::function<bool(const ItemData&)>& predicate);
int Counting(const ItemList& items, const std::function<bool(const ItemData&)>& predicate);
bool Exist(const ItemList& items, const std::function<bool(const ItemData&)>& predicate);
int IndexOf(const ItemList* items, const std::string& id);
/// The items' own tags.
std::set<std::string> SelectManyTags(const ItemList& items);

/// The model that the item shows when held or worn: empty for bare hands, nothing when there is none.
std::optional<std::string> GetModel(const ItemData* item, bool isMale);
int GetPetEntityType(const ItemData* item);
bool IsCapturable(const ItemData* item);
/// Status effect id and level, per performance that names both.
std::vector<std::pair<std::string, int>> GetStatusEffects(const ItemData& item);

std::string LocalizedTagNamesAndLevels(const std::vector<std::pair<std::string, int>>* tags);
std::string LocalizedDurability(float current, float maximum);
std::string LocalizedModifiableCount(int count);
/// The tags that the last change of the item raised, with their levels before and after.
std::string ItemQualityString(const Messages::Item& record);
/// The chance that a gathering or crafting action had, and the skill level and ability that it rested on.
std::string ActionInfoDetailString(const Messages::ActionInfo& info);

std::string LocalizedTagRequiredMsg(const TagFilterBase* filter, bool showLevel);

/// Whether the item can be shown in a model viewer.
bool HasPreview(const ItemData* item);
/// Shows the item in the viewer, when one is given; says whether it has a preview.
bool SetPreview(const ItemData* item, UIModelViewer* viewer, Callback<void(Node* model)> loaded = {});

} // namespace ItemUtil
} // namespace Tarvish
