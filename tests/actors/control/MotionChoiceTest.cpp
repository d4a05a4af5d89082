/*
 * Walks the player character through requests, fatigue, sleep, riding, death and hits, and checks
 * which animation clip it shows. Most steps change some state, let time run and compare the name
 * of the current clip, so the lengths of the waits are part of what is tested. Deaths, revivals
 * and hits come in as server records with a time on the server's clock, which decides when they
 * take effect. The root motion test at the end needs no world and checks plain sums.
 */
#include "Walker.h"
#include "actors/animation/PlayerAnimationClipInfo.h"
#include "actors/vehicles/Driver.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "logic/combat/CombatSystem.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/players/Revival.h"
#include "render/screen/CustomColorCorrectionEffect.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

class MotionChoice : public Walker {
protected:
    // Waits first and reads afterwards, so the times of successive calls add up.
    static std::string ClipAfter(double seconds) {
        RunFor(seconds);
        return Clip();
    }
};

TEST_F(MotionChoice, RequestsLastAsLongAsTheyWereAskedFor) {
    GoToClearing();
    // A request without a time plays its clip through once: it still shows after one second and is
    // over after two.
    Motions().Motion("Emotion_Clap");
    EXPECT_EQ(ClipAfter(1), "Emotion_Clap");
    EXPECT_EQ(ClipAfter(1), "Barehand_Stand") << "once";

    // The older request keeps counting while the newer one covers it. Sit is asked for 4 seconds,
    // Stand covers it from 0.5 to 1.5, Sit shows again at 2.0 and is over at 4.2.
    Motions().Motion("Craft_Sit", {.Time = 4});
    EXPECT_EQ(ClipAfter(0.5), "Craft_Sit");
    Motions().Motion("Craft_Stand", {.Time = 1});
    EXPECT_EQ(ClipAfter(0.5), "Craft_Stand");
    EXPECT_EQ(ClipAfter(1), "Craft_Sit") << "the older one goes on";
    EXPECT_EQ(ClipAfter(2.2), "Barehand_Stand");

    // Sixty seconds cannot run out within the test, so it must be the step that ends the sitting.
    Motions().Motion("Craft_Sit", {.Time = 60});
    RunFor(0.2);
    Hold(KeyCode::W, 0.1);
    EXPECT_EQ(ClipAfter(0.1), "Barehand_Stand") << "walking off drops it";

    Motions().Motion("Barehand_Run");
    EXPECT_EQ(ClipAfter(0.1), "Barehand_Stand") << "no running on the spot";

    // While refreshing is prohibited a plain request is ignored, and one with ForceTransition
    // still gets through.
    Controller().IsProhibitAnimRefresh = true;
    Motions().Motion("Emotion_Bow");
    EXPECT_EQ(ClipAfter(0.1), "Barehand_Stand");
    Motions().Motion("Emotion_Bow", {.ForceTransition = true});
    EXPECT_EQ(ClipAfter(0.1), "Emotion_Bow");
}

TEST_F(MotionChoice, ConditionsPickTheClipOfAState) {
    Motions().SetFatigueEffect("cold");
    EXPECT_EQ(ClipAfter(0.1), "Barehand_Stand_Cold");
    // The cold is still on here, so this shows that the battle stance outranks it.
    Motions().IsBattleStand = true;
    EXPECT_EQ(ClipAfter(0.1), "Barehand_Stand_Battle");
    Motions().SetFatigueEffect("");
    Motions().IsBattleStand = false;
    EXPECT_EQ(ClipAfter(0.1), "Barehand_Stand");

    Controller().Sleep(true);
    EXPECT_EQ(ClipAfter(0.1), "Barehand_Rest_Begin");
    EXPECT_EQ(ClipAfter(1.5), "Barehand_Sleep");
    Controller().Sleep(false);
    EXPECT_EQ(ClipAfter(0.1), "Barehand_Stand");

    ASSERT_TRUE(Me().Driver);
    // The driver must be riding before Mount, so that the mounting clip can pass on to the mounted
    // stand by itself.
    Me().Driver->SetIsRiding(true);
    Motions().Mount();
    EXPECT_EQ(ClipAfter(0.1), "Ride_Mount");
    EXPECT_EQ(ClipAfter(1), "Ride_Stand_Mount");
    Motions().DisMount(false);
    EXPECT_EQ(ClipAfter(0.1), "Ride_DisMount");
    EXPECT_EQ(ClipAfter(1), "Barehand_Stand");
}

