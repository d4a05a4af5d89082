/*
 * Runs the estate screen: one shared page serves the personal, urban and clan tabs, a clan base
 * page serves the fourth, and two sub-pages can stand in for the tab's page. Opening picks a tab,
 * puts up a loading ring and asks for the licences; the answer, a failed request, the refresh
 * timer and change notices all pass through OnEstateLicenses, which stores the data and lays the
 * current tab out again. A static hook registers the ring entries and the expiry warning. Boarding
 * the tutorial balloon either starts the departure at once or holds the balloon in _airBalloon
 * until the player has confirmed an island.
 */
#include "ui/screens/map/estate/EstateGroup.h"

#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/screens/clan/base/ClanBasePage.h"
#include "ui/screens/social/FavoriteIslandsPage.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleAirBalloon.h"
#include "actors/vehicles/VehicleBase.h"
#include "app/GameManager.h"
#include "core/enums/Enums.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/economy/Costs.h"
#include "data/economy/CurrencyText.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/estates/EstateSystem.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/tutorial/TutorialIslandSystem.h"
#include "net/Connections.h"
#include "net/messages/map/Travel.h"
#include "net/messages/players/Mounts.h"
#include "net/messages/session/Replies.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/links/UriMethods.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/creator/SelectPersonalRegion.h"
#include "ui/screens/map/estate/EstatePage.h"
#include "ui/screens/map/sailing/RecommendRegionPage.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/messagebox/MessageBox.h"

#include <algorithm>
#include <cctype>

namespace Tarvish {

DEFINE_COMPONENT(EstateGroup, _titleWidget, _tabWidget, _mainContainer, _estatePage, _basePage, _recommendRegionPage,
                 _selectPersonalRegion, _favoriteIslandsPage);

namespace {

/// From boarding the tutorial's balloon to its departure.
constexpr float BalloonDepartSeconds = 5;

using L10N::T::_;
using OwnerType = Shared::Estate::OwnerType;
using Currency = Shared::Economy::Currency;

// Durations here are in seconds, like the licence times that they are compared with; a day is 24 x
// 3,600.
constexpr double Day = 86'400;
// A running deposit is mentioned only once a day or less of it remains.
constexpr double WarnDepositSeconds = Day;
// Two hours before ExpiresAt the warning changes to its more urgent wording.
constexpr double WarnExpirySeconds = 7'200;
constexpr float NoticeSeconds = 4;

// Owner kinds without a tab give nullopt, and the base tab is not returned, as it belongs to no
// owner kind. OwnEstateUnderfoot filters on this result, which is what lets TryOpen dereference it
// without a check.
std::optional<EstateGroup::Menu> MenuOf(OwnerType owner) {
    switch (owner) {
    case OwnerType::PersonalPlayer: return EstateGroup::Menu::Personal;
    case OwnerType::Player: return EstateGroup::Menu::Urban;
    case OwnerType::ClanEstate: return EstateGroup::Menu::Clan;
    default: return std::nullopt;
    }
}

// Null when there is no popup group, so callers test the result before attaching or detaching.
LoadingRingWidget* Ring() {
    PopupGroup* popups = UIManager::Popup();
    return popups ? popups->LoadingRing() : nullptr;
}

bool HasClan() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return player && player->HasClan();
}

/// The estate under the player, when it is one of their own of a kind that the screen has a tab for.
EstateSystem::EstatePtr OwnEstateUnderfoot() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || !EstateSystem::HasInstance()) return nullptr;
    auto estate = EstateSystem::GetEstateInfo(player->CurrentTile());
    if (!estate || !estate->IsLocalPlayers() || !MenuOf(estate->OwnerType())) return nullptr;
    return estate;
}

} // namespace

void EstateGroup::OnAwake() {
    UIBase::OnAwake();
    InitOnce();
}

// The flag keeps the handlers from being added twice, which would make one tab click run
// SelectMenu twice.
void EstateGroup::InitOnce() {
    if (_isInit) return;
    _isInit = true;
    if (auto* title = _titleWidget->Object()) title->SetTitle(_("사유지"));
    _tabWidget->TabClicked.Add(this, [this](Menu menu) { SelectMenu(menu, true); });
    _selectPersonalRegion->Selected.Add(this, &EstateGroup::OnPersonalRegionSelected);
}

