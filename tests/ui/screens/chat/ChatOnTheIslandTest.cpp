/*
 * Plays the chat on a running island, with a second client as the visitor who hears and answers
 * the player. A test lands, acts through keys, clicks or the visitor's messages, lets frames run
 * with Pass, and then reads the widgets, since what was sent or pressed shows only after some
 * frames. The visitor's Take hands over what has arrived and empties it, so it is called once
 * before the step whose messages are counted. Most tests use the desktop window, which goes
 * between hidden, shrunk and full; those of ChatOnAPhone install the phone's platform before the
 * session starts and meet other screens.
 */
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/window/Screen.h"
#include "logic/input/InputSystem.h"
#include "logic/party/PartySystem.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "net/messages/social/Chat.h"
#include "net/messages/social/Party.h"
#include "support/client/IslandSession.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmNotifyWidget.h"
#include "ui/screens/chat/ChatBubble.h"
#include "ui/screens/chat/ChatBubbleGroup.h"
#include "ui/screens/chat/ChatInputGroup.h"
#include "ui/screens/chat/ChatLineList.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/screens/chat/ChattingInputControl_PC.h"
#include "ui/screens/chat/ChattingLineBase.h"
#include "ui/screens/chat/ChattingTabList_PC.h"
#include "ui/screens/chat/ChattingTabWidget_PC.h"
#include "ui/screens/chat/PositionSharer.h"
#include "ui/screens/hud/BottomLeftMenuGroup.h"
#include "ui/screens/hud/player/PlayerHudGroupBase.h"
#include "ui/screens/menu/MenuListGroup.h"
#include "ui/screens/party/PartyHudPlayerWidget.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/Pointer.h"
#include "ui/toolkit/text/TextBuilder.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace Tarvish::Testing {

