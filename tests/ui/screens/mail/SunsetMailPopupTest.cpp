#include "ui/screens/mail/SunsetMailPopup.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/mail/Mail.h"
#include "net/messages/social/Mail.h"
#include "support/client/GameScreens.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/scrolling/UIScrollView.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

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
    Node& text = *popup.GetNode()->Find("Content/Letter/Page/Text");
    auto& page = *popup.GetNode()->Find("Content/Letter/Page")->Get<UIScrollView>();
    const float top = text.Position().y;
    page.MoveRelative({0, 200, 0});
    Frame::Step(0.5);
    ASSERT_GT(text.Position().y, top + 50) << "the letter scrolled down";

    popup.Hide();
    Frame::Step(0.5);
    UIManager::Popup()->Tooltip<SunsetMailPopup>()->Set(LongLetter());
    popup.Show();
    Frame::Step(0.5);
    EXPECT_NEAR(text.Position().y, top, 1) << "the next letter opens at its top";
}

} // namespace
} // namespace Tarvish::Testing
