/*
 * Plays a message box through shows, clicks, key strokes, timers and loading curtains, and checks
 * which callback answers and what the box shows. The fixture starts the screens, hides the loading
 * curtain and keeps the box in Box. Callbacks append words to Heard, so a single string comparison
 * proves what was answered, in which order and how often. Tests that measure the layout run frames
 * between the show and the measuring, while tests about wallets log in first and then fetch the
 * screens and the box anew.
 */
#include "ui/screens/messagebox/MessageBox.h"

#include "app/GameManager.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Wallet.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/curtains/BlankLoadingCurtain.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/messagebox/MessageBoxInfoItem.h"
#include "ui/screens/messagebox/MessageBoxSlideSelector.h"
#include "ui/toolkit/scrolling/Slider.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using testing::HasSubstr;

class MessageBoxTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        StartScreens({"messagebox/", "curtains/"});
        // A box waits while a loading curtain is up, so the curtain must be out of the way before
        // a test expects a box to appear.
        UIManager::FindScript<LoadingCurtainGroup>()->SetVisible(false);
        Box = UIManager::GetMessageBox();
    }

    // Half a second passes before the click, and tests with timers have to count it in. The index
    // follows the order in which the buttons are found under the box; at() throws if there is no
    // such button.
    void ClickButton(int index) {
        RunFor(0.5);
        Click(*Box->GetNode()->GetAllInChildren<SelectableButton>().at(index)->GetNode());
    }

    static std::string MainText() { return Named<UILabel>("MainText").GetText(); }

    // Tests that log in start the screens a second time and must fetch the box again, as SetUp's
    // one belongs to the earlier screens.
    Ref<MessageBox> Box;
    // Grows over a whole test. A test with several rounds empties it with std::exchange as it
    // compares, so that one round's answers don't leak into the next.
    std::string Heard;
};

TEST_F(MessageBoxTest, EachKindOfBoxAnswersEachWayOfClosingIt) {
    // The four kinds differ in their callback: a plain ok, a yes or no, the index of a choice, and
    // a confirmation that tells only of consent. Their order here is the order of the answers in
    // each expected string below.
    const std::function<void()> kinds[] = {
        [&] { Box->Show("notice", {this, [&] { Heard += "ok"; }}); },
        [&] { Box->Show("question", {this, [&](bool yes) { Heard += yes ? "yes" : "no"; }}); },
        [&] { Box->Show("list", {this, [&](int index) { Heard += Concat(index); }}, {{"a"}, {"b"}, {"c"}}); },
        [&] { Box->ShowLockItemConfirm({this, [&] { Heard += "use"; }}, "Axe", 1, SafeLevel::Locked); },
    };
    // Each expected string holds one answer per kind, closed by a comma. For Escape, ",no,2,,":
    // the notice says nothing, the question hears no, the list of three hears its last index, 2,
    // and the lock confirmation says nothing. For Space, "(open)" means that the list neither
    // answered nor closed.
    const std::pair<std::function<void()>, const char*> ways[] = {
        {[&] { ClickButton(0); }, "ok,yes,0,use,"},
        {[&] { Strike(KeyCode::Space); }, "ok,yes,(open),use,"},
        {[&] { Strike(KeyCode::Escape); }, ",no,2,,"},
        {[&] { UIBase::CloseUI(); }, ",no,2,,"},
        {[&] { Box->SetHideTimer(Time::Now() + 1), RunFor(1.1); }, ",,,,"},
    };
    for (const auto& [close, expected] : ways) {
        for (const auto& show : kinds) {
            // After Space the list is still open when the next kind is shown. The expected
            // "(open),use," also proves that replacing an open list doesn't call its callback.
            show();
            close();
            Heard += Box->IsShow() ? "(open)," : ",";
        }
        EXPECT_EQ(std::exchange(Heard, {}), expected);
    }
}

TEST_F(MessageBoxTest, ABoxThatAnAnswerOpensKeepsItsOwnCallback) {
    for (const KeyCode key : {KeyCode::Space, KeyCode::Escape}) {
        // The second show happens inside the first one's callback. A box that cleared its callback
        // or hid itself after calling it would wipe out the second question, and the assertion
        // below would fail.
        Box->Show("first", {this, [&](bool) { Box->Show("second", {this, [&] { Heard += "second,"; }}); }});
        Strike(key);
        ASSERT_TRUE(Box->IsShow());
        ClickButton(0);
    }
    // One "second," for each key: the nested box opens on a yes as well as on a no.
    EXPECT_EQ(Heard, "second,second,");
}