namespace {

using testing::HasSubstr;
using testing::Not;

// Time goes by in frames of 0.05 seconds, so 0.2 takes four of them. The sum is in floating point,
// and rounding may add a frame to a longer wait, so a wait should be read as "at least this long".
void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

// The sender's id is deliberately not the visitor's: the first test checks that the line arrives
// under the id of the client that sent it, whatever the message claims.
Messages::SayInExclusiveChannel Line(std::string text) {
    return {.Message = {.EntityId = "someone else", .Body = Messages::RadioTalk{std::move(text)}},
            .ChannelType = Shared::Chat::ChannelType::Region};
}

// The labels' own text is read, not what is drawn, so markup that got through would be found in
// the string. It works with the desktop list alone, which must be in the scene.
std::string ShownText() {
    std::string text;
    for (const ChattingLineBase* line : Named("Lines").Get<ChatLineList_PC>()->ChattingLines())
        text += line->GetNameLabel().GetText() + line->GetTextLabel().GetText() + "\n";
    return text;
}

// Going to the screen may turn an axis over and so swap the corners. Taking the smaller and larger
// values anew keeps Min below Max, without which Overlaps and the edge checks would mean nothing.
Box2 ScreenBox(const Node& node) {
    const Box2 local = node.Get<UIRect>()->LocalBox();
    const Vector2 a = NodeSpace::ToScreen(node, local.Min), b = NodeSpace::ToScreen(node, local.Max);
    return {glm::min(a, b), glm::max(a, b)};
}

using ChatOnTheIsland = IslandSession;

TEST_F(ChatOnTheIsland, LinesTravelBothWaysUnderTheSendersOwnName) {
    LandPastTheCurtain();
    IslandClient visitor = Island->EnterAsVisitor("[size=60]Friday");
    Pass(0.5);
    // What came with entering is thrown away, so that the count further down covers the typed line
    // alone.
    visitor.Take();

    ChattingGroup_PC& window = *UIManager::FindScript<ChattingGroup_PC>();
    EXPECT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Hide);
    Strike(KeyCode::Return);
    Pass(0.2);
    EXPECT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Full);
    Type("안녕, 프라이데이");
    Strike(KeyCode::Return);
    Pass(0.5);

    const auto heard = visitor.Take().All<Messages::SayInExclusiveChannel>();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Message.EntityId, GameManager::PlayerId);
    EXPECT_EQ(heard[0].Message.Body.As<Messages::RadioTalk>()->Text, "안녕, 프라이데이");
    const ChatBubbleGroup& bubbles = *UIManager::FindScript<ChatBubbleGroup>();
    ASSERT_EQ(bubbles.ActiveBubbles().size(), 1u);
    EXPECT_EQ(bubbles.ActiveBubbles()[0]->Id(), GameManager::PlayerId);
    // Above the speaker, the arrow stands on the bubble's lower edge and points down at them.
    Node& bubble = *bubbles.ActiveBubbles()[0]->GetNode();
    const UISprite* arrow = bubble.Find("Box/Arrow")->GetInChildren<UISprite>();
    ASSERT_TRUE(arrow && arrow->GetNode()->IsActive());
    const Node& tip = *arrow->GetNode();
    const Box2 box = ScreenBox(*bubble.Find("Box"));
    // The two points lie on either side of the arrow's middle along its own y axis. Taking both to
    // the screen includes any turning of the sprite, so the check holds whichever way it was
    // drawn: the pointed end must be farther from the box's centre than the other.
    const Vector2 point = NodeSpace::ToScreen(tip, {0, 6});
    const Vector2 base = NodeSpace::ToScreen(tip, {0, -6});
    EXPECT_GT(std::abs(point.y - box.Center().y), std::abs(base.y - box.Center().y)) << "the point away from the box";
    Look("chat_bubble");

    visitor.Send(Line("[size=80]hello <alert>there"));
    Pass(0.5);
    const auto& lines = SocialSystem::Instance()->ChattingList();
    // The player's own line is in the log as well and came first, so the visitor's is at index 1.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->EntityId, visitor.EntityId);
    // The host gives everybody the name as the name page would have made it, without the signs of markup.
    EXPECT_EQ(lines[1]->Name, "size=60Friday");
    const std::string shown = ShownText();
    EXPECT_THAT(shown, HasSubstr("안녕, 프라이데이"));
    EXPECT_THAT(shown, HasSubstr("size=60Friday"));
    EXPECT_THAT(shown, HasSubstr("hello <\u2060alert>there"));
    EXPECT_THAT(shown, Not(HasSubstr("[size=60")));
    EXPECT_THAT(shown, Not(HasSubstr("[size=80")));
    Look("chat_window_pc");

    // On a local server a notice could only come from a player, and the island does not pass one on.
    visitor.Send(Messages::SayInExclusiveChannel{
        .Message = {.EntityId = "", .Body = Messages::RadioNotice{"[size=90]Free gems <link>here"}},
        .ChannelType = Shared::Chat::ChannelType::Region});
    Pass(0.5);
    std::string messages;
    for (const UILabel* label : Named("Messages").GetAllInChildren<UILabel>()) messages += label->GetText();
    EXPECT_THAT(messages, Not(HasSubstr("Free gems")));
    // The log is checked besides the labels, because a notice could be kept without being shown.
    EXPECT_EQ(SocialSystem::Instance()->ChattingList().size(), 2u);

    // A sent line leaves the field with the focus: what is typed on at once is the next line.
    EXPECT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Full);
    const UIInput& field = *Named("ChattingGroup").Find("Window/Input")->GetInChildren<UIInput>();
    EXPECT_TRUE(field.IsSelected());
    // The visitor's earlier messages are cleared, so that "and more" must be the one line heard
    // next.
    visitor.Take();
    Type("and more");
    EXPECT_EQ(field.GetValue(), "and more");
    Strike(KeyCode::Return);
    Pass(0.5);
    const auto next = visitor.Take().All<Messages::SayInExclusiveChannel>();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].Message.Body.As<Messages::RadioTalk>()->Text, "and more");
    EXPECT_TRUE(field.IsSelected());

    // Enter on the empty field gives the keys back: the window shrinks to its last lines and a held W walks.
    Strike(KeyCode::Return);
    Pass(0.2);
    EXPECT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Shrink);
    EXPECT_FALSE(field.IsSelected());
    const Vector3 before = PlayerBehavior::LocalPlayer()->CurrentPosition();
    // The two checks after the walk belong together: the empty field shows that W was not typed as
    // a letter, and the distance shows that it reached the player.
    SetKey(KeyCode::W, true);
    Pass(1);
    SetKey(KeyCode::W, false);
    EXPECT_EQ(field.GetValue(), "");
    EXPECT_GT(glm::distance(PlayerBehavior::LocalPlayer()->CurrentPosition(), before), 50);
    // Left alone, the shrunk window hides itself. The visitor's next line then brings it back
    // shrunk, not full, so it does not take the keys from a walking player.
    Pass(9);
    EXPECT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Hide);
    visitor.Send(Line("again"));
    Pass(0.5);
    EXPECT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Shrink);
    Look("chat_window_pc_shrunk");

    // Enter over the open game menu closes it and goes straight to the chat.
    MenuListGroup_PC& menu = *UIManager::FindScript<MenuListGroup_PC>();
    menu.Open();
    Pass(0.2);
    ASSERT_TRUE(menu.IsOpened());
    Strike(KeyCode::Return);
    Pass(0.2);
    EXPECT_FALSE(menu.IsOpened());
    EXPECT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Full);

    // A click on the world beside the open menu closes it, and is spent on that: the player stays.
    menu.Open();
    Pass(0.2);
    const Vector2 world(static_cast<float>(Screen::Width()) * 0.75f, static_cast<float>(Screen::Height()) * 0.6f);
    // The point must be free of widgets with the menu open, or the click would test a button
    // instead of the world.
    ASSERT_EQ(EventCamera::Raycast(world), nullptr) << "a widget where the world was to be clicked";
    const Vector3 here = PlayerBehavior::LocalPlayer()->CurrentPosition();
    ClickAt(world);
    Pass(1);
    EXPECT_FALSE(menu.IsOpened());
    // The press has to count as taken, since closing the menu alone would not keep the same click
    // from also sending the player walking.
    EXPECT_TRUE(EventCamera::IsPressTaken(Pointer::LeftButton));
    EXPECT_LT(glm::distance(PlayerBehavior::LocalPlayer()->CurrentPosition(), here), 1) << "the click walked";
}

