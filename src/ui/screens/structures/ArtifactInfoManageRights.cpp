#include "ui/screens/structures/ArtifactInfoManageRights.h"

#include "core/text/L10N.h"
#include "logic/estates/EstateInfo.h"
#include "logic/inventory/InventoryAccessExtension.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/structures/AccessRightsManageGroup.h"
#include "ui/screens/structures/ArtifactInfoManageRightsNode.h"
#include "ui/toolkit/events/PointerEvents.h"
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

bool IsPlayerEstate(OwnerType type) {
    return type == OwnerType::Player || type == OwnerType::PersonalPlayer;
}

bool FriendAllowed(const Messages::ArtifactAccess& access, FriendType type) {
    if (!access.Friends) return false;
    const auto found = access.Friends->find(type);
    return found != access.Friends->end() && found->second;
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
    if (std::exchange(_isInit, true)) return;
    _titleLabel->SetText(L10N::T::Format("{0} [FFFFFF7F][icon=img_loading_unknown_question2][-]", _("개별 공개 대상")));
    _moveToManageUIButton->SetText(_("사유지 권한 설정"));
    PointerEvents::Get(_titleWidget->GetNode())->Clicked.Add(this, [this](Node*) { Closed.Raise(); });
    PointerEvents::Get(_tooltipBox->GetNode())->Clicked.Add(this, [this](Node*) { ShowTooltip(); });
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
    _scrollView->Panel().SetAlpha(0);
    // TODO(clan): for a tribe's estate, build the rows once ClanSystem::GetClanInfo brings the owning tribe.
    UpdateRightsNodes();
}

void ArtifactInfoManageRights::UpdateRightsNodes() {
    _scrollView->Nodes.BeginLoad();
    const auto& limits = _access.InventoryAccess;
    if (_estate && IsPlayerEstate(_estate->OwnerType())) {
        for (const auto [type, text] : {std::pair{FriendType::BestFriend, L10N::T::N_("친한 친구")},
                                        std::pair{FriendType::JustFriend, L10N::T::N_("친구")}}) {
            AddRow(_(text), FriendAllowed(_access, type),
                   limits ? std::optional(FriendLimit(*limits, type)) : std::nullopt);
        }
    }
    AddRow(_("외부인"), _access.Others, limits ? std::optional(limits->Others) : std::nullopt);
    _scrollView->Nodes.EndLoad();
    _scrollView->ResetPosition();
    _scrollView->Panel().SetAlpha(1);
}

void ArtifactInfoManageRights::AddRow(std::string text, bool value, std::optional<int> count) {
    Node* node = _scrollView->Nodes.GetNext();
    node->SetActive(true);
    node->Get<UIWidget>()->SetHeight(count ? ArtifactInfoManageRightsNode::HeightWithCount
                                           : ArtifactInfoManageRightsNode::HeightWithoutCount);
    node->Get<ArtifactInfoManageRightsNode>()->Set(std::move(text), value, count);
}

int ArtifactInfoManageRights::RowCount() const {
    return _scrollView->Nodes.Count();
}

ArtifactInfoManageRightsNode* ArtifactInfoManageRights::Row(int index) const {
    return _scrollView->Nodes.Get<ArtifactInfoManageRightsNode>(index);
}

void ArtifactInfoManageRights::OnClickInventoryAccessEdit(ArtifactInfoManageRightsNode* row) {
    if (!_access.InventoryAccess || !row->InventoryAccessCount() || !row->Value() ||
        InventoryAccessEdited.SubscriberCount() == 0)
        return;
    InventoryAccessEdited.Raise(row->Text(), *row->InventoryAccessCount(),
                                Callback<void(int)>{row, [row](int count) { row->ChangeInventoryAccessCount(count); }});
}

bool ArtifactInfoManageRights::TryGetChangedAccess(Messages::ArtifactAccess& access) const {
    access = _access;
    bool changed = false;
    if (!_estate) return false;
    for (int index = 0; index < RowCount(); ++index) {
        const ArtifactInfoManageRightsNode& row = *Row(index);
        if (!row.IsChanged()) continue;
        Apply(access, *_estate, index, row.Value(), row.InventoryAccessCount());
        changed = true;
    }
    return changed;
}

void ArtifactInfoManageRights::Apply(Messages::ArtifactAccess& access, const EstateInfo& estate, int index, bool value,
                                     std::optional<int> count) {
    const bool limits = access.InventoryAccess && count;
    switch (estate.OwnerType()) {
    case OwnerType::Player:
    case OwnerType::PersonalPlayer:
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
    case OwnerType::ClanWarphole:
        // TODO(clan): the rows before the others' row stand for the tribe's roles that are no superuser roles.
        if (index == 0) {
            access.Others = value;
            if (limits)
                access.InventoryAccess = InventoryAccessExtension::SetOtherAccessCount(*access.InventoryAccess, *count);
        }
        break;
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
    tooltip->Show(_tooltipBox.Get(), Vector2(0, 10), TooltipSeconds);
}

} // namespace Tarvish
