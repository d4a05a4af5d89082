#include "engine/render/CameraLayer.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCover.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/templates/Templates.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

#include <functional>
#include <tuple>

namespace Tarvish {
namespace {

using namespace Testing;

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
/// What blending rounds in eight bits, drawn apart and laid over, against drawn in place.
constexpr float RoundingTolerance = 2.5f / 255;

/// A screen of 100 x 100: a world camera that clears to grey and draws a red square on the left, and an interface
/// camera over it, on which a world unit is a pixel and the origin is the centre.
class CameraLayerTest : public testing::Test {
protected:
    Node* Build(bool layered, std::string_view interface, std::string_view interfaceClear = "Depth") {
        // Each scene under a name of its own: a template is read once.
        static int built = 0;
        const std::string name = Concat("scene", ++built);
        WriteContent(name + ".xml", Concat(R"(<Node><Node name="World" position="0 0 -100">
            <Camera orthographic="true" orthographic-size="50" mask="Default" background="#404040"/></Node>
            <Node name="Interface" position="0 0 -100">
            <Camera orthographic="true" orthographic-size="50" order="10" mask="UI" clear=")",
                                           interfaceClear, R"(" layered=")", layered ? "true" : "false",
                                           R"("/></Node>
            <Node position="-25 0 0" scale="50 100 1"><MeshRenderer mesh="quad" material="shader: Tarvish/Unlit; _Color: #ff0000"/></Node>)",
                                           interface, "</Node>"));
        _root = Templates::Instantiate(name);
        _interface = _root->Find("Interface")->Get<Camera>();
        return _root;
    }

    /// A quad of the interface.
    static std::string Pane(std::string_view name, std::string_view place, std::string_view material) {
        return Concat(R"(<Node layer="UI" name=")", name, "\" ", place,
                      R"(><MeshRenderer mesh="quad" material="shader: )", material, R"("/></Node>)");
    }

    /// Half-transparent green across both halves, a blue that adds over the middle, and a nearly opaque white.
    static std::string Panes() {
        return Pane("Glass", R"(position="0 20 0" scale="80 30 1")", "Tarvish/Unlit/Transparent; _Color: #00ff0080") +
               Pane("Glow", R"(position="0 20 -1" scale="20 60 1")", "Tarvish/Unlit/Additive; _Color: #0000ff80") +
               Pane("Card", R"(position="10 -30 0" scale="40 20 1")", "Tarvish/Unlit/Transparent; _Color: #ffffffe0");
    }

    Material& MaterialOf(std::string_view name) const {
        return *_root->Find(name)->Get<MeshRenderer>()->SharedMaterial();
    }

    static void ExpectAlike(const Image& actual, const Image& expected) {
        int unlike = 0;
        for (int y = 0; y < expected.Height(); ++y)
            for (int x = 0; x < expected.Width(); ++x)
                unlike += !IsNear(actual.Pixel(x, y), expected.Pixel(x, y), RoundingTolerance);
        EXPECT_EQ(unlike, 0);
    }

    Display _display{100, 100};
    Node* _root = nullptr;
    Camera* _interface = nullptr;
};

TEST_F(CameraLayerTest, ALayeredCameraShowsWhatItWouldHaveDrawnOntoTheScreen) {
    Build(false, Panes());
    const Image direct = _display.Shoot();
    _root->DestroyNow();

    Build(true, Panes());
    const CameraLayer::Counts before = CameraLayer::Totals();
    const Image drawn = _display.Shoot();
    const Image kept = _display.Shoot();
    EXPECT_EQ(CameraLayer::Totals().Redrawn - before.Redrawn, 1);
    EXPECT_EQ(CameraLayer::Totals().Kept - before.Kept, 1);
    ExpectAlike(drawn, direct);
    ExpectAlike(kept, direct);
    EXPECT_TRUE(IsNear(kept.Pixel(20, 70), Color(0.5f, 0.5f, 0), RoundingTolerance)) << "green over red";
}

