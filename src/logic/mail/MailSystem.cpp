/*
 * Keeps the client's mail list in step with the server's records. A full list and a single pushed
 * mail both pass through Merge, which matches by id, and end in ListUpdated, which recounts the
 * badge before it tells listeners. Sorting is put off until Mails() is called. Accepting and
 * deleting only send a request and leave the list as it is; it changes when new records arrive.
 */
#include "logic/mail/MailSystem.h"

#include "logic/mail/Mail.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "net/messages/social/Mail.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(MailSystem);

namespace {

/// Answers whether the server said a plain yes.
template <class Request>
void SendFor(Request request, const MailSystem::OnResult& onResult, Owner* owner) {
    // The request goes out even without a callback; only the reply handlers are skipped then.
    auto sent = Connections::Frontend().Send(std::move(request));
    if (!onResult) return;
    sent.template On<Messages::OK>(owner, [onResult] { onResult(true); }).Rest(owner, [onResult] { onResult(false); });
}

} // namespace

void MailSystem::OnAwake() {
    auto& game = Connections::Frontend();
    game.On<Messages::MailPut>(this, [this](const Messages::MailPut& record) { OnMailPut(record.Mail, false); });
    game.On<Messages::UserMailPut>(this, [this](const Messages::UserMailPut& record) { OnMailPut(record.Mail, true); });
    game.On<Messages::Mails>(this, &MailSystem::OnMails);
}

const MailSystem::MailList& MailSystem::Mails() {
    // The exchange clears the flag as it reads it, so repeated calls sort once per change. The
    // stable sort keeps mails that compare equal in the order they were added.
    if (std::exchange(_isDirtyMails, false))
        std::ranges::stable_sort(_mails, [](const MailPtr& a, const MailPtr& b) { return a->CompareTo(*b) < 0; });
    return _mails;
}

MailSystem::MailPtr MailSystem::Merge(const Messages::Mail& record, bool isUserMail) {
    // A known mail is refreshed in place, so whoever holds its pointer sees the new values instead
    // of a stale copy.
    const auto found = std::ranges::find(_mails, record.Id, [](const MailPtr& mail) { return mail->Id; });
    if (found != _mails.end()) {
        (*found)->Set(record, isUserMail);
        return *found;
    }
    // The new mail goes to the end whatever its date, so the order is broken until the next
    // Mails().
    _isDirtyMails = true;
    return _mails.emplace_back(std::make_shared<Logic::Mail::Mail>(record, isUserMail));
}

void MailSystem::OnMails(const Messages::Mails& record) {
    // Every mail is marked invalid first, and Set makes those in the record valid again; what
    // stays invalid is gone from the server. With A, B and C listed and a record of B and D, A and
    // C are erased and D is added. Marking after the merges would erase everything.
    for (const MailPtr& mail : _mails) mail->IsValid = false;
    for (const auto& mail : record._Mails) Merge(mail, false);
    for (const auto& mail : record.UserMails) Merge(mail, true);
    if (std::erase_if(_mails, [](const MailPtr& mail) { return !mail->IsValid; }) > 0) _isDirtyMails = true;
    ListUpdated();
}

void MailSystem::ListUpdated() {
    CountUnread();
    MailListUpdated.Raise();
}

void MailSystem::CountUnread() {
    Unread.SetCount(static_cast<int>(std::ranges::count_if(_mails, [](const MailPtr& mail) { return !mail->IsRead; })));
}

void MailSystem::OnMailPut(const Messages::Mail& record, bool isUserMail) {
    const MailPtr mail = Merge(record, isUserMail);
    // Set before both events, so that listeners of either already see the mail as new.
    mail->IsNew = true;
    ListUpdated();
    MailReceived.Raise(mail);
}

std::vector<std::string> MailSystem::IdsOf(const MailList& mails) {
    std::vector<std::string> ids;
    for (const MailPtr& mail : mails) ids.push_back(mail->Id);
    return ids;
}

void MailSystem::AcceptMails(const MailList& mails, OnResult onResult) {
    // An empty list returns without calling onResult, so a caller must not wait for an answer to
    // it.
    if (mails.empty()) return;
    // The first mail decides the request for all ids, so a list must not mix system and user
    // mails.
    if (mails.front()->IsUserMail) return AcceptUserMails(mails, std::move(onResult));
    SendFor(Messages::AcceptMails{.MailIds = IdsOf(mails)}, onResult, this);
}

void MailSystem::AcceptUserMails(const MailList& mails, OnResult onResult) {
    SendFor(Messages::AcceptUserMails{.MailIds = IdsOf(mails)}, onResult, this);
}

void MailSystem::DeleteMails(const MailList& mails, OnResult onResult) {
    if (mails.empty()) return;
    if (mails.front()->IsUserMail)
        SendFor(Messages::DeleteUserMails{.MailIds = IdsOf(mails)}, onResult, this);
    else
        SendFor(Messages::DeleteMails{.MailIds = IdsOf(mails)}, onResult, this);
}

void MailSystem::MarkMailsAsRead(const Logic::Mail::Mail& mail) {
    // The listed mail is looked up by id and changed, since the one passed in is const and may be
    // another object. A mail no longer listed, or already read, sends nothing.
    const auto found = std::ranges::find(_mails, mail.Id, [](const MailPtr& listed) { return listed->Id; });
    if (found == _mails.end() || (*found)->IsRead) return;
    (*found)->IsRead = true;
    // The badge follows at once; the list itself waits for the server's records.
    CountUnread();
    if (mail.IsUserMail)
        Connections::Frontend().Send(Messages::MarkUserMailsAsRead{.MailIds = {mail.Id}});
    else
        Connections::Frontend().Send(Messages::MarkMailsAsRead{.MailIds = {mail.Id}});
}

void MailSystem::SendMail(const std::string& recipientEntityId, const std::string& text) {
    Connections::Frontend().Send(Messages::SendMail{.RecipientId = recipientEntityId, .Text = text});
}

} // namespace Tarvish
