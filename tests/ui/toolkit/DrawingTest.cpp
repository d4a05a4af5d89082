/*
 * Draws small interfaces into an off-screen display and checks them in two ways: by the pixels of
 * the picture, and by how panels group their widgets into draw calls. MakeInterface or AddChild
 * builds the widgets, a frame or a shot makes the panels fill their draw calls, and only then are
 * calls, meshes and pixels read. Most pictures are 1280 by 720, so the interface's origin lies at
 * pixel (640, 360) and one unit is one pixel. The tests on batching also compare pictures, since
 * fewer or differently sorted calls must not change what is seen.
 */
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraLayer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIDrawCall.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIPanelClone.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish::Testing {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};

TEST(Drawing, TheSamplePageShowsAtEverySize) {
    for (const auto& [width, height, name] :
         {std::tuple{1280, 720, "toolkit"}, {1920, 1080, "toolkit_large"}, {720, 1280, "toolkit_portrait"}}) {
        Display display(width, height);
        UIRoot* root = TesselTools::CreateUI()->Root();
        // The root comes with its landscape size, so for the upright picture its sides are
        // exchanged before the page is built.
        if (height > width) std::swap(root->ManualWidth, root->ManualHeight);
        Node* page = MakeInterface(R"(<Node extends="ui/samples/toolkit"/>)");
        // The click has to come first: the text and the key stroke after it name no target and go
        // to whichever field has the focus.
        Click(Named("Field"));
        Type("모래섬 sandy isle");
        Strike(KeyCode::LeftArrow, KeyCode::LeftShift);
        display.Skip(0.3);
        EXPECT_GT(CountPixels(display.Shoot(name), Color::FromRgb(0xffd85b)), 1000) << name;
        EXPECT_EQ(Named<UIWidget>("Text").Width(), height > width ? 672 : 604) << name;
        page->DestroyNow();
    }
}

TEST(Drawing, NestedPanelsClipSoftlyHoweverDeep) {
    Display display;
    MakeInterface(R"(
      <Node anchor="fill"><UISprite sprite="white" color="#000000"/>
        <Node clip="20 0" size="200 400"><Node clip="0" size="400 100" position="50 0">
          <Node clip="0" size="900"><Node clip="0" size="900">
            <Node size="1000"><UISprite sprite="white" color="#ff0000"/></Node>
          </Node></Node>
        </Node></Node>
      </Node>)");
    const Image picture = display.Shoot();
    // Across, the outer clip is the narrower with 100 to either side; up and down it is the inner
    // one with 50. So 49 from the middle is still red and 51 is not. The two clips of 900 further
    // in narrow nothing, but they must not make the outer ones forgotten.
    EXPECT_TRUE(IsNear(picture.Pixel(640, 409), Red));
    EXPECT_TRUE(IsNear(picture.Pixel(640, 411), Colors::Black));
    // The outer clip fades over its last 20 units across, from 80 to 100, so at 90 the red is half
    // gone. At 101 nothing is left.
    EXPECT_NEAR(picture.Pixel(730, 360).r, 0.5f, 0.05f);
    EXPECT_TRUE(IsNear(picture.Pixel(741, 360), Colors::Black));
}

// A panel that clips nothing draws with the program of one that clips, and still shows all of itself.
TEST(Drawing, PanelsThatClipAndThoseThatDoNotShareOneProgram) {
    Display display;
    MakeInterface(R"(<Node anchor="fill"><UISprite sprite="white" color="#000000"/>
        <Node name="Open" position="-300 0"><UIPanel/><Node size="200"><UISprite sprite="white" color="#ff0000"/></Node></Node>
        <Node name="Clipped" clip="0" size="100" position="300 0">
          <Node size="200"><UISprite sprite="white" color="#00ff00"/></Node>
        </Node>
      </Node>)");
    const Image picture = display.Shoot();
    const auto keywords = [](std::string_view panel) {
        return Named<UIPanel>(panel).DrawCalls().at(0)->Renderer()->SharedMaterial()->Keywords();
    };
    // Keywords choose the variant of a shader, so equal ones mean that both panels draw with the
    // same program.
    EXPECT_EQ(keywords("Open"), keywords("Clipped"));
    // The open sprite begins at pixel 240, and this one is 241, so even its outermost edge must
    // not be cut.
    EXPECT_TRUE(IsNear(picture.Pixel(640 - 300 - 99, 360), Red)) << "the open panel shows its whole sprite";
    EXPECT_TRUE(IsNear(picture.Pixel(640 + 300 + 40, 360), Green));
    // The sprite reaches 100 from its centre but the clip only 50: at 40 it shows, and at 60 the
    // background does.
    EXPECT_TRUE(IsNear(picture.Pixel(640 + 300 + 60, 360), Colors::Black)) << "the other clips its own";
}