TEST_F(CameraLayerTest, TheLayerIsDrawnAgainWhenAnythingThatItShowsChanges) {
    WriteContent("dot.png", Image(1, 1, Colors::White).EncodePng());
    Build(true,
          Panes() + Pane("Dot", R"(position="30 -30 -2" scale="10")", "Tarvish/Unlit/Transparent; _MainTex: dot"));
    _display.Shoot();
    // Where what changed covers a quarter of the screen or less, the picture is drawn again within its boxes alone.
    const std::vector<std::tuple<std::string, std::function<void()>, bool>> changes{
        {"a colour", [&] { MaterialOf("Glass").SetColor("_Color", Red); }, false},
        {"a keyword", [&] { MaterialOf("Glass").SetKeyword("UNUSED", true); }, false},
        {"a place", [&] { _root->Find("Card")->SetLocalPosition({-10, -30, 0}); }, true},
        {"a small pane's colour", [&] { MaterialOf("Card").SetColor("_Color", Green); }, true},
        {"a picture's pixels", [&] { Texture::Load("dot")->EditPixels().SetPixel(0, 0, Green); }, true},
        {"a renderer leaving", [&] { _root->Find("Glow")->SetActive(false); }, true},
        {"a renderer coming back", [&] { _root->Find("Glow")->SetActive(true); }, true},
        {"the camera's view", [&] { _interface->OrthographicSize = 40; }, false},
    };
    for (const auto& [what, change, mended] : changes) {
        SCOPED_TRACE(what);
        // Whatever changed before has held still for long enough to be back in the picture.
        for (int frame = 0; frame <= CameraLayer::StillFramesBeforeKept; ++frame) _display.Shoot();
        const CameraLayer::Counts before = CameraLayer::Totals();
        change();
        const Image changed = _display.Shoot();
        EXPECT_EQ(CameraLayer::Totals().Redrawn - before.Redrawn, 1);
        EXPECT_EQ(CameraLayer::Totals().Mended - before.Mended, mended ? 1 : 0);
        ExpectAlike(_display.Shoot(), changed);
        // The same frame drawn by a camera of its own, straight onto the screen.
        _interface->Layered = false;
        ExpectAlike(changed, _display.Shoot());
        _interface->Layered = true;
    }
}

TEST_F(CameraLayerTest, ADrawThatKeepsChangingIsDrawnOverTheKeptLayerWithWhatItCovers) {
    Build(true, Panes());
    constexpr int Frames = 8;
    for (int frame = 0; frame < Frames; ++frame) {
        SCOPED_TRACE(frame);
        MaterialOf("Glass").SetColor("_Color", Color(0, static_cast<float>(frame) / Frames, 0, 0.5f));
        const CameraLayer::Counts before = CameraLayer::Totals();
        const Image laid = _display.Shoot();
        // Once it has changed for long enough, the rest of the layer (the card) is kept while the glass and the glow
        // that is drawn over it are drawn onto the screen.
        if (frame > CameraLayer::ChangedFramesBeforeDirect) EXPECT_EQ(CameraLayer::Totals().Kept - before.Kept, 1);
        _interface->Layered = false;
        ExpectAlike(laid, _display.Shoot());
        _interface->Layered = true;
    }
}

TEST_F(CameraLayerTest, ADrawThatKeepsChangingAcrossTheViewIsDrawnUnderTheKeptLayer) {
    // Labels over figures all across the view, drawn before the rest: over the layer, every later draw would come too.
    Build(true, Pane("Labels", R"(position="0 0 5" scale="96 96 1")", "Tarvish/Unlit/Transparent; _Color: #0000ff40") +
                    Panes());
    constexpr int Frames = 8;
    for (int frame = 0; frame < Frames; ++frame) {
        SCOPED_TRACE(frame);
        MaterialOf("Labels").SetColor("_Color", Color(0, 0, static_cast<float>(frame) / Frames, 0.25f));
        const CameraLayer::Counts before = CameraLayer::Totals();
        const int drawsBefore = CameraPass::DrawCount();
        const Image laid = _display.Shoot();
        if (frame > CameraLayer::ChangedFramesBeforeDirect) {
            EXPECT_EQ(CameraLayer::Totals().Kept - before.Kept, 1);
            // The world's square and the labels: the panes are in the layer laid over them.
            EXPECT_EQ(CameraPass::DrawCount() - drawsBefore, 2);
        }
        _interface->Layered = false;
        ExpectAlike(laid, _display.Shoot());
        _interface->Layered = true;
    }
}

