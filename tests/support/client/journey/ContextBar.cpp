/*
 * Finds the context bar in its touch or PC form, looks its buttons up by interaction code, and
 * uses raycasts to tell whether something lies over them. Clicking goes through the wait, which
 * polls until a ray at the button's centre hits it. The check of the whole bar instead probes each
 * button at many points.
 */
#include "support/client/journey/ContextBar.h"

#include "engine/base/Strings.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/interaction/ContextActionButtonBase.h"
#include "ui/screens/interaction/ContextActionButtonsBase.h"
#include "ui/screens/interaction/ContextActionGroupBase.h"
#include "ui/toolkit/events/EventCamera.h"

namespace Tarvish::Testing::Road {

ContextActionGroupBase& ContextBar() {
    // The touch form is tried first. One of the two must be on screen, as the PC form is
    // dereferenced without a test.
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
        // The ray has to hit the button's own node: a hit on anything else, even a child of it,
        // keeps the wait going.
        return button && EventCamera::Raycast(Player::CenterOf(*button)) == button;
    });
}

void ClickContextButton(Player& player, Interaction code) {
    AwaitContextButton(player, code);
    player.ClickAt(Player::CenterOf(*ContextButton(code)));
}

namespace {

/// Where a widget lies on the screen, for messages.
std::string Box(const Node& widget) {
    const Vector2 low = Player::PointOn(widget, {0, 0}), high = Player::PointOn(widget, {1, 1});
    return Concat(low.x, ",", low.y, " to ", high.x, ",", high.y);
}

} // namespace

std::string WhatCovers(const Node& widget) {
    // Colliders are rectangles: a grid across the inside finds whatever overlaps it, even by a corner.
    constexpr int Steps = 4;
    constexpr float Inset = 0.08f;
    for (int column = 0; column <= Steps; ++column) {
        for (int row = 0; row <= Steps; ++row) {
            // Insets the grid from the edges: steps of 0.84 / 4 = 0.21 put the points at 0.08,
            // 0.29, 0.5, 0.71 and 0.92 on each axis, 25 rays in all.
            const Vector2 fraction = Vector2(Inset) + Vector2(column, row) * ((1 - 2 * Inset) / Steps);
            const Node* hit = EventCamera::Raycast(Player::PointOn(widget, fraction));
            // A ray that hits nothing does not count as covered; the first foreign hit ends the
            // search.
            if (hit && !hit->IsUnder(&widget)) return Concat(hit->Path(), " at ", Box(*hit), ", over ", Box(widget));
        }
    }
    return {};
}

void ExpectContextBarClear(Player& player) {
    std::vector<const Node*> buttons;
    const auto* row = ContextBar().GetNode()->GetInChildren<ContextActionButtonsBase>();
    for (const auto& button : row->Buttons())
        if (button && button->IsShown() && button->GetNode()->IsActive()) buttons.push_back(button->GetNode());
    // Without this, an empty bar would pass, since the loop below would have nothing to probe.
    player.Expect(!buttons.empty(), "the context bar to show its buttons");
    // The fight's toggle and the buttons around it stand in the same corner.
    if (const CombatGroup* fight = UIManager::FindMade<CombatGroup>()) {
        Node* corner = fight->GetNode();
        for (const char* path : {"Actions/Toggles/Normal", "Actions/Toggles/Alert", "Actions/Toggles/Disabled"})
            if (const Node* toggle = corner->Find(path); toggle && toggle->IsActive() && toggle->Parent()->IsActive())
                buttons.push_back(toggle);
    }
    for (const Node* button : buttons) {
        const std::string covering = WhatCovers(*button);
        player.Expect(covering.empty(), Concat(button->Path(), " in front, not under ", covering));
    }
}

} // namespace Tarvish::Testing::Road
