// What stands in the wall slots of a modular building: doors, windows, wall decorations and empty doorways.
#pragma once

#include "core/shared/Etc.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Vector.h"
#include "net/messages/items/Items.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

struct ModularAddon {
    /// Behind openings, relative to "Models/".
    static constexpr const char* InnerShadowPrefab = "Prop/module/shadow/shadow_01_inner.prefab";

    /// Building-wide: storey × 2(w + h) + the slot of that storey; −1 before it is placed.
    int Index = -1;
    std::string ModelKey;
    /// "window", "door", "wall_deco" or "empty_door".
    std::optional<std::string> Type;
    std::optional<Messages::Item> Item;

    /// From the item's tags, the first of window, door, wall_deco and empty_door that it has.
    static std::optional<std::string> GetAddOnType(const Messages::Item& item);
    bool IsEmptyDoor() const { return Type == "empty_door"; }
    /// The variant of the wall that has the opening: "door", "window", or empty.
    std::string GetWallPostfix() const;
    bool NeedInnerShadow() const;
    /// Of the add-on's model on a wall of that edge.
    Vector3 GetAngle(Shared::Etc::Direction edge) const;
};

class ModularAddons {
public:
    void Set(const OrderedMap<int, std::pair<std::string, std::string>>* display);
    void Set(const ModularAddons* other);
    /// The add-on that it replaced.
    std::optional<ModularAddon> Set(int index, const ModularAddon& addon);
    /// Swaps with whatever stood on `to`.
    void Move(int from, int to);
    void Remove(int index);
    const ModularAddon* Get(int index) const;
    int IndexOf(int index) const;
    /// None as soon as one add-on has no item.
    std::optional<OrderedMap<int, std::string>> GetAddonIds() const;
    const std::vector<ModularAddon>& All() const { return _addons; }

private:
    std::vector<ModularAddon> _addons;
};

} // namespace Tarvish
