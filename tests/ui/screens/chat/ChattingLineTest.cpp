/*
 * Builds chat lines from small markup layouts for the phone and the PC, feeds them messages and
 * checks the text, anchors, sizes and visibility that result. Talk and Translated make the
 * messages; SetChat begins a line with one message and AppendChat adds a further row to it. Where
 * phone and PC must behave alike, one loop drives both through their common base. The last test
 * lays out a channel tab instead, and runs frames before it reads a position.
 */
#include "core/colors/ColorExtensions.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Strings.h"
#include "logic/social/ChatStruct.h"
#include "net/messages/social/Radio.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/controls/text/LinkText.h"
#include "ui/screens/chat/ChattingLineBase.h"
#include "ui/screens/chat/ChattingTabWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Logic::Social::ChatStruct;
using Shared::Chat::ChannelType;
using Chat = std::shared_ptr<ChatStruct>;

// The numbers in this layout return in the phone expectations: width 400, name at 4, margins 8 and
// 10, vertical padding 8. Change one here and the sums in the tests must follow.
constexpr auto PhoneLine = R"(
<Node name="Line" size="400 24" pivot="bottom-left">
  <ChattingLine text="Text" name="Name" vertical-padding="8" translation-button="Translate" src-lang="Translate/Lang"
                can-translate-icon="Translate/Icon" text-left-margin="8" text-right-margin="10"/>
  <Node name="Name" pivot="top-left" anchor="top-left 4 -4" collider="true"><UILabel style="small left"/></Node>
  <Node name="Text" size="390 auto" pivot="bottom-left" anchor="bottom-left 4 4"><UILabel style="small left"/></Node>
  <Node name="Translate" size="32" anchor="right -2 0" collider="true"><SelectableWidget/>
    <Node name="Icon" size="20"><UISprite sprite="white"/></Node>
    <Node name="Lang"><UILabel style="small"/></Node>
  </Node>
</Node>)";

// Tag and name are anchored at the same spot, 4 from the left, and the tag starts inactive. Only
// the line's own layout moves the name aside when the tag is shown.
constexpr auto PcLine = R"(
<Node name="Line" size="400 24" pivot="bottom-left">
  <ChattingLine_PC text="Text" name="Name" tag-label="Tag" vertical-padding="6" padding-between-tag-name="4"
                   chat-right-padding="4"/>
  <Node name="Text" size="392 auto" pivot="bottom-left" anchor="bottom-left 4 3"><UILabel style="small left"/></Node>
  <Node name="Tag" pivot="top-left" anchor="top-left 4 -3" active="false"><UILabel style="small left"/></Node>
  <Node name="Name" pivot="top-left" anchor="top-left 4 -3" collider="true"><UILabel style="small left"/></Node>
</Node>)";

// The speaker serves as both id and name, so messages from one speaker share an id. An empty
// speaker makes a nameless message.
Chat Talk(std::string speaker, ChannelType channel, std::string text) {
    auto chat = std::make_shared<ChatStruct>();
    // This copy has to come before the move below, which leaves the speaker's string without a
    // dependable value.
    chat->EntityId = speaker;
    chat->Name = std::move(speaker);
    chat->Type = channel;
    chat->Body = Messages::RadioTalk{std::move(text)};
    return chat;
}

// Starts from a plain message and replaces its body, so id, name and channel are set as in Talk.
// An empty source language makes a message that does not tell what it was written in.
Chat Translated(std::string speaker, std::optional<std::string> sourceLanguage) {
    auto chat = Talk(std::move(speaker), ChannelType::Region, "bonjour");
    OrderedMap<std::string, std::string> translations;
    // Keyed by the language the game runs in, so the line finds the translation whatever locale
    // the test runs under.
    translations[LocalizeSystem::LocaleLanguage()] = "hello";
    chat->Body =
        Messages::TranslatedRadioTalk{.Text = "bonjour", .SrcLang = sourceLanguage, .TranslatedText = translations};
    return chat;
}

TEST(ChattingLine, OnThePhoneLongWordsWrapInAColumnRightOfTheName) {
    auto& line = *MakeInterface(PhoneLine)->Get<ChattingLine>();
    line.SetChat(Talk("Friday", ChannelType::Region, std::string(60, 'w') + " " + std::string(60, 'w')), false);
    const UILabel& name = line.GetNameLabel();
    const UILabel& text = line.GetTextLabel();
    EXPECT_EQ(name.GetText().find("Friday") != std::string::npos, true);
    // The column begins after the name and its margin, and takes what is left of the row. With a
    // name 50 wide it starts at 4 + 50 + 8 = 62 and is 400 - 62 - 10 = 328 wide.
    EXPECT_EQ(text.LeftAnchor.Absolute, 4 + name.Width() + 8);
    EXPECT_EQ(text.Width(), 400 - text.LeftAnchor.Absolute - 10);
    EXPECT_GT(text.Height(), name.Height()) << "the long line takes rows of its own";
    EXPECT_EQ(line.Height(), text.Height() + 8);
    EXPECT_EQ(line.GetNode()->Get<UIWidget>()->Height(), line.Height()) << "the line's widget as tall as its rows";

    // The same line is filled again, so the label references taken above now read the new message.
    line.SetChat(Talk("", ChannelType::System, "quiet"), false);
    EXPECT_THAT(name.GetText(), testing::Not(testing::IsEmpty())) << "a nameless system line is the system's";
}

