#include "ui/screens/clan/MemberRoleEditWidget.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "core/text/Strings.h"
#include "engine/scene/Node.h"
#include "logic/clan/Clan.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(MemberRoleEditWidget, _roleNameInput, _roleNameHelpLabel, _permissionsWidget, _permissionChecks,
                 _submitButton, _deleteRoleButton);

using L10N::T::_;
using Logic::Clan::Clan;
using Shared::Clan::UserType;

namespace {

constexpr float RootRightsAlpha = 0.5f;
/// How long a refusal of the editor shows.
constexpr float RefusalSeconds = 3;
/// Between the foot of the rules' line and the top of their explanation.
constexpr float HelpGap = 15;

} // namespace

void MemberRoleEditWidget::OnAwake() {
    _roleNameInput->SetDefaultText(_("등급명을 입력하세요"));
    _roleNameHelpLabel->SetText(L10N::T::Format("[icon=icon_question_big] {0}", LocalizeUtil::GetNameRoleHelpText()));
    PointerEvents::Get(_roleNameHelpLabel->GetNode())->Clicked.Add(this, [this](Node*) { ShowNameRules(); });
    _submitButton->SetText(_("저장"));
    _submitButton->Clicked.Add(this, &MemberRoleEditWidget::Submit);
    _deleteRoleButton->SetText(_("등급 삭제"));
    _deleteRoleButton->Clicked.Add(this, [this] { RoleRemoved.Raise(_role.Id); });
    for (std::size_t index = 0; index < _permissionChecks.size(); ++index)
        _permissionChecks[index]->Clicked.Add(this, [this, index] { Toggle(static_cast<int>(index)); });
}

void MemberRoleEditWidget::Set(const Messages::MemberRole& role) {
    _role = role;
    _roleNameInput->SetValue(role.Name.value_or(""), false);
    _modifiedPermissions = Logic::Clan::GetPermissions(role);
    ShowChecks();
    const bool root = role.UserType == UserType::Root;
    _permissionsWidget->SetAlpha(root ? RootRightsAlpha : 1);
    _deleteRoleButton->GetNode()->SetActive(!root);
}

void MemberRoleEditWidget::ShowChecks() {
    const auto& all = Clan::AllPermissions();
    for (std::size_t index = 0; index < _permissionChecks.size() && index < all.size(); ++index)
        _permissionChecks[index]->SetSelected(HasFlag(_modifiedPermissions, all[index]));
}

void MemberRoleEditWidget::Toggle(int index) {
    const auto& all = Clan::AllPermissions();
    if (index < 0 || index >= static_cast<int>(all.size())) return ShowChecks();
    // The founder's role holds every right, whatever its boxes say.
    if (_role.UserType == UserType::Root) {
        UIManager::SystemMsg(_("최고 관리자 등급은 권한을 수정할 수 없습니다."), RefusalSeconds);
        return ShowChecks();
    }
    _modifiedPermissions = HasFlag(_modifiedPermissions, all[index]) ? _modifiedPermissions & ~all[index]
                                                                     : _modifiedPermissions | all[index];
    ShowChecks();
}

void MemberRoleEditWidget::ShowNameRules() {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set({}, LocalizeUtil::GetNameRoleDescription());
    tooltip->AutoPosition = false;
    tooltip->Show();
    tooltip->HideArrow();
    // Under the rules' line, flush with its right edge, so that it leaves the name being typed in sight.
    tooltip->SetPosition(*_roleNameHelpLabel, {1, 1}, {1, 1});
    const float drop = _roleNameHelpLabel->PrintedSize().y + HelpGap;
    tooltip->GetNode()->SetLocalPosition(tooltip->GetNode()->LocalPosition() - Axis::Up * drop);
}

void MemberRoleEditWidget::Submit() {
    const std::string name(Strings::Trim(_roleNameInput->GetValue()));
    // A role needs a name: the player is told so rather than left wondering why nothing was saved.
    if (name.empty()) return UIManager::SystemMsg(_("등급명을 입력하세요"), RefusalSeconds);
    Messages::MemberRole edited = _role;
    edited.Name = name;
    if (edited.UserType != UserType::Root) edited.Permissions = _modifiedPermissions;
    RoleChanged.Raise(edited);
}

} // namespace Tarvish::UI
