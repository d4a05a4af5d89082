/*
 * Lists the mails it is given through a virtual scroll view and takes the receivable ones at a
 * single press. SetMails stores the list and binds it to the rows, whose clicks are passed on
 * through MailClicked. A press in the bottom bar ends in OnAcceptAll, which asks the player first
 * and then hands the filtered list to MailSystem. One flag holds back further presses while that
 * request is open.
 */
#include "ui/screens/mail/MailListView.h"

#include "core/text/L10N.h"
#include "logic/mail/Mail.h"
#include "logic/mail/MailSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/mail/MailNodeWidget.h"
#include "ui/screens/messagebox/MessageBox.h"

namespace Tarvish {

DEFINE_COMPONENT(MailBottomBar, _acceptAllButton);
DEFINE_COMPONENT(MailListView, _noData, _scrollView, _bottomBar);

void MailBottomBar::Init() {
    _acceptAllButton->SetText(L10N::T::_("모두 받기"));
    _acceptAllButton->Clicked.Add(this, [this] { AcceptAllClicked.Raise(); });
}

void MailBottomBar::SetAnyMail(bool any) {
    _acceptAllButton->SetDisabled(!any);
}

void MailListView::Init() {
    // SetMails comes through here on each call, so the guard keeps the handlers from being added
    // twice.
    if (std::exchange(_isInit, true)) return;
    _bottomBar->Init();
    _bottomBar->AcceptAllClicked.Add(this, &MailListView::OnAcceptAll);
    _view = _scrollView->Initialize<MailPtr, MailNodeWidget>(
        [](MailNodeWidget& row, const MailPtr& mail) { row.Set(mail); },
        [this](MailNodeWidget& row) {
            row.Init();
            row.Clicked.Add(this, [this](MailNodeWidget& clicked) { MailClicked.Raise(clicked); });
        });
}

void MailListView::SetMails(std::vector<MailPtr> mails, bool reset) {
    // Creates _view on first use; without it the next lines would work on a null pointer.
    Init();
    _mails = std::move(mails);
    _view->SetList(_mails);
    if (reset) _scrollView->ResetPosition();
    _noData->SetActive(_mails.empty());
    _bottomBar->SetAnyMail(!_mails.empty());
}

void MailListView::Show() {
    GetNode()->SetActive(true);
}

void MailListView::Hide() {
    GetNode()->SetActive(false);
    // A list hidden before the answer came accepts presses again when it is shown.
    _isWaiting = false;
}

void MailListView::Redraw() {
    // Before the first Init there are no rows to bind.
    if (_view) _view->Redraw();
}

std::vector<MailListView::MailPtr> MailListView::Receivable(const std::vector<MailPtr>& mails) {
    std::vector<MailPtr> receivable;
    // Of a taken mail, an unread highlighted one and an unread plain one, just the plain one is
    // returned.
    for (const MailPtr& mail : mails)
        if (!mail->Accepted && (!mail->Highlighted || mail->IsRead)) receivable.push_back(mail);
    return receivable;
}

void MailListView::OnAcceptAll() {
    if (_isWaiting || _mails.empty()) return;
    // Everything listed taken already, or waiting to be read first: the button says so rather than ask and do nothing.
    if (Receivable(_mails).empty()) return UIManager::SystemMsg(L10N::T::_("받을 수 있는 우편이 없습니다."));
    UIManager::GetMessageBox()->Show(L10N::T::_("정말 우편함의 모든 우편을 받으시겠습니까?"),
                                     MessageBox::OnOkCancel{this, [this](bool confirmed) {
                                                                if (!confirmed) return;
                                                                // Filtered anew, since the list may have changed
                                                                // while the question stood open.
                                                                const auto mails = Receivable(_mails);
                                                                if (mails.empty()) return;
                                                                _isWaiting = true;
                                                                MailSystem::Instance()->AcceptMails(
                                                                    mails,
                                                                    {this, [this](bool) { _isWaiting = false; }});
                                                            }});
}

} // namespace Tarvish
