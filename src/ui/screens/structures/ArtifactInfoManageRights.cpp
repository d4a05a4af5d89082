/*
 * Turns an access record into editable rows and the edited rows back into a record. Set keeps a
 * copy of the record and the estate, fetches the tribe if one owns the estate, and has
 * UpdateRightsNodes fill the list. A row is known only by its index, so UpdateRightsNodes and
 * Apply must agree on the order of the audiences; both take a tribe's roles from RowRoles for
 * that. TryGetChangedAccess applies the changed rows to a copy, and the stored record stays as Set
 * left it.
 */
#include "ui/screens/structures/ArtifactInfoManageRights.h"

#include "actors/structures/ArtifactAccessExtension.h"
#include "core/text/L10N.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "logic/clan/MemberRoleExtension.h"
#include "logic/estates/EstateInfo.h"
#include "logic/inventory/InventoryAccessExtension.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/structures/AccessRightsManageGroup.h"
#include "ui/screens/structures/ArtifactInfoManageRightsNode.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ArtifactInfoManageRights, _widget, _titleWidget, _tooltipBox, _titleLabel, _moveToManageUIButton,
                 _scrollView, _layout);

namespace {

using L10N::T::_;
using OwnerType = Shared::Estate::OwnerType;
using FriendType = Shared::Player::FriendType;

constexpr float TooltipSeconds = 20;
constexpr int TooltipWidth = 300;
constexpr float TooltipGap = 10;
constexpr int TooltipMargin = 10;

bool IsPlayerEstate(OwnerType type) {
    return type == OwnerType::Player || type == OwnerType::PersonalPlayer;
}

// A record without a friends map, or a map without this kind, counts as not allowed.
bool FriendAllowed(const Messages::ArtifactAccess& access, FriendType type) {
    if (!access.Friends) return false;
    const auto found = access.Friends->find(type);
    return found != access.Friends->end() && found->second;
}

/// The owner tribe's roles that get a row of their own: the superuser always has every right.
std::vector<const Messages::MemberRole*> RowRoles(const Logic::Clan::Clan* clan) {
    // The pointers lead into the clan's own role table, so they hold only while the clan lives and
    // its roles stay put. Both callers use them at once and keep none.
    std::vector<const Messages::MemberRole*> roles;
    if (!clan) return roles;
    for (const auto& [id, role] : clan->RoleInfos())
        if (!MemberRoleExtension::IsSuperuser(role)) roles.push_back(&role);
    return roles;
}

// The result is a row's count, where -1 shows as unlimited and 0 as nothing to take. A record with
// no role map gives -1, while a map that lacks this role gives 0.
int RoleLimit(const Messages::InventoryAccess& limits, int roleId) {
    if (!limits.ClanMembers) return -1;
    const auto found = limits.ClanMembers->find(roleId);
    return found != limits.ClanMembers->end() ? found->second : 0;
}

int FriendLimit(const Messages::InventoryAccess& limits, FriendType type) {
    if (!limits.Friends) return -1;
    const auto found = limits.Friends->find(type);
    return found != limits.Friends->end() ? found->second : 0;
}

} // namespace

void ArtifactInfoManageRights::OnAwake() {
    Init();
}

void ArtifactInfoManageRights::Init() {
    // OnAwake and Set both come here, so Set may run before the page wakes; the flag keeps the
    // handlers from being added twice.
    if (std::exchange(_isInit, true)) return;
    _titleLabel->SetText(L10N::T::Format("{0} [FFFFFF7F][icon=img_loading_unknown_question2][-]", _("개별 공개 대상")));
    _moveToManageUIButton->SetText(_("사유지 권한 설정"));
    PointerEvents::Get(_titleWidget->GetNode())->Clicked.Add(this, [this](Node*) { Closed.Raise(); });
    PointerEvents::Get(_tooltipBox->GetNode())->Clicked.Add(this, [this](Node*) { ShowTooltip(); });
    // Rows get their edit handler in the list's node setup, so AddRow only has to fill them.
    _scrollView->Nodes.Init({this, [this](Node* node) {
                                 node->Get<ArtifactInfoManageRightsNode>()->InventoryAccessEditClicked.Add(
                                     this, &ArtifactInfoManageRights::OnClickInventoryAccessEdit);
                             }});
    _moveToManageUIButton->Clicked.Add(this, &ArtifactInfoManageRights::OpenEstateRights);
    _layout.UpdateLayout();
}

