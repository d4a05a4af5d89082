/*
 * Drives the cargo warphole screen from both ends: the panel that picks things to send, the panel
 * that shows what is arriving, and the screen's own choice of title and receiver. The fixtures and
 * the last test bring up the game manager, the display and the data before the screens start, then
 * fetch the CargoWarpholeGroup and reach its panels through In() and Out(). The tests give the
 * server's answers themselves, handing receivers and arriving items straight to the panels or to
 * the screen's handlers. Openings and picks are followed by a Skip of the display's time, and the
 * checks read the state after it.
 */
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/items/Items.h"
#include "net/messages/map/Cargo.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/cargo/CargoWarpholeGroup.h"
#include "ui/screens/cargo/InWarpholeWidget.h"
#include "ui/screens/cargo/OutWarpholeWidget.h"
#include "ui/screens/cargo/TransmissionQueue.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

// Opens the sending end with three things in the player's inventory. Each id doubles as the
// thing's name, so the tests can write the expected lists and sentences with the same words.
class SendingPanel : public testing::Test {
protected:
    void SetUp() override {
        GameManager::Instance();
        _display.Skip(0.1);
        Yaml::Util::Loader::Load();
        StartScreens({"cargo/", "messagebox/", "inventory/"});
        // The sizes matter to the tests: any two of the things fit in ten units (at most 4 + 5 =
        // 9), while all three need 12. The safety levels differ so that a question about several
        // things has one most guarded to name.
        for (const auto& [id, size, safety] : {std::tuple{"four", 4, SafeLevel::None},
                                               {"five", 5, SafeLevel::Protected},
                                               {"three", 3, SafeLevel::Locked}}) {
            auto item = std::make_shared<ItemData>(
                Messages::Item{.Id = id, .Name = id, .Prototype = "log", .Level = 1, .Size = size});
            item->SafeLevel = safety;
            InventorySystem::Instance()->PlayerInventory().Items.push_back(item);
        }
        Screen = UIManager::FindScript<CargoWarpholeGroup>();
        // A fatal failure here also keeps the test's body from running, so the tests use Screen
        // without checking it again.
        ASSERT_TRUE(Screen);
        // The receivers' answer is handed to the panel below, as the screen does.
        Screen->OpenSender("warphole", {2, 1}, CargoWarpholeGroup::WarpholeType::Private);
        _display.Skip(0.3);
    }
    // Hands the panel a receiver directly, so a test sets the free room as maxSize less usingSize,
    // and the price of a unit. The screen's own search for a receiver of its kind plays no part
    // here.
    InWarpholeWidget& Open(int usingSize, int maxSize, int costPerSize) {
        InWarpholeWidget& panel = Screen->In();
        panel.Open({.EntityId = "home-receiver", .UsingSize = usingSize, .MaxSize = maxSize}, costPerSize);
        _display.Skip(0.4);
        return panel;
    }
    // Selects through the item list, not by a click on a cell. Picks add up: an earlier one stays
    // until the panel itself lets go of it.
    void Pick(InWarpholeWidget& panel, const std::string& id) {
        panel.Items().SelectItem(id, true, false);
        _display.Skip(0.05);
    }
    // Keeps the order of the panel's selected list, which the tests compare as a whole, so a
    // change in that order fails them too.
    static std::vector<std::string> Picked(const InWarpholeWidget& panel) {
        std::vector<std::string> ids;
        for (const ItemData* item : panel.Items().SelectedList()) ids.push_back(item->Id);
        return ids;
    }
    /// Whether the message box shows the text on one of its labels.
    static bool Asks(const std::string& text) {
        // A box that is missing or hidden asks nothing, whatever its labels still hold. The text
        // may be just a part of a label.
        MessageBox* box = UIManager::GetMessageBox();
        if (!box || !box->IsShow()) return false;
        for (const UILabel* label : box->GetNode()->GetAllInChildren<UILabel>())
            if (label->GetText().find(text) != std::string::npos) return true;
        return false;
    }

    Display _display;
    CargoWarpholeGroup* Screen = nullptr;
};

TEST_F(SendingPanel, APickBeyondTheRoomLetsGoOfTheEarliestPick) {
    InWarpholeWidget& panel = Open(0, 10, 0);
    // 4 + 5 = 9 fits in the ten units. The three would make 12, so the four is dropped and 5 + 3 =
    // 8 remains.
    Pick(panel, "four");
    Pick(panel, "five");
    Pick(panel, "three");
    EXPECT_EQ(Picked(panel), (std::vector<std::string>{"five", "three"})) << "the four goes, the first picked";
    EXPECT_EQ(panel.SelectedSize(), 8);
    EXPECT_EQ(panel.SubmitButton().GetText(), L10N::T::_("전송")) << "nothing to pay at no price a unit";
    EXPECT_FALSE(panel.SubmitButton().IsDisabled());
}

