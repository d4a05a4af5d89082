/*
 * Checks how server records turn into players on screen: how they appear, move, change, hide, take
 * clicks and leave, and how the local player itself is replaced, moved and slowed. Records are
 * pushed straight into the client's frontend, or come from a local island that a second client can
 * enter as a visitor. Island and client use different coordinates, so places are converted between
 * world and client positions. Many checks depend on exact waits, because records take effect by
 * the server's clock.
 */
#include "Walker.h"
#include "actors/ObjectIdentifier.h"
#include "actors/ObjectManager.h"
#include "actors/player/PlayerManager.h"
#include "actors/player/WorldLineRenderer.h"
#include "app/GameManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "logic/interaction/InteractionUtil.h"
#include "net/messages/players/Entities.h"
#include "net/messages/session/Developer.h"
#include "net/messages/social/Emotions.h"
#include "render/camera/MainCamera.h"

namespace Tarvish::Testing {
namespace {

class OtherPlayers : public Walker {
protected:
    static PlayerManager& Players() { return *PlayerManager::Instance(); }

    static Messages::AppearPlayer Appearance(const std::string& id) {
        // The newcomer stands where the local player stands, and its id serves as its name too.
        return PlayerManager::CreateAppearPlayer(id, true, id, Terrain::Util::ClientPositionToWorldPosition(Place()));
    }

    template <class Record>
    static void Receive(const Record& record) {
        Connections::Frontend().PushPacket(record);
        // The record is not taken in at once, so time must pass before a test looks. Tests that
        // add up waits have to count these 0.3 seconds.
        RunFor(0.3);
    }

    WorldPosition SavedPosition() const { return Island->Host().AppearPlayer.Move.Movements[0].Path[0].Position; }
};

TEST_F(OtherPlayers, AVisitorWhoRepeatsOurRecordsIsSeenToWalkTheSameWaySmoothly) {
    GoToClearing();
    IslandClient visitor = Island->EnterAsVisitor();
    RunFor(1);
    const Ref<PlayerBehavior> twin = Players().GetPlayer(visitor.EntityId);
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->PlayerName, "Friday");
    // The visitor first goes where we stand, as the map's warp takes it, so that the host believes the steps that it
    // repeats after us: they are steps that it could have walked.
    const Point2 here = Me().CurrentTile();
    visitor.Send(Messages::Cheat{Concat("m ", here.x, " ", here.y)});
    RunFor(1);
    // Drops what has come in so far, so that the counting below starts with fresh records.
    visitor.Take();

    int records = 0;
    std::vector<float> speeds;
    // Frame by frame, the visitor sends our own moves back as its own, and the speed of its figure
    // on our screen is noted.
    const auto relayFor = [&](double seconds) {
        for (double time = 0; time < seconds; time += FrameSeconds) {
            RunFrames();
            for (const auto& move : visitor.Take().All<Messages::Move>()) {
                if (move.EntityId != Me().EntityId) continue;
                ++records;
                visitor.Send(move);
                visitor.Take();
            }
            speeds.push_back(glm::length(twin->CurrentVelocity));
        }
    };
    Hold(KeyCode::W, 0.1);
    relayFor(2);
    // The first two seconds after the step let its last records through; from then on a player at
    // rest must send nothing.
    records = 0;
    relayFor(2);
    EXPECT_EQ(records, 0) << "at rest";

    speeds.clear();
    for (const KeyCode key : {KeyCode::W, KeyCode::D, KeyCode::S, KeyCode::A, KeyCode::W}) {
        Input::Inject::ReleaseAll();
        Input::Inject::Key(key, true);
        relayFor(0.6);
    }
    Look("walking_followed");
    EXPECT_EQ(twin->CurrentAnimKeyName(), "Barehand_Run");
    Input::Inject::ReleaseAll();
    relayFor(2);
    // Five stretches, one for each key pressed, and the stop at the end make six records, give or
    // take one.
    EXPECT_NEAR(records, 6, 1);
    EXPECT_LT(glm::distance(twin->CurrentPosition(), Me().CurrentPosition()), 2);
    EXPECT_EQ(twin->CurrentAnimKeyName(), "Barehand_Stand");