TEST_F(CameraLayerTest, ADrawThatChangesInMostFramesStaysOutOfTheKeptLayerUntilItHoldsStill) {
    // As a label over a figure that walks slowly moves a whole pixel only in some frames.
    Build(true, Panes());
    constexpr int Frames = 12;
    for (int frame = 0; frame < Frames; ++frame) {
        SCOPED_TRACE(frame);
        if (frame % 3 != 2)
            MaterialOf("Glass").SetColor("_Color", Color(0, static_cast<float>(frame) / Frames, 0, 0.5f));
        const CameraLayer::Counts before = CameraLayer::Totals();
        const Image laid = _display.Shoot();
        if (frame >= 2 * CameraLayer::ChangedFramesBeforeDirect) EXPECT_EQ(CameraLayer::Totals().Kept - before.Kept, 1);
        _interface->Layered = false;
        ExpectAlike(laid, _display.Shoot());
        _interface->Layered = true;
    }
    // Once it holds still for long enough, it goes back into the picture, which is drawn again once for it.
    const CameraLayer::Counts moving = CameraLayer::Totals();
    for (int frame = 0; frame < CameraLayer::StillFramesBeforeKept + 2; ++frame) _display.Shoot();
    EXPECT_EQ(CameraLayer::Totals().Redrawn - moving.Redrawn, 1);
    const int drawsBefore = CameraPass::DrawCount();
    _display.Shoot();
    EXPECT_EQ(CameraPass::DrawCount() - drawsBefore, 1) << "the world's square alone";
}

TEST_F(CameraLayerTest, ADrawThatKeepsChangingGoesUnderTheLayerWithTheLabelsWhereNothingBeforeItCoversIt) {
    // The labels over figures lie under the layer; a speech bubble moves with its speaker, and a card is drawn over
    // the bubble. Under the layer too, the bubble leaves the card in it; over the layer, the card would be drawn each
    // frame with it. A shade drawn before the bubble, over it, keeps it over the layer.
    const std::string labels =
        Pane("Labels", R"(position="0 0 5" scale="96 96 1")", "Tarvish/Unlit/Transparent; _Color: #0000ff40");
    const std::string bubbleAndCard =
        Pane("Bubble", R"(position="10 -30 2" scale="20 10 1")", "Tarvish/Unlit/Transparent; _Color: #ff000080") +
        Pane("Card", R"(position="15 -30 0" scale="20 20 1")", "Tarvish/Unlit/Transparent; _Color: #ffffffa0");
    const std::string shade =
        Pane("Shade", R"(position="10 -30 3" scale="30 30 1")", "Tarvish/Unlit/Transparent; _Color: #00000060");
    const std::vector<std::tuple<std::string, std::string, int>> cases{
        // The world's square, the labels and the bubble; with the shade, the card as well.
        {"nothing before the bubble", labels + bubbleAndCard, 3},
        {"a shade before the bubble", labels + shade + bubbleAndCard, 4},
    };
    for (const auto& [what, panes, draws] : cases) {
        SCOPED_TRACE(what);
        Build(true, panes);
        constexpr int Frames = 8;
        int drawn = 0;
        for (int frame = 0; frame < Frames; ++frame) {
            const float step = static_cast<float>(frame) / Frames;
            MaterialOf("Labels").SetColor("_Color", Color(0, 0, step, 0.25f));
            _root->Find("Bubble")->SetLocalPosition({10 + 4 * step, -30, 2});
            const int drawsBefore = CameraPass::DrawCount();
            const Image laid = _display.Shoot();
            drawn = CameraPass::DrawCount() - drawsBefore;
            _interface->Layered = false;
            ExpectAlike(laid, _display.Shoot());
            _interface->Layered = true;
        }
        EXPECT_EQ(drawn, draws);
        _root->DestroyNow();
    }
}

