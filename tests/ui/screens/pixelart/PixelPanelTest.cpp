/*
 * Builds the pixel editor's tool panel and palette from markup, gives them tools and colours, and
 * compares where the widgets end up, how they look and what they report. The preview takes its
 * pattern from the tool's data and its colour from the palette, so the palette is set before a
 * style is shown. The last test starts the whole editor screen on an upright phone instead and
 * measures the palette against its neighbours.
 */
#include "app/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/pixelart/ColorSelectorWidget.h"
#include "ui/screens/pixelart/DrawPixelStylePreview.h"
#include "ui/screens/pixelart/DrawPixelToolDetail.h"
#include "ui/screens/pixelart/tools/ToolDatum.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarvish::UI {
namespace {

using namespace Testing;
using testing::ElementsAre;

constexpr Color32 Red{255, 0, 0, 255};

// The editor's tool panel and palette, as the editor's screen lays them out.
constexpr const char* Panel = R"(
  <Node size="400 400">
    <Node name="Detail" size="360 112">
      <DrawPixelToolDetail left-button="Left" right-button="Right" preview="Preview"/>
      <Node name="Preview" size="112">
        <DrawPixelStylePreview box-prefab="Box" preview-as-icon="Icon" eraser-preview-color="#808080"/>
        <Node name="Box" size="18"><UISprite sprite="bg_white_small"/></Node>
        <Node name="Icon" size="56"><UISprite sprite="icon_pixel_bucket"/></Node>
      </Node>
      <Node name="Left" size="56" position="-150 0" collider="true"><UISprite sprite="icon_pixel_prev"/></Node>
      <Node name="Right" size="56" position="150 0" collider="true"><UISprite sprite="icon_pixel_next"/></Node>
    </Node>
    <Node name="Palette" size="196 200">
      <ColorSelectorWidget widget="." main-widget="." tab-widget="Tabs" palette-widget="Swatches"
                           palette-scroll-view="Swatches" sprite="Swatches/Swatch" tab="Tabs/Tab" sprite-size="40 24"/>
      <Node name="Tabs" size="96 0" anchor="fill-left 8 0">
        <Node name="Tab" size="96 40" anchor="none" collider="true">
          <ColorSelectorTab label="Text" bg="Face"/>
          <Node name="Face" anchor="fill"><UISprite sprite="round_4"/></Node>
          <Node name="Text" anchor="fill 8 0"><UILabel style="small bold centered line"/></Node>
        </Node>
      </Node>
      <Node name="Swatches" anchor="fill 8" clip="4" scroll="vertical">
        <UIScrollView disable-drag-if-fits="true"/>
        <Node name="Swatch" size="38" position="-60 90" collider="true"><UISprite sprite="hexagon"/></Node>
      </Node>
    </Node>
  </Node>)";

// One cell of the preview as the test sees it: its position in whole units and whether it is
// filled or dotted. The defaulted comparison lets whole lists be matched at once.
struct Box {
    int X, Y;
    bool Filled;
    bool operator==(const Box&) const = default;
};

