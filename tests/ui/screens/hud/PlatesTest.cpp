// The plates over players' heads stay readable and out of the way: two players on one spot have their names one above
// the other, in the order of their heads, a player at the top of the screen has the whole name inside it, a name under
// an open ring fades, a name stands above its player's emoticon, and a tribe keeps to the line that a title leaves it.
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "render/camera/MainCamera.h"
#include "support/client/IslandSession.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/emotions/EmoticonEffect.h"
#include "ui/screens/emotions/EmoticonEffectControl.h"
#include "ui/screens/hud/plates/PlayerFloatingControl.h"
#include "ui/screens/hud/plates/PlayerFloatingGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <functional>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

class Plates : public IslandSession {
protected:
    void SetUp() override {
        IslandSession::SetUp();
        LandPastTheCurtain();
        _visitor.emplace(*Island);
        _visitor->LogIn(Island->OpenSession(&_context, "192.168.0.7"));
        Pass(1);
    }

    PlayerBehavior& Visitor() {
        PlayerBehavior* visitor = PlayerManager::Instance()->GetPlayer(_visitor->EntityId);
        if (!visitor) throw std::runtime_error("no visitor");
        return *visitor;
    }

    /// Stands the visitor there, draws a frame so that both are seen, and lets the plates be placed.
    void StandVisitorAt(Vector3 position) {
        Visitor().GetNode()->SetPosition(position);
        Pass(0.1);
        Look();
        Pass(0.1);
    }

    static PlayerFloatingControl* PlateOf(const PlayerBehavior& player) {
        for (PlayerFloatingControl* plate : Scene::FindAll<PlayerFloatingControl>())
            if (plate->Target.Get() == &player) return plate;
        return nullptr;
    }

    Offline::PlayerContext _context = MakeVisitor("Bartholomew the Second");
    std::optional<IslandClient> _visitor;
};

TEST_F(Plates, TwoPlayersOnOneSpotHaveTheirNamesOneAboveTheOther) {
    StandVisitorAt(Me().GetNode()->Position());
    PlayerFloatingControl* mine = PlateOf(Me());
    PlayerFloatingControl* theirs = PlateOf(Visitor());
    ASSERT_TRUE(mine && theirs);
    ASSERT_TRUE(mine->GetNode()->IsActiveSelf() && theirs->GetNode()->IsActiveSelf());
    const Rect own = mine->Words(), other = theirs->Words();
    EXPECT_FALSE(own.Overlaps(other)) << own.Y << ".." << own.YMax() << " and " << other.Y << ".." << other.YMax();
    // The one placed first keeps its place over the head.
    EXPECT_GT(other.Y, own.Y);
    Look("plates_one_spot");
}

// Whichever of two players close together stands nearer the camera keeps the name over its head, and the other's
// rises above it: the names stand in the order of their heads.
TEST_F(Plates, TwoPlayersCloseTogetherHaveTheirNamesInTheOrderOfTheirHeads) {
    const Vector3 here = Me().GetNode()->Position();
    for (const float step : {-30.0f, 30.0f}) {
        SCOPED_TRACE(step);
        StandVisitorAt(here + Vector3(0, 0, step));
        const auto head = [](const PlayerBehavior& player) {
            return MainCamera::WorldToTesselPos(player.FloatingUIPosition()).y;
        };
        PlayerFloatingControl* mine = PlateOf(Me());
        PlayerFloatingControl* theirs = PlateOf(Visitor());
        ASSERT_TRUE(mine && theirs);
        const Rect own = mine->Words(), other = theirs->Words();
        EXPECT_FALSE(own.Overlaps(other));
        ASSERT_NE(head(Me()), head(Visitor()));
        EXPECT_EQ(head(Me()) > head(Visitor()), own.Y > other.Y) << "the higher head, the higher name";
    }
    Look("plates_close_together");
}

