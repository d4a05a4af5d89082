// Mail against the online test world: two mails that arrive with their notices and the mailbox's badge, and receiving
// everything at once, after which the server's mailbox shows the reward taken, and the taken mail discarded; a mail
// that comes next is received alone from its page; the letters, with nothing attached, are all taken at once and one
// thrown away; the operators' letter is answered, and the answer reaches the operators' sink.
#include "logic/mail/Mail.h"
#include "core/json/JsonValue.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/MailSteps.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/mail/MailSystem.h"
#include "net/messages/items/Wallet.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/mail/MailContentsView.h"
#include "ui/screens/mail/MailGroup.h"
#include "ui/screens/mail/MailMenuTabs.h"
#include "ui/screens/mail/MailNodeWidget.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

/// The request that takes a mail, the n-th so far, then the mail marked taken and its discard button under `where`.
void ExpectTaken(Player& player, Online::OnlineWorld& world, int requests, const std::string& mailId,
                 std::string_view where) {
    player.WaitUntil(Concat("the request that takes ", mailId),
                     [&] { return std::ranges::count(world.FrontendHeard(), "AcceptMails") == requests; });
    player.WaitUntil(Concat(mailId, " taken"), [&] {
        const auto& mails = MailSystem::Instance()->Mails();
        return std::ranges::any_of(mails, [&](const auto& mail) { return mail->Id == mailId && mail->Accepted; });
    });
    Node& discard = player.WaitFor(Concat(where, Player::Label("버리기")));
    // Who took it stands clear of the button; upright, where the row has no room for it, it is not shown.
    Node* row = discard.Parent();
    while (row && !row->Find("Accepted")) row = row->Parent();
    const Node* taker = row ? row->Find("Accepted") : nullptr;
    if (taker && taker->IsActive()) {
        Node* button = row->Find("Action");
        player.Expect(button && taker->Get<UIRect>()->WorldCorners()[2].x <= button->Get<UIRect>()->WorldCorners()[0].x,
                      "who took the mail clear of its button");
    }
}

std::int64_t Stones() {
    const auto& balances = InventorySystem::Wallet().UnpaidBalances;
    const auto found = balances.find(Shared::Economy::Currency::TStone);
    return found == balances.end() ? 0 : found->second;
}

/// A letter longer than its page scrolls to its last line, which ends it whole.
void ReadToTheEnd(Player& player) {
    const auto corners = [&](std::string_view path) {
        const UIRect* found = player.WaitFor(path).Get<UIRect>();
        player.Expect(found, Concat(path, " to be laid out"));
        return found->WorldCorners();
    };
    const auto height = [&](std::string_view path) {
        const auto box = corners(path);
        return box[1].y - box[0].y;
    };
    player.Expect(height("MailGroup/Letter/Page/Content/Body") > height("MailGroup/Letter/Page"),
                  "a letter taller than its page");
    const float before = corners("MailGroup/Letter/Page/Content/Body")[0].y;
    const Vector2 middle = Player::CenterOf(player.WaitFor("MailGroup/Letter/Page"));
    player.Drag(middle, middle + Vector2(0, 400), 0.3);
    player.Wait(1);
    player.Expect(corners("MailGroup/Letter/Page/Content/Body")[0].y > before, "the letter to scroll under the finger");
}

/// The caption of the action button on the row of the mail with that title.
std::string RowAction(Player& player, std::string_view title) {
    const Node& name = player.WaitFor(Concat("MailGroup/Rows/'", title, "'"));
    const Node* action = name.GetInParents<MailNodeWidget>()->GetNode()->Find("Action");
    const auto* caption = action ? action->GetInChildren<UILabel>() : nullptr;
    return caption ? caption->GetText() : std::string();
}

