/*
 * Keeps one stone's list of craters in step with their markers and map balloons. UpdateOrAdd takes
 * a tile and its remaining ratio and either adds or refreshes the spot or removes it. The key made
 * from the tile ties together the list entry, the navigation marker and the balloon, so all three
 * must be placed and cleared under the same key. Each change ends in MarkUpdated, which tells the
 * to-do list.
 */
#include "logic/warprush/ToDoCollection.h"

#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/warprush/WarpRushSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/screens/map/balloons/AnnounceBalloon.h"
#include "ui/screens/playguide/NavigateGroup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish::Logic::WarpRush {

namespace {

constexpr int CardIconSize = 30;
/// The stone on a spot's map balloon.
constexpr int SpotBalloonSpriteSize = 28;

// Null while there is no such group on the screens; callers then skip the marker and carry on.
NavigateGroup* Navigation() {
    // Looked up again whenever the screens have been made anew.
    static Ref<NavigateGroup> navigation;
    if (!navigation) navigation = UIManager::FindScript<NavigateGroup>();
    return navigation.Get();
}

// The list holds base items, so entries of another type are passed over by the cast.
WarpRushToDo* SpotAt(const std::vector<std::shared_ptr<PlayGuide::ToDoBase>>& list, Point2 tile) {
    for (const auto& item : list)
        if (auto* spot = dynamic_cast<WarpRushToDo*>(item.get()); spot && spot->Tile == tile) return spot;
    return nullptr;
}

} // namespace

ToDoCollection::ToDoCollection(Shared::Season2::ResourceType stone) : _resourceType(stone) {
    Title = WarpRushSystem::GetResourceName(stone);
    SetKey(WarpRushSystem::GenerateTodoCollectionKey(stone));
    Icon = WarpRushSystem::GetResourceIcon(stone);
    IconSize = CardIconSize;
    // A click places the markers of all spots again, with their current ratios.
    SetClicked({this, [this] {
                    for (const auto& item : ToDoList)
                        if (const auto* spot = dynamic_cast<const WarpRushToDo*>(item.get())) PlaceMarker(*spot);
                }});
}

std::vector<std::string> ToDoCollection::GetNavigationKey() const {
    std::vector<std::string> keys(ToDoList.size());
    for (std::size_t index = 0; index < ToDoList.size(); ++index)
        if (dynamic_cast<const WarpRushToDo*>(ToDoList[index].get())) keys[index] = ToDoList[index]->Key;
    return keys;
}

// False without the constants as well, so nothing is listed before the quantities can be judged.
bool ToDoCollection::IsVisibleTodo(float remainRatio) {
    const auto* constants = Yaml::Constants::Instance();
    return constants && constants->Season2.CalcQuantity(remainRatio) != Yaml::Season2::Quantity::Few;
}

std::string ToDoCollection::GenerateKey(Point2 tile) {
    return "WarpRush." + tile.ToString();
}

// A spot that has sunk to Few is removed if listed; one that was never listed causes no update at
// all.
void ToDoCollection::UpdateOrAdd(Point2 tile, float remainRatio) {
    const bool visible = IsVisibleTodo(remainRatio);
    if (visible)
        Add(tile, remainRatio);
    else if (SpotAt(ToDoList, tile))
        Remove(tile);
}

// Needs the constants to be loaded, which UpdateOrAdd ensures through IsVisibleTodo. A known tile
// gets its ratio, text and marker renewed instead of a second entry.
void ToDoCollection::Add(Point2 tile, float remainRatio) {
    const std::string key = GenerateKey(tile);
    WarpRushToDo* spot = nullptr;
    if (auto* found = FindToDo(key)) {
        // Stays null if the key belongs to an item of another type, and the marker and balloon are
        // then skipped.
        spot = dynamic_cast<WarpRushToDo*>(found);
        if (spot) spot->RemainRatio = remainRatio;
    } else {
        auto added = std::make_shared<WarpRushToDo>();
        added->Key = key;
        added->Tile = tile;
        added->RemainRatio = remainRatio;
        spot = added.get();
        ToDoList.push_back(std::move(added));
    }
    if (spot) {
        // Few has been ruled out by UpdateOrAdd, so what is not Lots gets the text for a small
        // remainder.
        const bool lots =
            Yaml::Constants::Instance()->Season2.CalcQuantity(remainRatio) == Yaml::Season2::Quantity::Lots;
        spot->LocalText = lots ? L10N::T::_("크레이터: 많이 남음") : L10N::T::_("크레이터: 조금 남음");
        PlaceMarker(*spot);
        MapIndicators::AddAnnounceBalloon(AnnounceType::GeneralPoint,
                                          Vector2(static_cast<float>(tile.x), static_cast<float>(tile.y)), key,
                                          WarpRushSystem::GetResourceIcon(_resourceType, true),
                                          WarpRushSystem::GetResourceName(_resourceType), SpotBalloonSpriteSize);
    }
    MarkUpdated();
}

// Clears the marker and the balloon even if the list held no such entry.
void ToDoCollection::Remove(Point2 tile) {
    const std::string key = GenerateKey(tile);
    std::erase_if(ToDoList, [&](const auto& item) { return item->Key == key; });
    if (auto* navigation = Navigation()) navigation->Point().ClearTarget(key);
    MapIndicators::RemoveAnnounceBalloon(AnnounceType::GeneralPoint, key);
    MarkUpdated();
}

// Sets the target before its gauge, as both go by the same key and the gauge belongs to that
// target.
void ToDoCollection::PlaceMarker(const WarpRushToDo& spot) const {
    auto* navigation = Navigation();
    if (!navigation) return;
    navigation->Point().SetTarget(spot.Key, {.Position = Terrain::Util::TilePositionToClientPosition(
                                                 Vector2(float(spot.Tile.x), float(spot.Tile.y))),
                                             .Icon = Icon,
                                             .IconSize = IconSize,
                                             .BorderColor = PresetColor::UIWhite,
                                             .ShowBg = true,
                                             .Season = Season});
    // A spot with only some of its stone left is worth hurrying to.
    const bool several =
        Yaml::Constants::Instance()->Season2.CalcQuantity(spot.RemainRatio) == Yaml::Season2::Quantity::Several;
    // The ratio is in per cent; the gauge fills from 0 to 1.
    navigation->Point().UpdateGauge(spot.Key, spot.RemainRatio / 100, several);
}

// Does nothing unless the list holds this very object under its key, so a collection not yet
// added, or replaced by another, can change without touching the list.
void ToDoCollection::MarkUpdated() {
    auto list = PlayGuide::ToDoListSystem::Instance();
    if (const auto self = list->FindCollection(Key()); self.get() == this) list->SetUpdated(self, false);
}

} // namespace Tarvish::Logic::WarpRush