// Each tool's preview in a red colour: the cells of its pattern, one unit apart and centred on the widget, filled or
// dotted, and the arrows only where a style lies that way.
TEST(PixelToolPanel, ThePreviewShowsTheToolsPatternAndArrowsOnlyTowardsAnotherStyle) {
    Node* panel = MakeInterface(Panel, "pixel_panel");
    auto& detail = Named<DrawPixelToolDetail>("Detail");
    auto& preview = Named<DrawPixelStylePreview>("Preview");
    auto& colours = *panel->Find("Palette")->Get<ColorSelectorWidget>();
    // The empty last argument leaves the palette without an owner to tell; this test needs its
    // colour alone.
    colours.Set({Red}, Red, {});

    // Step counts styles onwards from the one a new tool starts with. The pen moved by 2 stands at
    // its last style, so the left arrow alone shows; the brush moved by 3 has styles on both sides
    // and shows both. The bucket has no pattern, so it shows its icon and no cells.
    const struct {
        ToolType Tool;
        int Step;
        std::vector<Box> Boxes;
        bool Left, Right, Icon;
    } cases[] = {
        {ToolType::Pen, 0, {{0, 0, true}}, false, true, false},
        // A diamond of 13 cells two steps out, 18 wide and one apart.
        {ToolType::Pen,
         2,
         {{0, -38, true},
          {-19, -19, true},
          {0, -19, true},
          {19, -19, true},
          {-38, 0, true},
          {-19, 0, true},
          {0, 0, true},
          {19, 0, true},
          {38, 0, true},
          {-19, 19, true},
          {0, 19, true},
          {19, 19, true},
          {0, 38, true}},
         true,
         false,
         false},
        {ToolType::Eraser, 0, {{0, 0, false}}, false, true, false},
        // The 3 by 3 cell of the third pattern: the centre and the corners painted.
        {ToolType::Brush,
         3,
         {{-19, -19, true},
          {0, -19, false},
          {19, -19, true},
          {-19, 0, false},
          {0, 0, true},
          {19, 0, false},
          {-19, 19, true},
          {0, 19, false},
          {19, 19, true}},
         true,
         true,
         false},
        {ToolType::Bucket, 0, {}, false, false, true},
    };
    for (const auto& [tool, step, boxes, left, right, icon] : cases) {
        const auto data = ToolDatum::Create(tool, "icon_pixel_bucket");
        // The step is relative to the present style, so 0 means staying at the first one and needs
        // no call.
        if (step) ASSERT_TRUE(data->TrySwapStyle(step));
        detail.SetStyle(*data, colours);
        RunFrames(1);
        std::vector<Box> shown;
        // The same panel serves all the cases, and every box in the pool counts as shown. When the
        // eraser's single cell follows the pen's 13, the pool has to have let go of the other 12.
        for (const UISprite* box : preview.BoxPool()) {
            const Vector3 at = box->GetNode()->LocalPosition();
            // A cell is 18 wide with a gap of 1, so its neighbour lies 19 away and the next one
            // 38, whole numbers that the casts to int keep.
            shown.push_back({static_cast<int>(at.x), static_cast<int>(at.y),
                             box->GetSpriteName() == DrawPixelStylePreview::FilledBox});
            // The eraser's grey comes from eraser-preview-color in the markup; the other tools
            // take the palette's red.
            const Color expected = tool == ToolType::Eraser ? Color::FromRgb(0x808080) : ToColor(Red);
            EXPECT_EQ(box->GetColor(), expected) << static_cast<int>(tool);
        }
        // The order in which the pool hands out its boxes doesn't matter, so they are sorted row
        // by row, as the cases list them.
        std::ranges::sort(shown, [](const Box& a, const Box& b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
        EXPECT_EQ(shown, boxes) << static_cast<int>(tool) << " " << step;
        EXPECT_EQ(Named("Left").IsActiveSelf(), left) << static_cast<int>(tool) << " " << step;
        EXPECT_EQ(Named("Right").IsActiveSelf(), right) << static_cast<int>(tool) << " " << step;
        EXPECT_EQ(Named("Icon").IsActiveSelf(), icon) << static_cast<int>(tool);
    }
}

// Ten swatches in an area four steps and a half wide: four columns, odd ones a step lower, rows two steps apart. A
// tap tells the owner before the event; a colour the palette holds in other alpha is not selected.
TEST(PixelPalette, SwatchesLieInAStaggeredFieldAndATapTellsTheOwnerFirst) {
    Node* panel = MakeInterface(Panel, "pixel_panel");
    auto& colours = *panel->Find("Palette")->Get<ColorSelectorWidget>();
    ColorSelectorWidget::Palette palette;
    // The red channel runs 0, 20, 40 and so on up to 180, so the number in a heard message tells
    // which swatch it came from.
    for (std::uint8_t index = 0; index < 10; ++index)
        palette.push_back({static_cast<std::uint8_t>(index * 20), 0, 0, 255});
    std::vector<std::string> heard;
    colours.ColorChanged.Add(panel, [&](Color32 colour) { heard.push_back("event " + std::to_string(colour.r)); });
    colours.Set(palette, palette[0],
                {panel, [&](int tab, Color32 colour) {
                     heard.push_back("owner " + std::to_string(tab) + " " + std::to_string(colour.r));
                 }});
    RunFrames(1);
    const Vector3 origin = colours.Swatches()[0]->GetNode()->LocalPosition();
    std::vector<Vector2> steps;
    for (const UISprite* swatch : colours.Swatches()) {
        const Vector3 at = swatch->GetNode()->LocalPosition() - origin;
        // 40 and 24 are the sprite-size in the markup. The area is 196 wide less 8 at either side,
        // which is 180 or 4.5 steps. The sixth swatch, for example, lies 40 to the right of the
        // first and 72 below it, which gives (1, -3).
        steps.push_back({at.x / 40, at.y / 24});
    }
    EXPECT_THAT(steps, ElementsAre(Vector2(0, 0), Vector2(1, -1), Vector2(2, 0), Vector2(3, -1), Vector2(0, -2),
                                   Vector2(1, -3), Vector2(2, -2), Vector2(3, -3), Vector2(0, -4), Vector2(1, -5)));

    Click(*colours.Swatches()[3]->GetNode());
    // Both listeners write to the same list, so its order shows who was told first. The fourth
    // swatch has red 60 and sits in tab 0.
    EXPECT_THAT(heard, ElementsAre("owner 0 60", "event 60"));
    EXPECT_EQ(colours.CurrentColor(), palette[3]);

    // The sixth colour has the same red of 100 but alpha 255. A refused colour must leave the
    // earlier choice in place, as the next line checks.
    EXPECT_FALSE(colours.TrySelectColor({100, 0, 0, 254})) << "alpha alone differs";
    EXPECT_EQ(colours.CurrentColor(), palette[3]);
    EXPECT_TRUE(colours.TrySelectColor(palette[5]));
    EXPECT_EQ(colours.CurrentColor(), palette[5]);
    // Choosing a colour from code raises the event as a tap does. Only the last message is looked
    // at, so this says nothing about whether the owner was told as well.
    EXPECT_EQ(heard.back(), "event 100");
}

} // namespace
} // namespace Tarvish::UI

