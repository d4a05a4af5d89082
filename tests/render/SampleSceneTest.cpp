/*
 * Loads a scene written purely as XML and checks by its pixels that a model animates, particles
 * glow and a label is drawn.
 */
#include "engine/scene/Scene.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Testing;

constexpr std::string_view SampleScene = R"(<Node>
  <Node position="0 130 520" rotation="4 180 0"><Camera field-of-view="30" far="3000" mask="Default" background="#203040"/></Node>
  <Node rotation="0 30 0" model="Models/PC/Male/Body/m_body_farmer">
    <AnimationPlayer clips="Models/PC/Male/_anim/m_reference_clips" auto-play="M_Barehand_Run"/>
  </Node>
  <Node position="-130 60 0">
    <ParticleSystem material="shader: Tarvish/Particle/Additive; _MainTex: Particle/textures/glow" start-color="#ff6010"
                    rate="60" shape="sphere" speed="30 60" life="0.6 1" size="20 30"/>
  </Node>
  <Node extends="ui/root">
    <Node anchor="top 0 -40"><UILabel text="확인" font-size="64" color="#00ff00"/></Node>
  </Node>
</Node>)";

TEST(SampleScene, ShowsARunningFigureParticlesAndTextFromXmlAlone) {
    Display display;
    WriteContent("scenes/Sample.xml", SampleScene);
    Scene::Load("Sample");
    display.Skip(1);
    const Image first = display.Shoot("sample_scene");
    display.Skip(0.2);
    const Image second = display.Shoot();

    int moved = 0, glowing = 0;
    for (int y = 0; y < 560; y += 4) {
        // Samples every fourth pixel, 140 rows of 60, and counts those that changed in the 0.2
        // seconds between the pictures.
        for (int x = 520; x < 760; x += 4) moved += !IsNear(first.Pixel(x, y), second.Pixel(x, y));
        // The emitter stands at x -130, but the camera is turned by 180 degrees, so it shows on
        // the right. The background's red, 0x20 / 255 or about 0.13, stays well under 0.6 and is
        // not counted.
        for (int x = 850; x < 1150; x += 4) glowing += first.Pixel(x, y).r > 0.6f;
    }
    EXPECT_GT(moved, 200);
    EXPECT_GT(glowing, 50);
    EXPECT_GT(CountPixels(first, {0, 1, 0}), 300);
}

} // namespace
} // namespace Tarvish
