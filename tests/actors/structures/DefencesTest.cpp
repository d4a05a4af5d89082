/*
 * Runs towers and catapults through shooting, lighting, reloading, turning, damage and
 * destruction, and checks what can be seen and heard of them. Each test builds a structure from a
 * model, with a Defensive part where the tower has to shoot or light, and lets a few frames pass
 * so that the models below it are ready. State is changed on the structure or its parts, and the
 * result is read from the nodes, the posted sounds or the projectiles. Unlike a bare
 * ProjectileController, the tower moves its own bolts, so running the game is enough.
 */
#include "actors/model/props/SearchLight.h"
#include "actors/projectiles/ProjectileController.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/parts/CatapultMagazine.h"
#include "actors/structures/parts/Defensive.h"
#include "actors/vehicles/VehicleCatapult.h"
#include "app/assets/AssetBundleManager.h"
#include "audio/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "logic/combat/DamageableEntity.h"
#include "net/Connections.h"
#include "support/client/TargetDummy.h"
#include "support/engine/Sandbox.h"
#include "ui/screens/combat/alerts/CatapultRangeView.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

/// Something for the tower to shoot at, standing where its node is.
std::shared_ptr<Testing::TargetDummy> MarkAt(Node* node) {
    return std::make_shared<Testing::TargetDummy>(
        *node, Testing::TargetDummy::Looks{.Id = "mark", .TypeId = 2001, .Name = "Mark", .Height = 100});
}

class Defences : public testing::Test {
protected:
    Defences() {
        AssetBundleManager::Instance()->Initialize();
        Templates::Instantiate("render/effects");
    }

    /// A structure with the part, and its model below it.
    Artifact& Structure(std::unique_ptr<ArtifactComponent> part, std::string_view model = {}) {
        Node* node = Node::Create("Structure");
        auto* structure = node->Add<Artifact>();
        if (!model.empty()) Templates::Instantiate(model, node);
        // A null part is allowed: the catapult tests pass none, because their VehicleCatapult
        // comes with the model.
        if (part) structure->AddArtifactComponent(std::move(part));
        return *structure;
    }

    /// Loads the sound banks and listens where the camera would, so that the structures' sounds are heard.
    static void LoadSounds() {
        SoundManager::Instance()->Initialize();
        // Waits for the banks, but for no more than 200 frames, so that banks which never finish
        // loading cannot hang the run.
        for (int frame = 0; frame < 200 && SoundManager::Instance()->BankLoadState() != SoundBanksLoader::State::Loaded;
             ++frame)
            Testing::RunFrames();
        Node* listener = Node::Create("Listener");
        listener->Add<SoundListener>();
        SoundManager::SetListenerObject(listener);
    }
};

TEST_F(Defences, ATowerLoosesItsBoltSoThatItArrivesWithTheDamage) {
    Artifact& tower = Structure(std::make_unique<Defensive>(), "Models/Prop/facility/defence/defence_tower_01");
    auto& turret = *tower.GetArtifactComponent<Defensive>();
    ProjectileController& bolts = turret.GetProjectileController();
    // The aim basis and the bolts are used only after these frames, which give the model time to
    // load.
    Testing::RunFrames(3);
    EXPECT_NEAR(turret.AimBasis()->Position().y, Defensive::AimHeight, 0.01) << "at the top of the tower";
    Node* target = Node::Create("Target");
    target->SetPosition(turret.AimBasis()->Position() + Vector3(300, 0, 0));

    turret.ShootProjectile(Connections::Frontend().GetBufferedServerTime() + 1);
    Testing::RunFor(0.5);
    EXPECT_TRUE(bolts.Projectiles().empty()) << "nothing to shoot at: nothing is shot";

    bolts.SetTarget(MarkAt(target), Shared::Battle::BodyPart::Body, false);
    // The bolt flies 300 units at 1,500 a second: it leaves 0.8 s before the damage, a second from now.
    turret.ShootProjectile(Connections::Frontend().GetBufferedServerTime() + 1);
    // Still 0.1 s short of the moment the bolt has to leave. The next wait takes the clock to 0.9
    // s, past the launch, and the one after it to 1.15 s, past the arrival.
    Testing::RunFor(0.7);
    EXPECT_TRUE(bolts.Projectiles().empty());
    Testing::RunFor(0.2);
    ASSERT_EQ(bolts.Projectiles().size(), 1u);
    Testing::RunFor(0.25);
    EXPECT_GT(bolts.Projectiles().front()->HitTime, 0) << "the tower moves its bolts itself";

    bolts.SetTarget(MarkAt(target), Shared::Battle::BodyPart::Body, false);
    // The damage lies a second in the past, so no flight time can be fitted in before it. The
    // first bolt is still on the list, which makes two.
    turret.ShootProjectile(Connections::Frontend().GetBufferedServerTime() - 1);
    Testing::RunFrames(1);
    EXPECT_EQ(bolts.Projectiles().size(), 2u) << "a damage already past is shot at once";
}

