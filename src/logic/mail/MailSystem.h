// The mailbox: system mails and other players' mails in one list, newest first, as the game server pushes them; and
// the requests that take attachments, discard, mark as read and send.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "logic/notification/CountableNotification.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct Mail;
struct Mails;
} // namespace Tarvish::Messages

namespace Tarvish::Logic::Mail {
class Mail;
}

namespace Tarvish {

class MailSystem : public GameSystem<MailSystem> {
    COMPONENT(MailSystem, GameSystem)

public:
    using MailPtr = std::shared_ptr<Logic::Mail::Mail>;
    using MailList = std::vector<MailPtr>;
    using OnResult = Callback<void(bool succeeded)>;

    Event<> MailListUpdated;
    Event<const MailPtr&> MailReceived;
    /// The menu's badge: how many mails are unread, as of the last list.
    Notification::Countable Unread{NotificationType::Important, Notification::View::Count};

    /// Newest first.
    const MailList& Mails();
    /// One request for all of them, of the first mail's kind; nothing for none.
    void AcceptMails(const MailList& mails, OnResult onResult = {});
    void AcceptUserMails(const MailList& mails, OnResult onResult = {});
    void DeleteMails(const MailList& mails, OnResult onResult = {});
    /// Once per mail, here and on the server.
    void MarkMailsAsRead(const Logic::Mail::Mail& mail);
    void SendMail(const std::string& recipientEntityId, const std::string& text);

private:
    void OnAwake() override;
    void OnMails(const Messages::Mails& record);
    void OnMailPut(const Messages::Mail& record, bool isUserMail);
    /// The listed mail of that id, refreshed, or a new one.
    MailPtr Merge(const Messages::Mail& record, bool isUserMail);
    static std::vector<std::string> IdsOf(const MailList& mails);
    void ListUpdated();
    void CountUnread();

    MailList _mails;
    bool _isDirtyMails = false;
};

} // namespace Tarvish
