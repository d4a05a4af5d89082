/*
 * Builds particle effects from XML, lets them run for a set time and compares the number, age and
 * place of their particles with the recipe. Each test goes through Build, which replaces the one
 * template file before making the effect. Play, Stop, SetTime and IsAlive are called on the root
 * system but take in the systems below it.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Strings.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Testing;

ParticleSystem* Build(std::string_view attributes, std::string_view children = "") {
    WriteContent("effect.xml", Concat("<Node><ParticleSystem ", attributes, "/>", children, "</Node>"));
    // Drops the templates already loaded. Without this a second Build in the same test could get
    // the earlier recipe.
    Templates::Forget();
    return Templates::Instantiate<ParticleSystem>("effect");
}

TEST(ParticleSystemTest, EmitsAsItsRecipeSays) {
    // Counts after 1.55 seconds. A rate of 10 gives births at 0, 0.1 and so on to 1.5, which makes
    // 16; ending at 0.95 leaves 10, and starting at 1 leaves 6. The bursts give 5 + 2, then 5 more
    // as the run starts over. Falling at 10 covers the 5 down to the floor in one second, so none
    // are left. Prewarmed, the effect starts full with 2 * 9 = 18.
    const std::pair<const char*, int> cases[] = {
        {R"(rate="10" life="9")", 16},
        {R"(rate="10" life="9" loop="false" duration="0.95")", 10},
        {R"(rate="10" life="9" delay="1")", 6},
        {R"(rate="10" life="9" max-particles="4")", 4},
        {R"(bursts="5 2@0.75" life="9")", 12},
        {R"(bursts="5" life="9" loop="false" gravity="10" floor="-5")", 0},
        {R"(rate="2" life="9" prewarm="true")", 18},
    };
    for (const auto& [attributes, expected] : cases) {
        ParticleSystem* system = Build(attributes);
        RunFor(1.55);
        // Only the prewarmed case has a tolerance, because births and deaths go on side by side
        // there.
        EXPECT_NEAR(system->Particles().size(), expected, expected > 16 ? 1 : 0) << attributes;
    }
}

TEST(ParticleSystemTest, AnEffectLivesUntilItsLastChildsParticlesEnd) {
    ParticleSystem* system = Build(R"(rate="10" life="0.1")", R"(<Node><ParticleSystem rate="10" life="1"/></Node>)");
    RunFor(0.5);
    // The child's youngest particle is born about now and lives a second: it is there at 1.0 and
    // gone by 1.6.
    system->Stop();
    RunFor(0.5);
    EXPECT_TRUE(system->IsAlive());
    RunFor(0.6);
    EXPECT_FALSE(system->IsAlive());
    system->Play();
    EXPECT_TRUE(system->IsAlive());
}

// An effect set to a time of its run shows what it would after playing so long: the burst of a minute-long clock is
// that old, and a stream that loops holds no more than its lives leave. A clock clears when stopped; a stream flies on.
TEST(ParticleSystemTest, SetToATimeItShowsWhatPlayingSoLongWouldAndAClockClearsWhenStopped) {
    ParticleSystem* system =
        Build(R"(rate="10" life="0.5")",
              R"(<Node name="Clock"><ParticleSystem loop="false" duration="60" bursts="1" life="60")"
              R"( clears-on-stop="true"/></Node>)");
    const ParticleSystem* clock = system->GetNode()->FindDescendant("Clock")->Get<ParticleSystem>();
    system->SetTime(40);
    ASSERT_EQ(clock->Particles().size(), 1u);
    EXPECT_NEAR(clock->Particles()[0].Age, 40, 0.06f);
    // A rate of 10 and a life of 0.5 leave about 5 alive at any time.
    EXPECT_NEAR(system->Particles().size(), 5, 1);
    // Time may also be set backwards, and the burst is then 10 old and not 40.
    system->SetTime(10);
    EXPECT_NEAR(clock->Particles()[0].Age, 10, 0.06f);

    system->Stop();
    EXPECT_TRUE(clock->Particles().empty());
    EXPECT_FALSE(system->Particles().empty());
}

TEST(ParticleSystemTest, ParticlesAreBornWhereTheEffectIsPutAfterItWasPlayed) {
    for (const bool worldSpace : {true, false}) {
        ParticleSystem* system = Build(Concat(R"(bursts="1" world-space=")", worldSpace, "\""));
        // No frame has run since Build, so the burst due at time 0 must not have been placed yet.
        // It is born at 100; the move to 500 then carries it along only when it is not in world
        // space.
        system->GetNode()->SetPosition({100, 0, 0});
        RunFrames();
        system->GetNode()->SetPosition({500, 0, 0});
        RunFrames();
        EXPECT_FLOAT_EQ(system->WorldBounds().Center().x, worldSpace ? 100 : 500);
    }
}

} // namespace
} // namespace Tarvish
