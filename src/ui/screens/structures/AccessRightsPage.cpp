/*
 * Shows one audience's rights as a list of rows under an on/off slider. Set fills the page, and
 * from then on Rights holds the current choice: a row click flips one right, the slider replaces
 * them all. The page sends nothing itself; the group that owns it reads Rights when it stores the
 * tab. The slider's ratio also fades between the list and the widget for no rights.
 */
#include "ui/screens/structures/AccessRightsPage.h"

#include "core/text/L10N.h"
#include "logic/estates/EstateSystem.h"
#include "ui/framework/controls/inputs/BinaryToggleSlider.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/structures/AccessRightNode.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(AccessRightsPage, _titleLabel, _toggleButton, _scrollView, _emptyWidget);

namespace {

using AccessRights = Shared::Estate::AccessRights;

constexpr AccessRights EveryRight[] = {AccessRights::Enter, AccessRights::UseFacility, AccessRights::Give,
                                       AccessRights::Take,  AccessRights::Occupy,      AccessRights::Destruct};
constexpr float RefusalSeconds = 3;

// Rights are bit flags, so a right is held when its bit is set in the sum.
bool Has(AccessRights rights, AccessRights right) {
    return (static_cast<int>(rights) & static_cast<int>(right)) != 0;
}

} // namespace

void AccessRightsPage::Init() {
    // Set calls this each time, but handlers and rows must be added once; a second round would
    // make one click flip a right twice.
    if (std::exchange(_isInit, true)) return;
    _scrollView->Nodes.Init({this, [this](Node* node) {
                                 auto* row = node->Get<AccessRightNode>();
                                 row->Clicked.Add(this, [this, row] { ToggleRight(row->Right()); });
                             }});
    _toggleButton->ValueRatioChanged.Add(this, &AccessRightsPage::OnSliderRatio);
    _toggleButton->ValueChanged.Add(this, &AccessRightsPage::OnSliderValue);
    OnSliderRatio(_toggleButton->Ratio());
    _scrollView->Nodes.BeginLoad();
    for (const AccessRights right : EveryRight) {
        Node* node = _scrollView->Nodes.GetNext();
        node->SetActive(true);
        // A row's right stays fixed from here on; the owner type, which its texts also need, comes
        // with RefreshRows.
        node->Get<AccessRightNode>()->Set(right);
    }
    _scrollView->Nodes.EndLoad();
    _scrollView->ResetPosition();
}

void AccessRightsPage::Set(const std::string& name, Shared::Estate::OwnerType owner, AccessRights rights,
                           bool writable) {
    Init();
    Owner = owner;
    Rights = rights;
    RefreshRows();
    _titleLabel->SetText(L10N::T::_("{0} 권한 설정", name));
    // Must be set before OnSliderRatio below, which takes the list's alpha from it.
    _isWritable = writable;
    _toggleButton->Set(rights != AccessRights::None ? 1.0f : 0.0f, false, false);
    _toggleButton->SetDisabled(!writable);
    // Applied directly because going from an editable to a read-only audience changes the list's
    // alpha even where the ratio stays the same.
    OnSliderRatio(_toggleButton->Ratio());
    _scrollView->ResetPosition();
}

void AccessRightsPage::RefreshRows() {
    for (Node* node : _scrollView->Nodes) {
        auto* row = node->Get<AccessRightNode>();
        row->Set(Owner);
        row->SetSelected(Has(Rights, row->Right()));
    }
}

// Switching on grants the preset and switching off clears everything; rights picked one by one
// before are not brought back.
void AccessRightsPage::OnSliderValue(bool on) {
    Rights = on ? EstateSystem::RightsOnPreset : AccessRights::None;
    RefreshRows();
    _scrollView->ResetPosition();
}

void AccessRightsPage::OnSliderRatio(float ratio) {
    const float alpha = _isWritable ? 1.0f : 0.5f;
    UIPanel& list = _scrollView->Panel();
    // Between the ends both are active and fade across. At ratio 0.25 on a read-only page the
    // empty widget has alpha 0.75 and the list 0.5 * 0.25 = 0.125. At either end the hidden one is
    // also deactivated.
    if (ratio > 0 && ratio < 1) {
        _emptyWidget->GetNode()->SetActive(true);
        list.GetNode()->SetActive(true);
        _emptyWidget->SetAlpha(1 - ratio);
        list.SetAlpha(alpha * ratio);
    } else if (ratio <= 0) {
        _emptyWidget->GetNode()->SetActive(true);
        _emptyWidget->SetAlpha(1);
        list.SetAlpha(0);
        list.GetNode()->SetActive(false);
    } else {
        list.GetNode()->SetActive(true);
        list.SetAlpha(alpha);
        _emptyWidget->SetAlpha(0);
        _emptyWidget->GetNode()->SetActive(false);
    }
}

void AccessRightsPage::ToggleRight(AccessRights right) {
    if (!_isWritable) {
        UIManager::SystemMsg(L10N::T::_("최고 관리자 등급은 권한을 수정할 수 없습니다."), RefusalSeconds);
        return;
    }
    // Exclusive or flips just the clicked bit: 0101 with 0100 gives 0001, and a second click gives
    // 0101 again.
    Rights = static_cast<AccessRights>(static_cast<int>(Rights) ^ static_cast<int>(right));
    RefreshRows();
    // Taking away the last right moves the slider to off, so it agrees with the empty set.
    if (Rights == AccessRights::None) _toggleButton->Set(0, false, true);
}

} // namespace Tarvish