TEST_F(Defences, ATowersLampLightsOnlyWhatCombatKnows) {
    Artifact& tower = Structure(std::make_unique<Defensive>(), "Models/Prop/facility/defence/defence_tower_01");
    // Inactive nodes are included, so the lamp is found even while it is switched off.
    auto* lamp = tower.GetNode()->GetInChildren<SearchLight>(Inactive::Include);
    ASSERT_TRUE(lamp);
    Node* body = Node::Create("Body");
    // The offset is 500 long, as 400 and 300 are the short sides of a right triangle. The beam's
    // scale is checked against that length.
    body->SetPosition(lamp->GetNode()->Position() + Vector3(400, -300, 0));
    lamp->SetTarget(body);
    Testing::RunFrames(1);
    EXPECT_TRUE(lamp->IsOn());
    EXPECT_TRUE(lamp->GetNode()->Find("Beam")->IsActiveSelf()) << "its beam shows";
    EXPECT_NEAR(lamp->GetNode()->LocalScale().x, 500, 0.5) << "and reaches the body";
    // No frame runs between this call and the checks, so the lamp and its beam have to go off
    // inside the call itself.
    lamp->SetEnemy("nobody-known");
    EXPECT_FALSE(lamp->IsOn()) << "a fighter that combat does not know switches it off at once";
    EXPECT_FALSE(lamp->GetNode()->Find("Beam")->IsActiveSelf());
}

TEST_F(Defences, ACatapultShowsItsStonesAndItsCrewTurnsItsBody) {
    LoadSounds();
    Artifact& structure = Structure(nullptr, "Models/Prop/facility/defence/turret_catapult_01");
    // Set before the first frame runs, so that the magazine finds three stones when it loads and
    // takes them as its starting count.
    structure.ArtifactState.Catapult = Messages::CatapultState{.RemainedProjectilesSize = 3, .MaxProjectilesSize = 10};
    auto* catapult = structure.GetNode()->GetInChildren<VehicleCatapult>();
    ASSERT_TRUE(catapult);
    int inserts = 0;
    // Counts only the insert sound among the events posted on this structure. The count is reset
    // for each step below.
    Audio::Posted().Add(structure.GetNode(),
                        [&](std::string_view event) { inserts += event == "sfx_catapult_insert"; });
    Testing::RunFrames(3);
    ASSERT_TRUE(catapult->Magazine()) << "the magazine's model is loaded at the start";
    Node* magazine = catapult->Magazine()->GetNode();
    const auto shown = [&] {
        // At most one of the two nodes shows: with ten as the maximum, three and four stones show
        // Many, five shows Full, and none shows neither.
        return std::pair{magazine->Find("Many")->IsActiveSelf(), magazine->Find("Full")->IsActiveSelf()};
    };
    EXPECT_EQ(shown(), std::pair(true, false));
    // The sound belongs to a rise in the count: 3 to 4 plays it, 4 to 3 does not, and 3 to 5 plays
    // it once for both stones.
    EXPECT_EQ(inserts, 0) << "the count found at loading is no reload";
    // Counts in turn: the stones shown, and whether a stone was heard going in.
    for (const auto& [count, many, full, inserted] : {std::tuple{4, true, false, true},
                                                      {3, true, false, false},
                                                      {5, false, true, true},
                                                      {0, false, false, false}}) {
        inserts = 0;
        structure.ArtifactState.Catapult->RemainedProjectilesSize = count;
        // Changing the state alone is not relied on: the catapult is told to read the new count.
        catapult->UpdateRemainedProjectiles();
        Testing::RunFrames();
        EXPECT_EQ(shown(), std::pair(many, full)) << count << " stones";
        EXPECT_EQ(inserts, inserted ? 1 : 0) << count << " stones";
        EXPECT_EQ(catapult->RemainedProjectiles(), count);
    }

    catapult->TurnToYaw(270);
    // Yaw turns from z towards x, so the forward vector is (sin 270, 0, cos 270) = (-1, 0, 0).
    const Vector3 facing = catapult->Body()->Forward();
    EXPECT_NEAR(facing.x, -1, 0.01) << "a yaw of 270 throws west";
    EXPECT_NEAR(facing.z, 0, 0.01);
}