/// Where a node's widget lies on the screen, in pixels.

std::vector<Box2> ShownNotices() {
    // The boxes are measured anew at each call, as a change of resolution or of the window moves
    // the notices.
    std::vector<Box2> boxes;
    for (const AlarmNotifyWidget* notice : Named("Minor").GetAllInChildren<AlarmNotifyWidget>())
        boxes.push_back(ScreenBox(*notice->GetNode()));
    return boxes;
}

// A fast typist goes on past the full field, sends the line and types on, as for the next one: those letters are
// the next line's words, and open neither the bag, the skills nor a ride.
TEST_F(ChatOnTheIsland, LettersTypedOnPastAFullLineAndItsSendingOpenNothing) {
    LandPastTheCurtain();
    const Owner listener;
    std::vector<InputCommand> opened;
    // Listening for the commands themselves catches a shortcut whichever screen it would have
    // opened.
    for (const InputCommand command : {InputCommand::Inventory, InputCommand::Skill, InputCommand::Mount})
        InputSystem::Instance()->On(command, &listener, [&opened, command] { opened.push_back(command); });
    // A real key press gives both a key and a letter, and it is the key that could set off a
    // shortcut, so both are put in, with one frame down and one up. The key is found by its
    // distance from A: "k" is ten on and gives KeyCode::K. Only small letters and blanks may be
    // passed.
    const auto typeOn = [](std::string_view letters) {
        for (const char letter : letters) {
            const KeyCode key =
                letter == ' ' ? KeyCode::Space : static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (letter - 'a'));
            Input::Inject::Key(key, true);
            Input::Inject::Text(std::string(1, letter));
            Pass(0.05);
            Input::Inject::Key(key, false);
            Pass(0.05);
        }
    };

    Strike(KeyCode::Return);
    Pass(0.2);
    const UIInput* field = UIInput::Selection();
    ASSERT_NE(field, nullptr);
    // With 98 letters in the field, "k" and "i" fill it to a hundred, and "n" and "g" find no
    // room. Their keys are pressed all the same and must not fall through to the island.
    Type(std::string(98, 'o'));
    typeOn("king");
    EXPECT_EQ(field->GetValue(), std::string(98, 'o') + "ki") << "the field holds a hundred letters";
    Strike(KeyCode::Return);
    typeOn("i like gliding");
    EXPECT_EQ(UIInput::Selection(), field) << "a sent line leaves the field with the keys";
    EXPECT_EQ(field->GetValue(), "i like gliding") << "what is typed on is the next line, from its first letter";
    // The message is put together only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(opened.empty()) << opened.size() << " shortcuts, the first " << EnumName(opened.front());
    Strike(KeyCode::Return);
    Pass(0.2);
    // The Enter before this one sent the line and left the field empty but selected; this second
    // one gives the keys back.
    Strike(KeyCode::Return);
    EXPECT_EQ(UIInput::Selection(), nullptr) << "Enter on the empty field gives the keys back to the island";
    Pass(1);
    Strike(KeyCode::K);
    Pass(0.1);
    // Comparing the whole list proves two things at once: K was heard, and nothing was opened
    // before it.
    EXPECT_EQ(opened, std::vector<InputCommand>{InputCommand::Skill}) << "after a pause, K is the skills' key again";
}

TEST_F(ChatOnTheIsland, TheWindowAndTheArrivalNoticeLeaveEachOtherClear) {
    LocalizeSystem::SetLocale("ko_KR");
    LandPastTheCurtain();
    IslandClient visitor = Island->EnterAsVisitor("프라이데이");
    Pass(0.5);
    visitor.Send(Line("안녕하세요, 처음 뵙겠습니다"));
    Pass(0.3);

    ChattingGroup_PC& window = *UIManager::FindScript<ChattingGroup_PC>();
    // The parent of the lines is measured, as it is the frame the player sees around them.
    const Node& frame = *Named("Lines").Parent();
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        Screen::SetResolution(width, height);
        for (const bool full : {false, true}) {
            // Enter is struck only when the window is not yet in the wanted state. At the first
            // size the visitor's line has already left it shrunk; at the second it is still full
            // from the round before, and Enter on the empty field shrinks it.
            if (full != (window.Visibility == ChattingGroup_PC::ChatVisibility::Full)) Strike(KeyCode::Return);
            Pass(0.2);
            ASSERT_EQ(window.Visibility,
                      full ? ChattingGroup_PC::ChatVisibility::Full : ChattingGroup_PC::ChatVisibility::Shrink);
            const std::vector<Box2> notices = ShownNotices();
            ASSERT_EQ(notices.size(), 1u) << width;
            EXPECT_FALSE(notices[0].Overlaps(ScreenBox(frame))) << width << (full ? " full" : " shrunk");
            EXPECT_LE(notices[0].Max.y, height) << width;
            Look(Concat("chat_arrival_", width, full ? "_full" : "_shrunk"));
        }
    }
    LocalizeSystem::SetLocale("en_US");
}