TEST(ChattingLine, OnThePcTheTagAndNameLeadTheFirstRow) {
    struct Case {
        ChannelType Channel;
        bool AllChannels;
        bool Tagged;
    };
    // A tag needs both the all-channel view and a channel that has one: Clan loses it in its own
    // view, and Conversation has none even among all channels.
    for (const Case test : {Case{ChannelType::Clan, true, true}, Case{ChannelType::Clan, false, false},
                            Case{ChannelType::Conversation, true, false}}) {
        auto& line = *MakeInterface(PcLine)->Get<ChattingLine_PC>();
        line.SetChat(Talk("Friday", test.Channel, "ahoy"), test.AllChannels);
        const UILabel& name = line.GetNameLabel();
        const Node* tag = line.GetNode()->Find("Tag");
        EXPECT_EQ(tag->IsActiveSelf(), test.Tagged);
        // A tag 30 wide puts the name at 4 + 30 + 4 = 38; without one the name stays at 4.
        EXPECT_EQ(name.LeftAnchor.Absolute, test.Tagged ? 4 + tag->Get<UILabel>()->Width() + 4 : 4);
        EXPECT_THAT(name.GetText(), testing::HasSubstr(" : "));
        const std::string& text = line.GetTextLabel().GetText();
        // The text label starts at the same left edge as the name, so leading spaces keep its
        // first row clear of it. The words are then looked for as a part of the rest, since a
        // colour code may stand before them.
        const std::size_t spaces = text.find_first_not_of(' ');
        EXPECT_GT(spaces, 0u) << "the first row starts after the name";
        EXPECT_THAT(text.substr(spaces), testing::HasSubstr("ahoy"));
    }
}

TEST(ChattingLine, OneClickTranslatesEveryRowAndTheNextShowsThemAsSaid) {
    auto& line = *MakeInterface(PhoneLine)->Get<ChattingLine>();
    line.SetChat(Translated("Friday", "fra"), false);
    // This row has no translation, so the line holds both kinds when it is toggled.
    line.AppendChat(Talk("Friday", ChannelType::Region, "plain"));
    Node* button = line.GetNode()->Find("Translate");
    const Node* mark = button->Find("Icon");
    const Node* language = button->Find("Lang");
    // The button shows either the icon, while the words stand as said, or the source language,
    // while they are translated. Each toggle swaps the two.
    ASSERT_TRUE(button->IsActiveSelf());
    EXPECT_TRUE(mark->IsActiveSelf());
    EXPECT_FALSE(language->IsActiveSelf());

    line.ToggleTranslation();
    EXPECT_THAT(line.GetTextLabel().GetText(), testing::HasSubstr("hello"));
    EXPECT_FALSE(mark->IsActiveSelf());
    ASSERT_TRUE(language->IsActiveSelf());
    // The three-letter code "fra" is shown in its two-letter form.
    EXPECT_EQ(language->Get<UILabel>()->GetText(), "FR");

    line.ToggleTranslation();
    EXPECT_THAT(line.GetTextLabel().GetText(), testing::HasSubstr("bonjour"));
    EXPECT_TRUE(mark->IsActiveSelf());

    line.SetChat(Translated("Friday", std::nullopt), false);
    line.ToggleTranslation();
    EXPECT_EQ(language->Get<UILabel>()->GetText(), "EN") << "no source language reads as English";
}