void ArtifactInfoManageRights::Set(const Messages::ArtifactAccess& access, std::shared_ptr<EstateInfo> estate) {
    Init();
    _access = access;
    _estate = std::move(estate);
    // Rows of the previous structure may still be in the list while the tribe is being fetched.
    // They stay invisible until UpdateRightsNodes has filled the new ones.
    _scrollView->Panel().SetAlpha(0);
    const auto type = _estate ? _estate->OwnerType() : OwnerType::Invalid;
    _ownerClanId.reset();
    // For these owner types the license's owner is a tribe and not a player. Without an estate the
    // type is Invalid, no tribe is asked for, and only the others' row is built.
    if (type == OwnerType::ClanEstate || type == OwnerType::ClanWarphole) _ownerClanId = _estate->License.OwnerId;
    if (!_ownerClanId) return UpdateRightsNodes(nullptr);
    // The answer may come after Set has moved on to another structure. It is used only if the
    // tribe asked for is still the one wanted.
    ClanSystem::GetClanInfo(*_ownerClanId,
                            {this,
                             [this, asked = *_ownerClanId](const ClanSystem::ClanPtr& clan) {
                                 // A tribe that no longer names itself leaves only the others' row.
                                 if (_ownerClanId == asked && (!clan || clan->Id == asked)) UpdateRightsNodes(clan);
                             }},
                            false, true);
}

// Fills the list in the order that Apply decodes: friend kinds or tribe roles first, others last.
// Adding, removing or moving a row here needs the same change in Apply.
void ArtifactInfoManageRights::UpdateRightsNodes(std::shared_ptr<Logic::Clan::Clan> clan) {
    _ownerClan = std::move(clan);
    _scrollView->Nodes.BeginLoad();
    const auto& limits = _access.InventoryAccess;
    if (_estate && IsPlayerEstate(_estate->OwnerType())) {
        for (const auto [type, text] : {std::pair{FriendType::BestFriend, L10N::T::N_("친한 친구")},
                                        std::pair{FriendType::JustFriend, L10N::T::N_("친구")}}) {
            // A record without take limits passes no count, which makes the row shorter and leaves
            // the limit out of its label.
            AddRow(_(text), FriendAllowed(_access, type),
                   limits ? std::optional(FriendLimit(*limits, type)) : std::nullopt);
        }
    }
    for (const Messages::MemberRole* role : RowRoles(_ownerClan.get())) {
        // The label reads markup, so brackets in a role's name must be escaped to show as plain
        // text. The row's Text() later hands out this escaped form.
        AddRow(EscapeMarkup(role->Name.value_or("")), ArtifactAccessExtension::CheckClanRole(_access, role->Id),
               limits ? std::optional(RoleLimit(*limits, role->Id)) : std::nullopt);
    }
    AddRow(_("외부인"), _access.Others, limits ? std::optional(limits->Others) : std::nullopt);
    _scrollView->Nodes.EndLoad();
    _scrollView->ResetPosition();
    _scrollView->Panel().SetAlpha(1);
}

void ArtifactInfoManageRights::AddRow(std::string text, bool value, std::optional<int> count) {
    Node* node = _scrollView->Nodes.GetNext();
    node->SetActive(true);
    // A row is as wide as the page, which is narrower on an upright screen.
    node->Get<UIWidget>()->SetDimensions(_widget->Width(), count ? ArtifactInfoManageRightsNode::HeightWithCount
                                                                 : ArtifactInfoManageRightsNode::HeightWithoutCount);
    node->Get<ArtifactInfoManageRightsNode>()->Set(std::move(text), value, count);
}

int ArtifactInfoManageRights::RowCount() const {
    return _scrollView->Nodes.Count();
}

ArtifactInfoManageRightsNode* ArtifactInfoManageRights::Row(int index) const {
    return _scrollView->Nodes.Get<ArtifactInfoManageRightsNode>(index);
}

// Rows raise this for a click anywhere on them, so the filtering happens here: the record must
// have limits, the row a count and its slider on, and somebody must be listening.
void ArtifactInfoManageRights::OnClickInventoryAccessEdit(ArtifactInfoManageRightsNode* row) {
    if (!_access.InventoryAccess || !row->InventoryAccessCount() || !row->Value() ||
        InventoryAccessEdited.SubscriberCount() == 0)
        return;
    // The new count goes straight into the row that asked. The page reads it back only in
    // TryGetChangedAccess.
    InventoryAccessEdited.Raise(row->Text(), *row->InventoryAccessCount(),
                                Callback<void(int)>{row, [row](int count) { row->ChangeInventoryAccessCount(count); }});
}

