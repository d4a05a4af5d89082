/*
 * Drives the settings menu with clicks, drags and typed text, then compares what its rows show
 * with what ConfigInstance holds. A test hands its rows as JSON entries to Open, which writes them
 * as the menu, loads the settings, builds the UI root and opens the ConfigGroup. The helpers go
 * from a row's key to its SettingItem, then to the node of its contents and to a named part below
 * that, so they work only after Open. A test that needs another platform installs it before Open,
 * which picks the menu file by platform.
 */
#include "app/GameManager.h"
#include "app/settings/ConfigInstance.h"
#include "app/settings/SettingsDialogs.h"
#include "core/logging/Debug.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/templates/Templates.h"
#include "engine/window/Screen.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/display/ScreenInfo.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/settings/ConfigGroup.h"
#include "ui/screens/settings/ConfigMainWidget.h"
#include "ui/screens/settings/ConfigTabWidget.h"
#include "ui/screens/settings/SettingItem.h"
#include "ui/screens/settings/controls/DropdownWidget.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using ConfigInstance::GetValue;
using testing::ElementsAre;

// Keeps the addresses in the order they were asked for instead of showing a page, so a test can
// compare the whole sequence.
struct LinkOpener final : Platform_Android {
    std::vector<std::string> Opened;
    void ShowWeb(std::string_view, std::string_view url) override { Opened.emplace_back(url); }
};

class SettingsScreen : public GameSession {
protected:
    // Platform, debug flag and resolution are global and outlive the fixture, so a value left
    // behind would reach the next test.
    ~SettingsScreen() override {
        Platform::Install(nullptr);
        Debug::SetDebugBuild(_wasDebug);
        Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
    }

    /// With entries, the menu is one page of them.
    void Open(const std::string& entries = {}) {
        // Off before the menu is built, because rows marked HideOnRelease are expected to be
        // missing, as "hidden" is in the grid test.
        Debug::SetDebugBuild(false);
        // Callers give only the entries; the braces of the menu and of its single "default" page
        // are added here.
        const std::string menu = R"({"default": {)" + entries + "}}";
        // Without entries nothing is written, and the menu already in the content is the one under
        // test.
        if (!entries.empty())
            WriteContent(Platform::Instance().UsePCUI() ? "config_menu_pc.json" : "config_menu.json", menu);
        ConfigInstance::Initialize();
        // Layouts of the other screens become empty nodes before the root is instantiated, so only
        // the settings screens keep theirs.
        for (const std::string& file : Content::List("ui/screens", ".xml")) {
            if (!file.starts_with("ui/screens/settings/")) WriteContent(file, "<Node/>");
        }
        Templates::Instantiate("ui/root")->Add<UIManager>();
        RunFrames(3);
        Group = UIManager::Open<ConfigGroup>();
        RunFrames(30);
    }

    ConfigMainWidget& Body() const { return *Group->GetNode()->GetInChildren<ConfigMainWidget>(Inactive::Include); }
    // Dereferences the result unchecked, so it is only for keys that have a row. Tests for a
    // missing row call FindItem themselves and expect nothing back.
    SettingItem& Row(std::string_view key) const { return *Body().FindItem(key); }
    Node& Control(std::string_view key) const { return *Row(key).Contents->GetNode(); }
    // Looks only below the row's own control, so names that several rows share, such as "Text" or
    // "Options", do not clash.
    Node& Part(std::string_view key, std::string_view name) const { return *Ref(Control(key).FindDescendant(name)); }
    std::string Text(std::string_view key, std::string_view name) const {
        return Part(key, name).Get<UILabel>()->GetText();
    }
    // Relative to the row's parent: a row inside a grid counts from the grid's corner, and y falls
    // going down.
    Vector2 Place(std::string_view key) const { return Row(key).GameObj()->LocalPosition(); }

    Ref<ConfigGroup> Group;

private:
    // Read while the fixture is constructed, before Open changes the flag.
    bool _wasDebug = Debug::IsDebugBuild();
};