TEST(ChattingLine, WhatAPlayerWroteShowsAsTypedOnEveryChannel) {
    // A line's colour and size codes are dropped, as everywhere in the chat; its tags, icons and links show as typed.
    const std::string typed = "[b]Hana[/b] [ff0000]<em>x</em>[-] [icon=gem] <ref>ui://Shop,s</ref>";
    // The codes [b], [/b], [ff0000] and [-] are gone, while [icon=gem] stays although it is in
    // square brackets too.
    const std::string shown = "Hana <em>x</em> [icon=gem] <ref>ui://Shop,s</ref>";
    const std::string name = "<em>Hana</em>[icon=gem]";
    for (const ChannelType channel : {ChannelType::Region, ChannelType::Clan, ChannelType::Conversation,
                                      ChannelType::ClanWar, ChannelType::Party, ChannelType::PersonalRegions}) {
        for (const bool pc : {false, true}) {
            Node& node = *MakeInterface(pc ? PcLine : PhoneLine);
            // The two line classes are different types, so one branch is cast to the base to give
            // the conditional a common type and let it yield a reference.
            ChattingLineBase& line =
                pc ? static_cast<ChattingLineBase&>(*node.Get<ChattingLine_PC>()) : *node.Get<ChattingLine>();
            auto chat = Talk("7", channel, typed);
            // Only the name changes; the id stays "7", the same as that of the row appended below.
            chat->Name = name;
            line.SetChat(chat, true);
            line.AppendChat(Talk("7", channel, "and " + typed));
            const std::string what = Concat("channel ", static_cast<int>(channel), pc ? " on the PC" : " on the phone");
            EXPECT_THAT(line.GetNameLabel().Tokens().ToRawText(), testing::HasSubstr(name)) << what;
            const std::string rows = line.GetTextLabel().Tokens().ToRawText();
            EXPECT_THAT(rows, testing::HasSubstr(shown + " ")) << what;
            EXPECT_THAT(rows, testing::HasSubstr("and " + shown)) << what;
            // Hidden nodes are searched too, so a link control made from the typed ref would be
            // found even while inactive.
            EXPECT_EQ(node.GetInChildren<LinkText>(Inactive::Include), nullptr) << what;
        }
    }
}

TEST(ChattingLine, ALineWithoutAColourOfItsKindTakesTheListsTextColour) {
    constexpr Color ListColour = Color::FromRgb(0x3C6E9B);
    for (const ChannelType channel : {ChannelType::Region, ChannelType::Clan, ChannelType::Party}) {
        for (const bool pc : {false, true}) {
            Node& node = *MakeInterface(pc ? PcLine : PhoneLine);
            ChattingLineBase& line =
                pc ? static_cast<ChattingLineBase&>(*node.Get<ChattingLine_PC>()) : *node.Get<ChattingLine>();
            // Set before any message arrives, because the colour is written into the text of each
            // row as a code.
            line.SetTextColor(ListColour);
            const auto chat = Talk("7", channel, "hello");
            line.SetChat(chat, false);
            line.AppendChat(Talk("7", channel, "again"));
            // A tribe's or a party's line keeps the colour of its kind; the island's takes the list's.
            const Color expected = chat->GetMsgColor(ListColour);
            // GetMsgColor returns the colour it is given when the channel has none of its own.
            // Checking that this happens for Region alone keeps the loop from passing with one
            // colour for every channel.
            EXPECT_EQ(expected == ListColour, channel == ChannelType::Region);
            const std::string rows = line.GetTextLabel().GetText();
            const std::string what = Concat("channel ", static_cast<int>(channel), pc ? " on the PC" : " on the phone");
            // The code must stand directly before the words in both rows, so an appended row
            // carries its own colour too.
            for (const char* text : {"hello", "again"})
                EXPECT_THAT(rows, testing::HasSubstr("[" + ToHex(expected) + "]" + text)) << what;
        }
    }
}

TEST(ChattingTab, TheNameStandsInTheMiddleUnlessACountIsShownBelowIt) {
    Node& tab = *MakeInterface(R"(
<Node name="Tab" size="216 56">
  <ChattingTabWidget name-label="Name" sub-label="Sub" push-state-sprite="Push" hide-state-sprite="Hide"/>
  <Node name="Name" size="auto" pivot="left" anchor="left 16 8"><UILabel style="body bold left" max-lines="1"/></Node>
  <Node name="Sub" size="auto" pivot="left" anchor="left 16 -14"><UILabel style="small left"/></Node>
  <Node name="Push" size="20" anchor="right -10 0"><UISprite sprite="white"/></Node>
  <Node name="Hide" size="20" anchor="right -10 0"><UISprite sprite="white"/></Node>
</Node>)");
    ChattingTabWidget& widget = *tab.Get<ChattingTabWidget>();
    // Frames run first, so that the position is read after the layout has taken in the new texts.
    const auto middle = [&] {
        RunFrames();
        return tab.Find("Name")->LocalPosition().y;
    };
    // The name rests 8 above the middle in the layout and drops to 0 without a count. The empty
    // count comes twice to show that the shift does not add up, and "12" then shows that the name
    // returns to 8.
    for (const auto& [sub, height] : {std::pair{"3", 8.f}, {"", 0.f}, {"", 0.f}, {"12", 8.f}}) {
        widget.Set("지역", sub, false, false);
        EXPECT_EQ(middle(), height) << sub;
    }
}

} // namespace
} // namespace Tarvish::Testing
