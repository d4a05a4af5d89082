// What other players named themselves, their tribes, islands, scores and goods shows in every list as they typed it:
// the rows of the friends' and the search's lists and the players picked there, a tribe's list, its members and its
// notices and its page, the party's places and its cards on the HUD, the sender of a letter and a friend's answer, a
// score's row and its publisher, a score's name in the editor and in a concert, a concert's leader, a product of the
// market and the question to buy it, who entered or left a channel, and a conversation's title, tab, members and
// partner draw markup as its characters, never read.
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "logic/items/ItemData.h"
#include "logic/market/Commodity.h"
#include "logic/music/Music.h"
#include "logic/party/Member.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/Conversation.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/messages/items/Items.h"
#include "net/messages/music/Concerts.h"
#include "net/messages/music/Music.h"
#include "net/messages/pets/Pets.h"
#include "net/messages/social/Radio.h"
#include "support/client/ChatBar.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/chat/ChattingChannelOption.h"
#include "ui/screens/chat/ChattingLineBase.h"
#include "ui/screens/chat/ChattingMemberNode.h"
#include "ui/screens/chat/ChattingRoomTabWidget.h"
#include "ui/screens/chat/ChattingTabWidget_PC.h"
#include "ui/screens/clan/ClanBulletinBoard.h"
#include "ui/screens/clan/ClanInfoPage.h"
#include "ui/screens/clan/ClanListNode.h"
#include "ui/screens/clan/ClanMemberNode.h"
#include "ui/screens/mail/MailContentsView.h"
#include "ui/screens/market/CommodityListWidget.h"
#include "ui/screens/market/CommodityNode.h"
#include "ui/screens/music/MusicNodeWidget.h"
#include "ui/screens/music/MusicSheetEditor.h"
#include "ui/screens/music/concert/ConcertPopup.h"
#include "ui/screens/music/concert/ConcertTrackWidget.h"
#include "ui/screens/party/PartyHudPlayerWidget.h"
#include "ui/screens/party/PartyPlayerInfoWidget.h"
#include "ui/screens/search/PlayerSearchBottomBar.h"
#include "ui/screens/social/PlayerInfoWidget.h"
#include "ui/screens/social/SocialGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using testing::HasSubstr;

constexpr std::string_view Typed = "[b]Hana[/b] [ff0000]<em>x</em>[-] [icon=gem]";

/// What a label draws once its markup is read.
std::string Drawn(Node& row, std::string_view path) {
    Node* node = row.Find(std::string(path));
    auto* label = node ? node->Get<UILabel>() : nullptr;
    return label ? label->Tokens().ToRawText() : "(no label)";
}

/// What a label draws of that markup.
std::string DrawnText(const std::string& markup) {
    auto* label = Node::Create("Label")->Add<UILabel>();
    label->SetText(markup);
    return label->Tokens().ToRawText();
}

class OthersNamesInLists : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        const std::string typed = Escaped();
        Gateway.Answer("/players/other",
                       Concat(R"({"entity_id": "other", "freq": 310, "level": 24, "name": ")", typed,
                              R"(", "clan": {"clan_id": "c1", "clan_name": ")", typed,
                              R"("}, "region": {"id": "7", "name": ")", typed, R"(", "terrain_id": "1"}})"));
        Gateway.Answer("/clans/c1", Concat(R"({"id": "c1", "name": ")", typed,
                                           R"(", "level": 2, "member_count": 5, "capacity": 15})"));
        LogIn(ClusterMode::Online);
    }

    /// The typed text as a JSON string holds it.
    static std::string Escaped() {
        std::string json;
        for (char c : Typed) json += c == '"' ? std::string("\\\"") : std::string(1, c);
        return json;
    }

    Node& Row(const std::string& path) { return *Templates::Instantiate(path); }

    /// Frames until the label shows something, as a row fills in when the gateway has answered.
    std::string Awaited(Node& row, std::string_view path) {
        (void)RunUntil([&] {
            const std::string drawn = Drawn(row, path);
            return !drawn.empty() && drawn != "(no label)" && drawn.find("...") == std::string::npos;
        });
        return Drawn(row, path);
    }

    std::shared_ptr<const PlayerInfo> Other() {
        PlayerInfoManager::Info info;
        PlayerInfoManager::Instance()->RequestPlayerInfo("other", {this, [&](const auto& got) { info = got; }});
        EXPECT_TRUE(RunUntil([&] { return info != nullptr; }));
        return info;
    }
};

