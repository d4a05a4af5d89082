/*
 * Checks the controls around the PC chat: the drop-down that chooses where a line is spoken, and
 * the bar that describes the view being read. The drop-down is built from markup written here and
 * filled by SetChannelList, after which the tests compare its tabs, its current choice and what it
 * told its listener. The bar comes from MakeChatBar and is given listener counts by Set and a view
 * by Select, then read through the nodes under it. Presses and hovers are raised as events
 * directly, without a pointer.
 */
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/social/Conversation.h"
#include "net/messages/social/Chat.h"
#include "support/client/ChatBar.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatChannelSelector.h"
#include "ui/screens/chat/ChattingChannelOption.h"
#include "ui/screens/chat/ChattingTabWidget_PC.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Logic::Social::ChatFilterType;
using Logic::Social::Conversation;
using Shared::Chat::ChannelType;
using testing::ElementsAre;

// The drop-down beside the PC chat input: the channels the player may speak in come first, then the rooms with the
// newest first, and what was chosen stays chosen as the list is rebuilt.
class ChannelSelector : public GameSession {
protected:
    // The selector's attributes are paths into this markup, so a node renamed here has to be
    // renamed there as well. The markup has a single tab, while the lists below show up to five,
    // so the selector makes the others itself.
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        _node = MakeInterface(R"(
<Node name="Selector" size="112 40" collider="true">
  <ChatChannelSelector scroll-view="Drop/List" scroll-bg="Drop/List" current-label="Current" tabs="Drop/List/View/Tab"/>
  <Node name="Current" size="84 auto"><UILabel style="small left" max-lines="1"/></Node>
  <Node name="Drop">
    <UIPanel depth="160"/>
    <Node name="List" size="112 40">
      <QWidgetScrollView margin="0" padding="4" end-padding="4"/>
      <Node name="View" clip="0" scroll="vertical" anchor="fill">
        <Node name="Tab" size="112 32" collider="true">
          <ChattingTabWidget_PC name-label="Text" side-padding="0"/>
          <Node name="Text"><UILabel style="small left" max-lines="1"/></Node>
        </Node>
      </Node>
    </Node>
  </Node>
</Node>)");
        Selector = _node->Get<ChatChannelSelector>();
    }

    /// A group room of three, named and last spoken in at that time.
    static std::shared_ptr<Conversation> Room(const std::string& id, double lastLineAt) {
        // The player and two others make it a group. The others' ids are built from the room's, so
        // no two rooms share them.
        Messages::Conversation record{.Id = id, .EntityIds = {GameManager::PlayerId, id + "-a", id + "-b"}};
        // The time of this one line is what places the room among the others when the list is
        // sorted.
        record.Messages.push_back({.EntityId = id + "-a", .Time = lastLineAt, .Body = Messages::RadioText{}});
        auto room = std::make_shared<Conversation>(record);
        // With the id as its name, a room's tab can be looked for by the same word as the room.
        room->SetCustomName(id);
        return room;
    }

    // Reads the tabs in the order of their nodes, which is the order the tests compare. Tabs that
    // are switched off are skipped, so those left over from a longer list do not count.
    std::vector<std::string> TabNames() const {
        std::vector<std::string> names;
        for (const Node* tab : _node->Find("Drop/List/View")->Children())
            if (tab->IsActiveSelf()) names.push_back(tab->Get<ChattingTabWidget_PC>()->TabName());
        return names;
    }

    ChatChannelSelector* Selector = nullptr;

private:
    Node* _node = nullptr;
};

TEST_F(ChannelSelector, ListsTheChannelsThenTheRoomsNewestFirstAndStartsOnTheIslandsChannel) {
    const std::string region = L10N::T::GetName(ChatFilterType::Region);
    const std::string clan = L10N::T::GetName(ChatFilterType::Clan);
    std::vector<std::string> told;
    // The listener writes to a local of this test, so it is taken off again at the end, before
    // that local is gone.
    Selector->ChannelSelected.Add(this, [&](const std::string& name) { told.push_back(name); });

    // The clan is given first and stays first among the tabs, yet the island's channel is the one
    // chosen. The rooms, given with times 100, 300 and 200, come out as 300, 200, 100.
    Selector->SetChannelList({ChatFilterType::Clan, ChatFilterType::Region},
                             {Room("old", 100), Room("newest", 300), Room("middle", 200)});
    EXPECT_THAT(TabNames(), ElementsAre(clan, region, "newest", "middle", "old"));
    EXPECT_EQ(Selector->GetSelectedChannelName(), region);
    EXPECT_EQ(Selector->GetSelectedChannelType(), ChannelType::Region);
    // A channel has no conversation, so the id is empty while one is chosen.
    EXPECT_EQ(Selector->GetSelectedConversationId(), "");
    // Filling the list makes a choice by itself, and the listener hears of it exactly once.
    EXPECT_THAT(told, ElementsAre(region));

    Selector->SelectChannel(std::string("middle"));
    EXPECT_EQ(Selector->GetSelectedChannelType(), ChannelType::Conversation);
    EXPECT_EQ(Selector->GetSelectedConversationId(), "middle");

    // A rebuilt list keeps the room chosen, wherever it now stands.
    Selector->SetChannelList({ChatFilterType::Region}, {Room("middle", 400), Room("old", 100)});
    EXPECT_THAT(TabNames(), ElementsAre(region, "middle", "old"));
    EXPECT_EQ(Selector->GetSelectedConversationId(), "middle");
    EXPECT_EQ(told.back(), "middle");

    // The room left: the line goes to the island's channel again.
    Selector->SetChannelList({ChatFilterType::Region}, {Room("old", 100)});
    // The chosen room is no longer among those given, so the choice falls back, and the listener
    // is told so that it does not go on with a room that was left.
    EXPECT_EQ(Selector->GetSelectedChannelType(), ChannelType::Region);
    EXPECT_EQ(told.back(), region);

    Selector->SelectChannel(std::string("gone"));
    EXPECT_EQ(Selector->GetSelectedChannelName(), region) << "a room that is not listed chooses nothing";
    // Uses the key given to Add, so only this test's listener is removed.
    Selector->ChannelSelected.RemoveAll(this);
}

