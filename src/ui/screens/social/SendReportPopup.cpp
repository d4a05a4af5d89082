#include "ui/screens/social/SendReportPopup.h"

#include "actors/player/PlayerInfo.h"
#include "core/text/L10N.h"
#include "core/text/Utf8.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(SendReportReasonWidget, _button, _text);
DEFINE_COMPONENT(SendReportPopup, _textTitle, _textTargetName, _selectReason, _reasonScrollVIew, _labelSelectReason,
                 _reasonWidgets, _inputPane, _backButton, _textReason, _textCharCount, _inputText, _buttonSend,
                 _buttonCancel);

using L10N::T::_;

namespace {

constexpr float MessageSeconds = 4;
constexpr int FreqSize = 21;

struct Reason {
    SendReportSystem::PlayerReportCategory Category;
    const char* Text;
};

constexpr Reason Reasons[] = {
    {SendReportSystem::PlayerReportCategory::ImproperName, L10N::T::N_("부적절한 캐릭터/부족명")},
    {SendReportSystem::PlayerReportCategory::Insult, L10N::T::N_("욕설, 음란한 내용 등으로 인해 불쾌합니다")},
    {SendReportSystem::PlayerReportCategory::Cheating, L10N::T::N_("부정 행위의 소지가 있습니다")},
    {SendReportSystem::PlayerReportCategory::Spam, L10N::T::N_("광고입니다")},
    {SendReportSystem::PlayerReportCategory::Etc, L10N::T::N_("기타")},
};

LoadingRingWidget* Ring() {
    return UIManager::Popup() ? UIManager::Popup()->LoadingRing() : nullptr;
}

/// Counts as the field's own limit does: in UTF-16 units.
int Utf16Length(const std::string& text) {
    int units = 0;
    for (std::size_t offset = 0; offset < text.size();) units += Utf8::Next(text, offset) > 0xFFFF ? 2 : 1;
    return units;
}

} // namespace

void SendReportReasonWidget::Set(Category category, const std::string& text) {
    _category = category;
    _text->SetText(text);
    if (std::exchange(_bound, true)) return;
    _button->Clicked.Add(this, [this] { ReasonClicked.Raise(_category, _text->GetText()); });
}

void SendReportPopup::OnAwake() {
    TooltipBase::OnAwake();
    _inputText->OnChange.Add(this, &SendReportPopup::RefreshTextArea);
    _backButton->Clicked.Add(this, [this] { SetCurrentStep(Step::SelectReason); });
    _labelSelectReason->SetText(_("신고 사유를 선택해주세요."));
    _reasonWidgets.Init();
    _reasonScrollVIew->Widgets = {_labelSelectReason->GetNode()->Get<UIWidget>()};
    for (const Reason& reason : Reasons) {
        SendReportReasonWidget* row = _reasonWidgets.Add();
        row->Set(reason.Category, _(reason.Text));
        row->ReasonClicked.Add(this, [this](Category category, const std::string& text) {
            _textReason->SetText(text);
            _category = category;
            SetCurrentStep(Step::InputReport);
        });
        _reasonScrollVIew->Widgets.push_back(row->GetNode()->Get<UIWidget>());
    }
    _buttonSend->Clicked.Add(this, &SendReportPopup::Send);
    _buttonCancel->Clicked.Add(this, [this] { Hide(); });
}

void SendReportPopup::SetForPlayer(const PlayerInfo& player) {
    _title = _("플레이어 신고");
    _targetName = player.GetNameFreq(FreqSize, "FFFFFF7F");
    _reportType = ReportType::Players;
    _entityid = player.EntityId;
    _category = Category::None;
}

void SendReportPopup::FillData() {
    _textTitle->SetText(_title);
    _textTargetName->SetText(_targetName);
    _inputText->SetValue("");
    _inputText->SetDefaultText(_("신고 사유를 자세히 입력해주세요."));
    _buttonSend->SetText(_("신고"));
    SetCurrentStep(Step::SelectReason);
}

void SendReportPopup::SetCurrentStep(Step step) {
    _currentStep = step;
    if (step == Step::Sending) {
        if (LoadingRingWidget* ring = Ring()) {
            ring->AttachToWidget(_inputPane.Get());
            ring->ShowInstantly();
        }
    }
    if (step == Step::InputReport) RefreshTextArea();
    if (step == Step::SelectReason) _reasonScrollVIew->ResetPosition();
    _selectReason->SetActive(step == Step::SelectReason);
    _inputPane->SetActive(step == Step::InputReport || step == Step::Sending);
    _buttonSend->SetDisabled(step == Step::Sending || _inputText->GetValue().empty());
}

void SendReportPopup::RefreshTextArea() {
    _textCharCount->SetText(
        L10N::T::Format("<em>{0}</em> / {1}", Utf16Length(_inputText->GetValue()), _inputText->CharacterLimit));
    _buttonSend->SetDisabled(_currentStep == Step::Sending || _inputText->GetValue().empty());
}

void SendReportPopup::Send() {
    const std::string text = _inputText->GetValue();
    if (text.empty() || _currentStep == Step::Sending) return;
    SendReportSystem::Instance()->SendReport(_reportType, _entityid, _category, text,
                                             {this, [this](SendReportSystem::Response response) {
                                                  using enum SendReportSystem::Response;
                                                  switch (response) {
                                                  case Done: return Finish(_("신고를 접수했습니다."));
                                                  case BadRequest: return Finish(_("신고 사유를 적어주세요."));
                                                  case NotFound: return Finish(_("대상을 확인할 수 없습니다."));
                                                  case Conflict: return Finish(_("신고 횟수를 초과했습니다."));
                                                  default:
                                                      return Finish(
                                                          _("내용을 접수하지 못했습니다. 통신 상태를 확인해 주세요."));
                                                  }
                                              }});
    SetCurrentStep(Step::Sending);
}

void SendReportPopup::Finish(const std::string& message) {
    UIManager::SystemMsg(message, MessageSeconds);
    if (LoadingRingWidget* ring = Ring()) ring->DetachFromWidget(_inputPane.Get());
    Hide();
}

} // namespace Tarvish
