/*
 * Checks how chats are gathered into line widgets, filtered, recycled, scrolled and measured, and
 * how their text is made ready to show. The list tests build a small interface from ListXml
 * through MakeList, feed it chats made by Line and Pin, and read back widgets, positions or
 * heights. Between changing a list and reading its positions they build a further, empty
 * interface, while the list under test stays standing. The portrait test opens the real chat
 * screens instead, and the ChatLineText tests need no interface at all.
 */
#include "ui/screens/chat/ChatLineList.h"
#include "app/platform/Platform.h"
#include "core/time/Times.h"
#include "engine/scene/Scene.h"
#include "logic/social/ChatStruct.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/chat/ChatLineText.h"
#include "ui/screens/chat/ChattingGroup.h"
#include "ui/screens/chat/ChattingLineBase.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Tarvish::Testing {
namespace {

using Logic::Social::ChatFilterType;
using Logic::Social::ChatStruct;
using Shared::Chat::ChannelType;
using Chat = std::shared_ptr<ChatStruct>;

// MakeList puts the component's name in place of the %s. The limit of three lines and the view
// only 120 high are what the tests below count on: a fourth widget pushes out the oldest, and a
// few long lines outgrow the view.
constexpr auto ListXml = R"(
<Node name="List" size="400 120" collider="true">
  <%s scroll-view-container="." scroll-view="View" chat-line-base="View/Content/Line" max-chat-line-count="3"/>
  <Node name="View" clip="0" scroll="vertical" anchor="fill">
    <UIScrollView disable-drag-if-fits="true" content-pivot="BottomLeft"/>
    <Node name="Content" size="2" pivot="bottom-left" anchor="bottom-left 0 0">
      <Node name="Line" size="400 24" pivot="bottom-left">
        <ChattingLineBase text="Text" name="Name" vertical-padding="8"/>
        <Node name="Name" pivot="top-left" anchor="top-left 4 -4" collider="true"><UILabel style="small left"/></Node>
        <Node name="Text" size="390 auto" pivot="bottom-left"><UILabel style="small left"/></Node>
      </Node>
    </Node>
  </Node>
</Node>)";

// The flag changes just the component's name in the markup. The lookup asks for ChatLineList
// either way, so the PC component must be found under that type too. The reference points into the
// built interface and is dead once the list's node is destroyed.
ChatLineList& MakeList(bool pc) {
    const std::string component = pc ? "ChatLineList_PC" : "ChatLineList";
    std::string xml = ListXml;
    xml.replace(xml.find("%s"), 2, component);
    return *MakeInterface(xml)->Get<ChatLineList>();
}

// The speaker serves as both id and name. The default body has a word in it because a line with
// nothing to show gets no widget, which would upset the counts.
Chat Line(std::string speaker, ChannelType channel, Messages::RadioTalk body = {"hi"}) {
    auto chat = std::make_shared<ChatStruct>();
    chat->EntityId = std::move(speaker);
    chat->Name = chat->EntityId;
    chat->Type = channel;
    chat->Body = std::move(body);
    chat->Time = Times::ServerNow();
    return chat;
}

// Everything but the body comes from Line, so the body's kind is the one thing that can keep a
// following line of the same speaker from joining it.
Chat Pin(std::string speaker) {
    auto chat = Line(speaker, ChannelType::Region);
    chat->Body = Messages::RadioPin{.RegionId = "r", .RegionName = "Isle"};
    return chat;
}

TEST(ChatLineList, ASpeakersFollowingLinesShareOneLineWidget) {
    struct Case {
        std::string Name;
        bool Pc;
        std::vector<Chat> Chats;
        std::size_t Widgets;
    };
    // No row expects more than two widgets, so the limit of three cannot hide a wrong count. The
    // last row appends one chat more than a widget may merge: the first widget fills up and the
    // chat left over starts a second. Its vector holds copies of one shared pointer, so the list
    // must also take the same chat repeatedly without dropping it as a duplicate.
    const Case cases[] = {
        {"one speaker, one channel",
         false,
         {Line("a", ChannelType::Region), Line("a", ChannelType::Region), Line("a", ChannelType::Region)},
         1},
        {"another channel", false, {Line("a", ChannelType::Region), Line("a", ChannelType::Clan)}, 2},
        {"another speaker", false, {Line("a", ChannelType::Region), Line("b", ChannelType::Region)}, 2},
        {"system lines on mobile", false, {Line("a", ChannelType::System), Line("a", ChannelType::System)}, 2},
        {"system lines on the PC", true, {Line("a", ChannelType::System), Line("a", ChannelType::System)}, 1},
        {"after a link", false, {Pin("a"), Line("a", ChannelType::Region)}, 2},
        {"empty lines", true, {Line("a", ChannelType::Region, {""}), Line("b", ChannelType::Region, {"[b][/b]"})}, 0},
        {"a speaker who keeps talking", true,
         std::vector<Chat>(ChatLineList::MaxMergedRecords + 1, Line("a", ChannelType::Region)), 2},
    };
    for (const Case& test : cases) {
        ChatLineList& list = MakeList(test.Pc);
        for (const Chat& chat : test.Chats) list.Append(chat);
        EXPECT_EQ(list.ChattingLines().size(), test.Widgets) << test.Name;
        // The next row builds a list of its own, so this one is taken down first.
        list.GetNode()->Destroy();
    }
}

