// The interaction codes that world objects, screens and context buttons offer, and how the menus order and size them.
#pragma once

#include "core/shared/System.h"

#include <string>
#include <unordered_map>

namespace Tarvish::InteractionData {

/// Every code has a display name (`L10N::T::GetName`) and an icon (`IconMap::Get`).
using Interaction = Shared::System::Interaction;

/// How large a menu draws an entry's button.
ENUM(MenuType, Normal, Small);

struct MenuAttribute {
    /// Higher comes first in a menu.
    int Priority = 0;
    MenuType Type = MenuType::Normal;
    bool operator==(const MenuAttribute&) const = default;
};

namespace InteractionMenuPriority {

/// Every code's attribute; those declared without one have priority 0 and `Normal`.
const std::unordered_map<Interaction, MenuAttribute>& GetPriorities();
/// A code that this client does not know (a newer server's) has priority 0 and `Normal`.
MenuAttribute GetAttribute(Interaction code);
int Priority(Interaction code);

} // namespace InteractionMenuPriority
} // namespace Tarvish::InteractionData