// A map that scrolls under its window every frame is drawn onto the screen over the interface's kept picture, and
// the rest of the interface is not drawn again for it.
TEST(Drawing, AScrollingClippedPanelIsDrawnOverTheKeptPictureOfTheRest) {
    Display display;
    MakeInterface(R"(<Node anchor="fill"><UISprite sprite="white" color="#203040"/>
        <Node size="100" position="-300 0"><UISprite sprite="white" color="#ff0000"/></Node>
        <Node name="Window" clip="0" size="200" position="300 0">
          <Node name="Map" size="1000"><UISprite sprite="panel"/></Node>
        </Node>
      </Node>)");
    Camera& camera = *Camera::ForLayer(LayerNamed("UI"));
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE(frame);
        // Seven units a frame add up to 49, while the map reaches 400 past the window on either
        // side, so the window stays filled throughout.
        Named<UIWidget>("Map").GetNode()->SetLocalPosition({static_cast<float>(frame) * 7, 0, 0});
        const CameraLayer::Counts before = CameraLayer::Totals();
        // The same state is drawn twice, first through the layer and then directly, and the direct
        // picture is the measure for the other.
        camera.Layered = true;
        const Image laid = display.Shoot();
        // The panel counts as one that keeps changing only after so many changed frames, so the
        // kept picture isn't expected earlier. The totals run on between shots, hence the
        // difference from the count taken just before.
        if (frame > CameraLayer::ChangedFramesBeforeDirect) EXPECT_EQ(CameraLayer::Totals().Kept - before.Kept, 1);
        camera.Layered = false;
        const Image direct = display.Shoot();
        int unlike = 0;
        // Going through a layer may round a colour differently, so up to two steps of 255 are let
        // pass.
        for (int y = 0; y < direct.Height(); ++y)
            for (int x = 0; x < direct.Width(); ++x)
                unlike += !IsNear(laid.Pixel(x, y), direct.Pixel(x, y), 2.5f / 255);
        EXPECT_EQ(unlike, 0);
    }
    // What its window leaves of the map, give or take the pixel that the draw call is moved onto.
    const Bounds drawn = Named<UIPanel>("Window").DrawCalls().at(0)->GetMesh()->LocalBounds();
    EXPECT_NEAR(drawn.Size().x, 200, 4);
    EXPECT_NEAR(drawn.Size().y, 200, 4);
}

TEST(Drawing, AMaskClipsThePanelAndItsClone) {
    Display display;
    MakeInterface(R"(<Node><Node name="Mirror" position="300 0"><UIPanelClone target="Masked"/></Node>
        <Node name="Masked" size="100"><UIPanel clipping="texture-mask"/>
          <Node size="300"><UISprite sprite="white" color="#ff0000"/></Node></Node></Node>)");
    // The left half of the mask is clear and the right half white. Point filtering keeps the
    // border between them sharp, so the red pixels can be counted exactly.
    Image mask(2, 1, Colors::White);
    mask.SetPixel(0, 0, Colors::Clear);
    Named<UIPanel>("Masked").ClipTexture =
        std::make_shared<Texture>(mask, TextureSampling{.Filter = TextureFilter::Point});
    const Image picture = display.Shoot();
    // The panel and its clone each show the right half of a square of 100, which is 50 by 100
    // pixels.
    EXPECT_EQ(CountPixels(picture, Red), 2 * 50 * 100);
    EXPECT_TRUE(IsNear(picture.Pixel(640 + 300 + 25, 360), Red));

    // The clone draws what its target draws, so hiding the target has to empty it too.
    Named("Masked").SetActive(false);
    EXPECT_EQ(CountPixels(display.Shoot(), Red), 0);
    EXPECT_EQ(Named<UIPanelClone>("Mirror").Count(), 0);
}

