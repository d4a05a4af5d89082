#include "support/client/journey/ContextBar.h"

#include "engine/base/Strings.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/ContextActionGroupBase.h"
#include "ui/toolkit/events/EventCamera.h"

namespace Tarvish::Testing::Road {

ContextActionGroupBase& ContextBar() {
    if (auto* touch = UIManager::FindScript<ContextActionGroup>()) return *touch;
    return *UIManager::FindScript<ContextActionGroup_PC>();
}

Node* ContextButton(Interaction code) {
    int index = -1;
    Node* button = ContextBar().GetActionTransform(code, index);
    return button && button->IsActive() ? button : nullptr;
}

void AwaitContextButton(Player& player, Interaction code) {
    player.WaitUntil(Concat("the button ", EnumName(code), " to be clickable"), [&] {
        Node* button = ContextButton(code);
        return button && EventCamera::Raycast(Player::CenterOf(*button)) == button;
    });
}

void ClickContextButton(Player& player, Interaction code) {
    AwaitContextButton(player, code);
    player.ClickAt(Player::CenterOf(*ContextButton(code)));
}

} // namespace Tarvish::Testing::Road