TEST_F(OthersNamesInLists, TheRowsOfFriendsAndOfASearch) {
    const struct {
        const char* Template;
        const char* Name;
        bool ShowsIsland;
    } rows[] = {
        {"ui/social/friend_row", "Name", true},
        {"ui/social/requested_row", "Name", true},
        {"ui/social/search_row", "Name", true},
        {"ui/social/search_pick_row", "Who/Name", false},
    };
    for (const auto& each : rows) {
        Node& row = Row(each.Template);
        row.Get<PlayerInfoWidget>()->Set("other");
        EXPECT_THAT(Awaited(row, each.Name), HasSubstr(std::string(Typed))) << each.Template;
        EXPECT_EQ(Drawn(row, "Clan"), Typed) << each.Template;
        if (each.ShowsIsland) EXPECT_EQ(Drawn(row, "Region"), Typed) << each.Template;
    }
}

TEST_F(OthersNamesInLists, ATribesRowAndItsMembers) {
    Node& tribe = Row("ui/clan/clan_row");
    tribe.Get<UI::ClanListNode>()->Set("c1", "");
    EXPECT_EQ(Awaited(tribe, "Name"), Typed);

    Node& member = Row("ui/clan/member_row");
    member.Get<UI::ClanMemberNode>()->Set({.EntityId = "other", .RoleId = -1, .IsApplier = true});
    EXPECT_THAT(Awaited(member, "Name"), HasSubstr(std::string(Typed)));
}

TEST_F(OthersNamesInLists, ThePartysPlacesAndCards) {
    auto member = std::make_shared<Logic::Party::Member>("other", false, true);
    member->RegionName = std::string(Typed);
    Node& card = Row("ui/party/hud_card");
    card.Get<PartyHudPlayerWidget>()->Set(member, 1);
    EXPECT_EQ(Awaited(card, "Top/Name"), Typed);

    Node& place = Row("ui/party/slot");
    place.Get<PartyPlayerInfoWidget>()->Set(member);
    EXPECT_EQ(Awaited(place, "Contents/Upper/Info/Name"), Typed);
    // Its tribe and its island.
    const std::string where = Drawn(place, "Contents/Upper/Info/Place");
    const auto first = where.find(Typed);
    ASSERT_NE(first, std::string::npos) << where;
    EXPECT_NE(where.find(Typed, first + Typed.size()), std::string::npos) << where;
    // The place also shows the member's figure, whose clips a session without an island has not loaded.
    EXPECT_THAT(TakeErrors(), HasSubstr("AnimationClipResource"));
}

TEST_F(OthersNamesInLists, TheSenderOfALetterAndAFriendsAnswer) {
    const auto other = Other();
    ASSERT_TRUE(other && other->Valid);
    // The friends' answer shows only while online, as a notice of the social screen.
    for (const std::string& line : {MailContentsView::SenderText(*other), MailContentsView::AcceptedText(*other),
                                    SocialGroup::AcceptedText(*other)})
        EXPECT_THAT(DrawnText(line), HasSubstr(std::string(Typed))) << line;
}

TEST_F(OthersNamesInLists, APlayerPickedInASearch) {
    ASSERT_TRUE(Other());
    auto& picked = *MakeInterface(R"(
<Node name="Pick" size="64 64"><PlayerSearchSelectedWidget portrait-texture="Portrait" name-label="Name"/>
  <Node name="Portrait" size="44"><UITexture/></Node>
  <Node name="Name" size="64 18"><UILabel style="small centered line"/></Node>
</Node>)")
                        ->Get<PlayerSearchSelectedWidget>();
    picked.Set("other");
    EXPECT_EQ(Drawn(*picked.GetNode(), "Name"), Typed);
}