namespace {

// The ring's entries and the warning of an estate about to run out work whether the screen has been made or not.
const bool hooked = ScreenHooks::Add("EstateGroup", [](const Owner& owner) {
    // The inner lambda holds the owner by reference, so the owner has to outlive this
    // registration. It is registered ahead of the test below, so the warning works even where
    // there is no interaction system.
    UIManager::OnLoadingCurtainHidden({&owner, [&owner] { EstateGroup::CheckWarningEstate(owner); }});
    if (!InteractionSystem::HasInstance()) return;
    InteractionSystem& interactions = *InteractionSystem::Instance();
    // The entry is offered only while the player stands on an estate of their own that has a tab.
    // Opening from it passes no menu: TryOpen looks at the tile again and picks the matching tab.
    interactions.RegisterContextActionFinder({&owner, [](std::vector<InteractionMenuData>& result) {
                                                  if (OwnEstateUnderfoot())
                                                      result.emplace_back(InteractionData::Interaction::EstateMenu);
                                              }});
    interactions.AddInteractionHandler(InteractionData::Interaction::EstateMenu,
                                       {&owner, [](InteractionObject*) { UIManager::Open<EstateGroup>(); }});
    interactions.AddInteractionHandler(InteractionData::Interaction::DepartTutorialAirballoon,
                                       ScreenHooks::ToScreen(owner, &EstateGroup::BoardAirBalloon));
});

} // namespace

void EstateGroup::BoardAirBalloon(InteractionObject* target) {
    Artifact* structure = target && target->Target() ? target->Target()->GetInParents<Artifact>() : nullptr;
    if (!structure) return;
    // The answer comes through a callback, and the structure may be gone by then; the Ref lets the
    // callback notice that and stop.
    Ref<Artifact> balloon = structure;
    EstateSystem::GetPersonalRegionInfo({this, [this, balloon](const Messages::PersonalRegionInfo& info) {
                                             if (!balloon) return;
                                             if (info.PersonalRegion) return AirBalloonLeaving(*balloon);
                                             // It waits for the choice on the personal tab's picker.
                                             _airBalloon = balloon;
                                             // _airBalloon has to be set before this call, because
                                             // TryOpen reads it to skip the menu lock.
                                             Open(Menu::Personal);
                                         }});
}

void EstateGroup::AddUriMethods(UriMethods& methods) {
    methods.Add("RecommendedRegion", this, &EstateGroup::RecommendRegion);
    methods.Add("{menu}", this, &EstateGroup::SelectMenuUri);
    UIBase::AddUriMethods(methods);
}

void EstateGroup::SelectMenuUri(const std::string& token) {
    // Only a name: the enum's reader would also take a number.
    if (token.empty() || std::isdigit(static_cast<unsigned char>(token[0])) || token[0] == '-') return;
    // "Clan" opens the clan tab, while "2" and "-1" were turned away above. A name that is no menu
    // does nothing.
    if (const auto menu = TryEnum<Menu>(token)) Open(*menu);
}

void EstateGroup::RecommendRegion() {
    // Opening lays the tab's page out; the recommended regions then take its place.
    UIBase::Open();
    // While the licences are loading the page is shown with false. HasBack is set by then, so
    // OnEstateLicenses shows this page again with true instead of replacing it with the tab.
    ShowRecommendedRegionPage();
}

// An open screen just changes its tab. A closed one leaves the wish in _forceSelectMenu, since
// TryOpen has no parameter to receive it.
void EstateGroup::Open(Menu menu) {
    if (IsOpened()) {
        SelectMenu(menu, true);
        return;
    }
    _forceSelectMenu = menu;
    UIBase::Open();
}