TEST_F(MotionChoice, TheDeadCryOutAndLieStillUntilTheyAreRevived) {
    GoToClearing();
    std::vector<std::string> heard;
    Audio::Posted().Add(this, [&](std::string_view event) { heard.emplace_back(event); });
    // A hit of no damage makes no sound, so these two calls leave a single v_damage_exception in
    // the list.
    Me().OnTakeDamage({.Value = 0}, {});
    Me().OnTakeDamage({.Value = 3}, {});
    auto& frontend = Connections::Frontend();
    // The death is dated 0.3 seconds ahead: at 0.2 the character still runs, at 0.5 it lies dead.
    frontend.PushPacket(Messages::EntityDied{Me().EntityId, frontend.GetPredictedServerTime() + 0.3});
    Input::Inject::Key(KeyCode::W, true);
    EXPECT_EQ(ClipAfter(0.2), "Barehand_Run");
    EXPECT_EQ(ClipAfter(0.3), "Barehand_Die");
    EXPECT_EQ(CustomColorCorrectionEffect::Instance()->NightEffectMin, 1);
    // Steps and the clearing's ambience, which may begin meanwhile, are not the character's voice.
    std::erase_if(heard,
                  [](const std::string& event) { return event == "footstep" || event.starts_with("ambience_"); });
    EXPECT_THAT(heard, testing::ElementsAre("v_damage_exception", "v_die_exception")) << "in its own voice, once each";
    RunFor(1);
    EXPECT_THAT(heard, testing::Contains("land")) << "The fall is heard";

    const Vector3 grave = Place();
    Input::Inject::ReleaseAll();
    ClickOn(Home);
    Hold(KeyCode::A, 0.3);
    // Even a forced request, which gets past the refresh lock, must not move the dead.
    Motions().Motion("Emotion_Wave", {.ForceTransition = true});
    EXPECT_EQ(ClipAfter(2), "Barehand_Die");
    EXPECT_EQ(Place(), grave);

    // A time of 0 is long past, so the revival takes effect at once.
    frontend.PushPacket(Messages::EntityRevived{Me().EntityId, 0});
    EXPECT_EQ(ClipAfter(0.1), "Barehand_Stand");
    EXPECT_EQ(CustomColorCorrectionEffect::Instance()->NightEffectMin, 0);
    Hold(KeyCode::A, 0.1);
    EXPECT_NE(Place(), grave);
}

TEST_F(MotionChoice, HitsPlayOnTheirClockAndOneReactionAtATimeTakesControl) {
    GoToClearing();
    using enum Shared::Battle::DamageEffects;
    auto& frontend = Connections::Frontend();
    auto& hits = CombatSystem::Instance()->DamagedProcesser();
    std::vector<std::string> played;
    hits.Damaged.Add(this, [&](const Messages::Damaged& hit) { played.push_back(hit.AttackerId); });
    const std::string me = Me().EntityId;
    const auto hit = [&](std::string victim, std::string attacker, Shared::Battle::DamageEffects effects, double at) {
        frontend.PushPacket(Messages::Damaged{
            .VictimId = std::move(victim),
            .AttackerId = std::move(attacker),
            .Damage = {.Value = 1, .Direction = Shared::Battle::DamageDirection::Front, .Effects = effects},
            .EventAt = at});
    };

    // The buffered clock runs a tenth of a second or more behind the predicted one.
    const double at = frontend.GetPredictedServerTime() + 0.02;
    hit("boar", "stranger", None, at);
    hit("boar", me, None, at);
    RunFor(0.05);
    EXPECT_THAT(played, testing::ElementsAre(me)) << "the player's own hit overtakes the stranger's";
    // The limit of 200 rounds, ten seconds, makes a clock that stands still fail the test instead
    // of hanging it.
    for (int frame = 0; frame < 200 && frontend.GetBufferedServerTime() <= at; ++frame) RunFor(0.05);
    RunFor(0.05);
    EXPECT_THAT(played, testing::ElementsAre(me, "stranger")) << "once the buffered clock has passed it";
    EXPECT_FALSE(hits.ControllLostUntil()) << "hits on others take no control away";

    hit(me, "stranger", Blow | KnockBack, 0);
    RunFor(0.1);
    EXPECT_EQ(Clip(), "Barehand_DamageBlow") << "a blow outweighs a knock-back";
    ASSERT_TRUE(hits.ControllLostUntil());
    const float until = *hits.ControllLostUntil();
    // This hit arrives while the blow still plays. It is reported as the fourth, but neither
    // changes the clip nor puts off the moment when control returns.
    hit(me, "stranger", KnockBack, 0);
    RunFor(0.1);
    EXPECT_EQ(played.size(), 4u) << "the second hit is still shown";
    EXPECT_EQ(Clip(), "Barehand_DamageBlow");
    EXPECT_EQ(hits.ControllLostUntil(), until) << "while reeling";
    RunFor(until - Time::Now() + 0.1);
    EXPECT_FALSE(hits.ControllLostUntil());
    hit(me, "stranger", KnockBack, 0);
    RunFor(0.1);
    EXPECT_EQ(Clip(), "Onehand_Damage_S") << "pushed back from the front, bare-handed";
    EXPECT_TRUE(hits.ControllLostUntil());
}

TEST(RootMotion, ALoopCarriesOnAcrossItsWrapAndOtherClipsStopAtTheirEnd) {
    // From 2.9 to 3.1 the loop covers its last tenth, worth 16, and the first tenth of the next
    // round, worth 4. Without looping, 0.9 to 1.6 ends at the length of 1 and gives the 16 alone.
    PlayerAnimationClipInfo clip{.IsLoop = true, .Length = 1, .Path = {{0.5f, {0, 0, 0}, {0, 20, 100}}}};
    EXPECT_NEAR(clip.GetRootMotion(true, 2.9f, 3.1f).z, 16 + 4, 0.01);
    clip.IsLoop = false;
    EXPECT_NEAR(clip.GetRootMotion(true, 0.9f, 1.6f).z, 16, 0.01);
    EXPECT_EQ(clip.GetRootMotion(false, 0, 1), Vector3());
}

} // namespace
} // namespace Tarvish::Testing