TEST_F(OthersNamesInLists, ATribesNotices) {
    // What its chiefs wrote on the tribe's page, its introduction and its notice.
    Node& board = Row("ui/clan/bulletin_board");
    board.Get<UI::ClanBulletinBoard>()->Init("", 200, {}, true);
    board.Get<UI::ClanBulletinBoard>()->SetText(std::string(Typed));
    EXPECT_EQ(Drawn(board, "Contents/Main/Text"), Typed);
}

TEST_F(OthersNamesInLists, AScoresRow) {
    ASSERT_TRUE(Other());
    Node& row = Row("ui/screens/music/music_row");
    row.Get<MusicNodeWidget>()->Set(MusicNodeWidget::MusicId(std::string("sheet")),
                                    {.Name = std::string(Typed), .Publisher = "other"});
    EXPECT_THAT(Drawn(row, "Text"), testing::StartsWith(std::string(Typed)));
    // Who published it, once the gateway has told.
    const auto twice = [&] {
        const std::string drawn = Drawn(row, "Text");
        const auto first = drawn.find(Typed);
        return first != std::string::npos && drawn.find(Typed, first + Typed.size()) != std::string::npos;
    };
    EXPECT_TRUE(RunUntil(twice)) << Drawn(row, "Text");
}

TEST_F(OthersNamesInLists, AProductOfTheMarket) {
    auto product = std::make_shared<Logic::Market::Commodity>();
    product->Items.push_back(std::make_shared<ItemData>(
        Messages::Item{.Id = "i1", .Name = std::string(Typed), .Prototype = "door_02_plank", .Level = 1}));
    Node& row = Row("ui/market/commodity_row");
    row.Get<CommodityNode>()->Set(product, Logic::Market::ProductType::Searched);
    EXPECT_EQ(Drawn(row, "Item/Name"), Typed);
    // The question before buying it, and what is said once it is bought.
    const std::string name(Typed);
    for (const std::string& line :
         {CommodityListWidget::BuyQuestion(1200, name), CommodityListWidget::BoughtText(name)})
        EXPECT_THAT(DrawnText(line), HasSubstr(name)) << line;

    // A pet that its seller named goes under that name.
    Messages::Item reins{.Id = "i2", .Name = "Reins", .Prototype = "reins_reedrunner", .Level = 1, .Size = 2};
    reins.Ext = Messages::Reins{
        .PetEntityType = 3002, .VehicleEntityType = 2002, .Size = 2, .Pet = Messages::Pet{.Name = std::string(Typed)}};
    auto pet = std::make_shared<Logic::Market::Commodity>();
    pet->Items.push_back(std::make_shared<ItemData>(reins));
    Node& petRow = Row("ui/market/commodity_row");
    petRow.Get<CommodityNode>()->Set(pet, Logic::Market::ProductType::Searched);
    EXPECT_EQ(Drawn(petRow, "Item/Name"), Typed);
}

TEST_F(OthersNamesInLists, WhoEnteredAndLeftAChannel) {
    auto& line = *MakeInterface(R"(
<Node name="Line" size="400 24" pivot="bottom-left">
  <ChattingLine text="Text" name="Name"/>
  <Node name="Name" pivot="top-left" anchor="top-left 4 -4"><UILabel style="small left"/></Node>
  <Node name="Text" size="390 auto" pivot="bottom-left" anchor="bottom-left 4 4"><UILabel style="small left"/></Node>
</Node>)")
                      ->Get<ChattingLine>();
    for (const bool entered : {true, false}) {
        auto chat = std::make_shared<Logic::Social::ChatStruct>();
        chat->Type = Shared::Chat::ChannelType::Region;
        if (entered)
            chat->Body = Messages::RadioEntered{{"other"}};
        else
            chat->Body = Messages::RadioLeft{{"other"}};
        line.SetChat(chat, false);
        EXPECT_TRUE(RunUntil([&] { return Drawn(*line.GetNode(), "Text").find(Typed) != std::string::npos; }))
            << entered << ": " << Drawn(*line.GetNode(), "Text");
    }
}

