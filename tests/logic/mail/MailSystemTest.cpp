/*
 * Checks the client's mailbox against a scripted server, and how one mail turns into a title, a
 * body, tabs and an expiry text. The mailbox tests log in, push records and call Deliver, so that
 * the mail system has handled them before its list is read. Accepting, deleting and marking send
 * requests, which a test picks up with Expect and, where the outcome matters, answers with Reply.
 * The tests of a single mail build it straight from a record and a user flag; only the expiry test
 * also needs a session, for the server's clock.
 */
#include "logic/mail/MailSystem.h"
#include "core/text/L10N.h"
#include "logic/mail/Mail.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "net/messages/social/Mail.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

namespace Tarvish::Testing {
namespace {

using Logic::Mail::CategoryType;
using Shared::Mailing::MailType;

// The defaults make a normal mail with a one-line text, so a test names just the id, the time that
// decides the order, and whatever it varies.
Messages::Mail Record(std::string id, double sentAt, MailType type = MailType::Normal, std::string text = "Hi") {
    return {.Id = std::move(id), .SentAt = sentAt, .MailType = type, .Text = std::move(text)};
}

std::vector<std::string> Ids(const MailSystem::MailList& mails) {
    std::vector<std::string> ids;
    for (const auto& mail : mails) ids.push_back(mail->Id);
    return ids;
}

class Mailbox : public GameSession {
protected:
    MailSystem& Mail() { return *MailSystem::Instance(); }
};

TEST_F(Mailbox, TheServersMailboxReplacesTheListKeepingKnownMailsAndNewestFirst) {
    LogIn();
    Server->Push(Messages::Mails{._Mails = {Record("old", 10), Record("gone", 20)}, .UserMails = {Record("u", 30)}});
    Server->Deliver();
    // Index 1 is "gone", sent at 20, between "u" at 30 and "old" at 10. The pointer is kept to
    // show later that a new list reuses the same mail object.
    const auto kept = Mail().Mails()[1];
    EXPECT_THAT(Ids(Mail().Mails()), testing::ElementsAre("u", "gone", "old"));

    int received = 0;
    // Adding the flag counts a mail only when it arrives marked as new, so the 1 below proves both
    // the event and the mark.
    Mail().MailReceived.Add(this, [&](const MailSystem::MailPtr& mail) { received += mail->IsNew; });
    Server->Push(Messages::MailPut{.Mail = Record("new", 40)});
    Server->Deliver();
    EXPECT_EQ(received, 1);
    EXPECT_THAT(Ids(Mail().Mails()), testing::ElementsAre("new", "u", "gone", "old"));

    auto read = Record("gone", 20);
    read.Read = true;
    // This full list leaves out "u", which must go, and brings "gone" with its read flag set,
    // which must reach the object already held.
    Server->Push(Messages::Mails{._Mails = {Record("old", 10), read, Record("new", 40)}});
    Server->Deliver();
    EXPECT_THAT(Ids(Mail().Mails()), testing::ElementsAre("new", "gone", "old"));
    EXPECT_EQ(Mail().Mails()[1], kept);
    EXPECT_TRUE(kept->IsRead);
}

TEST_F(Mailbox, OneRequestOfTheFirstMailsKindAndReadingMarksOnce) {
    LogIn();
    Server->Push(Messages::Mails{._Mails = {Record("s", 10)}, .UserMails = {Record("u", 20)}});
    Server->Deliver();
    const auto& mails = Mail().Mails();
    std::optional<bool> result;
    // The two mails are of different kinds: "u" came as a user mail and "s" did not. The first one
    // decides the request, so both ids travel in AcceptUserMails in the order given.
    Mail().AcceptMails({mails[0], mails[1]}, {this, [&](bool succeeded) { result = succeeded; }});
    const auto accept = Server->Expect<Messages::AcceptUserMails>();
    EXPECT_THAT(accept.MailIds, testing::ElementsAre("u", "s"));
    Server->Reply(accept, Messages::OK{});
    EXPECT_EQ(result, true);

    Mail().DeleteMails({mails[1]}, {this, [&](bool succeeded) { result = succeeded; }});
    // The result is still true from the accept, so a false here can only come from the callback of
    // this deletion.
    Server->Reply(Server->Expect<Messages::DeleteMails>(), Messages::Abort{});
    EXPECT_EQ(result, false);

    EXPECT_EQ(Mail().Unread.Count(), 2);
    Mail().MarkMailsAsRead(*mails[1]);
    // The mail is already read by now, so this second call must neither lower the count again nor
    // send anything.
    Mail().MarkMailsAsRead(*mails[1]);
    EXPECT_EQ(Mail().Unread.Count(), 1) << "a letter read leaves the mailbox's badge at once";
    EXPECT_THAT(Server->Expect<Messages::MarkMailsAsRead>().MailIds, testing::ElementsAre("s"));
    // Lets a second request reach the server, had one been sent, so that the check below could see
    // it.
    Server->Deliver();
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("MarkMailsAsRead")));
}

