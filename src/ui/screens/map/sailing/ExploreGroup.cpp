/*
 * Opens the sea-route chart for a port and carries out the searches and voyages chosen on it. Open
 * stores the port and route type and requests routes; when they arrive, OnRoutesUpdated loads the
 * viewer, whose tooltips lead to TravelRegion or to a search, and a successful search requests the
 * routes again. The stored port marks a usable session: TryOpen needs it, and TryClose clears it
 * together with the last tooltip. The port's other sailings run from interaction handlers with
 * their own confirmations and use none of this state.
 */
#include "ui/screens/map/sailing/ExploreGroup.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/islands/RegionTemplates.h"
#include "engine/base/Strings.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/ExploreSystem.h"
#include "logic/explore/Region.h"
#include "logic/interaction/InteractionData.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/map/MapSystem.h"
#include "logic/party/PartySystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/popups/BusyIconHolders.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/InfoTooltip.h"
#include "ui/framework/popups/tooltips/RouteInfoTooltip.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/map/sailing/RoutesViewer.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/search/PlayerSearchGroup.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ExploreGroup, _titleWidget, _routeViewer);

using L10N::T::_;
using Interaction = InteractionData::Interaction;
using Shared::Region::Role;

namespace {

constexpr float NoticeSeconds = 3;
constexpr float GuideDelay = 2;
// The highest archipelago level that is searched without asking first.
constexpr int ConfirmedArchipelagoLevel = 29;

// Rounds down instead of cutting off the fraction, so negative positions land on the right tile:
// -0.5 becomes -1, where a plain cast would give 0.
Point2 TileOf(InteractionObject& target) {
    const Vector2 tile = target.Tile();
    return {static_cast<int>(std::floor(tile.x)), static_cast<int>(std::floor(tile.y))};
}

MessageBox* Box() {
    return UIManager::GetMessageBox();
}

/// The island that a search found last, if any, is greeted once.
void GreetFoundRegion() {
    // The greeting needs the player to be on the found island now; a find that does not match the
    // current region is passed over.
    if (!ExploreSystem::LastFoundRegion.empty() && GameManager::Region &&
        ExploreSystem::LastFoundRegion == GameManager::Region->Id) {
        if (auto* alarms = UIManager::Alarm())
            alarms->RewardAlarm(
                {.Main = Concat("<em>", EscapeMarkup(GameManager::Region->Name), "</em>"), .Sub = _("섬 발견")},
                RewardEffectType::ExplorePOI);
    }
    // Cleared whether or not it matched, so an old find cannot be greeted on a later visit.
    ExploreSystem::LastFoundRegion.clear();
}

// The port's ring works, and a found island is greeted, whether the screen has been made or not.
const bool hooked = ScreenHooks::Add("ExploreGroup", [](const Owner& owner) {
    // Runs before the early return below, so the greeting does not depend on the interaction
    // system.
    GreetFoundRegion();
    if (!InteractionSystem::HasInstance()) return;
    auto& interaction = *InteractionSystem::Instance();
    using RouteType = ExploreGroup::RouteType;
    // Makes a handler that looks the screen up when the player interacts, not when the handler is
    // registered. The three chart interactions differ in the route type alone.
    const auto routes = [&owner](RouteType routeType) {
        return InteractionSystem::InteractionHandler{&owner, [routeType](InteractionObject* target) {
                                                         if (auto* screen = UIManager::FindScript<ExploreGroup>())
                                                             screen->OpenForTarget(target, routeType);
                                                     }};
    };
    interaction.AddInteractionHandler(Interaction::SailingRoutes, routes(RouteType::Normal));
    interaction.AddInteractionHandler(Interaction::SailingRoutesOfParty, routes(RouteType::Shared));
    interaction.AddInteractionHandler(Interaction::SailingArchipelagoRegion, routes(RouteType::Neighbor));
    interaction.AddInteractionHandler(Interaction::SailingPersonalRegion,
                                      {&owner, &ExploreGroup::SailToPersonalRegion});
    // These handlers are tied to the hook's owner and do their work without an open chart.
    interaction.AddInteractionHandler(Interaction::SailingBack, {&owner, &ExploreGroup::SailingBack});
    interaction.AddInteractionHandler(Interaction::SailingWithdraw, {&owner, &ExploreGroup::Withdraw});
    interaction.AddInteractionHandler(Interaction::SailingRandomPersonalRegion,
                                      {&owner, &ExploreGroup::SailToRandomPersonalRegion});
});

} // namespace

