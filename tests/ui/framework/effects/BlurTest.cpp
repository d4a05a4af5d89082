/*
 * Checks how named blur requests are ranked and how the result reaches the screen. Requests go to
 * the static BlurOn and BlurOff of BlurController, which reports each change of the holding
 * request through BlurStateChanged. On the PC a pane under the screen shows the blur, while on
 * mobile the overlay camera's CameraBlur does. The later tests draw real pictures and count or
 * sample pixels.
 */
#include "ui/framework/Screens.h"

#include "engine/io/Content.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/templates/Templates.h"
#include "render/camera/OverlayCamera.h"
#include "render/screen/CameraBlur.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/effects/blur/BlurController.h"
#include "ui/framework/effects/blur/BlurTexture.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/widgets/UIPanel.h"

namespace Tarvish::Testing {

namespace {

using Blur = ScreenTest;
using Mask = BlurController::Mask;

TEST_F(Blur, TheStrongestAndThenTheEarliestRequestHolds) {
    std::vector<Mask> states;
    BlurController::Instance()->BlurStateChanged.Add(&Sandbox::Current(), [&](Mask mask) { states.push_back(mask); });
    BlurController::BlurOn("first", AnchorType::Base);
    // An equally strong request that comes later changes nothing while the first one stands, and
    // neither does switching off an unknown name; no state is recorded for either.
    BlurController::BlurOn("second", AnchorType::Fullscreen);
    BlurController::BlurOff("unknown");
    BlurController::BlurOn("box", Mask::UI);
    // A second request under the same name replaces the first. With Mask::None the name stops
    // counting, and the state falls back to the anchor requests that are still held.
    BlurController::BlurOn("box", Mask::Game);
    BlurController::BlurOn("box", Mask::None);
    BlurController::BlurOff("first"); // Another anchor is a change.
    BlurController::BlurOff("second");
    // In order: first, box with UI, box with Game, back to first, second taking over with its
    // other anchor, and nothing left.
    EXPECT_EQ(states, (std::vector{Mask::BasedOnAnchor, Mask::UI, Mask::Game, Mask::BasedOnAnchor, Mask::BasedOnAnchor,
                                   Mask::None}));
}

// The PC's pane moves to the anchor of the request that takes over; the phone blurs the whole game whatever the anchor.
TEST_F(Blur, AnotherAnchorIsAChangeOnlyOnThePc) {
    // The phone round comes last, since nothing in the loop switches back to the PC's interface.
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "pc");
        if (phone) UseMobileInterface();
        std::vector<Mask> states;
        BlurController::Instance()->BlurStateChanged.Add(&Sandbox::Current(),
                                                         [&](Mask mask) { states.push_back(mask); });
        BlurController::BlurOn("first", AnchorType::Base);
        BlurController::BlurOn("second", AnchorType::Fullscreen);
        // Now second holds, with the same mask but another anchor. The PC reports BasedOnAnchor
        // once more, the phone stays silent, and both report the change to Game that follows.
        BlurController::BlurOff("first");
        BlurController::BlurOn("second", Mask::Game);
        const std::vector<Mask> expected = phone ? std::vector{Mask::BasedOnAnchor, Mask::Game}
                                                 : std::vector{Mask::BasedOnAnchor, Mask::BasedOnAnchor, Mask::Game};
        EXPECT_EQ(states, expected);
        BlurController::BlurOff("second");
        // The listener refers to this round's states, which die with the round. Destroying the
        // controller ends that subscription and lets the next round start without old requests.
        TesselTools::Destroy(BlurController::Instance()->GetNode());
        RunFrames();
    }
}