// The tab is chosen in this order: the one asked for, the one of the player's own estate
// underfoot, the one selected last. A player standing on their clan's estate gets the clan tab,
// unless Open was called with another menu.
bool EstateGroup::TryOpen() {
    Menu menu = SelectedMenu;
    if (_forceSelectMenu) {
        // Taking the value out clears it, even if the opening is refused below, so it can't decide
        // the tab of a later opening.
        menu = *std::exchange(_forceSelectMenu, std::nullopt);
    } else if (const auto estate = OwnEstateUnderfoot()) {
        menu = *MenuOf(estate->OwnerType());
    }
    // The tutorial island's balloon opens the personal tab for its choice even where the estate menu is locked.
    if (!_airBalloon && !MenuHelper::IsEnabledMenu(*this)) return false;
    // Set before SelectMenu, which then only marks the tab. Otherwise the pages would be laid out
    // with the licences of the previous opening.
    _loading = true;
    SetChildrenActive(true);
    HidePages(nullptr);
    if (LoadingRingWidget* ring = Ring()) ring->AttachToWidget(_mainContainer->GetNode());
    // Only the base tab can be refused, for a player without a clan; the urban tab then takes its
    // place.
    if (!SelectMenu(menu, true)) SelectMenu(Menu::Urban, true);
    EstateSystem::GetEstateLicenses({this, &EstateGroup::OnEstateLicenses}, {this, &EstateGroup::OnLicencesFailed});
    // With a balloon waiting, the base class is not asked and so can't refuse the opening.
    return _airBalloon || UIBase::TryOpen();
}

// Closing from a sub-page is one step back: once the licences are in, SelectMenu lays the tab out
// again, HidePages clears HasBack, and false keeps the screen open. The next close then goes
// through.
bool EstateGroup::TryClose() {
    if (HasBack.Value()) {
        SelectMenu(SelectedMenu, true);
        return false;
    }
    if (LoadingRingWidget* ring = Ring()) ring->DetachFromWidget(_mainContainer->GetNode());
    // Zero means that no refresh is due, so OnUpdate sends nothing.
    _nextUpdateAt = 0;
    return UIBase::TryClose();
}

// Every change of the licences ends here. An answer that arrives after the screen has closed is
// dropped, since the next opening asks again.
void EstateGroup::OnEstateLicenses(const Messages::EstateLicenses& licenses) {
    if (!IsOpened()) return;
    _licenses = licenses;
    const double now = Connections::Frontend().GetPredictedServerTime();
    std::optional<double> next;
    for (const auto* license : {&licenses.PersonalEstate, &licenses.UrbanEstate, &licenses.ClanEstate}) {
        if (!*license) continue;
        // The result so far goes back in as a candidate, so the loop reduces the dates of all the
        // licences to a single time.
        next = EstateSystem::GetEarlyTime(
            now, {next, (*license)->ActivatedAt, (*license)->ExpiresAt, (*license)->ProtectedUntil});
    }
    if (licenses.ClanCargoWarphole && licenses.ClanCargoWarphole->BattleInfo) {
        const auto& battle = *licenses.ClanCargoWarphole->BattleInfo;
        next = EstateSystem::GetEarlyTime(now, {next, battle.CycleProtectionUntil, battle.CycleUntil});
    }
    // Turns a server time into one on the engine's clock, which OnUpdate compares with. With now
    // at 1,000,000, next at 1,000,060 and Time::Now() at 300, the refresh is due at 360.
    _nextUpdateAt = next ? static_cast<float>(*next - now + Time::Now()) : 0;
    // The largest size must not be below the current one: a recorded 4 with a licence of 6 becomes
    // 6, a recorded 9 stays 9, and without a licence the record is left as it is.
    const auto largest = [](int& size, const std::optional<Messages::EstateLicense>& license) {
        if (license) size = std::max(size, license->Size);
    };
    largest(_licenses.LargestPersonalEstateSize, _licenses.PersonalEstate);
    largest(_licenses.LargestUrbanEstateSize, _licenses.UrbanEstate);
    largest(_licenses.LargestClanEstateSize, _licenses.ClanEstate);
    bool moveToMain = false;
    // Only the first answer after an opening passes moveToMain as true; later refreshes lay the
    // tab out with false.
    if (_loading) {
        _loading = false;
        if (LoadingRingWidget* ring = Ring()) ring->DetachFromWidget(_mainContainer->GetNode());
        moveToMain = true;
    }
    // A sub-page that the player went to stays; the tab's page is laid out again on the way back.
    if (HasBack.Value()) {
        // HasBack may also stand for the favourite islands, so the node is checked before the
        // recommended page is shown again.
        if (_recommendRegionPage->GetNode()->IsActiveSelf()) _recommendRegionPage->Show(true);
        return;
    }
    SelectMenu(SelectedMenu, moveToMain);
}

