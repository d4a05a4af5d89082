// The alarms and the main menu, as on a creative island.
#include "Samples.h"
#include "actors/portraits/PortraitBuilder.h"
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "core/text/L10N.h"
#include "logic/menu/MenuSystem.h"
#include "offline/net/GameServer.h"
#include "offline/saves/WorldContext.h"
#include "offline/server/Server.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/AlarmNewsWidget.h"
#include "ui/screens/alarms/SaveFailure.h"
#include "ui/screens/finder/TryKnockLoaclNetwork.h"
#include "ui/screens/finder/VisitEndedNotice.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/screens/menu/MenuWidget.h"
#include "ui/screens/messagebox/MessageBox.h"

namespace Tarvish::Gallery {

namespace {

void FillAlarms(Node& screen) {
    constexpr float Seconds = 10;
    const std::string gift = L10N::T::_("선물이 지급되었습니다. 우편함을 확인해주세요.");
    AlarmGroup& alarms = *screen.Get<AlarmGroup>();
    alarms.PushMessage({}, L10N::T::_("요청을 처리하지 못했습니다."), Seconds);
    alarms.PushMessage({}, gift, Seconds);
    alarms.ShowNotify(gift, "icon_mainhud_mail", true, Seconds, {&alarms, [] {}});
    alarms.ShowNotify(gift, "icon_mainhud_shop", false, Seconds);
    alarms.ShowNotify("<em>Mina [icon=friends_add]</em>", PortraitBuilder::MakeRandomArgument(false, 3), false,
                      Seconds);
    screen.GetInChildren<AlarmNewsWidget>()->Register("news", gift, -1, 1e9, Seconds);
}

void EnableAllMenus() {
    GameManager::ClusterMode = ClusterMode::Editable;
    for (const MenuType type : EnumValues<MenuType>()) MenuSystem::Instance()->EnableMenu(type, true);
    GameManager::ClusterMode = ClusterMode::Online;
}

/// The strips follow the full screen that is open: here the bag, from the menu's entry.
void OpenBagUnderTheStrip(Node&) {
    EnableAllMenus();
    MenuHelper::Open(MenuType::Inventory, true);
}

void OpenMenu(Node& screen) {
    EnableAllMenus();
    screen.Get<MenuListGroupBase>()->Open();
}

/// Online, the menu's banners of the brawl island, the instruments and the journal, beside the shop's promotion. An
/// online island lists the character, the instruments and the journal under their categories, and not also as the
/// offline menu's own entries.
void OpenMenuWithBanners(Node& screen) {
    EnableAllMenus();
    for (const MenuType type :
         {MenuType::Character, MenuType::PvpIsland, MenuType::Music, MenuType::Story, MenuType::Shop})
        MenuSystem::Instance()->EnableMenu(type, true, false);
    for (const MenuType type : {MenuType::CharacterOnMenu, MenuType::MusicOnMenu, MenuType::StoryOnMenu})
        MenuSystem::Instance()->EnableMenu(type, false);
    screen.Get<MenuListGroupBase>()->Open();
}

/// The to-dos opened, beside their entry: lying, they stand lifted to end above the banners.
void OpenToDos(Node& screen) {
    OpenMenuWithBanners(screen);
    if (MenuWidget* category = screen.Get<MenuListGroupBase>()->GetMenuItem(MenuType::CategoryToDo))
        category->Clicked.Raise();
}

/// The menu pinned to the left edge, as its pin leaves it; upright it shows its button, and opens as any. The next
/// sample finds it unpinned again.
void PinMenu(Node& screen) {
    EnableAllMenus();
    screen.Get<MenuListGroupBase>()->ToggleLockMode();
}

void UnpinMenu(Node& screen) {
    auto& menu = *screen.Get<MenuListGroupBase>();
    if (Preferences::GetBool("menu_lock")) menu.ToggleLockMode();
    menu.Close();
}

void AskToLogOut(Node& screen) {
    screen.Get<MessageBox>()->Show(
        L10N::T::_(
            "계정 연동을 하지 않은 상태로 로그아웃하면,\n다시 로그인할 수 없습니다.\n\n정말로 로그아웃하시겠습니까?"),
        MessageBox::OnOkCancel{Forever(), [](bool) {}});
}

/// A question asked while passing notices come and go: the question stays readable.
void AskAmidMessages(Node& screen) {
    AskToLogOut(screen);
    UIManager::SystemMsg(L10N::T::_("요청을 처리하지 못했습니다."), 10);
    UIManager::SystemMsg(L10N::T::_("선물이 지급되었습니다. 우편함을 확인해주세요."), 10);
    UIManager::SystemMsg(L10N::T::_("스태미나가 부족합니다."), 10);
}

/// Home from a visit whose host closed the island, as the own island tells of it.
void VisitEnded(Node& screen) {
    VisitEndedNotice::Show(*screen.Get<MessageBox>(), L10N::T::_("섬 주인이 섬을 닫았습니다."));
}

/// F8 on a visit: the visitor is asked before going home, as the game asks it.
void AskToLeaveVisit(Node&) {
    UIManager::AskToLeaveVisit();
}

/// An island chosen in the finder, or its address typed: the player is asked before setting out, and told what a visit
/// keeps.
void AskToSetOut(Node&) {
    TryKnockLoaclNetwork::ConfirmConnectTo("192.168.0.12");
}

/// Home from a visit that the visitor left.
void VisitLeft(Node& screen) {
    VisitEndedNotice::Show(*screen.Get<MessageBox>(), L10N::T::_("방문을 그만두었습니다."));
}

/// Z with nothing lately come into the bag, and G with nothing to get on, as the passing notices tell of them.
void NothingToDo(Node&) {
    UIManager::SystemMsg(L10N::T::_("최근 가방에 들어온 물건이 없습니다."), 10);
    UIManager::SystemMsg(L10N::T::_("가까이에 탈 것이 없습니다."), 10);
}

/// The island's refusals of a structure's place, as passing notices, three at a time as they show: one naming what
/// stands in the way, and the rest.
void PlacementRefusals(int page) {
    const std::vector<std::vector<std::string>> pages = {
        {L10N::T::_("{0:이} 자리를 차지하고 있습니다. 먼저 치워 주세요.", L10N::T::_("우물")),
         L10N::T::_("이미 다른 것이 자리를 차지하고 있습니다. 먼저 치워 주세요."),
         L10N::T::_("집 안에만 놓을 수 있습니다.")},
        {L10N::T::_("이 집은 그만큼 높지 않습니다."), L10N::T::_("집을 다 지은 뒤에 놓을 수 있습니다."),
         L10N::T::_("그 자리에는 놓을 수 없습니다.")},
        {L10N::T::_("그 자리에는 이미 다른 것이 놓여 있습니다."), L10N::T::_("이 섬에는 더 이상 놓을 수 없습니다.")}};
    for (const std::string& text : pages[page]) UIManager::SystemMsg(text, 10);
}

/// The island's save failing, as the player is told of it, for each cause in their words.
void SaveFailed(Node& screen, std::errc cause) {
    const std::string folder = Offline::WorldContext::MakePath(0, Offline::Server::CreativeKey).parent_path().string();
    screen.Get<MessageBox>()->Show(SaveFailure::Title(), SaveFailure::Describe(folder, std::make_error_code(cause),
                                                                               Offline::GameServer::SaveRetryDelay));
}

/// A new character that the local server could not write, as the creator tells of it.
void CharacterNotSaved(Node& screen) {
    const std::string folder = Offline::WorldContext::MakePath(0, Offline::Server::CreativeKey).parent_path().string();
    screen.Get<MessageBox>()->Show(
        SaveFailure::DescribeUnsavedCharacter(folder, std::make_error_code(std::errc::permission_denied)));
}

void SavedAgain(Node& screen) {
    screen.Get<AlarmGroup>()->ShowNotify(SaveFailure::SavedAgain(), "icon_check", false, 10);
}

const bool registered =
    AddSample("ui/screens/alarms/AlarmGroup", FillAlarms) &&
    AddSample("ui/screens/alarms/AlarmGroup", SavedAgain, "saved_again") &&
    AddSample(
        "ui/screens/messagebox/MessageBox", [](Node& screen) { SaveFailed(screen, std::errc::no_space_on_device); },
        "save_failed_full") &&
    AddSample(
        "ui/screens/messagebox/MessageBox",
        [](Node& screen) { SaveFailed(screen, std::errc::no_such_file_or_directory); }, "save_failed_gone") &&
    AddSample(
        "ui/screens/messagebox/MessageBox", [](Node& screen) { SaveFailed(screen, std::errc::permission_denied); },
        "save_failed_denied") &&
    AddSample("ui/screens/messagebox/MessageBox", CharacterNotSaved, "character_not_saved") &&
    AddSample("ui/screens/messagebox/MessageBox", VisitEnded, "visit_ended") &&
    AddSample("ui/screens/messagebox/MessageBox", AskToLeaveVisit, "leave_visit") &&
    AddSample("ui/screens/messagebox/MessageBox", VisitLeft, "visit_left") &&
    AddSample("ui/screens/messagebox/MessageBox", AskToSetOut, "set_out") &&
    AddSample("ui/screens/alarms/AlarmGroup", NothingToDo, "nothing_to_do") &&
    AddSample(
        "ui/screens/alarms/AlarmGroup", [](Node&) { PlacementRefusals(0); }, "in_the_way") &&
    AddSample(
        "ui/screens/alarms/AlarmGroup", [](Node&) { PlacementRefusals(1); }, "place_refused") &&
    AddSample(
        "ui/screens/alarms/AlarmGroup", [](Node&) { PlacementRefusals(2); }, "place_taken") &&
    AddSample("ui/screens/menu/MenuListGroup", OpenMenu) &&
    AddSample("ui/screens/menu/MenuListGroup", OpenMenuWithBanners, "banners") &&
    AddSample("ui/screens/menu/MenuListGroup", OpenToDos, "to_dos") &&
    [] {
        Samples().push_back({"ui/screens/menu/MenuListGroup", "pinned", PinMenu, {}, false, UnpinMenu});
        return true;
    }() &&
    AddSample("ui/screens/menu/PortraitBottomMenuGroup", OpenBagUnderTheStrip) &&
    AddSample("ui/screens/menu/TitleBarMenuGroup", OpenBagUnderTheStrip) &&
    AddSample("ui/screens/messagebox/MessageBox", AskToLogOut) &&
    AddSample("ui/screens/messagebox/MessageBox", AskAmidMessages, "amid_messages");

} // namespace

} // namespace Tarvish::Gallery
