/*
 * Renders small scenes and checks the pixels, draw counts, GPU programs and texture memory that
 * result. The usual path of a DrawingTest case runs through Build, which writes markup to
 * scene.xml, instantiates it and points _camera at the scene's camera; the test then changes
 * nodes, materials or hooks, and Shoot returns an image whose pixels are compared. Row 0 of that
 * image is the bottom, so world (x, y) falls on pixel (50 + x, 50 + y). The TextureMemory cases
 * stand outside the fixture and decide for themselves when a display exists. Order within a test
 * matters, since later shots often rest on what earlier frames left in buffers, caches and
 * counters.
 */
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PaintedTexture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/DriverCensus.h"
#include "engine/render/gl/GpuHandle.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/RibbonRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/templates/Templates.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

#include <map>

namespace Tarvish {
namespace {

using namespace Testing;

// Every channel is 0 or 1, which eight-bit storage keeps without rounding, so pixels can be
// compared with these for equality. Mixed colours further down go through IsNear instead.
constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

/// A screen of 100 x 100 on which a world unit is a pixel and the origin is the centre.
class DrawingTest : public testing::Test {
protected:
    // Wraps the given nodes in a root that already holds the camera Eye. Eye comes before them, so
    // _camera is Eye even in tests whose nodes bring cameras of their own. An orthographic size of
    // 50 is half the height of the view, which gives one pixel to a unit on 100 rows. Each call
    // overwrites scene.xml, but a scene built earlier stays alive until its root is destroyed.
    Node* Build(std::string_view nodes) {
        WriteContent("scene.xml", Concat(R"(<Node><Node name="Eye" position="0 0 -100">
            <Camera orthographic="true" orthographic-size="50"/></Node>)",
                                         nodes, "</Node>"));
        Node* root = Templates::Instantiate("scene");
        _camera = root->GetInChildren<Camera>();
        return root;
    }

    // Place holds attributes of the node and more holds attributes of the renderer, both with
    // their own quotes. Material goes inside a quoted attribute that is opened and closed here, so
    // it must hold no double quote: "Tarvish/Unlit; queue: 2100" becomes material="shader:
    // Tarvish/Unlit; queue: 2100".
    static std::string Quad(std::string_view place, std::string_view material, std::string_view more = "") {
        return Concat("<Node ", place, R"(><MeshRenderer mesh="quad" material="shader: )", material, "\" ", more,
                      "/></Node>");
    }

    // GoogleTest makes a new fixture for each test, so each TEST_F starts with its own display,
    // open before the test body runs.
    Display _display{100, 100};
    // Null until Build has run. The scene owns the camera, so the pointer is good only until that
    // scene's root is destroyed; the next Build points it at the new one.
    Camera* _camera = nullptr;
};

// The red quad covers pixels 50 to 100 both ways, and the larger green one starts at 25 and lies
// 10 units farther from the eye. Green has the later queue, so at (75, 75) only the depth test can
// keep red in front. At (30, 30) there is green alone. The two small quads lie beyond green's
// edge, so a culled one shows the black background.
TEST_F(DrawingTest, SpaceIsLeftHandedWithClockwiseFrontFacesAndDepth) {
    Build(Quad(R"(position="25 25 0" scale="50")", "Tarvish/Unlit; _Color: #ff0000") +
          Quad(R"(position="25 25 10" scale="100")", "Tarvish/Unlit; _Color: #00ff00; queue: 2100") +
          Quad(R"(position="-40 -40 0" scale="20" rotation="0 180 0")", "Tarvish/Unlit") +
          Quad(R"(position="-40 40 0" scale="-20 20 20")", "Tarvish/Unlit; _Color: #0000ff"));
    const Image picture = _display.Shoot();
    EXPECT_EQ(picture.Pixel(75, 75), Red);
    EXPECT_EQ(picture.Pixel(30, 30), Green);
    EXPECT_EQ(picture.Pixel(10, 10), Colors::Black) << "a back face";
    EXPECT_EQ(picture.Pixel(10, 90), Blue) << "a mirrored node keeps its front";
}

// The screen has no depth of its own: a camera that needs one draws through a picture, over what is on the screen.
TEST_F(DrawingTest, ACameraThatNeedsTheDepthDrawsOntoTheScreenOverWhatIsThere) {
    // The camera Under has an empty mask and draws no quads, so its blue background is all it
    // adds. Its order of -1 puts it before Eye.
    Build(R"(<Node name="Under" position="0 0 -100"><Camera order="-1" mask="" background="#0000ff"/></Node>)" +
          Quad(R"(scale="20")", "Tarvish/Unlit; _Color: #ff0000") +
          Quad(R"(position="0 0 10" scale="60")", "Tarvish/Unlit; _Color: #00ff00; queue: 2100"));
    // Eye clears depth and leaves the colour, so the blue must survive wherever neither quad
    // covers it, as at (5, 5).
    _camera->Clear = CameraClear::Depth;
    // The second round checks that a frame starting from the leftovers of another one comes out
    // the same.
    for (int frame = 0; frame < 2; ++frame) {
        const Image picture = _display.Shoot();
        EXPECT_EQ(picture.Pixel(50, 50), Red) << "the nearer, drawn first";
        EXPECT_EQ(picture.Pixel(70, 50), Green);
        EXPECT_EQ(picture.Pixel(5, 5), Blue) << "the camera under it";
    }
}

