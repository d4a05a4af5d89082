/*
 * Fills the mail popup with letters and reads back where its nodes stand: the scroll position from
 * one letter to the next, the cut between body and closing line, and the room that attached gifts
 * take. The tests that show the popup load the data tables and start the popup screens first, then
 * set a letter, show it and step a frame, since positions are read only once the layout has had
 * time to run.
 */
#include "ui/screens/mail/SunsetMailPopup.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/mail/Mail.h"
#include "net/messages/social/Mail.h"
#include "support/client/GameScreens.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/mail/MailAttachedItemWidget.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

// Sixty lines make the text taller than its page, so that there is something to scroll; a short
// letter could not leave its top. The last line has no line break after it and serves as the
// closing line.
std::shared_ptr<Logic::Mail::Mail> LongLetter() {
    auto mail = std::make_shared<Logic::Mail::Mail>(Messages::Mail{}, false);
    mail->MailType = Shared::Mailing::MailType::Gm;
    mail->Accepted = true;
    mail->Text = "A long letter\n";
    for (int line = 0; line < 60; ++line) mail->Text += "The tide came in and the gulls followed it home.\n";
    mail->Text += "The islanders";
    return mail;
}

/// The popup is kept between letters: one read further down must not open the next one part-way through.
TEST(SunsetLetter, EachLetterOpensAtItsTop) {
    Yaml::Util::Loader::Load();
    StartScreens({"popups/"});
    auto& popup = *UIManager::Popup()->Tooltip<SunsetMailPopup>();
    popup.Set(LongLetter());
    popup.Show();
    Frame::Step(0.5);
    // The node and its first height are kept across hiding and showing again, which works only
    // because the popup stays the same object.
    Node& text = *popup.GetNode()->Find("Content/Letter/Page/Text");
    auto& page = *popup.GetNode()->Find("Content/Letter/Page")->Get<UIScrollView>();
    const float top = text.Position().y;
    page.MoveRelative({0, 200, 0});
    Frame::Step(0.5);
    // Without this check the test would also pass if the page had never scrolled, as the text
    // would then still be at its top.
    ASSERT_GT(text.Position().y, top + 50) << "the letter scrolled down";

    popup.Hide();
    Frame::Step(0.5);
    UIManager::Popup()->Tooltip<SunsetMailPopup>()->Set(LongLetter());
    popup.Show();
    Frame::Step(0.5);
    EXPECT_NEAR(text.Position().y, top, 1) << "the next letter opens at its top";
}

TEST(SunsetLetter, TheBodysLastLineClosesTheLetter) {
    using Parts = std::pair<std::string, std::string>;
    // Blanks and line breaks at the end do not count as a last line: they are trimmed before the
    // cut, and the closing line loses its own leading blank too. A text of one line is all body,
    // with an empty closing.
    EXPECT_EQ(SunsetMailPopup::SplitLetter("Dear\nthe tide\n The islanders \n"),
              Parts("Dear\nthe tide", "The islanders"));
    EXPECT_EQ(SunsetMailPopup::SplitLetter("One line only"), Parts("One line only", ""));
    EXPECT_EQ(SunsetMailPopup::SplitLetter(""), Parts("", ""));
}

/// More gifts than a row holds: the strip grows to hold every one, and the letter's page above it gives way.
TEST(SunsetLetter, EveryGiftStandsInsideItsStrip) {
    Yaml::Util::Loader::Load();
    StartScreens({"popups/"});
    auto mail = LongLetter();
    for (const char* voucher :
         {"open_map", "revive", "untrain", "balloon", "crater_stone", "warp_rush", "revive_daily"})
        mail->AttachedVouchers.push_back({.VoucherId = voucher, .Count = 1});
    // Two currencies on top of the seven vouchers make the nine gifts counted at the end.
    mail->Money[Shared::Economy::Currency::Gem] = 20;
    mail->Money[Shared::Economy::Currency::TStone] = 300;
    auto& popup = *UIManager::Popup()->Tooltip<SunsetMailPopup>();
    popup.Set(mail);
    popup.Show();
    Frame::Step(0.5);

    Node& letter = *popup.GetNode()->Find("Content/Letter");
    const Box2 strip = letter.Find("Attached")->Get<UIRect>()->BoxIn(&letter);
    int gifts = 0;
    for (const auto* gift : letter.Find("Attached")->GetAllInChildren<MailAttachedItemWidget>()) {
        ++gifts;
        // Cell and strip are both measured in the letter's space, so their edges compare directly.
        // Height grows upwards: Min.y is the lower edge and Max.y the upper one.
        const Box2 cell = gift->GetNode()->Get<UIRect>()->BoxIn(&letter);
        EXPECT_GE(cell.Min.y, strip.Min.y - 0.5f) << "gift " << gifts << " below its strip";
        EXPECT_LE(cell.Max.y, strip.Max.y + 0.5f) << "gift " << gifts << " above its strip";
    }
    // The loop above checks nothing if no gift was made, so the count has to be tested as well.
    EXPECT_EQ(gifts, 9);
    EXPECT_GE(letter.Find("Page")->Get<UIRect>()->BoxIn(&letter).Min.y, strip.Max.y) << "the page clear of them";
    popup.Hide();
    Frame::Step(0.5);
}

} // namespace
} // namespace Tarvish::Testing
