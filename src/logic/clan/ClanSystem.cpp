/*
 * Keeps the local player's tribe, or the one they have applied to, in step with the server, and
 * sends what players ask of tribes. Tribe documents come from the gateway over HTTP through
 * _cachedClanDict, while commands and ally slots go over the Frontend connection.
 * RequestPlayerClan is the centre: server notices, membership changes and many successful commands
 * lead to it, and its answer passes through OnReceivePlayerClan or OnReceiveWaitingClan. Those set
 * _playerClan or _waitingClan and clear the other, check it against the member lists in
 * UpdateLocalplayerMember, and then raise ClanInfoUpdated. Cached objects are refilled in place,
 * so their identity matters as well as their contents.
 */
#include "logic/clan/ClanSystem.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/web/Http.h"
#include "data/social/Clan.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "logic/clan/Clan.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/session/Replies.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/social/emblems/EmblemAtlas.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <algorithm>
#include <exception>

namespace Tarvish {

DEFINE_COMPONENT(ClanSystem);

using L10N::T::_;
using Logic::Clan::Clan;
using Logic::Clan::ClanJson;
using Logic::Clan::ClanJsonContainer;

namespace {

bool IsOnline() {
    return GameManager::ClusterMode == ClusterMode::Online;
}

bool HasGateway() {
    return !GameManager::GatewayUrl.empty();
}

/// The gateway's answers are small documents; a stalling gateway must not hold a screen.
Http::Options GatewayAnswer() {
    return Http::SmallAnswer({}, false);
}

Network::Connection& Frontend() {
    return Connections::Frontend();
}

/// Sends a request whose answer is only success; nobody answers outside Online, so the result is false at once.
template <class Record>
void SendForSuccess(const Record& record, std::function<void(bool)> onResult, std::function<void()> onSuccess = {}) {
    if (!IsOnline()) {
        if (onResult) onResult(false);
        return;
    }
    Frontend().Send(record).All(ClanSystem::Instance().Get(), [onResult, onSuccess](const Network::Packet& reply) {
        // Success is judged by Packet::IsSuccess here, whereas SendForOk takes nothing but a
        // Messages::OK. `onSuccess` runs before `onResult`, so a refresh given there has been
        // started when the caller hears the result.
        const bool success = Network::Packet::IsSuccess(reply);
        if (success && onSuccess) onSuccess();
        if (onResult) onResult(success);
    });
}

/// Sends a request whose caller learns whether the server answered OK; on OK `onOk` runs first.
template <class Record>
void SendForOk(const Record& record, std::function<void(bool)> onResult, std::function<void()> onOk = {}) {
    if (!IsOnline()) {
        if (onResult) onResult(false);
        return;
    }
    Frontend()
        .Send(record)
        .template On<Messages::OK>(ClanSystem::Instance().Get(),
                                   [onOk] {
                                       if (onOk) onOk();
                                   })
        .All(ClanSystem::Instance().Get(), [onResult](const Network::Packet& reply) {
            if (onResult) onResult(reply.Is<Messages::OK>());
        });
}

/// For what the player asks of another tribe: the server answers it with the tribe's new ally slots alone, and a
/// refusal, or no slots in time, still tells the player, whose page stays as it was.
template <class Record>
void SendAwaited(const Record& record) {
    if (IsOnline()) Frontend().Send(record).template AwaitedAs<Messages::AllySlots>(ClanSystem::Instance().Get());
}

// A reply can arrive when there is no UI; the message is then dropped.
void Say(const std::string& text) {
    if (UIManager::HasInstance()) UIManager::SystemMsg(text, ClanSystem::MessageSeconds);
}

} // namespace

// One shared object that stands for "no such tribe" and is recognised by its address, not its
// contents. It must never be passed to Set, or every holder would see a real tribe in it.
const ClanSystem::ClanPtr& ClanSystem::InvalidClan() {
    static const ClanPtr invalid = std::make_shared<Clan>();
    return invalid;
}

ClanSystem::ClanSystem()
    : _cachedClanDict([this](const std::string& id, const ClanPtr& cached, Cache::Reply reply) {
          Fetch(id, cached, std::move(reply));
      }) {
    // This has to be the very object that IsAnswer compares with, not another empty Clan.
    _cachedClanDict.EmptyValue = InvalidClan();
    // A failed fetch is not kept: the tribe is asked for again next time.
    _cachedClanDict.IsAnswer = [](const ClanPtr& clan) { return clan && clan != InvalidClan(); };
    // Takes away the mark left by GetClanInfo, so that a later fetch of the same tribe asks for
    // the detailed form again.
    _cachedClanDict.OnPostRequest = [this](const std::string& id, ClanPtr&) { _simpleInfoRequestSet.erase(id); };
}

ClanSystem::~ClanSystem() = default;

// The number shown to a player who may act on it: with 3 applicants it is 3 for a role that holds
// ApproveMember and 0 for one that does not. A missing system, tribe, local player or role also
// gives 0.
int ClanSystem::ApplicantsToAdmit() {
    if (!HasInstance()) return 0;
    const auto& clan = Instance()->PlayerClan();
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    if (!clan || !local || local->Clan.ClanId.empty()) return 0;
    const Messages::MemberRole* role = clan->FindRole(local->Clan.RoleId);
    if (!role || !Logic::Clan::HasPermission(*role, Shared::Clan::Permissions::ApproveMember)) return 0;
    return clan->Appliers ? static_cast<int>(clan->Appliers->size()) : 0;
}

void ClanSystem::OnAwake() {
    // The count depends on the tribe's document and on the player's role, both of which are
    // settled before ClanInfoUpdated is raised.
    ClanInfoUpdated.Add(this, [this] { Applicants.SetCount(ApplicantsToAdmit()); });
    Network::Connection& chat = Connections::Zevorazoro();
    // These three notices are used as signals alone: each handler asks for the new state instead
    // of reading it from the message.
    chat.On<Messages::ClanRewardsUpdated>(this, [this] { RequestClanRewards(); });
    chat.On<Messages::ClanStatusEffectsUpdated>(this, [this] { RequestClanStatusEffects(); });
    chat.On<Messages::ClanInfoUpdated>(this, [this] { RequestPlayerClan(); });
    Frontend().On<Messages::AllySlots>(this, &ClanSystem::OnAllySlots);
    Frontend().On<Messages::ClanApplyDropped>(this, &ClanSystem::OnClanApplyDropped);
    // A screen may wake the system outside a session, which has no game to follow and must not be made one.
    if (!GameManager::HasInstance()) return;
    // A target that is null, or that carries no PlayerBehavior, is ignored.
    InteractionSystem::Instance()->AddInteractionHandler(
        InteractionData::Interaction::InviteToClan,
        {this, [](InteractionObject* target) {
             if (auto* player = target ? target->GetTargetComponent<PlayerBehavior>() : nullptr) Invite(*player);
         }});
    // The player manager may not exist yet when this system wakes, so the subscription waits until
    // the main scene has loaded.
    GameManager::Instance()->MainSceneLoaded.Add(this, [this] {
        if (PlayerManager::HasInstance())
            PlayerManager::Instance()->PlayerClanChanged.Add(this, &ClanSystem::OnChangePlayerClan);
    });
    GameManager::Instance()->AddOnReady(this, &ClanSystem::OnReady);
}

void ClanSystem::OnReady() {
    GetAllySlots();
}

// The system owns the atlas; callers get a plain pointer that they must not delete or keep beyond
// the system's life.
UI::EmblemAtlas* ClanSystem::EmblemAtlas() {
    if (!HasInstance()) return nullptr;
    // Made when first asked for: its picture is a quarter of a megabyte, and an island without a tribe's emblem in
    // view never needs it.
    std::unique_ptr<UI::EmblemAtlas>& atlas = Instance()->_emblemAtlas;
    if (!atlas) atlas = std::make_unique<UI::EmblemAtlas>();
    return atlas.get();
}

void ClanSystem::GetEmblem(const std::string& clanId, Callback<void(Point2)> onResult, bool refresh) {
    if (!HasInstance()) return;
    // Without a gateway nobody answers; the atlas keeps no answer of that, so the tribe is asked for again later.
    if (!HasGateway()) {
        if (onResult) onResult(UI::EmblemAtlas::NoEmblem);
        return;
    }
    // The pointer needs no test, since HasInstance was checked above and the atlas is made on
    // demand.
    EmblemAtlas()->Get(clanId, std::move(onResult), refresh);
}

// Fetches one tribe for the cache. Each path ends in `reply`, with InvalidClan when there is no
// gateway, no readable answer or no id in the document.
void ClanSystem::Fetch(const std::string& clanId, const ClanPtr& cached, Cache::Reply reply) {
    if (!HasGateway()) return reply(clanId, InvalidClan());
    // Read when the request is built and captured with it, so that IsDetail records the form that
    // was asked for even if the set changes before the answer.
    const bool detail = !_simpleInfoRequestSet.contains(clanId);
    const std::string url =
        Concat(GameManager::GatewayUrl, "/clans/", HttpClient::Escape(clanId), detail ? "?detail" : "");
    const auto answered = [clanId, cached, detail, reply](std::optional<ClanJson> json) {
        if (!json || json->Id.empty()) return reply(clanId, InvalidClan());
        // The cached object is filled again so that screens holding it see the new answer. A new
        // one is made when nothing is cached or the cached value is the shared InvalidClan, which
        // must stay empty.
        ClanPtr clan = cached && cached != InvalidClan() ? cached : std::make_shared<Clan>();
        clan->Set(*json, detail);
        reply(clanId, clan);
    };
    // The handler carries all it needs by value and does not use `this`, so it is not tied to the
    // system.
    Http::RequestYml<ClanJson>(url, {Forever(), answered}, GatewayAnswer());
}

// Answers from the cache where it can. A kept summary is fetched again when details are wanted,
// while a kept detailed tribe also serves a caller content with a summary. Outside Online, or for
// an empty id, the callback gets null at once.
void ClanSystem::GetClanInfo(const std::string& clanId, ClanAnswer callback, bool refresh, bool detail) {
    if (!IsOnline() || clanId.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    ClanSystem& self = *Instance();
    const ClanPtr* kept = self._cachedClanDict.TryGetCachedValue(clanId);
    const bool force = refresh || (detail && kept && *kept && !(*kept)->IsDetail);
    // The mark has to be set before Request, because Fetch reads it to choose the address.
    if (!detail) self._simpleInfoRequestSet.insert(clanId);
    self._cachedClanDict.Request(clanId, std::move(callback), force);
}

// Searches by name. None tells the caller that the search failed; an empty list means that nothing
// was found or that there is no gateway to ask.
void ClanSystem::RequestClanInfo(const std::string& clanName,
                                 Callback<void(const std::optional<std::vector<ClanPtr>>&)> callback) {
    if (!callback) return;
    const std::string url = Concat(GameManager::GatewayUrl, "/clans?keyword=", HttpClient::Escape(clanName));
    const auto answered = [this, callback](std::optional<ClanJsonContainer> found) {
        if (!found) return callback(std::nullopt);
        std::vector<ClanPtr> results;
        for (const ClanJson& json : found->Clans) {
            if (json.Id.empty()) continue;
            const ClanPtr* kept = _cachedClanDict.TryGetCachedValue(json.Id);
            // A search result is a summary without members. Applying it to a detailed tribe would
            // wipe the member list, so the kept object is returned untouched.
            if (kept && *kept && *kept != InvalidClan() && (*kept)->IsDetail) {
                results.push_back(*kept);
                continue;
            }
            ClanPtr clan = kept && *kept && *kept != InvalidClan() ? *kept : std::make_shared<Clan>();
            clan->Set(json, false);
            // Kept as a summary, so GetClanInfo can serve it as it is but fetches again when
            // details are wanted.
            _cachedClanDict.SetValue(json.Id, clan);
            results.push_back(clan);
        }
        callback(results);
    };
    if (!HasGateway()) return callback(std::vector<ClanPtr>());
    Http::RequestYml<ClanJsonContainer>(url, {this, answered}, GatewayAnswer());
}

void ClanSystem::RefreshPlayerClan() {
    Instance()->RequestPlayerClan();
}

// Plans one refresh for a moment of server time, replacing the one planned before; none just
// cancels it. For time 1000 at a predicted 940 the wait is 1000 - 940 + 1 = 61 seconds, so the
// moment has passed by then. At 1005 the sum is -4, and the wait becomes 1 second.
void ClanSystem::RefreshPlayerClanAt(std::optional<double> serverTime) {
    _refreshBinder.Stop();
    if (!serverTime) return;
    const double seconds = *serverTime - Frontend().GetPredictedServerTime() + 1;
    _refreshBinder = StartRoutine(RefreshAfter(std::max(seconds, 1.0)));
}

Routine ClanSystem::RefreshAfter(double seconds) {
    co_await Seconds(seconds);
    RequestPlayerClan();
}

// Fetches whichever tribe concerns the player: their own first, else the one applied to, else
// none. Both requests are forced, since a cached document would not show what has just changed.
void ClanSystem::RequestPlayerClan() {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    // Outside the online world there are no tribes: whatever membership a host's record names, the player has none.
    if (!IsOnline() || !local) return OnReceivePlayerClan(nullptr);
    if (local->HasClan()) {
        // Unlike GetClanInfo, this puts no mark in _simpleInfoRequestSet: the detailed form is
        // needed, because UpdateLocalplayerMember looks the player up in the member list.
        _cachedClanDict.Request(local->ClanId(), {this, &ClanSystem::OnReceivePlayerClan}, true);
        GetEmblem(local->ClanId(), {}, true);
    } else if (local->Clan.ApplyingClanId && !local->Clan.ApplyingClanId->empty()) {
        // Copied because the handler ends in UpdateLocalplayerMember, which assigns local->Clan
        // anew, and the id is used once more below.
        const std::string applying = *local->Clan.ApplyingClanId;
        _cachedClanDict.Request(applying, {this, &ClanSystem::OnReceiveWaitingClan}, true);
        GetEmblem(applying, {}, false);
    } else {
        OnReceivePlayerClan(nullptr);
    }
}

// The event comes last, after the tribe has been checked against the player, so listeners never
// see a tribe that the check has dropped.
void ClanSystem::OnReceivePlayerClan(const ClanPtr& clan) {
    _playerClan = clan;
    _waitingClan = nullptr;
    UpdateLocalplayerMember();
    ClanInfoUpdated.Raise();
}

void ClanSystem::OnReceiveWaitingClan(const ClanPtr& clan) {
    _playerClan = nullptr;
    _waitingClan = clan;
    UpdateLocalplayerMember();
    ClanInfoUpdated.Raise();
}

// Lets the tribe's document decide what the player's own record says. A listed member takes the
// role from the document; a player missing from the list, or with no tribe at all, gets an empty
// record. A document without a member list counts as one that does not name the player.
void ClanSystem::UpdateLocalplayerMember() {
    PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    if (!local) return;
    Messages::Member record = local->Clan;
    if (_playerClan) {
        if (const Logic::Clan::Member* member = _playerClan->GetMember(local->EntityId)) {
            record.RoleId = member->RoleId;
        } else {
            _playerClan = nullptr;
            record = {};
        }
    } else if (_waitingClan) {
        // When the player is no longer among the applicants the waiting tribe is dropped, while
        // the record itself is written back unchanged.
        if (!_waitingClan->GetApplier(local->EntityId)) _waitingClan = nullptr;
    } else {
        record = {};
    }
    local->Clan = record;
}

// Reacts to a change in the local player's membership. Going from tribe "a" to "b" refreshes, asks
// for the ally slots and raises ClanChanged; going from "a" to none does the same without the
// slots.
void ClanSystem::OnChangePlayerClan(PlayerBehavior* player) {
    if (!player || !player->IsLocalPlayer()) return;
    // Must be read before RequestPlayerClan, which can replace or clear _playerClan at once, as it
    // does for a player without a tribe.
    const std::string before = _playerClan ? _playerClan->Id : std::string();
    RequestPlayerClan();
    const std::string& now = player->ClanId();
    // A change inside the same tribe, such as a new role, needs the refresh above but is not a
    // change of tribe.
    if (before == now) return;
    if (!now.empty()) GetAllySlots();
    try {
        // An exception from a listener is logged here so that it does not travel back into the
        // code that raised PlayerClanChanged.
        ClanChanged.Raise();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// No reply handler is attached: the slots arrive through OnAllySlots, registered in OnAwake, just
// like those the server sends unasked.
void ClanSystem::GetAllySlots() {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    if (IsOnline() && local && local->HasClan()) Frontend().Send(Messages::GetAllySlots{});
}

void ClanSystem::OnAllySlots(const Messages::AllySlots& record) {
    _allies = record.Slots;
    AlliesUpdated.Raise();
}

// The message text is markup and a tribe's name is chosen by a player, so the name is escaped
// before it is put between the tags.
void ClanSystem::OnClanApplyDropped(const Messages::ClanApplyDropped& record) {
    _waitingClan = nullptr;
    Say(_("<em>{0}</em> 부족 가입 신청이 거절되었습니다.", EscapeMarkup(record.ClanName)));
    ClanInfoUpdated.Raise();
}

// The local player does not count as a fellow member, so their own behavior gives false although
// the overload taking their tribe's id gives true.
bool ClanSystem::IsMyClan(const PlayerBehavior& other) {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    if ((local && local->EntityId == other.EntityId) || !other.HasClan()) return false;
    return IsMyClan(other.ClanId());
}

bool ClanSystem::IsMyClan(const std::string& clanId) {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    return local && local->HasClan() && local->ClanId() == clanId;
}

bool ClanSystem::IsMyClanOrAlliance(const PlayerBehavior& other) {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    if ((local && local->EntityId == other.EntityId) || !other.HasClan()) return false;
    return IsMyClanOrAlliance(other.ClanId());
}

// Works without an instance too: one's own tribe is still recognised, and alliances count as none.
bool ClanSystem::IsMyClanOrAlliance(const std::string& clanId) {
    return IsMyClan(clanId) || (HasInstance() && Instance()->IsAlliedClan(clanId));
}

// Having a slot does not make a tribe an ally: the first slot with this id decides by its IsAlly.
// Before any slots have arrived the answer is no.
bool ClanSystem::IsAlliedClan(const std::string& clanId) const {
    if (!_allies) return false;
    for (const Messages::AllySlot& slot : *_allies)
        if (slot.ClanId && *slot.ClanId == clanId) return slot.IsAlly;
    return false;
}

// The experience at which a level starts and ends. With thresholds 100 and 300, level 1 spans 0 to
// 100 and level 2 spans 100 to 300. Indexes outside the table give 0, so level 3 has a min of 300
// and a max of 0, which callers must allow for before dividing by the difference.
void ClanSystem::GetExpRange(int level, std::int64_t& min, std::int64_t& max) {
    min = max = 0;
    const Yaml::ClanYaml* table = Yaml::ClanYaml::Instance();
    if (!table) return;
    const auto& thresholds = table->LevelThresholds;
    const auto at = [&](int index) {
        return index >= 0 && index < static_cast<int>(thresholds.size()) ? thresholds[index] : std::int64_t{0};
    };
    min = at(level - 2);
    max = at(level - 1);
}

// ---- Requests ----

void ClanSystem::JoinClan(const Clan& clan, Result onResult) {
    // Copied because the reply comes later, when the caller's `clan` may be gone.
    const std::string name = clan.Name;
    SendForOk(Messages::JoinClan{.ClanId = clan.Id}, std::move(onResult),
              [name] { Say(_("{0} 부족에 가입 신청했습니다.", EscapeMarkup(name))); });
}

// Nobody waits for a result here; on OK the refresh brings the waiting tribe up to date and tells
// the screens through ClanInfoUpdated.
void ClanSystem::CancelWaitingClan(const std::string& clanId) {
    SendForOk(Messages::CancelClanJoinRequest{.ClanId = clanId}, {}, [] {
        Say(_("부족 가입 요청이 취소되었습니다."));
        RefreshPlayerClan();
    });
}

void ClanSystem::MakeClan(Shared::Economy::Currency currency, const std::string& clanName, Result onResult) {
    SendForOk(Messages::MakeClan{.ClanName = clanName, .Currency = currency}, std::move(onResult), [clanName] {
        if (UIManager::HasInstance() && UIManager::Alarm())
            UIManager::Alarm()->ShowNotify(_("<em>{0}</em> 부족을 만들었습니다.", EscapeMarkup(clanName)),
                                           "icon_clan_createclan", true, MadeNoticeSeconds);
    });
}

void ClanSystem::GetClanMakeCost(Callback<void(const Messages::Costs&)> onResult, Callback<void()> onFailure) {
    if (!IsOnline()) return;
    Frontend()
        .Send(Messages::GetClanCreationCosts{})
        .On<Messages::Costs>(Instance().Get(), onResult)
        .Rest(Instance().Get(), [onFailure] { onFailure(); });
}

// The fund belongs to the player's own tribe, so without one, or outside Online, the call fails at
// once and nothing is sent. A Costs reply goes to `onResult` and other outcomes to `onFailure`.
void ClanSystem::GetClanFund(Callback<void(const Messages::Costs&)> onResult, Callback<void()> onFailure) {
    if (!IsOnline() || !Instance()->_playerClan) return onFailure();
    Frontend()
        .Send(Messages::GetClanFund{})
        .On<Messages::Costs>(Instance().Get(), onResult)
        .Rest(Instance().Get(), [onFailure] { onFailure(); });
}

// The record can hold several currencies; one entry is sent. The refresh makes the tribe's Fund
// show the new sum.
void ClanSystem::DonateToClanFund(Shared::Economy::Currency currency, std::int64_t amount, Result onResult) {
    Messages::DonateToClanFund record;
    record.Costs.insert_or_assign(currency, amount);
    SendForSuccess(record, std::move(onResult), [] { RefreshPlayerClan(); });
}

// The request names the tribe being left, so it needs a loaded _playerClan; without one the answer
// is false at once.
void ClanSystem::LeaveClan(Result onResult) {
    const ClanPtr& clan = Instance()->_playerClan;
    if (!clan) {
        if (onResult) onResult(false);
        return;
    }
    SendForOk(Messages::LeaveClan{.ClanId = clan->Id}, std::move(onResult));
}

void ClanSystem::KickMember(const std::string& entityId, Result onResult) {
    SendForOk(Messages::KickClanMember{.EntityId = entityId}, std::move(onResult), [] { RefreshPlayerClan(); });
}

void ClanSystem::Invite(const PlayerBehavior& player) {
    const std::string name = player.GetName();
    SendForOk(Messages::InviteToClan{.EntityId = player.EntityId}, {},
              [name] { Say(_("{0}님을 부족에 초대했습니다.", EscapeMarkup(name))); });
}

// Refreshes after whatever reply comes, a refusal included, so the applicant list on screen is
// fetched again in either case.
void ClanSystem::ApproveApplier(const std::string& entityId) {
    if (IsOnline())
        Frontend().Send(Messages::ApproveClanApplier{.EntityId = entityId}).All(Instance().Get(), [] {
            RefreshPlayerClan();
        });
}

void ClanSystem::DropApplier(const std::string& entityId) {
    if (IsOnline())
        Frontend().Send(Messages::DropClanApplier{.EntityId = entityId}).All(Instance().Get(), [] {
            RefreshPlayerClan();
        });
}

// SetClanInfo carries notice and intro together, so the text that is not being edited is taken
// from the loaded tribe. Sending the notice alone would leave Intro empty in the message.
void ClanSystem::SetClanNotice(const std::string& notice, Result onResult) {
    const ClanPtr& clan = Instance()->_playerClan;
    if (!clan) {
        if (onResult) onResult(false);
        return;
    }
    SetClanComment(notice, clan->Intro, std::move(onResult));
}

void ClanSystem::SetClanIntro(const std::string& intro, Result onResult) {
    const ClanPtr& clan = Instance()->_playerClan;
    if (!clan) {
        if (onResult) onResult(false);
        return;
    }
    SetClanComment(clan->Notice, intro, std::move(onResult));
}

void ClanSystem::SetClanComment(const std::string& notice, const std::string& intro, Result onResult) {
    SendForSuccess(Messages::SetClanInfo{.Notice = notice, .Intro = intro}, std::move(onResult),
                   [] { RefreshPlayerClan(); });
}

void ClanSystem::RenameClan(const std::string& clanName, Result onResult) {
    SendForSuccess(Messages::RenameClan{.ClanName = clanName}, std::move(onResult), [] { RefreshPlayerClan(); });
}

// The refresh also renews the picture: RequestPlayerClan asks GetEmblem for the player's own tribe
// with `refresh` set.
void ClanSystem::SetClanEmblem(std::vector<std::uint8_t> emblem, Callback<void()> onSuccess) {
    SendForOk(Messages::SetClanEmblem{.Emblem = std::move(emblem)}, {}, [onSuccess] {
        RefreshPlayerClan();
        if (onSuccess) onSuccess();
    });
}

// `onSuccess` runs once the refresh has been started, not when its answer is in; a screen showing
// the new role should follow ClanInfoUpdated.
void ClanSystem::SetMemberRole(const std::string& entityId, int roleId, Callback<void()> onSuccess) {
    SendForOk(Messages::SetClanMemberRole{.TargetId = entityId, .RoleId = roleId}, {}, [onSuccess] {
        RefreshPlayerClan();
        if (onSuccess) onSuccess();
    });
}

// The position in `order` becomes the grade: 7, 3, 9 gives role 7 grade 0, role 3 grade 1 and role
// 9 grade 2. Clan::Set sorts by ascending grade, so the refreshed tribe lists them in that same
// order. An empty order sends nothing.
void ClanSystem::SetMemberRoleGrades(const std::vector<int>& order, Result onResult) {
    if (order.empty()) return;
    Messages::SetMemberRoleGrades record;
    for (std::size_t index = 0; index < order.size(); ++index)
        record.RoleOrders.push_back({.RoleId = order[index], .Grade = static_cast<int>(index)});
    // The refresh is placed in the result handler and not passed as `onSuccess`, which would run
    // it first: here the caller hears the result before the refresh can raise ClanInfoUpdated.
    SendForSuccess(record, [onResult](bool success) {
        if (onResult) onResult(success);
        if (success) RefreshPlayerClan();
    });
}

// The role's own id says which role is replaced, and the whole record is sent, so fields the
// caller leaves unset go out with their defaults.
void ClanSystem::SetMemberRoleInfo(const Messages::MemberRole& role, Result onResult) {
    SendForSuccess(Messages::SetMemberRoleInfo{.RoleId = role.Id, .Info = role}, [onResult](bool success) {
        if (onResult) onResult(success);
        if (success) RefreshPlayerClan();
    });
}

// As with the grades, the caller hears the result first and the tribe is fetched again only on
// success.
void ClanSystem::RemoveMemberRole(int roleId, int moveToId, Result onResult) {
    SendForSuccess(Messages::RemoveMemberRole{.RoleId = roleId, .MoveToRoleId = moveToId}, [onResult](bool success) {
        if (onResult) onResult(success);
        if (success) RefreshPlayerClan();
    });
}

// Takes no callback: a screen learns of the outcome from AlliesUpdated, raised when the new slots
// reach OnAllySlots. The four requests below work the same way.
void ClanSystem::SuggestAlly(const std::string& clanId) {
    SendAwaited(Messages::SuggestAlly{.ClanId = clanId});
}

void ClanSystem::SuggestBreak(const std::string& clanId) {
    SendAwaited(Messages::SuggestBreak{.ClanId = clanId});
}

void ClanSystem::AcceptSuggestion(const std::string& clanId) {
    SendAwaited(Messages::AcceptSuggestion{.ClanId = clanId});
}

void ClanSystem::RefuseSuggestion(const std::string& clanId) {
    SendAwaited(Messages::RefuseSuggestion{.ClanId = clanId});
}

void ClanSystem::BreakAlly(const std::string& clanId) {
    SendAwaited(Messages::BreakAlly{.ClanId = clanId});
}

void ClanSystem::RequestClanRewards() {
    // A refresh after the server said they changed: nothing on screen waits for it.
    if (IsOnline()) Frontend().Send(Messages::RequestClanRewards{});
}

// Sent without a reply handler, in answer to the ClanStatusEffectsUpdated notice.
void ClanSystem::RequestClanStatusEffects() {
    if (IsOnline()) Frontend().Send(Messages::RequestClanStatusEffects{});
}

} // namespace Tarvish