TEST_F(ChannelSelector, APressOutsideTheOpenListClosesItAndOneOnItsTabsDoesNot) {
    Selector->SetChannelList({ChatFilterType::Region, ChatFilterType::Clan}, {});
    Selector->Open(true);
    // A node inside the drop-down, which must count as part of the selector although it lies below
    // the "Drop" node.
    Node* tab = Selector->GetNode()->Find("Drop/List/View")->Children().front();
    EventCamera::Pressed.Raise(tab, true);
    // A press on the selector's own node is no press outside either, so closing the list there is
    // not left to this event.
    EventCamera::Pressed.Raise(Selector->GetNode(), true);
    // A release, over no node at all. Only a press may close the list, otherwise letting go of the
    // button that opened it could shut it again.
    EventCamera::Pressed.Raise(nullptr, false);
    EXPECT_TRUE(Selector->IsOpened());
    // Built as an interface of its own, so this node is no descendant of the selector.
    Node* elsewhere = MakeInterface(R"(<Node name="Elsewhere" size="40" collider="true"/>)");
    EventCamera::Pressed.Raise(elsewhere, true);
    EXPECT_FALSE(Selector->IsOpened());
}

// The bar over the PC chat lines: nothing for the all-channel and system views, a channel's listeners and its hide
// toggle, or a group room's members with the toggle and the room's options.
TEST_F(GameSession, TheChatBarShowsWhatTheViewHasToTell) {
    LogIn();
    auto& option = MakeChatBar();
    Node* bar = option.GetNode();
    // Reads a node's own flag and not its parents', so a part of the options can read as shown
    // while the options as a whole are hidden. That is why "Options" is checked by itself.
    const auto shown = [bar](const char* path) { return bar->Find(path)->IsActiveSelf(); };
    const auto count = [bar] { return bar->Find("Options/Count")->Get<UILabel>()->GetText(); };
    // One channel with nobody and one with five, to tell an empty count from a written one. The
    // all-channel and system views get no count.
    option.Set({{ChatFilterType::Region, 0}, {ChatFilterType::Clan, 5}});

    for (const ChatFilterType view : {ChatFilterType::All, ChatFilterType::System}) {
        option.Select(view);
        EXPECT_FALSE(shown("Options")) << EnumName(view);
        EXPECT_TRUE(shown("Empty")) << EnumName(view);
    }
    option.Select(ChatFilterType::Region);
    EXPECT_TRUE(shown("Options"));
    // A count of zero leaves the label empty instead of writing a 0.
    EXPECT_EQ(count(), "") << "nobody listening";
    EXPECT_TRUE(shown("Options/Hide"));
    EXPECT_FALSE(shown("Options/More"));
    option.Select(ChatFilterType::Clan);
    // The member icon's tag comes before the figure in the same label, so both are compared
    // together.
    EXPECT_EQ(count(), "[icon=icon_chat_member_pc:1.46] 5");

    // Three ids with the player's own among them, and the bar says three, so the player is counted
    // as a member.
    Messages::Conversation record{.Id = "trio", .EntityIds = {GameManager::PlayerId, "p2", "p3"}};
    option.Select(std::make_shared<Conversation>(record));
    EXPECT_EQ(count(), L10N::T::_("그룹 채팅 {0}명", 3));
    EXPECT_TRUE(shown("Options/Count"));
    EXPECT_FALSE(shown("Options/Name"));
    EXPECT_TRUE(shown("Options/Hide"));
    EXPECT_TRUE(shown("Options/More"));
}

TEST_F(GameSession, TheChatBarsHideToggleExplainsItselfOnceItIsHoveredLongEnough) {
    LogIn();
    // The tooltip is looked up through the popup group, which these screens provide.
    StartScreens({"popups/"});
    auto& option = MakeChatBar();
    option.Select(ChatFilterType::Region);
    auto& toggle = *option.GetNode()->Find("Options/Hide")->Get<SelectableWidget>();
    // A tooltip that is missing, hidden or without words explains nothing. The lookup is repeated
    // at each call, as the tooltip may first come into being during the hover.
    const auto explained = [] {
        const auto* tooltip = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
        return tooltip && tooltip->IsVisible() && tooltip->HasText();
    };
    toggle.OnHovered.Raise(true);
    // The hover is 0.3 seconds old at the first check and 0.3 + 0.5 = 0.8 at the second, so the
    // threshold has to lie between the two.
    RunFor(0.3);
    EXPECT_FALSE(explained()) << "a hover shorter than the bar's threshold";
    RunFor(0.5);
    EXPECT_TRUE(explained());
    // No time is run after this, so the words have to go at once and not on a later frame.
    toggle.OnHovered.Raise(false);
    EXPECT_FALSE(explained()) << "leaving it hides the words";
}

} // namespace
} // namespace Tarvish::Testing
