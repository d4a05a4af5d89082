// One entry of an interaction menu: a code with an optional id, and how the menus show it.
#pragma once

#include "engine/math/Color.h"
#include "logic/interaction/InteractionData.h"
#include "logic/items/ItemIcon.h"

#include <memory>
#include <string>

namespace Tarvish {

class GatheringData;
namespace Logic::Timer {
class Timer;
}

/// A value: changing a copy changes nothing in the list it came from until it is written back.
struct InteractionMenuData {
    using Interaction = InteractionData::Interaction;

    Interaction Action = Interaction::None;
    /// With the code the key: which generator of a resource, which container, which item. Empty for most.
    std::string Id;
    /// How many times it may be done; 0 when that does not apply.
    int Count = 0;
    /// Seconds; -1 when not known.
    float Duration = -1;
    bool Disabled = false;
    bool AccessDenied = false;
    /// What a collect entry gathers; null for others.
    std::shared_ptr<Tarvish::GatheringData> GatheringData;
    /// The running progress of this entry, which the list ties to it by its key; null while none runs.
    std::shared_ptr<Logic::Timer::Timer> Timer;

    InteractionMenuData() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a code stands for its plain entry.
    InteractionMenuData(Interaction code);

    /// The stored caption, else the code's display name.
    std::string Name() const;
    void SetName(std::string name) { _name = std::move(name); }
    /// The stored icon, else the code's.
    ItemIcon Icon() const;
    void SetIcon(ItemIcon icon) { _icon = std::move(icon); }
    /// Grey while it cannot be used; white when none is stored.
    Tarvish::Color Color() const;
    void SetColor(Tarvish::Color color) { _color = color; }

    bool IsEqualKey(const InteractionMenuData& other) const { return IsEqualKey(other.Action, other.Id); }
    bool IsEqualKey(Interaction code, std::string_view id) const { return Action == code && Id == id; }
    /// Higher priority first, then the lower code.
    bool ComesBefore(const InteractionMenuData& other) const;

    // What the selection logic needs to know of a code.

    /// Red for what attacks or removes, green for completing a building, else white.
    static Tarvish::Color InteractionMenuColor(Interaction code);
    /// The menu and the target stay after it runs.
    static bool IsKeepInteractionMenuAction(Interaction code);
    /// It runs without walking to the target.
    static bool IsRangeInteractionMenuAction(Interaction code);
    static bool IsQueueableAction(Interaction code);
    /// It may run while riding, without getting off.
    static bool IsRidableAction(Interaction code);
    static bool IsVehicleAction(Interaction code);
    static bool IsMovingAction(Interaction code) { return code == Interaction::Dash; }

private:
    std::string _name;
    ItemIcon _icon;
    Tarvish::Color _color{0, 0, 0, 0};
};

namespace InteractionData {
using Tarvish::InteractionMenuData;
}

} // namespace Tarvish