TEST(Mail, TextsAndTabs) {
    // Returns the first line as the title and the rest as the body. The body stays without a value
    // when the text has one line, which differs from an empty body.
    const auto title = [](const Messages::Mail& record, bool user) {
        std::string text;
        std::optional<std::string> main;
        Logic::Mail::Mail(record, user).GetText(text, main);
        return std::pair(text, main);
    };
    EXPECT_EQ(title(Record("a", 0, MailType::Normal, "Only"), false),
              std::pair(std::string("Only"), std::optional<std::string>()));
    EXPECT_EQ(title(Record("a", 0, MailType::Normal, "T\nB\nC"), false),
              std::pair(std::string("T"), std::optional<std::string>("B\nC")));
    // Another player's words carry no markup; the operators' letters keep theirs.
    EXPECT_EQ(title(Record("a", 0, MailType::Normal, "[b]Hi[/b]"), true).first.find("[b]"), std::string::npos);
    EXPECT_EQ(title(Record("a", 0, MailType::Gm, "[b]Hi[/b]"), true).first, "[b]Hi[/b]");
    // ... and keep the lines they were written in.
    const auto body = title(Record("a", 0, MailType::Normal, "Hi\nOne [b]\n\nTwo"), true).second.value_or("");
    // The source text has three line breaks. The first separates title and body, so two are left:
    // the end of the line "One" and the blank line before "Two".
    EXPECT_EQ(std::ranges::count(body, '\n'), 2) << body;
    EXPECT_EQ(body.find("[b]"), std::string::npos);

    struct Case {
        MailType Type;
        bool User;
        std::vector<CategoryType> Tabs;
    };
    // A user mail shows under User and not under All, and one from Gm under GM as well. Other
    // mails show under All, plus a tab of their own kind if there is one; MarketUnregistered has
    // none.
    const Case cases[] = {
        {MailType::Gm, true, {CategoryType::User, CategoryType::GM}},
        {MailType::Normal, true, {CategoryType::User}},
        {MailType::InAppPurchased, false, {CategoryType::All, CategoryType::Shop}},
        {MailType::Event, false, {CategoryType::All, CategoryType::System}},
        {MailType::MarketUnregistered, false, {CategoryType::All}},
    };
    for (const Case& each : cases) {
        const Logic::Mail::Mail mail(Record("a", 0, each.Type), each.User);
        std::vector<CategoryType> tabs;
        // Tabs are collected in the order of the enum up to System, so the expected lists must
        // follow that order too.
        for (int tab = 0; tab <= static_cast<int>(CategoryType::System); ++tab)
            if (mail.IsCategory(static_cast<CategoryType>(tab))) tabs.push_back(static_cast<CategoryType>(tab));
        EXPECT_EQ(tabs, each.Tabs) << EnumName(each.Type);
    }
}

TEST_F(Mailbox, AnExpiryCountsDownInMinutesThenInSecondsAndEndsExpired) {
    LogIn();
    const double now = Connections::Frontend().GetPredictedServerTime();
    // Gives the text for an expiry time and, through period, the seconds until that text has to be
    // made again.
    const auto expiry = [&](std::optional<double> expiresAt, float& period) {
        Messages::Mail record = Record("a", 0);
        record.ExpiresAt = expiresAt;
        return Logic::Mail::Mail(record, false).GetExpiresText().Get(period);
    };
    // Starts below any period expected here, so a value that was never written would not pass for
    // a real one.
    float period = -1;
    EXPECT_THAT(expiry(std::nullopt, period), testing::HasSubstr(L10N::T::_("영구")));

    // The test's texts are English: "11m" from ten minutes on, "9m 59s" below.
    const std::string minutes = expiry(now + 601.5, period);
    // 601.5 seconds are ten minutes and 1.5 seconds, so the minute shown ends in 1.5 seconds. The
    // tolerance allows for the clock moving on between the calls.
    EXPECT_TRUE(minutes.ends_with("m")) << minutes;
    EXPECT_NEAR(period, 1.5, 0.1) << "The text changes when the minute shown runs out";

    // A countdown that reaches ten minutes on the dot refreshes into seconds, not a whole minute later.
    EXPECT_TRUE(expiry(now + 600, period).ends_with("m"));
    EXPECT_LT(period, 0.1);

    // Below ten minutes the text counts seconds: from 598.5 the next whole second, 598, is half a
    // second away.
    const std::string seconds = expiry(now + 598.5, period);
    EXPECT_TRUE(seconds.ends_with("s")) << seconds;
    EXPECT_NEAR(period, 0.5, 0.1);

    EXPECT_THAT(expiry(now - 1, period), testing::HasSubstr(L10N::T::_("만료")));
    EXPECT_EQ(period, 0) << "An expired mail's text no longer refreshes";
}

} // namespace
} // namespace Tarvish::Testing
