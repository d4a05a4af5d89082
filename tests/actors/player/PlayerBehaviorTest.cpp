/*
 * Drives a player made in a sandbox through its motions, equipment, clothes, gauges, drawn lines
 * and music, and reads back what the figure shows. Loads, fades and timers need simulated time, so
 * most tests make a request, run frames or seconds, and then look. Where a limit matters, the
 * checks stand shortly before and after it.
 */
#include "actors/player/PlayerBehavior.h"

#include "actors/animation/PlayerAnimationClipInfo.h"
#include "actors/character/ChatableBase.h"
#include "actors/model/RootMotionExporter.h"
#include "actors/player/RidingStabilizer.h"
#include "actors/player/WorldLineRenderer.h"
#include "audio/music/MusicManager.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "logic/music/Music.h"
#include "net/Connections.h"
#include "net/messages/music/Music.h"
#include "net/messages/players/Survival.h"
#include "net/messages/social/Emotions.h"
#include "support/client/Players.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using Testing::RunFor;
using Testing::RunFrames;

const std::string Axe = "Models/Equipment/Melee/axe_onehand_stone.fbx";
const std::string Hammer = "Models/Equipment/Melee/hammer_onehand_stone.fbx";

// Being an Owner lets the fixture pass itself as the subscriber when a test adds a handler.
class Player : public testing::Test, public Owner {
protected:
    // The camera comes first, as a player out of view holds its clips back.
    void SetUp() override {
        Testing::MakeCamera();
        _player = &Testing::MakePlayer();
        RunFrames(2);
    }

    /// The name of the model in the hand, once loads have had their time.
    std::string Held() {
        // Asking takes 0.4 seconds of simulated time, so the running clip moves on with each call.
        RunFor(0.4);
        const Node* holder = _player->MeshObjectTransform()->Find("Equipment");
        // Exactly one child is asked for: an empty hand gives an empty name, and so do two models
        // at once.
        return holder && holder->ChildCount() == 1 ? holder->Child(0)->Name : "";
    }

    Ref<PlayerBehavior> _player;
};

TEST_F(Player, AClipBecomesCurrentAfterItsFade) {
    _player->PlayMotionForcely("Barehand_Run");
    // The tag follows the request at once, while the current clip info still names the old clip
    // until the fade is over.
    EXPECT_TRUE(_player->HasAnimTag(PlayerAnimationClipTag::Run));
    EXPECT_EQ(_player->CurrentPlayerClipInfo()->Clip, "Barehand_Stand");
    RunFor(0.2);
    EXPECT_EQ(_player->CurrentPlayerClipInfo()->Clip, "Barehand_Run");

    // An unknown clip is refused and leaves the running one alone, whereas an unknown state below
    // falls back to standing.
    EXPECT_FALSE(_player->TryPlayClip({.Clip = "Moonwalk"}));
    EXPECT_EQ(_player->CurrentAnimClipName(), "M_Barehand_Run");
    _player->PlayStateForcely("NoSuchState");
    EXPECT_EQ(_player->CurrentAnimKeyName(), "Barehand_Stand");
}

TEST_F(Player, KeepsAClipWhileUnseenUnlessItIsDead) {
    // Far enough away to be out of the camera's view.
    _player->SetCurrentPosition({9000, 0, 0});
    RunFrames(2);
    _player->PlayMotionForcely("Emotion_Wave");
    RunFrames(3);
    EXPECT_FALSE(_player->Anim()->IsPlaying("M_Emotion_Wave"));
    _player->SetCurrentPosition({});
    RunFrames(3);
    // The wave asked for out of view was remembered and starts once the player is seen again.
    EXPECT_TRUE(_player->Anim()->IsPlaying("M_Emotion_Wave"));

    _player->SetCurrentPosition({9000, 0, 0});
    _player->SetAlive(false);
    RunFrames(2);
    // For a dead player the clip must run even out of view. A head under 40 units high shows that
    // the figure really fell.
    _player->PlayStateForcely("Die");
    RunFor(2);
    EXPECT_LT(_player->FindTransformByName("Bip001_Head")->Position().y, 40) << "and stays down";
}

TEST_F(Player, ANewSeriesOfClipsEndsTheOneBefore) {
    _player->PlayMotionsForcely(1, {"Avatar_Jump", "Emotion_Bow"});
    // Replaces the whole series above, so the bow never comes. The unknown first clip is skipped,
    // and the nod gives way to the rest between 1.2 and 1.4 seconds.
    _player->PlayMotionsForcely(1, {"Unknown", "Avatar_Head_nod", "Barehand_Rest"});
    RunFor(1.2);
    EXPECT_EQ(_player->CurrentAnimKeyName(), "Avatar_Head_nod");
    RunFor(0.2);
    EXPECT_EQ(_player->CurrentAnimKeyName(), "Barehand_Rest");
}

