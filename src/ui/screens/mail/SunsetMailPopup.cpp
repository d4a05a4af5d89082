/*
 * Presents a mail as a letter with its gifts and lets the player write a reply on a second page.
 * Set must supply the mail before FillData, which splits the body into letter and closing line and
 * lays out the attachments. ShowReplyPage swaps the two pages, and SendReply passes the text to
 * SendReportSystem, hiding the popup only on success. When the popup is hidden, a mail not yet
 * accepted is accepted.
 */
#include "ui/screens/mail/SunsetMailPopup.h"

#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "logic/mail/Mail.h"
#include "logic/mail/MailSystem.h"
#include "logic/reports/SendReportSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/mail/MailAttachedItemWidget.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(SunsetMailPopup, _viewerWidget, _titleLabel, _mainScrollView, _mainLabel, _attachedListWidget,
                 _attachedNodes, _replyButton, _endLabel, _replyWidget, _replyTitleLabel, _playerModelViewer,
                 _replyTextInput, _replayEndLabel, _sendButton);

using L10N::T::_;

namespace {

constexpr float MessageSeconds = 3;
constexpr float GridInset = 40;
constexpr float GridMargin = 10;
/// Above the first row and below the last, inside the strip of attachments.
constexpr int GridPadding = 24;
constexpr float PreviewCameraAngle = 35;
constexpr float PreviewRotation = 140;
constexpr auto ReplyMotion = "Emotion_Heart";
/// The operators sort the replies by this tag, whatever the language of the player who wrote them.
constexpr auto ReplyHookTitle = "선셋 편지";

// The name is set into marked-up text, so it is escaped to keep its characters from being read as
// markup. Without a local player it is empty.
std::string LocalName() {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    return local ? EscapeMarkup(local->GetName()) : std::string();
}

} // namespace

std::pair<std::string, std::string> SunsetMailPopup::SplitLetter(const std::string& body) {
    // Trimmed before the search, or a line break at the very end would leave the closing line
    // empty. "Hello\nBye\n" becomes "Hello\nBye" and splits into "Hello" and "Bye".
    const std::string trimmed(Strings::Trim(body));
    const auto line = trimmed.rfind('\n');
    // A body of one line is all letter and has no closing.
    if (line == std::string::npos) return {trimmed, {}};
    return {std::string(Strings::Trim(trimmed.substr(0, line))), std::string(Strings::Trim(trimmed.substr(line + 1)))};
}

void SunsetMailPopup::OnAwake() {
    TooltipBase::OnAwake();
    _replyButton->SetText(_("답장하기"));
    _sendButton->SetText(_("보내기"));
    _replyTitleLabel->SetText(_("답장 쓰기"));
    _replyTextInput->SetDefaultText(_("편지 내용을 입력해주세요."));
    _replyButton->Clicked.Add(this, &SunsetMailPopup::ShowReplyPage);
    _sendButton->Clicked.Add(this, &SunsetMailPopup::SendReply);
    _attachedNodes.Init();
    _attachedNodes.Clear();
}

void SunsetMailPopup::OnShow() {
    TooltipBase::OnShow();
    // Opens on the letter even if the popup was last left on the reply page.
    _viewerWidget->SetActive(true);
    _replyWidget->SetActive(false);
}

void SunsetMailPopup::FillData() {
    if (!_mail) return;
    std::string title;
    std::optional<std::string> body;
    _mail->GetText(title, body);
    _titleLabel->SetText(title);
    // A mail without a body is shown as an empty letter under the greeting.
    const auto [letter, closing] = SplitLetter(body.value_or(""));
    _mainLabel->SetText(L10N::T::Format("<em>{0}</em>\n\n{1}", _("{0} 님께,", LocalName()), letter));
    _endLabel->SetText(closing);
    FillAttachments();
    _replayEndLabel->SetText(_("사랑을 담아, <em>{0}</em>", LocalName()));
}

void SunsetMailPopup::UpdateLayout() {
    UIUtility::UpdateAnchors(GetNode());
    _scrollToTop = true;
}

