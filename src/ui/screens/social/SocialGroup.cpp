/*
 * Runs the friends screen and the notices about friend requests. The social system holds the
 * record of friends; each SocialUpdated leads to OnSocialUpdated, which marks the request tab and,
 * while the screen is open, reveals it and passes the record to the refreshers that pages added
 * through AddOnUpdated. The friend operations go the other way, from a page's button to the social
 * system, and tell the player of the result in a callback. The hooks registered at load work
 * without the screen, and reach it through OpenOnTab when a notice is tapped.
 */
#include "ui/screens/social/SocialGroup.h"

#include "actors/player/PlayerInfo.h"
#include "core/text/L10N.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/StackableAlarm.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/social/BlockPopup.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(SocialGroup, _mainWidget, _tabs, _menuPages);

using L10N::T::_;

namespace {

constexpr float MessageSeconds = 3;
constexpr float AlarmSeconds = 1.8f;
constexpr int FreqSize = 21;
constexpr int BoxFreqSize = 24;

struct MenuTab {
    const char* Caption;
    const char* Icon;
};

// The order must match both MenuType and the pages in _menuPages, because one index serves as tab,
// page and enum value. The captions are only marked for translation here; OnAwake translates them
// when it builds the tabs.
constexpr MenuTab MenuTabs[] = {
    {L10N::T::N_("내 친구"), "friends_list"},
    {L10N::T::N_("친구 추가"), "friends_add"},
    {L10N::T::N_("친구 관리"), "friends_info"},
};

SocialSystem& Social() {
    return *SocialSystem::Instance();
}

/// The cached player, when the cache holds a real one.
const PlayerInfo* Cached(const std::string& entityId) {
    // The pointer returned owns nothing, so callers use it at once and keep only text made from
    // it.
    const auto& info = PlayerInfoManager::Instance()->GetCachedPlayerInfoOrEmpty(entityId);
    return info->Valid ? info.get() : nullptr;
}

/// Shows the message with the player's name and frequency, when the player is known.
void SayAbout(const std::string& entityId, std::string_view text) {
    // A player who is not in the cache gets no message, rather than one without a name.
    if (const PlayerInfo* info = Cached(entityId))
        UIManager::SystemMsg(L10N::T::Format(_(text), info->GetNameFreq(FreqSize)), MessageSeconds);
}

// Fits the player request to the form that the stacking alarms call: the key comes back with the
// info and a flag that tells whether the info is real.
void FetchPlayer(const std::string& entityId,
                 std::function<void(const std::string&, const std::shared_ptr<const PlayerInfo>&, bool)> done) {
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        entityId,
        {Forever(), [entityId, done](const PlayerInfoManager::Info& info) { done(entityId, info, info->Valid); }});
}

using Alarm = AsyncStackableAlarm<std::string, std::shared_ptr<const PlayerInfo>>;

PortraitArgument PortraitOf(const std::shared_ptr<const PlayerInfo>& info) {
    return info->GetPortraitArgument();
}

// Does nothing when no such screen exists; a screen that exists but is closed is opened by
// OpenTab.
void OpenOnTab(SocialGroup::MenuType tab) {
    if (auto* screen = UIManager::FindScript<SocialGroup>()) screen->OpenTab(tab);
}

// The constant exists so that the registration runs at load. The social system may not exist yet
// at that point, so the lambda looks for it at each call and answers null without it.
const bool badge = ScreenHooks::AddBadge(
    "SocialGroup", []() -> Notification* { return SocialSystem::HasInstance() ? &Social().FriendRequests : nullptr; });

// The notices of friend requests received, each player's once a scene, and of requests accepted.
const bool hooked = ScreenHooks::Add("SocialGroup", [](const Owner& owner) {
    // Shared, because the handler below captures it and so keeps it alive for as long as the
    // handler itself.
    auto requested = std::make_shared<Alarm>(
        "FriendRequested", FetchPlayer,
        [](const std::shared_ptr<const PlayerInfo>& info, int count) {
            const std::string name = info->GetNameFreq(FreqSize);
            // The count includes the player named, hence the minus one: three requests read as one
            // name and 2 others.
            return count >= 2 ? _("{0} 님 외 {1}명 에게 친구요청을 받았습니다", name, count - 1)
                              : _("{0} 님의 친구요청을 받았습니다", name);
        },
        PortraitOf, true, AlarmSeconds,
        [](const std::shared_ptr<const PlayerInfo>&) { OpenOnTab(SocialGroup::MenuType::Add); });
    auto told = std::make_shared<std::set<std::string>>();
    Social().FriendRequested.Add(&owner, [requested, told](const std::string& entityId) {
        // The order of the two tests matters: while these alarms are ignored the id is not
        // recorded, so a later request from the same player can still be announced.
        if (SocialSystem::IgnoreFriendReqestedAlarm() || !told->insert(entityId).second) return;
        requested->Add(entityId);
    });
    Social().FriendRequestAccepted.Add(&owner, [&owner](const std::string& entityId) {
        PlayerInfoManager::Instance()->RequestPlayerInfo(
            entityId, {&owner, [&owner](const PlayerInfoManager::Info& info) {
                           // The alarm group is looked up when the answer arrives, which may be
                           // well after the request.
                           if (!info->Valid || !UIManager::Alarm()) return;
                           UIManager::Alarm()->ShowNotify(SocialGroup::AcceptedText(*info), info->GetPortraitArgument(),
                                                          true, AlarmSeconds,
                                                          {&owner, [] { OpenOnTab(SocialGroup::MenuType::List); }});
                       }});
    });
});

} // namespace

