/*
 * Turns a mail record from the server into what the mailbox shows: title and body, a countdown to
 * expiry, the category it is listed under and its number of attachments. Set must fill the object
 * first, as the other methods read the fields it copies. Title and body are derived from the one
 * Text field on each call, and the countdown is a text that refreshes itself.
 */
#include "logic/mail/Mail.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "net/Connections.h"
#include "net/messages/social/Mail.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Logic::Mail {

namespace {

constexpr auto TimeFormat = "[icon=icon_skill_time] {0}";
/// From then on the countdown shows seconds.
constexpr double SecondsBelow = 600;
/// Past the moment of that switch, so that the refresh finds the seconds due.
constexpr double SwitchMargin = 0.01;

} // namespace

void Mail::Set(const Messages::Mail& record, bool isUserMail) {
    IsUserMail = isUserMail;
    Id = record.Id;
    SentAt = record.SentAt;
    SenderId = record.SenderId;
    Text = record.Text;
    MailType = record.MailType;
    Money = record.Money;
    IsRead = record.Read;
    ExpiresAt = record.ExpiresAt;
    Highlighted = record.Highlighted;
    // A record without items leaves the items already held, whereas vouchers and money are
    // replaced each time. Clearing first keeps a second Set from doubling the list.
    if (!record.AttachedItems.empty()) {
        AttachedItems.clear();
        for (const auto& item : record.AttachedItems) AttachedItems.emplace_back(item);
    }
    AttachedVouchers = record.AttachedVouchers;
    AcceptedEntityId = record.AcceptedEntityId.value_or("");
    Accepted = record.Accepted;
    IsValid = true;
}

// Newer mail comes first: sent at 200 against 100, the difference is -100 and the result -1.
// Taking the sign instead of casting keeps differences below one second from becoming 0.
int Mail::CompareTo(const Mail& other) const {
    const double difference = other.SentAt - SentAt;
    return (difference > 0) - (difference < 0);
}

// The main text stays unset when the mail is a single line. "A\nB\nC" gives the title "A" and the
// main text "B\nC", while the two types with a fixed title keep their whole text as the main text.
void Mail::GetText(std::string& title, std::optional<std::string>& main) const {
    main.reset();
    if (MailType == Shared::Mailing::MailType::Invitation ||
        MailType == Shared::Mailing::MailType::MarketUnregistered) {
        title = MailType == Shared::Mailing::MailType::Invitation
                    ? L10N::T::_("부족: 새로운 부족 가입 요청이 도착했습니다")
                    : L10N::T::_("장터에 등록한 아이템이 돌아왔습니다");
        main = Text;
    } else if (const auto line = Text.find('\n'); line != std::string::npos) {
        title = Text.substr(0, line);
        main = Text.substr(line + 1);
    } else {
        title = Text;
    }
    // Another player wrote it: it carries no markup into the mailbox. The operators' letters may.
    if (IsUserMail && !IsGm()) {
        title = EscapeMarkup(title);
        if (main) main = EscapeLines(*main);
    }
    // Added after the escaping, which would otherwise act on the icon's markup as well.
    if (Highlighted) title = L10N::T::Format("[icon=icon_stt_alert] {0}", title);
}

/// A letter keeps the lines that its writer broke it into; only what lies on them is escaped.
std::string Mail::EscapeLines(std::string_view text) {
    std::string escaped;
    // The loop also runs when start equals the size, so the empty line after a final line break is
    // kept: "a\n" comes out with its break.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        if (start > 0) escaped += '\n';
        escaped += EscapeMarkup(text.substr(start, end - start));
        start = end + 1;
    }
    return escaped;
}

std::string Mail::Title() const {
    std::string title;
    std::optional<std::string> main;
    GetText(title, main);
    return title;
}

SyncString Mail::GetExpiresText() const {
    if (!ExpiresAt) return L10N::T::Format(TimeFormat, L10N::T::_("영구"));
    const double expiresAt = *ExpiresAt;
    // Captures the expiry time by value, so the text does not depend on this mail living on. Each
    // call writes the text and sets the time until the next refresh.
    return SyncString::UpdateDelegate(Forever(), [expiresAt](std::string& text, float& period) {
        const double remain = expiresAt - Connections::Frontend().GetPredictedServerTime();
        if (remain <= 0) {
            text = L10N::T::Format(TimeFormat, L10N::T::_("만료"));
            period = 0;
            return;
        }
        const double unit = remain >= SecondsBelow ? 60 : 1;
        text =
            L10N::T::Format(TimeFormat, TimedeltaFormatter::Format(remain, 2, remain >= SecondsBelow ? "min" : "sec"));
        // The shown text changes when the current unit runs out: 754 seconds left gives 34, the
        // time down to 720. An exact multiple leaves 0 and waits a whole unit instead.
        double next = std::fmod(remain, unit);
        if (next <= 0) next = unit;
        // The minutes end where the seconds begin, which may come before the minute shown runs out.
        if (remain >= SecondsBelow) next = std::min(next, remain - SecondsBelow + SwitchMargin);
        period = static_cast<float>(next);
    });
}

// Mail from users is listed under User, and also under GM if it is a GM's, but not under All.
// Other mail falls under All, and under Shop or System by its type.
bool Mail::IsCategory(CategoryType category) const {
    using enum CategoryType;
    if (IsUserMail) return category == User || (category == GM && IsGm());
    switch (category) {
    case All: return true;
    case Shop: return MailType == Shared::Mailing::MailType::InAppPurchased;
    case System:
        return MailType == Shared::Mailing::MailType::Event || MailType == Shared::Mailing::MailType::CouponGift ||
               MailType == Shared::Mailing::MailType::Periodic;
    default: return false;
    }
}

// Money counts by its entries, not by the amounts in them.
int Mail::AttachmentCount() const {
    return static_cast<int>(AttachedItems.size() + AttachedVouchers.size() + Money.size());
}

} // namespace Tarvish::Logic::Mail