TEST_F(CameraLayerTest, ADrawThatFollowsTheWorldGoesUnderTheLayerFromItsFirstFrame) {
    // The labels over figures move in every frame; a speech bubble shows up over a speaker while the picture is kept.
    // Taken into the picture in its first frames, the bubble would have it drawn again in each of them.
    Build(true, Pane("Labels", R"(position="0 0 5" scale="96 96 1")", "Tarvish/Unlit/Transparent; _Color: #0000ff40") +
                    Panes() +
                    R"(<Node layer="UI" name="Bubble" position="10 -30 2" scale="20 10 1" active="false">
                        <MeshRenderer mesh="quad" material="shader: Tarvish/Unlit/Transparent; _Color: #ff000080"/></Node>)");
    _root->Find("Labels")->Get<MeshRenderer>()->FollowsTheWorld = true;
    _root->Find("Bubble")->Get<MeshRenderer>()->FollowsTheWorld = true;
    constexpr int Frames = 12;
    int redrawn = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        SCOPED_TRACE(frame);
        const float step = static_cast<float>(frame) / Frames;
        MaterialOf("Labels").SetColor("_Color", Color(0, 0, step, 0.25f));
        if (frame == Frames / 2) _root->Find("Bubble")->SetActive(true);
        _root->Find("Bubble")->SetLocalPosition({10 + 4 * step, -30, 2});
        const CameraLayer::Counts before = CameraLayer::Totals();
        const Image laid = _display.Shoot();
        if (frame > 0) redrawn += CameraLayer::Totals().Redrawn - before.Redrawn;
        _interface->Layered = false;
        ExpectAlike(laid, _display.Shoot());
        _interface->Layered = true;
    }
    EXPECT_EQ(redrawn, 0) << "the picture drawn once, in the first frame";
}

TEST_F(CameraLayerTest, ADrawThatFollowsTheWorldUnderAPanelGoesUnderTheLayerAndLeavesThePanelInIt) {
    // The labels over a few figures, less than half the view, move with them in every frame, now under the HUD's
    // panel and now beside it. Over the layer, the panel would come along while they touch it and go back into the
    // picture when they part, which drew the picture again at each change.
    Build(true,
          Pane("Labels", R"(position="-30 10 5" scale="30 20 1")", "Tarvish/Unlit/Transparent; _Color: #0000ff80") +
              Pane("Panel", R"(position="0 10 0" scale="20 20 1")", "Tarvish/Unlit/Transparent; _Color: #ffffffc0"));
    _root->Find("Labels")->Get<MeshRenderer>()->FollowsTheWorld = true;
    constexpr int Frames = 12;
    int redrawn = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        SCOPED_TRACE(frame);
        // Beside the panel in the first and last frames, over it in between.
        _root->Find("Labels")->SetLocalPosition({-30 + 60 * static_cast<float>(frame) / (Frames - 1), 10, 5});
        const CameraLayer::Counts before = CameraLayer::Totals();
        const int drawsBefore = CameraPass::DrawCount();
        const Image laid = _display.Shoot();
        if (frame > 0) {
            redrawn += CameraLayer::Totals().Redrawn - before.Redrawn;
            EXPECT_EQ(CameraLayer::Totals().Direct - before.Direct, 0);
            EXPECT_EQ(CameraPass::DrawCount() - drawsBefore, 2) << "the world's square and the labels";
        }
        _interface->Layered = false;
        ExpectAlike(laid, _display.Shoot());
        _interface->Layered = true;
    }
    EXPECT_EQ(redrawn, 0) << "the panel stays in the picture drawn in the first frame";
}

TEST_F(CameraLayerTest, AQueueThatChangesButKeepsTheOrderLeavesTheKeptLayerAlone) {
    // The interface's queues count up over the panels' draws: a draw more in one panel changes the queues of all the
    // later ones, and nothing of what they draw.
    Build(true, Panes() + Pane("Top", R"(position="-20 -30 -5" scale="20 20 1")",
                               "Tarvish/Unlit/Transparent; _Color: #ffff0080"));
    _display.Shoot();
    _display.Shoot();
    const CameraLayer::Counts before = CameraLayer::Totals();
    MaterialOf("Top").SetQueue(3500);
    const Image kept = _display.Shoot();
    EXPECT_EQ(CameraLayer::Totals().Kept - before.Kept, 1);
    EXPECT_EQ(CameraLayer::Totals().Redrawn - before.Redrawn, 0);
    _interface->Layered = false;
    ExpectAlike(kept, _display.Shoot());
}

