// One container of items as the client sees it: the player's bag, a structure's storage, a pet's bag or a warehouse.
#pragma once

#include "core/maths/Point2.h"
#include "engine/reflect/Enum.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class ItemData;
namespace Network {
class ReplyMessageHandlerRegistrar;
}

class Inventory {
public:
    NESTED_ENUM(InventoryType, Player, Artifact, Pet, Warehouse);
    NESTED_ENUM(InventoryState, Invalid, Loading, Loaded);
    /// The mode of the inventory screen.
    NESTED_ENUM(InventoryMode, Normal, Exchange, Dead);

    static constexpr const char* ClanFundIcon = "tstone_icon_clan";

    std::string OwnerId;
    Point2 OwnerPosition;
    bool OnlyTakeOut = false;
    InventoryType Type = InventoryType::Player;
    /// In display order. Screens share the items and may keep them.
    std::vector<std::shared_ptr<ItemData>> Items;
    int Capacity = 0;
    std::optional<std::vector<std::string>> StorableTags;
    std::optional<std::vector<std::string>> UnstorableTags;
    /// A warehouse's sections: name and used size.
    std::vector<std::pair<std::string, int>> Categories;
    int CategoryCapacity = 0;
    std::optional<std::string> SelectedCategory;
    InventoryState State = InventoryState::Invalid;
    /// The last request for the contents was given up or refused: what shows of them is not what the box holds.
    bool GaveUp = false;

    /// Forgets the owner and the items; the type stays.
    void Reset();
    int CurrentSize() const;
    const std::shared_ptr<ItemData>* FindShared(const std::string& id) const;
    ItemData* Find(const std::string& id) const;
    /// One item needs only one free unit, whatever its size; several must fit together.
    bool CanPutIn(const std::vector<const ItemData*>& items) const;
    /// The listed items come first, in that order.
    void SetOrder(const std::vector<std::string>* ids);
    /// Asks for the contents once per load; the player's bag comes unasked.
    void Request();
    void Requested() {
        State = InventoryState::Loaded;
        GaveUp = false;
    }

private:
    void AskAgainUnlessAnswered(const Network::ReplyMessageHandlerRegistrar& sent);
};

} // namespace Tarvish