TEST_F(MessageBoxTest, AHideTimerGoesWithTheShowingThatSetIt) {
    Box->Show("offer", MessageBox::OnOkCancel{this, [](bool) {}});
    // The timer is due at 1 s. The click uses up 0.5 s, so the next box opens well before that
    // moment, and running 1.5 s more carries it past the old deadline.
    Box->SetHideTimer(Time::Now() + 1);
    ClickButton(0);
    Box->Show("next", {this, [&] { Heard += "next"; }});
    RunFor(1.5);
    ASSERT_TRUE(Box->IsShow()) << "the offer's timer closed the next question";
    ClickButton(0);
    EXPECT_EQ(Heard, "next");
}

TEST_F(MessageBoxTest, WaitsForTheCurtainAndThenAsksTheLatestQuestion) {
    auto* curtain = UIManager::ShowLoadingCurtain<BlankLoadingCurtain>();
    Box->Show("stale", {this, [&] { Heard += "stale"; }});
    // Only one question waits behind the curtain: the later show takes the place of the earlier
    // one, whose callback is never heard.
    Box->Show("latest", {this, [&] { Heard += "latest"; }});
    RunFor(1);
    // A whole second isn't enough to bring the box up while the curtain stands.
    EXPECT_FALSE(Box->IsShow());

    curtain->Close();
    RunFor(1);
    EXPECT_EQ(MainText(), "latest");
    ClickButton(0);
    EXPECT_EQ(Heard, "latest");
}

TEST_F(MessageBoxTest, NamesTheFirstKeptItemAndHandsOverAllIds) {
    ItemData rope;
    rope.Id = "1";
    rope.Name = "Rope";
    ItemData axe;
    axe.Id = "2";
    axe.Name = "Axe";
    axe.SafeLevel = SafeLevel::Locked;
    std::vector<std::string> used;
    const auto use = [&](const std::vector<std::string>& ids) { used = ids; };

    // With no locked item there is nothing to ask: the callback gets the ids before the call
    // returns, and the box stays hidden.
    Box->ShowLockConfirm(std::vector{&rope}, {this, use});
    EXPECT_FALSE(Box->IsShow());
    EXPECT_EQ(used.size(), 1u);

    Box->ShowLockConfirm(std::vector{&rope, &axe, &rope}, {this, use});
    // The locked axe is named although it is second in the list. The other items are counted by
    // entry, not by kind: 3 - 1 = 2, with the rope counted twice.
    EXPECT_THAT(MainText(), testing::AllOf(HasSubstr("Axe"), HasSubstr("2 other items")));
    ClickButton(0);
    // Confirming hands over the ids in the order given, including the duplicate and the items that
    // weren't locked.
    EXPECT_THAT(used, testing::ElementsAre("1", "2", "1"));
}

TEST_F(MessageBoxTest, WhatWasPreparedLastsForOneShow) {
    // Remembered before the viewer is borrowed, to check later that it came back to the same
    // parent.
    Node* home = Box->ModelViewer()->GetNode()->Parent();
    Box->SetCustomWidget(Box->ModelViewer(), MessageBox::Position::Top);
    Box->AddKeyValueInfo("A", "1");
    Box->AddKeyValueInfo("A longer key", "2");
    Box->SetLowerText("small print");
    Box->Show("full");
    RunFrames();
    const auto rows = Box->GetNode()->GetAllInChildren<MessageBoxInfoItem>();
    ASSERT_EQ(rows.size(), 2u);
    // The keys differ in length, yet both bars stand at the same x.
    EXPECT_NEAR(rows[0]->GetNode()->Find("Bar")->Position().x, rows[1]->GetNode()->Find("Bar")->Position().x, 1);
    EXPECT_GT(Box->ModelViewer()->WorldCenter().y, Named("MainText").Position().y);

    // Nothing was prepared for this show, so the viewer has to go home and the rows and the small
    // print have to vanish.
    Box->Show("plain");
    EXPECT_EQ(Box->ModelViewer()->GetNode()->Parent(), home);
    EXPECT_FALSE(Named("Info").IsActive());
    EXPECT_FALSE(Named("LowerText").IsActive());
}