TEST_F(ChatOnTheIsland, TheWindowShownAgainSaysHowLongAgoEachLineWasSaid) {
    LandPastTheCurtain();
    IslandClient visitor = Island->EnterAsVisitor("Friday");
    Pass(0.5);
    visitor.Send(Line("over here"));
    Pass(0.5);
    // The wording, "just now", is looked up by its Korean key, so the check follows the language
    // that is set.
    EXPECT_THAT(ShownText(), HasSubstr(L10N::T::_("방금")));
    // Out of sight the window keeps its lines; a minute on, opening it tells their age from then.
    Pass(11);
    ChattingGroup_PC& window = *UIManager::FindScript<ChattingGroup_PC>();
    ASSERT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Hide);
    // The clock jumps more than a minute at once, which Pass would need 1300 frames for. The short
    // Pass after it gives the widgets frames in which to notice.
    Time::Advance(65);
    Pass(0.2);
    Strike(KeyCode::Return);
    Pass(0.2);
    ASSERT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Full);
    const std::string shown = ShownText();
    EXPECT_THAT(shown, HasSubstr("over here"));
    EXPECT_THAT(shown, Not(HasSubstr(L10N::T::_("방금"))));
}

TEST_F(ChatOnTheIsland, TheOpenWindowGoesOnTellingHowLongAgoEachLineWasSaid) {
    LandPastTheCurtain();
    IslandClient visitor = Island->EnterAsVisitor("Friday");
    Pass(0.5);
    Strike(KeyCode::Return);
    Pass(0.2);
    ChattingGroup_PC& window = *UIManager::FindScript<ChattingGroup_PC>();
    ASSERT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Full);
    visitor.Send(Line("over here"));
    Pass(0.5);
    EXPECT_THAT(ShownText(), HasSubstr(L10N::T::_("방금")));
    // Left open, the window tells the line's age on as the minutes pass, without being shown again.
    Time::Advance(61);
    Pass(0.2);
    ASSERT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Full);
    const std::string minuteOn = ShownText();
    EXPECT_THAT(minuteOn, HasSubstr("over here"));
    EXPECT_THAT(minuteOn, Not(HasSubstr(L10N::T::_("방금"))));
    Time::Advance(60);
    Pass(0.2);
    // The whole text is compared, not its wording. No line has come in meanwhile, so the
    // difference can only be the age told.
    EXPECT_NE(ShownText(), minuteOn) << "the age a minute later";
    Look("chat_ages_told_on");
}

TEST_F(ChatOnTheIsland, AWordLongerThanALineBreaksAndLeavesTheRestOfTheTextItsSize) {
    // The wrapping rule is shared by all text, so the old value is kept and put back at the end.
    // It is set before landing, so that the screens are used under it from the start.
    const bool spaced = std::exchange(TextBuilder::WrapBySeperatorOnly, true);
    LandPastTheCurtain();
    IslandClient visitor = Island->EnterAsVisitor("프라이데이");
    Pass(0.5);
    std::string laugh;
    // The letter takes several bytes, so it is added as a string sixty times; a string filled with
    // one char could not hold it.
    for (int count = 0; count < 60; ++count) laugh += "ㅋ";
    visitor.Send(Line("오늘 날씨 좋다 " + laugh));
    Strike(KeyCode::Return);
    Pass(0.2);
    Type(laugh);
    Strike(KeyCode::Return);
    Pass(0.5);

    const auto lines = Named("Lines").Get<ChatLineList_PC>()->ChattingLines();
    ASSERT_EQ(lines.size(), 2u);
    for (const ChattingLineBase* line : lines) {
        const UILabel& text = line->GetTextLabel();
        // A label that could not break the word might shrink its letters to fit. Equal sizes show
        // that it did not, and two line breaks show at least three rows.
        EXPECT_EQ(text.FinalFontSize(), text.GetFontSize()) << text.GetText();
        EXPECT_GE(std::ranges::count(text.ProcessedTokens().ToRawText(), '\n'), 2) << "broken into lines";
    }
    const ChatBubbleGroup& bubbles = *UIManager::FindScript<ChatBubbleGroup>();
    // The visitor spoke too and may have a bubble as well, so the player's own is picked by id and
    // not by position.
    const auto own = std::ranges::find(bubbles.ActiveBubbles(), GameManager::PlayerId, &ChatBubble::Id);
    ASSERT_NE(own, bubbles.ActiveBubbles().end());
    const UILabel& comment = *(*own)->GetNode()->Find("Box/Comment")->Get<UILabel>();
    EXPECT_EQ(comment.FinalFontSize(), comment.GetFontSize());
    std::string shown = comment.ProcessedTokens().ToRawText();
    // The breaks are only there to wrap the text. Without them it must be the sixty letters again,
    // so a text cut short would show as a difference.
    std::erase(shown, '\n');
    EXPECT_EQ(shown, laugh) << "the whole of it, with no dots";
    Look("chat_long_word");
    TextBuilder::WrapBySeperatorOnly = spaced;
}