// The output is overwritten with the stored record even when the result is false.
bool ArtifactInfoManageRights::TryGetChangedAccess(Messages::ArtifactAccess& access) const {
    access = _access;
    bool changed = false;
    if (!_estate) return false;
    for (int index = 0; index < RowCount(); ++index) {
        const ArtifactInfoManageRightsNode& row = *Row(index);
        if (!row.IsChanged()) continue;
        // Only changed rows are written, so entries the player left alone keep what the record
        // said, including entries that were absent.
        Apply(access, *_estate, index, row.Value(), row.InventoryAccessCount(), _ownerClan.get());
        changed = true;
    }
    return changed;
}

void ArtifactInfoManageRights::Apply(Messages::ArtifactAccess& access, const EstateInfo& estate, int index, bool value,
                                     std::optional<int> count, const Logic::Clan::Clan* ownerClan) {
    // A limit is written only where the record already has limits and the row carries a count; a
    // record without them never gains any here.
    const bool limits = access.InventoryAccess && count;
    switch (estate.OwnerType()) {
    case OwnerType::Player:
    case OwnerType::PersonalPlayer:
        // Rows 0 and 1 are the two friend kinds in the order of UpdateRightsNodes, and row 2 is
        // the others' row.
        if (index == 0 || index == 1) {
            const FriendType type = index == 0 ? FriendType::BestFriend : FriendType::JustFriend;
            if (!access.Friends) access.Friends.emplace();
            (*access.Friends)[type] = value;
            if (limits)
                access.InventoryAccess =
                    InventoryAccessExtension::SetFriendAccessCount(*access.InventoryAccess, type, *count);
        } else if (index == 2) {
            access.Others = value;
            if (limits)
                access.InventoryAccess = InventoryAccessExtension::SetOtherAccessCount(*access.InventoryAccess, *count);
        }
        break;
    case OwnerType::ClanEstate:
    case OwnerType::ClanWarphole: {
        // The tribe must be the one the rows were built from, or the indexes shift. With three
        // roles, one of them the superuser, rows 0 and 1 are roles and row 2 is the others. With
        // no tribe, row 0 is the others.
        const auto roles = RowRoles(ownerClan);
        if (index >= 0 && index < static_cast<int>(roles.size())) {
            const int roleId = roles[index]->Id;
            if (!access.ClanMembers) access.ClanMembers.emplace();
            (*access.ClanMembers)[roleId] = value;
            if (limits)
                access.InventoryAccess =
                    InventoryAccessExtension::SetClanRoleAccessCount(*access.InventoryAccess, roleId, *count);
        } else if (index == static_cast<int>(roles.size())) {
            access.Others = value;
            if (limits)
                access.InventoryAccess = InventoryAccessExtension::SetOtherAccessCount(*access.InventoryAccess, *count);
        }
        break;
    }
    default: break;
    }
}

void ArtifactInfoManageRights::OpenEstateRights() {
    if (!_estate) return;
    if (auto* screen = UIManager::FindScript<AccessRightsManageGroup>()) screen->Open(_estate->OwnerType(), {}, {}, 0);
}

void ArtifactInfoManageRights::ShowTooltip() {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set({}, _("공개 대상에 포함되지 않은 사람은 <em>사유지 권한 설정에서 지정한 권한</em>을 적용받게 됩니다."),
                 TooltipWidth, 0);
    // It opens above the help mark, ending at its right, over the page rather than beside the card.
    tooltip->AutoPosition = false;
    tooltip->Show(_tooltipBox.Get(), {}, TooltipSeconds);
    // The corner is taken in the coordinates of the tooltip's parent, since the tooltip is placed
    // within that parent.
    const Vector2 corner = _tooltipBox->BoxIn(tooltip->GetNode()->Parent()).At({1, 1});
    UIUtility::SetPosition(tooltip->Widget(), corner + Vector2(0, TooltipGap), {1, 0});
    tooltip->HideArrow();
    // This has to follow SetPosition, which would otherwise undo the shift into the safe area.
    tooltip->IntoSafeArea(TooltipMargin);
}

} // namespace Tarvish