TEST_F(Plates, APlayerAtTheTopOfTheScreenHasTheWholeNameInside) {
    // Step the visitor away up the screen until its name would stand across the top edge.
    const float top = static_cast<float>(UIManager::SafeHeight()) / 2;
    const Vector3 start = Me().GetNode()->Position();
    std::optional<Vector3> edge;
    for (float away = 0; away < 4000 && !edge; away += 25) {
        for (const Vector3& way : {Vector3(0, 0, 1), Vector3(1, 0, 1), Vector3(-1, 0, 1)}) {
            const Vector3 there = start + way * away;
            Visitor().GetNode()->SetPosition(there);
            const float name = MainCamera::WorldToTesselPos(Visitor().FloatingUIPosition() + Vector3(0, 190, 0)).y;
            const float feet = MainCamera::WorldToTesselPos(there).y;
            if (name > top - 6 && name < top + 6 && feet < top - 60) edge = there;
            if (edge) break;
        }
    }
    ASSERT_TRUE(edge) << "no place where the name meets the top edge";
    StandVisitorAt(*edge);
    PlayerFloatingControl* theirs = PlateOf(Visitor());
    ASSERT_TRUE(theirs && theirs->GetNode()->IsActiveSelf());
    EXPECT_LE(theirs->Words().YMax(), top) << "the name reaches " << theirs->Words().YMax() << " of " << top;
    Look("plates_top_edge");
}

TEST_F(Plates, ANameUnderAnOpenRingFadesAndComesBackWhenItCloses) {
    // Off to the right and nearer the camera, clear of the ring and of the HUD.
    StandVisitorAt(Me().GetNode()->Position() + Vector3(400, 0, 400));
    PlayerFloatingControl* mine = PlateOf(Me());
    PlayerFloatingControl* theirs = PlateOf(Visitor());
    ASSERT_TRUE(mine && theirs);
    const auto alpha = [](const PlayerFloatingControl& plate) { return plate.GetNode()->Get<UIWidget>()->GetAlpha(); };
    EXPECT_EQ(alpha(*mine), 1);

    // A ring on something just beside the player, whose entries stand over the player's name.
    Node* beside = Node::Create("Beside");
    beside->SetPosition(Me().GetNode()->Position() + Vector3(60, 0, 0));
    InteractionSystem& system = *InteractionSystem::Instance();
    system.MenuList().Reset();
    for (const auto code : {Interaction::Rest, Interaction::Wash, Interaction::DestructArtifact})
        system.MenuList().Add(code);
    system.ShowClientMenuList(beside);
    Pass(0.5);
    Look("plates_under_ring");
    ASSERT_TRUE(InteractionMenuListWidgetBase::IsShow);
    EXPECT_LT(alpha(*mine), 0.5f);
    EXPECT_EQ(alpha(*theirs), 1) << "a name away from the ring stays as it was";

    system.SetInteractionTarget(std::nullopt);
    Pass(0.5);
    EXPECT_EQ(alpha(*mine), 1);
}