TEST_F(SettingsScreen, OffersAPlayerOnlyWhatWorks) {
    GameManager::ClusterMode = ClusterMode::Offline;
    Open();
    EXPECT_THAT(ConfigTabWidget::EnumerateSettings(), ElementsAre("default", "screen"));
    for (const char* key : {"voice_locale", "hide_debug_ui"}) EXPECT_FALSE(Body().FindItem(key));
    EXPECT_TRUE(Body().FindItem("credit")) << "the credits roll from here";
    EXPECT_TRUE(Body().FindItem("midi_volume")) << "the instruments have a volume of their own";
    EXPECT_THAT(LocalizeSystem::TranslatedLocales(), ElementsAre("en_US", "ko_KR"));

    // Asking for the default page, and then for account, which is not on offer offline, must leave
    // this very row object in place.
    const auto row = Body().FindItem("locale");
    Group->Open("default");
    Group->Open("account");
    EXPECT_EQ(Body().FindItem("locale"), row) << "the page was built again";

    // The pages are worked out at each call, so going online adds chat and account without opening
    // the screen again.
    GameManager::ClusterMode = ClusterMode::Online;
    EXPECT_THAT(ConfigTabWidget::EnumerateSettings(), ElementsAre("default", "screen", "chat", "account"));
}

TEST_F(SettingsScreen, EachControlStoresItsChange) {
    Open(R"("step": {"Type": "Toggle", "Options": ["a", "b", "c"], "Default": "a"},
            "slide": {"Type": "Slider", "Range": [0, 10], "Threshold": 4, "ShowText": true, "Default": "3.7"},
            "flip": {"Type": "Switch", "Default": "true"}, "tick": {"Type": "CheckBox"}, "name": {"Type": "TextInput"},
            "no_options": {"Type": "Toggle"}, "no_range": {"Type": "Slider", "Range": [1, 1]})");
    // A toggle without options and a slider whose range has no extent offer no choice, so neither
    // gets a row.
    EXPECT_FALSE(Body().FindItem("no_options"));
    EXPECT_FALSE(Body().FindItem("no_range"));
    // The default of 3.7 is neither snapped to the step of 4 nor rounded when first shown; its
    // fraction is just cut off.
    EXPECT_EQ(Text("slide", "Number"), "3");
    // Controls that have served other rows before must not still report to those.
    Group->Reposition();
    RunFrames(2);

    // Left of "a", the first of three options, wraps round to "c".
    Click(Part("step", "Left"));
    // Steps lie at multiples of 4, so any spot between 2 and 6 on the range settles on 4.
    Click(Control("slide"));
    Click(Control("flip"));
    Click(Control("name"));
    Type("Robin");
    Click(Control("tick"));
    EXPECT_EQ(Text("step", "Text"), "#config_step_c");
    EXPECT_EQ(Text("slide", "Number"), "4");

    // The first click turned flip from true to false. Were this second click to count, it would be
    // true again and the check below would fail.
    Body().EnableUIWidget("flip", false);
    Click(Control("flip"));
    // Loads the settings anew, so the checks below see what was stored and not what the controls
    // still hold.
    ConfigInstance::Initialize();
    EXPECT_EQ(GetValue<std::string>("step"), "c");
    EXPECT_EQ(GetValue<float>("slide"), 4);
    EXPECT_FALSE(GetValue<bool>("flip"));
    EXPECT_TRUE(GetValue<bool>("tick"));
    EXPECT_EQ(GetValue<std::string>("name"), "Robin");
}

TEST_F(SettingsScreen, ASliderThatTheLostFocusLetsGoOfGoesBackAndStoresWhatItHad) {
    Open(R"("slide": {"Type": "Slider", "Range": [0, 10], "Threshold": 1, "ShowText": true, "Default": "3"})");
    RunFrames(2);
    const Vector2 knob = ScreenCenterOf(Part("slide", "Knob"));
    Drag(knob, {120, 0});
    // Without this, the check after the lost focus would pass even if the drag had moved nothing.
    ASSERT_NE(Text("slide", "Number"), "3") << "the drag to move the slider";
    LoseFocusAndComeBack();
    EXPECT_EQ(Text("slide", "Number"), "3");
    // The setting is loaded again to show that the dragged value did not reach the store either.
    ConfigInstance::Initialize();
    EXPECT_EQ(GetValue<float>("slide"), 3);
}