TEST_F(DrawingTest, TransparentThingsSortByOrderThenQueueThenDistance) {
    // A pane 20 wide centred on x. At the z values used, 0 is nearer to the eye than 5.
    const auto pane = [](int x, int z, std::string_view rest, std::string_view more = "") {
        return Quad(Concat("position=\"", x, " 0 ", z, "\" scale=\"20\""), Concat("Tarvish/Unlit/Transparent; ", rest),
                    more);
    };
    // Each pair overlaps fully, so the pixel shows the pane drawn last. At x -30 only distance
    // differs: the near red is listed first yet must be drawn last. At x 0 the far green wins
    // through its higher queue. At x 30 the far blue wins through its sorting order, against both
    // the queue and the distance of the green.
    Build(pane(-30, 0, "_Color: #ff0000") + pane(-30, 5, "_Color: #00ff00") + //
          pane(0, 5, "_Color: #00ff00; queue: 3001") + pane(0, 0, "_Color: #ff0000") +
          pane(30, 5, "_Color: #0000ff", R"(sorting-order="1")") + pane(30, 0, "_Color: #00ff00; queue: 3001"));
    const Image picture = _display.Shoot();
    EXPECT_EQ(picture.Pixel(20, 50), Red);
    EXPECT_EQ(picture.Pixel(50, 50), Green);
    EXPECT_EQ(picture.Pixel(80, 50), Blue);
}

TEST_F(DrawingTest, SmallMeshesOfOneMaterialAreOneDraw) {
    std::string quads;
    // Ten quads from x -45 to 45, each 4 x 4 pixels with gaps of 6 between them, so 160 white
    // pixels show that none was lost in the merging.
    for (int x = -45; x < 50; x += 10) quads += Quad(Concat("position=\"", x, " 0 0\" scale=\"4\""), "Tarvish/Unlit");
    Build(quads);
    // The counter runs on from draw to draw, so the difference across one shot is what tells this
    // frame's draws.
    const int before = CameraPass::DrawCount();
    EXPECT_EQ(CountPixels(_display.Shoot(), Colors::White), 10 * 16);
    EXPECT_EQ(CameraPass::DrawCount() - before, 1);
}

TEST_F(DrawingTest, KeywordsGlobalsAndStencilStateReachTheShader) {
    // The stencil reference is 1, the comparison comes from the value _ProbeStencil, and a pixel
    // that passes writes the 1. Depth is off and passes everywhere, so that the stencil alone
    // decides which quad shows.
    WriteContent("shaders/probe.shader", R"(@shader Test/Probe
@keywords GREEN
@depth Always off
@stencil 1 [_ProbeStencil] Replace
uniform vec4 _ProbeColor;
@vertex
void main() { gl_Position = ToClip(WorldPosition()); }
@fragment
void main() {
    fragColor = _ProbeColor;
#ifdef GREEN
    fragColor = vec4(0, 1, 0, 1);
#endif
})");
    // Neither material sets _ProbeColor or _ProbeStencil, so both values must come from the
    // globals. The queue of 2001 makes the larger quad draw second, once the smaller one has
    // marked its pixels.
    Build(Quad(R"(scale="20")", "Test/Probe") + Quad(R"(scale="60")", "Test/Probe; keywords: GREEN; queue: 2001"));
    ShaderGlobals().SetColor("_ProbeColor", Red);
    // With NotEqual the small quad passes on the cleared stencil and leaves 1 behind. The large
    // one then fails at the centre, where 1 equals 1, and passes at (70, 50), outside the small
    // quad.
    ShaderGlobals().SetFloat("_ProbeStencil", static_cast<float>(Comparison::NotEqual));
    const Image masked = _display.Shoot();
    EXPECT_EQ(masked.Pixel(50, 50), Red);
    EXPECT_EQ(masked.Pixel(70, 50), Green);

    // With the comparison disabled the mark holds nothing back, and the later green quad covers
    // the centre too.
    ShaderGlobals().SetFloat("_ProbeStencil", static_cast<float>(Comparison::Disabled));
    EXPECT_EQ(_display.Shoot().Pixel(50, 50), Green);
}

TEST_F(DrawingTest, AShaderDrawsWithItsPlainerOneWhileItsTextureIsClearAndNotAtAllWhereNothingWouldShow) {
    // The plainer one draws in the same state, which it takes from the same values.
    WriteContent("shaders/plain.shader", R"(@shader Test/Plain
@property color _Color = 1 1 1 1
@alpha _Color
@blend SrcAlpha OneMinusSrcAlpha
@depth LessEqual [_ZWrite]
@stencil 1 Always [_StencilPass]
@vertex
void main() { gl_Position = ToClip(WorldPosition()); }
@fragment
void main() { fragColor = vec4(0, 1, 0, _Color.a); })");
    // The pattern defaults to the clear texture, and the plain directive names Test/Plain as the
    // shader to use while it is so. Green therefore tells that the plainer shader drew, and red
    // that this one did with the red picture.
    WriteContent("shaders/patterned.shader", R"(@shader Test/Patterned
@property color _Color = 1 1 1 1
@property texture _Pattern = clear
@property float _ZWrite = 0
@property float _StencilPass = 0
@alpha _Color
@plain _Pattern Test/Plain
@blend SrcAlpha OneMinusSrcAlpha
@depth LessEqual [_ZWrite]
@stencil 1 Always [_StencilPass]
varying vec2 uv;
@vertex
void main() { uv = aUv0.xy; gl_Position = ToClip(WorldPosition()); }
@fragment
void main() { fragColor = vec4(texture(_Pattern, uv).rgb, _Color.a); })");
    WriteContent("red.png", Image(2, 2, Red).EncodePng());
    Node* root = Build(Quad(R"(name="Plain" position="-25 0 0" scale="40")", "Test/Patterned") +
                       Quad(R"(name="Red" position="25 0 0" scale="40")", "Test/Patterned; _Pattern: red"));
    // OwnMaterial gives this renderer a material apart from the right quad's, which must stay red
    // through all the changes below.
    Material& plain = *root->Find("Plain")->Get<MeshRenderer>()->OwnMaterial();
    // Takes one shot and checks both the colours and the number of draws. The count is needed
    // because a quad that is skipped and one drawn with alpha 0 leave the same black pixel.
    const auto drawn = [&](Color left, Color right, int draws) {
        const int before = CameraPass::DrawCount();
        const Image picture = _display.Shoot();
        EXPECT_EQ(picture.Pixel(25, 50), left);
        EXPECT_EQ(picture.Pixel(75, 50), right);
        EXPECT_EQ(CameraPass::DrawCount() - before, draws);
    };
    drawn(Green, Red, 2);
    plain.SetTexture("_Pattern", Texture::Load("red"));
    drawn(Red, Red, 2);
    // Going back to clear must bring the plainer shader back: the choice follows the present
    // texture and is not made once for good.
    plain.SetTexture("_Pattern", Texture::Plain("clear"));
    drawn(Green, Red, 2);

    // With alpha 0, and neither depth nor stencil written, the left quad could change nothing, so
    // only the right one is drawn.
    plain.SetColor("_Color", Colors::Clear);
    drawn(Colors::Black, Red, 1);
    // What would write the depth or the stencil still draws, though no colour shows.
    plain.SetFloat("_ZWrite", 1);
    drawn(Colors::Black, Red, 2);
    // The depth write is taken back first, so that the stencil operation alone is the reason for
    // the second draw.
    plain.SetFloat("_ZWrite", 0);
    plain.SetFloat("_StencilPass", static_cast<float>(StencilOperation::Replace));
    drawn(Colors::Black, Red, 2);
}

