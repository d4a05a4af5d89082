/*
 * Ties menu entries to screens through a table of template names, and works out from it what is
 * offered, which badge an entry has and what its key does. An entry may be a category, a direct
 * action or a screen, and the functions branch on that. GetScript may make the screen, so the
 * check of what is offered goes by names alone. Category badges live in one map until the game
 * resets; they are filled when first asked for and again by RefreshCategoryMenuNotification.
 */
#include "ui/screens/menu/MenuHelper.h"
#include "logic/notices/NoticeSystem.h"

#include "app/GameManager.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "logic/menu/MenuContainer.h"
#include "logic/menu/MenuSystem.h"
#include "logic/notification/NotificationContainer.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/toolkit/widgets/UIRoot.h"

#include <algorithm>
#include <map>

namespace Tarvish {

namespace {

/// The names of the screens' templates.
const std::map<MenuType, std::string_view> Screens{
    {MenuType::Character, "CharacterInfoGroup"},
    {MenuType::CharacterOnMenu, "CharacterInfoGroup"},
    {MenuType::Skill, "SkillGroup"},
    {MenuType::Inventory, "InventoryGroup"},
    {MenuType::Craft, "RecipeSelectorGroup"},
    {MenuType::Market, "MarketGroup"},
    {MenuType::WarpShop, "MarketGroup"},
    {MenuType::Social, "SocialGroup"},
    {MenuType::Mail, "MailGroup"},
    {MenuType::Screenshot, "ScreenCaptureGroup"},
    {MenuType::Config, "ConfigGroup"},
    {MenuType::Encyclopedia, "EncyclopediaGroup"},
    {MenuType::Clan, "ClanGroup"},
    {MenuType::Faction, "FactionGroup"},
    {MenuType::Timeline, "TimelineLogGroup"},
    {MenuType::Pet, "PetGroup"},
    {MenuType::Estate, "EstateGroup"},
    {MenuType::Shop, "ShopGroup"},
    {MenuType::Event, "EventGroup"},
    {MenuType::Quest, "QuestGroup"},
    {MenuType::LearningGuide, "LearningGuideGroup"},
    {MenuType::Party, "PartyGroup"},
    {MenuType::PlayerSelection, "PlayerSelectionGroup"},
    {MenuType::PvpIsland, "PvpIslandGroup"},
    {MenuType::Story, "StoryGroup"},
    {MenuType::StoryOnMenu, "StoryGroup"},
    {MenuType::WorldMap, "WorldMapGroup"},
    {MenuType::Music, "MusicEditorGroup"},
    {MenuType::MusicOnMenu, "MusicEditorGroup"},
};

constexpr MenuType DirectActions[] = {MenuType::Notice, MenuType::OfficialCommunity, MenuType::Offerwall,
                                      MenuType::Connect, MenuType::MoveToTitle};

std::map<MenuType, Notification::Container>& CategoryBadges() {
    // Adding to a std::map leaves its other elements in place, so a pointer to a category's badge
    // holds while more categories are added. It ends with GameManager::Reset, which clears the
    // map. The second static registers that handler just once, on the first call.
    static std::map<MenuType, Notification::Container> badges;
    [[maybe_unused]] static const bool clearsOnReset =
        (GameManager::Reset.Add(Forever(), [] { badges.clear(); }), true);
    return badges;
}

void RefillBadge(MenuType category) {
    Notification::Container& badge = CategoryBadges()[category];
    badge.BeginSetting();
    // Emptied first, so that a child which is no longer offered drops out of the sum. The badge is
    // refilled in place, which keeps pointers to it valid.
    badge.ClearChild();
    for (const MenuType child : MenuHelper::Offered(MenuContainer::GetChildren(category)))
        badge.AddChild(MenuHelper::GetNotification(child));
    badge.EndSetting();
}

} // namespace

UIBase* MenuHelper::GetScript(MenuType type) {
    const std::string_view name = ScreenName(type);
    const Node* node = name.empty() ? nullptr : UIManager::FindTransform(name);
    return node ? node->Get<UIBase>() : nullptr;
}

UIBase* MenuHelper::FindMadeScript(MenuType type) {
    const std::string_view name = ScreenName(type);
    const UIRoot* root = name.empty() ? nullptr : UIManager::GetUIRoot();
    const Node* node = root ? root->GetNode()->Find(name) : nullptr;
    return node ? node->Get<UIBase>() : nullptr;
}

std::string_view MenuHelper::ScreenName(MenuType type) {
    const auto screen = Screens.find(type);
    return screen == Screens.end() ? std::string_view() : screen->second;
}

Notification* MenuHelper::GetNotification(MenuType type) {
    if (type == MenuType::Notice) return NoticeSystem::Instance()->GetNotification();
    if (MenuContainer::HasChildren(type)) {
        // Only the first request fills the badge here; later ones get the stored one with the
        // children it had.
        if (!CategoryBadges().contains(type)) RefillBadge(type);
        return &CategoryBadges()[type];
    }
    // A screen that is yet to be made is made only if it keeps a badge; most leave theirs to their system.
    const std::string_view name = ScreenName(type);
    if (name.empty() || !UIManager::HasScreen(name)) return nullptr;
    // A badge from the hooks ends the search before any screen is looked at. Otherwise the cast of
    // the probe decides whether GetScript, which may make the screen, is called at all.
    if (Notification* badge = ScreenHooks::Badge(name)) return badge;
    const Node* probe = UIManager::ProbeScreen(name);
    if (!probe || !dynamic_cast<INotificationable*>(probe->Get<UIBase>())) return nullptr;
    auto* holder = dynamic_cast<INotificationable*>(GetScript(type));
    return holder ? holder->GetNotification() : nullptr;
}

void MenuHelper::RefreshCategoryMenuNotification() {
    for (const MenuType type : MenuContainer::FirstDepthMenus()) {
        if (MenuContainer::HasChildren(type)) RefillBadge(type);
    }
}

bool MenuHelper::IsOffered(MenuType type) {
    // A category goes by its children alone: one offered child is enough, and without any it is
    // not offered.
    if (MenuContainer::HasChildren(type)) return std::ranges::any_of(MenuContainer::GetChildren(type), IsOffered);
    if (!MenuSystem::Instance()->IsEnabled(type)) return false;
    // Direct actions have no screen name, so they must be accepted before the test below turns
    // them away.
    if (std::ranges::count(DirectActions, type) > 0) return true;
    const std::string_view name = ScreenName(type);
    return !name.empty() && UIManager::HasScreen(name);
}

std::vector<MenuType> MenuHelper::Offered(std::span<const MenuType> types) {
    std::vector<MenuType> offered;
    std::ranges::copy_if(types, std::back_inserter(offered), IsOffered);
    return offered;
}

bool MenuHelper::IsEnabledMenu(const UIBase& screen) {
    bool hasEntry = false;
    // Entries can share a screen, as Character and CharacterOnMenu do, and one enabled entry is
    // enough. A screen that no entry names counts as enabled.
    for (const auto& [type, name] : Screens) {
        if (name != screen.GetNode()->Name) continue;
        if (MenuSystem::Instance()->IsEnabled(type)) return true;
        hasEntry = true;
    }
    return !hasEntry;
}

bool MenuHelper::MayReach(const UIBase& screen) {
    if (IsEnabledMenu(screen)) return true;
    // The message below tells the player to join an online server, so in online play the refusal
    // is silent.
    if (GameManager::ClusterMode == ClusterMode::Online) return false;
    for (const auto& [type, name] : Screens) {
        if (name != screen.GetNode()->Name || !MenuSystem::IsHiddenMenu(type)) continue;
        UIManager::SystemMsg(
            L10N::T::_("{0} 메뉴는 온라인 서버에 접속했을 때만 열 수 있습니다.", L10N::T::GetName(type)));
        // Several entries may name this screen, but one message is enough.
        break;
    }
    return false;
}

void MenuHelper::Open(MenuType type, bool immediately) {
    UIBase* screen = GetScript(type);
    if (!screen) return;
    // SoftOpen is changed for this opening only and put back after it. `immediately` can switch it
    // off but never on: true becomes false, and false stays false whatever is passed.
    const bool softOpen = std::exchange(screen->SoftOpen, screen->SoftOpen && !immediately);
    screen->Open();
    screen->SoftOpen = softOpen;
    if (auto* menu = UIManager::FindScript<MenuListGroupBase>()) menu->MenuOpened.Raise(type);
}

void MenuHelper::Toggle(MenuType type, bool immediately) {
    if (UIBase* screen = GetScript(type); screen && screen->IsOpened())
        screen->Close();
    else
        Open(type, immediately);
}

void MenuHelper::SetLastOpendUI(MenuType type) {
    if (auto* menu = UIManager::FindScript<MenuListGroupBase>())
        menu->SetLastOpenUI(IconMap::Get(type), GetScript(type));
}

void MenuHelper::SayOnlyOnIsland() {
    // The train has none of the island's screens; its keys say when they open rather than seem broken. A screen over
    // the train, such as the creator, uses none of them either, and the words would only lie over what it asks.
    if (!UIBase::HasOpenedFullscreenUI()) UIManager::SystemMsg(L10N::T::_("섬에 도착하면 쓸 수 있습니다."));
}

void MenuHelper::OnShortcut(MenuType type) {
    // Answered before GetScript, so that a key pressed in the prologue makes no screen.
    if (GameManager::IsPrologueMode) return SayOnlyOnIsland();
    UIBase* screen = GetScript(type);
    if (!screen || !MayReach(*screen)) return;
    // Closes another screen that is in the way, but not the entry's own: that one must still be
    // open for Toggle to close it, or the key would open it again.
    if (UIBase::HasOpenedUI() && UIBase::CurrentUI() != screen) UIBase::CloseUI();
    Toggle(type);
    // A screen that refused to open (and said why) is not one to offer again.
    if (screen->IsOpened()) SetLastOpendUI(type);
}

} // namespace Tarvish