TEST_F(Player, StaysOverItsPositionThroughADashAndAfterIt) {
    // The first dash is cut off by a run after 36 frames, the second gets 60 and ends in standing.
    // Both ways out could make the figure jump.
    for (const auto& [clip, frames] :
         {std::pair("Barehand_Dash", 36), {"Barehand_Run", 30}, {"Barehand_Dash", 60}, {"Barehand_Stand", 30}}) {
        _player->PlayMotionForcely(clip);
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            // Checked in every frame, since a slip at a change of clips may last for one frame
            // only.
            ASSERT_NEAR(_player->Bip001Transform()->Position().z, 0, 1) << clip << " " << frame;
        }
    }
}

TEST_F(Player, ItsModelNamesTheBoneThatCarriesItsRootMotion) {
    const auto* exporter = _player->GetNode()->Get<RootMotionExporter>();
    ASSERT_TRUE(exporter);
    const Node* root = _player->RootMotionTransform();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name, exporter->RootMotionBoneName);
}

TEST_F(Player, TheBackStabilizerBlendsOutOverHalfASecondBeforeItTurnsOff) {
    auto* stabilizer = _player->GetNode()->Get<RidingStabilizer>();
    ASSERT_TRUE(stabilizer);
    stabilizer->SetActive(true);
    RunFor(0.6);
    ASSERT_TRUE(stabilizer->IsEnabled());
    // SetActive(false) only starts the blend. At 0.4 seconds it is still going, and at 0.6 the
    // half second has passed and the component is off.
    stabilizer->SetActive(false);
    RunFor(0.4);
    EXPECT_TRUE(stabilizer->IsEnabled()) << "still blending out";
    RunFor(0.2);
    EXPECT_FALSE(stabilizer->IsEnabled());
}

TEST_F(Player, AHeldToolFollowsTheHandAndOnlyTheLastRequestCounts) {
    _player->ChangeEquipment(Hammer);
    // Asked for before the hammer can have loaded. If the hammer came in later as well, Held()
    // would find two models and return an empty name.
    _player->ChangeEquipment(Axe);
    EXPECT_EQ(Held(), "axe_onehand_stone");
    _player->ChangeEquipment(Hammer);
    _player->ChangeEquipment(Axe);
    _player->PlayMotionForcely("Onehand_Chop");
    EXPECT_EQ(Held(), "axe_onehand_stone");
    // The tip must lie 52 units along the hand's aim axis in the middle of a chop, so it moves
    // with the hand and not with the figure.
    EXPECT_LT(glm::distance(_player->WeaponTipTransform()->Position(), _player->AimBasis()->ToWorld({0, 0, 52})), 0.1f);

    _player->ChangeEquipment("Models/Equipment/lost.fbx");
    EXPECT_EQ(Held(), "");
    // With nothing in the hand the tip falls back to the model's own transform, so callers still
    // get a node.
    EXPECT_EQ(_player->WeaponTipTransform(), _player->MeshObjectTransform());
    Testing::TakeErrors();
}

TEST_F(Player, AMotionsEquipmentLastsOneClip) {
    _player->ChangeEquipment(Axe);
    // The hammer is only set aside here: the axe stays in the hand until the next clip starts.
    _player->ReserveMotionEquipment(Hammer, {});
    EXPECT_EQ(Held(), "axe_onehand_stone");
    // The chop uses up the reserved hammer and the run brings the axe back. Swimming empties the
    // hand without forgetting the axe, which returns on standing.
    for (const auto& [clip, held] : {std::pair("Onehand_Chop", "hammer_onehand_stone"),
                                     {"Onehand_Run", "axe_onehand_stone"},
                                     {"Water_Swim", ""},
                                     {"Onehand_Stand", "axe_onehand_stone"}}) {
        _player->PlayMotionForcely(clip);
        EXPECT_EQ(Held(), held) << clip;
    }
}

TEST_F(Player, ChangingClothesPutsThemBackEvenWhenCutShort) {
    _player->Display.DefaultBody = "Models/PC/Male/Body/m_body_nothing.FBX";
    Testing::Dress(*_player, 3);
    // Display.Body has to name what is worn, as the end of the dressing clip is checked against
    // it.
    _player->Display.Body = _player->GetCostumeName(CostumeType::Body);
    const ItemColor dyes = _player->GetCostumeColor(CostumeType::Body);

    _player->PlayMotionForcely("Avatar_Dress");
    RunFor(0.6);
    EXPECT_EQ(_player->GetCostumeName(CostumeType::Body), _player->Display.DefaultBody);
    // Cuts the dressing short while the default body is still on. The costume must return with its
    // dyes, not just its mesh.
    _player->PlayMotionForcely("Barehand_Run");
    RunFor(0.2);
    EXPECT_EQ(_player->GetCostumeName(CostumeType::Body), _player->Display.Body);
    EXPECT_EQ(_player->GetCostumeColor(CostumeType::Body), dyes);
}

