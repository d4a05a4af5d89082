// The actions that a selection of items offers in an inventory screen, and whether each is open to it now.
#pragma once

#include "engine/reflect/Enum.h"
#include "logic/inventory/Inventory.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

class ItemData;

ENUM(UseType, None, Repair, Eat, Drink, Taming, Imprint, ChangeDisplay, Equip, UnEquip, Place, ResurrectionRewards,
     Ticket, TakeOut, PutIn, Drop, GainRecipes, Build, OpenBox, Use, Dye, Grazing);

namespace Useable {

inline constexpr std::size_t UseTypeCount = static_cast<std::size_t>(UseType::Grazing) + 1;
using UseTypes = std::array<std::optional<bool>, UseTypeCount>;

void AddType(UseTypes& types, UseType type);
void FillTagUsable(const std::string& tagId, UseTypes& types);
/// The actions that apply to several items at once.
bool IsMultiUse(UseType type);
void GetUsable(const ItemData* item, const Inventory& current, const Inventory* other, Inventory::InventoryMode mode,
               UseTypes& types);
/// The union over the items; of several, only the actions that apply to several at once.
void FillUsable(std::vector<UseType>& result, const std::vector<const ItemData*>& items, const Inventory& current,
                const Inventory* other, Inventory::InventoryMode mode);
bool CheckEnableUseType(const std::vector<const ItemData*>& items, UseType type);

} // namespace Useable
} // namespace Tarvish