TEST(Drawing, LaterWidgetsCoverEarlierOnesUnlessDepthSaysOtherwise) {
    Display display;
    MakeInterface(R"(<Node size="300"><UISprite sprite="white" color="#0000ff"/>
        <Node name="First" size="100"><UISprite sprite="white" color="#ff0000"/>
          <Node name="Halo" size="200" depth="-1"><UISprite sprite="white"/></Node></Node>
        <Node name="Second" size="100"><UISprite sprite="white" color="#00ff00"/></Node></Node>)");
    const auto center = [&] { return display.Shoot().Pixel(640, 360); };
    EXPECT_TRUE(IsNear(center(), Green));
    // 80 from the centre is outside First, which reaches 50, but inside Halo with 100 and the blue
    // ground with 150. White there means that Halo's depth of -1 puts it below First yet still
    // above the ground.
    EXPECT_TRUE(IsNear(display.Shoot().Pixel(720, 360), Colors::White)) << "behind its parent, not behind everything";
    // First now comes after Second among the siblings, and with equal depths the later one covers.
    Named("First").SetSiblingIndex(1);
    EXPECT_TRUE(IsNear(center(), Red));
    // A higher depth outweighs the order of the siblings, so Second is in front again until it is
    // hidden.
    Named<UIWidget>("Second").SetDepth(1);
    EXPECT_TRUE(IsNear(center(), Green));
    Named<UIWidget>("Second").SetVisible(false);
    EXPECT_TRUE(IsNear(center(), Red));
}

TEST(Batching, SpritesAndTextShareADrawCallThatIdlingLeavesAlone) {
    Node* page = MakeInterface(R"(<Node><UIPanel/>
        <Node><UISprite sprite="panel"/></Node><Node name="Text"><UILabel raw-text="one"/></Node>
        <Node name="Middle"><UISprite sprite="panel"/></Node><Node><UILabel style="bold" raw-text="two"/></Node></Node>)");
    const UIPanel& panel = *page->Get<UIPanel>();
    ASSERT_EQ(panel.DrawCalls().size(), 1u);
    const std::size_t uploads = UIDrawCall::UploadCount();
    // Moving the whole panel must not touch its meshes: after five frames the count of uploads is
    // the same.
    page->SetLocalPosition({10, 20, 0});
    RunFrames(5);
    EXPECT_EQ(UIDrawCall::UploadCount(), uploads);

    // A widget with another shader can't share the call, and since order must be kept it cuts the
    // run into what lies before it, itself and what lies after.
    Named<UISprite>("Middle").SetShader(Shader::Find("Tarvish/Tessel/Additive"));
    RunFrames();
    ASSERT_EQ(panel.DrawCalls().size(), 3u);
    const std::size_t afterSplit = UIDrawCall::UploadCount();
    // The label lies in the first of the three calls, so one mesh is sent again and the other two
    // are left alone.
    Named<UILabel>("Text").SetText("three");
    RunFrames();
    EXPECT_EQ(UIDrawCall::UploadCount(), afterSplit + 1);
}

// However many textures a draw call holds, its shader takes for each widget its own; a run of more textures than a
// call holds goes on in the next.
TEST(Batching, EachWidgetOfADrawCallShowsItsOwnTexture) {
    Display display;
    // Two more colours than a call has slots, so the last rounds have to spill over into a second
    // call.
    const std::array<Color, UIDrawCall::TextureSlots + 2> colors{
        Red, Green, Color{0, 0, 1, 1}, Color{1, 1, 0, 1}, Color{0, 1, 1, 1}, Color{1, 0, 1, 1}};
    for (std::size_t count = 1; count <= colors.size(); ++count) {
        Node* page = MakeInterface("<Node><UIPanel/></Node>");
        for (std::size_t index = 0; index < count; ++index) {
            auto* widget = TesselTools::AddChild<UITexture>(page);
            // A texture of its own for each widget, so that a wrong slot shows as a wrong colour.
            widget->SetMainTexture(std::make_shared<Texture>(Image(1, 1, colors[index])));
            widget->SetDimensions(100, 100);
            widget->GetNode()->SetLocalPosition({100.0f * static_cast<float>(index), 0, 0});
        }
        const Image picture = display.Shoot();
        // Division rounded up: as many textures as there are slots make one call, and one more
        // makes two.
        const std::size_t calls = (count + UIDrawCall::TextureSlots - 1) / UIDrawCall::TextureSlots;
        ASSERT_EQ(page->Get<UIPanel>()->DrawCalls().size(), calls) << count;
        for (std::size_t index = 0; index < count; ++index)
            EXPECT_TRUE(IsNear(picture.Pixel(640 + 100 * static_cast<int>(index), 360), colors[index]))
                << index << " of " << count;
        page->DestroyNow();
    }
}