TEST_F(MessageBoxTest, InfoRowsLineUpTheirBarsAndCentreTheWidestRow) {
    Box->AddKeyValueInfo("A", "1");
    // This row has both the widest key and the widest total, which the centring check below relies
    // on.
    Box->AddKeyValueInfo("A much longer key", "a rather long value");
    Box->AddKeyValueInfo("Note", "");
    Box->Show("rows");
    RunFrames();
    const auto& info = Named<UIWidget>("Info");
    // Three rows of 53 and 35 more for the block: 194 in all.
    EXPECT_EQ(info.GetHeight(), 53 * 3 + 35);
    const Box2 block = info.LocalBox();
    const auto rows = info.GetNode()->GetAllInChildren<MessageBoxInfoItem>();
    ASSERT_EQ(rows.size(), 3u);

    float widestKey = 0;
    float widestRow = 0;
    for (const MessageBoxInfoItem* row : rows) {
        widestKey = std::max(widestKey, row->KeyWidth);
        widestRow = std::max(widestRow, row->TotalWidth);
    }
    // A row's x plus its key width is where its key ends. Rows with shorter keys therefore start
    // further right.
    const float keysEnd = rows[0]->GetNode()->LocalPosition().x + rows[0]->KeyWidth;
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const Node& row = *rows[index]->GetNode();
        // The first row lies 44 below the block's top, the next ones at 97 and 150.
        EXPECT_FLOAT_EQ(block.Max.y - row.LocalPosition().y, 44 + 53 * index);
        EXPECT_FLOAT_EQ(row.LocalPosition().x + rows[index]->KeyWidth, keysEnd) << "keys end together";
    }
    // The row without a value is its key alone, and the block of the widest row stands in the middle.
    EXPECT_FALSE(rows[2]->GetNode()->Find("Bar")->IsActiveSelf());
    EXPECT_FLOAT_EQ(rows[2]->TotalWidth, rows[2]->KeyWidth);
    // The end of the keys less the widest key is the left edge of the widest row, and half that
    // row's width further on is its middle.
    EXPECT_NEAR(keysEnd - widestKey + widestRow / 2, block.Center().x, 0.01f);
    const auto leftOf = [&](const char* part) {
        // The point {0, 0.5} is the middle of the left edge, measured within the row.
        return UIUtility::GetPosition(*rows[1]->GetNode()->Find(part)->Get<UIWidget>(), {0, 0.5f}).x;
    };
    // The bar begins 20 after the key and the value 50 after it, whatever the key's width.
    EXPECT_FLOAT_EQ(leftOf("Bar"), rows[1]->KeyWidth + 20);
    EXPECT_FLOAT_EQ(leftOf("Value"), rows[1]->KeyWidth + 50);
}

TEST_F(MessageBoxTest, APaymentShowsTheBalancesOnAnOnlineWorldOnly) {
    using Shared::Economy::Currency;
    // The main scene brings the inventory system, which keeps the wallet, and the screens come again with it.
    LogIn();
    StartScreens({"messagebox/", "curtains/"});
    UIManager::FindScript<LoadingCurtainGroup>()->SetVisible(false);
    Box = UIManager::GetMessageBox();
    const auto balances = [] {
        std::vector<std::string> amounts;
        for (const UILabel* label : Named("Balances").GetAllInChildren<UILabel>()) {
            // Labels that are switched off don't count, so the list holds what a player could
            // read, in the order found.
            if (label->GetNode()->IsActive()) amounts.push_back(label->GetText());
        }
        return amounts;
    };
    const auto pay = [&] {
        // Set before every show, as what was prepared lasts for one show. It adds a second
        // currency beside the one the price is in.
        Box->SetCurrencyInfo(Currency::TStone);
        Box->ShowPayConfirm(10, Currency::Gem, "pay?", MessageBox::OnOkCancel{this, [](bool) {}});
        RunFor(0.5);
    };

    pay();
    // Either form of showing nothing will do: the block is off, or it has no active label.
    EXPECT_FALSE(Named("Balances").IsActive() && !balances().empty());
    Strike(KeyCode::Escape);

    GameManager::ClusterMode = ClusterMode::Online;
    pay();
    // Before a wallet arrives both currencies read zero.
    EXPECT_THAT(balances(), testing::ElementsAre("0", "0"));
    Server->Push(Messages::WalletUpdated{.EntityId = "player",
                                         .Wallet = {.PaidBalances = {{Currency::Gem, 1000}},
                                                    .UnpaidBalances = {{Currency::Gem, 234}, {Currency::TStone, 5}}}});
    RunFrames(2);
    // The open box follows the wallet without a new show. Paid and unpaid gems are added up, 1000
    // + 234 = 1,234, and the currency set beforehand comes before that of the price.
    EXPECT_THAT(balances(), testing::ElementsAre("5", "1,234"));
}