TEST(ChatLineList, KeepsTheNewestLinesLowestAndReusesWidgets) {
    ChatLineList& list = MakeList(false);
    // Four speakers meet room for three: the line of "a" drops out, the second chat of "d" joins
    // the first, and b, c and d remain, oldest at the front.
    for (const char* speaker : {"a", "b", "c", "d", "d"}) list.Append(Line(speaker, ChannelType::Region));
    ASSERT_EQ(list.ChattingLines().size(), 3u);
    EXPECT_EQ(list.ChattingLines().front()->First()->EntityId, "b");
    EXPECT_EQ(list.ChattingLines().back()->Last()->EntityId, "d");
    // Inactive widgets are counted too, hence five in the tree against three in the list. A higher
    // number would mean that widgets are made where old ones could be taken up again.
    EXPECT_EQ(list.GetNode()->GetAllInChildren<ChattingLineBase>(Inactive::Include).size(), 5u);

    MakeInterface("<Node/>");
    const auto lines = list.ChattingLines();
    // Local y grows upward, so the newest line, at the back, must have the smaller value.
    EXPECT_LT(lines.back()->GetNode()->LocalPosition().y, lines.front()->GetNode()->LocalPosition().y);

    // Set replaces the lines shown so far. Of the three chats, the speaker "b" rules out the first
    // and the Region filter the second, which leaves one.
    list.Set({Line("a", ChannelType::Region), Line("b", ChannelType::Clan), Line("b", ChannelType::Region)},
             ChatFilterType::Region, "b");
    ASSERT_EQ(list.ChattingLines().size(), 1u);
    EXPECT_EQ(list.ChattingLines()[0]->First()->Type, ChannelType::Region);
    list.GetNode()->Destroy();
}

/// The lowest line on the screen, as the list shows it now.
float LowestLineOnScreen(const ChatLineList& list) {
    // The list must hold at least one line, as back() is taken unchecked. Screen coordinates are
    // used because they take in the scrolling of the view.
    return ScreenCenterOf(*list.ChattingLines().back()->GetNode()).y;
}

TEST(ChatLineList, FollowsTheNewestLineUntilThePlayerReadsBack) {
    ChatLineList& list = MakeList(false);
    // Eighty letters a line make the content taller than the view. With disable-drag-if-fits set,
    // content that fitted would leave nothing to drag.
    for (const char* speaker : {"a", "b", "c"}) list.Append(Line(speaker, ChannelType::Region, {std::string(80, 'w')}));
    MakeInterface("<Node/>");
    ASSERT_TRUE(list.ChattingScrollLock);
    const float followed = LowestLineOnScreen(list);

    // The player drags the list down to older lines, which stops it following.
    auto& view = *list.GetNode()->Find("View")->Get<UIScrollView>();
    // The drag is played by hand: the event tells that the player has taken hold, and MoveRelative
    // supplies the 60 units downward.
    view.OnDragStarted.Raise();
    view.MoveRelative({0, -60, 0});
    MakeInterface("<Node/>");
    EXPECT_FALSE(list.ChattingScrollLock);
    EXPECT_LT(LowestLineOnScreen(list), followed - 20);

    const float readBack = LowestLineOnScreen(list);
    list.Append(Line("d", ChannelType::Region, {std::string(80, 'w')}));
    MakeInterface("<Node/>");
    EXPECT_FALSE(list.ChattingScrollLock) << "a new line leaves the reader where they are";
    // The lowest line is now that of "d", not the one measured before. It has the same length, so
    // if the view keeps its offset, the new line takes the old one's place on the screen.
    EXPECT_NEAR(LowestLineOnScreen(list), readBack, 2) << "the view stays where the reader put it";

    // What the player sends is followed again.
    list.ChattingScrollLock = true;
    list.Append(Line("e", ChannelType::Region, {std::string(80, 'w')}));
    for (int frame = 0; frame < 3; ++frame) MakeInterface("<Node/>");
    EXPECT_NEAR(LowestLineOnScreen(list), followed, 2);
    list.GetNode()->Destroy();
}

/// The phone's interface, held upright.
class ChatLineListInPortrait : public testing::Test {
protected:
    void SetUp() override { Platform::Install(std::make_unique<Platform_Android>()); }
    // The installed platform outlives the test object, so it is withdrawn here; otherwise later
    // tests would run as on a phone.
    void TearDown() override { Platform::Install(nullptr); }
};