// A panel that batches by texture draws each call with one texture, a widget moving to an earlier call of its own only
// past calls that it shares no pixel with: the picture is the one that mixed calls draw. Three bubbles stand apart,
// each a back and a mark on it; a fourth's back lies over the third's mark, so it and its mark come after that mark.
TEST(Batching, APanelThatBatchesByTextureDrawsTheSamePictureWithOneTextureACall) {
    Display display;
    Node* page = MakeInterface("<Node><UIPanel/></Node>");
    // Both colours let some of what is behind them through, so drawing overlapping widgets in the
    // wrong order would change the pixels.
    const auto back = std::make_shared<Texture>(Image(1, 1, Color{0.9f, 0.8f, 0.6f, 0.8f}));
    const auto mark = std::make_shared<Texture>(Image(1, 1, Color{0.1f, 0.3f, 0.9f, 0.7f}));
    const auto add = [&](const std::shared_ptr<Texture>& texture, float x, float size) {
        auto* widget = TesselTools::AddChild<UITexture>(page);
        widget->SetMainTexture(texture);
        widget->SetDimensions(static_cast<int>(size), static_cast<int>(size * 0.6f));
        widget->GetNode()->SetLocalPosition({x, 0, 0});
    };
    // Backs are 100 wide and marks 40, set 20 to the right. The third mark covers 0 to 40, and the
    // fourth back begins at 0 and lies over it; the first two bubbles touch nothing else.
    for (const float x : {-300.0f, -150.0f, 0.0f, 50.0f}) {
        add(back, x, 100);
        add(mark, x + 20, 40);
    }
    UIPanel& panel = *page->Get<UIPanel>();
    const Image mixed = display.Shoot();
    ASSERT_EQ(panel.DrawCalls().size(), 1u);

    // The flag is set before the rebuild, so that the calls already made for the mixed picture are
    // sorted anew under it.
    panel.BatchesByTexture = true;
    panel.RebuildAllDrawCalls();
    const Image apart = display.Shoot();
    ASSERT_EQ(panel.DrawCalls().size(), 4u) << "the backs apart, their marks, the fourth back, its mark";
    // Three backs move together into the first call and three marks into the second. The fourth
    // back can't join the first, because it would have to pass the third mark that it covers, and
    // its own mark has to follow it.
    const std::vector<int> widgets = {3, 3, 1, 1};
    for (std::size_t index = 0; index < widgets.size(); ++index) {
        const UIDrawCall& call = *panel.DrawCalls()[index];
        EXPECT_EQ(call.WidgetCount(), widgets[index]) << index;
        EXPECT_FALSE(call.DynamicMaterial()->HasKeyword("TEXTURES2")) << index;
    }
    int differing = 0;
    for (int y = 0; y < mixed.Height(); ++y)
        for (int x = 0; x < mixed.Width(); ++x) differing += mixed.Pixel(x, y) != apart.Pixel(x, y);
    // The comparison is exact, with no tolerance: only the grouping may differ, not the picture.
    EXPECT_EQ(differing, 0);
    // Guards the test itself. The two pixels lie on the third and the first mark, and they would
    // be alike if the fourth back didn't cover the third; the order would then not be put to the
    // test.
    EXPECT_FALSE(IsNear(apart.Pixel(640 + 20, 360), apart.Pixel(640 + 20 - 300, 360)))
        << "the fourth's back lies over the third's mark";
}

// The plates and bubbles stand over figures: every draw call of their panels, those made as widgets come too, tells the
// interface's kept picture that it changes with the world.
TEST(Batching, EveryDrawCallOfAPanelThatFollowsTheWorldSaysSo) {
    Display display;
    Node* page = MakeInterface(R"(<Node><UIPanel batches-by-texture="true" follows-the-world="true"/></Node>)");
    UIPanel& panel = *page->Get<UIPanel>();
    EXPECT_TRUE(panel.FollowsTheWorld);
    // A shot after each widget makes the second call arise in a panel that has already drawn, so a
    // flag handed only to the first calls would be noticed.
    for (const Color& color : {Color{0.9f, 0.8f, 0.6f, 0.8f}, Color{0.1f, 0.3f, 0.9f, 0.7f}}) {
        auto* widget = TesselTools::AddChild<UITexture>(page);
        widget->SetMainTexture(std::make_shared<Texture>(Image(1, 1, color)));
        widget->SetDimensions(100, 60);
        display.Shoot();
    }
    ASSERT_EQ(panel.DrawCalls().size(), 2u);
    for (const auto& call : panel.DrawCalls()) EXPECT_TRUE(call->Renderer()->FollowsTheWorld);
}

