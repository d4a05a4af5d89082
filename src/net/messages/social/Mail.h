// The records of the mailbox.
#pragma once

#include "core/shared/Economy.h"
#include "core/shared/Mailing.h"
#include "net/messages/items/Items.h"
#include "net/messages/items/Wallet.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct Mail {
    std::string Id;
    double SentAt = 0;
    std::string SenderId;
    Shared::Mailing::MailType MailType{};
    LocalizedText Text;
    OrderedMap<Shared::Economy::Currency, int> Money;
    std::vector<Item> AttachedItems;
    std::vector<VoucherInfo> AttachedVouchers;
    bool Accepted = false;
    bool Read = false;
    std::optional<std::string> ClanId;
    std::optional<double> ExpiresAt;
    std::optional<std::string> AcceptedEntityId;
    bool Highlighted = false;
    NESTED_RECORD(Id, SentAt, SenderId, MailType, Text, Money, AttachedItems, AttachedVouchers, Accepted, Read, ClanId,
                  ExpiresAt, AcceptedEntityId, Highlighted)
};

// ---- Requests ----

struct DeleteMails {
    std::vector<std::string> MailIds;
    RECORD(2076, MailIds)
};

/// Deletes the mails from other players with the given ids.
struct DeleteUserMails {
    std::vector<std::string> MailIds;
    RECORD(9786524, MailIds)
};

struct AcceptMails {
    std::vector<std::string> MailIds;
    RECORD(2075, MailIds)
};

struct MarkMailsAsRead {
    std::vector<std::string> MailIds;
    RECORD(98712435, MailIds)
};

struct MarkUserMailsAsRead {
    std::vector<std::string> MailIds;
    RECORD(98712436, MailIds)
};

/// Sends a mail with items attached.
struct SendMail {
    std::string RecipientId;
    std::string Text;
    std::vector<std::string> ItemIds;
    RECORD(2077, RecipientId, Text, ItemIds)
};

/// Accepts the mails from other players with the given ids.
struct AcceptUserMails {
    std::vector<std::string> MailIds;
    RECORD(9786523, MailIds)
};

// ---- Answers and notices ----

struct MailPut {
    Messages::Mail Mail;
    RECORD(2074, Mail)
};

struct Mails {
    std::vector<Mail> _Mails;
    std::vector<Mail> UserMails;
    RECORD(2073, _Mails, UserMails)
};

struct UserMailPut {
    Messages::Mail Mail;
    RECORD(9786525, Mail)
};

// ---- Part of the protocol, but not used by this client ----

struct GetMails {
    RECORD(2072)
};

} // namespace Tarvish::Messages