TEST_F(SettingsScreen, ASliderSnapsToTheNearestStepAndAStepperWrapsForward) {
    Open(R"("slide": {"Type": "Slider", "Range": [0, 1], "Threshold": 0.25, "ShowText": true, "Default": "0"},
            "step": {"Type": "Toggle", "Options": ["a", "b", "c"], "Default": "c"})");
    RunFrames(2);
    Node& track = Part("slide", "Track");
    // Clicks at a share of the track's width, halfway up. The range is 0 to 1, so the share is
    // also the value before it snaps.
    const auto clickAlong = [&](float share) {
        const Box2 box = track.Get<UIRect>()->LocalBox();
        ClickAt(NodeSpace::ToScreen(track, {box.Min.x + share * box.Size().x, box.Center().y}));
        RunFrames(2);
        return Text("slide", "Number");
    };
    // 0.6 is 2.4 steps of 0.25 and goes down to 2 steps; 0.875 is exactly 3.5 steps and goes up to
    // 4; 0.3 is 1.2 steps and goes back to 1.
    EXPECT_EQ(clickAlong(0.6f), "0.50");
    EXPECT_EQ(clickAlong(0.875f), "1.00");
    EXPECT_EQ(clickAlong(0.3f), "0.25");

    Click(Part("step", "Right"));
    EXPECT_EQ(Text("step", "Text"), "#config_step_a") << "past the last option comes the first";
}

TEST_F(SettingsScreen, ButtonBoxesAndBannersOpenLinksButButtonsDoNot) {
    Platform::Install(std::make_unique<LinkOpener>());
    Open(R"("news": {"Type": "Banner", "Default": "more", "Value": {"default": "https://a.test"}},
            "help": {"Type": "ButtonBox", "Value": {"default": "https://b.test"}},
            "plain": {"Type": "TinyButton", "Value": {"default": "https://c.test"}})");
    Click(*Body().GetNode()->Find("Banner"));
    Click(Control("help"));
    // This button has an address as well, but a click on it must add nothing to the list.
    Click(Control("plain"));
    EXPECT_THAT(dynamic_cast<LinkOpener&>(Platform::Instance()).Opened,
                ElementsAre("https://a.test", "https://b.test"));
}