void ExploreGroup::OnStart() {
    UIBase::OnStart();
    if (auto* bar = _titleWidget->Object()) bar->SetTitle(_("항해"));
    _routeViewer->InitializeStaticData();
    // Added once and not removed on disable, so updates can also arrive while the screen is
    // closed; OnRoutesUpdated filters those out.
    ExploreSystem::Instance()->RoutesUpdated.Add(this, &ExploreGroup::OnRoutesUpdated);
    // The base version is called by name to bypass this class's TryClose, which would step the
    // viewer back and clear the port.
    UIBase::TryClose();
}

void ExploreGroup::OnEnable() {
    UIBase::OnEnable();
    // Paired with the removal in OnDisable; without that, each new enable would add one more
    // handler.
    PartySystem::Instance()->LeaderChanged.Add(this, &ExploreGroup::OnLeaderChanged);
}

void ExploreGroup::OnDisable() {
    UIBase::OnDisable();
    PartySystem::Instance()->LeaderChanged.RemoveAll(this);
}

void ExploreGroup::OnLeaderChanged() {
    // Shared routes depend on the party leader, whose id is also sent along when travelling, so a
    // new leader makes the chart out of date. The other route types are unaffected.
    if (_routeType != RouteType::Shared) return;
    // The reset goes first because TryClose gives up when the viewer's Back returns false.
    _routeViewer->ViewerReset();
    TryClose();
}

void ExploreGroup::OpenForTarget(InteractionObject* target, RouteType routeType) {
    if (target) Open(target->EntityId(), TileOf(*target), routeType);
}

void ExploreGroup::Open(const std::string& entityId, Point2 tile, RouteType routeType) {
    // The port must be stored before the screen opens, as TryOpen refuses without one. It keeps
    // the region of the moment of opening.
    _port = Port{.Id = entityId, .Tile = tile, .Region = GameManager::Region};
    // Set before the request, because OnRoutesUpdated uses it to choose how the viewer loads.
    _routeType = routeType;
    switch (routeType) {
    case RouteType::Normal: ExploreSystem::RequestRoutes(entityId, tile); break;
    case RouteType::Shared: ExploreSystem::RequestRoutesOfParty(entityId, tile); break;
    case RouteType::Neighbor: ExploreSystem::RequestRouteOfArchipelago(entityId, tile); break;
    }
    UIBase::Open();
}

bool ExploreGroup::TryOpen() {
    return _port && UIBase::TryOpen();
}

bool ExploreGroup::TryClose() {
    // While Back returns false the screen stays open and the port, tooltip and route are kept; the
    // session is cleared only once the viewer lets go.
    if (!_routeViewer->Back()) return false;
    _port.reset();
    if (_lastTooltip) _lastTooltip->Hide();
    _lastTooltip = nullptr;
    _lastRoute.reset();
    return UIBase::TryClose();
}

void ExploreGroup::OnRoutesUpdated() {
    if (!IsOpened() || !ExploreSystem::Instance()->HasRoutes()) return;
    // The route type is converted by its number, so RouteType and RoutesViewer::RouteKind must
    // keep matching values.
    _routeViewer->OnLoad(static_cast<RoutesViewer::RouteKind>(_routeType));
}

void ExploreGroup::SelectUnstableArea(const Yaml::RegionTemplate& area) {
    _routeViewer->SelectUnstableRoutes(&area);
}