// The name is a player's own text, so it is escaped to keep its characters from being read as
// markup.
std::string SocialGroup::AcceptedText(const PlayerInfo& info) {
    return _("{0} 님이 친구요청을 수락했습니다", EscapeMarkup(info.Name));
}

// Defined here and not in the header, where the alarm type is only declared: the unique_ptr to it
// needs the complete type to be destroyed.
SocialGroup::SocialGroup() = default;
SocialGroup::~SocialGroup() = default;

void SocialGroup::OnAwake() {
    UIBase::OnAwake();
    _tabs->BeginLoad();
    for (std::size_t index = 0; index < _menuPages.size(); ++index) {
        // Every page gets a tab, so that tab and page indices stay equal; a fourth page, beyond
        // the three captions, would get a blank one.
        if (index < std::size(MenuTabs))
            _tabs->Add(MenuTabs[index].Icon, _(MenuTabs[index].Caption));
        else
            _tabs->Add("", std::string());
    }
    _tabs->EndLoad();
    _tabs->Clicked.Add(this, [this](int index) {
        if (index != -1) SelectMenu(index);
    });
    _friendAcceptAlarms = std::make_unique<Alarm>(
        "FriendAccept", FetchPlayer,
        [](const std::shared_ptr<const PlayerInfo>& info, int count) {
            const std::string name = info->GetNameFreq(FreqSize);
            return count >= 2 ? _("<em>{0}</em> 님 외 {1}명과 친구가 되었습니다.", name, count - 1)
                              : _("<em>{0}</em> 님과 친구가 되었습니다.", name);
        },
        PortraitOf, true, AlarmSeconds);
    Social().FriendRequestAccepted.Add(this, &SocialGroup::OnFriendRequestAccepted);
    Social().SocialUpdated.Add(this, &SocialGroup::OnSocialUpdated);
    // The event tells only of later changes, so the record already held is applied once by hand.
    OnSocialUpdated();
}

void SocialGroup::SelectMenu(int index) {
    if (index < 0 || index >= static_cast<int>(_menuPages.size())) return;
    _selectedMenu = static_cast<MenuType>(index);
    _tabs->Select(index);
    for (int page = 0; page < static_cast<int>(_menuPages.size()); ++page)
        if (_menuPages[page]) _menuPages[page]->SetActive(page == index);
}

// The tab is stored before opening because TryOpen selects whatever _selectedMenu holds.
void SocialGroup::OpenTab(MenuType type) {
    _selectedMenu = type;
    if (IsOpened()) return SelectMenu(static_cast<int>(type));
    UIBase::Open();
}

bool SocialGroup::TryOpen() {
    if (!UIBase::TryOpen()) return false;
    // Hidden until OnSocialUpdated restores the alpha, so that the lists do not appear with old
    // content and then change. The callback below deals only with a missing answer; a record that
    // arrives is shown through SocialUpdated.
    _mainWidget->SetAlpha(0);
    SelectMenu(static_cast<int>(_selectedMenu));
    // Unanswered, the screen shows the lists as the last record left them rather than staying blank: the
    // connection has told the player that the server did not answer.
    Social().GetSocial({this, [this](const Messages::Social* social) {
                            if (!social) OnSocialUpdated();
                        }});
    return true;
}

// False keeps the screen open. With entries A and B, the first Back runs B, the second A, and the
// third closes the screen.
bool SocialGroup::TryClose() {
    if (_closeStack.empty()) return UIBase::TryClose();
    // Moved out and popped before it runs, so the action may add or remove entries, its own key
    // included, without disturbing the function being run.
    auto action = std::move(_closeStack.back().second);
    _closeStack.pop_back();
    if (action) action();
    return false;
}

// A replaced entry keeps its place: adding A again to A, B leaves B as the next to run.
void SocialGroup::AddCloseStack(const std::string& key, std::function<void()> action) {
    const auto found = std::ranges::find(_closeStack, key, &decltype(_closeStack)::value_type::first);
    if (found != _closeStack.end())
        found->second = std::move(action);
    else
        _closeStack.emplace_back(key, std::move(action));
}