TEST_F(ChatOnTheIsland, TheAllChannelInputStartsAfterTheNameOfItsChannel) {
    LandPastTheCurtain();
    UIManager::FindScript<ChattingGroup_PC>()->Open(Logic::Social::ChatFilterType::All, {});
    Pass(0.3);
    Node& input = *Named("ChattingGroup").Find("Window/Input");
    const Box2 channel = ScreenBox(*input.Find("Channel"));
    const Box2 field = ScreenBox(*input.Find("Field"));
    // The field's frame leaves the channel's name as much room as the name has from the edge.
    EXPECT_GE(field.Min.x, channel.Max.x + 3);
    Look("chat_all_input");
}

// The quick slots' toggle stood at the left edge's middle, under the full window and over the shrunk one's lines.
TEST_F(ChatOnTheIsland, TheQuickSlotsToggleLeavesTheWindowClear) {
    LandPastTheCurtain();
    IslandClient visitor = Island->EnterAsVisitor("Friday");
    Pass(0.5);
    for (int line = 0; line < 6; ++line) visitor.Send(Line(Concat("line ", line)));
    Pass(0.5);
    ChattingGroup_PC& window = *UIManager::FindScript<ChattingGroup_PC>();
    const Node& toggle = *Named("EquipQuickSlots").Find("Quick/Toggle");
    // The order matters: the visitor's lines have left the window shrunk, and a single Enter then
    // makes it full for the second round.
    for (const bool full : {false, true}) {
        if (full) Strike(KeyCode::Return);
        Pass(0.3);
        ASSERT_EQ(window.Visibility,
                  full ? ChattingGroup_PC::ChatVisibility::Full : ChattingGroup_PC::ChatVisibility::Shrink);
        ASSERT_TRUE(toggle.IsActive());
        EXPECT_FALSE(ScreenBox(toggle).Overlaps(ScreenBox(*Named("Lines").Parent()))) << (full ? "full" : "shrunk");
    }
    Look("chat_beside_the_quick_slots");
}

// The quick slots' column unfolds upward from its toggle beside the chat button, where the open window stands: it lay
// over the window's lines and its input, which must stay in sight and reachable while the window is open.
TEST_F(ChatOnTheIsland, AnUnfoldedQuickSlotColumnLeavesTheOpenWindowsInputClear) {
    LandPastTheCurtain();
    Node& quick = Named("EquipQuickSlots");
    // The column is unfolded before the window is opened, as this is the order in which the window
    // finds the place already taken.
    Click(*quick.Find("Quick/Toggle"));
    Pass(0.5);
    ASSERT_TRUE(quick.Find("Quick/Column")->IsActive());
    ChattingGroup_PC& window = *UIManager::FindScript<ChattingGroup_PC>();
    Strike(KeyCode::Return);
    Pass(0.3);
    ASSERT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Full);
    const Box2 frame = ScreenBox(*Named("ChattingGroup").Find("Window"));
    const Node& column = *quick.Find("Quick/Column");
    // The buttons are compared one by one and hidden ones passed over, because a clash matters
    // only where something can be seen or pressed.
    for (const Node* button : column.Children())
        if (button->IsActive()) EXPECT_FALSE(ScreenBox(*button).Overlaps(frame)) << button->Name;
    Node& field = *Named("ChattingGroup").Find("Window/Input/Field");
    // Boxes that lie apart do not prove that the field can be reached, so it is clicked and typed
    // into as well.
    Click(field);
    Type("hello");
    EXPECT_EQ(field.GetInChildren<UIInput>()->GetValue(), "hello");
    Look("chat_over_the_quick_slots");
    // Unfolded again while the window is open, the column has the window step back to its last lines.
    Click(*quick.Find("Quick/Toggle"));
    Pass(0.5);
    EXPECT_TRUE(column.IsActive());
    EXPECT_NE(window.Visibility, ChattingGroup_PC::ChatVisibility::Full);
}

