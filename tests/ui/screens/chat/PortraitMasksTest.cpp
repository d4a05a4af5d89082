// A list cuts its players' portraits to the shape that its template gives, whatever the player's own portrait names:
// the members of a room, the lines of a history, the rows of a punching machine's board, the party's cards and the
// note of the leader who shares the sea chart.
#include "actors/player/PlayerInfo.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "logic/party/Member.h"
#include "logic/timeline/TimelineLogBuilder.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/chat/ChattingMemberNode.h"
#include "ui/screens/map/SharedRoutesInfo.h"
#include "ui/screens/minigames/PunchRankingItemWidget.h"
#include "ui/screens/party/PartyHudPlayerWidget.h"
#include "ui/screens/timeline/TimelineLog.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish::Testing {
namespace {

/// Not a portrait's own shape, so that a face cut to it shows where the list's shape came from.
constexpr const char* ListShape = "Texture/Portrait/background_dots";

// Each case builds a widget whose template names `ListShape`, hands it a player, and compares the
// shape on the portrait with that texture.
class PortraitMasks : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        // The profile that the cases giving only the id "other" can resolve. It has no portrait
        // field, so a shape found on the face does not come from this answer.
        Gateway.Answer("/players/other", R"({"entity_id": "other", "freq": 310, "level": 24, "name": "Hana"})");
        LogIn(ClusterMode::Online);
    }

    // Reads the mask from the material's `_FilterTex` slot. A widget that has no material gives
    // null, so a case reaches its comparison instead of crashing here.
    static std::shared_ptr<Texture> ShapeOf(Node& portrait) {
        const auto material = portrait.Get<UITexture>()->GetMaterial();
        return material ? material->GetTexture("_FilterTex") : nullptr;
    }
};

TEST_F(PortraitMasks, AMemberOfARoom) {
    // The markup is cut in two around `ListShape`, so that `Concat` puts the path between the
    // quotes of the mask attribute.
    auto& member = *MakeInterface(Concat(R"(
<Node name="Member" size="600 64">
  <ChattingMemberNode text-name="Name" text-level="Level" portrait="Portrait" portrait-mask-texture=")",
                                         ListShape, R"("/>
  <Node name="Portrait" size="48"><UITexture/></Node>
  <Node name="Name" size="600 auto"><UILabel style="body left"/></Node>
  <Node name="Level" size="auto"><UILabel style="small left"/></Node>
</Node>)"))
                        ->Get<ChattingMemberNode>();
    // Only the id is given, so the face can appear some frames later. The case waits until the
    // portrait is active, because the material means nothing before that.
    member.Set("other");
    Node& portrait = *member.GetNode()->Find("Portrait");
    ASSERT_TRUE(RunUntil([&] { return portrait.IsActiveSelf(); }));
    // Shared pointers compare by address: this holds only while loading the same path twice gives
    // the same texture object.
    EXPECT_EQ(ShapeOf(portrait), Texture::Load(ListShape));
}

TEST_F(PortraitMasks, TheActorOfALineOfAHistory) {
    // The row keeps the layout of its template and gets its component here, with the mask as an
    // attribute, so the shape under test is set by the markup alone.
    auto& row = *MakeInterface(Concat(R"(<Node extends="ui/timeline/log_row"><TimelineLog portrait-mask=")", ListShape,
                                      R"("/></Node>)"))
                     ->Get<TimelineLog>();
    row.SetLog(std::make_shared<Logic::Timeline::TimelineLogBuilder>(
        Messages::TimelineLog{.AgentEntityId = std::string("other")}));
    Node& portrait = *row.GetNode()->Find("Icons/Actor/Portrait");
    // Two conditions are awaited: the row has loaded, and the actor's icon, the parent of the
    // portrait, is active. Either alone could let the check run on a row that is only half filled.
    ASSERT_TRUE(RunUntil([&] { return row.IsLoaded() && row.GetNode()->Find("Icons/Actor")->IsActiveSelf(); }));
    EXPECT_EQ(ShapeOf(portrait), Texture::Load(ListShape));
}

TEST_F(PortraitMasks, APunchOnTheBoard) {
    auto& row =
        *MakeInterface(Concat(R"(<Node extends="ui/minigames/punch_row"><PunchRankingItemWidget texture-mask=")",
                              ListShape, R"("/></Node>)"))
             ->Get<PunchRankingItemWidget>();
    // The profile is marked valid but left without a name or an id; the id comes with the ranking
    // item. The shape must therefore be set without any help from the profile.
    PlayerInfo player;
    player.Valid = true;
    row.Refresh({.UserId = "other", .Damage = 120}, player, 1);
    // Nothing is awaited here, so `Refresh` has to set the mask before it returns.
    EXPECT_EQ(ShapeOf(*row.GetNode()->Find("Right/Portrait")), Texture::Load(ListShape));
}

TEST_F(PortraitMasks, AMemberOfTheParty) {
    auto& card =
        *MakeInterface(Concat(R"(<Node extends="ui/party/hud_card"><PartyHudPlayerWidget portrait-mask-texture=")",
                              ListShape, R"("/></Node>)"))
             ->Get<PartyHudPlayerWidget>();
    card.Set(std::make_shared<Logic::Party::Member>("other", false, true), 1);
    Node& portrait = *card.GetNode()->Find("Portrait");
    // As in a room, the card is given an id and not a profile, so the portrait is awaited before
    // its mask is read.
    ASSERT_TRUE(RunUntil([&] { return portrait.IsActiveSelf(); }));
    EXPECT_EQ(ShapeOf(portrait), Texture::Load(ListShape));
}

TEST_F(PortraitMasks, TheLeaderWhoSharesTheSeaChart) {
    auto& note = *MakeInterface(Concat(R"(<Node name="Note" size="336 64">
  <SharedRoutesInfo portrait-texture="Portrait" portrait-mask-texture=")",
                                       ListShape, R"(" info="Text"/>
  <Node name="Portrait" size="44"><UITexture/></Node>
  <Node name="Text" size="260 48"><UILabel/></Node>
</Node>)"))
                      ->Get<SharedRoutesInfo>();
    // The leader arrives as a whole profile, already valid, so the note has nothing to wait for
    // and its mask is checked straight after `Set`.
    auto leader = std::make_shared<PlayerInfo>();
    leader->EntityId = "other";
    leader->Name = "Hana";
    leader->Valid = true;
    note.Set(leader);
    EXPECT_EQ(ShapeOf(*note.GetNode()->Find("Portrait")), Texture::Load(ListShape));
}

} // namespace
} // namespace Tarvish::Testing