TEST_F(Plates, ANameStandsAboveItsPlayersEmoticonAndComesBackDownAfter) {
    // Off to the right, clear of the HUD and of the screen's top.
    StandVisitorAt(Me().GetNode()->Position() + Vector3(400, 0, -400));
    const auto emote = [](const PlayerBehavior& player) {
        const auto* emoticon = SocialSystem::Instance()->Emotional().FirstAvailableEmoticon();
        ASSERT_TRUE(emoticon);
        SocialSystem::Instance()->EmoticonShown.Raise(player.EntityId, *emoticon, true);
    };
    const auto* plates = UIManager::FindMade<PlayerFloatingGroup>();
    const auto* bubbles = UIManager::FindMade<UI::InGame::EmoticonEffectControl>();
    ASSERT_TRUE(plates && bubbles);
    for (const PlayerBehavior* player : {&Me(), &Visitor()}) {
        SCOPED_TRACE(player->GetName());
        PlayerFloatingControl* plate = PlateOf(*player);
        ASSERT_TRUE(plate);
        const float before = plate->Words().Y;
        emote(*player);
        Pass(0.6);
        Look(player == &Me() ? "plates_own_emoticon" : "plates_visitors_emoticon");
        ASSERT_EQ(bubbles->Shown().size(), 1u);
        const Bounds drawn =
            TesselTools::CalculateRelativeWidgetBounds(plates->GetNode(), bubbles->Shown()[0]->GetNode());
        const Rect bubble = Rect::FromCorners(Vector2(drawn.Min), Vector2(drawn.Max));
        const Rect words = plate->Words();
        EXPECT_FALSE(words.Overlaps(bubble)) << "the name at " << words.Y << ".." << words.YMax() << ", the bubble at "
                                             << bubble.Y << ".." << bubble.YMax();
        EXPECT_GE(words.Y, bubble.YMax()) << "the name above the bubble";
        Pass(UI::InGame::EmoticonEffectControl::ShowSeconds + 1);
        EXPECT_NEAR(plate->Words().Y, before, 1) << "the name back over the head once the bubble has gone";
    }
}