/// Take All where nothing listed has anything left to take says so, asks nothing and sends nothing.
void ExpectNothingToTake(Player& player, Online::OnlineWorld& world, std::string_view where, std::string_view shot) {
    const auto taken = [&] {
        return std::ranges::count(world.FrontendHeard(), "AcceptMails") +
               std::ranges::count(world.FrontendHeard(), "AcceptUserMails");
    };
    const auto before = taken();
    player.Click("MailGroup/AcceptAll");
    const Node& notice = player.WaitFor(Concat("'", L10N::T::_("받을 수 있는 우편이 없습니다."), "'"));
    player.Wait(0.5);
    player.Look(shot);
    // It stands beside the button, under the rows, not over the first mail.
    const Node* back = notice.Parent() ? notice.Parent()->Find("Back") : nullptr;
    const UIRect* box = back ? back->Get<UIRect>() : nullptr;
    const UIRect* rows = player.WaitFor("MailGroup/Rows").Get<UIRect>();
    player.Expect(box && rows, "the notice and the rows to have a size");
    player.Expect(UIManager::IsPortraitScreen() || box->WorldCorners()[1].y <= rows->WorldCorners()[0].y + 0.5f,
                  Concat("the notice under the rows ", where, ", not over a mail"));
    player.Expect(!player.Find(Player::Label("정말 우편함의 모든 우편을 받으시겠습니까?")),
                  Concat("no question to take everything ", where));
    player.Expect(taken() == before, Concat("no request to take anything ", where));
}

} // namespace