TEST_F(SendingPanel, AFullReceiverTakesNothingAndTheButtonWaitsForAPick) {
    // The room is 10 - 10 = 0, so the three does not fit even with nothing else picked, and
    // letting go of earlier picks cannot help. With nothing selected the button stays disabled.
    InWarpholeWidget& panel = Open(10, 10, 5);
    Pick(panel, "three");
    EXPECT_TRUE(Picked(panel).empty());
    EXPECT_TRUE(panel.SubmitButton().IsDisabled());
}

TEST_F(SendingPanel, TheQuestionNamesTheMostGuardedOfWhatIsSent) {
    // Twenty units hold all three things, so the second pick below does not push out the first.
    InWarpholeWidget& panel = Open(0, 20, 2);
    Pick(panel, "three");
    panel.SubmitButton().Clicked.Raise();
    EXPECT_TRUE(Asks(L10N::T::_("<em>잠금</em> 설정된 <em>{0}</em>{0:-을} 전송하시겠습니까?", "three")));
    // Puts the first question away without an answer. The three stays picked, so the next pick
    // makes two, and the next Asks cannot be met by a box left open.
    UIManager::GetMessageBox()->Hide();

    // A protected and a locked thing: the locked one is named, with one other.
    Pick(panel, "five");
    // With several things the sentence names one and counts the rest: of the two picked, "three"
    // is named for its lock, though the five was picked last, and the count is 2 - 1 = 1.
    panel.SubmitButton().Clicked.Raise();
    EXPECT_TRUE(Asks(L10N::T::_("<em>잠금</em> 설정된 <em>{0}</em> 외 {1}개 물품을 전송하시겠습니까?", "three", 1)));
}

// Opens the receiving end. The player's inventory gets nothing here, as the tests build what is on
// its way themselves.
class ReceivingPanel : public testing::Test {
protected:
    void SetUp() override {
        GameManager::Instance();
        _display.Skip(0.1);
        Yaml::Util::Loader::Load();
        StartScreens({"cargo/", "inventory/"});
        Screen = UIManager::FindScript<CargoWarpholeGroup>();
        ASSERT_TRUE(Screen);
        Screen->OpenCargoReceiver("receiver", {-3, 1});
        _display.Skip(0.3);
    }
    // Both times are seconds from now on the predicted server clock, and a negative start means
    // the thing is already under way. OnTheWay("soon", -10, 1.5) left ten seconds ago and lands in
    // a second and a half.
    static Messages::ReceivingItem OnTheWay(std::string id, double startsIn, double arrivesIn) {
        const double now = Connections::Frontend().GetPredictedServerTime();
        return {.WarpStartsAt = now + startsIn,
                .ReceivingAt = now + arrivesIn,
                .Item = {.Id = std::move(id), .Name = "log", .Prototype = "log", .Level = 1, .Size = 2}};
    }
    /// The queue's cells that are shown, in their order.
    std::vector<const TransmissionQueueItem*> Cells() const {
        // Sorted by their place across the screen, so cells[0] is the leftmost one whatever the
        // order of the nodes. Inactive cells are left out, as they are not part of the row the
        // player sees.
        std::vector<const TransmissionQueueItem*> shown;
        for (const auto* cell : Screen->Out().Queue().GetNode()->GetAllInChildren<TransmissionQueueItem>())
            if (cell->GetNode()->IsActive()) shown.push_back(cell);
        std::ranges::sort(shown, {}, [](const auto* cell) { return cell->GetNode()->Position().x; });
        return shown;
    }

    Display _display;
    CargoWarpholeGroup* Screen = nullptr;
};

TEST_F(ReceivingPanel, WhatArrivesWhileItIsOpenMovesToTheArrivedListByItself) {
    OutWarpholeWidget& out = Screen->Out();
    // The first lands 1.5 seconds after this line, when the second only sets out. The 0.3 seconds
    // below therefore end before any arrival.
    out.Open({.ReceivingItems = {OnTheWay("soon", -10, 1.5), OnTheWay("later", 1.5, 600)}, .MaxSize = 16});
    _display.Skip(0.3);
    ASSERT_EQ(out.Received().size(), 0u);
    ASSERT_TRUE(out.Receiving().front().Item->Unstable) << "on its way it glitches";

    // 0.3 + 1.6 = 1.9 seconds have now passed, beyond the 1.5 of the first arrival and far short
    // of the second's 600. No call to the panel is made in between.
    _display.Skip(1.6);
    ASSERT_EQ(out.Received().size(), 1u) << "at its time the panel looks again without being asked";
    EXPECT_EQ(out.Received().front()->Id, "soon");
    EXPECT_FALSE(out.Received().front()->Unstable) << "and what arrived glitches no more";
    // An entry of the receiving list may have no item, so this is checked before its id is read.
    // The second thing has moved up to the front.
    ASSERT_TRUE(out.Receiving().front().Item);
    EXPECT_EQ(out.Receiving().front().Item->Id, "later");
}