// ---- Tooltips ----

InfoTooltip* ExploreGroup::TakeTooltip() {
    auto* popups = UIManager::Popup();
    InfoTooltip* tooltip = popups ? popups->Tooltip<InfoTooltip>() : nullptr;
    // Remembered so that TryClose can hide it and the tutorial queries can find it. With no popup
    // layer this becomes null, and the callers then show nothing.
    _lastTooltip = tooltip;
    return tooltip;
}

void ExploreGroup::ShowRouteInfoTooltip(const Messages::Route& route, const std::string& notice) {
    // The island the player is on gets no tooltip, as there is nowhere to travel.
    if (route.RegionId == GameManager::Region->Id) return;
    InfoTooltip* tooltip = TakeTooltip();
    if (!tooltip) return;
    // Kept for IsTargetToolTipVisible, which compares it with the island the tutorial points at.
    _lastRoute = route;
    RouteInfoTooltip::Show(*tooltip, route, {this, &ExploreGroup::TravelRegion}, notice);
}

void ExploreGroup::ShowUnknownRouteInfoTooltip(Role role, const std::string& templateId) {
    InfoTooltip* tooltip = TakeTooltip();
    if (!tooltip) return;
    // An undiscovered island has no route, and a leftover one would make IsTargetToolTipVisible
    // match the island shown before.
    _lastRoute.reset();
    // The callback ignores the route it is handed and searches by the role and template captured
    // here.
    RouteInfoTooltip::ShowUnknown(
        *tooltip, {this, [this, role, templateId](const Messages::Route&) { RecommendRegion(role, templateId); }});
}

void ExploreGroup::ShowUnknownUrbanInfoTooltip() {
    InfoTooltip* tooltip = TakeTooltip();
    if (!tooltip) return;
    _lastRoute.reset();
    RouteInfoTooltip::ShowUnknown(*tooltip, {this, [this](const Messages::Route&) { RecommendUrban(); }});
}

void ExploreGroup::ShowUnknownArchipelagoInfoTooltip(const Messages::ArchipelagoRoute& route) {
    InfoTooltip* tooltip = TakeTooltip();
    if (!tooltip) return;
    // The route is copied into the callback, since the button may be pressed long after this call
    // has returned.
    RouteInfoTooltip::ShowUnknown(*tooltip,
                                  {this, [this, route](const Messages::Route&) { RecommendArchipelago(route); }});
}

// ---- Finding islands ----

void ExploreGroup::RecommendRegion(Role role, const std::string& templateId) {
    if (!_port) return;
    // The busy icon stays on until OnFoundRegion switches it off.
    BusyIconHolders::Set(*this, true);
    // An empty template id is sent as no value, meaning no particular template; RecommendUrban
    // relies on this and narrows the search by role alone.
    ExploreSystem::RecommendRegion(*_port, role, templateId.empty() ? std::nullopt : std::optional(templateId),
                                   {this, &ExploreGroup::OnFoundRegion});
}

void ExploreGroup::RecommendUrban() {
    RecommendRegion(Role::Urban, "");
}

void ExploreGroup::RecommendArchipelago(const Messages::ArchipelagoRoute& route) {
    // Refused before any question is asked, so no confirmation appears for a search that cannot
    // start.
    if (_routeType == RouteType::Shared) {
        UIManager::SystemMsg(_("공유중인 항로에서는 새로운 군도를 발견할 수 없습니다."), NoticeSeconds);
        return;
    }
    // Holds its own copy of the route because the message box may call it after this function has
    // returned.
    const auto find = [this, route] {
        BusyIconHolders::Set(*this, true);
        ExploreSystem::RecommendArchipelago(route, {this, &ExploreGroup::OnFoundArchipelago});
    };
    // Level 29 is searched at once, while level 30 first asks, since the find resets the
    // pioneering missions of the same waters.
    if (route.Level <= ConfirmedArchipelagoLevel) return find();
    if (auto* box = Box()) {
        box->Show(_("새로운 불안정 군도를 발견하면\n같은 해역의 모든 개척임무가 <em>초기화</em>됩니다.\n\n미지의 땅을 "
                    "발견하시겠습니까?"),
                  MessageBox::OnOkCancel{this, [find](bool confirmed) {
                                             if (confirmed) find();
                                         }});
    }
}

