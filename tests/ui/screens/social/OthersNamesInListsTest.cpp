// What other players named themselves, their tribes, islands, scores and goods shows in every list as they typed it:
// the rows of the friends' and the search's lists and the players picked there, a tribe's list, its members and its
// notices, the party's places and its cards on the HUD, the sender of a letter, a score's row and a product of the
// market draw markup as its characters, never read.
#include "actors/player/PlayerInfo.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "logic/clan/Clan.h"
#include "logic/items/ItemData.h"
#include "logic/market/Commodity.h"
#include "logic/music/Music.h"
#include "logic/party/Member.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/messages/items/Items.h"
#include "net/messages/music/Music.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/clan/ClanBulletinBoard.h"
#include "ui/screens/clan/ClanListNode.h"
#include "ui/screens/clan/ClanMemberNode.h"
#include "ui/screens/mail/MailContentsView.h"
#include "ui/screens/market/CommodityNode.h"
#include "ui/screens/music/MusicNodeWidget.h"
#include "ui/screens/party/PartyHudPlayerWidget.h"
#include "ui/screens/party/PartyPlayerInfoWidget.h"
#include "ui/screens/search/PlayerSearchBottomBar.h"
#include "ui/screens/social/PlayerInfoWidget.h"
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
    EXPECT_EQ(Awaited(card, "Name"), Typed);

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

TEST_F(OthersNamesInLists, TheSenderOfALetter) {
    const auto other = Other();
    ASSERT_TRUE(other && other->Valid);
    for (const std::string& line : {MailContentsView::SenderText(*other), MailContentsView::AcceptedText(*other)})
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
    Node& row = Row("ui/screens/music/music_row");
    row.Get<MusicNodeWidget>()->Set(MusicNodeWidget::MusicId(std::string("sheet")), {.Name = std::string(Typed)});
    EXPECT_THAT(Drawn(row, "Text"), testing::StartsWith(std::string(Typed)));
}

TEST_F(OthersNamesInLists, AProductOfTheMarket) {
    auto product = std::make_shared<Logic::Market::Commodity>();
    product->Items.push_back(std::make_shared<ItemData>(
        Messages::Item{.Id = "i1", .Name = std::string(Typed), .Prototype = "door_02_plank", .Level = 1}));
    Node& row = Row("ui/market/commodity_row");
    row.Get<CommodityNode>()->Set(product, Logic::Market::ProductType::Searched);
    EXPECT_EQ(Drawn(row, "Item/Name"), Typed);
}

} // namespace
} // namespace Tarvish::Testing