// A second emoticon of the same player takes over the bubble, with its own picture in its own shape, and starts the
// seconds again; nobody's emoticon shows for a hidden avatar or an unknown entity, and the player's own only when asked
// to look for the local player; a bubble whose player leaves stays where it was until it goes.
TEST_F(Plates, AnEmoticonBubbleIsSharedPerPlayerAndShowsOnlyForAKnownVisibleOne) {
    StandVisitorAt(Me().GetNode()->Position() + Vector3(400, 0, -400));
    auto* bubbles = UIManager::FindMade<UI::InGame::EmoticonEffectControl>();
    ASSERT_TRUE(bubbles);
    const auto& emotions = SocialSystem::Instance()->Emotional();
    const auto* smile = emotions.GetEmoticon("smile");
    const auto* question = emotions.GetEmoticon("question");
    ASSERT_TRUE(smile && question);
    const auto face = [&] { return bubbles->Shown().at(0)->GetNode()->Find("Pop/Face")->Get<UISprite>(); };

    bubbles->Show(Visitor().EntityId, *smile, false);
    Pass(2);
    bubbles->Show(Visitor().EntityId, *question, false);
    Pass(0.1);
    ASSERT_EQ(bubbles->Shown().size(), 1u) << "one bubble for one player";
    EXPECT_EQ(face()->GetSpriteName(), "emoticon_question");
    // A picture of another shape, at the same body, keeps its own shape within the face's frame.
    Node* body = Visitor().GetBodyPartTransform(Shared::Battle::BodyPart::Body, true);
    bubbles->Show(body ? body : Visitor().GetNode(), Vector3(0), "stt_microphone", "question");
    Pass(0.1);
    ASSERT_EQ(bubbles->Shown().size(), 1u) << "still the one bubble";
    EXPECT_EQ(face()->Height(), 56);
    EXPECT_EQ(face()->Width(), 33) << "a tall picture is not stretched";
    Pass(2);
    EXPECT_EQ(bubbles->Shown().size(), 1u) << "the seconds began again with the second emoticon";
    bubbles->Show(Visitor().EntityId, *smile, false);
    Pass(0.1);
    EXPECT_EQ(face()->Width(), face()->Height()) << "a square picture fills the face again";
    Pass(UI::InGame::EmoticonEffectControl::ShowSeconds + 1);
    EXPECT_TRUE(bubbles->Shown().empty()) << "faded and back in the pool";

    struct Case {
        const char* name;
        std::function<std::string()> entity;
        bool findLocalPlayer;
        bool hide;
        std::size_t shown;
    };
    const Case cases[] = {
        {"a visitor", [&] { return Visitor().EntityId; }, false, false, 1},
        {"a hidden visitor", [&] { return Visitor().EntityId; }, false, true, 0},
        {"an unknown entity", [] { return std::string("no-such-player"); }, true, false, 0},
        {"the own player, not looked for", [&] { return Me().EntityId; }, false, false, 0},
        {"the own player, looked for", [&] { return Me().EntityId; }, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string entity = c.entity();
        if (c.hide) Visitor().SetVisible(false);
        bubbles->Show(entity, *smile, c.findLocalPlayer);
        Pass(0.1);
        EXPECT_EQ(bubbles->Shown().size(), c.shown);
        Visitor().SetVisible(true);
        Pass(UI::InGame::EmoticonEffectControl::ShowSeconds + 1);
    }

    bubbles->Show(Visitor().EntityId, *smile, false);
    Pass(0.1);
    const Vector3 before = bubbles->Shown().at(0)->GetNode()->Position();
    _visitor.reset();
    Pass(1);
    ASSERT_EQ(bubbles->Shown().size(), 1u);
    const Vector3 after = bubbles->Shown()[0]->GetNode()->Position();
    EXPECT_NEAR(after.x, before.x, 1) << "left where its player was";
    EXPECT_NEAR(after.y, before.y, 1);
    Pass(UI::InGame::EmoticonEffectControl::ShowSeconds);
    EXPECT_TRUE(bubbles->Shown().empty());
}

// A plate shows the name alone without a title or a tribe; a tribe without a title takes the title's line, and moves
// back below it when a title comes. Nobody's plate but the player's own shows a status icon, and once the player's own
// plate is hidden it stays hidden.
TEST_F(Plates, ATribeTakesTheTitlesLineUntilATitleComesAndTheOwnPlateCanBeHidden) {
    StandVisitorAt(Me().GetNode()->Position() + Vector3(120, 0, 0));
    PlayerFloatingControl* theirs = PlateOf(Visitor());
    ASSERT_NE(theirs, nullptr);
    Node& plate = *theirs->GetNode();
    Node& title = *plate.Find("Title");
    Node& tribe = *plate.Find("Clan");
    const auto separated = [&plate] { return plate.Find("Separator")->Get<UISprite>()->IsEnabled(); };
    const Vector3 tribeLine = tribe.LocalPosition();
    EXPECT_FALSE(title.IsActiveSelf());
    EXPECT_FALSE(tribe.IsActiveSelf());
    EXPECT_FALSE(separated()) << "the name alone";

    auto& players = *PlayerManager::Instance();
    Visitor().Clan = {.EntityId = Visitor().EntityId, .ClanId = "clan-7", .ClanName = "Tide", .RoleId = 2};
    players.PlayerClanChanged.Raise(&Visitor());
    EXPECT_TRUE(tribe.IsActiveSelf());
    EXPECT_EQ(tribe.LocalPosition(), title.LocalPosition()) << "up into the title's line";
    EXPECT_TRUE(separated());

    Visitor().Title._Title = "Surveyor";
    players.PlayerTitleChanged.Raise(&Visitor());
    EXPECT_TRUE(title.IsActiveSelf());
    EXPECT_EQ(tribe.LocalPosition(), tribeLine) << "back below the title";
    Pass(0.2);
    EXPECT_FALSE(plate.Find("Top/Status")->IsActiveSelf()) << "another's plate shows no status icon";

    PlayerFloatingControl* mine = PlateOf(Me());
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->GetNode()->Find("Name")->Get<UILabel>()->GetColor(), Colors::White) << "the player's own name";
    UIManager::FindScript<PlayerFloatingGroup>()->HideLocalPlayer();
    for (int look = 0; look < 3; ++look) {
        Look();
        Pass(0.1);
        EXPECT_FALSE(mine->GetNode()->IsActiveSelf());
        EXPECT_TRUE(plate.IsActiveSelf());
    }
}

} // namespace
} // namespace Tarvish::Testing