// Drops the entry without running its action; an unknown key is ignored.
void SocialGroup::RemoveCloseStack(const std::string& key) {
    const auto found = std::ranges::find(_closeStack, key, &decltype(_closeStack)::value_type::first);
    if (found != _closeStack.end()) _closeStack.erase(found);
}

void SocialGroup::AddOnUpdated(Owner* owner, Refresher refresher) {
    // This call must come first, as the next line moves the refresher away.
    refresher(Social().Social());
    _updated.Add(owner, std::move(refresher));
}

void SocialGroup::OnSocialUpdated() {
    const Messages::Social& social = Social().Social();
    if (IconTabWidget* tab = _tabs->Get(static_cast<int>(MenuType::Add)))
        tab->NotificationOn(!social.ReceivedFriendRequests.empty(), Social().FriendRequests.GetType());
    // The tab's mark above is kept current even while closed; the pages are refreshed only while
    // open.
    if (!IsOpened()) return;
    _mainWidget->SetAlpha(1);
    // The page is made active before the refreshers run on the record.
    SelectMenu(static_cast<int>(_selectedMenu));
    _updated.Raise(social);
}

// Asks for a fresh record, which comes back through SocialUpdated. A closed screen can skip this,
// since TryOpen asks anyway.
void SocialGroup::OnFriendRequestAccepted(const std::string&) {
    if (IsOpened()) Social().GetSocial();
}

// The name joins the alarm only from the callback, and the alarm gathers several acceptances into
// one notice, which suits AcceptAllFriend.
void SocialGroup::AcceptFriend(const std::string& entityId) {
    Social().AcceptFriendRequest(entityId, {this, [this, entityId] { _friendAcceptAlarms->Add(entityId); }});
}

void SocialGroup::AcceptAllFriend() {
    // Walks a copy, because accepting may change the record's list during the loop.
    for (const std::string& entityId : std::vector(Social().Social().ReceivedFriendRequests)) AcceptFriend(entityId);
}

void SocialGroup::RejectFriend(const std::string& entityId) {
    Social().RefuseFriendRequest(
        entityId, {this, [entityId] { SayAbout(entityId, "<em>{0}</em> 님의 친구요청을 거절했습니다."); }});
}

void SocialGroup::RejectAllFriend() {
    // A copy for the same reason as in AcceptAllFriend.
    for (const std::string& entityId : std::vector(Social().Social().ReceivedFriendRequests)) RejectFriend(entityId);
}

void SocialGroup::RequestFriend(const std::string& entityId) {
    Social().RequestFriend(entityId, true,
                           {this, [entityId] { SayAbout(entityId, "<em>{0}</em> 님에게 친구요청을 보냈습니다."); }});
}

void SocialGroup::CancelFollow(const std::string& entityId) {
    Social().Follow(entityId, false,
                    {this, [entityId] { SayAbout(entityId, "<em>{0}</em> 님을 즐겨찾기에서 제거했습니다."); }});
}

// Unblocks nothing itself: it hands the player to the block popup, and only when the cache holds
// valid info.
void SocialGroup::CancelBlock(const std::string& entityId) {
    const auto& info = PlayerInfoManager::Instance()->GetCachedPlayerInfoOrEmpty(entityId);
    if (!info->Valid) return;
    BlockPopup* popup = UIManager::Popup()->Tooltip<BlockPopup>();
    popup->Set(info, {});
    popup->Show();
}

void SocialGroup::CancelRequest(const std::string& entityId) {
    const PlayerInfo* info = Cached(entityId);
    if (!info) return;
    // All three texts are made before the box opens and captured by value, since the player
    // answers later and the cached info might be gone by then.
    const std::string question =
        _("<em>{0}</em> 님이 수락 대기중인 친구 요청을 취소하시겠습니까?", info->GetNameFreq(BoxFreqSize));
    const std::string succeeded =
        _("<em>{0}</em> 님이 수락 대기중인 친구 요청을 취소했습니다.", info->GetNameFreq(FreqSize));
    const std::string failed = _("친구 요청을 취소할 수 없습니다.");
    UIManager::GetMessageBox()->Show(
        question,
        MessageBox::OnOkCancel{this,
                               [this, entityId, succeeded, failed](bool confirmed) {
                                   if (!confirmed) return;
                                   Social().CancelFriendRequest(
                                       entityId,
                                       {this, [succeeded] { UIManager::SystemMsg(succeeded, MessageSeconds); }},
                                       {this, [failed] { UIManager::SystemMsg(failed, MessageSeconds); }});
                               }},
        _("네"), _("아니오"));
}

} // namespace Tarvish