// The screen is cleared before a frame unless a camera paints all of it, or says that its turn copies a picture over
// the whole screen: what lay there is then left to the copy, which hides it.
TEST_F(DrawingTest, TheScreenIsLeftUnclearedForACopyOverAllOfIt) {
    // The camera Screen clears nothing and has an empty mask, so whatever it brings to the screen
    // comes from the hook below.
    Node* root = Build(Quad(R"(scale="20")", "Tarvish/Unlit; _Color: #ff0000") +
                       R"(<Node name="Screen"><Camera order="1" clear="nothing" mask=""/></Node>)");
    // Eye now draws into this texture and no longer onto the screen. Its red quad of 20 x 20 is
    // the 400 pixels counted below.
    _camera->Target = std::make_shared<RenderTexture>(100, 100, RenderTexture::Depth::DepthAndStencil);
    Camera* screen = root->Find("Screen")->Get<Camera>();
    bool copying = true;
    // The hook reads copying by reference, so a later change of the flag takes effect without
    // adding the hook again.
    screen->BeforeRender.Add(screen, [&] {
        if (copying) Graphics::Blit(*_camera->Target, nullptr);
    });
    screen->PaintsScreenInItsTurn = true;
    EXPECT_EQ(CountPixels(_display.Shoot(), Red), 400);
    // No copy is made in this frame, so the 400 red pixels can only be those left by the shot
    // before. The three shots must keep their order.
    copying = false;
    EXPECT_EQ(CountPixels(_display.Shoot(), Red), 400) << "the screen was cleared under a camera that paints it";
    screen->PaintsScreenInItsTurn = false;
    EXPECT_EQ(CountPixels(_display.Shoot(), Red), 0) << "nothing paints the screen, which keeps an old picture";
}

TEST_F(DrawingTest, ACameraDrawsIntoATextureThatCanBeBlittedAndRead) {
    // One sample and four take the same checks, so a multisampled target must be resolved before
    // it is copied or read.
    for (const int samples : {1, 4}) {
        Node* root = Build(Quad(R"(position="0 25 0" scale="100 50")", "Tarvish/Unlit; _Color: #ff0000"));
        // The quad fills the upper half of the view. In a 32 x 32 target that is 32 x 16 = 512 red
        // pixels, while the copy stretched over the screen reddens the rows from 50 up. Checking
        // the top and the bottom catches a picture turned upside down.
        _camera->Target = std::make_shared<RenderTexture>(32, 32, RenderTexture::Depth::DepthAndStencil, samples);
        _camera->AfterRender.Add(_camera, [&] { Graphics::Blit(*_camera->Target, nullptr); });
        const Image picture = _display.Shoot();
        EXPECT_EQ(picture.Pixel(50, 90), Red);
        EXPECT_EQ(picture.Pixel(50, 10), Colors::Black);
        EXPECT_EQ(CountPixels(Graphics::ReadPixels(*_camera->Target), Red), 32 * 16);
        // The old scene must go before the next round builds its own, or two cameras would draw
        // and copy onto the same screen.
        root->DestroyNow();
    }
}

TEST_F(DrawingTest, AnImageFilterRedrawsThePicture) {
    Build(Quad(R"(scale="20")", "Tarvish/Unlit"));
    const auto tint = Material::Load("shader: Tarvish/Unlit/Transparent; _Color: #00ff00");
    // The filter receives what the camera drew and has to fill the target itself. Multiplied by
    // the green tint, the white quad turns green and the black around it cannot, so exactly 20 x
    // 20 green pixels are expected.
    _camera->ImageFilter = {_camera, [&](RenderTexture& picture, RenderTexture* target) {
                                Graphics::Clear(target, Blue);
                                Graphics::Blit(picture, target, *tint);
                            }};
    EXPECT_EQ(CountPixels(_display.Shoot(), Green), 400);
}

TEST_F(DrawingTest, TexturesStandUprightAndFollowEdits) {
    // Row 0 is red and row 1 green. With its pivot in its lower left corner the sprite spans
    // pixels 50 to 90, so red belongs at rows 50 to 70 and green above. Point filtering keeps the
    // two colours from mixing.
    Image halves(1, 2, Red);
    halves.SetPixel(0, 1, Green);
    WriteContent("halves.png", halves.EncodePng());
    WriteContent("halves.texture", R"(<Texture filter="point"/>)");
    Build(R"(<Node><SpriteRenderer picture="halves" size="40 40" pivot="0 0"/></Node>)");
    const Image picture = _display.Shoot();
    EXPECT_EQ(picture.Pixel(60, 55), Red);
    EXPECT_EQ(picture.Pixel(60, 85), Green);

    // The edit covers one row, starting at row 1, while SetPixel still counts rows from the start
    // of the picture. The next shot must show it with no further call.
    Texture::Load("halves")->EditRows(1, 1).SetPixel(0, 1, Blue);
    EXPECT_EQ(_display.Shoot().Pixel(60, 85), Blue);
}

