/*
 * Opens, stacks and closes probe screens through the real screen manager and checks which one is
 * current, what stays visible beneath it and what happens to sound and the night effect. The
 * fixture writes the screens as content files first, and Start then lets the manager build them,
 * so extra screens must be added before Start. Link tests send addresses through UIUtility and
 * read the calls that the probe screens have logged. A last test covers the visibility controller
 * by itself.
 */
#include "Screens.h"

#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "core/logging/Debug.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "logic/menu/MenuSystem.h"
#include "render/screen/ScreenEffect.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/text/LinkText.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/layout/SimpleContainer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "world/environment/TimeGauge.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shop and Mail are plain full screens. Bag fills the screen on mobile alone and closes when the
// player starts to move, and Hud is the base layer that the others hide or leave in sight.
class ScreenStack : public ScreenTest {
protected:
    void SetUp() override {
        AddScreen("Shop");
        AddScreen("Mail");
        AddScreen("Bag", R"(anchor-type="FullscreenMobileOnly" close-when-player-move-start="true")");
        AddScreen("Hud", R"(ui-type="Default" anchor-type="Base")",
                  R"(<VisibleController flag="Base"/><UIPanel depth="0"/>)");
    }

    /// Starts the screens over the world at night.
    static const ScreenEffect& StartAtNight() {
        // The screens come first, then the world view, then the hour. The effect is looked up
        // after a frame has run, so that its strength already answers to the night.
        ScreenTest::Start();
        AssetBundleManager::Instance()->Initialize();
        Templates::Instantiate("render/world_view");
        TimeGauge::SetTimeZone(23, 23);
        TimeGauge::Advance(0);
        RunFrames();
        return *Scene::Find<ScreenEffect>();
    }
};

TEST_F(ScreenStack, BackClosesFromTheTopAndBringsTheHudBack) {
    Start();
    EXPECT_TRUE(Probe("Shop").Open());
    EXPECT_TRUE(Probe("Mail").Open());
    EXPECT_FALSE(Probe("Shop").IsVisible());
    EXPECT_FALSE(Probe("Hud").IsVisible());
    EXPECT_EQ(Probe("Mail").GetRect()->GetAlpha(), 1) << "only the first screen fades in";

    // Opening a screen that is already open returns false, yet brings it to the top. The stack is
    // then Mail under Shop, so the first Escape leads to Mail and the second empties the stack.
    EXPECT_FALSE(Probe("Shop").Open());
    EXPECT_EQ(UIBase::CurrentUI(), &Probe("Shop"));
    Strike(KeyCode::Escape);
    EXPECT_EQ(UIBase::CurrentUI(), &Probe("Mail"));
    EXPECT_TRUE(Probe("Mail").IsVisible());

    Strike(KeyCode::Escape);
    EXPECT_FALSE(UIBase::HasOpenedUI());
    // The HUD fades back: it is not fully visible right after the close, and is so within 0.4
    // seconds.
    EXPECT_LT(Probe("Hud").GetRect()->GetVisibleRatio(), 1);
    RunFor(0.4);
    EXPECT_EQ(Probe("Hud").GetRect()->GetVisibleRatio(), 1);
}

// The night darkens the world's edges under a window that leaves the world in sight, as on the PC a screen that fills
// only the phone's screen; any other screen hides them.
TEST_F(ScreenStack, OnThePcASidePanelLeavesTheNightsEdgesDark) {
    const ScreenEffect& effect = StartAtNight();
    EXPECT_EQ(effect.VignettingStrength(), 1);
    Probe("Bag").Open();
    EXPECT_EQ(effect.VignettingStrength(), 1);
    Probe("Mail").Open();
    EXPECT_EQ(effect.VignettingStrength(), 0);
}

TEST_F(ScreenStack, OnThePhoneEveryScreenHidesTheNightsEdges) {
    UseMobileInterface();
    const ScreenEffect& effect = StartAtNight();
    EXPECT_EQ(effect.VignettingStrength(), 1);
    // The same screen left the strength at 1 on the PC. Here it covers the world, so the darkened
    // edges go.
    Probe("Bag").Open();
    EXPECT_EQ(effect.VignettingStrength(), 0);
}

TEST_F(ScreenStack, AScreenMufflesTheWorldUntilItClosesOrTheGameResets) {
    Start();
    Probe("Shop").Open();
    EXPECT_EQ(Audio::State("full_screen"), "on");
    Strike(KeyCode::Escape);
    EXPECT_EQ(Audio::State("full_screen"), "off");

    Probe("Mail").Open();
    // Mail is still open when the reset is raised, so the sound state has to be restored without
    // the usual close.
    GameManager::Reset.Raise();
    EXPECT_EQ(Audio::State("full_screen"), "off") << "no screen is left after a reset";
}