TEST_F(Defences, AnotherPlayersCatapultLeavesTheReachOfOnesOwnAlone) {
    // This template brings in the range view that the test fetches through its Instance further
    // down.
    Templates::Instantiate("ui/screens/combat/in_game");
    Artifact& structure = Structure(nullptr, "Models/Prop/facility/defence/turret_catapult_01");
    structure.ArtifactState.Catapult = Messages::CatapultState{.RemainedProjectilesSize = 3, .MaxProjectilesSize = 10};
    auto* theirs = structure.GetNode()->GetInChildren<VehicleCatapult>();
    ASSERT_TRUE(theirs);
    Testing::RunFrames(3);
    // The player mans a catapult of their own, which stands ready: waves 1.6 s long, 0.8 s apart.
    CatapultRangeView& view = *CatapultRangeView::Instance();
    view.Show({}, 300, 1500);
    view.ShowWave(true);
    Testing::RunFrames(2);
    theirs->SetState(VehicleCatapult::CatapultState::Turn);
    // Three seconds outlast the first wave of 1.6 s, so a ratio above zero has to come from a
    // later one. That fails if the other catapult's turning stopped the view.
    Testing::RunFor(3);
    EXPECT_GT(view.WaveRatio(), 0) << "the next wave of one's own runs while another catapult turns";

    view.ShowWave(false);
    // Gives a wave that is already running time to finish. The ratio must be zero before the other
    // catapult changes state, or a wave started by it could not be told from an old one.
    Testing::RunFor(2.5);
    ASSERT_EQ(view.WaveRatio(), 0);
    theirs->SetState(VehicleCatapult::CatapultState::Stand);
    Testing::RunFor(0.5);
    EXPECT_EQ(view.WaveRatio(), 0) << "another catapult standing ready starts no wave of one's own";
}

// A wooden defence has its own hit and crash on top of what every structure shows: dust and a crack from its timbers
// when struck, and its beams coming down a moment after it has crashed.
TEST_F(Defences, AStruckDefenceSplintersAndItsBeamsComeDownAfterItCrashes) {
    LoadSounds();
    for (std::string_view model : {"turret_catapult_01", "defence_tower_01"}) {
        SCOPED_TRACE(model);
        Artifact& structure = Structure(nullptr, Concat("Models/Prop/facility/defence/", model));
        std::vector<std::string> heard;
        // Each pass listens to its own structure, so sounds from the model before it do not count.
        Audio::Posted().Add(structure.GetNode(), [&](std::string_view event) { heard.emplace_back(event); });
        structure.OnTakeDamage({.Value = 5}, "");
        Testing::RunFrames(2);
        EXPECT_THAT(heard, testing::Contains("sfx_trap_basket_break"));
        EXPECT_NE(Scene::FindNamed("FX_Dust_01"), nullptr);

        // Clears what the hit left behind, so the checks below see only the sounds of the crash.
        heard.clear();
        structure.SetDestroyed();
        Testing::RunFrames(2);
        EXPECT_THAT(heard, testing::Not(testing::Contains("Prop_tree_fallground_01"))) << "the beams wait";
        // The beams' sound has to fall after the first two frames and before these 0.7 s are over,
        // which leaves the exact delay open.
        Testing::RunFor(0.7);
        EXPECT_THAT(heard, testing::Contains("Prop_tree_fallground_01"));
        const Node* beams = Scene::FindNamed("FX_Prop_Tree_Fallground_01");
        ASSERT_NE(beams, nullptr);
        EXPECT_TRUE(beams->IsActive());
        // The listener writes into a vector that ends with this pass, so the structure must post
        // nothing afterwards. The extra frame lets the destruction take effect before the next
        // model is built.
        structure.GetNode()->Destroy();
        Testing::RunFrames();
    }
}

} // namespace
} // namespace Tarvish