namespace Tarvish::UI {
namespace {

using namespace Testing;

// Upright the palette fills the column beside the tool panel down to the finishing button, its swatches from its top.
TEST(PixelPalette, UprightThePaletteFillsItsColumnDownToTheButton) {
    Platform::Install(std::make_unique<Platform_Android>());
    // The platform and the upright size are set before the screens start, so that they are built
    // for them from the outset.
    Screen::SetResolution(720, 1280);
    StartScreens({"pixelart/DrawPixelGroup", "menu/PortraitBottomMenuGroup"});
    UIBase& screen = *Ref(UIManager::FindTransform("DrawPixelGroup"))->Get<UIBase>();
    screen.SetChildrenActive(true);
    RunFrames(2);
    Node& side = *screen.GetNode()->Find("Content/Side");
    // All boxes are measured in the side column's own space, so their edges compare directly. Y
    // grows upwards: Max.y is a part's top and Min.y its foot.
    const auto box = [&](std::string_view part) { return Ref(side.Find(part)->Get<UIRect>())->BoxIn(&side); };
    const Box2 palette = box("Palette"), ok = box("Ok"), detail = box("Detail");
    EXPECT_NEAR(palette.Max.y, detail.Max.y, 0.5f) << "level with the tool panel";
    EXPECT_GE(palette.Min.y, ok.Max.y) << "clear of the button";
    // Together with the check above, this leaves a gap of 0 to 24 units: with the button's top at
    // 100, the palette's foot may lie from 100 to 124.
    EXPECT_LE(palette.Min.y - ok.Max.y, 24) << "down to the button, from " << palette.Min.y << " to " << ok.Max.y;
}

} // namespace
} // namespace Tarvish::UI
