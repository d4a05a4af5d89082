/*
 * Shows in one sentence who may use a structure and, below it, how many items the viewer may still
 * take. Set stores the record and starts the requests for the owner tribe and for the viewer's
 * friendship with the owner, then shows what is known so far. Each answer that is still current
 * runs RefreshHasPermissionList again, which rebuilds the sentence, the limit row and the layout
 * from the stored fields.
 */
#include "ui/screens/structures/ArtifactInfoRights.h"
#include "logic/social/SocialSystem.h"
#include "net/messages/social/Friends.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "logic/clan/MemberRoleExtension.h"
#include "logic/estates/EstateSystem.h"
#include "logic/inventory/InventoryAccessExtension.h"
#include "logic/options/OptionSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/screens/structures/ArtifactInfoGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>
#include <vector>

namespace Tarvish {

DEFINE_COMPONENT(ArtifactInfoRights, _widget, _titleLabel, _manageButton, _rightsWidget, _rightsLabel,
                 _inventoryAccessWidget, _layout);

namespace {

using L10N::T::_;
using OwnerType = Shared::Estate::OwnerType;
using FriendType = Shared::Player::FriendType;

constexpr int SentencePadding = 20;
constexpr float HelpSeconds = 10;

bool Allowed(const std::optional<OrderedMap<FriendType, bool>>& friends, FriendType type) {
    if (!friends) return false;
    const auto found = friends->find(type);
    return found != friends->end() && found->second;
}

template <class Key>
int LimitOf(const std::optional<OrderedMap<Key, int>>& limits, Key key) {
    if (!limits) return 0;
    const auto found = limits->find(key);
    return found != limits->end() ? found->second : 0;
}

} // namespace

void ArtifactInfoRights::OnAwake() {
    Init();
}

void ArtifactInfoRights::OnDisable() {
    _sequence = 0;
}

void ArtifactInfoRights::Init() {
    if (std::exchange(_isInit, true)) return;
    _titleLabel->SetText(_("공개 대상"));
    PointerEvents::Get(_inventoryAccessWidget->GetNode())->Clicked.Add(this, [this](Node*) {
        ShowInventoryAccessHelp();
    });
    _manageButton->Clicked.Add(this, [this] { ManageButtonClicked.Raise(); });
}

// Lists the allowed audiences in a fixed order: close friends, friends, tribe roles, others. If
// close friends and others are allowed, their two names are joined with a comma into one sentence.
// A secured structure skips the list, whatever the record allows.
std::string ArtifactInfoRights::PermissionSentence(const Messages::ArtifactAccess& access, bool secured,
                                                   const Logic::Clan::Clan* ownerClan) {
    if (secured) return _("주인만 사용 가능");
    std::vector<std::string> names;
    if (Allowed(access.Friends, FriendType::BestFriend)) names.push_back(_("친한 친구"));
    if (Allowed(access.Friends, FriendType::JustFriend)) names.push_back(_("친구"));
    // Roles can be named only through the owner tribe, so they are left out until it has arrived
    // and the sentence is built again.
    if (access.ClanMembers && ownerClan) {
        for (const auto& [roleId, allowed] : *access.ClanMembers) {
            if (!allowed) continue;
            const Messages::MemberRole* role = ownerClan->FindRole(roleId);
            // A role id that the tribe does not know is shown as its number.
            names.push_back(role ? MemberRoleExtension::GetName(*role) : std::to_string(roleId));
        }
    }
    if (access.Others) names.push_back(_("외부인"));
    if (names.empty()) return _("사유지 권한에 따름");
    return _("<em>{0:l:{}|, }</em> 에게 공개", names);
}

// No value means that the limit row is hidden, -1 means unlimited, and other values are the count
// per period. Admins of the estate get no value, as do records without limits.
std::optional<int> ArtifactInfoRights::ViewerLimit(const Messages::ArtifactAccess& access, const EstateInfo& estate,
                                                   std::optional<FriendType> friendType) {
    if (!access.InventoryAccess || EstateSystem::IsAdmin(&estate)) return std::nullopt;
    const Messages::InventoryAccess& limits = *access.InventoryAccess;
    switch (estate.OwnerType()) {
    case OwnerType::Player:
    case OwnerType::PersonalPlayer:
        // An empty kind means that the friendship is still being asked for, so no limit is shown
        // yet. Invalid means that the viewer is no friend and falls under the others' limit.
        if (!friendType) return std::nullopt;
        return *friendType == FriendType::Invalid ? limits.Others : LimitOf(limits.Friends, *friendType);
    case OwnerType::ClanEstate:
    case OwnerType::ClanWarphole: {
        const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
        // On a tribe's estate the license's owner id is a tribe id, so it is compared with the
        // player's tribe. Members get their role's limit; outsiders, or a missing local player,
        // get the others' limit.
        if (player && player->ClanId() == estate.License.OwnerId)
            return LimitOf(limits.ClanMembers, player->Clan.RoleId);
        return limits.Others;
    }
    default: return std::nullopt;
    }
}

void ArtifactInfoRights::Set(const Messages::ArtifactAccess& access, std::shared_ptr<EstateInfo> estate, bool secured) {
    Init();
    _access = access;
    _estate = std::move(estate);
    _secured = secured;
    // Lets RefreshHasPermissionList tell a refresh within this call from one caused by a later
    // answer.
    _settingFrame = Time::FrameCount();
    _manageButton->GetNode()->SetActive(EstateSystem::IsAdmin(_estate.get()) && !secured);
    ++_sequence;
    _friendType = FriendType::Invalid;
    _ownerClan = nullptr;
    if (_estate && (_estate->OwnerType() == OwnerType::ClanEstate || _estate->OwnerType() == OwnerType::ClanWarphole)) {
        ClanSystem::GetClanInfo(_estate->License.OwnerId,
                                {this,
                                 [this, sequence = _sequence](const ClanSystem::ClanPtr& clan) {
                                     // The request carries the number it was asked under. If that
                                     // was 3 and another Set has since made it 4, the answer
                                     // belongs to the earlier structure and is ignored.
                                     if (sequence != _sequence) return;
                                     _ownerClan = clan;
                                     RefreshHasPermissionList();
                                 }},
                                false, true);
    }
    // A friend of the owner may take as many as the owner grants that kind of friend: the limit is shown once the
    // kind is known (the answer may come at once, and then the list is refreshed twice).
    const bool playersEstate =
        _estate && (_estate->OwnerType() == OwnerType::Player || _estate->OwnerType() == OwnerType::PersonalPlayer);
    const std::string owner = _estate ? _estate->License.OwnerId : std::string();
    // Admins have no limit to show, so their friendship is not looked up.
    if (playersEstate && !EstateSystem::IsAdmin(_estate.get()) && SocialSystem::HasInstance() && !owner.empty() &&
        SocialSystem::Instance()->IsFriend(owner)) {
        // This must come before the request: the answer may arrive inside the call, and clearing
        // afterwards would wipe it out.
        _friendType.reset();
        SocialSystem::GetMyFriendType(owner, {this, [this, sequence = _sequence](const Messages::FriendType& record) {
                                                  if (sequence != _sequence) return;
                                                  _friendType = record._FriendType;
                                                  RefreshHasPermissionList();
                                              }});
    }
    RefreshHasPermissionList();
}

void ArtifactInfoRights::RefreshHasPermissionList() {
    _sentence = PermissionSentence(_access, _secured, _ownerClan.get());
    _rightsLabel->SetText(_sentence);
    // The height is read after the text is set, since a longer sentence may wrap onto more lines.
    _rightsWidget->SetHeight(_rightsLabel->Height() + SentencePadding);

    const std::optional<int> limit = _estate ? ViewerLimit(_access, *_estate, _friendType) : std::nullopt;
    // The help is switched on again below only for a counted limit; 0 and unlimited have no reset
    // to tell of.
    _isClickableInventoryAccessTooltip = false;
    _inventoryAccessWidget->GetNode()->SetActive(limit.has_value());
    if (limit && (*limit == 0 || *limit == -1)) {
        _inventoryAccessWidget->Set(_("꺼낼 수 있는 개수"), *limit == 0 ? std::string("0") : _("<em>무제한</em>"));
    } else if (limit) {
        const int taken = InventoryAccessExtension::GetTakenCount(*_access.InventoryAccess, GameManager::PlayerId,
                                                                  Connections::Frontend().GetPredictedServerTime());
        // With a limit of 5 and 2 taken the row says 3/5. If the limit was lowered to 2 after 4
        // were taken, the difference is -2 and the row says 0/2.
        const int remaining = std::max(0, *limit - taken);
        _inventoryAccessWidget->Set(L10N::T::Format("{0} [icon=img_loading_unknown_question2]", _("꺼낼 수 있는 개수")),
                                    L10N::T::Format(remaining < 1 ? "{0}/{1}" : "<em>{0}</em>/{1}", remaining, *limit));
        _isClickableInventoryAccessTooltip = true;
    }
    _layout.UpdateLayout();
    // A refresh in a later frame than Set may have changed this block's height, so the enclosing
    // screen is laid out again. In the frame of Set itself that is skipped.
    if (Time::FrameCount() != _settingFrame) {
        if (auto* screen = GetNode()->GetInParents<ArtifactInfoGroup>()) screen->RefreshLayout(false);
    }
}

void ArtifactInfoRights::ShowInventoryAccessHelp() {
    if (!_isClickableInventoryAccessTooltip || !_access.InventoryAccess ||
        !_access.InventoryAccess->TakenCountsValidUntil)
        return;
    double resetAt = *_access.InventoryAccess->TakenCountsValidUntil;
    const double now = Connections::Frontend().GetPredictedServerTime();
    // The stored reset time may have passed, so it is moved on by whole periods to the next one.
    // With a reset at 1000, now at 10000 and a period of 3600, 9000 / 3600 = 2.5 rounds up to 3,
    // giving 11800 and a wait of 1800 seconds.
    if (resetAt < now) {
        const double period = OptionSystem::GetInventoryAccessRefreshPeriod() * 3600.0;
        // Keeps a zero period out of the division below; no help opens then.
        if (period < 1) return;
        resetAt += period * std::ceil((now - resetAt) / period);
    }
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set({}, _("{0} 후에 초기화됩니다.", TimedeltaFormatter::Format(resetAt - now, 2, "min")), 0, 0);
    tooltip->Show(_inventoryAccessWidget->GetNode(), Vector2(0, 0), HelpSeconds);
}

} // namespace Tarvish
