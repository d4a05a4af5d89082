/*
 * Fills the page of a single mail and runs its one button. Set writes the texts, asks
 * PlayerInfoManager for the names of players, lays out the attachments, fits the body and finally
 * marks the mail as read. The names arrive later through callbacks, which check that the same mail
 * is still shown. The button accepts or deletes through MailSystem, and _isWaiting blocks further
 * clicks until the answer comes or the page is hidden.
 */
#include "ui/screens/mail/MailContentsView.h"

#include "actors/player/PlayerInfo.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "logic/mail/Mail.h"
#include "logic/mail/MailSystem.h"
#include "logic/social/PlayerInfoManager.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/mail/MailAttachedItemWidget.h"
#include "ui/screens/mail/MailGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(MailContentsView, _titleWidget, _titleLabel, _timeLabel, _senderLabel, _sentLabel, _actionButton,
                 _acceptedPlayerWidget, _acceptedPlayerLabel, _attachedListWidget, _attachedNodes, _separator,
                 _textWidget, _textLabel, _scrollView, _layout);

using L10N::T::_;

namespace {

constexpr int AcceptedNameSize = 20;
constexpr int SenderNameSize = 20;
// Twice the 70 units at which the template cell stands, which leaves the same gap on the right of
// the grid as on its left.
constexpr float GridInset = 140;
constexpr float GridMargin = 10;
// Twice the 40 units above the first cell, so the list's widget ends as far below the grid as it
// begins above it.
constexpr int GridPadding = 80;

} // namespace

std::string MailContentsView::AcceptedText(const PlayerInfo& player) {
    return _("{0} 받음", L10N::T::Format("[icon=icon_person] {0}", player.GetNameFreq(AcceptedNameSize)));
}

std::string MailContentsView::SenderText(const PlayerInfo& player) {
    return _("보낸 사람: {0}", L10N::T::Format("[icon=icon_person] {0}", player.GetNameFreq(SenderNameSize)));
}

std::string MailContentsView::SentText(double sentAt) {
    // The g format gives a short date and time. Zero or a negative value counts as unknown and
    // yields an empty text.
    return sentAt > 0 ? L10N::T::Format("{0:g}", Times::UnixTimeToDateTimeLocal(sentAt)) : std::string();
}

void MailContentsView::Init() {
    // Set calls Init as well, so the guard keeps the click handlers from being connected twice.
    if (std::exchange(_isInit, true)) return;
    _actionButton->Clicked.Add(this, &MailContentsView::OnAction);
    _attachedNodes.Init();
    _attachedNodes.Clear();
    _parent = GetNode()->GetInParents<MailGroup>();
    PointerEvents::Get(_titleWidget.Get())->Clicked.Add(this, [this](Node*) {
        // Closes the whole mail screen directly rather than through TryClose, which would first
        // step back to the list.
        if (_parent) _parent->Close();
    });
}

void MailContentsView::Show() {
    GetNode()->SetActive(true);
}

void MailContentsView::Hide() {
    GetNode()->SetActive(false);
    // Leaving the page lifts the block on the button, so a request still under way does not lock
    // the next mail that is opened.
    _isWaiting = false;
}

void MailContentsView::Set(MailPtr mail) {
    Init();
    _mail = std::move(mail);
    // A null mail is remembered, which makes OnAction and late name callbacks do nothing.
    if (!_mail) return;
    std::string title;
    std::optional<std::string> body;
    _mail->GetText(title, body);
    _titleLabel->SetText(title);
    const bool hasBody = body && !body->empty();
    _textWidget->SetActive(hasBody);
    _textLabel->SetText(hasBody ? *body : std::string());
    _timeLabel->SetText(_mail->GetExpiresText());
    ShowSender();
    _acceptedPlayerWidget->SetActive(!_mail->AcceptedEntityId.empty());
    // Cleared before the request, so the previous mail's receiver is not shown while the name is
    // on its way.
    _acceptedPlayerLabel->SetText("");
    if (!_mail->AcceptedEntityId.empty()) {
        // The id is copied into the callback because _mail may be another mail when the answer
        // comes.
        const std::string id = _mail->Id;
        PlayerInfoManager::Instance()->RequestPlayerInfo(_mail->AcceptedEntityId,
                                                         {this, [this, id](const PlayerInfoManager::Info& info) {
                                                              // Drops an answer that is late for this page or
                                                              // holds no valid player; the label then stays empty.
                                                              if (!_mail || _mail->Id != id || !info->Valid) return;
                                                              _acceptedPlayerLabel->SetText(AcceptedText(*info));
                                                          }});
    }
    FillAttachments();
    // A letter with nothing attached is taken too: only a mail taken can be thrown away.
    _actionButton->SetStyle(_mail->Accepted ? PresetButton::Style::Border : PresetButton::Style::Solid);
    // An accepted mail offers to be thrown away, any other to be received; OnAction tests the same
    // flag, so text and action agree.
    _actionButton->SetText(_mail->Accepted ? _("버리기") : _("받기"));
    // The rule only makes sense between two parts, so it needs both attachments and a body.
    _separator->SetActive(_mail->AttachmentCount() > 0 && hasBody);
    // The first pass gives the body its width. FitBody needs that width to measure the wrapped
    // text, and only then is the scroll position reset.
    _layout->UpdateLayout();
    FitBody();
    _scrollView->ResetPosition();
    MailSystem::Instance()->MarkMailsAsRead(*_mail);
}

