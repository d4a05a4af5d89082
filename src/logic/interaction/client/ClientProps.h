// What the props that only the client knows of share: their interaction menu, built on the client.
#pragma once

#include "logic/interaction/InteractionData.h"

#include <string>

namespace Tarvish {

struct InteractionMenuData;
class InteractionMenuList;
class SelectableObject;

namespace ClientProps {

/// Lets the touch settle before the ring comes.
inline constexpr float MenuDelay = 0.1f;

/// The interaction system's menu, emptied.
InteractionMenuList& BeginMenu();
/// An entry with its code, the translation of its name, its icon and its id.
InteractionMenuData Entry(InteractionData::Interaction code, const std::string& name, const std::string& icon,
                          std::string id);
/// Titles the menu with the prop's name, shows it and turns the camera to the prop.
void ShowMenu(SelectableObject& prop);

} // namespace ClientProps

} // namespace Tarvish