TEST_F(Player, BodySizeIsClampedAndTheHeadMakesUpForIt) {
    EXPECT_EQ(_player->ChangeBodySize(2), 1.1f);
    RunFrames();
    // The head's world scale is 0.99 while the body's is 1.1, so the head is scaled by 0.9 to make
    // up for it.
    EXPECT_FLOAT_EQ(_player->GetBodyPartTransform(Shared::Battle::BodyPart::Head)->WorldScale().y, 0.99f);
    // NaN ends at the lower bound. Comparisons with NaN are false, so a plain clamp would let it
    // through.
    EXPECT_EQ(_player->ChangeBodySize(NAN), 0.85f);
}

TEST_F(Player, ItsSuccessorAsLocalPlayerTakesItsSubscribers) {
    std::string heard;
    PlayerBehavior::SetLocalPlayer(_player);
    _player->Died.Add(this, [&] { heard += "died "; });
    _player->MotionConditionChanged.Add(this, [&] { heard += "condition "; });
    _player->Floor.Changed.Add(this, [&] { heard += "floor "; });

    auto& successor = Testing::MakePlayer(false);
    PlayerBehavior::SetLocalPlayer(&successor);
    // Clearing the local player leaves the subscribers with the successor, which goes on being
    // heard below.
    PlayerBehavior::SetLocalPlayer(nullptr);
    // The former local player has handed its subscribers over, so its death goes unheard.
    _player->SetAlive(false);
    successor.SetAlive(false);
    successor.SetAlive(false);
    successor.Floor = 1;
    successor.SetWeaponData({.WeaponFramework = "bow"});
    // Differs from the framework above in case only, which does not count as a change.
    successor.SetWeaponData({.WeaponFramework = "BOW"});
    EXPECT_EQ(heard, "died condition floor condition ");
    EXPECT_TRUE(successor.GetChatableBase().IsLocalPlayer());
}

TEST_F(Player, SurvivalGaugesWaitForTheirFirstMap) {
    int initialized = 0;
    _player->SurvivalGaugeInitialized.Add(this, [&] { ++initialized; });
    const auto gauge = [](float value) { return Gauge::Constant(100, 0, value); };

    // No map has come yet, so this update is dropped and stamina stays none.
    _player->UpdateSurvivalGauges({.Updated = {{"stamina", gauge(1)}}});
    _player->SetSurvivalGauge(gauge(10), std::nullopt);
    EXPECT_TRUE(_player->Stamina().IsNone());
    // Life is given twice, as 20 on its own and as 30 in the map, and the map's value wins.
    _player->SetSurvivalGauge(gauge(20), CharacterBehavior::Gauges{{"life", gauge(30)}, {"stamina", gauge(40)}});
    EXPECT_EQ(_player->GetGauge("life"), gauge(30));
    _player->SetSurvivalGauge(gauge(50), std::nullopt);
    EXPECT_EQ(initialized, 2);

    // An update touches only the gauges it names: life reaches the Life member, fatigue is added,
    // and stamina is taken out.
    _player->UpdateSurvivalGauges({.Updated = {{"life", gauge(60)}, {"fatigue", gauge(70)}}, .Removed = {"stamina"}});
    EXPECT_EQ(_player->Life, gauge(60));
    EXPECT_EQ(_player->Fatigue(), gauge(70));
    EXPECT_TRUE(_player->Stamina().IsNone());
}

TEST_F(Player, KnowsItsTileAndItsSpeed) {
    int tileChanges = 0;
    _player->TileChanged.Add(this, [&] { ++tileChanges; });
    // Each step of 10 units is followed by one frame. At 60 frames a second that makes the 600
    // units a second expected below. The way from 0 to 300 crosses one tile border.
    for (int frame = 1; frame <= 30; ++frame, RunFrames()) _player->SetCurrentPosition({10.0f * frame, 0, 0});
    EXPECT_EQ(tileChanges, 1);
    EXPECT_NEAR(_player->CurrentVelocity.x, 600, 1);
    // A single frame without a new position is enough to end the movement.
    RunFrames();
    EXPECT_FALSE(_player->IsMoving.Value());
}