TEST_F(ScreenStack, ClosingAStackedScreenLeavesTheCurrentOneAlone) {
    Start();
    Probe("Bag").Open();
    Probe("Mail").Open();
    // Bag lies beneath Mail and is taken out of the middle of the stack. The next CloseUI closes
    // Mail and the one after finds nothing, which would fail if Bag had left an entry behind.
    UIBase::OnPlayerMoveStart();
    EXPECT_FALSE(Probe("Bag").IsOpened());
    EXPECT_EQ(UIBase::CurrentUI(), &Probe("Mail"));

    EXPECT_TRUE(UIBase::CloseUI());
    EXPECT_FALSE(UIBase::CloseUI());
    Probe("Bag").Open();
    EXPECT_TRUE(Probe("Bag").IsVisible());
}

TEST_F(ScreenStack, AScreenClosedAsItOpensNeverBecomesCurrent) {
    Start();
    Probe("Shop").Open();
    ProbeScreen& mail = Probe("Mail");
    // The handler closes the screen while its own Open is still running. Open must then report
    // false and leave Shop current and visible, with no trace of Mail in the stack: a single
    // Escape empties it.
    mail.OnOpenSucceed.Add(&mail, [&mail] { mail.Close(); });
    EXPECT_FALSE(mail.Open());
    EXPECT_FALSE(mail.IsOpened());
    EXPECT_EQ(UIBase::CurrentUI(), &Probe("Shop"));
    EXPECT_TRUE(Probe("Shop").IsVisible());

    Strike(KeyCode::Escape);
    EXPECT_FALSE(UIBase::HasOpenedUI()) << "Back is not jammed by the screen that closed itself";
}

TEST_F(ScreenStack, PreCloseHandlersComeFirstAndRefusalsCannotHang) {
    Start();
    Probe("Shop").Open();
    Owner popup;
    // The handler claims the close, so CloseUI returns true although Shop stays open. It also
    // lapses its own callbacks while being called, so it answers just once.
    UIBase::OnPreCloseUI.Add(&popup, [&](bool& handled) {
        handled = true;
        popup.LapseCallbacks();
    });
    EXPECT_TRUE(UIBase::CloseUI());
    EXPECT_TRUE(Probe("Shop").IsOpened());

    // Each refused request lowers the counter by one, so 399 left of 500 means that CloseAllUI
    // gave up after 101 tries instead of looping until the screen agrees.
    Probe("Shop").Refusals = 500;
    UIBase::CloseAllUI();
    EXPECT_EQ(Probe("Shop").Refusals, 500 - 101);
}

TEST_F(ScreenStack, ARightSideScreenLeavesTheHudOnlyOnThePc) {
    Start();
    Probe("Bag").Open();
    EXPECT_TRUE(Probe("Hud").IsVisible());
    EXPECT_EQ(Probe("Bag").GetRect()->GetWidth(), 600);
    Probe("Bag").Close();

    // The platform changes after the screens were built, so Bag has to look at it again when it
    // opens.
    UseMobileInterface();
    Probe("Bag").Open();
    EXPECT_FALSE(Probe("Hud").IsVisible());
}

TEST_F(ScreenStack, TheTitleBarGoesBackOneScreenOrClosesAll) {
    Start();
    for (const char* name : {"Shop", "Bag", "Mail"}) Probe(name).Open();
    Probe("Mail").GetNode()->GetInChildren<UITitle>()->ShowBackButton(true);
    RunFrames(2);
    // Back closes Mail alone and shows Bag. Close on Bag also takes Shop, which lay beneath it.
    Click(*Probe("Mail").GetNode()->FindDescendant("Back"));
    EXPECT_EQ(UIBase::CurrentUI(), &Probe("Bag"));
    Click(*Probe("Bag").GetNode()->FindDescendant("Close"));
    EXPECT_FALSE(UIBase::HasOpenedUI());
}

TEST_F(ScreenStack, LinksReachTheirMethodsWithArguments) {
    Start();
    // Names match in any letter case, a doubled slash or a backslash still separates parts, and
    // the last of two equal arguments wins, so the first link gives "Gem" and 2. A "tab" without a
    // value reads as none, a missing one as the default. "Category" without a key falls to the
    // {id} method, and the last four links call nothing.
    for (const char* link :
         {"ui://shop//category\\Gem?TAB=1&tab=2", "ui://Shop/Category/x?tab", "ui://Shop/Category/y",
          "ui://Shop/purchases", "ui://Shop/Category", "ui://Shop/a/b/c", "ui://Nobody", "ui://?", "ftp://Shop"})
        UIUtility::OpenUri({}, link);
    EXPECT_THAT(Probe("Shop").Calls,
                ElementsAre("category Gem 2", "category x none", "category y default", "purchases", "any Category"));

    EXPECT_EQ(UIBase::CurrentUI(), &Probe("Shop"));

    UIUtility::OpenUri({}, "ui://Mail");
    EXPECT_EQ(UIBase::CurrentUI(), &Probe("Mail"));
    EXPECT_THAT(UIManager::Instance()->CollectUri(),
                testing::IsSupersetOf({"Shop", "Shop/Category/{key}", "Shop/{id}"}));
}