void SunsetMailPopup::OnVisibleUpdate() {
    // The flag is consumed here, so the reset happens once for each layout and later updates leave
    // the player's own scrolling alone.
    if (std::exchange(_scrollToTop, false)) _mainScrollView->ResetPosition();
}

// Fills pooled widgets with the items, the vouchers and the money, in that order, then arranges
// them as a grid and fits the strip's height to it. Without attachments the strip is switched off
// and the rest is skipped.
void SunsetMailPopup::FillAttachments() {
    const bool any = _mail->AttachmentCount() > 0;
    _attachedListWidget->GetNode()->SetActive(any);
    if (!any) return;
    _attachedNodes.BeginLoad();
    for (const auto& item : _mail->AttachedItems) _attachedNodes.GetNext()->Set(item);
    for (const auto& voucher : _mail->AttachedVouchers) _attachedNodes.GetNext()->Set(voucher);
    for (const auto& [currency, amount] : _mail->Money) _attachedNodes.GetNext()->Set(Money{amount, currency});
    _attachedNodes.EndLoad();
    for (MailAttachedItemWidget* widget : _attachedNodes) widget->SetAccepted(_mail->Accepted);
    // The pool's template gives the grid its top left corner and its cell size. If it has no
    // widget, the attachments are filled but not arranged.
    const UIWidget* original = UIUtility::GetWidget(_attachedNodes.BaseObject.Get());
    if (!original) return;
    // A strip 640 wide leaves 600 for the cells, and a grid 210 high makes a strip of 234.
    const auto grid = UIUtility::WidgetsGridReposition(
        _attachedNodes,
        {.BasePos = UIUtility::GetPosition(*original, {0, 1}),
         .Breadth = _attachedListWidget->Width() - GridInset,
         .BaseNodeSize = {static_cast<float>(original->Width()), static_cast<float>(original->Height())},
         .RowMargin = GridMargin,
         .ColMargin = GridMargin});
    // A letter with more than a row of gifts grows its strip upwards, and the letter's page above it gives way.
    _attachedListWidget->SetHeight(static_cast<int>(grid.Size.y) + GridPadding);
}

void SunsetMailPopup::ShowReplyPage() {
    _viewerWidget->SetActive(false);
    _replyWidget->SetActive(true);
    // Each opening of the page starts with an empty text and a free send button, so a draft from
    // an earlier opening is not kept.
    _replyTextInput->SetValue("");
    _isSending = false;
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    // Without a local player the page still works for writing, just without the figure.
    if (!local) return;
    // A copy, so that dropping the equipment changes the preview's figure and not the player.
    auto display = local->Display;
    display.Equip.reset();
    _playerModelViewer->SetPlayerModel(local->IsMale(), display,
                                       {.CameraAngle = PreviewCameraAngle,
                                        .Rotation = PreviewRotation,
                                        .Loaded = {this, [](Node* model) {
                                                       // The model may be null or carry no PlayerBehavior;
                                                       // the motion is then left out.
                                                       if (auto* figure =
                                                               model ? model->Get<PlayerBehavior>() : nullptr)
                                                           figure->PlayMotionForcely(ReplyMotion, 1);
                                                   }}});
}

void SunsetMailPopup::SendReply() {
    const std::string text = _replyTextInput->GetValue();
    // An empty letter is not sent, and a second press is ignored until the first send is answered.
    if (text.empty() || _isSending) return;
    _isSending = true;
    SendReportSystem::Instance()->SendServerStatus(
        text, ReplyHookTitle, {this, [this](bool succeeded) {
                                   // A failed send leaves the letter as written, to be sent again.
                                   _isSending = false;
                                   // The popup stays open here, with the text still in the input.
                                   if (!succeeded)
                                       return UIManager::SystemMsg(_("전송에 실패했습니다."), MessageSeconds);
                                   Hide();
                                   UIManager::SystemMsg(_("편지가 안전하게 전달되었습니다."), MessageSeconds);
                               }});
}

void SunsetMailPopup::OnHide() {
    TooltipBase::OnHide();
    // Closing the letter is what receives its attachments, since neither button of the popup does
    // so. A mail accepted earlier is not requested again.
    if (_mail && !_mail->Accepted) MailSystem::Instance()->AcceptMails({_mail});
}

} // namespace Tarvish