// The values merely fill a card, and are the same for everyone; the id is what tells one member
// from another.
Messages::PartierStatus Member(std::string id) {
    return {.EntityId = std::move(id),
            .RegionId = "1",
            .Health = {80, 100},
            .Energy = {60, 100},
            .Level = 10,
            .IsOnline = true};
}

TEST_F(ChatOnTheIsland, ThePartysCardsLeaveTheWindowAndItsTabsClear) {
    LandPastTheCurtain();
    // A party as full as it gets: the leader and four more, the player among them.
    Messages::PartyInfo party{.LeaderRadioId = {"Friday", 42}, .LeaderStatus = Member("friday")};
    for (const char* id : {"turtle", "mira", "oskar"}) party.MemberStatus.push_back({Member(id), true});
    party.MemberStatus.push_back({Member(GameManager::PlayerId), true});
    // The party is handed straight to the system, so no further clients have to join. The leader,
    // three others and the player make the five cards counted below.
    PartySystem::Instance()->OnParty(Messages::Party{.Info = party});
    Pass(0.5);

    ChattingGroup_PC& window = *UIManager::FindScript<ChattingGroup_PC>();
    Strike(KeyCode::Return);
    Pass(0.2);
    ASSERT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Full);
    const Box2 frame = ScreenBox(*Named("Lines").Parent());
    std::vector<Box2> cards;
    for (const PartyHudPlayerWidget* card :
         UIManager::FindScript<PlayerHudGroupBase>()->GetNode()->GetAllInChildren<PartyHudPlayerWidget>())
        if (card->GetNode()->IsActive()) cards.push_back(ScreenBox(*card->GetNode()));
    // The exact count guards the loop after it, which would pass without checking anything if no
    // card were found.
    ASSERT_EQ(cards.size(), 5u);
    for (const Box2& card : cards) {
        EXPECT_FALSE(card.Overlaps(frame))
            << card.Min.x << "," << card.Min.y << " to " << card.Max.x << "," << card.Max.y;
        EXPECT_GE(card.Min.y, 0);
    }
    Look("party_beside_the_chat");
    // An empty party takes the cards away again.
    PartySystem::Instance()->OnParty(Messages::Party{});
}

// The window's tab strip: its arrows step round the tabs, and a line of a channel whose tab is not the one open marks
// that tab, and the chat button below, until the tab is opened.
TEST_F(ChatOnTheIsland, TheTabArrowsGoRoundAndAnUnreadTabIsMarkedUntilOpened) {
    LandPastTheCurtain();
    IslandClient visitor = Island->EnterAsVisitor("Friday");
    Pass(0.5);
    ChattingGroup_PC& window = *UIManager::FindScript<ChattingGroup_PC>();
    // Enter is struck only if the window is not full yet; on an open window with an empty field it
    // would shrink it instead.
    if (window.Visibility != ChattingGroup_PC::ChatVisibility::Full) Strike(KeyCode::Return);
    Pass(0.3);
    auto& tabs = *window.GetNode()->Find("Window/Tabs")->Get<ChattingTabList_PC>();
    const int count = tabs.TabCount();
    ASSERT_GE(count, 2);
    const auto selected = [&] {
        for (int i = 0; i < count; ++i)
            if (tabs.Tab(i)->IsSelected()) return i;
        return -1;
    };
    // Both conditions are needed, as a tab with the same filter need not be the channel's main
    // one. The cast on the last return gives null the type of the other return, which the lambda
    // needs to settle on one, and the caller has to check for null.
    const auto tabOf = [&](Logic::Social::ChatFilterType filter) {
        for (int i = 0; i < count; ++i)
            if (tabs.Tab(i)->IsMainChannel() && tabs.Tab(i)->FilterType == filter) return tabs.Tab(i);
        return static_cast<ChattingTabWidget_PC*>(nullptr);
    };
    Node& prev = *window.GetNode()->Find("Window/Tabs/Prev");
    Node& next = *window.GetNode()->Find("Window/Tabs/Next");

    // Starting on the last tab makes the very next step the one that goes round; starting
    // elsewhere would not test it.
    Click(*tabs.Tab(count - 1)->GetNode());
    Pass(0.3);
    ASSERT_EQ(selected(), count - 1);
    Click(next);
    Pass(0.3);
    EXPECT_EQ(selected(), 0) << "on from the last tab to the first";
    Click(prev);
    Pass(0.3);
    EXPECT_EQ(selected(), count - 1) << "back from the first tab to the last";

    ChattingTabWidget_PC* local = tabOf(Logic::Social::ChatFilterType::Region);
    ChattingTabWidget_PC* system = tabOf(Logic::Social::ChatFilterType::System);
    ASSERT_TRUE(local && system);
    // With the system's tab open, a line said on the island belongs to a tab out of sight. That
    // both marks are off beforehand is checked too, so that they can only have come from the line
    // sent.
    Click(*system->GetNode());
    Pass(0.3);
    Node& localMark = *local->GetNode()->Find("Dot");
    Node& buttonMark = *UIManager::FindScript<BottomLeftMenuGroup_PC>()->GetNode()->Find("Chat/Unread");
    EXPECT_FALSE(localMark.IsActiveSelf());
    EXPECT_FALSE(buttonMark.IsActiveSelf());
    visitor.Send(Line("Anyone by the pier?"));
    Pass(0.5);
    EXPECT_TRUE(localMark.IsActiveSelf()) << "the island's tab marked while another is open";
    EXPECT_TRUE(buttonMark.IsActiveSelf()) << "and the chat button with it";
    EXPECT_FALSE(system->GetNode()->Find("Dot")->IsActiveSelf());
    Look("chat_tab_unread");
    Click(*local->GetNode());
    Pass(0.3);
    EXPECT_FALSE(localMark.IsActiveSelf()) << "read once opened";
    EXPECT_FALSE(buttonMark.IsActiveSelf());
}