TEST_F(Player, AnotherPlayersLinesAreCheckedBoundedAndFade) {
    const auto pointsShown = [] {
        std::size_t count = 0;
        for (const auto* line : Scene::FindAll<LineRenderer>()) count += line->Points.size();
        return count;
    };
    // Wraps to the largest unsigned value, a time that is not reached.
    const std::uint64_t never = -1;
    _player->AddDrawLineBuffer(std::vector<Messages::DrawLineBase>{
        {{1, 0, 1}, 0}, {{NAN, 0, 1}, 0}, {{2, 0, 1}, 0}, {{3, 0, 1}, never}, {{4, 0, 1}, 0}});
    RunFor(2);
    // The NaN point is left out, and the point that never falls due holds back the one behind it,
    // which leaves the points at 1 and 2.
    EXPECT_EQ(pointsShown(), 2u);

    // A flood of 100,000 points must be cut to a bounded number, so that one message can't fill
    // the scene with lines.
    _player->AddDrawLineBuffer(std::vector<Messages::DrawLineBase>(100'000, {{5, 0, 5}, 0}));
    RunFrames();
    EXPECT_GT(pointsShown(), 1000u);
    EXPECT_LT(pointsShown(), 3000u);
    RunFor(12.1);
    EXPECT_FALSE(_player->GetWorldLineRenderer().IsDrawing());
}

TEST_F(Player, AStrokeGoesOnInPiecesOfNinetyNinePointsThatFadeAfterTenSeconds) {
    WorldLineRenderer& lines = _player->GetWorldLineRenderer();
    const auto pieces = [] {
        std::vector<LineRenderer*> shown = Scene::FindAll<LineRenderer>();
        // Longest first, so a full piece comes before the one still being drawn.
        std::ranges::sort(shown, std::greater(), [](const LineRenderer* line) { return line->Points.size(); });
        return shown;
    };
    lines.AddLinePoint({0, 0, 0});
    ASSERT_EQ(pieces().size(), 1u);
    EXPECT_EQ(pieces()[0]->Points.size(), 1u) << "one point draws nothing yet";
    // Points 0 to 98 fill the first piece with 99. The second opens with 98 again and then takes
    // 99, which closes the gap between them.
    for (int point = 1; point < 100; ++point) lines.AddLinePoint({point, 0, 0});
    ASSERT_EQ(pieces().size(), 2u);
    EXPECT_EQ(pieces()[0]->Points.size(), 99u);
    EXPECT_EQ(pieces()[1]->Points, (std::vector<Vector3>{{98, 0, 0}, {99, 0, 0}})) << "it goes on without a gap";

    RunFor(11);
    // All points were added at the same moment. The fade runs from 10 to 12 seconds, so at 11 the
    // alpha is half.
    for (const LineRenderer* piece : pieces()) EXPECT_NEAR(piece->Tint.a, 0.5f, 0.02f);
    EXPECT_TRUE(lines.IsDrawing());
    RunFor(1.1);
    EXPECT_TRUE(pieces().empty());
    EXPECT_FALSE(lines.IsDrawing());
}

TEST_F(Player, ASecondPerformanceThatCannotStartEndsTheFirst) {
    // The timbre "piano" is found in two steps: this content maps it to a midi event, and the bank
    // below defines that event. Both are in place before the music template is made.
    Testing::WriteContent("music.xml", R"(<Node><MusicManager><instruments>
        <Item id="piano" midi-event="midi_test_piano"/></instruments></MusicManager></Node>)");
    Audio::LoadBank(
        R"(<Bank><events><Item key="midi_test_piano"><layers><Item program="0"/></layers></Item></events></Bank>)",
        "instruments");
    Templates::Instantiate("music");
    RunFrames();
    const double now = Connections::Frontend().GetBufferedServerTime();
    Messages::Music song = Logic::Music::Music::CreateFromMML({"t120 l4 cdefgab>c"})->ToMessage();
    // Long enough that the song can't end by itself during the test.
    song.Duration = 30;

    _player->SetMusician(Messages::Musician{.Music = song, .PlayedAt = now, .Timbre = "piano"});
    ASSERT_TRUE(_player->IsPlayingMusic());
    // The same song but for its data, so the data alone keeps the second performance from
    // starting.
    Messages::Music unreadable = song;
    unreadable.Data = Bytes{1, 2, 3};
    _player->SetMusician(Messages::Musician{.Music = unreadable, .PlayedAt = now + 1, .Timbre = "piano"});
    EXPECT_FALSE(_player->IsPlayingMusic()) << "the first was stopped for the second";
}

} // namespace
} // namespace Tarvish