TEST_F(Blur, OnThePcAPaneLiesUnderTheScreenAndAClickOnItClosesThat) {
    // The pane's own layout is copied among the probe screens before Start, so that the test runs
    // the real one.
    WriteContent("ui/screens/probe/BlurTexture_PC.xml", *Content::Read("ui/screens/blur/BlurTexture_PC.xml"));
    AddScreen("Shop", R"(anchor-type="FullscreenMobileOnly")");
    AddScreen("Map", "", R"(<Node name="Background"><UISprite enabled="false"/></Node>)");
    Start();
    const UIPanel& pane = *UIManager::FindScript<BlurTexture>()->GetNode()->Get<UIPanel>();
    EXPECT_FALSE(pane.IsEnabled());

    Probe("Shop").Open();
    EXPECT_EQ(pane.GetDepth(), 90);
    // Shop is fullscreen on mobile only, so on the PC the pane begins at the left edge of Shop's
    // own box.
    EXPECT_EQ(pane.BoxIn(nullptr).Min.x, Probe("Shop").GetRect()->BoxIn(nullptr).Min.x);
    Probe("Map").Open();
    RunFor(0.5);
    EXPECT_EQ(pane.GetSize(), Vector2(1300, 740));
    // A point close to the screen's corner hits the pane and not the content of Map. This one
    // click leaves no screen open, and the pane goes with them.
    ClickAt({5, 5});
    EXPECT_FALSE(UIBase::HasOpenedUI());
    EXPECT_FALSE(pane.IsEnabled());
}

TEST_F(Blur, OnMobileTheOverlayCameraBlursTheGame) {
    UseMobileInterface();
    Templates::Instantiate("render/world_view");
    const CameraBlur& blur = *OverlayCamera::Instance()->GetNode()->Get<CameraBlur>();
    BlurController::BlurOn("screen", Mask::Game);
    EXPECT_TRUE(blur.IsEnabled());
    // The Game request still stands, yet the later one for UI takes over, so UI is the stronger
    // mask and the camera's blur of the game goes off.
    BlurController::BlurOn("box", Mask::UI);
    EXPECT_FALSE(blur.IsEnabled());
}

TEST_F(Blur, TheInterfaceBlursButForItsOverLayer) {
    Testing::Display display;
    Templates::Instantiate("ui/root");
    // Each stripe covers 4 * 200 = 800 pixels in a pure colour, and they stand 100 apart so that
    // neither hides the other. Blurring mixes the red with its surroundings, which leaves no pixel
    // of exactly that colour, while the green one on the over layer keeps all 800.
    MakeInterface(R"(<Node size="4 200" position="-100 0"><UISprite sprite="white" color="#ff0000"/></Node>)");
    MakeInterface(
        R"(<Node name="Over"><UIPanel/><Node size="4 200"><UISprite sprite="white" color="#00ff00"/></Node></Node>)")
        ->SetLayerRecursively(LayerNamed("UI Over"));
    const auto count = [&](Color color) { return CountPixels(display.Shoot(), color); };
    EXPECT_EQ(count({1, 0, 0}), 800);
    BlurController::BlurOn("box", Mask::UI);
    EXPECT_EQ(count({1, 0, 0}), 0);
    EXPECT_EQ(count({0, 1, 0}), 800);
    BlurController::BlurOff("box");
    EXPECT_EQ(count({1, 0, 0}), 800);
}

// The pane reads the screen through a copy at half size, the blur's first step: no second picture of the screen's size
// is held while it shows. The screen has a size of its own, which no other test leaves pooled pictures of.
TEST_F(Blur, AFrostedPaneOverTheScreenBlursWhatIsUnderItWithoutACopyOfTheScreensSize) {
    constexpr int Width = 1000, Height = 560;
    Testing::Display display(Width, Height);
    Templates::Instantiate("ui/root");
    // The stripe is 8 wide, so 6 pixels from the middle is outside it: red found there, and less
    // than full red in the middle, shows that the pane has spread it.
    MakeInterface(R"(<Node size="8 720"><UISprite sprite="white" color="#ff0000"/></Node>)");
    Node* glass = MakeInterface(R"(<Node extends="ui/effects/blur"><UIPanel depth="10"/></Node>)");
    BlurTexture& pane = *glass->Get<BlurTexture>();
    pane.Init();
    pane.Show(true, AnchorType::Base);
    const Image picture = display.Shoot();
    EXPECT_LT(picture.Pixel(Width / 2, Height / 2).r, 0.9f) << "the stripe spread out";
    EXPECT_GT(picture.Pixel(Width / 2 + 6, Height / 2).r, 0.1f) << "the stripe spread out";
    // The census is taken after the shot, because pictures needed for the blur exist only once it
    // has been drawn. Nameless ones of the screen's size count as copies.
    for (const Texture::Holding& held : Texture::Census())
        EXPECT_FALSE(held.Width == Width && held.Height == Height && held.Name.empty()) << "a copy of the screen";
}

} // namespace

} // namespace Tarvish::Testing