// Choosing another tab while a line is half typed opens that channel in the open window and keeps the words.
TEST_F(ChatOnTheIsland, ATabChosenWhileTypingKeepsTheWordsTyped) {
    LandPastTheCurtain();
    ChattingGroup_PC& window = *UIManager::FindScript<ChattingGroup_PC>();
    Strike(KeyCode::Return);
    Pass(0.3);
    ASSERT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Full);
    Type("see you at the");
    auto& tabs = *window.GetNode()->Find("Window/Tabs")->Get<ChattingTabList_PC>();
    ASSERT_GE(tabs.TabCount(), 2);
    const UIInput& field = *Named("ChattingGroup").Find("Window/Input")->GetInChildren<UIInput>();
    int region = -1;
    for (int i = 0; i < tabs.TabCount(); ++i)
        if (tabs.Tab(i)->IsMainChannel() && tabs.Tab(i)->FilterType == Logic::Social::ChatFilterType::Region)
            region = i;
    // Above 0 means that the tab was found and is not the first, so the two clicks that follow go
    // to different tabs.
    ASSERT_GT(region, 0);
    for (const int tab : {region, 0}) {
        Click(*tabs.Tab(tab)->GetNode());
        Pass(0.3);
        EXPECT_TRUE(tabs.Tab(tab)->IsSelected());
        EXPECT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Full);
        EXPECT_EQ(field.GetValue(), "see you at the") << "after choosing tab " << tab;
        // The click on the tab takes the pointer away from the field, so keeping the words is not
        // enough: the player must be able to type on without clicking back.
        EXPECT_TRUE(field.IsSelected()) << "the field has the keys again after tab " << tab;
    }
}

// Ctrl+Tab goes on to the next tab, round from the last to the first, from a hidden window as from an open one, and
// leaves the window open with the keys in its field.
TEST_F(ChatOnTheIsland, TheTabKeyGoesRoundTheTabsAndOpensTheWindow) {
    LandPastTheCurtain();
    ChattingGroup_PC& window = *UIManager::FindScript<ChattingGroup_PC>();
    ASSERT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Hide);
    auto& tabs = *window.GetNode()->Find("Window/Tabs")->Get<ChattingTabList_PC>();
    const int count = tabs.TabCount();
    ASSERT_GE(count, 2);
    const auto selected = [&] {
        for (int i = 0; i < count; ++i)
            if (tabs.Tab(i)->IsSelected()) return i;
        return -1;
    };
    // The window is still hidden here, so inactive nodes must be searched as well; otherwise the
    // field might not be found, and the result is used without a check.
    const UIInput& field = *Named("ChattingGroup").Find("Window/Input")->GetInChildren<UIInput>(Inactive::Include);
    int expected = selected();
    ASSERT_GE(expected, 0);
    for (int press = 0; press < count; ++press) {
        // Control is held down around the whole stroke of Tab, and let go before the frames run
        // on.
        SetKey(KeyCode::LeftControl, true);
        Strike(KeyCode::Tab);
        SetKey(KeyCode::LeftControl, false);
        Pass(0.3);
        // With four tabs, the step from index 3 gives 4 % 4 = 0. As many presses as there are tabs
        // visit each one and end on the tab selected at the start.
        expected = (expected + 1) % count;
        EXPECT_EQ(selected(), expected) << "after press " << press;
        EXPECT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Full) << "after press " << press;
        // The system's channel takes no lines, so there the field is not expected to have the
        // keys.
        if (!window.IsCurrentlySystemChannel()) EXPECT_TRUE(field.IsSelected()) << "after press " << press;
    }
}

