/*
 * Checks how screens are laid out for a display's size, interface, orientation and safe area. Most
 * tests add screens, start the interface, change the resolution, the safe rect or the paddings,
 * and read the result from the root anchors or from an opened screen's rect and background. Where
 * the resolution changes after the start, a few frames run before the check. The last test looks
 * at the outline of a ScreenArea alone.
 */
#include "Screens.h"

#include "app/Preferences.h"
#include "app/platform/DeviceInfo.h"
#include "engine/window/Screen.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/display/OrientationController.h"
#include "ui/framework/display/ScreenArea.h"
#include "ui/framework/display/ScreenInfo.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::Testing {

namespace {

using Display = ScreenTest;
using Insets = std::array<int, 4>;

// Gives left, bottom, right and top, each counted inwards from its edge. Right and top offsets run
// the other way, so their signs are turned. A negative inset reaches past the edge, as -560 does
// below.
Insets InsetsOf(AnchorType type) {
    const UIWidget& anchor = *UIRootAnchor::GetRootAnchor(type);
    return {anchor.LeftAnchor.Absolute, anchor.BottomAnchor.Absolute, -anchor.RightAnchor.Absolute,
            -anchor.TopAnchor.Absolute};
}

TEST_F(Display, ThePcCentresFullScreensInABox) {
    AddScreen("Shop");
    Screen::SetResolution(1920, 1080);
    UIManager::SetUISize(1920);
    Start();
    // The box is 1500 by 842: (1920 - 1500) / 2 = 210 at each side, (1080 - 842) / 2 = 119 above
    // and below. The mobile-only type becomes a panel at the right edge, 1920 - 1320 = 600 wide.
    EXPECT_EQ(InsetsOf(AnchorType::Fullscreen), (Insets{210, 119, 210, 119}));
    EXPECT_EQ(InsetsOf(AnchorType::FullscreenMobileOnly), (Insets{1320, 0, 0, 0}));
    Probe("Shop").Open();
    RunFrames();
    EXPECT_EQ(Probe("Shop").BackgroundWidget()->LocalSize(), Vector2(1500, 842));

    UIManager::SetUISize(1280);
    Screen::SetResolution(1280, 1024);
    RunFrames(3);
    // The box now fills the width and is 720 tall: (1024 - 720) / 2 = 152.
    EXPECT_EQ(InsetsOf(AnchorType::Fullscreen), (Insets{0, 152, 0, 152}));
}

TEST_F(Display, TurningUprightSplitsTheHeightAndClosesLockingScreens) {
    UseMobileInterface();
    AddScreen("Shop", R"(lock-screen-orientation="true")");
    Start();
    Probe("Shop").Open();
    Screen::SetResolution(720, 1280);
    RunFrames(3);
    EXPECT_FALSE(Probe("Shop").IsOpened());
    // The lower part gets 720 * 1280 / 2000 = 460.8 units, cut to 460, which leaves 820 above it.
    // The upper part starts at 460 and stays 1280 wide, so it runs 560 past the right edge of a
    // display 720 wide.
    EXPECT_EQ(InsetsOf(AnchorType::Clone), (Insets{0, 0, 0, 820}));
    EXPECT_EQ(InsetsOf(AnchorType::CloneFullscreen), (Insets{0, 460, -560, 0}));
}

// A phone whose notch and rounded corners take a sixteenth of its long side at each end.
TEST_F(Display, ThePhonesSafeAreaInsetsEveryAnchorAndTurnsWithIt) {
    UseMobileInterface();
    DeviceInfo::SafeRect = {0.0625f, 0, 0.875f, 1};
    Start();
    for (const AnchorType type : EnumValues<AnchorType>())
        EXPECT_EQ(InsetsOf(type), (Insets{80, 0, 80, 0})) << static_cast<int>(type);

    Screen::SetResolution(720, 1280);
    RunFrames(3);
    // With 80 units off each end 1120 remain, and the lower area takes 403 of them. Its top inset
    // is 80 + 1120 - 403 = 797, and the upper part begins at 80 + 403 = 483.
    const Rect safe = UIManager::SafeArea();
    EXPECT_EQ((std::array<float, 4>{safe.X, safe.Y, safe.Width, safe.Height}),
              (std::array<float, 4>{0, 0.0625f, 1, 0.875f}))
        << "the long side runs upwards now";
    // The lower area is 720 * 1120 / 2000 units tall.
    for (const auto& [type, insets] :
         std::vector<std::pair<AnchorType, Insets>>{{AnchorType::Default, {0, 80, 0, 80}},
                                                    {AnchorType::Base, {0, 80, 0, 80}},
                                                    {AnchorType::Clone, {0, 80, 0, 797}},
                                                    {AnchorType::CloneFullscreen, {0, 483, -560, 80}},
                                                    {AnchorType::Fullscreen, {0, 80, 0, 80}},
                                                    {AnchorType::FullscreenMobileOnly, {0, 80, 0, 80}}})
        EXPECT_EQ(InsetsOf(type), insets) << static_cast<int>(type);
    // The safe rect is static, so one left here would inset the tests that run later in the
    // process.
    DeviceInfo::SafeRect = {0, 0, 1, 1};
}

TEST_F(Display, TheRightHandPanelsBackgroundReachesPastItsEdges) {
    AddScreen("Side", R"(anchor-type="FullscreenMobileOnly")");
    AddScreen("Shop");
    Screen::SetResolution(1920, 1080);
    UIManager::SetUISize(1920);
    Start();
    Probe("Side").Open();
    RunFrames();
    EXPECT_EQ(Probe("Side").BackgroundWidget()->LocalSize(), Vector2(601, 1081))
        << "the right-hand panel's backing reaches a unit past its top and right";
    Probe("Shop").Open();
    RunFrames();
    EXPECT_EQ(Probe("Shop").BackgroundWidget()->LocalSize(), Vector2(1500, 842));
}

TEST_F(Display, OnlyTheUpperScreenOfAnUprightSplitKeepsItsBackgroundToItself) {
    UseMobileInterface();
    AddScreen("Split", R"(anchor-type="CloneFullscreen")");
    AddScreen("Lower", R"(anchor-type="Clone")");
    Start();
    Screen::SetResolution(720, 1280);
    RunFrames(3);
    Probe("Split").Open();
    RunFrames();
    EXPECT_EQ(Probe("Split").BackgroundWidget()->LocalSize(), Vector2(1280, 820));
    Probe("Lower").Open();
    RunFrames();
    EXPECT_EQ(Probe("Lower").GetRect()->GetSize(), Vector2(720, 460));
    EXPECT_EQ(Probe("Lower").BackgroundWidget()->LocalSize(), Vector2(720, 1280)) << "the lower one's covers all";
}

TEST_F(Display, TheLargestPaddingCounts) {
    AddScreen("Hud", R"(ui-type="Default" anchor-type="Base")");
    Start();
    // The larger left padding wins, so the width is 1280 - 200 = 1080. The top of -10 stands
    // because Menu gives none there, and the height is 720 + 10 = 730. An empty value is not a
    // zero, which would beat -10.
    UIRootAnchor::Set("Menu", AnchorType::Base, 200, {}, {}, {});
    UIRootAnchor::Set("Chat", AnchorType::Base, 80, {}, {}, -10);
    EXPECT_EQ(Probe("Hud").GetRect()->GetSize(), Vector2(1080, 730));
    UIRootAnchor::Set("Menu", AnchorType::Base, {}, {}, {}, {});
    EXPECT_EQ(InsetsOf(AnchorType::Base), (Insets{80, 0, 0, -10}));
}

TEST_F(Display, LocksHoldAFreelyTurningDisplayInItsShape) {
    using namespace OrientationController;
    UseMobileInterface();
    SetTargetOrientation(Orientation::Portrait, true);
    EXPECT_EQ(Screen::Width(), 720);
    SetOrientation(Orientation::AutoRotation);
    // Both locks are held at once, and the shape stays fixed until the last one is released.
    LockRotation(RotationLock::Battle);
    LockRotation(RotationLock::UI);
    UnlockRotation(RotationLock::Battle);
    EXPECT_EQ(AllowedOrientation(), Orientation::Portrait);
    UnlockRotation(RotationLock::UI);
    EXPECT_EQ(AllowedOrientation(), Orientation::AutoRotation);
    SetTargetOrientation(Orientation::Landscape, true);
}

// A window turns for the player's choice, and to it alone: a shape forced for a while, as while the prologue loads,
// leaves an upright window upright rather than shrink it to a strip.
TEST_F(Display, AWindowTurnsToThePlayersChoiceAlone) {
    using namespace OrientationController;
    UseMobileInterface();
    SetTargetOrientation(Orientation::Portrait, true);
    ASSERT_EQ(PresentShape(), Orientation::Portrait);
    SetOrientation(Orientation::Landscape);
    EXPECT_EQ(PresentShape(), Orientation::Portrait);
    EXPECT_EQ(AllowedOrientation(), Orientation::Landscape);
    SetTargetOrientation(Orientation::Landscape, true);
    EXPECT_EQ(PresentShape(), Orientation::Landscape);
    EXPECT_GT(Screen::Width(), Screen::Height());
}

TEST_F(Display, EachModeKeepsItsOwnSize) {
    Preferences::SetString(ScreenInfo::FullSaveKey, "1920 x 1080");
    ScreenInfo::Init();
    EXPECT_TRUE(ScreenInfo::SetScreenSize("1366 x 768"));
    ScreenInfo::SetScreenMode(true);
    EXPECT_EQ(Screen::Width(), 1920);
    ScreenInfo::SetScreenMode(false);
    EXPECT_EQ(Screen::Width(), 1366);
    EXPECT_EQ(Preferences::GetString(ScreenInfo::WindowSaveKey), "1366 x 768");
    EXPECT_EQ(Preferences::GetString(ScreenInfo::FullSaveKey), "1920 x 1080");
    // Refused are an empty text, one without the spaces, one without a height and one with sizes
    // that are not positive.
    for (const char* text : {"", "1280x720", "1280 x ", "0 x -4"})
        EXPECT_FALSE(ScreenInfo::SetScreenSize(text)) << text;
}

TEST(ScreenArea, GoesRoundThePanels) {
    using Points = std::vector<Vector2>;
    const auto area = [](std::initializer_list<Box2> boxes) {
        std::vector<ScreenArea::Corners> masks;
        for (const Box2& box : boxes) masks.push_back(box.Corners());
        return ScreenArea({-640, -360, 1280, 720}, masks);
    };
    EXPECT_EQ(area({{{-50, -50}, {50, 50}}}).Points(), (Points{{640, 360}, {-640, 360}, {-640, -360}, {640, -360}}));
    // The band lowers the top to 300. The strip at the left is only 200 tall, yet it moves the
    // whole left side in to -600.
    EXPECT_EQ(area({{{-640, 300}, {640, 360}}, {{-640, -100}, {-600, 100}}}).Points(),
              (Points{{640, 300}, {-600, 300}, {-600, -360}, {640, -360}}));
    // Two overlapping corner panels cut steps into the outline; the third lies inside the first
    // and adds no point.
    EXPECT_EQ(
        area({{{500, 300}, {640, 360}}, {{600, 200}, {640, 360}}, {{620, 320}, {640, 360}}}).Points(),
        (Points{{640, 200}, {600, 200}, {600, 300}, {500, 300}, {500, 360}, {-640, 360}, {-640, -360}, {640, -360}}));
    // Angles are in degrees, with -90 straight down. At 28 the bare border is met on the right
    // edge at a height of about 340, which the corner panel covers from 200 to 360, so there the
    // border comes nearer.
    EXPECT_LT(glm::distance(area({}).Border(-90), Vector2(0, -360)), 0.1f);
    EXPECT_LT(area({{{500, 200}, {640, 360}}}).Border(28).x, area({}).Border(28).x);
}

} // namespace

} // namespace Tarvish::Testing
