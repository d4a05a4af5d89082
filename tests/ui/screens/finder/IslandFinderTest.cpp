/*
 * Plays the island finder through its popups against a host socket of the test's own: the finder
 * knocks, the host may answer, rows are clicked, and the question that follows must name the
 * chosen address. SetUp keeps the first knock, since its sender is the address an answer has to go
 * to.
 */
#include "app/Preferences.h"
#include "engine/scene/Scene.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/popups/lists/GenericSelector.h"
#include "ui/framework/popups/lists/GenericSelectorItem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/finder/TryKnockLoaclNetwork.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using testing::HasSubstr;

/// The knock goes to a host on the loopback, never to the network.
class IslandFinderTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        StartScreens({"messagebox/", "popups/"});
        TryKnockLoaclNetwork::Start({"127.0.0.2", Host.Port()});
        ASSERT_TRUE(RunUntil([&] { return (Knock = Host.Receive()).has_value(); }));
    }

    template <class Popup>
    static Node& PartOf(std::string_view name) {
        // Gives a popup opened by the click before time to appear.
        RunFor(0.5);
        return *Ref(Ref(Scene::Find<Popup>())->GetNode()->FindDescendant(name));
    }

    static Node& Row(int index) {
        auto rows = PartOf<GenericSelector>("View").GetAllInChildren<GenericSelectorItem>();
        // Sorted from the top down by height, so that row 0 is the topmost whatever the order in
        // the tree.
        std::ranges::sort(rows, {}, [](const auto* row) { return -row->GetNode()->Position().y; });
        return *rows.at(index)->GetNode();
    }

    // Port 0 lets the system pick a free one, so the finder is given Host.Port() rather than a
    // fixed number.
    UdpSocket Host{{"127.0.0.2", 0}};
    std::optional<UdpSocket::Datagram> Knock;
};

TEST_F(IslandFinderTest, ListsAHostWithoutItsMarkupAndAsksBeforeLeaving) {
    Host.SendTo(Knock->Sender, "[size=200]<alert>Big");
    // Row 0 is the entry for typing an address, so the first host found is row 1.
    Node& row = Row(1);
    // A word joiner after each opening bracket keeps the label from reading the name as markup.
    EXPECT_THAT(row.GetInChildren<UILabel>()->GetText(), HasSubstr("[\u2060size=200]<\u2060alert>Big"));

    Click(row);
    Click(PartOf<GenericSelector>("Confirm"));
    RunFrames();
    EXPECT_THAT(Named<UILabel>("MainText").GetText(), HasSubstr("127.0.0.2"));
    EXPECT_EQ(Scene::Find<TryKnockLoaclNetwork>(), nullptr);
}

TEST_F(IslandFinderTest, RemembersAnAddressThatWasTyped) {
    Click(Row(0));
    Click(PartOf<GenericSelector>("Confirm"));
    // Finding the button also waits for the input popup, which must be open before anything is
    // typed.
    Node& confirm = PartOf<TextInputPopup>("Confirm");
    Type("10.0.0.7");
    Click(confirm);
    EXPECT_THAT(Named<UILabel>("MainText").GetText(), HasSubstr("10.0.0.7"));
    EXPECT_EQ(Preferences::GetString("last_connect_ip"), "10.0.0.7");
}

} // namespace
} // namespace Tarvish::Testing