TEST_F(ChatLineListInPortrait, AFewLinesStandAtTheFootOfTheWindowByItsInput) {
    Display display(720, 1280);
    StartScreens({"chat/"});
    auto* window = Scene::Find<ChattingGroup>();
    ASSERT_NE(window, nullptr);
    window->Open(ChatFilterType::Region, {});
    display.Skip(0.2);
    ChatLineList& list = *window->GetNode()->GetInChildren<ChatLineList>();
    list.Append(Line("a", ChannelType::Region));
    display.Skip(0.2);

    const Node& view = *list.GetNode()->Find("View");
    const float lineHeight = static_cast<float>(list.ChattingLines().back()->Height());
    const float viewHeight = view.Get<UIPanel>()->GetViewSize().y;
    // A line at the foot has its centre half the view's height, less half its own, from the centre
    // of the view: in a view 400 high, a line of 40 lies 180 off, while one in the middle would
    // lie 0 off.
    EXPECT_NEAR(std::abs(LowestLineOnScreen(list) - ScreenCenterOf(view).y), (viewHeight - lineHeight) / 2, 8)
        << "the line stands at the window's foot, not in its middle";
}

TEST(ChatLineList, TheShrunkHeightCountsRowsOfText) {
    ChatLineList& list = MakeList(true);
    // Two lines of two rows each, from two speakers.
    list.Append(Line("a", ChannelType::Region, {std::string(30, 'w')}));
    list.Append(Line("b", ChannelType::Region, {std::string(30, 'w')}));
    MakeInterface("<Node/>");
    const UILabel& newest = list.ChattingLines().back()->GetTextLabel();
    const float spacing = newest.GetSpacing().y;
    const float row = static_cast<float>(newest.FinalFontSize()) + spacing;
    // The printed size has one gap fewer than it has rows. Adding a spacing makes it a whole
    // number of rows: two rows of 20 with a spacing of 2 print 42, and 44 is twice 22.
    const float printed = newest.PrintedSize().y + spacing;
    ASSERT_EQ(std::lround(printed / row), 2) << "the line to take two rows";
    const int padding = list.ChattingLines().back()->VerticalPadding;
    // All of the newest line and one row of the older one.
    EXPECT_NEAR(list.GetHeightOnShrink(3), printed + padding - spacing + row + padding - spacing, 1);
    EXPECT_NEAR(list.GetHeightOnShrink(2), printed + padding - spacing, 1);
    EXPECT_NEAR(list.GetHeightOnShrink(1), row + padding - spacing, 1);
    EXPECT_EQ(MakeList(true).GetHeightOnShrink(3), 0);
}

TEST(ChatLineText, OnlyWordsMakeABubble) {
    // Closed tags and blanks count for nothing, whatever the tag says. A bracket left open is no
    // tag, so its letters count as words, and so does a character of several bytes.
    const struct {
        const char* Text;
        bool Shows;
    } cases[] = {
        {"hi", true},
        {"[b][/b]", false},
        {"[icon=emoticon_smile]", false},
        {"  [ff0000] [-]", false},
        {"[icon=x] ok", true},
        {"[icon=unclosed", true},
        {"한", true},
    };
    for (const auto& [text, shows] : cases) EXPECT_EQ(ChatLineText::HasCharacter(text), shows) << text;
}

TEST(ChatLineText, WhatOthersWroteIsEscapedAndBounded) {
    auto chat = Line("7", ChannelType::Region, {"[size=90]big <alert>red"});
    chat->Name = "[c=ui_red]" + std::string(40, 'x');
    const std::string line = ChatLineText::Line(*chat);
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("[c=")));
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("<alert")));
    // A word joiner after the bracket, which has no width, keeps the tag from being read while the
    // reader still sees what was written.
    EXPECT_THAT(line, testing::HasSubstr("<\u2060alert>red"));
    EXPECT_THAT(line, testing::HasSubstr("…"));

    // A long line is shown whole, and only one beyond any the game shows is cut.
    auto longLine = Line("7", ChannelType::Region, {std::string(320, 'y')});
    EXPECT_THAT(ChatLineText::Text(*longLine), testing::HasSubstr(std::string(320, 'y')));
    auto endless = Line("7", ChannelType::Region, {std::string(ChatLineText::MaxTextLength + 500, 'y')});
    // The text is 500 over the limit and the slack is 50 bytes, which leaves room for a mark at
    // the cut but not for an uncut text.
    EXPECT_LT(ChatLineText::Text(*endless).size(), ChatLineText::MaxTextLength + 50);

    auto own = Line("1000", ChannelType::System, {"moved"});
    own->Name = "[ffbf00]System[-]";
    // On the System channel the colour tags in the name are kept, while the tag in the Region
    // speaker's name above is not.
    EXPECT_THAT(ChatLineText::Name(*own), testing::HasSubstr("[ffbf00]System[-]"));
}

} // namespace
} // namespace Tarvish::Testing