void EstateGroup::OnLicencesFailed() {
    // Refused, or not answered in time: the pages show what the screen knew, and the player hears why.
    if (!IsOpened() || !_loading) return;
    UIManager::SystemMsg(_("사유지 정보를 불러오지 못했습니다."), NoticeSeconds);
    // Going through the usual handler clears _loading and detaches the ring. Without that,
    // SelectMenu would keep returning early and the pages would stay hidden.
    OnEstateLicenses(Messages::EstateLicenses(_licenses));
}

void EstateGroup::OnUpdate() {
    if (!IsOpened()) return;
    if (_nextUpdateAt <= 0 || Time::Now() < _nextUpdateAt) return;
    // Cleared before the request goes out, so the frames until the answer don't each send another.
    // The answer sets the next time.
    _nextUpdateAt = 0;
    EstateSystem::GetEstateLicenses({this, &EstateGroup::OnEstateLicenses});
}

// False means that the base tab was refused; SelectedMenu and the marked tab are then unchanged.
bool EstateGroup::SelectMenu(Menu menu, bool moveToMain) {
    if (menu == Menu::Base && !HasClan()) {
        UIManager::SystemMsg(_("부족에 가입하면 이용 가능합니다."), NoticeSeconds);
        return false;
    }
    SelectedMenu = menu;
    _tabWidget->SelectTab(menu);
    // The choice is remembered but no page is laid out yet; OnEstateLicenses calls again with
    // SelectedMenu once the data is there.
    if (_loading) return true;
    EstatePage& page = *_estatePage;
    switch (menu) {
    case Menu::Personal:
        // The three estate tabs share this page, so changing between them only shows it with
        // another owner, licence and largest size. The personal tab alone also passes the urban
        // warphole's tile.
        page.Show(OwnerType::PersonalPlayer, _licenses.PersonalEstate, _licenses.LargestPersonalEstateSize, moveToMain,
                  _licenses.UrbanWarpholeTile);
        HidePages(page.GetNode());
        break;
    case Menu::Urban:
        page.Show(OwnerType::Player, _licenses.UrbanEstate, _licenses.LargestUrbanEstateSize, moveToMain, {});
        HidePages(page.GetNode());
        break;
    case Menu::Clan:
        page.Show(OwnerType::ClanEstate, _licenses.ClanEstate, _licenses.LargestClanEstateSize, moveToMain, {});
        HidePages(page.GetNode());
        break;
    case Menu::Base:
        if (auto* base = _basePage->Get<UI::ClanBasePage>()) base->Show(_licenses, moveToMain);
        HidePages(_basePage.Get());
        break;
    }
    return true;
}

// Deactivates the other pages but does not activate the one given, which is up to the caller. Null
// hides all four.
void EstateGroup::HidePages(Node* except) {
    Node* recommended = _recommendRegionPage->GetNode();
    for (Node* page : {_estatePage->GetNode(), _basePage.Get(), recommended, _favoriteIslandsPage->GetNode()}) {
        if (page != except) page->SetActive(false);
    }
    // A sub-page goes back to the tab it replaced.
    HasBack = except && except == recommended;
}

void EstateGroup::ShowRecommendedRegionPage() {
    Node* page = _recommendRegionPage->GetNode();
    HidePages(page);
    page->SetActive(true);
    // The argument tells the page whether the licences have arrived.
    _recommendRegionPage->Show(!_loading);
}

void EstateGroup::ShowFavoriteIslandsPage() {
    _favoriteIslandsPage->Show();
    HidePages(_favoriteIslandsPage->GetNode());
    // Has to follow HidePages, which sets HasBack only for the recommended page and would clear it
    // here.
    HasBack = true;
}

Node* EstateGroup::GetDeclareEstateButtonTransform() const {
    const SelectableButton* button = _estatePage->DelcareEstateButton();
    return button ? button->GetNode() : nullptr;
}

Node* EstateGroup::GetRecommendedRegionNodeTransform(Shared::Region::Role role) const {
    return _recommendRegionPage->GetRegionNodeTransform(role);
}

// ---- The personal island's first choice, and the tutorial's balloon ----