JOURNEY(online_mail) {
    Online::OnlineWorld world(Online::Fixture::Named("mail"));
    MailSteps::LandWithStatusHook(player, world);

    player.Step("hearing of two mails");
    MailSteps::HearOfTwoMails(player, world, "first_mail_notice");
    // The notices and the badge come from the system; the screen waits to be made until it is opened.
    player.Expect(!UIManager::FindMade<MailGroup>(), "the mailbox not made before it is opened");
    player.Expect(MailSystem::Instance()->Unread.Count() == 3, "the mailbox's badge of three unread mails");

    player.Step("taking everything at once");
    Road::ChooseFromMenu(player, "Mail");
    player.WaitFor(Concat("MailGroup/Rows/'", world.Say("조수 축제 보상"), "'"));
    player.Look("mailbox");
    // An empty tab has nothing to take: its button is greyed, not one that does nothing.
    player.Click(Concat("MailGroup/Tabs/'", L10N::T::_("상점"), "'"));
    player.WaitFor(Concat("MailGroup/", Player::Label("우편함이 비어 있습니다.")));
    player.Expect(player.WaitFor("MailGroup/AcceptAll").Get<SelectableButton>()->IsDisabled(),
                  "a greyed Take All on an empty tab");
    player.Click(Concat("MailGroup/Tabs/'", L10N::T::_("전체"), "'"));
    player.WaitFor(Concat("MailGroup/Rows/'", world.Say("조수 축제 보상"), "'"));
    player.Expect(!player.WaitFor("MailGroup/AcceptAll").Get<SelectableButton>()->IsDisabled(),
                  "Take All offered again with mails listed");
    player.Click("MailGroup/AcceptAll");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    ExpectTaken(player, world, 1, "mail-tide", "MailGroup/Rows/");
    player.WaitUntil("the reward's 500 stones in the wallet", [] { return Stones() == 500; });
    player.Look("reward_taken");
    ExpectNothingToTake(player, world, "with everything taken", "nothing_left_to_take");

    player.Step("discarding the taken mail");
    player.Click(Concat("MailGroup/Rows/", Player::Label("버리기")));
    player.WaitUntil("the request that discards it",
                     [&] { return std::ranges::count(world.FrontendHeard(), "DeleteMails") == 1; });
    player.WaitUntilGone(Concat("MailGroup/Rows/'", world.Say("조수 축제 보상"), "'"));
    player.Look("mail_discarded");

    player.Step("receiving one mail from its page");
    player.WaitFor(Concat("MailGroup/Rows/'", world.Say("산호초에서 온 조개껍데기"), "'"));
    player.Click(Concat("MailGroup/Rows/'", world.Say("산호초에서 온 조개껍데기"), "'"));
    player.WaitFor(Concat("MailGroup/Letter/'", world.Say("해변에서 주운 것을 보냅니다."), "'"));
    // Opened, it is read: the server marks the mail that the page shows, or says that it cannot.
    Road::ExpectNotRefused(player, world, "MarkMailsAsRead");
    // The game's own mail shows the day it was sent, as a player's letter does.
    const auto* sent = player.WaitFor("MailGroup/Letter/From/Sent").Get<UILabel>();
    const std::string sentText = sent ? sent->GetText() : std::string();
    player.Expect(sentText.find("2026") != std::string::npos,
                  Concat("the shell's mail sent on the 29th of December 2026, not '", sentText, "'"));
    player.Click(Concat("MailGroup/Letter/Action/", Player::Label("받기")));
    ExpectTaken(player, world, 2, "mail-shell", "MailGroup/Letter/Action/");
    player.WaitUntil("the shell's 50 stones in the wallet", [] { return Stones() == 550; });
    player.Look("one_received");
    player.Press(KeyCode::Escape);
    player.WaitFor(Concat("MailGroup/Rows/'", world.Say("산호초에서 온 조개껍데기"), "'"));

    player.Step("reading the letter");
    player.Click(Concat("MailGroup/Tabs/'", L10N::T::_("계정 우편"), "'"));
    player.WaitFor("MailGroup/Rows/'Hello from Mira'");
    // A letter with nothing attached is taken like any mail, which is what lets it be thrown away later.
    player.Expect(RowAction(player, "Hello from Mira") == L10N::T::_("받기"), "the letter's row to offer taking it");
    const int unread = MailSystem::Instance()->Unread.Count();
    player.Click("MailGroup/Rows/'Hello from Mira'");
    // Another player's letter shows as it was written, not as markup.
    player.WaitFor(Concat("MailGroup/Letter/'", EscapeMarkup("See you at the [b]reef[/b] tonight!"), "'"));
    Road::ExpectNotRefused(player, world, "MarkUserMailsAsRead");
    player.Expect(
        MailSystem::Instance()->Unread.Count() == unread - 1,
        Concat("the mailbox's badge one lower for the letter read, not ", MailSystem::Instance()->Unread.Count()));
    player.WaitFor("MailGroup/Letter/From/'Mira'");
    player.WaitFor(Concat("MailGroup/Letter/From/'",
                          MailContentsView::SentText(MailSystem::Instance()->Mails().front()->SentAt), "'"));
    player.WaitFor(Concat("MailGroup/Letter/Action/", Player::Label("받기")));
    player.Look("letter");
    ReadToTheEnd(player);
    player.Look("letter_end");
    player.Press(KeyCode::Escape);
    player.WaitFor("MailGroup/Rows/'Hello from Mira'");

    player.Step("the operators' letters under their own tab");
    // Every letter is under the account's tab; only the operators' under the tab of their own, so its count is less.
    player.Click(Concat("MailGroup/Tabs/'", L10N::T::_("누군가의 편지"), "'"));
    player.WaitFor(Concat("MailGroup/Rows/'", world.Say("노을 속의 편지"), "'"));
    player.Wait(0.3);
    player.Expect(!player.Find("MailGroup/Rows/'Hello from Mira'"), "a player's letter not among the operators'");
    const auto countOn = [&](std::string_view caption) {
        const Node& name = player.WaitFor(Concat("MailGroup/Tabs/'", L10N::T::_(caption), "'"));
        std::string count;
        for (const UILabel* label : name.GetInParents<MailMenuTab>()->GetNode()->GetAllInChildren<UILabel>())
            if (label->GetNode() != &name) count += label->GetText();
        return count;
    };
    player.Expect(countOn("계정 우편") == "2" && countOn("누군가의 편지") == "1",
                  Concat("two letters counted on the account's tab and one on the operators', not ",
                         countOn("계정 우편"), " and ", countOn("누군가의 편지")));
    // A sub-tab's caption stands after its mark, further into its tab than the caption of a tab of its own.
    const auto captionAt = [&](std::string_view caption) {
        const Node& name = player.WaitFor(Concat("MailGroup/Tabs/'", L10N::T::_(caption), "'"));
        Node& tab = *name.GetInParents<MailMenuTab>()->GetNode();
        return std::tuple(Player::PointOn(name, Vector2(0, 0.5f)).x - Player::PointOn(tab, Vector2(0, 0.5f)).x,
                          Player::PointOn(*tab.Find("Sub"), Vector2(1, 0.5f)).x -
                              Player::PointOn(tab, Vector2(0, 0.5f)).x);
    };
    const auto [accountCaption, accountMarkEnd] = captionAt("계정 우편");
    const auto [lettersCaption, lettersMarkEnd] = captionAt("누군가의 편지");
    player.Expect(lettersMarkEnd < lettersCaption && accountCaption < lettersCaption,
                  Concat("the sub-tab's caption after its mark and further in than the account's, not at ",
                         lettersCaption, " beside ", accountCaption));
    // Upright the tabs stand in a row, where a count at its tab's far end would read as the next tab's.
    if (UIManager::IsPortraitScreen()) {
        for (const char* caption : {"계정 우편", "전체"}) {
            const Node& name = player.WaitFor(Concat("MailGroup/Tabs/'", L10N::T::_(caption), "'"));
            const Node* count = name.GetInParents<MailMenuTab>()->GetNode()->Find("Count");
            const float gap = Player::PointOn(*count, Vector2(0, 0.5f)).x - Player::PointOn(name, Vector2(1, 0.5f)).x;
            player.Expect(gap >= 0 && gap <= 24,
                          Concat("the count of '", L10N::T::_(caption), "' beside its caption, not ", gap, " away"));
        }
    }
    player.Look("operator_letters");
    player.Click(Concat("MailGroup/Tabs/'", L10N::T::_("계정 우편"), "'"));
    player.WaitFor("MailGroup/Rows/'Hello from Mira'");

    player.Step("taking every letter at once, then throwing one away");
    // Letters with nothing attached are taken with the rest: the player's and the operators' alike.
    player.Click("MailGroup/AcceptAll");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the request that takes both letters", [&] { return world.TimesGranted("AcceptUserMails") == 1; });
    player.WaitUntil("both letters taken", [] {
        const auto& mails = MailSystem::Instance()->Mails();
        return std::ranges::count_if(mails, [](const auto& mail) { return mail->IsUserMail && mail->Accepted; }) == 2;
    });
    player.WaitUntil("the player's letter offered to be thrown away",
                     [&] { return RowAction(player, "Hello from Mira") == L10N::T::_("버리기"); });
    player.Expect(RowAction(player, world.Say("노을 속의 편지")) == L10N::T::_("읽기"),
                  "the operators' letter, taken, offered to be read again");
    player.Look("letters_taken");
    ExpectNothingToTake(player, world, "with every letter taken", "letters_nothing_to_take");
    player.Click("MailGroup/Rows/'Hello from Mira'");
    // Taken, the page offers to throw it away, with the quieter look of a button that ends something.
    Node& discard = player.WaitFor(Concat("MailGroup/Letter/Action/", Player::Label("버리기")));
    player.Expect(discard.GetInParents<SelectableButton>()->GetStyle() == PresetButton::Style::Border,
                  "the discard button drawn with a border");
    player.Look("letter_taken");
    player.Click(discard);
    player.WaitUntil("the request that throws it away",
                     [&] { return std::ranges::count(world.FrontendHeard(), "DeleteUserMails") == 1; });
    player.WaitUntilGone("MailGroup/Rows/'Hello from Mira'");
    player.WaitFor(Concat("MailGroup/Rows/'", world.Say("노을 속의 편지"), "'"));
    player.Look("letter_discarded");

    player.Step("opening the operators' letter");
    player.Click(Concat("MailGroup/Rows/'", world.Say("노을 속의 편지"), "'"));
    player.WaitFor(Concat("SunsetMailPopup/'", world.Say("당신이 섬에 내리는 것을 지켜보았습니다."), "'"));
    player.WaitFor(Concat("SunsetMailPopup/'", world.Say("섬사람들"), "'"));
    player.Look("sunset_letter");
    player.Click("SunsetMailPopup/Reply");
    player.WaitFor("SunsetMailPopup/Reply/Field");
    player.Wait(0.5);
    player.Look("sunset_reply");
    player.Click("SunsetMailPopup/Reply/Field");
    constexpr const char* Reply = "Thank you, the island is kind to us.";
    player.Type(Reply);
    // The sink takes the letter as the player wrote it, signed with who and where they are.
    MailSteps::GrantStatusPost(world, Reply, "선셋 편지");
    player.Click("SunsetMailPopup/Reply/Send");
    player.WaitUntil("the answer posted to the operators' sink",
                     [&] { return std::ranges::count(world.GatewayHeard(), std::string("POST /status_hook")) == 1; });
    player.WaitFor(Concat("'", L10N::T::_("편지가 안전하게 전달되었습니다."), "'"));
    player.WaitUntilGone("SunsetMailPopup/Reply");
    // Taken already with the rest, leaving it asks for nothing more.
    player.Wait(0.5);
    player.Expect(world.TimesHeard("AcceptUserMails") == 1, "no second request to take the operators' letter");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("MailGroup/Rows");
    if (player.Find("CategorySocial")) {
        player.Press(KeyCode::Escape);
        player.WaitUntilGone("CategorySocial");
    }
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