/// The page scrolls over a body as tall as its text, which wraps at the width that the layout gave it.
void MailContentsView::FitBody() {
    auto* body = UIUtility::GetWidget(_textWidget.Get());
    // A hidden body takes no room, so there is nothing to measure.
    if (!body || !_textWidget->IsActive()) return;
    UIUtility::UpdateAnchors(_textWidget.Get());
    // Rounded up so that the last line is not cut: a printed height of 120.2 gives 121.
    body->SetHeight(static_cast<int>(std::ceil(_textLabel->PrintedSize().y)));
    // The second pass places everything again with the new body height.
    _layout->UpdateLayout();
}

/// A player's letter names its writer once the gateway says who that is; the game's own mails come from the system.
void MailContentsView::ShowSender() {
    _sentLabel->SetText(SentText(_mail->SentAt));
    // A player's letter without a sender id is labelled as coming from the system too.
    const bool fromPlayer = _mail->IsUserMail && !_mail->SenderId.empty();
    _senderLabel->SetText(fromPlayer ? std::string() : _("보낸 사람: {0}", _("시스템")));
    if (!fromPlayer) return;
    const std::string id = _mail->Id;
    PlayerInfoManager::Instance()->RequestPlayerInfo(_mail->SenderId,
                                                     {this, [this, id](const PlayerInfoManager::Info& info) {
                                                          // The same check as for the receiver: the mail may
                                                          // have changed while the name was being fetched.
                                                          if (!_mail || _mail->Id != id || !info->Valid) return;
                                                          _senderLabel->SetText(SenderText(*info));
                                                      }});
}

/// The grid starts where the template cell stands, 70 units in and 40 down in the list's widget.
void MailContentsView::FillAttachments() {
    const bool any = _mail->AttachmentCount() > 0;
    _attachedListWidget->GetNode()->SetActive(any);
    if (!any) return;
    // Cells are taken between BeginLoad and EndLoad in a fixed order: items, then vouchers, then
    // money.
    _attachedNodes.BeginLoad();
    for (const auto& item : _mail->AttachedItems) _attachedNodes.GetNext()->Set(item);
    for (const auto& voucher : _mail->AttachedVouchers) _attachedNodes.GetNext()->Set(voucher);
    // The map holds currency to amount, while Money takes the amount first.
    for (const auto& [currency, amount] : _mail->Money) _attachedNodes.GetNext()->Set(Money{amount, currency});
    _attachedNodes.EndLoad();
    // Runs after loading, over the cells in use, so all of them are dimmed or restored alike.
    for (MailAttachedItemWidget* widget : _attachedNodes) widget->SetAccepted(_mail->Accepted);
    // The template cell supplies the start position and the cell size, so the grid follows the
    // layout made in the scene.
    const UIWidget* original = UIUtility::GetWidget(_attachedNodes.BaseObject.Get());
    if (!original) return;
    const auto grid = UIUtility::WidgetsGridReposition(
        _attachedNodes,
        {.Direction = {0, -1},
         .BasePos = UIUtility::GetPosition(*original, {0, 1}),
         .Breadth = _attachedListWidget->Width() - GridInset,
         .BaseNodeSize = {static_cast<float>(original->Width()), static_cast<float>(original->Height())},
         .RowMargin = GridMargin,
         .ColMargin = GridMargin});
    // Only the height changes: a grid 210 units high makes the list 290. The layout pass in Set
    // then moves the body below it.
    _attachedListWidget->SetDimensions(_attachedListWidget->Width(), static_cast<int>(grid.Size.y) + GridPadding);
}

void MailContentsView::OnAction() {
    // One request at a time; a second click before the answer would send the same mail again.
    if (_isWaiting || !_mail) return;
    _isWaiting = true;
    // Lifts the block on failure as well as success, so the player can try again.
    const MailSystem::OnResult done{this, [this](bool) { _isWaiting = false; }};
    if (_mail->Accepted)
        MailSystem::Instance()->DeleteMails({_mail}, done);
    else
        MailSystem::Instance()->AcceptMails({_mail}, done);
}

} // namespace Tarvish