// A mesh refilled every frame keeps its buffers: what it held before must not show once it holds less.
TEST_F(DrawingTest, AMeshRefilledWithFewerOrMoreQuadsShowsOnlyWhatItHoldsNow) {
    auto* renderer = Build(Quad("", "Tarvish/Unlit"))->GetInChildren<MeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    renderer->SetMesh(mesh);
    // Refills the one mesh with a quad 20 wide at each left edge and tells which of three places
    // are white. The corners run clockwise, as a front face needs. A quad at -50 covers pixels 0
    // to 20 and so the probe at 10; those at -10 and 30 cover the probes at 50 and 90.
    const auto fill = [&](std::initializer_list<float> lefts) {
        std::vector<Vector3> corners;
        for (const float left : lefts)
            corners.insert(corners.end(), {{left, -10, 0}, {left, 10, 0}, {left + 20, 10, 0}, {left + 20, -10, 0}});
        mesh->Clear();
        mesh->SetPositions(corners);
        mesh->SetQuadTriangles();
        const Image picture = _display.Shoot();
        return std::array{picture.Pixel(10, 50) == Colors::White, picture.Pixel(50, 50) == Colors::White,
                          picture.Pixel(90, 50) == Colors::White};
    };
    using Shown = std::array<bool, 3>;
    // The counts go 3, 1, 2, 0, 5: they shrink, grow within the old room, empty the mesh and then
    // outgrow it.
    EXPECT_EQ(fill({-50, -10, 30}), (Shown{true, true, true}));
    EXPECT_EQ(fill({30}), (Shown{false, false, true})) << "fewer quads than the buffer has room for";
    EXPECT_EQ(fill({-50, 30}), (Shown{true, false, true}));
    EXPECT_EQ(fill({}), (Shown{false, false, false}));
    EXPECT_EQ(fill({-50, -30, -10, 10, 30}), (Shown{true, true, true})) << "more than ever before";
}

// The driver compiles a vertex stage for each layout of the arrays it meets: a mesh must have the same layout as any
// other of the same data, whatever its size, and each attribute must still read its own data.
TEST_F(DrawingTest, MeshesOfTheSameDataHaveOneVertexLayoutWhateverTheirSize) {
    auto* renderer = Build(Quad("", "Tarvish/Unlit"))->GetInChildren<MeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    renderer->SetMesh(mesh);
    // A quad 20 wide a colour, from the left edge.
    const auto fill = [&](const std::vector<Color>& quads) {
        std::vector<Vector3> corners;
        std::vector<Color> colors;
        std::vector<Vector2> uvs;
        for (size_t quad = 0; quad < quads.size(); ++quad) {
            const float left = -50 + 20.f * quad;
            corners.insert(corners.end(), {{left, -10, 0}, {left, 10, 0}, {left + 20, 10, 0}, {left + 20, -10, 0}});
            colors.insert(colors.end(), 4, quads[quad]);
            uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        }
        mesh->Clear();
        mesh->SetPositions(corners);
        mesh->SetColors(colors);
        mesh->SetUvs(0, uvs);
        mesh->SetQuadTriangles();
        const Image picture = _display.Shoot();
        std::vector<Color> shown;
        // Pixel 10 + 20 * quad is the middle of that quad, for instance 50 for the third, which
        // spans 40 to 60. Finding each colour in its place shows that the attributes were read
        // from the right part of the buffer.
        for (size_t quad = 0; quad < quads.size(); ++quad) shown.push_back(picture.Pixel(10 + 20 * quad, 50));
        EXPECT_EQ(shown, quads);
        // The screen has no depth, so the camera drew through a picture of its own, and the last arrays bound are
        // those that laid it onto the screen: bind the mesh's again.
        mesh->Submit(0);
        return DriverCensus::DescribeVertexLayout();
    };
    const std::string oneQuad = fill({Red});
    // Makes sure that the description holds the colour array at all; without it, the comparisons
    // below could hold between layouts that lack the mesh's data.
    EXPECT_THAT(oneQuad, testing::HasSubstr("3=4x")) << "the colours";
    EXPECT_EQ(fill({Green, Blue, Red, Green, Blue}), oneQuad);
    EXPECT_EQ(fill({Blue, Red}), oneQuad);
}