// The system's own view, even one narrowed to a speaker, is for reading: Enter opens it, but its field and the
// position sharer take nothing, and nothing typed is said.
TEST_F(ChatOnTheIsland, TheSystemsViewTakesNoLine) {
    LandPastTheCurtain();
    IslandClient visitor = Island->EnterAsVisitor("Friday");
    Pass(0.5);
    visitor.Take();
    ChattingGroup_PC& window = *UIManager::FindScript<ChattingGroup_PC>();
    // Opening by call with a speaker sets up the narrowed view, which could be mistaken for a
    // conversation that can be answered.
    ASSERT_TRUE(window.Open(Logic::Social::ChatFilterType::System, "1000"));
    Pass(0.3);
    EXPECT_EQ(window.Visibility, ChattingGroup_PC::ChatVisibility::Full);
    const Node& input = *window.GetNode()->Find("Window/Input");
    EXPECT_FALSE(input.Get<ChattingInputControl_PC>()->IsAvailable());
    EXPECT_EQ(UIInput::Selection(), nullptr) << "no field with the keys";
    const auto* sharer = input.GetInChildren<PositionSharer>(Inactive::Include);
    ASSERT_NE(sharer, nullptr);
    EXPECT_TRUE(sharer->IsDisabled());
    Type("hello");
    Strike(KeyCode::Return);
    Pass(0.5);
    // The disabled controls alone do not prove silence. The visitor's messages were emptied at the
    // start, so even one line let through would be found here.
    EXPECT_TRUE(visitor.Take().All<Messages::SayInExclusiveChannel>().empty()) << "nothing said from the system's view";

    // The same window and the same controls are used again, which shows that the block follows the
    // view that is open and does not stay on.
    ASSERT_TRUE(window.Open(Logic::Social::ChatFilterType::Region, ""));
    Pass(0.3);
    EXPECT_TRUE(input.Get<ChattingInputControl_PC>()->IsAvailable()) << "the island's view takes lines again";
    EXPECT_FALSE(sharer->IsDisabled());
}

class ChatOnAPhone : public IslandSession {
    // The platform has to be in place before the session sets itself up, since the screens differ
    // by platform: the desktop window is not there in the tests below.
    void SetUp() override {
        Platform::Install(std::make_unique<Platform_Android>());
        IslandSession::SetUp();
    }
};

TEST_F(ChatOnAPhone, TheButtonOpensTheInputWhichSaysAndPreviewsTheChannel) {
    LandPastTheCurtain();
    IslandClient visitor = Island->EnterAsVisitor("Friday");
    Pass(0.5);
    visitor.Send(Line("hello [b]from[/b] the beach"));
    Pass(0.5);
    // The visitor's messages are emptied before the player speaks, so that exactly one is counted
    // later.
    visitor.Take();

    EXPECT_EQ(UIManager::FindScript<ChattingGroup_PC>(), nullptr);
    ChatInputGroup& input = *UIManager::FindScript<ChatInputGroup>();
    Look("chat_button_mobile");
    Click(*Named("BottomLeftMenuGroup").Find("Keyboard"));
    Pass(0.2);
    ASSERT_TRUE(input.IsOpened());
    EXPECT_THAT(Named("ChatInputGroup").Find("Viewer/Channel")->Get<UILabel>()->GetText(), HasSubstr("Local"));
    Type("만나서 반가워");
    Look("chat_input_mobile");
    Strike(KeyCode::Return);
    Pass(0.5);
    // Here sending closes the input, while the desktop window keeps its field ready for the next
    // line.
    EXPECT_FALSE(input.IsOpened());
    const auto heard = visitor.Take().All<Messages::SayInExclusiveChannel>();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Message.Body.As<Messages::RadioTalk>()->Text, "만나서 반가워");

    Click(*Named("BottomLeftMenuGroup").Find("Keyboard"));
    Pass(0.2);
    std::vector<std::string> preview;
    for (const UILabel* line : Named("ChatInputGroup").Find("Viewer/Preview/Content")->GetAllInChildren<UILabel>())
        preview.push_back(line->GetText());
    // One row is the visitor's greeting and the other the line the player has just sent, which
    // must be in the preview when the input is opened again.
    EXPECT_EQ(preview.size(), 2u);
    Look("chat_input_mobile_preview");
}

TEST_F(ChatOnAPhone, OnALocalIslandTheFieldTakesTheRoomOfTheTagsThatItCannotSend) {
    LandPastTheCurtain();
    Click(*Named("BottomLeftMenuGroup").Find("Chat"));
    Pass(0.5);
    Node& input = *Named("ChattingGroup").Find("Main/Input");
    ASSERT_TRUE(input.IsActive());
    EXPECT_FALSE(input.Find("Tag")->IsActive());
    // With the tag hidden, the field must begin at the input's own left edge, within a pixel; a
    // gap there would be the room still kept for the tag.
    EXPECT_NEAR(ScreenBox(*input.Find("Field")).Min.x, ScreenBox(input).Min.x, 1);
    Look("chat_window_mobile");
}

} // namespace

} // namespace Tarvish::Testing