TEST_F(OthersNamesInLists, AConversationsTitleTabAndMembers) {
    auto room = std::make_shared<Logic::Social::Conversation>("room", "other");
    std::string title;
    room->GetTitle({this, [&](const std::string& got) { title = got; }});
    ASSERT_TRUE(RunUntil([&] { return !title.empty(); }));
    EXPECT_THAT(DrawnText(title), HasSubstr(std::string(Typed))) << title;

    // A name is cut to its first letters in a tab and in the room's members.
    const std::string start = "[b]Hana[/b] [ff0000]";
    auto& tab = *MakeInterface(R"(
<Node name="Room" size="216 72" collider="true">
  <ChattingRoomTabWidget portrait-widget="Faces" portrait-textures="Faces/Face" portrait-bg="Faces/Ground"
                         unknown-player-icon="Unknown" title-label="Title" freq-label="Freq"
                         push-state-sprite="Push" hide-state-sprite="Hide" notification="Count">
    <portrait-positions><Item><positions><Item pivot="0.5 0.5" size="0.55 1"/></positions></Item></portrait-positions>
  </ChattingRoomTabWidget>
  <Node name="Faces" size="80 44"><Node name="Ground" anchor="fill"><UISprite sprite="white"/></Node>
    <Node name="Face" size="44"><UITexture/></Node></Node>
  <Node name="Unknown" size="40"><UISprite sprite="white"/></Node>
  <Node name="Title" size="600 auto" pivot="left"><UILabel style="body left" max-lines="1"/></Node>
  <Node name="Freq" size="auto" pivot="left"><UILabel style="small left"/></Node>
  <Node name="Push" size="18"><UISprite sprite="white"/></Node>
  <Node name="Hide" size="18"><UISprite sprite="white"/></Node>
  <Node name="Count" extends="ui/controls/count_badge"/>
</Node>)")
                     ->Get<ChattingRoomTabWidget>();
    tab.Set(room);
    EXPECT_TRUE(RunUntil([&] { return Drawn(*tab.GetNode(), "Title").starts_with(start); }))
        << Drawn(*tab.GetNode(), "Title");

    // The room's tab on the PC.
    auto& pcTab = *MakeInterface(R"(
<Node name="Tab" size="120 32" collider="true"><ChattingTabWidget_PC name-label="Text" side-padding="0"/>
  <Node name="Text" size="auto"><UILabel style="small"/></Node>
</Node>)")
                       ->Get<ChattingTabWidget_PC>();
    pcTab.Set(room);
    EXPECT_TRUE(RunUntil([&] { return Drawn(*pcTab.GetNode(), "Text").starts_with(start); }))
        << Drawn(*pcTab.GetNode(), "Text");

    auto& member = *MakeInterface(R"(
<Node name="Member" size="600 64"><ChattingMemberNode icon-invite="Invite" label-invite="InviteText" text-name="Name"
                                                      text-level="Level" portrait="Portrait" is-name-include-freq="true"/>
  <Node name="Portrait" size="48"><UITexture/></Node>
  <Node name="Name" size="600 auto" pivot="left"><UILabel style="body left" max-lines="1"/></Node>
  <Node name="Level" size="auto" pivot="left"><UILabel style="small left"/></Node>
  <Node name="Invite" size="40"><UISprite sprite="white"/></Node>
  <Node name="InviteText" size="auto"><UILabel style="small left"/></Node>
</Node>)")
                        ->Get<ChattingMemberNode>();
    member.Set("other");
    EXPECT_TRUE(RunUntil([&] { return Drawn(*member.GetNode(), "Name").starts_with(start); }))
        << Drawn(*member.GetNode(), "Name");
    // Its frequency follows the name, dimmed.
    EXPECT_THAT(member.GetNode()->Find("Name")->Get<UILabel>()->GetText(),
                HasSubstr("[FFFFFF7F][size=21] #0310 kHz[/size][-]"));

    // The PC chat window's bar over a one-to-one room names the partner.
    auto& bar = MakeChatBar();
    bar.Select(room);
    EXPECT_TRUE(RunUntil([&] { return Drawn(*bar.GetNode(), "Options/Name").starts_with(start); }))
        << Drawn(*bar.GetNode(), "Options/Name");
}