// A mesh whose faces were laid for the depth test, the nearer first, blends them back to front; one laid in no such
// order blends them as they come.
TEST_F(DrawingTest, AMeshLaidForTheDepthBlendsItsFacesBackToFront) {
    // Unbatched, as a structure's own shader: a batch lays its meshes' faces out anew.
    WriteContent("shaders/tinted.shader", R"(@shader Test/Tinted
@blend SrcAlpha OneMinusSrcAlpha
@depth LessEqual off
@cull off
varying vec4 tint;
@vertex
void main() { tint = aColor; gl_Position = ToClip(WorldPosition()); }
@fragment
void main() { fragColor = vec4(tint.rgb, 0.5); })");
    // The shader writes no depth, so the near face cannot hide the far one and the order of
    // blending alone decides the colour.
    auto* renderer = Build(Quad("", "Test/Tinted; queue: 3000"))->GetInChildren<MeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    renderer->SetMesh(mesh);
    std::vector<Vector3> corners;
    std::vector<Color> colors;
    // The near red face at depth 0 goes in before the far green one at depth 10, which is the
    // order laid for the depth test.
    for (const auto& [depth, color] : {std::pair{0.f, Red}, {10.f, Green}}) {
        corners.insert(corners.end(), {{-20, -20, depth}, {-20, 20, depth}, {20, 20, depth}, {20, -20, depth}});
        colors.insert(colors.end(), 4, color);
    }
    mesh->SetPositions(corners);
    mesh->SetColors(colors);
    mesh->SetQuadTriangles();
    const auto shown = [&] {
        // Each face is blended at half strength, so the last one keeps 0.5 of its colour and the
        // one under it 0.25 on black. The stronger channel therefore names the face drawn last.
        const Color pixel = _display.Shoot().Pixel(50, 50);
        return pixel.r > pixel.g ? Red : Green;
    };
    EXPECT_EQ(shown(), Green) << "the far face laid over the near one, as they come";
    mesh->BlendsBackwards = true;
    EXPECT_EQ(shown(), Red) << "the near face laid last";
    // Triangles change places whole and keep their own corner order, so their winding and facing
    // stay as they were.
    EXPECT_EQ(Mesh::TrianglesBackwards({0, 1, 2, 2, 3, 0, 4, 5, 6}), (std::vector<int>{4, 5, 6, 2, 3, 0, 0, 1, 2}));
    EXPECT_EQ(renderer->GetMesh()->Triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}))
        << "the mesh's own order stays, for solid draws";
}

TEST(TextureMemory, APictureLetsGoOfItsPixelsOnceDrawnAndDecodesItsFileAgainForANewContext) {
    Image halves(1, 2, Red);
    halves.SetPixel(0, 1, Green);
    WriteContent("halves.png", halves.EncodePng());
    WriteContent("halves.texture", R"(<Texture filter="point"/>)");
    WriteContent("scene.xml", R"(<Node><Node name="Eye" position="0 0 -100">
        <Camera orthographic="true" orthographic-size="50"/></Node>
        <Node><SpriteRenderer picture="halves" size="40 40" pivot="0 0"/></Node></Node>)");
    Templates::Instantiate("scene");
    // The texture is loaded with no display open and held across all the displays below, so it has
    // to serve contexts that come after it. Its height is known before it is drawn.
    const std::shared_ptr<Texture> texture = Texture::Load("halves");
    EXPECT_EQ(texture->Height(), 2);
    for (int context = 0; context < 2; ++context) {
        // The display ends with each round and takes its context with it. By the second round the
        // pixels have already been let go of, so the right colours can only come from decoding the
        // file again.
        Display display(100, 100);
        const Image picture = display.Shoot();
        EXPECT_EQ(picture.Pixel(60, 55), Red) << context;
        EXPECT_EQ(picture.Pixel(60, 85), Green) << context;
        EXPECT_FALSE(texture->HoldsPixels()) << context;
    }
    // A reader keeps them from then on.
    EXPECT_EQ(texture->Pixels().Pixel(0, 1), Green);
    // Drawing in yet another context would have dropped the pixels before; now that they have been
    // read through Pixels, they stay.
    Display display(100, 100);
    display.Shoot();
    EXPECT_TRUE(texture->HoldsPixels());
}

TEST(TextureMemory, APaintedPictureKeepsNoPixelsAndUploadsOnlyItsMarkedCells) {
    // Two cells of 1 x 2 texels side by side, each painted in the colour it is given.
    std::array<Color, 2> cells{Red, Green};
    // Records the column of each texel painted, which shows both how much was painted and which
    // cell it belonged to.
    std::vector<int> painted;
    const auto texture = std::make_shared<PaintedTexture>(
        2, 2, 1,
        [&](int x, int y, int width, int height, Color32* pixels) {
            for (int row = 0; row < height; ++row)
                for (int column = 0; column < width; ++column) {
                    painted.push_back(x + column);
                    *pixels++ = ToColor32(cells[x + column]);
                }
        },
        TextureSampling{.Filter = TextureFilter::Point});
    texture->Name = "painted";
    WriteContent("scene.xml", R"(<Node><Node name="Eye" position="0 0 -100">
        <Camera orthographic="true" orthographic-size="50"/></Node>
        <Node name="Sprite"><SpriteRenderer size="40 40" pivot="0 0"/></Node></Node>)");
    Templates::Instantiate("scene")->Find("Sprite")->Get<SpriteRenderer>()->Picture = texture;
    // The left column at x 60, the right at x 80.
    const auto shown = [](const Image& picture) { return std::array{picture.Pixel(60, 60), picture.Pixel(80, 60)}; };
    Display display(100, 100);
    EXPECT_EQ(shown(display.Shoot()), (std::array{Red, Green}));
    // Two columns of two rows: the first upload paints each texel once. At four bytes a texel that
    // makes the 16 uploaded bytes checked below.
    EXPECT_EQ(painted.size(), 4u);
    const auto census = Texture::Census();
    // The iterator points into census, so the list has to be kept in a variable of its own for as
    // long as the entry is read.
    const auto held = std::ranges::find(census, "painted", &Texture::Holding::Name);
    ASSERT_NE(held, census.end());
    EXPECT_EQ(held->PixelBytes, 0u);
    EXPECT_EQ(held->UploadedBytes, 16u);

    // A change that is not marked is not seen; a marked one repaints that cell only.
    cells = {Blue, Blue};
    painted.clear();
    EXPECT_EQ(shown(display.Shoot()), (std::array{Red, Green}));
    // The first two marks fall on the two rows of the right cell, and x 2 lies outside a texture 2
    // wide. Together they must cause one painting of cell 1, which records column 1 twice, and
    // nothing else.
    texture->MarkChanged(1, 0);
    texture->MarkChanged(1, 1);
    texture->MarkChanged(2, 0);
    EXPECT_EQ(shown(display.Shoot()), (std::array{Red, Blue}));
    EXPECT_EQ(painted, (std::vector{1, 1}));
    EXPECT_FALSE(texture->HasChanges());
    // Painted gives the colours as they are now: cell 0 comes out blue here although it was not
    // marked and the screen still showed it red.
    EXPECT_EQ(texture->Painted().Pixel(0, 0), Blue);
    EXPECT_EQ(texture->Painted().Pixel(1, 1), Blue);
}

