#include "support/client/journey/MenuColumns.h"

#include "engine/base/Strings.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "logic/menu/MenuContainer.h"
#include "support/client/journey/Player.h"
#include "support/client/journey/Road.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/Box2.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Testing::MenuColumns {

namespace {

/// Pixels of rounding between two edges that stand level.
constexpr float Slack = 1;
/// A column lifted to clear the bottom of the menu ends no further above it than this.
constexpr float MostClearance = 16;
constexpr int MostDrags = 6;
constexpr double DragHold = 0.3;
/// How far a drag of the menu's column pulls it, and in how many frames.
constexpr float DragLength = 60;
constexpr int DragFrames = 6;

std::string PathOf(MenuType menu) {
    return Concat("MenuListGroup/", EnumName(menu));
}

Box2 OnScreen(const Node& widget) {
    const Vector2 low = Player::PointOn(widget, {0, 0}), high = Player::PointOn(widget, {1, 1});
    return {glm::min(low, high), glm::max(low, high)};
}

bool IsReachable(const Node& widget) {
    const Node* hit = EventCamera::Raycast(Player::CenterOf(widget));
    return hit && (hit->IsUnder(&widget) || widget.IsUnder(hit));
}

/// The column of a category's entries that holds this one.
const Node* ColumnOf(const Node& entry) {
    const Node* column = entry.Parent();
    while (column && !column->Name.ends_with("Children")) column = column->Parent();
    return column;
}

/// The highest top, on the screen, of what the open menu shows along the screen's bottom under this span: the
/// balances and the banners. The screen's own edge where there is none.
float FloorUnder(Player& player, const Box2& span) {
    std::vector<const Node*> bottom;
    if (const Node* balances = player.Find("MenuListGroup/Balances")) bottom.push_back(balances);
    if (Node* banners = player.Find("MenuListGroup/Banners");
        const Node* holder = banners ? banners->FindDescendant("Holder") : nullptr) {
        for (const Node* banner : holder->Children())
            if (banner->IsActive()) bottom.push_back(banner);
    }
    float floor = 0;
    for (const Node* widget : bottom) {
        const Box2 box = OnScreen(*widget);
        const bool below = box.Max.y < static_cast<float>(Screen::Height()) / 2;
        if (below && box.Min.x < span.Max.x && box.Max.x > span.Min.x) floor = std::max(floor, box.Max.y);
    }
    return floor;
}

/// The column of a category's entries stands level with it, or lifted only to clear the bottom of the menu.
void ExpectBeside(Player& player, const Box2& shown, const Box2& tapped) {
    const float floor = FloorUnder(player, shown);
    player.Expect(shown.Min.y >= floor - Slack, "the category's entries above the balances and banners");
    const bool level = std::abs(shown.Max.y - tapped.Max.y) <= Slack;
    const bool liftedToClear = shown.Max.y > tapped.Max.y && shown.Min.y - floor <= MostClearance;
    player.Expect(level || liftedToClear,
                  Concat("the category's entries level with it, or lifted only to clear the bottom of the menu (top ",
                         shown.Max.y, " beside ", tapped.Max.y, ", bottom ", shown.Min.y, " over ", floor, ")"));
}

} // namespace

void OpenCategory(Player& player, MenuType category) {
    const std::vector<MenuType> entries = MenuHelper::Offered(MenuContainer::GetChildren(category));
    player.Expect(!entries.empty(), Concat("entries in ", EnumName(category)));
    if (entries.empty()) return;
    Road::ChooseFromMenu(player, PathOf(category));
    const Node& first = player.WaitFor(PathOf(entries.front()));
    player.Wait(0.3);
    player.Look(Concat("menu_", EnumName(category)));

    const Node* column = ColumnOf(first);
    player.Expect(column != nullptr, "the category's entries in a column of their own");
    if (!column) return;
    const Box2 shown = OnScreen(*column), tapped = OnScreen(player.WaitFor(PathOf(category)));
    const Box2 screen{{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
    player.Expect(shown.Min.x >= -Slack && shown.Min.y >= -Slack && shown.Max.x <= screen.Max.x + Slack &&
                      shown.Max.y <= screen.Max.y + Slack,
                  "the category's entries whole on the screen");
    ExpectBeside(player, shown, tapped);
}

void DragWithCategoryOpen(Player& player, MenuType category) {
    const std::vector<MenuType> entries = MenuHelper::Offered(MenuContainer::GetChildren(category));
    const Node* first = entries.empty() ? nullptr : player.Find(PathOf(entries.front()));
    const Node* column = first ? ColumnOf(*first) : nullptr;
    player.Expect(column != nullptr, Concat("the entries of ", EnumName(category), " open"));
    if (!column) return;
    const Node& tapped = player.WaitFor(PathOf(category));
    // Held down mid-drag, where the column that holds the category has moved it, and then let go to come to rest.
    const Vector2 from = Player::CenterOf(tapped), to = from - Vector2(0, DragLength);
    player.Point(from, false);
    for (int frame = 0; frame <= DragFrames; ++frame)
        player.Point(glm::mix(from, to, static_cast<float>(frame) / DragFrames), true);
    const Box2 before = OnScreen(tapped);
    ExpectBeside(player, OnScreen(*column), before);
    player.Point(to, false);
    player.Wait(DragHold * 2);
    player.Expect(player.Find(PathOf(entries.front())) != nullptr, "the category still open after the drag");
    ExpectBeside(player, OnScreen(*column), OnScreen(tapped));
}

void ChooseEntry(Player& player, MenuType entry) {
    const std::string path = PathOf(entry);
    for (int drag = 0; drag < MostDrags; ++drag) {
        const Node* target = player.Find(path);
        const Node* column = target ? ColumnOf(*target) : nullptr;
        if (!column || IsReachable(*target)) break;
        // Entries that the column's room cannot hold lie below it: drag them up into it.
        const Box2 box = OnScreen(*column);
        const Vector2 from{(box.Min.x + box.Max.x) / 2, box.Min.y + (box.Max.y - box.Min.y) / 4};
        player.Drag(from, from + Vector2(0, (box.Max.y - box.Min.y) / 2), DragHold);
        player.Wait(DragHold);
    }
    const Node* target = player.Find(path);
    player.Expect(target && IsReachable(*target), Concat("to be able to tap ", EnumName(entry), " in its category"));
    player.Click(path);
}

} // namespace Tarvish::Testing::MenuColumns