TEST_F(SettingsScreen, ShortButtonsPairUpAndGridsFollowTheOrientation) {
    Platform::Install(std::make_unique<Platform_Android>());
    Open(R"("a": {"Type": "Button"}, "b": {"Type": "Button"}, "c": {"Type": "Button"},
            "grid": {"Type": "Grid", "Number": 1}, "g0": {"Type": "Switch", "GridNumber": 1},
            "hidden": {"Type": "Switch", "HideOnRelease": true}, "g1": {"Type": "Switch", "GridNumber": 1},
            "g2": {"Type": "CheckBox", "GridNumber": 1}, "stray": {"Type": "Switch", "GridNumber": 2})");
    const int cell = Row("a").Widget->Height();
    const int width = Row("grid").Widget->Width();
    // Ten above the first row, two rows of buttons (a beside b, then c alone), and twenty more
    // before the grid.
    const int gridTop = 10 + 2 * cell + 20;
    EXPECT_EQ(Place("b"), Vector2(width / 2 + 10, -10));
    EXPECT_EQ(Place("c"), Vector2(20, -10 - cell));
    EXPECT_EQ(Place("grid"), Vector2(0, -gridTop));
    // The hidden row takes no cell, so g1 comes right after g0, in the second column of the first
    // row.
    EXPECT_EQ(Place("g1"), Vector2(width / 2, 0));
    EXPECT_EQ(Place("g2"), Vector2(20, -cell));
    // No grid has number 2, so this row stands on its own under grid 1, whose three cells fill two
    // rows.
    EXPECT_EQ(Place("stray"), Vector2(0, -gridTop - 2 * cell));
    // The line belongs to the first cell of a row: g1 has none beside g0, but gets one upright,
    // where it has a row to itself.
    EXPECT_TRUE(Row("g0").BgLine->IsActive());
    EXPECT_FALSE(Row("g1").BgLine->IsActive());
    // Half the section each, less the margin, and the caption clear of the control.
    EXPECT_EQ(Row("g2").Widget->Width(), width / 2 - 20);
    EXPECT_EQ(Row("g2").Label->Width(), width / 2 - 120);

    // Taller than wide, the grid drops to one column, so its three cells take three rows and g2
    // stands in the third.
    Screen::SetResolution(720, 1280);
    RunFrames(10);
    const int upright = Row("grid").Widget->Width();
    EXPECT_EQ(Place("g2"), Vector2(20, -2 * cell));
    EXPECT_EQ(Row("grid").Widget->Height(), 3 * cell);
    EXPECT_TRUE(Row("g1").BgLine->IsActive());
    EXPECT_EQ(Row("g2").Widget->Width(), upright - 40);
    EXPECT_EQ(Row("g2").Label->Width(), upright - 140);
}

// Upright the menu's strip takes its room under the screen after the page was laid out: the list and the buttons
// under it move into the smaller page rather than run on under the strip.
TEST_F(SettingsScreen, UprightAPageThatLosesRoomLaysItsPartsOutInWhatIsLeft) {
    Platform::Install(std::make_unique<Platform_Android>());
    Screen::SetResolution(720, 1280);
    Open(R"("a": {"Type": "Button"}, "b": {"Type": "Switch"})");
    Node& page = *Group->GetNode()->Find("Content/Page");
    auto& room = *page.Get<UIWidget>();
    // Raising the bottom anchor takes 96 from the foot of the page, as the strip would.
    room.BottomAnchor.Absolute += 96;
    room.ResetAndUpdateAnchors();
    RunFrames(3);
    const Box2 shown = room.BoxIn(&page);
    const Box2 list = page.Find("List")->Get<UIRect>()->BoxIn(&page);
    // Y grows upwards, so Min.y is the lower edge. Half a unit is allowed for rounding.
    EXPECT_GE(list.Min.y, shown.Min.y - 0.5f) << "the list from " << list.Min.y << " in the page from " << shown.Min.y;
    EXPECT_LE(list.Max.y, shown.Max.y + 0.5f);
}

TEST_F(SettingsScreen, ADropdownOpensTowardsItsRoomAndClosesOnAPickOrAPressElsewhere) {
    std::string entries = R"("long": {"Type": "Dropdown", "Default": "0", "Options": ["0")";
    for (int option = 1; option < 20; ++option) entries += Concat(",\"", option, "\"");
    entries += "]},";
    // The fillers push "low" far down the page, so that "long" has its room below and "low" has it
    // above.
    for (int row = 0; row < 8; ++row) entries += Concat("\"filler", row, R"(": {"Type": "Category"},)");
    Open(entries + R"("low": {"Type": "Dropdown", "Options": ["x", "y"], "Default": "x", "ButtonClickClose": true})");
    // Measured in the control's own space: a list wholly below zero hangs under the control, one
    // wholly above zero stands over it.
    const auto list = [&](const char* key) { return Part(key, "Options").Get<UIWidget>()->BoxIn(&Control(key)); };
    const auto isOpen = [&](const char* key) { return Row(key).ContentsAs<DropdownWidget>()->IsOpened(); };

    Click(Control("long"));
    const float option = Part("long", "0").Get<UIWidget>()->GetHeight();
    EXPECT_LT(list("long").Max.y, 0);
    // Twenty options are too many to show at once, so the list stops at ten and a half; the two of
    // "low" get just their own height.
    EXPECT_EQ(list("long").Size().y, 10.5f * option);
    Click(Part("long", "2"));
    EXPECT_EQ(GetValue<std::string>("long"), "2");
    // Only "low" sets ButtonClickClose, so a pick leaves this list open until the press on another
    // control.
    EXPECT_TRUE(isOpen("long"));

    Click(Control("low"));
    EXPECT_FALSE(isOpen("long"));
    EXPECT_GT(list("low").Min.y, 0);
    EXPECT_EQ(list("low").Size().y, 2 * option);
    Click(Part("low", "y"));
    EXPECT_EQ(Text("low", "Text"), "#config_low_y");
    EXPECT_FALSE(isOpen("low"));
}

