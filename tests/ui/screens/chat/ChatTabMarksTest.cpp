#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "support/client/GameSession.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/chat/ChattingTabWidget_PC.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Logic::Social::ChatFilterType;
using Shared::Chat::ChannelType;

// A channel's tab on the PC is marked for a line that the player has not seen: the all-channel view shows the lines of
// the channels that it does not hide, and the all and system tabs, the open tab and passing lines are never marked.
TEST_F(GameSession, AChannelsTabIsMarkedForALineThePlayerHasNotSeen) {
    LogIn();
    auto& tab = *MakeInterface(R"(
<Node name="Tab" size="120 32" collider="true"><ChattingTabWidget_PC name-label="Text" notification="Dot"/>
  <Node name="Text" size="auto"><UILabel style="small"/></Node>
  <Node name="Dot" size="8"><UISprite sprite="white"/></Node>
</Node>)")
                     ->Get<ChattingTabWidget_PC>();
    const Node& dot = *tab.GetNode()->Find("Dot");
    auto chat = std::make_shared<Logic::Social::ChatStruct>();
    chat->Type = ChannelType::Clan;
    auto& settings = SocialSystem::Instance()->ChannelInfo;
    ASSERT_FALSE(settings.IsHidden(ChatFilterType::Clan));

    struct Case {
        ChatFilterType Filter;
        bool Volatile;
        bool AllChannelView;
        bool HideClan;
        bool Marked;
    };
    const Case cases[] = {
        {ChatFilterType::Clan, false, true, false, false}, // seen in the all-channel view
        {ChatFilterType::Clan, false, false, false, true}, // another channel is open
        {ChatFilterType::Clan, false, true, true, true},   // the all-channel view hides the tribe's lines
        {ChatFilterType::Clan, true, false, false, false}, // a passing line
        {ChatFilterType::Region, false, false, false, false}, {ChatFilterType::All, false, false, false, false},
        {ChatFilterType::System, false, false, false, false},
    };
    for (const Case& c : cases) {
        if (settings.IsHidden(ChatFilterType::Clan) != c.HideClan) settings.ToggleHide(ChatFilterType::Clan);
        tab.Set(c.Filter);
        chat->IsVolatile = c.Volatile;
        tab.UpdateNotification(chat, c.AllChannelView);
        EXPECT_EQ(tab.HasNewChat, c.Marked) << tab.TabName() << " " << c.AllChannelView << c.HideClan << c.Volatile;
        EXPECT_EQ(dot.IsActiveSelf(), c.Marked) << tab.TabName();
    }

    // The open tab takes no mark: its lines are in front of the player.
    tab.Set(ChatFilterType::Clan);
    tab.SetSelected(true);
    tab.UpdateNotification(chat, false);
    EXPECT_FALSE(tab.HasNewChat);
    if (settings.IsHidden(ChatFilterType::Clan)) settings.ToggleHide(ChatFilterType::Clan);
}

} // namespace
} // namespace Tarvish::Testing