TEST(TextureMemory, APictureThatNobodyHoldsIsLetGoOf) {
    WriteContent("dot.png", Image(2, 2, Red).EncodePng());
    // The returned pointer is the sole owner and dies at the end of this statement, so the weak
    // one expires at once unless loading keeps a strong reference. While somebody does hold the
    // picture, a second load gives the same object.
    const std::weak_ptr<Texture> first = Texture::Load("dot");
    EXPECT_TRUE(first.expired());
    const std::shared_ptr<Texture> held = Texture::Load("dot");
    EXPECT_EQ(Texture::Load("dot"), held);
    EXPECT_EQ(held->Pixels().Pixel(1, 1), Red);
}

TEST(TextureMemory, APictureDecodedWhenUsedWaitsForItsFirstUse) {
    WriteContent("later/dot.png", Image(4, 2, Green).EncodePng());
    // The setting is given for the folder, and dot.png takes it from there. The width is still
    // known at once, while the pixels wait for Prefetched or Pixels.
    WriteContent("later/folder.texture", R"(<Texture decode-when-used="true"/>)");
    for (const bool prefetched : {false, true}) {
        // The texture dies with each round, so the second one starts again from a picture without
        // pixels.
        const auto texture = Texture::Load("later/dot");
        EXPECT_EQ(texture->Width(), 4);
        EXPECT_FALSE(texture->HoldsPixels());
        if (prefetched) EXPECT_TRUE(Texture::Prefetched(texture)->HoldsPixels());
        EXPECT_EQ(texture->Pixels().Pixel(3, 1), Green) << prefetched;
    }
}

TEST(TextureMemory, ADamagedPictureIsNamedWhenItsHeaderOrItsPixelsFail) {
    const std::string png = Image(64, 64, Red).EncodePng();
    WriteContent("nothing.png", "not a picture");
    EXPECT_FALSE(Texture::Load("nothing"));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("\"nothing.png\" is damaged"));
    // The header gives the size at once; the rest fails only when it is decoded.
    WriteContent("cut.png", png.substr(0, png.size() - 20));
    const auto cut = Texture::Load("cut");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Width(), 64);
    // Loading succeeds and the failure comes with the first reading, which yields clear pixels of
    // the promised size and reports the file by name.
    EXPECT_EQ(cut->Pixels().Pixel(3, 3), Colors::Clear);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("\"cut.png\" is damaged"));
}

TEST_F(DrawingTest, LinesAndRibbonsHaveTheirWidth) {
    Node* root = Build(R"(
        <Node><LineRenderer points="-20 30 0, 20 30 0" width="4" tint="#ff0000" material="shader: Tarvish/Unlit/Transparent"/></Node>
        <Node name="Tip"><RibbonRenderer width="6" life="0.5" material="shader: Tarvish/Unlit/Transparent"/></Node>)");
    // The ribbon needs a frame at the origin before its node moves. The jump to x 30 then leaves a
    // strip 30 long and 6 wide, while the line spans 40 units at a width of 4.
    RunFrames();
    root->Find("Tip")->SetPosition({30, 0, 0});
    const Image picture = _display.Shoot();
    EXPECT_EQ(CountPixels(picture, Red), 40 * 4);
    EXPECT_EQ(CountPixels(picture, Colors::White), 30 * 6);

    // 0.6 seconds is longer than the ribbon's life of 0.5, so the whole strip must have faded.
    _display.Skip(0.6);
    EXPECT_EQ(CountPixels(_display.Shoot(), Colors::White), 0);
}

TEST_F(DrawingTest, AHookMayDestroyWhatIsAboutToBeDrawn) {
    Node* root =
        Build(Quad(R"(name="A" scale="20")", "Tarvish/Unlit") + Quad(R"(name="B" scale="40")", "Tarvish/Unlit"));
    // Whichever hook runs first destroys the whole scene: its own renderer, the other one still
    // waiting to be drawn, and the camera in the middle of its frame. The drawing must go on
    // without touching any of them.
    for (Renderer* renderer : root->GetAllInChildren<Renderer>())
        renderer->WillRender.Add(renderer, [root] { root->DestroyNow(); });
    EXPECT_EQ(CountPixels(_display.Shoot(), Colors::White), 0);
}