void ExploreGroup::OnFoundRegion(std::shared_ptr<const Region> region) {
    // Switched off before the result is looked at, so a search that found nothing also ends the
    // busy state.
    BusyIconHolders::Set(*this, false);
    // The port is gone if the screen was closed during the search, and then nothing is requested.
    // Otherwise the fresh routes reach the viewer through OnRoutesUpdated.
    if (region && _port) ExploreSystem::RequestRoutes(_port->Id, _port->Tile);
}

void ExploreGroup::OnFoundArchipelago(const Messages::Archipelago& archipelago) {
    BusyIconHolders::Set(*this, false);
    // An empty id counts as nothing found.
    if (!archipelago.Id.empty() && _port) ExploreSystem::RequestRoutes(_port->Id, _port->Tile);
}

// ---- Travel ----

void ExploreGroup::TravelRegion(const Messages::Route& route) {
    if (!_port) return;
    const auto island = RouteExtension::Region(route);
    // The name is escaped so that characters in it are not read as markup by the message box.
    std::string text = _("{0} 섬으로 이동하시겠습니까?", EscapeMarkup(island->Name));
    const auto* local = PlayerBehavior::LocalPlayer();
    // A missing local player is treated like one without a clan, so the warning about attacks at
    // an outpost is shown.
    if ((!local || !local->HasClan()) && island->Role() == Role::Outpost)
        text += Concat("\n", _("<alert>소속 부족이 없으면 {0}에서 항상 공격 받을 수 있습니다</alert>",
                               L10N::T::GetName(island->Role())));
    // Copied for the answer, because closing the chart resets _port.
    const Port port = *_port;
    const Money price = route.Price.value_or(Money{});
    const auto onAnswer = MessageBox::OnOkCancel{this, [this, port, route](bool confirmed) {
                                                     if (!confirmed) return;
                                                     // Stays empty except on shared routes, where it
                                                     // names the party leader.
                                                     std::optional<std::string> partier;
                                                     if (_routeType == RouteType::Shared)
                                                         partier = PartySystem::Instance()->LeaderEntityId;
                                                     // With a subscriber to TravelRequested the voyage is
                                                     // asked for with a delay of 2, and with none the
                                                     // delay is 0. The subscribers are told after the
                                                     // request has been made.
                                                     const bool guided = TravelRequested.HasSubscribers();
                                                     ExploreSystem::Instance()->TravelRegion(
                                                         port, route.RegionId, partier,
                                                         _routeType == RouteType::Neighbor, guided ? GuideDelay : 0);
                                                     if (guided) TravelRequested.Raise(route);
                                                 }};
    auto* box = Box();
    if (!box) return;
    // A route without a price counts as an amount of 0, so it gets the plain question; from 1
    // upwards the box shows the price and its currency.
    if (price.Amount < 1)
        box->Show(text, onAnswer);
    else
        box->ShowPayConfirm(price.Amount, price.Currency, text, onAnswer);
}

// ---- The port's other sailings ----

