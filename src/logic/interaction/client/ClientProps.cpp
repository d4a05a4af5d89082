/*
 * Builds the menu of client-only props in the interaction system's one shared list. Callers go
 * through BeginMenu, add their entries and end with ShowMenu, which fetches the same list again.
 */
#include "logic/interaction/client/ClientProps.h"

#include "actors/SelectableObject.h"
#include "core/text/L10N.h"
#include "logic/interaction/InteractionMenuData.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/items/ItemIcon.h"
#include "render/camera/CameraController.h"

namespace Tarvish::ClientProps {

namespace {
constexpr float CameraSeconds = 0.3f;
} // namespace

InteractionMenuList& BeginMenu() {
    InteractionMenuList& menu = InteractionSystem::Instance()->MenuList();
    // Without this, entries of the previously touched prop would stay in the ring.
    menu.Reset();
    return menu;
}

InteractionMenuData Entry(InteractionData::Interaction code, const std::string& name, const std::string& icon,
                          std::string id) {
    InteractionMenuData entry(code);
    entry.Id = std::move(id);
    // An empty name skips the translation and stays empty.
    entry.SetName(name.empty() ? name : L10N::T::_(name));
    entry.SetIcon(ItemIcon{.Main = icon});
    return entry;
}

void ShowMenu(SelectableObject& prop) {
    InteractionMenuList& menu = InteractionSystem::Instance()->MenuList();
    menu.Name = prop.GetName();
    // Applied last, once the title and entries are in place.
    menu.Apply();
    if (CameraController::HasInstance()) CameraController::Instance()->Target(prop.GetNode(), CameraSeconds);
}

} // namespace Tarvish::ClientProps