TEST_F(ReceivingPanel, AShortQueueFillsItsRowWithNumberedEmptyCellsThatCannotBeChosen) {
    OutWarpholeWidget& out = Screen->Out();
    out.Open({.ReceivingItems = {OnTheWay("only", -10, 600)}, .MaxSize = 16});
    _display.Skip(0.3);
    const auto cells = Cells();
    // With a single cell the loop below would not run at all, and the test would pass without
    // having looked at an empty cell.
    ASSERT_GE(cells.size(), 2u);
    EXPECT_TRUE(cells[0]->Data.Item && !cells[0]->IsDisabled());
    for (std::size_t index = 1; index < cells.size(); ++index) {
        EXPECT_FALSE(cells[index]->Data.Item) << "cell " << index + 1;
        EXPECT_TRUE(cells[index]->IsDisabled()) << "cell " << index + 1;
    }
    out.Queue().DetailButtonClicked.Raise();
    _display.Skip(0.5);
    int rows = 0;
    // Counts the rows by their own active flag, so a row that exists but is switched off adds
    // nothing.
    for (const auto* row : out.Detail().GetNode()->GetAllInChildren<TransmissionQueueDetailItem>())
        rows += row->GetNode()->IsActiveSelf();
    EXPECT_EQ(rows, 1) << "the queue's page lists only what is on its way";
}

// A sending warphole opens on its own kind's receiver, or closes again when the island has none of that kind; each
// end is titled by what it is.
TEST(CargoWarpholeScreen, ASenderWithoutItsKindOfReceiverClosesAgain) {
    using Type = CargoWarpholeGroup::WarpholeType;
    GameManager::Instance();
    Display display;
    Yaml::Util::Loader::Load();
    StartScreens({"cargo/", "inventory/"});
    auto* screen = UIManager::FindScript<CargoWarpholeGroup>();
    ASSERT_TRUE(screen);
    // Looks the label up at each call, so it gives the title as it stands after the latest
    // opening.
    const auto title = [screen] {
        return screen->GetNode()->Find("Title")->Get<UITitle>()->Object()->TitleLabel->GetText();
    };
    const Messages::CargoReceiver home{.EntityId = "home-receiver", .MaxSize = 8};
    const Messages::CargoReceiver clan{.EntityId = "clan-receiver", .MaxSize = 8};
    struct Case {
        const char* name;
        Type type;
        Messages::CargoReceivers answer;
        const char* opensOn;
    };
    // A null opensOn means that the screen has to close once the answer is in. The cases with both
    // receivers show that the kind of warphole decides, not which receiver happens to be there.
    const Case cases[] = {
        {"private, without any receiver", Type::Private, {}, nullptr},
        {"private, with only the clan's", Type::Private, {.ClanReceiver = clan}, nullptr},
        {"clan, with only a private one", Type::Clan, {.PrivateReceiver = home}, nullptr},
        {"private, with both", Type::Private, {.PrivateReceiver = home, .ClanReceiver = clan}, "home-receiver"},
        {"clan, with both", Type::Clan, {.PrivateReceiver = home, .ClanReceiver = clan}, "clan-receiver"},
    };
    // One screen serves all the cases in turn: it is opened, looked at before the answer,
    // answered, looked at again and closed.
    for (const auto& [name, type, answer, opensOn] : cases) {
        SCOPED_TRACE(name);
        screen->OpenSender("warphole", {2, 1}, type);
        display.Skip(0.3);
        ASSERT_TRUE(screen->IsOpened());
        EXPECT_EQ(title(), L10N::T::GetName(type));
        EXPECT_FALSE(screen->In().GetNode()->IsActive()) << "no panel before the answer";
        // Each kind has its own handler for the answer, and both take the same message with room
        // for either receiver.
        if (type == Type::Private)
            screen->OnPrivateCargoReceivers(answer);
        else
            screen->OnClanCargoReceivers(answer);
        display.Skip(0.4);
        EXPECT_EQ(screen->IsOpened(), opensOn != nullptr);
        if (opensOn) {
            EXPECT_TRUE(screen->In().GetNode()->IsActive());
            EXPECT_EQ(screen->In().Receiver().EntityId, opensOn);
        }
        // Closes the cases that stayed open, so that the next one does not start with the last
        // one's panel showing.
        screen->ForceClose();
        display.Skip(0.3);
    }
    // The receiving end has no kind to be named after, so its title is a fixed one.
    screen->OpenCargoReceiver("receiver", {-3, 1});
    display.Skip(0.3);
    EXPECT_EQ(title(), L10N::T::_("화물 워프홀"));
}

} // namespace
} // namespace Tarvish::Testing