TEST_F(DrawingTest, ShadersOfTheSameCodeShareOneProgramAndEachKeepsItsOwnDefaults) {
    const auto shader = [](std::string_view head, std::string_view fragment) {
        return std::make_shared<Shader>(ShaderSource::Parse(
            Concat(head, "\nvarying vec2 uv;\n@vertex\nvoid main() {\n    uv = aUv0.xy;  \n",
                   "    gl_Position = ToClip(WorldPosition());\n}\n@fragment\nvoid main() { ", fragment, " }\n"),
            "shared", {}));
    };
    // Told apart only by their notes, their blending and the default of their texture.
    std::map<std::string, std::shared_ptr<Shader>> shaders{
        {"White", shader("// As it is.\n@shader Test/White\n@property texture _MainTex = white",
                         "fragColor = texture(_MainTex, uv);")},
        {"Gray", shader("@shader Test/Gray\n@property texture _MainTex = gray\n@blend One One\n/* added */\n",
                        "fragColor = texture(_MainTex, uv);  /* the same */")},
        {"Blue", shader("@shader Test/Blue\n@property texture _MainTex = white",
                        "fragColor = texture(_MainTex, uv) * vec4(0, 0, 1, 1);")}};
    Node* root = Build(Quad(R"(name="White" position="-30 0 0" scale="20")", "Tarvish/Unlit") +
                       Quad(R"(name="Gray" position="0 0 0" scale="20")", "Tarvish/Unlit") +
                       Quad(R"(name="Blue" position="30 0 0" scale="20")", "Tarvish/Unlit"));
    // The material holds the shader as well as the map does, so a shader is let go of only when
    // both its node and its map entry are gone. That is why take removes the two together.
    for (const auto& [name, drawn] : shaders)
        root->FindDescendant(name)->GetInChildren<Renderer>()->SetSharedMaterial(Material::Create(drawn));
    const auto take = [&](const std::string& name) {
        root->FindDescendant(name)->DestroyNow();
        shaders.erase(name);
    };

    Image picture = _display.Shoot();
    EXPECT_EQ(picture.Pixel(20, 50), Colors::White);
    EXPECT_TRUE(IsNear(picture.Pixel(50, 50), Colors::Gray)) << "its own default";
    EXPECT_EQ(picture.Pixel(80, 50), Blue);
    // Counted once all three have been drawn. White and Gray share a program and Blue has another,
    // so the count falls by one with Blue, stays when White goes, and falls again with Gray.
    const int programs = GpuHandle::LiveCount(GpuHandle::Kind::Program);
    const size_t linked = ShaderProgram::LinkedCount();

    take("Blue");
    picture = _display.Shoot();
    EXPECT_EQ(GpuHandle::LiveCount(GpuHandle::Kind::Program), programs - 1) << "the blue's own";
    take("White");
    picture = _display.Shoot();
    EXPECT_EQ(picture.Pixel(20, 50), Colors::Black);
    EXPECT_TRUE(IsNear(picture.Pixel(50, 50), Colors::Gray)) << "drawn with the program that it shared";
    EXPECT_EQ(GpuHandle::LiveCount(GpuHandle::Kind::Program), programs - 1) << "the gray holds it";
    take("Gray");
    picture = _display.Shoot();
    EXPECT_EQ(GpuHandle::LiveCount(GpuHandle::Kind::Program), programs - 2);
    EXPECT_EQ(ShaderProgram::LinkedCount(), linked - 2);
}

// A room's shade (laid over) and its light (multiplied), each deepening from the ceiling down to the floor.
TEST_F(DrawingTest, ARoomsShadeAndLightDrawWithOneProgramEachInItsOwnWay) {
    // The quads are turned away, as a room's box is seen from inside; white lies under them.
    Node* root = Build(
        Quad(R"(position="0 0 10" scale="100")", "Tarvish/Unlit") +
        Quad(R"(name="Shade" position="-25 0 0" scale="50 100 1" rotation="0 180 0")", "Tarvish/World/IndoorMask") +
        Quad(R"(name="Light" position="25 0 0" scale="50 100 1" rotation="0 180 0")", "Tarvish/World/IndoorTint"));
    Node* rooms[] = {root->FindDescendant("Shade"), root->FindDescendant("Light")};
    // The rooms stay hidden for one shot, so that the program of the white quad is already linked
    // and the baseline leaves out the rooms' own. Showing both may then add one program and no
    // more.
    for (Node* room : rooms) room->SetActive(false);
    _display.Shoot();
    const size_t linked = ShaderProgram::LinkedCount();
    for (Node* room : rooms) room->SetActive(true);
    const Image picture = _display.Shoot();
    EXPECT_EQ(ShaderProgram::LinkedCount(), linked + 1);

    const Color shade{0.16f, 0.1f, 0.06f}, light{1, 0.86f, 0.66f};
    for (const int row : {5, 50, 95}) {
        // Rows count from the floor, and the half puts the sample at the pixel's centre. Row 5 has
        // depth 0.945, which gives alpha 0.375 and strength 0.435; row 95 has depth 0.045, which
        // gives alpha below 0.001 and strength 0.192. The shade thus all but vanishes at the
        // ceiling, while the light keeps a good part of its strength.
        const float depth = 1 - (static_cast<float>(row) + 0.5f) / 100, alpha = 0.42f * depth * depth;
        const float strength = 0.45f * (0.4f + 0.6f * depth);
        const Color shaded = shade * alpha + Colors::White * (1 - alpha);
        const Color lit = Colors::White + (light - Colors::White) * strength;
        EXPECT_TRUE(IsNear(picture.Pixel(25, row), shaded, 0.01f)) << row;
        EXPECT_TRUE(IsNear(picture.Pixel(75, row), lit, 0.01f)) << row;
    }
}

TEST_F(DrawingTest, AFaultyShaderIsReportedOnceWithItsLine) {
    const auto shader = std::make_shared<Shader>(ShaderSource::Parse(
        "@shader Test/Faulty\n@vertex\nvoid main() { gl_Position = nonsense; }\n@fragment\nvoid main() {}", "faulty",
        {}));
    // The scene is built with a working shader and the faulty one is put in afterwards. Parsing
    // accepts it, and the unknown name comes to light when the frame draws.
    Build(Quad(R"(scale="20")", "Tarvish/Unlit"))
        ->GetInChildren<Renderer>()
        ->SetSharedMaterial(Material::Create(shader));
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("at: void main() { gl_Position = nonsense; }"));
    // The faulty shader is still in the scene and drawn again here, with no second report
    // expected.
    RunFrames();
}