TEST_F(CameraLayerTest, TheClearOfTheFirstLayeredCameraLiesUnderWhatChangesAcrossTheView) {
    // As on the title: the interface clears to black, a film that changes from frame to frame fills it, and a logo
    // and a shade lie over the film, kept in the layer. The clear must not come between the film and them.
    Build(true,
          Pane("Film", R"(position="0 0 5" scale="100 100 1")", "Tarvish/Unlit/Transparent; _Color: #000080") +
              Pane("Logo", R"(position="0 25 0" scale="60 30 1")", "Tarvish/Unlit/Transparent; _Color: #ffffff40") +
              Pane("Shade", R"(position="0 -30 0" scale="100 40 1")", "Tarvish/Unlit/Transparent; _Color: #00000060"),
          "Color");
    constexpr int Frames = 8;
    for (int frame = 0; frame < Frames; ++frame) {
        SCOPED_TRACE(frame);
        MaterialOf("Film").SetColor("_Color", Color(0, static_cast<float>(frame) / Frames, 0.5f, 1));
        const CameraLayer::Counts before = CameraLayer::Totals();
        const Image laid = _display.Shoot();
        if (frame > CameraLayer::ChangedFramesBeforeDirect) EXPECT_EQ(CameraLayer::Totals().Kept - before.Kept, 1);
        _interface->Layered = false;
        ExpectAlike(laid, _display.Shoot());
        _interface->Layered = true;
    }
}

TEST_F(CameraLayerTest, WhatLiesBetweenTheTrianglesOfAChangingDrawStaysInTheLayer) {
    // Two tags far apart in one draw, which keeps changing, and later a pane between them or on one of them.
    Build(true,
          Pane("Tags", R"(position="0 30 1")", "Tarvish/Unlit/Transparent; _Color: #00ff0080") +
              Pane("Pane", R"(position="0 30 0" scale="16 16 1")", "Tarvish/Unlit/Transparent; _Color: #ffffffe0"));
    auto tags = std::make_shared<Mesh>();
    tags->SetPositions(
        {{-45, -5, 0}, {-45, 5, 0}, {-35, 5, 0}, {-35, -5, 0}, {35, -5, 0}, {35, 5, 0}, {45, 5, 0}, {45, -5, 0}});
    tags->SetQuadTriangles();
    _root->Find("Tags")->Get<MeshRenderer>()->SetMesh(tags);
    for (const float place : {0.f, 38.f}) {
        SCOPED_TRACE(place);
        _root->Find("Pane")->SetLocalPosition({place, 30, 0});
        constexpr int Frames = 6;
        int draws = 0;
        for (int frame = 0; frame < Frames; ++frame) {
            MaterialOf("Tags").SetColor("_Color", Color(0, static_cast<float>(frame) / Frames, 0, 0.5f));
            const int drawsBefore = CameraPass::DrawCount();
            const Image laid = _display.Shoot();
            draws = CameraPass::DrawCount() - drawsBefore;
            _interface->Layered = false;
            ExpectAlike(laid, _display.Shoot());
            _interface->Layered = true;
        }
        // The world's square and the tags, over the layer when the pane lies between them, and under it when the pane
        // lies on a tag, where it would otherwise come along.
        EXPECT_EQ(draws, 2);
    }
}

TEST_F(CameraLayerTest, AViewThatChangesEveryFrameIsDrawnOntoTheScreenUntilItHoldsStill) {
    Build(true, Panes());
    // Whatever came before, the picture holds still from here.
    _display.Shoot();
    _display.Shoot();
    const CameraLayer::Counts before = CameraLayer::Totals();
    constexpr int Frames = 6;
    for (int frame = 0; frame < Frames; ++frame) {
        _interface->OrthographicSize = 49.f - static_cast<float>(frame);
        const Image laid = _display.Shoot();
        _interface->Layered = false;
        ExpectAlike(laid, _display.Shoot());
        _interface->Layered = true;
    }
    const CameraLayer::Counts moving = CameraLayer::Totals();
    EXPECT_EQ(moving.Redrawn - before.Redrawn, CameraLayer::ChangedFramesBeforeDirect - 1);
    EXPECT_EQ(moving.Direct - before.Direct, Frames - CameraLayer::ChangedFramesBeforeDirect + 1);

    _display.Shoot();
    _display.Shoot();
    EXPECT_EQ(CameraLayer::Totals().Redrawn - moving.Redrawn, 1) << "drawn again once it held still";
    EXPECT_EQ(CameraLayer::Totals().Kept - moving.Kept, 1);
}

