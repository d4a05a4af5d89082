/*
 * Takes a report from its subject to the answer. A SetFor method stores title, target and type,
 * and FillData turns these into texts and picks the first step. Direct reports start at the text
 * field, the others at a list of reasons whose rows lead to that field. SetCurrentStep switches
 * the panes and the send button, Send moves to the waiting step before it asks, and Finish ends
 * the wait with a message and hides the popup.
 */
#include "ui/screens/social/SendReportPopup.h"

#include "actors/player/PlayerInfo.h"
#include "actors/structures/Artifact.h"
#include "core/text/L10N.h"
#include "core/text/Utf8.h"
#include "logic/clan/Clan.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(SendReportReasonWidget, _button, _text);
DEFINE_COMPONENT(SendReportPopup, _textTitle, _reportTarget, _textTargetName, _serverInfo, _serverInfoLabel,
                 _selectReason, _reasonScrollVIew, _labelSelectReason, _reasonWidgets, _inputPane, _labelInquiry,
                 _backButton, _textReason, _textCharCount, _inputText, _textForInput, _inputSrollView, _buttonSend,
                 _buttonCancel);

using L10N::T::_;

namespace {

constexpr float MessageSeconds = 4;
constexpr int FreqSize = 21;

// N_ marks the text for translation in the gettext manner and leaves it as it is; the lookup
// happens through _ at the moment of use. The tables below work the same way.
constexpr const char* FailedMessage = L10N::T::N_("내용을 접수하지 못했습니다. 통신 상태를 확인해 주세요.");

/// What a direct report's information block, placeholder, hook title and thanks say.
struct DirectTexts {
    const char* Information;
    const char* Placeholder;
    // Unlike its neighbours this one is not marked for translation, and Send passes it on as it
    // stands.
    const char* HookTitle;
    const char* Thanks;
};

constexpr DirectTexts SuggestionTexts{
    L10N::T::N_("* 접수해주신 건의는 게임 서비스 개선을 위해 사용됩니다.\n<em>* 제보창구로 접수해주신 내용에는 별도의 "
                "답변을 드리지 않습니다.</em>\n* 결제/계정/복구 문의는 [고객센터-결제/기타]를 통해 접수해 주세요."),
    L10N::T::N_("접수 시 개인 정보(이름, 전화번호, 이메일 등)가 포함될 경우 개인 정보 보호를 위해 내용이 삭제될 수 "
                "있습니다.\n\n<em>건의하고자 하는 내용을 상세히 적어주세요.\n개선 내역은 별도 공지나 업데이트 내용을 "
                "통해 확인하실 수 있습니다.</em>"),
    "건의/신고하기", L10N::T::N_("제보해 주셔서 감사합니다.")};

constexpr DirectTexts ServerStatusTexts{
    L10N::T::N_("* 게임 이용 중 발생한 튕김/끊김 현상에 대해서 제보해 주세요.\n<em>* 제보창구로 접수해주신 내용에는 "
                "별도의 답변을 드리지 않습니다.</em>\n* 결제/계정/복구 문의는 [고객센터-결제/기타]를 통해 접수해 "
                "주세요."),
    L10N::T::N_("접수 시 개인 정보(이름, 전화번호, 이메일 등)가 포함될 경우 개인 정보 보호를 위해 내용이 삭제될 수 "
                "있습니다.\n\n<em>1. 사용하시는 휴대 기기 및 OS 정보를 입력해주세요.\n2.겪으신 현상을 자세하게 "
                "기재해주세요.</em>\nex) 사유지 메뉴에서 '부족 영토로 귀환'을 터치하자 앱이 종료되었어요."),
    "서버상황제보",
    L10N::T::N_("제보해 주셔서 감사합니다.\n서버 상황 제보 외 문의(결제, 플레이 등)는 게임 내 고객센터 1:1 문의를 "
                "통해 접수해 주세요.")};

struct Reason {
    SendReportSystem::PlayerReportCategory Category;
    const char* Text;
};

// The rows appear in this order. The category goes out with the report, while the text serves both
// as the row's caption and as the heading over the text field.
constexpr Reason Reasons[] = {
    {SendReportSystem::PlayerReportCategory::ImproperName, L10N::T::N_("부적절한 캐릭터/부족명")},
    {SendReportSystem::PlayerReportCategory::Insult, L10N::T::N_("욕설, 음란한 내용 등으로 인해 불쾌합니다")},
    {SendReportSystem::PlayerReportCategory::Cheating, L10N::T::N_("부정 행위의 소지가 있습니다")},
    {SendReportSystem::PlayerReportCategory::Spam, L10N::T::N_("광고입니다")},
    {SendReportSystem::PlayerReportCategory::Etc, L10N::T::N_("기타")},
};

/// Counts as the field's own limit does: in UTF-16 units.
int Utf16Length(const std::string& text) {
    int units = 0;
    // Next moves the offset on by one character. Those above 0xFFFF take a surrogate pair, hence
    // 2: "가😀" is 7 bytes in UTF-8 and counts 1 + 2 = 3.
    for (std::size_t offset = 0; offset < text.size();) units += Utf8::Next(text, offset) > 0xFFFF ? 2 : 1;
    return units;
}

} // namespace

