/*
 * Keeps two sets of menus, the disabled and the recently unlocked, and reports changes to either
 * through one event that waits for the next frame. IsHiddenMenu decides from the server mode and
 * the island what may not be shown; loading the main scene applies that to the disabled set, and
 * EnableMenu checks it again by default. The marks are restored from the welcome message's storage
 * and written back on each change made through SetRecentlyUnlocked. A mark outlasts disabling: it
 * is merely not reported until the menu is enabled again.
 */
#include "logic/menu/MenuSystem.h"

#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/enums/Enums.h"
#include "core/json/Json.h"
#include "logic/explore/Region.h"
#include "net/Connections.h"
#include "net/messages/session/Session.h"
#include "net/messages/structures/Storage.h"

#include <algorithm>
#include <span>

namespace Tarvish {

DEFINE_COMPONENT(MenuSystem);

namespace {

using Menu = MenuType;
using Marks = OrderedMap<std::string, bool>;

constexpr Menu HideInTutorial[] = {Menu::Mail,  Menu::Faction,   Menu::Pet,   Menu::Notice, Menu::Market,
                                   Menu::Clan,  Menu::Estate,    Menu::Shop,  Menu::Event,  Menu::LearningGuide,
                                   Menu::Party, Menu::PvpIsland, Menu::Story, Menu::Music};
/// These are also the menus whose marks are stored.
constexpr Menu HideInSafeHouse[] = {Menu::Market,        Menu::Clan,  Menu::Estate,    Menu::Shop,  Menu::Event,
                                    Menu::LearningGuide, Menu::Party, Menu::PvpIsland, Menu::Story, Menu::Music};
constexpr Menu HideInWarpRush[] = {
    Menu::Estate, Menu::Quest,  Menu::Faction, Menu::LearningGuide,   Menu::Clan,  Menu::Pet,
    Menu::Event,  Menu::Shop,   Menu::Market,  Menu::Encyclopedia,    Menu::Party, Menu::PvpIsland,
    Menu::Mail,   Menu::Social, Menu::Notice,  Menu::PlayerSelection, Menu::Story};
// Hidden on every island; the Hide lists above add to it for certain islands.
constexpr Menu HiddenInOnline[] = {Menu::Connect,     Menu::CharacterOnMenu, Menu::MusicOnMenu,
                                   Menu::StoryOnMenu, Menu::MoveToTitle,     Menu::WarpShop};
// The Show lists work the other way round from the Hide lists: a menu missing here is hidden, so a
// new MenuType stays out of this mode until it is added.
constexpr Menu ShowInOffline[] = {Menu::CharacterOnMenu, Menu::Inventory,   Menu::Connect,    Menu::Encyclopedia,
                                  Menu::MusicOnMenu,     Menu::StoryOnMenu, Menu::Screenshot, Menu::Config,
                                  Menu::MoveToTitle,     Menu::WorldMap};
constexpr Menu ShowInEditable[] = {Menu::CharacterOnMenu, Menu::Craft,        Menu::Inventory,   Menu::Connect,
                                   Menu::WarpShop,        Menu::Encyclopedia, Menu::MusicOnMenu, Menu::StoryOnMenu,
                                   Menu::Screenshot,      Menu::Config,       Menu::MoveToTitle, Menu::WorldMap};
constexpr Menu ShowInPvpIsland[] = {Menu::Character, Menu::CategoryCharacter, Menu::Inventory,
                                    Menu::WorldMap,  Menu::Screenshot,        Menu::Config};

/// Whether that changed the set.
bool SetMember(std::set<Menu>& set, Menu type, bool isMember) {
    return isMember ? set.insert(type).second : set.erase(type) > 0;
}

} // namespace

// The mode is decided before the island, so the region is read only after the Editable and Offline
// modes have returned. From there on the region must be set.
bool MenuSystem::IsHiddenMenu(MenuType type) {
    const auto isIn = [type](std::span<const Menu> list) { return std::ranges::count(list, type) > 0; };
    if (GameManager::ClusterMode == ClusterMode::Editable) return !isIn(ShowInEditable);
    if (GameManager::ClusterMode == ClusterMode::Offline) return !isIn(ShowInOffline);
    if (isIn(HiddenInOnline)) return true;

    const Region& region = *GameManager::Region;
    if (region.IsTutorial()) return isIn(HideInTutorial);
    if (region.IsSafeHouse()) return isIn(HideInSafeHouse);
    if (region.IsWarpRush()) return isIn(HideInWarpRush);
    // On a PvP island only the listed menus remain, so Config stays and Craft goes. A region of
    // none of these kinds hides nothing more.
    return region.IsPvpIsland() && !isIn(ShowInPvpIsland);
}

void MenuSystem::OnAwake() {
    if (!GameManager::HasInstance()) return;
    GameManager::Instance()->MainSceneLoaded.Add(this, &MenuSystem::OnMainSceneLoaded);
    GameManager::Instance()->WelcomeReceived.Add(this, &MenuSystem::OnWelcome);
}

// Only takes menus away: one that is not hidden here keeps the state it had.
void MenuSystem::OnMainSceneLoaded() {
    for (const Menu type : Enums<Menu>::All()) {
        if (IsHiddenMenu(type)) EnableMenu(type, false);
    }
    // The hidden check still applies, so an available offerwall stays disabled in the Offline
    // mode, whose list lacks it.
    EnableMenu(Menu::Offerwall, Platform::Instance().IsAvailableOfferwall());
}

void MenuSystem::EnableMenu(MenuType type, bool enable, bool checkHidden) {
    // The set holds the disabled menus, hence the negation. Enabling Market in a safe house leaves
    // it disabled, and as nothing changed, no event follows.
    if (SetMember(_disabled, type, !enable || (checkHidden && IsHiddenMenu(type)))) _notifier.Call(this);
}

std::vector<MenuType> MenuSystem::GetRecentlyUnlockedMenus() const {
    std::vector<Menu> menus;
    // Needs both ranges sorted alike, which the two sets are. The result is in the order of the
    // enumerators.
    std::ranges::set_difference(_marked, _disabled, std::back_inserter(menus));
    return menus;
}

void MenuSystem::SetRecentlyUnlocked(MenuType type, bool on) {
    // An unchanged mark costs neither a message to the server nor an event.
    if (!SetMember(_marked, type, on)) return;
    SaveMarks();
    _notifier.Call(this);
}

// Covers just the menus whose marks are stored, and neither saves nor notifies.
void MenuSystem::MarkAll(bool on) {
    for (const Menu type : HideInSafeHouse) SetMember(_marked, type, on);
}

void MenuSystem::OnWelcome(const Messages::Welcome& welcome) {
    const auto stored = welcome.Storage.Data.find(std::string(StorageKey));
    // With nothing stored yet, a player online starts with these menus marked, and in the other
    // modes with none.
    if (stored == welcome.Storage.Data.end() || stored->second.empty())
        return MarkAll(GameManager::ClusterMode == ClusterMode::Online);

    const auto marks = Json::Read<Marks>(stored->second);
    if (!marks) return MarkAll(true);
    for (const auto& [name, on] : *marks) {
        const auto type = TryEnum<Menu>(name);
        // One unknown name gives up the stored marks: all the menus of the list become marked,
        // whatever the entries before it said.
        if (!type) return MarkAll(true);
        SetMember(_marked, *type, on);
    }
}

// Stores names instead of numbers, so enumerators may be reordered, but renaming one makes
// OnWelcome mark everything. Unmarked menus are written as false, which keeps them apart from a
// storage that was never written.
void MenuSystem::SaveMarks() const {
    Marks marks;
    for (const Menu type : HideInSafeHouse) marks[std::string(EnumName(type))] = _marked.contains(type);
    Connections::Frontend().Send(Messages::SetStorageItem{.Key = StorageKey, .Value = Json::WriteToBytes(marks)});
}

} // namespace Tarvish