TEST_F(CameraLayerTest, WhatCannotBeDrawnApartIsDrawnOntoTheScreen) {
    WriteContent("shaders/multiply.shader", R"(@shader Test/Multiply
@blend DstColor Zero
@depth Always off
@vertex
void main() { gl_Position = ToClip(WorldPosition()); }
@fragment
void main() { fragColor = vec4(0.5, 1.0, 1.0, 1.0); })");
    Build(true, Panes());
    const std::vector<std::pair<std::string, std::function<void(bool)>>> cases{
        {"a material that reads what lies under it",
         [&](bool on) {
             MaterialOf("Card").BeforeDraw =
                 on ? Callback<void(Material&, RenderTexture*)>{Forever(), [](auto&, auto*) {}}
                    : Callback<void(Material&, RenderTexture*)>{};
         }},
        {"a blending that multiplies",
         [&](bool on) {
             MaterialOf("Card").SetShader(Shader::Find(on ? "Test/Multiply" : "Tarvish/Unlit/Transparent"));
         }},
        {"a camera that filters its picture",
         [&](bool on) {
             _interface->ImageFilter =
                 on ? Callback<void(RenderTexture&, RenderTexture*)>{Forever(),
                                                                     [](auto& picture, auto* target) {
                                                                         Graphics::Blit(picture, target);
                                                                     }}
                    : Callback<void(RenderTexture&, RenderTexture*)>{};
         }},
    };
    for (const auto& [what, set] : cases) {
        SCOPED_TRACE(what);
        set(true);
        _display.Shoot();
        const CameraLayer::Counts before = CameraLayer::Totals();
        const Image apart = _display.Shoot();
        EXPECT_EQ(CameraLayer::Totals().Direct - before.Direct, 1);
        _interface->Layered = false;
        ExpectAlike(apart, _display.Shoot());
        _interface->Layered = true;
        set(false);
    }
}

TEST_F(CameraLayerTest, APassBeforeTheLayeredCamerasMayTakeTheLayerUnlessACameraInBetweenDrawsOntoTheScreen) {
    Build(true, Panes());
    Node* passNode = Node::Create("Pass", _root);
    Camera* pass = passNode->Add<Camera>();
    pass->Order = 5;
    pass->Clear = CameraClear::Nothing;
    pass->Mask = {.Bits = 0};
    bool taken = false;
    pass->BeforeRender.Add(pass, [&] {
        static const std::shared_ptr<Material> over = Material::Create("Hidden/LayerOver");
        const std::shared_ptr<RenderTexture> layer = CameraLayer::Take(*pass);
        taken = layer != nullptr;
        if (layer) Graphics::Blit(*layer, nullptr, *over);
    });
    _interface->Layered = false;
    const Image direct = _display.Shoot();
    _interface->Layered = true;

    const Image laid = _display.Shoot();
    EXPECT_TRUE(taken);
    ExpectAlike(laid, direct);

    Node* between = Node::Create("Between", _root);
    Camera* camera = between->Add<Camera>();
    camera->Order = 7;
    camera->Clear = CameraClear::Nothing;
    camera->Mask = {.Bits = 0};
    ExpectAlike(_display.Shoot(), direct);
    EXPECT_FALSE(taken);
}