// The plates and bubbles over a crowd draw copies of their shapes from a page of plain pixels: each shows as the
// block-compressed shape that it copies, slices and all, stretched as a bubble is.
TEST(Drawing, TheWholeCopiesOfShapesShowAsTheShapes) {
    Display display;
    for (const std::string shape : {"round_8", "circle", "pointer_up", "line"}) {
        const auto shoot = [&](const std::string& sprite) {
            // Plain and copied shape go through the same template, on the same ground and at the
            // same stretched size, so the sprite's name is all that differs.
            Node* page = MakeInterface(Concat(R"(<Node anchor="fill"><UISprite sprite="white" color="#204030"/>
                <Node size="230 56"><UISprite sprite=")",
                                              sprite, R"(" color="#f4ecd8" opacity="0.96"/></Node></Node>)"));
            const Image picture = display.Shoot();
            page->DestroyNow();
            return picture;
        };
        const Image block = shoot(shape), whole = shoot("whole_" + shape);
        int differing = 0, shown = 0;
        // The sprite reaches 115 across and 28 up and down; the window is a little larger, so that
        // anything drawn past its edge counts too.
        for (int y = 360 - 40; y <= 360 + 40; ++y)
            for (int x = 640 - 130; x <= 640 + 130; ++x) {
                const Color a = block.Pixel(x, y), b = whole.Pixel(x, y);
                // Pixel (0, 0) is plain ground. Counting what differs from it makes sure that a
                // shape was drawn, since two empty pictures would agree as well.
                shown += a != block.Pixel(0, 0);
                // Block compression loses some colour, so a channel may be off by up to 12 steps
                // of 255.
                differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 12 / 255.0f;
            }
        EXPECT_GT(shown, 100) << shape;
        EXPECT_EQ(differing, 0) << shape;
    }
}

TEST(Drawing, AWidgetThatHidesOffScreenIsDrawnAgainWhenItComesBack) {
    Display display;
    MakeInterface(R"(<Node><Node size="1280 720"><UISprite sprite="white" color="#000000"/></Node>
        <Node name="Plate" size="100"><UISprite sprite="white" color="#ff0000" hide-if-off-screen="true"/></Node>
        </Node>)");
    const auto center = [&] { return display.Shoot().Pixel(640, 360); };
    ASSERT_TRUE(IsNear(center(), Red));
    Node& plate = Named("Plate");
    // The screen ends 640 from the centre, so at 2000 the plate is well outside it.
    plate.SetLocalPosition({2000, 0, 0});
    EXPECT_TRUE(IsNear(center(), Colors::Black));
    EXPECT_EQ(CountPixels(display.Shoot(), Red), 0) << "nothing of it is drawn off the screen";
    // Nothing else in the panel moves or changes.
    plate.SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(IsNear(center(), Red));
}

TEST(Batching, RenderQueuesRunOnFromPanelToPanel) {
    MakeInterface(R"(<Node>
        <Node name="Last" depth="9"><UIPanel/><Node><UISprite sprite="white"/></Node></Node>
        <Node name="Empty"><UIPanel/></Node>
        <Node name="Fixed" depth="5"><UIPanel render-queue="explicit" starting-render-queue="4000"/>
          <Node><UISprite sprite="white"/></Node></Node>
        <Node name="First" depth="-1"><UIPanel/><Node><UISprite sprite="white"/></Node></Node></Node>)");
    // Panels take their turn by depth, not by their place in the template. First has one draw
    // call, so Empty starts one later at 3001. Fixed keeps the 4000 it asks for, and Last goes on
    // from there at 4001, not from the number reached before it.
    for (const auto& [name, queue] : {std::pair{"First", 3000}, {"Empty", 3001}, {"Fixed", 4000}, {"Last", 4001}})
        EXPECT_EQ(Named<UIPanel>(name).StartingRenderQueue, queue) << name;
}

// A widget of so many quads that, when asked, marks its vertices in an extension channel.
UITexture* AddQuads(Node* parent, int quads, std::optional<float> mark = {}) {
    auto* widget = TesselTools::AddChild<UITexture>(parent);
    widget->SetMainTexture(Texture::Plain());
    widget->SetShader(Shader::Find("Tarvish/Tessel/Additive"));
    // Runs once the widget has filled in its own quad, which is why the loop starts at 1: asking
    // for one quad adds none.
    widget->OnPostFill = {widget, [=](UIWidget&, int, UIGeometry& geometry) {
                              for (int quad = 1; quad < quads; ++quad) geometry.AddQuad({}, {}, Red);
                              // Comes after the quads are added, because the channel needs one
                              // value for every vertex. Without a mark the channel is left
                              // unfilled.
                              if (mark)
                                  geometry.ExtentionUvs.GetVector2Uvs(2).assign(geometry.Verts.size(), Vector2(*mark));
                          }};
    return widget;
}

// A panel that starts at a queue of its own raises the running number past all of its draw calls.
TEST(Batching, APanelStartingAtItsOwnQueueCountsItsDrawCalls) {
    MakeInterface(R"(<Node>
        <Node name="Started" depth="2"><UIPanel render-queue="start-at" starting-render-queue="3500"/>
          <Node><UISprite sprite="white"/></Node></Node>
        <Node name="After" depth="3"><UIPanel/><Node><UISprite sprite="white"/></Node></Node></Node>)");
    // Another shader than the sprite's, so the panel needs a second draw call.
    AddQuads(&Named("Started"), 1);
    RunFrames();
    ASSERT_EQ(Named<UIPanel>("Started").DrawCalls().size(), 2u);
    EXPECT_EQ(Named<UIPanel>("Started").StartingRenderQueue, 3500);
    // Two calls from 3500 on take up 3500 and 3501. Counting the panel as a single step would put
    // After on the second of them.
    EXPECT_EQ(Named<UIPanel>("After").StartingRenderQueue, 3502);
}

TEST(Batching, ExtensionValuesStayWithTheirOwnVertices) {
    Node* page = MakeInterface("<Node><UIPanel/></Node>");
    // Only the middle widget fills the channel. In the shared mesh it owns vertices 4 to 7, so the
    // four before and the four after have to be padded with zeros, or the marks would slide onto a
    // neighbour.
    for (const auto mark : {std::optional<float>(), {7}, {}}) AddQuads(page, 1, mark);
    RunFrames();
    const Mesh& mesh = *page->Get<UIPanel>()->DrawCalls().at(0)->GetMesh();
    for (int vertex = 0; vertex < 12; ++vertex) EXPECT_EQ(mesh.Uv(2, vertex).x, vertex / 4 == 1 ? 7 : 0) << vertex;
}

TEST(Batching, ALongRunIsSplitAndABadFillIsReported) {
    Node* page = MakeInterface("<Node><UIPanel/></Node>");
    // The same texture and shader throughout, so nothing but size can divide them. The first two
    // would make 80,000 vertices together and are kept apart; the third has as many by itself and
    // still stays in one call, as a widget isn't cut in two.
    for (const int quads : {10'000, 10'000, 20'000}) AddQuads(page, quads);
    // Six vertices are no whole number of quads. The widget is reported and left out: there is no
    // further call, and the counts below are those of the other three.
    AddQuads(page, 1)->OnPostFill = {page, [](UIWidget&, int, UIGeometry& geometry) { geometry.Verts.resize(6); }};
    RunFrames();
    std::vector<int> counts;
    for (const auto& drawCall : page->Get<UIPanel>()->DrawCalls()) counts.push_back(drawCall->GetMesh()->VertexCount());
    EXPECT_EQ(counts, (std::vector{40'000, 40'000, 80'000}));
    EXPECT_EQ(TakeErrors(), "UIWidgets must fill the buffer with 4 vertices per quad. Found 6\n");
}

TEST(Batching, AWidgetCanBeLentToAnotherPanelAndOutliveIt) {
    MakeInterface(R"(<Node><Node name="Home"><UIPanel/><Node name="Lent"><UISprite sprite="white"/></Node></Node>
        <Node name="Overlay" position="40 0"><UIPanel/></Node></Node>)");
    auto& lent = Named<UIWidget>("Lent");
    lent.SetDrawPanel(&Named<UIPanel>("Overlay"));
    RunFrames();
    // Home's one widget is drawn elsewhere, so Home has no call to make.
    EXPECT_TRUE(Named<UIPanel>("Home").DrawCalls().empty());
    // The mesh is in the space of the panel that draws it. Lent stands at 0 and Overlay at 40,
    // which puts its centre at -40 there.
    EXPECT_EQ(lent.DrawCall()->GetMesh()->LocalBounds().Center().x, -40);
    // The lent widget's node hangs under Home, so it survives the borrowing panel and must let go
    // of it and return to the panel above it.
    Named("Overlay").DestroyNow();
    RunFrames();
    EXPECT_EQ(lent.Panel(), &Named<UIPanel>("Home"));
}

} // namespace
} // namespace Tarvish::Testing