void EstateGroup::OnPersonalRegionSelected(const std::string& templateId) {
    UIManager::GetMessageBox()->Show(
        _("선택한 개인섬으로 이동합니다."),
        _("<alert_icon/> 한 번 선택한 지형은 변경할 수 없습니다.\n\n새로 만들어진 개인섬에는 외부인의 방문이 "
          "허용됩니다.\n그러나 외부인에게는 어떤 권한도 허락되지 않으므로 구경만 가능합니다."),
        MessageBox::OnOkCancel{this, [this, templateId](bool confirmed) {
                                   if (!confirmed) return;
                                   // Nothing is sent before the player confirms, as the choice is
                                   // final.
                                   Connections::Frontend()
                                       .Send(Messages::RecommendPersonalRegion{.TemplateId = templateId})
                                       .On<Messages::PersonalRegion>(this, [this](const Messages::PersonalRegion&) {
                                           UIBase::CloseAllUI();
                                           // Taking the balloon out of _airBalloon also ends the
                                           // exemption from the menu lock. If none was waiting, or
                                           // it has gone meanwhile, the player is sent to the new
                                           // island directly.
                                           if (Artifact* balloon = std::exchange(_airBalloon, nullptr).Get())
                                               AirBalloonLeaving(*balloon);
                                           else
                                               EstateSystem::ReturnToEstate(OwnerType::PersonalPlayer);
                                       });
                               }});
}

void EstateGroup::AirBalloonLeaving(Artifact& structure) {
    // The lock lasts until LandAirBalloon lifts it or has the balloon reserve an unmount, so a
    // path that ends without the player leaving has to go there.
    InputSystem::Instance()->SetMoveLock(true);
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    VehicleBase* vehicle = structure.GetNode()->GetInChildren<VehicleBase>();
    if (player && player->Driver && vehicle)
        // The server tells nothing of a boarding that it takes, so its silence is no failure; one that it refuses lands
        // again, as a departure does, since the server does not have the player in a balloon.
        player->Driver->Mount(vehicle,
                              {this, [this] {
                                   Connections::Frontend()
                                       .Send(Messages::MountAirBalloon{})
                                       .Quiet()
                                       .All(this, [this](const Network::Packet& reply) {
                                           if (Network::Packet::IsSuccess(reply) || reply.Is<Messages::TimedOut>())
                                               return;
                                           // The departure timer is stopped first, or DepartLater
                                           // would still send the departure after the landing.
                                           _departing.Stop();
                                           LandAirBalloon();
                                       });
                               }});
    else if (player && player->Driver)
        // A port without a balloon of its own still sends the player off in one: it rises until the departure.
        VehicleAirBalloon::Spawn(
            this,
            [rider = Ref<PlayerBehavior>(player)](VehicleAirBalloon* balloon) {
                // The rider is checked again once the balloon exists: one who is gone or already
                // riding would leave it empty, so it is removed.
                if (!rider || !rider->Driver || rider->Driver->IsRiding()) return balloon->RemoveVehicle();
                rider->Driver->Mount(balloon);
            },
            player->CurrentPosition());
    // Boarding again replaces the pending departure, so two timers never run side by side.
    _departing.Stop();
    _departing = StartRoutine(DepartLater(&structure));
}

Routine EstateGroup::DepartLater(Ref<Artifact> structure) {
    co_await Seconds(BalloonDepartSeconds);
    // The structure may have been removed during the wait; with nothing to depart from, the player
    // is let go.
    if (!structure) {
        LandAirBalloon();
        co_return;
    }
    // The player has been held still in the air since boarding: a departure that the server refuses or leaves
    // unanswered (which the connection tells the player), or grants without moving the player, lands again, so that
    // the player can walk and board anew.
    TutorialIslandSystem::SendDepartTutorial(*structure).All(this, [this](const Network::Packet& reply) {
        if (!Network::Packet::IsSuccess(reply)) return LandAirBalloon();
        // Kept in _departing, so that a new boarding stops this watch as well.
        _departing = StartRoutine(TutorialIslandSystem::AwaitLeaving({this, [this] { LandAirBalloon(); }}));
    });
}