TEST_F(CameraLayerTest, APassThatLaysTheLayerWithinItsCellsTakesItWhileLabelsGoUnderIt) {
    // The labels over a few figures move from beside the HUD's panel to over it and beyond. While they go under the
    // layer, a pass that lays all of it would hide them under the panel's cells; one that lays it only within the
    // cells it is given leaves those that the labels share with the panel, which the interface lays over them.
    Build(true,
          Pane("Labels", R"(position="-30 10 5" scale="30 20 1")", "Tarvish/Unlit/Transparent; _Color: #0000ff80") +
              Pane("Panel", R"(position="0 10 0" scale="20 20 1")", "Tarvish/Unlit/Transparent; _Color: #ffffffc0"));
    _root->Find("Labels")->Get<MeshRenderer>()->FollowsTheWorld = true;
    // A pass before the interface that draws nothing itself, as the world's last screen pass lays the layer.
    Camera* pass = Node::Create("Pass", _root)->Add<Camera>();
    pass->Order = 5;
    pass->Clear = CameraClear::Nothing;
    pass->Mask = {.Bits = 0};
    bool wholly = false, within = false;
    pass->BeforeRender.Add(pass, [&] {
        static const std::shared_ptr<Material> over = Material::Create("Hidden/LayerOver");
        if (const std::shared_ptr<RenderTexture> whole = CameraLayer::Take(*pass)) {
            wholly = true;
            within = false;
            return Graphics::Blit(*whole, nullptr, *over);
        }
        const std::shared_ptr<RenderTexture> layer = CameraLayer::Take(*pass, true);
        wholly = false;
        within = layer != nullptr;
        if (layer) Graphics::Blit(*layer, nullptr, *over, CameraLayer::PictureCover()->PixelBoxes(true, 100, 100));
    });
    constexpr int Frames = 12;
    int takenWithin = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        SCOPED_TRACE(frame);
        _root->Find("Labels")->SetLocalPosition({-30 + 60 * static_cast<float>(frame) / (Frames - 1), 10, 5});
        const Image laid = _display.Shoot();
        if (frame > 0) EXPECT_TRUE(wholly || within);
        takenWithin += within;
        _interface->Layered = false;
        ExpectAlike(laid, _display.Shoot());
        _interface->Layered = true;
    }
    EXPECT_GT(takenWithin, 0) << "while the labels lay under the panel";
}

TEST_F(CameraLayerTest, UnderACoverTheCamerasBeforeTheLayeredOnesDrawNothingUntilItLapses) {
    // The card covers only the left half, so that the right half shows whether the world was drawn.
    Build(true, Pane("Card", R"(position="-25 0 0" scale="50 100 1")", "Tarvish/Unlit/Transparent; _Color: #ffffffff"));
    // A pass before the interface that would lay the layer, as the world's last screen pass does.
    Camera* pass = Node::Create("Pass", _root)->Add<Camera>();
    pass->Order = 5;
    pass->Clear = CameraClear::Nothing;
    pass->Mask = {.Bits = 0};
    pass->BeforeRender.Add(pass, [pass] {
        static const std::shared_ptr<Material> over = Material::Create("Hidden/LayerOver");
        if (const std::shared_ptr<RenderTexture> layer = CameraLayer::Take(*pass))
            Graphics::Blit(*layer, nullptr, *over);
    });
    const Image shown = _display.Shoot();
    ASSERT_TRUE(IsNear(shown.Pixel(75, 50), Color(0.25f, 0.25f, 0.25f), RoundingTolerance));

    auto owner = std::make_unique<Owner>();
    bool covered = true;
    Camera::SetScreenCovered({owner.get(), [&covered] { return covered; }});
    for (const bool layered : {true, false}) {
        SCOPED_TRACE(layered ? "layered" : "without a layered camera");
        _interface->Layered = layered;
        const Image under = _display.Shoot();
        EXPECT_TRUE(IsNear(under.Pixel(25, 50), Colors::White, RoundingTolerance)) << "the card";
        // Only layered cameras can cover the screen.
        EXPECT_TRUE(
            IsNear(under.Pixel(75, 50), layered ? Colors::Black : Color(0.25f, 0.25f, 0.25f), RoundingTolerance));
    }
    _interface->Layered = true;
    covered = false;
    ExpectAlike(_display.Shoot(), shown);
    covered = true;
    _display.Shoot();
    owner.reset();
    ExpectAlike(_display.Shoot(), shown);
}