TEST_F(OthersNamesInLists, AConcertsLeader) {
    Node& concert = Row("Popup/ConcertPopup");
    auto* sheet = concert.Get<ConcertPopup>();
    ASSERT_NE(sheet, nullptr);
    sheet->Set(Messages::PropKey{.EntityId = "stage"}, Messages::Bandstand{.Host = "other"});
    // The sheet's title names who leads it, once the gateway has told.
    EXPECT_TRUE(RunUntil([&] { return Drawn(concert, "Heading").find(Typed) != std::string::npos; }))
        << Drawn(concert, "Heading");
    concert.SetActive(false);
}

TEST_F(OthersNamesInLists, TheTribesPage) {
    // A member of the tribe, whose chief named it and its home island.
    auto* me = Node::Create("Me")->Add<PlayerBehavior>();
    me->EntityId = GameManager::PlayerId;
    me->Clan = {.EntityId = GameManager::PlayerId, .ClanId = "c1", .RoleId = 2};
    PlayerBehavior::SetLocalPlayer(me);
    const std::string typed = Escaped();
    Gateway.Answer("/clans/c1", Concat(R"({"id": "c1", "name": ")", typed, R"(", "mainland": ")", typed,
                                       R"(", "members": [[")", GameManager::PlayerId, R"(", 2]]})"));
    ClanSystem::RefreshPlayerClan();
    ASSERT_TRUE(RunUntil([] { return ClanSystem::Instance()->PlayerClan() != nullptr; }));

    Node& tribe = Row("ui/screens/clan/ClanGroup");
    Node* info = tribe.Find("Content/Info");
    ASSERT_NE(info, nullptr);
    info->SetActive(true);
    ASSERT_NE(info->Get<UI::ClanInfoPage>(), nullptr);
    EXPECT_THAT(Drawn(*info, "Card/Name"), HasSubstr(std::string(Typed)));
    EXPECT_THAT(Drawn(*info, "Card/Region"), HasSubstr(std::string(Typed)));
}

TEST_F(OthersNamesInLists, AScoresNameInTheEditorAndInAConcert) {
    const auto drawnUnder = [](Node& node) {
        std::string drawn;
        for (UILabel* label : node.GetAllInChildren<UILabel>(Inactive::Include)) drawn += label->Tokens().ToRawText();
        return drawn;
    };
    // A score that another player shared, opened in the editor.
    Node& group = Row("ui/screens/music/MusicEditorGroup");
    Node* editing = group.Find("Content/Editor");
    ASSERT_NE(editing, nullptr);
    editing->SetActive(true);
    auto* editor = editing->Get<MusicSheetEditor>();
    ASSERT_NE(editor, nullptr);
    auto music = std::make_shared<Logic::Music::Music>();
    music->Name = std::string(Typed);
    editor->Set(music);
    EXPECT_THAT(drawnUnder(*editing->Find("Head/Name")), HasSubstr(std::string(Typed)));

    // The score that a player of a concert picked for a track.
    Node& concert = Row("Popup/ConcertPopup");
    auto* track = concert.GetInChildren<ConcertTrackWidget>(Inactive::Include);
    ASSERT_NE(track, nullptr);
    Logic::Music::Concert::Track part(0);
    part.SetMusicName(std::string(Typed));
    track->SetTrack(part, "host");
    EXPECT_THAT(drawnUnder(*track->GetNode()->Find("Sheet/Name")), HasSubstr(std::string(Typed)));
    concert.SetActive(false);
}

} // namespace
} // namespace Tarvish::Testing