void EstateGroup::LandAirBalloon() {
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // The balloon frees the player once it has touched down; a player who never rose is freed at once.
    if (player && player->Driver && player->Driver->IsRidingKindOf<VehicleAirBalloon>() &&
        player->Driver->ReserveUnmount({}))
        return;
    // Reached without a player, when the player is not in a balloon, or when the unmount could not
    // be reserved.
    InputSystem::Instance()->SetMoveLock(false);
}

void EstateGroup::NotifyEstateLicenseChanged(OwnerType owner, const std::optional<Messages::EstateLicense>& license) {
    // During loading the notice is ignored, since the awaited answer replaces all the licences
    // anyway.
    if (!IsOpened() || _loading) return;
    switch (owner) {
    case OwnerType::Player: _licenses.UrbanEstate = license; break;
    case OwnerType::ClanEstate: _licenses.ClanEstate = license; break;
    case OwnerType::PersonalPlayer: _licenses.PersonalEstate = license; break;
    default: return;
    }
    // The copy keeps the handler's parameter from being an alias of _licenses, which it overwrites
    // and then adjusts.
    OnEstateLicenses(Messages::EstateLicenses(_licenses));
}

void EstateGroup::OnClanCargoWarpholeChange(const std::optional<Messages::ClanCargoWarphole>& warphole) {
    if (!IsOpened() || _loading) return;
    // The warphole's battle times also count towards the next refresh, so the handler runs again
    // in full.
    _licenses.ClanCargoWarphole = warphole;
    OnEstateLicenses(Messages::EstateLicenses(_licenses));
}

// ---- The warning and the week's extension ----

std::int64_t EstateGroup::WeekCost(const Messages::EstateLicense& license) {
    const auto* costs = Yaml::CostsYaml::Instance();
    if (!costs) return 0;
    // The rate is per cell and day. At a rate of 10, a size of 4 and seven days, the week costs 10
    // x 4 x 7 = 280.
    return costs->Estate.GetExtendingCost(license.Type, license.Size) * license.Size * EstateSystem::ExtendDays;
}

// Empty text means that there is nothing to warn of. A deposit still running is judged by itself;
// after it, or without one, the time up to ExpiresAt counts. Personal estates get no warning.
std::string EstateGroup::WarningText(const Messages::EstateLicense& license, double now) {
    const bool clan = license.Type == OwnerType::ClanEstate;
    if (!clan && license.Type != OwnerType::Player) return {};
    if (license.DepositRunsOutAt && *license.DepositRunsOutAt > now) {
        const double left = *license.DepositRunsOutAt - now;
        // With 50,000 seconds left the player is warned, with 100,000 not. Returning here keeps
        // the texts about a lapsed deposit from showing while it still runs.
        if (left > WarnDepositSeconds) return {};
        const std::string time = TimedeltaFormatter::Format(left, 2, "min");
        return clan ? _("<em>부족 영토 유효기간</em>이 <em>{0}</em> 뒤 끝납니다. 권리를 잃지 않도록 영토 선언을 "
                        "연장해주세요.",
                        time)
                    : _("<em>사유지 유효기간</em>이 <em>{0}</em> 뒤 끝납니다. 권리를 잃지 않도록 영토 선언을 "
                        "연장해주세요.",
                        time);
    }
    if (!license.ExpiresAt || *license.ExpiresAt <= now) return {};
    // With 5,000 seconds left the urgent text is used; at exactly 7,200 or more, the milder one
    // below.
    if (*license.ExpiresAt - now < WarnExpirySeconds)
        return clan ? _("다른 개척자들이 <em>부족의 땅과 재산</em>을 차지할 수 있게 됩니다! <em>부족 영토 "
                        "유효기간</em>을 지금 연장하세요!")
                    : _("다른 개척자들이 <em>당신의 땅과 재산</em>을 차지할 수 있게 됩니다! <em>사유지 "
                        "유효기간</em>을 지금 연장하세요!");
    return clan ? _("<em>부족 영토 유효기간</em>이 끝나서 임시 보호중입니다! <em>땅과 재산</em>을 잃지 않도록 "
                    "연장하세요.")
                : _("<em>사유지 유효기간</em>이 끝나서 임시 보호중입니다! <em>땅과 재산</em>을 잃지 않도록 "
                    "연장하세요.");
}