TEST_F(MessageBoxTest, APaymentTheBalanceCannotMeetSaysHowMuchIsMissingAndCannotBeConfirmed) {
    using Shared::Economy::Currency;
    LogIn();
    StartScreens({"messagebox/", "curtains/"});
    UIManager::FindScript<LoadingCurtainGroup>()->SetVisible(false);
    Box = UIManager::GetMessageBox();
    GameManager::ClusterMode = ClusterMode::Online;
    Server->Push(Messages::WalletUpdated{.EntityId = "player", .Wallet = {.PaidBalances = {{Currency::Gem, 25}}}});
    RunFrames(2);
    // Looked up afresh at each use, so that it gives the button as it stands after the latest
    // show.
    const auto confirmButton = [&] { return Box->GetNode()->GetAllInChildren<SelectableButton>().at(0); };
    const auto pay = [&](std::int64_t cost) {
        Box->ShowPayConfirm(cost, Currency::Gem, "pay?",
                            MessageBox::OnOkCancel{this, [&](bool yes) { Heard += yes ? "paid," : "no,"; }});
        RunFor(0.5);
    };

    pay(30);
    EXPECT_TRUE(confirmButton()->IsDisabled());
    // The price of 30 against a balance of 25 leaves 5 missing.
    EXPECT_THAT(Named<UILabel>("LowerText").GetText(), HasSubstr("5"));
    ClickButton(0);
    Strike(KeyCode::Space);
    EXPECT_TRUE(Box->IsShow());
    Strike(KeyCode::Escape);
    // The lone "no," comes from Escape: neither the click on the disabled button nor Space had
    // told anything.
    EXPECT_EQ(std::exchange(Heard, {}), "no,");

    // Exactly the balance pays, and says nothing of a shortfall.
    pay(25);
    EXPECT_FALSE(confirmButton()->IsDisabled());
    EXPECT_FALSE(Named("LowerText").IsActive());
    Strike(KeyCode::Space);
    EXPECT_EQ(std::exchange(Heard, {}), "paid,");
}

TEST_F(MessageBoxTest, TheSliderSnapsToTheStepsThatFit) {
    MessageBoxSlideSelector& selector = *Box->SlideSelector();
    const auto toText = [](float value) { return Concat(value); };
    selector.Set(0, 10, 0, 3, toText);
    selector.GetNode()->Get<Slider>()->SetValue(0.5f);
    // Steps of 3 from 0 reach 0, 3, 6 and 9. The next would be 12, beyond 10, so the usable
    // maximum drops to 9.
    EXPECT_EQ(selector.Max(), 9);
    // Half way along the slider lies between the steps 3 and 6, and 6 is taken.
    EXPECT_EQ(selector.Value(), 6);
    EXPECT_EQ(Named<UILabel>("Current").GetText(), "6");
    EXPECT_NEAR(selector.GetNode()->Get<Slider>()->GetValue(), 6.f / 9, 1e-4f) << "the knob snaps to the step";

    // A maximum below the minimum leaves one place to be, at the slider's end.
    selector.Set(5, 2, 3, toText);
    // The range 5 to 2 is empty, so the maximum is raised to the minimum.
    EXPECT_EQ(selector.Max(), 5);
    EXPECT_EQ(selector.GetNode()->Get<Slider>()->GetValue(), 1);
    selector.GetNode()->Get<Slider>()->SetValue(0.3f);
    // Dragging the knob can't leave the single place: the value stays 5.
    EXPECT_EQ(selector.Value(), 5);
}

} // namespace
} // namespace Tarvish::Testing