void SendReportReasonWidget::Set(Category category, const std::string& text) {
    _category = category;
    _text->SetText(text);
    // Set may run again on the same row, but the click is bound just once; a second binding would
    // raise ReasonClicked twice for one press.
    if (std::exchange(_bound, true)) return;
    // Category and text are read at the press, so the single binding also serves values from a
    // later Set.
    _button->Clicked.Add(this, [this] { ReasonClicked.Raise(_category, _text->GetText()); });
}

void SendReportPopup::OnAwake() {
    TooltipBase::OnAwake();
    _inputText->OnChange.Add(this, &SendReportPopup::RefreshTextArea);
    // Going back keeps the typed text, as the field is emptied in FillData and not on a change of
    // step.
    _backButton->Clicked.Add(this, [this] { SetCurrentStep(Step::SelectReason); });
    _labelSelectReason->SetText(_("신고 사유를 선택해주세요."));
    _reasonWidgets.Init();
    // The heading goes into the list ahead of the rows, and the assignment replaces whatever the
    // list held.
    _reasonScrollVIew->Widgets = {_labelSelectReason->GetNode()->Get<UIWidget>()};
    for (const Reason& reason : Reasons) {
        SendReportReasonWidget* row = _reasonWidgets.Add();
        row->Set(reason.Category, _(reason.Text));
        // The category has to be stored before the text step opens, since Send later reads it from
        // the member.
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

// Only stores the values; the labels change when FillData runs. The target's name reaches its
// label as given, so words chosen by players must be escaped by then.
void SendReportPopup::Set(std::string title, std::string targetName, ReportType type, std::string entityId) {
    _title = std::move(title);
    _targetName = std::move(targetName);
    _reportType = type;
    _entityid = std::move(entityId);
    // Drops the reason picked for an earlier report. Direct reports never pick one.
    _category = Category::None;
}

void SendReportPopup::SetForPlayer(const PlayerInfo& player) {
    Set(_("플레이어 신고"), player.GetNameFreq(FreqSize, "FFFFFF7F"), ReportType::Players, player.EntityId);
}

void SendReportPopup::SetForClan(const Logic::Clan::Clan& clan) {
    Set(_("부족 신고"), _("{0} 부족", EscapeMarkup(clan.Name)), ReportType::Clans, clan.Id);
}

void SendReportPopup::SetForScribbles(const std::string& playerName, const Artifact& artifact) {
    // A structure may carry the name its owner gave it: both names are the players' own words.
    Set(_("그림 신고"), _("{0}의 {1}", EscapeMarkup(playerName), EscapeMarkup(artifact.LocalizedName())),
        ReportType::Scribbles, artifact.EntityId);
}

void SendReportPopup::SetForArtifactName(const std::string& playerName, const Artifact& artifact, bool clanWarehouse) {
    // The flag changes the title alone: a tribe's warehouse is reported under the same type as any
    // other named structure.
    Set(clanWarehouse ? _("부족 창고 신고") : _("이름 신고"),
        _("{0}의 {1}", EscapeMarkup(playerName), EscapeMarkup(artifact.LocalizedName())), ReportType::Nameables,
        artifact.EntityId);
}

void SendReportPopup::SetForServerStatus() {
    // There is no target: FillData hides its block for direct reports, and Send passes no id for
    // them.
    Set(_("튕김(끊김)"), {}, ReportType::ServerStatus, {});
}

void SendReportPopup::SetForSuggestion() {
    Set(_("건의"), {}, ReportType::Suggestion, {});
}

void SendReportPopup::FillData() {
    _textTitle->SetText(_title);
    _textTargetName->SetText(_targetName);
    _reportTarget->SetActive(!IsDirect());
    _serverInfo->SetActive(IsDirect());
    // Must come before the step is set, because SetCurrentStep decides from the field's text
    // whether the send button works.
    _inputText->SetValue("");
    if (IsDirect()) {
        // Any direct type other than Suggestion gets the server status texts; Send makes the same
        // choice, so a new direct type needs a branch in both places.
        const DirectTexts& texts = _reportType == ReportType::Suggestion ? SuggestionTexts : ServerStatusTexts;
        _serverInfoLabel->SetText(_(texts.Information));
        _inputText->SetDefaultText(_(texts.Placeholder));
        _buttonSend->SetText(_("접수"));
    } else {
        _inputText->SetDefaultText(_("신고 사유를 자세히 입력해주세요."));
        _buttonSend->SetText(_("신고"));
    }
    SetCurrentStep(IsDirect() ? Step::InputReport : Step::SelectReason);
}

void SendReportPopup::SetCurrentStep(Step step) {
    _currentStep = step;
    if (step == Step::Sending) {
        // There may be no ring, and sending then goes on without one. Finish takes it off the same
        // pane.
        if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) {
            ring->AttachToWidget(_inputPane.Get());
            ring->ShowInstantly();
        }
    }
    if (step == Step::InputReport) {
        _labelInquiry->GetNode()->SetActive(IsDirect());
        // A direct report has no list of reasons to go back to, so the button and the chosen
        // reason give way to the inquiry label.
        _backButton->GetNode()->SetActive(!IsDirect());
        _textReason->GetNode()->SetActive(!IsDirect());
        RefreshTextArea();
    }
    if (step == Step::SelectReason) _reasonScrollVIew->ResetPosition();
    _selectReason->SetActive(step == Step::SelectReason);
    // The text stays in view while the report is on its way, with the ring over it.
    _inputPane->SetActive(step == Step::InputReport || step == Step::Sending);
    // The panes take the room that the target's name or the information block leaves.
    for (auto* layout : GetNode()->GetAllInChildren<RectLayoutComponent>(Inactive::Include)) layout->UpdateLayout();
    _buttonSend->SetDisabled(step == Step::Sending || _inputText->GetValue().empty());
}

void SendReportPopup::RefreshTextArea() {
    // More lines than the field holds: the view follows the end, where the words are typed.
    if (const int height = _textForInput->Height(); height != _heightTextForInput) {
        // The height is remembered so that the view jumps to the end only when the text grows or
        // shrinks by a line, not at each typed letter.
        _heightTextForInput = height;
        _inputSrollView->Reposition();
        _inputSrollView->MoveToEnd(0);
    }
    _textCharCount->SetText(
        L10N::T::Format("<em>{0}</em> / {1}", Utf16Length(_inputText->GetValue()), _inputText->CharacterLimit));
    // The same rule as in SetCurrentStep, repeated because typing changes the text without
    // changing the step.
    _buttonSend->SetDisabled(_currentStep == Step::Sending || _inputText->GetValue().empty());
}

void SendReportPopup::Send() {
    const std::string text = _inputText->GetValue();
    // Guards against a second report while the first is unanswered, whatever state the button is
    // in.
    if (text.empty() || _currentStep == Step::Sending) return;
    // The answer may come at once, as when no hook is configured: the popup waits before it asks.
    SetCurrentStep(Step::Sending);
    if (IsDirect()) {
        const DirectTexts& texts = _reportType == ReportType::Suggestion ? SuggestionTexts : ServerStatusTexts;
        // The thanks are captured as a pointer to a constant that lives as long as the program, so
        // a late answer can still use it. This call answers with success or failure alone.
        SendReportSystem::Instance()->SendServerStatus(
            text, texts.HookTitle,
            {this, [this, thanks = texts.Thanks](bool succeeded) { Finish(_(succeeded ? thanks : FailedMessage)); }});
        return;
    }
    SendReportSystem::Instance()->SendReport(_reportType, _entityid, _category, text,
                                             {this, [this](SendReportSystem::Response response) {
                                                  using enum SendReportSystem::Response;
                                                  // Each branch ends in Finish, so no answer leaves
                                                  // the popup waiting. Responses without a text of
                                                  // their own get the general failure message.
                                                  switch (response) {
                                                  case Done: return Finish(_("신고를 접수했습니다."));
                                                  case BadRequest: return Finish(_("신고 사유를 적어주세요."));
                                                  case NotFound: return Finish(_("대상을 확인할 수 없습니다."));
                                                  case Conflict: return Finish(_("신고 횟수를 초과했습니다."));
                                                  default: return Finish(_(FailedMessage));
                                                  }
                                              }});
}

// Serves success and failure alike. The step stays at Sending, which keeps Send shut until
// FillData sets a new step the next time the popup is filled.
void SendReportPopup::Finish(const std::string& message) {
    UIManager::SystemMsg(message, MessageSeconds);
    if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) ring->DetachFromWidget(_inputPane.Get());
    Hide();
}

} // namespace Tarvish