void EstateGroup::CheckWarningEstate(const Owner& owner) {
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    EstateSystem::GetEstateLicenses(
        {&owner, [](const Messages::EstateLicenses& licenses) {
             const double now = Connections::Frontend().GetPredictedServerTime();
             // The clan's estate comes first, and the return after the box is shown limits this to
             // one warning per check.
             for (const auto* license : {&licenses.ClanEstate, &licenses.UrbanEstate}) {
                 if (!*license) continue;
                 const std::string text = WarningText(**license, now);
                 if (text.empty()) continue;
                 MessageBox* box = UIManager::GetMessageBox();
                 if (!box) return;
                 // Copied because the player answers after this callback has returned, when the
                 // reference to the reply may no longer be valid.
                 const Messages::EstateLicense warned = **license;
                 box->Show(text,
                           MessageBox::OnOkCancel{EstateSystem::Instance().Get(),
                                                  [warned](bool extend) {
                                                      if (!extend) return;
                                                      // Agreeing to the warning only leads to a second box
                                                      // with the cost; the extension is sent when that one
                                                      // is confirmed too.
                                                      ShowExtendEstatePopup(warned, [warned] {
                                                          EstateSystem::ExtendEstate(
                                                              warned.EstateId, static_cast<int>(WeekCost(warned)));
                                                      });
                                                  }},
                           _("연장"), _("나중에"));
                 return;
             }
         }});
}

// Shows what a week would cost and change, but sends nothing itself: the caller's onOk does that,
// and runs only on confirmation.
void EstateGroup::ShowExtendEstatePopup(const Messages::EstateLicense& license, std::function<void()> onOk) {
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    const double now = Connections::Frontend().GetPredictedServerTime();
    const auto* costs = Yaml::CostsYaml::Instance();
    const std::int64_t cell = costs ? costs->Estate.GetExtendingCost(license.Type, license.Size) : 0;
    const std::int64_t week = WeekCost(license);
    std::int64_t deposit = 0;
    if (license.Deposit) {
        const auto& [amount, at] = *license.Deposit;
        // The stored amount dates from the time at, so what has been used since is taken off. With
        // 1,000 stored, a rate of 10, a size of 4 and half a day gone, 10 x 43,200 x 4 / 86,400 =
        // 20 leaves 980. The cast drops fractions of the used part.
        deposit = amount - static_cast<std::int64_t>(static_cast<double>(cell) * (now - at) * license.Size / Day);
    }
    // The week is added to the date when the deposit runs out, or to the present when there is no
    // such date.
    const double expiry = (license.DepositRunsOutAt ? *license.DepositRunsOutAt : Times::UnixTimeNow()) + 7 * Day;
    const bool clan = license.Type == OwnerType::ClanEstate;
    std::string main, sub;
    if (clan) {
        main = _("부족 영토 유효 기간을 일주일 연장합니다.");
        sub = _("부족 영토 유효 기간은 부족 영토를 확장하거나 축소하면 달라집니다.");
    } else if (license.Type == OwnerType::Player) {
        main = _("사유지 유효 기간을 일주일 연장합니다.");
        sub = _("사유지 유효 기간은 사유지를 확장하거나 축소하면 달라집니다.");
    }
    // Shows the deposit before and after: 980 with a week's cost of 280 reads as 980, then 1,260.
    box->AddKeyValueInfo(_("예치금"), L10N::T::Format("{0} [preset=animation_arrow] <em>{1}</em>",
                                                      CurrencyText::CurrencyFormat(deposit, Currency::TStone),
                                                      CurrencyText::CurrencyFormat(deposit + week, Currency::TStone)));
    box->AddKeyValueInfo(_("연장 시 만료일"), L10N::T::Format("{0:g}", Times::UnixTimeToDateTimeLocal(expiry)));
    if (clan)
        box->SetClanFund();
    else
        box->SetCurrencyInfo(Currency::TStone);
    box->Show(main, sub,
              MessageBox::OnOkCancel{EstateSystem::Instance().Get(),
                                     [onOk](bool confirmed) {
                                         // An empty onOk is allowed; calling one unchecked would
                                         // throw.
                                         if (confirmed && onOk) onOk();
                                     }},
              CurrencyText::ToCurrencyButtonText(_("연장"), week, Currency::TStone), _("취소"));
}

} // namespace Tarvish