TEST_F(SettingsScreen, TheWindowsRowsFollowChangesMadeElsewhere) {
    Screen::PretendDesktop(Screen::Resolution{1920, 1080});
    Open();
    Group->Open("screen");
    Screen::SetResolution(1100, 800);
    RunFrames(10);
    EXPECT_EQ(Text("resolution_pc", "Text"), "1100 x 800");

    // No frame is run between the toggle and the checks, so the rows have to follow at once.
    ScreenInfo::ToggleScreenMode();
    EXPECT_EQ(Text("screen_mode", "Text"), "Full screen");
    EXPECT_TRUE(Control("resolution_pc").Get<DropdownWidget>()->IsDisabled());
    ScreenInfo::ToggleScreenMode();
    EXPECT_EQ(Text("resolution_pc", "Text"), "1100 x 800");
    EXPECT_FALSE(Control("resolution_pc").Get<DropdownWidget>()->IsDisabled());
}

TEST_F(SettingsScreen, AWindowOnADisplayTooSmallForEverySizeOnOfferShowsItsSizeAndOpensNoEmptyList) {
    Screen::PretendDesktop(Screen::Resolution{1280, 720});
    Open();
    Group->Open("screen");
    RunFrames(2);
    EXPECT_EQ(Text("resolution_pc", "Text"), "1280 x 720");
    auto& sizes = *Control("resolution_pc").Get<DropdownWidget>();
    // The row still shows the current size, although that size is not among its options.
    EXPECT_TRUE(sizes.Options.empty());
    EXPECT_TRUE(sizes.IsDisabled());
    Click(Control("resolution_pc"));
    EXPECT_FALSE(sizes.IsOpened());
}

TEST_F(SettingsScreen, ALanguageWaitsForTheScreenToCloseWhateverPageItClosesOn) {
    // Counts the questions and never calls back, so each one stays unanswered. It lives on the
    // test's stack and therefore uninstalls itself when it goes.
    struct Dialogs final : SettingsDialogs {
        int Questions = 0;
        Dialogs() { Install(this); }
        ~Dialogs() override { Install(nullptr); }
        void Ask(const std::string&, Callback<void(bool)>) override { ++Questions; }
    } dialogs;
    LogIn();
    Open();
    Click(Part("locale", "Right"));
    EXPECT_EQ(Text("locale", "Text"), "한국어");
    EXPECT_EQ(dialogs.Questions, 0) << "nothing is asked while the screen is open";
    Group->Open("screen");
    Group->Open("default");
    RunFrames(30);
    EXPECT_EQ(Text("locale", "Text"), "한국어") << "the choice outlasts its page";
    Group->Open("screen");
    Group->Close();
    RunFrames(3);
    EXPECT_EQ(dialogs.Questions, 1) << "closing on another page still asks";

    // Unanswered, the language in force stays, and the next opening shows it.
    Group->Open("default");
    RunFrames(30);
    EXPECT_EQ(Text("locale", "Text"), "English");
    Group->Close();
    RunFrames(3);
    // The unanswered choice was dropped with the first closing, so this second closing has nothing
    // to ask about.
    EXPECT_EQ(dialogs.Questions, 1) << "nothing new was chosen";
}

} // namespace
} // namespace Tarvish::Testing