void ExploreGroup::SailingBack(InteractionObject* target) {
    if (!target) return;
    // The id and tile are read now, as the target may no longer exist when the cost arrives or the
    // player answers.
    const std::string entityId = target->EntityId();
    const Point2 tile = TileOf(*target);
    // The cost is fetched first because the confirmation has to show it. The callback belongs to
    // the explore system, so it needs no chart screen.
    ExploreSystem::GetSailingBackCost(
        {ExploreSystem::Instance().Get(), [entityId, tile](int64_t cost) {
             const auto& last = MapSystem::Instance()->Points.LastReturnPoint;
             // Without a recorded return point there is nowhere to go back to, and no question
             // appears.
             if (!last) return;
             const auto* area = Yaml::RegionTemplateDict::Get(last->Region.TemplateId);
             // The level falls back to 0 when the region's template is not found.
             const std::string text =
                 _("{0} {1:lv:}\n탐험하던 섬으로 이동합니다.", EscapeMarkup(last->Region.Name), area ? area->Level : 0);
             if (auto* box = Box()) {
                 box->ShowPayConfirm(cost, Shared::Economy::Currency::TStone, text,
                                     MessageBox::OnOkCancel{Forever(), [entityId, tile](bool ok) {
                                                                if (ok) ExploreSystem::SailingBack(entityId, tile);
                                                            }});
             }
         }});
}

void ExploreGroup::Withdraw(InteractionObject* target) {
    if (!target) return;
    const std::string entityId = target->EntityId();
    const Point2 tile = TileOf(*target);
    bool unstable = false;
    // One unstable item is enough to add the warning, so the search stops at the first. Empty
    // entries in the list are skipped.
    for (const auto& item : InventorySystem::Instance()->PlayerItemList()) {
        if (item && item->Unstable) {
            unstable = true;
            break;
        }
    }
    std::string text = _("출발했던 안정섬 항구로 돌아가시겠습니까?");
    if (unstable)
        text += Concat("\n<alert>",
                       _("가방/동물 가방에 불안정 아이템이 있습니다.\n화물 워프홀로 사유지에 전송하지 않을 경우 "
                         "아이템은 모두 삭제됩니다.\n그래도 섬을 이동하시겠습니까?"),
                       "</alert>");
    if (auto* box = Box()) {
        box->Show(text, MessageBox::OnOkCancel{Forever(), [entityId, tile](bool ok) {
                                                   if (ok) ExploreSystem::Withdraw(entityId, tile);
                                               }});
    }
}

// The target is unused, since the destination does not depend on the port.
void ExploreGroup::SailToRandomPersonalRegion(InteractionObject*) {
    if (auto* box = Box()) {
        box->Show(_("무작위 항해를 하시겠습니까?"), _("외부인의 방문을 허락한 누군가의 섬으로 항해합니다."),
                  MessageBox::OnOkCancel{Forever(), [](bool ok) {
                                             if (ok) ExploreSystem::TravelToRandomPersonalRegion();
                                         }});
    }
}

void ExploreGroup::SailToPersonalRegion(InteractionObject*) {
    PlayerSearchGroup::OpenForPersonalSailing({Forever(), [](const std::vector<std::string>& picked) {
                                                   // Leaving the search without a choice cancels the
                                                   // voyage; of several picks the first is visited.
                                                   if (picked.empty()) return;
                                                   EstateSystem::VisitEstate(Shared::Estate::OwnerType::PersonalPlayer,
                                                                             picked.front(), std::nullopt);
                                               }});
}

// ---- For the tutorial pointer ----

Node* ExploreGroup::GetIslandTransoform(Role role, Shared::Region::Biome biome, int level) const {
    return _routeViewer->GetIslandTransoform(role, biome, level);
}

// Needs a visible tooltip and a remembered route that matches the role, biome and level. After
// TryClose both are cleared, so the answer is false.
bool ExploreGroup::IsTargetToolTipVisible(Role role, Shared::Region::Biome biome, int level) const {
    return _lastTooltip && _lastTooltip->IsVisible() && _lastRoute &&
           RouteExtension::IsTargetRegion(*_lastRoute, role, biome, level);
}

// Gives null when there is no tooltip or it has no button, so the caller must check before
// pointing at it.
Node* ExploreGroup::GetTooltipButtonTransoform() const {
    if (!_lastTooltip || !_lastTooltip->Button()) return nullptr;
    return _lastTooltip->Button()->GetNode();
}

} // namespace Tarvish
