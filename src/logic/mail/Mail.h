// One mail of the mailbox: a system mail or another player's, its texts, attachments and expiry, and the tabs of the
// mail screen that show it.
#pragma once

#include "core/shared/Economy.h"
#include "core/shared/Mailing.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Wallet.h"
#include "ui/toolkit/text/SyncString.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct Mail;
}

namespace Tarvish::Logic::Mail {

/// The tabs of the mail screen, in their order.
ENUM(CategoryType, User, GM, All, Shop, System);

class Mail {
public:
    Mail(const Messages::Mail& record, bool isUserMail) { Set(record, isUserMail); }

    /// Refreshes every field from the record and makes the mail valid again.
    void Set(const Messages::Mail& record, bool isUserMail);
    /// Newest first: negative when this one was sent later.
    int CompareTo(const Mail& other) const;
    /// The title, and the rest of the text after its first line; none without one.
    void GetText(std::string& title, std::optional<std::string>& main) const;
    std::string Title() const;
    /// Another player's text without markup, line by line.
    static std::string EscapeLines(std::string_view text);
    /// A countdown to the expiry, or that it never expires.
    SyncString GetExpiresText() const;
    bool IsGm() const { return MailType == Shared::Mailing::MailType::Gm; }
    bool IsCategory(CategoryType category) const;
    /// Items, vouchers and currencies together.
    int AttachmentCount() const;

    std::string Id;
    double SentAt = 0;
    std::string SenderId;
    Shared::Mailing::MailType MailType = Shared::Mailing::MailType::Invalid;
    std::string Text;
    OrderedMap<Shared::Economy::Currency, int> Money;
    std::vector<ItemData> AttachedItems;
    std::vector<Messages::VoucherInfo> AttachedVouchers;
    bool Highlighted = false;
    std::string AcceptedEntityId;
    bool Accepted = false;
    /// Delivered on its own, and not yet announced.
    bool IsNew = false;
    bool IsValid = false;
    bool IsRead = false;
    std::optional<double> ExpiresAt;
    bool IsUserMail = false;
};

} // namespace Tarvish::Logic::Mail