// The boxes of the cells marked and of those left unmarked lie apart and together fill the view; runs of the same
// columns down the rows make one box, so a band across the view is one whatever its height.
TEST(ScreenCoverTest, TheBoxesOfTheMarkedAndTheUnmarkedCellsFillTheViewApart) {
    ScreenCover cover(Rect{0, 0, 640, 360});
    cover.Add({0, 0, 640, 40});     // a band along the bottom, four rows of cells
    cover.Add({500, 250, 100, 80}); // a panel at the top right
    cover.Add({101, 181, 1, 1});    // a spark, in one cell
    const std::vector<Rect> marked = cover.Boxes(), unmarked = cover.Boxes(false);
    EXPECT_EQ(marked.size(), 3u);
    // Points between the cells' edges, which lie every 10 pixels.
    for (float y = 2.5f; y < 360; y += 5) {
        for (float x = 2.5f; x < 640; x += 5) {
            const Vector2 at(x / 640.0f, y / 360.0f);
            const auto holding = [&](const std::vector<Rect>& boxes) {
                return std::ranges::count_if(boxes, [&](const Rect& box) { return box.Contains(at); });
            };
            ScreenCover here(Rect{0, 0, 640, 360});
            here.Add({x, y, 0.5f, 0.5f});
            ASSERT_EQ(holding(marked), here.Overlaps(cover) ? 1 : 0) << x << ", " << y;
            ASSERT_EQ(holding(unmarked), here.Overlaps(cover) ? 0 : 1) << x << ", " << y;
        }
    }
    // In the pixels of pictures whose sides the cells do not divide, every pixel lies in one box, of its own cell's
    // kind: drawn within them, a pass leaves none out.
    for (const auto& [width, height] : {std::pair(640, 360), std::pair(333, 187), std::pair(720, 1280)}) {
        SCOPED_TRACE(Concat(width, "x", height));
        ScreenCover over(Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
        over.Add({0, 0, width * 0.3f, height * 0.1f});
        over.Add({width * 0.71f, height * 0.64f, width * 0.2f, height * 0.17f});
        const std::vector<Rect> inside = over.PixelBoxes(true, width, height);
        const std::vector<Rect> outside = over.PixelBoxes(false, width, height);
        int misplaced = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Vector2 middle(x + 0.5f, y + 0.5f);
                const auto holding = [&](const std::vector<Rect>& boxes) {
                    return std::ranges::count_if(boxes, [&](const Rect& box) { return box.Contains(middle); });
                };
                ScreenCover here(Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
                here.Add({middle.x - 0.01f, middle.y - 0.01f, 0.02f, 0.02f});
                const bool marked = here.Overlaps(over);
                misplaced += holding(inside) != (marked ? 1 : 0) || holding(outside) != (marked ? 0 : 1);
            }
        }
        EXPECT_EQ(misplaced, 0);
    }
    EXPECT_TRUE(ScreenCover(Rect{0, 0, 1, 1}).Boxes().empty());
    EXPECT_THAT(ScreenCover(Rect{0, 0, 1, 1}).Boxes(false), testing::ElementsAre(Rect{0, 0, 1, 1}));
}

TEST_F(CameraLayerTest, APictureThatTheLayerShowsIsDrawnBeforeTheLayerIs) {
    // A stage far off, whose camera draws a model into a picture, as a preview does, and a pane that shows it.
    Build(true, Panes() +
                    Pane("Preview", R"(position="20 -20 0" scale="20" active="false")",
                         "Tarvish/Unlit/Transparent; _Color: #ffffff") +
                    R"(<Node name="Stage" position="1000 0 -100">
                        <Camera orthographic="true" orthographic-size="10" order="-20" mask="Default"/></Node>
                    <Node name="Model" position="1000 0 0" scale="40 40 1">
                        <MeshRenderer mesh="quad" material="shader: Tarvish/Unlit; _Color: #ff0000"/></Node>)");
    const auto picture = std::make_shared<RenderTexture>(8, 8, RenderTexture::Depth::DepthAndStencil);
    _root->Find("Stage")->Get<Camera>()->Target = picture;
    MaterialOf("Preview").SetTexture("_MainTex", picture);
    for (int frame = 0; frame <= CameraLayer::StillFramesBeforeKept; ++frame) _display.Shoot();

    // Another model on the stage as the pane comes up: the picture holds the model before until its camera draws.
    MaterialOf("Model").SetColor("_Color", Green);
    _root->Find("Preview")->SetActive(true);
    const Image shown = _display.Shoot();
    EXPECT_TRUE(IsNear(shown.Pixel(70, 30), Green, RoundingTolerance)) << "the new model, not the one before";
    EXPECT_TRUE(IsNear(_display.Shoot().Pixel(70, 30), Green, RoundingTolerance));
}
} // namespace
} // namespace Tarvish