TEST_F(DrawingTest, AShaderThatNoMaterialHoldsLetsGoOfItsProgramsOnceIdleAndLinksThemAgainToDraw) {
    // A shared pointer would count as a holder and keep the programs, so the test keeps a weak one
    // and locks it for each use.
    const std::weak_ptr<Shader> held = Shader::Require("Tarvish/Unlit/Additive"); // which holds nothing
    const auto programs = [&] { return held.lock()->ProgramCount(); };
    const auto sweep = [](int frames) {
        RunFrames(frames);
        Shader::LetGoOfIdlePrograms();
    };
    // A template would keep its material in the picture that it clones.
    const auto draw = [&] {
        Node* root = Build(Quad(R"(scale="20")", "Tarvish/Unlit"));
        const auto material = Material::Create(held.lock());
        material->SetColor("_Color", Green);
        root->GetInChildren<Renderer>()->SetSharedMaterial(material);
        return root;
    };
    Node* root = draw();
    // The draws of these frames keep renewing the last use, so even a run longer than the idle
    // limit lets go of nothing.
    sweep(Shader::IdleFrames + 1);
    EXPECT_GT(programs(), 0u) << "drawn every frame";
    _camera->GetNode()->SetActive(false);
    sweep(Shader::IdleFrames + 1);
    EXPECT_GT(programs(), 0u) << "its material is alive";

    // One more drawn frame renews the last use before the material dies with the scene. A sweep
    // one frame later finds the programs unheld but recent; IdleFrames more take them past the
    // limit.
    _camera->GetNode()->SetActive(true);
    RunFrames();
    root->DestroyNow();
    sweep(1);
    EXPECT_GT(programs(), 0u) << "drawn lately";
    sweep(Shader::IdleFrames);
    EXPECT_EQ(programs(), 0u);

    draw();
    EXPECT_EQ(CountPixels(_display.Shoot(), Green), 20 * 20);
    EXPECT_GT(programs(), 0u);
}

TEST_F(DrawingTest, AShaderThatGoesOnDrawingLetsGoOfTheVariantsThatItHasLeftAndOneThatStopsKeepsThem) {
    const std::shared_ptr<Shader> shader = Shader::Require("Tarvish/Tessel/Transparent"); // held, as by a material
    ASSERT_GE(shader->Source().Keywords.size(), 2u);
    // Bit n of a variant switches on keyword n of the shader, which is why at least two keywords
    // are required above.
    constexpr uint32_t First = 1u << 0, Second = 1u << 1;
    // Asking for a variant's program counts as drawing with it, so no scene is needed. A failed
    // assertion leaves this function alone and not the whole test.
    const auto drawWith = [&](std::initializer_list<uint32_t> variants, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            for (const uint32_t variant : variants) ASSERT_TRUE(shader->Program(0, variant));
            RunFrames();
        }
    };
    drawWith({First, Second}, 1);
    drawWith({Second}, Shader::IdleVariantFrames);
    // The first variant has now missed IdleVariantFrames drawing frames, which is just within the
    // limit; one more makes it stale.
    EXPECT_EQ(shader->ProgramCount(), 2u) << "the first was drawn with lately";
    drawWith({Second}, 1);
    EXPECT_EQ(shader->ProgramCount(), 1u) << "the first left";

    // Frames in which it does not draw at all do not count.
    drawWith({First, Second}, 1);
    RunFrames(2 * Shader::IdleVariantFrames);
    // Despite the long pause, the second variant has missed just this one drawing frame.
    // IdleVariantFrames more then take it over the limit, as they did the first.
    drawWith({First}, 1);
    EXPECT_EQ(shader->ProgramCount(), 2u) << "back after a pause, it keeps what it drew with before";
    drawWith({First}, Shader::IdleVariantFrames);
    EXPECT_EQ(shader->ProgramCount(), 1u) << "the second left";
}

// A shader that a closed screen's material holds draws no more, and its variants go stale no further: the report
// tells how long ago it drew as well.
TEST_F(DrawingTest, TheReportOfProgramsTellsWhenTheirShaderLastDrew) {
    const std::shared_ptr<Shader> shader = Shader::Require("Tarvish/Tessel/Transparent");
    const std::string first = Concat(shader->Name(), " ", shader->Source().Keywords[0].Name());
    const std::string second = Concat(shader->Name(), " ", shader->Source().Keywords[1].Name());
    ASSERT_TRUE(shader->Program(0, 1u << 0) && shader->Program(0, 1u << 1));
    RunFrames();
    // Both variants were asked for in the frame before, and for these five only the second, which
    // gives the 5 and 0 in the expected lines.
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_TRUE(shader->Program(0, 1u << 1));
        RunFrames();
    }
    // The last request came before its frame ran, and running it moved the count on by one. After
    // the 40 idle frames the shader therefore drew 41 frames ago, while the variants' own counts
    // of 5 and 0 stand still.
    const int drawn = Time::FrameCount() - 1;
    RunFrames(40);
    const std::vector<std::string> lines = Shader::LinkedPrograms();
    const std::string ago = Concat(", its shader drew ", std::to_string(Time::FrameCount() - drawn), " frames ago");
    EXPECT_THAT(lines, testing::Contains(first + ago + " and had drawn 5 frames without it"));
    EXPECT_THAT(lines, testing::Contains(second + ago + " and had drawn 0 frames without it"));
}

TEST_F(DrawingTest, EveryShaderOfTheContentCompilesWithEachOfItsKeywords) {
    for (const auto& shader : Shader::All()) {
        // Each pass is compiled bare and then with one keyword at a time: two passes and three
        // keywords make 2 * (1 + 3) = 8 programs. The checks do not stop at a failure, so one run
        // names each faulty shader.
        for (int pass = 0; pass < shader->PassCount(); ++pass) {
            EXPECT_TRUE(shader->Program(pass, 0)) << shader->Name();
            for (size_t keyword = 0; keyword < shader->Source().Keywords.size(); ++keyword)
                EXPECT_TRUE(shader->Program(pass, 1u << keyword)) << shader->Name();
        }
    }
}

} // namespace
} // namespace Tarvish