TEST_F(ScreenStack, ALinkInATextOpensItsScreenWithItsArguments) {
    AddScreen("Guide", {}, R"(<Node name="Link" size="600 auto" anchor="center"><UISpriteLabel/></Node>)");
    Start();
    Probe("Guide").Open();
    // The comma ends the address inside the tag, so the tab argument arrives as 3 and not as
    // "3,shop".
    Named<UISpriteLabel>("Link").SetText("Go to the <ref>ui://Shop/Category/Seeds?tab=3,shop</ref> now");
    RunFrames(2);
    const LinkText* link = Named("Link").GetInChildren<LinkText>();
    ASSERT_NE(link, nullptr);

    Click(*link->GetNode());
    EXPECT_EQ(UIBase::CurrentUI(), &Probe("Shop"));
    EXPECT_THAT(Probe("Shop").Calls, ElementsAre("category Seeds 3"));
}

TEST_F(ScreenStack, ALinkReachesAScreenOnlyWhereItsMenuEntryIsOffered) {
    // The tribe's screen stands in for any whose entry the player cannot use now: on a local island, or locked.
    AddScreen("ClanGroup");
    Start();
    MenuSystem::Instance()->EnableMenu(MenuType::Clan, false, false);
    for (const char* link :
         {"ui://ClanGroup/Purchases", "ui://ClanGroup/Category/x", "ui://ClanGroup/Join", "ui://ClanGroup"})
        UIUtility::OpenUri({}, link);
    EXPECT_THAT(Probe("ClanGroup").Calls, testing::IsEmpty()) << "methods that act without opening the screen";
    EXPECT_FALSE(Probe("ClanGroup").IsOpened());

    MenuSystem::Instance()->EnableMenu(MenuType::Clan, true, false);
    // Calls holds this one entry, so the links refused earlier were dropped, not kept for later.
    UIUtility::OpenUri({}, "ui://ClanGroup/Purchases");
    EXPECT_THAT(Probe("ClanGroup").Calls, ElementsAre("purchases"));
}

TEST_F(ScreenStack, VariantsReplaceScreensAndABrokenOneStopsNoOther) {
    AddScreen("Mail_PC", R"(soft-open="false")");
    AddScreen("Broken", R"(no-such-field="1")");
    WriteContent("ui/screens/probe/Torn.xml", "<Node");
    WriteContent("ui/screens/probe/Part.xml", "<Node/>");
    WriteContent("ui/screens/probe/Stick.xml", R"(<Node scenes="main mobile-only"/>)");
    WriteContent("ui/screens/probe/MakeCheatGroup.xml",
                 R"(<Node scenes="main"><VisibleController/><UIPanel/><SimpleContainer/></Node>)");
    // The debug flag outlives the test, so it is put back right after Start, the step that must
    // see a release build to skip MakeCheatGroup.
    const bool wasDebug = Debug::IsDebugBuild();
    Debug::SetDebugBuild(false);
    Start();
    Debug::SetDebugBuild(wasDebug);

    const std::string errors = TakeErrors();
    EXPECT_THAT(errors, HasSubstr("Broken.xml"));
    EXPECT_THAT(errors, HasSubstr("Torn.xml"));
    // The plain name now leads to the Mail_PC variant, recognised by its soft-open field.
    EXPECT_FALSE(Probe("Mail").SoftOpen);
    EXPECT_TRUE(Probe("Shop").Open());
    for (const char* absent : {"Part", "Stick", "MakeCheatGroup"})
        EXPECT_FALSE(UIManager::FindTransform(absent)) << absent;
    EXPECT_TRUE(UIManager::FindScript<SimpleContainer>()) << "a skipped screen is made when it is asked for";
    TakeErrors();
}

TEST(VisibleController, ShowsAgainOnlyWhenTheLastKeyIsReleased) {
    auto& controller = *MakeInterface(R"(<Node size="10"><VisibleController/></Node>)")->Get<VisibleController>();
    // Two keys hide the controller, A directly and B through the call for all other types.
    // Releasing A, or an empty key, still leaves B holding it hidden.
    controller.SetVisible(false, "A");
    VisibleController::HideExceptFor(VisibleType::VisibleOnCutScene, true, "B");
    controller.SetVisible(true, "A");
    controller.SetVisible(true, "");
    EXPECT_FALSE(controller.IsVisible());

    // Releasing the last key fades in over 0.5 seconds, so the ratio is about a half after 0.25.
    // Hiding without a duration cuts that fade short at once.
    controller.SetVisible(true, "B", 0.5f);
    RunFor(0.25);
    const UIRect& rect = *controller.GetNode()->Get<UIRect>();
    EXPECT_NEAR(rect.GetVisibleRatio(), 0.5, 0.05);
    controller.SetVisible(false, "A");
    RunFrames();
    EXPECT_EQ(rect.GetVisibleRatio(), 0);
}

} // namespace

} // namespace Tarvish::Testing