    // The wire rounds positions to whole units, which at 60 frames a second is up to 85 units a second.
    const auto setOff = std::ranges::find_if(speeds, [](float speed) { return speed > 400; });
    // Five keys of 0.6 seconds are 180 frames of running, of which 175 must be steady. The two
    // seconds relayed after the release leave room for the delay before the figure sets off.
    ASSERT_GT(speeds.end() - setOff, 175);
    for (auto speed = setOff; speed != setOff + 175; ++speed) EXPECT_NEAR(*speed, 500, 100) << speed - setOff;
}

TEST_F(OtherPlayers, TheLastStepsReachTheServerBeforeLeavingAndTheNextLandingIsThere) {
    GoToClearing();
    Hold(KeyCode::W, 0.2);
    // Noted before leaving, since the player's place cannot be asked for once the scene is gone.
    const Vector3 left = Terrain::Util::ClientPositionToWorldPosition(Place());
    GameManager::Instance()->MoveToTitle();
    // The island has to work through what the client sent on leaving before its saved position can
    // be compared.
    Island->Process();
    EXPECT_LT(glm::distance(SavedPosition().ToVector3(), left), 2);

    AwaitScene("Title");
    RunFor(1);
    Land();
    EXPECT_LT(glm::distance(Terrain::Util::ClientPositionToWorldPosition(Place()), left), 2);
    EXPECT_EQ(Clip(), "Barehand_Stand");
}

TEST_F(OtherPlayers, TheLocalPlayerComesBackOnItsFloorAndKeepsItsSubscribers) {
    auto again = Appearance(Me().EntityId);
    again.Move.Movements[0].Path[0].Floor = 1;
    again.Move.Movements[0].Path[0].Height = 30;
    again.IsAlive = false;
    // The record carries our own id, so the local player is built anew. This reference turns false
    // once the old one is destroyed.
    const Ref<PlayerBehavior> before = &Me();
    Receive(again);
    EXPECT_FALSE(before);
    EXPECT_TRUE(Me().IsMale());
    EXPECT_EQ(Me().Floor.Value(), 1);
    // A height of 30 gives 230 here, so floor 1 adds 200.
    EXPECT_EQ(Me().CurrentPosition(), Vector3(0, 230, 0));
    EXPECT_EQ(Clip(), "Barehand_Die");

    again.IsAlive = true;
    Receive(again);
    EXPECT_EQ(Clip(), "Barehand_Stand");
}

// A click meets another player where the figure is drawn, standing, sitting or lying on the ground: not an upright
// shape over one who lies down.
TEST_F(OtherPlayers, AClickMeetsThemWhereTheirPoseIsDrawn) {
    GoToClearing();
    // The two numbers are the limits for the top of the collider above the feet: a stander must
    // reach over 150, a sleeper must stay under 70.
    const std::pair<const char*, std::pair<float, float>> poses[] = {
        {"Barehand_Stand", {150, 250}}, {"Barehand_Rest", {60, 150}}, {"Barehand_Sleep", {0, 70}}};
    for (const auto& [clip, tops] : poses) {
        SCOPED_TRACE(clip);
        auto lily = PlayerManager::CreateAppearPlayer(
            "lily", true, "Lily", Terrain::Util::ClientPositionToWorldPosition(Place() + Ahead * 300.0f));
        lily.Move.Movements[0].MotionName = clip;
        Receive(lily);
        RunFor(1.5);
        const Ref<PlayerBehavior> figure = Players().GetPlayer("lily");
        ASSERT_TRUE(figure);
        const Bounds shape = figure->GetNode()->Get<CapsuleCollider>()->WorldBounds();
        const float top = shape.Max.y - figure->CurrentPosition().y;
        EXPECT_GT(top, tops.first);
        EXPECT_LT(top, tops.second);
        // The ray goes through the place where the bone is drawn, so a collider that does not
        // follow the pose would be missed at the head or the leg.
        for (const Shared::Battle::BodyPart part : {Shared::Battle::BodyPart::Head, Shared::Battle::BodyPart::Leg}) {
            const Vector3 drawn = figure->GetBodyPartTransform(part)->Position();
            bool previous = false;
            EXPECT_EQ(InteractionUtil::PickingObject(nullptr, MainCamera::WorldToScreenRay(drawn),
                                                     MainCamera::WorldToScreenPos(drawn), previous),
                      figure->GetNode())
                << static_cast<int>(part);
        }
        // The next pose uses the same id, so this figure has to leave first.
        Receive(Messages::DisappearEntity{.EntityId = "lily"});
    }
}

TEST_F(OtherPlayers, TheyAppearChangeHideAndLeave) {
    std::string events;
    Players().PlayerAppeared.Add(this, [&](PlayerBehavior* player) { events += "+" + player->EntityId; });
    Players().PlayerDisappeared.Add(this, [&](PlayerBehavior* player) { events += "-" + player->EntityId; });
    auto ghost = Appearance("ghost");
    ghost.Display.Invisible = true;
    Receive(ghost);
    Receive(Appearance("ann"));
    // A second appearance of a player already there must not be announced again; the list of
    // events at the end has "+ghost" once.
    Receive(ghost);
    const Ref<PlayerBehavior> ann = Players().GetPlayer("ann"), unseen = Players().GetPlayer("ghost");
    EXPECT_EQ(ann->Life.Get(), 100);
    EXPECT_TRUE(ObjectIdentifier::IsTargetablePlayer(ObjectManager::FindObject("ann")));
    EXPECT_FALSE(ObjectIdentifier::IsTargetablePlayer(ObjectManager::FindObject("ghost")));

    Players().HideOtherPlayers(true);
    // A display record that arrives while others are hidden must not bring the player back into
    // view.
    Receive(ann->Display);
    EXPECT_FALSE(ann->GetVisible());
    Players().HideOtherPlayers(false);
    EXPECT_TRUE(ann->GetVisible());
    EXPECT_FALSE(unseen->GetVisible());
    // The ghost's display is still marked invisible. Addressed to the local player, it must not
    // hide him from himself.
    ghost.Display.EntityId = Me().EntityId;
    ghost.Display.Body = Me().Display.Body;
    ghost.Display.Hair = ghost.Display.Beard.emplace();
    Receive(ghost.Display);
    EXPECT_TRUE(Me().GetVisible());

    // A local island knows no tribes: the records that name one place nobody in it, so they make nobody an ally.
    for (const std::string& id : {ann->EntityId, Me().EntityId}) Receive(Messages::Member{id, "clan", "Gulls", 1});
    EXPECT_FALSE(Me().HasClan());
    EXPECT_FALSE(ObjectIdentifier::IsAlly(ann.Get()));
    EXPECT_FALSE(ObjectIdentifier::IsAlly(unseen.Get()));

    PlayerManager::ShowDrawLine = true;
    // The record for an unknown id has to be passed over, and an invisible player shows no line.
    for (const char* id : {"ann", "ghost", "nobody"}) Receive(Messages::PlayerDrawLine{id, {{{1, 0, 1}}}});
    EXPECT_TRUE(ann->GetWorldLineRenderer().IsDrawing());
    EXPECT_FALSE(unseen->GetWorldLineRenderer().IsDrawing());

    // The change is dated 1.5 seconds ahead. Receive takes 0.3 and the next wait 1.1, so at 1.4
    // life is still 100, and at 1.6 it is 40. The ghost leaves before its own change falls due.
    const double later = Connections::Frontend().GetBufferedServerTime() + 1.5;
    Connections::Frontend().Handle(Messages::Survival{"ann", Gauge::Constant(100, 0, 40)}, {.Time = later});
    Connections::Frontend().Handle(Messages::Survival{"ghost", Gauge::Constant(100, 0, 40)}, {.Time = later});
    Receive(Messages::DisappearEntity{"ghost"});
    RunFor(1.1);
    EXPECT_EQ(ann->Life.Get(), 100);
    RunFor(0.2);
    EXPECT_EQ(ann->Life.Get(), 40);

    GameManager::Instance()->PreReconnect.Raise();
    RunFrames();
    EXPECT_FALSE(ann || unseen);
    // Both figures are gone after the reconnect, yet ann's removal is not announced.
    EXPECT_EQ(events, "+ghost+ann-ghost");
}

TEST_F(OtherPlayers, TheServerSetsThePaceAndThePlace) {
    Receive(Messages::SetBaseMoveSpeed{"other", 100, 100});
    EXPECT_EQ(Controller().MoveSpeed(), 500);
    Receive(Messages::SetBaseMoveSpeed{Me().EntityId, 320, 100});
    EXPECT_EQ(Controller().MoveSpeed(), 320);

    const Point2 tile(Me().CurrentTile().x + 5, Me().CurrentTile().y + 5);
    std::set<std::string> clips;
    Connections::Frontend().PushPacket(Messages::Teleported{tile, PlayerController::TeleportType::Warp});
    // The closing clip is short and comes at no fixed moment, so clips are collected every half
    // second, for five seconds at most.
    for (int frame = 0; frame < 10 && !clips.contains("Warp_End"); ++frame) {
        Look();
        RunFor(0.5);
        clips.insert(Clip());
    }
    EXPECT_EQ(Me().CurrentTile(), tile);
    EXPECT_TRUE(clips.contains("Warp_End"));
}

TEST(PlayerAvatars, VoicesAndClipsGoByTheirPlainNames) {
    // Voice 0 gives 01, while 12 keeps its number, so this is not a plain shift by one.
    EXPECT_EQ(PlayerManager::GetVoiceSoundSwitch(false, 0).State, "Female01");
    EXPECT_EQ(PlayerManager::GetVoiceSoundSwitch(true, 12).State, "Male12");

    const auto fine = std::make_shared<AnimationClip>();
    fine->Name = "M_Run@HQ";
    const std::vector<std::shared_ptr<AnimationClip>> clips{nullptr, fine};
    // Empty entries are skipped, and the key loses the "@HQ" ending while the clip stays the same
    // object.
    EXPECT_EQ(PlayerManager::GetPlayerClips(clips), (PlayerManager::NamedClips{{"M_Run", fine}}));
}

} // namespace
} // namespace Tarvish::Testing
