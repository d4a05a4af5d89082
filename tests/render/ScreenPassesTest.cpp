#include "WorldView.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/text/LocalizeSystem.h"
#include "data/player/StatusEffects.h"
#include "engine/base/Strings.h"
#include "engine/render/CameraLayer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCover.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/PassTimer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/window/Screen.h"
#include "render/screen/BlitScreen.h"
#include "render/screen/CameraBlur.h"
#include "render/screen/CustomColorCorrectionEffect.h"
#include "render/screen/CutScenePostProcess.h"
#include "render/screen/OutlineScreen.h"
#include "render/screen/PostProcessVolume.h"
#include "render/screen/ScreenCapture.h"
#include "render/screen/ScreenEffect.h"
#include "render/screen/ToneCurve.h"
#include "support/client/Players.h"
#include "support/engine/Display.h"
#include "support/toolkit/Interface.h"
#include "world/environment/TimeGauge.h"
#include "world/terrain/TerrainMeta.h"

namespace Tarvish {
namespace {

using namespace Testing;

constexpr int Width = 320;
constexpr int Height = 180;

float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

/// Looks at grey ground.
class ScreenPassesTest : public WorldView {
protected:
    ScreenPassesTest() {
        Build(
            R"(<Node scale="9000"><MeshRenderer mesh="plane" material="shader: Tarvish/Unlit; _Color: #999999"/></Node>)");
        Grading().PauseTime = true;
        SetHour(12);
    }

    static CustomColorCorrectionEffect& Grading() { return *CustomColorCorrectionEffect::Instance(); }

    static void SetHour(float hour) {
        Grading().Time = hour / 24;
        TimeGauge::SetTimeZone(hour, hour);
        TimeGauge::Advance(0);
    }

    Color ColorAt(float hour) {
        SetHour(hour);
        return AverageColor(_display.Shoot());
    }

    std::shared_ptr<Texture> Capture(ScreenCapture::CaptureOption option) {
        std::shared_ptr<Texture> result;
        option.OnResult = {&Main(), [&](std::shared_ptr<Texture> picture) { result = picture; }};
        ScreenCapture::Capture(option);
        RunFrames();
        return result;
    }

    Image BallsAndGlow();
    Node& Interface(std::string_view more = {});
    static void ExpectAlike(const Image& actual, const Image& expected);

    Display _display{Width, Height};
};

TEST(ToneCurveTest, NoStrengthIsTheIdentityAndEachBandHasTwoShapes) {
    std::shared_ptr<Texture> lookup;
    WriteToneLookup({}, lookup);
    for (int level = 0; level < 256; ++level) ASSERT_EQ(lookup->Pixels().Row(0)[level * 4 + 1], level);
    EXPECT_NEAR(GetColorCorretionResult(0.5f, 1, 0, 0), 0.8257, 1e-4);
    EXPECT_NEAR(GetColorCorretionResult(0.255f, 0, 1, 0), 0.506, 1e-4);
    EXPECT_NEAR(GetColorCorretionResult(0.8f, 0, 0, -1), 0.6091, 1e-4);
}

// The grading works the curves out at each pixel from their straight pieces: the same levels as the curves give, for
// lifting and lowering strengths of every band, alone and together, in each channel.
TEST(ToneCurveTest, TheShapeGivesTheCurvesLevels) {
    const ToneStrengths cases[] = {
        {},
        {.Hilight = Vector3(1, -1, 0.3f)},
        {.MidTone = Vector3(-0.6f, 0.8f, 0)},
        {.Shadow = Vector3(0.4f, -0.5f, 1)},
        {Vector3(0.2f, -0.1f, 0.5f), Vector3(0.3f, 0.1f, -0.4f), Vector3(-0.2f, 0.6f, 0.1f)}};
    for (const ToneStrengths& strengths : cases) {
        const ToneShape shape = ShapeOf(strengths);
        for (int level = 0; level <= 255; ++level) {
            const float x = level / 255.f;
            for (int channel = 0; channel < 3; ++channel) {
                ASSERT_NEAR(shape.At(x, channel),
                            GetColorCorretionResult(x, strengths.Hilight[channel], strengths.MidTone[channel],
                                                    strengths.Shadow[channel]),
                            1e-5)
                    << level << " in channel " << channel;
            }
        }
    }
}

// A table holds the contrast before the curve, as the cut scenes read it: about the middle, held to black and white.
TEST(ToneCurveTest, TheLookupHoldsTheContrastBeforeTheCurve) {
    std::shared_ptr<Texture> lookup;
    WriteToneLookup({}, lookup, 1.2f);
    const std::pair<int, int> levels[] = {{0, 0}, {20, 0}, {64, 51}, {128, 128}, {192, 204}, {240, 255}, {255, 255}};
    for (const auto& [level, expected] : levels) EXPECT_EQ(lookup->Pixels().Row(0)[level * 4], expected) << level;
    WriteToneLookup({.Hilight = Vector3(0.5f)}, lookup, 1.1f);
    const float contrasted = (200 / 255.f - 0.5f) * 1.1f + 0.5f;
    EXPECT_NEAR(lookup->Pixels().Row(0)[200 * 4 + 2] / 255.f, GetColorCorretionResult(contrasted, 0.5f, 0, 0),
                1 / 255.f);
}

// The grading asks for its table every second: the same table is not uploaded again, a changed one is.
TEST(ToneCurveTest, TheSameTableLeavesTheTextureAsItWas) {
    std::shared_ptr<Texture> lookup;
    WriteToneLookup({.MidTone = Vector3(0.3f)}, lookup);
    const uint64_t written = lookup->Revision();
    WriteToneLookup({.MidTone = Vector3(0.3f)}, lookup);
    EXPECT_EQ(lookup->Revision(), written);
    WriteToneLookup({.MidTone = Vector3(0.3f, 0.3f, 0.31f)}, lookup);
    EXPECT_NE(lookup->Revision(), written);
    EXPECT_EQ(lookup->Pixels().Row(0)[128 * 4 + 2],
              static_cast<uint8_t>(GetColorCorretionResult(128 / 255.f, 0, 0.31f, 0) * 255));
}

TEST_F(ScreenPassesTest, ThePassTimerCountsEachCameraByShaderAndEachScreenPass) {
    Display display(Width, Height);
    display.Skip(1);
    const auto timed = [](bool finishing) {
        PassTimer::SetEnabled(true, finishing);
        RunFrames(3);
        std::map<std::string, PassTimer::Spent> spent = PassTimer::Take();
        PassTimer::SetEnabled(false);
        return spent;
    };
    const std::map<std::string, PassTimer::Spent> spent = timed(true);
    for (const char* label : {"camera MainCamera", "camera MainCamera Tarvish/Unlit", "pass Hidden/ColorGrading"}) {
        ASSERT_TRUE(spent.contains(label)) << label;
        EXPECT_GT(spent.at(label).Wall, 0) << label;
    }
    EXPECT_TRUE(PassTimer::Take().empty()) << "taking starts afresh";
    RunFrames();
    EXPECT_TRUE(PassTimer::Take().empty()) << "nothing is counted while the timer is off";

    // Without holding the device up at each label, for frames as they run: the drawing thread's own time under each,
    // and the wait for the frame before as a label of its own.
    const std::map<std::string, PassTimer::Spent> unheld = timed(false);
    for (const char* label : {"camera MainCamera Tarvish/Unlit", "pass Hidden/ColorGrading", "previous frame"}) {
        ASSERT_TRUE(unheld.contains(label)) << label;
        EXPECT_GT(unheld.at(label).DrawingThread, 0) << label;
        // With room for the clocks being read one after the other, a microsecond or so at each mark.
        EXPECT_LE(unheld.at(label).DrawingThread, unheld.at(label).Wall * 1.05 + 0.05) << label;
    }
}

TEST_F(ScreenPassesTest, TheHoursAndTheCloudsChangeTheLight) {
    const Color noon = ColorAt(12);
    const Color dusk = ColorAt(19.3f);
    const Color midnight = ColorAt(0);
    EXPECT_TRUE(IsNear(noon, Color::FromRgb(0x999999), 0.06f));
    EXPECT_GT(dusk.r, dusk.b + 0.2f);
    EXPECT_GT(midnight.b, midnight.r + 0.1f);
    EXPECT_LT(Brightness(midnight), Brightness(noon) * 0.6f);
    EXPECT_EQ(ShaderGlobals().GetColor("_WorldLightColor"), Grading().LightColor());

    Grading().Cloudiness = 1;
    EXPECT_LT(Brightness(ColorAt(12)), Brightness(noon) * 0.9f);
    Grading().Cloudiness = 0;
    Grading().NightTimeOverride = 1;
    EXPECT_LT(Brightness(ColorAt(12)), Brightness(noon) * 0.7f);
}

TEST_F(ScreenPassesTest, ALightMaskLiftsTheNightAndIsUnseenByDay) {
    const Color day = ColorAt(12);
    SetHour(0);
    const Color dark = _display.Shoot().Pixel(60, 90);
    Node* mask = Build(
        R"(<Node layer="Light Mask" scale="300"><MeshRenderer mesh="plane" material="shader: Tarvish/Unlit/Additive"/></Node>)");
    mask->SetPosition(MainCamera::ScreenPosToWorldPos({60, 90}));
    EXPECT_GT(_display.Shoot().Pixel(60, 90).r, dark.r * 2);
    EXPECT_TRUE(IsNear(ColorAt(12), day, 0.001f));
}

// A pool of lamplight lights the ground round a house, not the house that stands before it on the screen.
TEST_F(ScreenPassesTest, WhatStandsBeforeALightMaskIsNotLitByIt) {
    _display.Shoot();
    const Vector3 middle = MainCamera::ScreenPosToWorldPos({Width / 2.0f, Height / 2.0f});
    Build(R"(<Node scale="160"><MeshRenderer mesh="sphere" material="shader: Tarvish/Unlit; _Color: #c08040"/></Node>)")
        ->SetPosition(middle);
    const Vector3 besideAt = MainCamera::WorldToScreenPos(middle + Vector3(300, 0, 0));
    SetHour(0);
    const Image dark = _display.Shoot();
    Build(
        R"(<Node layer="Light Mask" scale="1200"><MeshRenderer mesh="plane" material="shader: Tarvish/World/LightMask"/></Node>)")
        ->SetPosition(middle + Axis::Up * 2.0f);
    const Image lit = _display.Shoot();
    const auto red = [](const Image& picture, Vector2 at) { return picture.Pixel(int(at.x), int(at.y)).r; };
    const Vector2 house{Width / 2.0f, Height / 2.0f}, beside{besideAt.x, besideAt.y};
    EXPECT_GT(red(lit, beside), red(dark, beside) * 1.5f) << "the ground beside the house";
    EXPECT_NEAR(red(lit, house), red(dark, house), 0.02f) << "the house";
    // By day the masks' picture goes, and at night it is made again.
    const auto masks = [] { return std::ranges::count(Texture::Census(), "Light masks", &Texture::Holding::Name); };
    EXPECT_EQ(masks(), 1);
    SetHour(12);
    _display.Shoot();
    EXPECT_EQ(masks(), 0);
    SetHour(0);
    EXPECT_NEAR(red(_display.Shoot(), beside), red(lit, beside), 0.01f) << "lit again";
}

// Flying high lays the altitude's bluish haze over the world, thicker toward the top of the screen, and it lifts again.
TEST_F(ScreenPassesTest, FlyingHighLaysAHazeThatThickensUpTheScreen) {
    const auto blueLift = [](const Image& picture, const Image& before, int y) {
        return picture.Pixel(Width / 2, y).b - before.Pixel(Width / 2, y).b;
    };
    const Image before = _display.Shoot();
    Grading().SetAtmosphereEffect(true);
    _display.Skip(4);
    const Image high = _display.Shoot();
    EXPECT_GT(blueLift(high, before, 8), 0.02f);
    EXPECT_GT(blueLift(high, before, Height - 8), blueLift(high, before, 8) + 0.04f);
    Grading().SetAtmosphereEffect(false);
    _display.Skip(4);
    EXPECT_TRUE(IsNear(AverageColor(_display.Shoot()), AverageColor(before), 0.002f));
}

TEST_F(ScreenPassesTest, AnIslandTakesTheSetOfItsColoursThenOfItsTilesAndInheritsTheRest) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"snow", "tropical", "snow"}, {"plaid", "tropical", "tropical"}, {"plaid", "plaid", ""}};
    for (const auto& [colors, tiles, expected] : cases) {
        TerrainMeta::ColorSet = colors;
        TerrainMeta::TileSet = tiles;
        Grading().ApplyTileSet();
        EXPECT_EQ(Grading().CurrentSet().Name, expected);
        EXPECT_TRUE(Grading().CurrentSet().OverlayTex);
        EXPECT_EQ(Grading().CurrentSet().NightEffectCurve.Evaluate(0), 1);
    }
    TerrainMeta::Reset();
}

TEST_F(ScreenPassesTest, VignettingFadesInAndOutOverAnHour) {
    const std::pair<float, float> cases[] = {{12, 0}, {21.5f, 0.5f}, {23, 1}, {2, 1}, {3.5f, 0.5f}};
    for (const auto& [hour, alpha] : cases) EXPECT_FLOAT_EQ(Scene::Find<ScreenEffect>()->VignettingAlpha(hour), alpha);
}

// The grading pass darkens the edges itself, as the vignetting's own pass over the screen would blend them.
TEST_F(ScreenPassesTest, AtNightTheGradingDarkensTheEdgesAsTheVignettingWould) {
    SetHour(23);
    ScreenEffect::UseVignettingEffect = false;
    const Image plainPicture = _display.Shoot();
    const Color plain = plainPicture.Pixel(0, 0);
    ScreenEffect::UseVignettingEffect = true;
    const Image picture = _display.Shoot();
    EXPECT_TRUE(Grading().VignettingTaken());
    const Color vignetting = Color(0.01f, 0.02f, 0.06f);
    constexpr float Strength = 0.62f;
    const Color expected = plain * (1 - Strength) + vignetting * Strength;
    EXPECT_TRUE(IsNear(picture.Pixel(0, 0), expected, 0.02f));
    EXPECT_TRUE(IsNear(picture.Pixel(Width / 2, Height / 2), plainPicture.Pixel(Width / 2, Height / 2), 0.01f));
    SetHour(12);
    _display.Shoot();
    EXPECT_FALSE(Grading().VignettingTaken());
}

// Only the grading's night darkens the edges: under a clock that wants them darkened while the grading shows a day, the
// vignetting's own pass does it.
TEST_F(ScreenPassesTest, EdgesDarkenedWhileTheGradingShowsADayAreLeftToTheirOwnPass) {
    SetHour(23);
    Grading().Time = 0.5f;
    ScreenEffect::UseVignettingEffect = false;
    const Color plain = _display.Shoot().Pixel(0, 0);
    ScreenEffect::UseVignettingEffect = true;
    const Image picture = _display.Shoot();
    EXPECT_FALSE(Grading().VignettingTaken());
    EXPECT_LT(Brightness(picture.Pixel(0, 0)), Brightness(plain) - 0.15f);
    EXPECT_TRUE(IsNear(picture.Pixel(Width / 2, Height / 2), _display.Shoot().Pixel(Width / 2, Height / 2), 0.01f));
}

// The grading pass lays a cloud's shadow on as its quad blended over the world would, sparing that pass.
TEST_F(ScreenPassesTest, TheGradingLaysACloudsShadowOnAsItsQuadWould) {
    // Its left half casts a shadow, its right none, and its edge none, as the grading needs of every cloud's picture.
    Image shape(20, 10, Colors::Black);
    for (int y = 1; y < 9; ++y) {
        for (int x = 1; x < 10; ++x) shape.SetPixel(x, y, Colors::White);
    }
    const auto picture = std::make_shared<Texture>(std::move(shape), TextureSampling{.Filter = TextureFilter::Point});
    const Color tint = Color::FromRgb(0x103070, 0.6f);
    const Image bare = _display.Shoot();
    const Vector3 left = MainCamera::ScreenPosToWorldPos({0, Height / 2.0f});
    const float across = glm::distance(left, MainCamera::ScreenPosToWorldPos({Width, Height / 2.0f}));
    Node* cloud = Build(R"(<Node rotation="90 30 0">
                            <MeshRenderer mesh="quad" material="shader: Tarvish/World/CloudShadow; _AlphaRatio: 0"/>
                          </Node>)");
    cloud->SetPosition(MainCamera::ScreenPosToWorldPos({Width / 2.0f, Height / 2.0f}));
    cloud->SetLocalScale({across * 0.6f, across * 0.4f, 1});
    auto* quad = cloud->Get<MeshRenderer>();
    quad->OwnMaterial()->SetTexture("_MainTex", picture);
    quad->OwnMaterial()->SetColor("_Color", tint);
    const Image drawn = _display.Shoot();
    quad->SetEnabled(false);
    Grading().Cloud = {.QuadToWorld = cloud->LocalToWorld(), .Picture = picture, .Tint = tint};
    const Image laid = _display.Shoot();
    Grading().Cloud.reset();

    int shaded = 0, differing = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            shaded += !IsNear(drawn.Pixel(x, y), bare.Pixel(x, y), 0.05f);
            differing += !IsNear(drawn.Pixel(x, y), laid.Pixel(x, y), 0.02f);
        }
    }
    EXPECT_GT(shaded, Width * Height / 20) << "the quad's shadow is seen";
    EXPECT_LT(shaded, Width * Height / 2) << "only its left half casts one";
    // Only pixels on its edges may be taken by one and not the other.
    EXPECT_LT(differing, shaded / 50);
    EXPECT_TRUE(IsNear(_display.Shoot().Pixel(Width / 2, Height / 2), bare.Pixel(Width / 2, Height / 2), 0.01f));
}

// The ground is drawn after the solid things, as deep as can be: it covers what stands below it no more than it did
// when it was drawn first, under everything, so that a wading figure sinks below it.
// A cloud's shadow that drifts out of sight is left out of the grading, and one that reaches the screen at all is laid;
// so is one whose quad covers the screen while its shape lies beside it.
TEST_F(ScreenPassesTest, ACloudsShadowBesideTheScreenIsLeftOut) {
    // Pictures of 8 by 8 with a clear edge: one shades all but its edge, one only a texel near its corner.
    Image whole(8, 8, Colors::Clear), corner(8, 8, Colors::Clear);
    for (int y = 1; y < 7; ++y) {
        for (int x = 1; x < 7; ++x) whole.SetPixel(x, y, Colors::White);
    }
    corner.SetPixel(1, 1, Colors::White);
    const auto shaded = std::make_shared<Texture>(std::move(whole));
    const auto cornered = std::make_shared<Texture>(std::move(corner));
    // The ground under a point of the view, from 0 to 1 across it.
    const Camera& camera = Main().GetCamera();
    const auto onGround = [&](float x, float y) {
        const Vector3 near = camera.ViewportToWorld({x, y, 1}), far = camera.ViewportToWorld({x, y, 2});
        return MainCamera::RayToWorldPos(Ray{near, glm::normalize(far - near)});
    };
    const Vector3 middle = onGround(0.5f, 0.5f);
    // Across the view at its middle, and from its middle to its bottom edge.
    const Vector3 across = onGround(1, 0.5f) - onGround(0, 0.5f);
    const Vector3 down = onGround(0.5f, 0) - middle;
    struct Place {
        Vector3 Offset;
        // Of the view's width.
        float Side;
        const std::shared_ptr<Texture>& Picture;
        bool Laid;
    };
    // A side of a third of the view's width: half a width and a tenth from the middle, it reaches in. One of four
    // widths sees only the middle of its picture.
    const Place places[] = {{{}, 1 / 3.0f, shaded, true},
                            {across * 0.6f, 1 / 3.0f, shaded, true},
                            {across * -0.6f, 1 / 3.0f, shaded, true},
                            {down * 1.1f, 1 / 3.0f, shaded, true},
                            {across * 0.9f, 1 / 3.0f, shaded, false},
                            {across * -0.9f, 1 / 3.0f, shaded, false},
                            {down * 2.5f, 1 / 3.0f, shaded, false},
                            {{}, 4, cornered, false},
                            {{}, 4, shaded, true}};
    for (const auto& [offset, side, picture, laid] : places) {
        const Matrix4 quadToWorld =
            glm::translate(Matrix4(1), middle + offset) * glm::mat4_cast(FromEuler({90, 0, 0})) *
            glm::scale(Matrix4(1), Vector3(glm::length(across) * side, glm::length(across) * side, 1));
        Grading().Cloud = {.QuadToWorld = quadToWorld, .Picture = picture, .Tint = Color(0, 0, 0, 0.5f)};
        _display.Shoot();
        EXPECT_EQ(Grading().GetMaterial().HasKeyword("CLOUD_ON"), laid) << offset.x << ", " << offset.z << ", " << side;
        Grading().Cloud.reset();
        // A keyword once on stays on for a while.
        RunFrames(Shader::IdleVariantFrames);
    }
}

TEST_F(ScreenPassesTest, TheGroundHidesNothingThatSinksBelowIt) {
    _display.Shoot();
    const Vector3 middle = MainCamera::ScreenPosToWorldPos({Width / 2.0f, Height / 2.0f});
    Build(
        R"(<Node scale="4000"><MeshRenderer mesh="plane" material="shader: Tarvish/World/Ground; keywords: TILE1"/></Node>)")
        ->SetPosition(middle + Axis::Up * 60.0f);
    const Image ground = _display.Shoot();
    Build(R"(<Node scale="80"><MeshRenderer mesh="sphere" material="shader: Tarvish/Unlit; _Color: #000000"/></Node>)")
        ->SetPosition(middle);
    const Image sunk = _display.Shoot();
    EXPECT_LT(Brightness(sunk.Pixel(Width / 2, Height / 2)), 0.1f) << "the sunken ball shows through the ground";
    EXPECT_GT(Brightness(ground.Pixel(Width / 2, Height / 2)), 0.2f);
    EXPECT_TRUE(IsNear(sunk.Pixel(10, 10), ground.Pixel(10, 10), 0.01f)) << "the ground lies around it";
}

// Unless something reads the world's graded picture or draws over it, the grading writes the screen itself, with what
// the overlay camera drew over the world's depth laid on top: the same picture, without the copy to the screen.
TEST_F(ScreenPassesTest, TheGradingWritesTheScreenAsTheCopyOfTheGradedWorldWouldShowIt) {
    _display.Shoot();
    const Vector3 middle = MainCamera::ScreenPosToWorldPos({Width / 2.0f, Height / 2.0f});
    Build(R"(<Node scale="160"><MeshRenderer mesh="sphere" material="shader: Tarvish/Unlit; _Color: #000000"/></Node>)")
        ->SetPosition(middle);
    const Image bare = _display.Shoot();
    Build(R"(<Node layer="Overlay Effect" scale="1200">
               <MeshRenderer mesh="plane" material="shader: Tarvish/Unlit/Additive; _Color: #60402080"/></Node>)")
        ->SetPosition(middle + Axis::Up * 10.0f);
    PassTimer::SetEnabled(true);
    const Image onto = _display.Shoot();
    EXPECT_FALSE(PassTimer::Take().contains("pass Hidden/Copy"));
    PassTimer::SetEnabled(false);
    EXPECT_TRUE(Grading().GradesOntoScreen());

    // A capture of the world without the interface has it graded where it is, and then copied.
    std::shared_ptr<Texture> captured;
    ScreenCapture::Capture(
        {.NoUI = true, .OnResult = {&Main(), [&](std::shared_ptr<Texture> picture) { captured = picture; }}});
    const Image inPlace = _display.Shoot();
    EXPECT_FALSE(Grading().GradesOntoScreen());
    ASSERT_TRUE(captured);

    const Point2 besideTheBall(Width / 2 + 30, Height / 2 - 20);
    EXPECT_GT(Brightness(inPlace.Pixel(besideTheBall.x, besideTheBall.y)),
              Brightness(bare.Pixel(besideTheBall.x, besideTheBall.y)) + 0.1f);
    EXPECT_GT(Brightness(onto.Pixel(besideTheBall.x, besideTheBall.y)),
              Brightness(bare.Pixel(besideTheBall.x, besideTheBall.y)) + 0.1f);
    EXPECT_TRUE(IsNear(onto.Pixel(Width / 2, Height / 2), bare.Pixel(Width / 2, Height / 2), 0.01f))
        << "the ball hides the overlay";
    int differing = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) differing += !IsNear(onto.Pixel(x, y), inPlace.Pixel(x, y), 0.01f);
    }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(IsNear(captured->Pixels().Pixel(besideTheBall.x, besideTheBall.y),
                       inPlace.Pixel(besideTheBall.x, besideTheBall.y), 0.01f));
}

// Inside a building the grading keeps the world's light around the player and dims it toward the edges, in the same
// pass that writes the screen, and the night's edges still darken over it; outside again it fades back.
TEST_F(ScreenPassesTest, TheIndoorLookDimsTheWorldAwayFromThePlayerAsItGrades) {
    PlayerBehavior& player = MakePlayer();
    PlayerBehavior::SetLocalPlayer(&player);
    _display.Skip(0.5);
    const Image outside = _display.Shoot();
    const Vector3 onScreen = Main().WorldPositionToScreenPos(player.GetNode()->Position());
    const Point2 near(static_cast<int>(onScreen.x) - 30, static_cast<int>(onScreen.y) + 10);
    const Point2 far(onScreen.x < Width / 2 ? Width - 1 : 0, onScreen.y < Height / 2 ? Height - 1 : 0);

    player.SetIsIndoor(true);
    _display.Skip(1);
    const Image inside = _display.Shoot();
    EXPECT_TRUE(Grading().GradesOntoScreen()) << "no pass of its own";
    EXPECT_TRUE(IsNear(inside.Pixel(near.x, near.y), outside.Pixel(near.x, near.y), 0.02f)) << "at the player";
    const Color plain = outside.Pixel(far.x, far.y);
    const Color dimmed = inside.Pixel(far.x, far.y);
    EXPECT_NEAR(dimmed.r / plain.r, 0.45f, 0.03f) << "far across";
    EXPECT_NEAR(dimmed.g / plain.g, 0.42f, 0.03f);
    const int between = (near.x + far.x) / 2;
    EXPECT_LT(inside.Pixel(between, near.y).r, outside.Pixel(between, near.y).r - 0.02f) << "dimmer with distance";
    EXPECT_GT(inside.Pixel(between, near.y).r, dimmed.r);

    // The tone's table follows the hour at most once a second.
    SetHour(23);
    _display.Skip(1.5);
    const Color nightInside = _display.Shoot().Pixel(far.x, far.y);
    EXPECT_TRUE(Grading().GradesOntoScreen());
    EXPECT_TRUE(Grading().VignettingTaken()) << "the night's edges, in the same pass";
    player.SetIsIndoor(false);
    _display.Skip(1);
    const Color nightOutside = _display.Shoot().Pixel(far.x, far.y);
    EXPECT_LT(Brightness(nightInside), Brightness(nightOutside) * 0.7f);

    SetHour(12);
    _display.Skip(1.5);
    const Image back = _display.Shoot();
    EXPECT_TRUE(IsNear(back.Pixel(far.x, far.y), plain, 0.01f)) << "outside again";
}

TEST_F(ScreenPassesTest, TheLocalPlayersStatusLookFadesInAndOut) {
    using Table = Yaml::StatusEffectTemplateYaml;
    Table::Initialize(Table::FromDocument({{"bitten", {{}, {.ScreenEffectName = "poisoned"}}}}));
    GameManager::PlayerId = "me";
    auto* effect = Scene::Find<ScreenEffect>();
    const auto greenAfter = [&](double seconds) {
        _display.Skip(seconds);
        const Color corner = _display.Shoot().Pixel(Width - 1, 0);
        return corner.g - corner.b;
    };
    effect->OnStatusEffectAdded("other", "bitten");
    EXPECT_NEAR(greenAfter(1), 0, 0.03);
    effect->OnStatusEffectAdded("me", "bitten");
    const float halfway = greenAfter(0.5);
    effect->OnStatusEffectRemoved("me", "hungry");
    // The look pulses and swirls with the clock, which runs on from test to test: only the fade is compared.
    EXPECT_GT(greenAfter(2), halfway * 1.15);
    EXPECT_GT(halfway, 0.08);
    EXPECT_FALSE(Grading().EnableOverlayAndDirtTexture);
    effect->OnStatusEffectRemoved("me", "bitten");
    EXPECT_NEAR(greenAfter(1.2), 0, 0.03);
    GameManager::PlayerId.clear();
}

TEST_F(ScreenPassesTest, TheWorldsTextureIsReplacedOnlyWhenItMustBe) {
    BlitScreen::AntiAliasingChanged = true;
    RunFrames();
    const auto first = Main().TargetTexture();
    RunFrames();
    EXPECT_EQ(Main().TargetTexture(), first);
    Screen::SetResolution(200, 300);
    EXPECT_TRUE(IsNear(_display.Shoot().Pixel(100, 150), Color::FromRgb(0x999999), 0.06f));
    EXPECT_EQ(Main().TargetTexture()->Height(), 300);
}

TEST_F(ScreenPassesTest, ThePcRendererSmoothsEdgesAndOffersLensEffects) {
    struct PcRenderer : Platform_Desktop {
        bool UsePCRenderer() const override { return true; }
    };
    Platform::Install(std::make_unique<PcRenderer>());
    Main().GetNode()->Root()->DestroyNow();
    Templates::Instantiate("render/world_view");
    Grading().PauseTime = true;
    Main().GetNode()->Get<PostProcessVolume>()->ChromaticAberration = true;
    for (const auto& [setting, samples] : {std::pair(4, 4), {3, 1}}) {
        BlitScreen::AntiAliasingValue = setting;
        BlitScreen::AntiAliasingChanged = true;
        EXPECT_TRUE(IsNear(ColorAt(12), Color::FromRgb(0x999999), 0.06f));
        EXPECT_EQ(Main().TargetTexture()->Samples(), samples);
    }
    EXPECT_TRUE(Main().GetNode()->Get<PostProcessVolume>()->IsEnabled());
    Platform::Install(nullptr);
}

TEST_F(ScreenPassesTest, ACaptureWithoutTheInterfaceHasNone) {
    constexpr Color Magenta{1, 0, 1};
    MakeInterface(R"(<Node size="400 200"><UISprite sprite="white" color="#ff00ff"/></Node>)");
    EXPECT_GT(CountPixels(Capture({})->Pixels(), Magenta), 1000);
    const auto world = Capture({.NoUI = true});
    EXPECT_EQ(CountPixels(world->Pixels(), Magenta), 0);
    EXPECT_TRUE(IsNear(AverageColor(world->Pixels()), Color::FromRgb(0x999999), 0.06f));
}

TEST_F(ScreenPassesTest, FiltersAndTheLogoNeedTheSetting) {
    using enum ScreenCapture::EffectEnum;
    const ScreenCapture::CaptureOption everything{.Effect = Contrast | Tone | Tilt, .Logo = true};
    const Color plain = AverageColor(Capture({})->Pixels());
    ScreenCapture::ApplyFilter = false;
    EXPECT_EQ(AverageColor(Capture(everything)->Pixels()), plain);

    ScreenCapture::ApplyFilter = true;
    const auto photo = Capture(everything);
    ScreenCapture::ApplyFilter = false;
    const Color middle = photo->Pixels().Pixel(Width / 2, Height / 2);
    EXPECT_GT(middle.r, middle.b + 0.15f) << "sepia";
    EXPECT_GT(CountPixels(photo->Pixels(), Color::FromRgb(0xfff6e0)), 200) << "the logo";
}

TEST_F(ScreenPassesTest, APhotosLogoSpellsTheNameInTheGamesLanguage) {
    constexpr Color Lettering = Color::FromRgb(0xfff6e0);
    const auto photoIn = [&](std::string_view locale) {
        LocalizeSystem::SetLocale(locale);
        return Capture({.Logo = true})->Pixels();
    };
    ScreenCapture::ApplyFilter = true;
    const Image english = photoIn("en_US"), korean = photoIn("ko_KR"), french = photoIn("fr_FR");
    ScreenCapture::ApplyFilter = false;
    LocalizeSystem::SetLocale("en_US");
    const auto differing = [](const Image& one, const Image& other) {
        int count = 0;
        for (int y = 0; y < one.Height(); ++y)
            for (int x = 0; x < one.Width(); ++x) count += !IsNear(one.Pixel(x, y), other.Pixel(x, y), 0.1f);
        return count;
    };
    EXPECT_GT(CountPixels(korean, Lettering), 200) << "in Hangul";
    EXPECT_GT(differing(english, korean), 200) << "Korean has a logo of its own";
    EXPECT_EQ(differing(english, french), 0) << "a language without one takes the Latin letters";
}

TEST_F(ScreenPassesTest, ACaptureWaitsForAFrameThatIsDrawnSoThatTheLogoLandsOnIt) {
    std::shared_ptr<Texture> result;
    ScreenCapture::ApplyFilter = true;
    Graphics::SetEnabled(false);
    ScreenCapture::Capture({.NoUI = true, .Logo = true, .OnResult = {&Main(), [&](std::shared_ptr<Texture> picture) {
                                                                         result = picture;
                                                                     }}});
    RunFrames(3);
    EXPECT_FALSE(result) << "served from frames that drew nothing";
    Graphics::SetEnabled(true);
    RunFrames();
    ScreenCapture::ApplyFilter = false;
    ASSERT_TRUE(result);
    EXPECT_GT(CountPixels(result->Pixels(), Color::FromRgb(0xfff6e0)), 200) << "the logo";
}

TEST_F(ScreenPassesTest, TheCircleEffectLightsTheEdgesOfPropsForAWhile) {
    Build(
        R"(<Node layer="Prop" scale="200"><MeshRenderer mesh="sphere" material="shader: Tarvish/Unlit; _Color: #000000"/></Node>)");
    const float before = Brightness(ColorAt(12));
    OutlineScreen::Instance()->BeginCircleEffect({Width / 2, Height / 2});
    _display.Skip(0.25);
    EXPECT_GT(Brightness(ColorAt(12)), before + 0.003f);
    EXPECT_NEAR(Brightness(AverageColor(Capture({.NoUI = true})->Pixels())), before, 0.001);
    _display.Skip(1.3);
    EXPECT_EQ(Brightness(ColorAt(12)), before);
}

TEST_F(ScreenPassesTest, ACutScenesCameraIsGradedAndBlurred) {
    auto* process = Build(R"(<Node position="0 9000 0"><Camera background="#808080"/>
        <CutScenePostProcess shader="Hidden/CutScenePostProcess" hilight="1 0 0"/></Node>)")
                        ->Get<CutScenePostProcess>();
    process->SetBlurSize(1);
    EXPECT_TRUE(IsNear(ColorAt(12), {0.83f, 0.5f, 0.5f}));
    EXPECT_TRUE(process->GetMaterial().HasKeyword("RADIAL_BLUR_ON"));
}

TEST_F(ScreenPassesTest, TheBlurSpreadsADotAlikeUprightAndAcross) {
    constexpr int Side = 64, Middle = Side / 2;
    Image dot(Side, Side, Colors::Black);
    for (int y = Middle - 2; y < Middle + 2; ++y)
        for (int x = Middle - 2; x < Middle + 2; ++x) dot.SetPixel(x, y, Colors::White);
    Texture picture(std::move(dot));
    const Image blurred = Graphics::ReadPixels(*CameraBlur::Blurred(picture, 20));
    const int middle = blurred.Width() / 2;
    ASSERT_EQ(blurred.Width(), Side / 2);
    for (int away = 1; away < 5; ++away) {
        const float across = Brightness(blurred.Pixel(middle + away, middle));
        EXPECT_GT(across, 0.01f) << away;
        EXPECT_NEAR(across, Brightness(blurred.Pixel(middle, middle + away)), 0.01f) << away;
    }
    EXPECT_LT(Brightness(blurred.Pixel(middle, middle)), 0.9f) << "spread out";
}

// The overlay camera's layer is cleared only after something was drawn into it, and then before it is drawn into again.
// A layer that the grading lays on and that goes empty for a while (a glow that fades, a cloud's shadow that passes)
// links no program as it comes and goes: the pass reads it only on the cells that it may cover and draws the rest of
// the screen with the program that leaves it out, which thus stays in use.
TEST_F(ScreenPassesTest, ALayerThatComesAndGoesDrawsWithOneProgram) {
    const Image bare = _display.Shoot();
    Node* overlay = Build(R"(<Node layer="Overlay Effect" scale="300">
               <MeshRenderer mesh="plane" material="shader: Tarvish/Unlit/Additive; _Color: #60402080"/></Node>)");
    overlay->SetPosition(MainCamera::ScreenPosToWorldPos({Width / 2.0f, Height / 2.0f}) + Axis::Up * 10.0f);
    RunFrames(Shader::IdleVariantFrames + 1);
    const std::shared_ptr<Shader> grading = Shader::Require("Hidden/ColorGrading");
    const size_t programs = grading->ProgramCount();
    EXPECT_GT(Brightness(_display.Shoot().Pixel(Width / 2, Height / 2)),
              Brightness(bare.Pixel(Width / 2, Height / 2)) + 0.1f);

    overlay->SetActive(false);
    const Image gone = _display.Shoot();
    EXPECT_TRUE(Grading().GradesOntoScreen());
    EXPECT_EQ(grading->ProgramCount(), programs);
    EXPECT_TRUE(IsNear(gone.Pixel(Width / 2, Height / 2), bare.Pixel(Width / 2, Height / 2), 0.01f));
    EXPECT_TRUE(IsNear(AverageColor(gone), AverageColor(bare), 0.005f));
}

// A layer that nothing has drawn over for as long as the grading keeps an idle variant holds no pixels in the driver,
// most islands drawing nothing over the world most of the time; a glow that comes after still shows, in its first
// frame.
TEST_F(ScreenPassesTest, AnOverlaysLayerLongUnusedHoldsNoPixelsAndAGlowAfterItStillShows) {
    const auto layerUploaded = [] {
        size_t bytes = 0;
        for (const Texture::Holding& holding : Texture::Census())
            if (holding.Name == "Overlay layer") bytes += holding.UploadedBytes;
        return bytes;
    };
    const Image bare = _display.Shoot();
    Node* overlay = Build(R"(<Node layer="Overlay Effect" scale="300">
               <MeshRenderer mesh="plane" material="shader: Tarvish/Unlit/Additive; _Color: #60402080"/></Node>)");
    overlay->SetPosition(MainCamera::ScreenPosToWorldPos({Width / 2.0f, Height / 2.0f}) + Axis::Up * 10.0f);
    const auto glows = [&] {
        return Brightness(_display.Shoot().Pixel(Width / 2, Height / 2)) >
               Brightness(bare.Pixel(Width / 2, Height / 2)) + 0.1f;
    };
    for (const int round : {1, 2}) {
        EXPECT_TRUE(glows()) << round;
        EXPECT_GT(layerUploaded(), 0u) << round;
        overlay->SetActive(false);
        RunFrames(Shader::IdleVariantFrames + 2);
        EXPECT_TRUE(Grading().GradesOntoScreen());
        EXPECT_EQ(layerUploaded(), 0u) << round;
        EXPECT_TRUE(IsNear(_display.Shoot().Pixel(Width / 2, Height / 2), bare.Pixel(Width / 2, Height / 2), 0.01f));
        overlay->SetActive(true);
    }
}

TEST_F(ScreenPassesTest, TheOverlaysLayerKeepsNothingOfWhatItDrewBefore) {
    _display.Shoot();
    const Vector3 middle = MainCamera::ScreenPosToWorldPos({Width / 2.0f, Height / 2.0f});
    Build(R"(<Node scale="160"><MeshRenderer mesh="sphere" material="shader: Tarvish/Unlit; _Color: #000000"/></Node>)")
        ->SetPosition(middle);
    const Image bare = _display.Shoot();
    Node* overlay = Build(R"(<Node layer="Overlay Effect" scale="1200">
               <MeshRenderer mesh="plane" material="shader: Tarvish/Unlit/Additive; _Color: #60402080"/></Node>)");
    overlay->SetPosition(middle + Axis::Up * 10.0f);
    const Point2 besideTheBall(Width / 2 + 30, Height / 2 - 20);
    EXPECT_GT(Brightness(_display.Shoot().Pixel(besideTheBall.x, besideTheBall.y)),
              Brightness(bare.Pixel(besideTheBall.x, besideTheBall.y)) + 0.1f);

    // Shrunk under the ball, it still draws, and leaves nothing beside it; gone, it draws nothing.
    overlay->SetLocalScale(Vector3(40));
    const Image shrunk = _display.Shoot();
    overlay->SetActive(false);
    const Image gone = _display.Shoot();
    EXPECT_TRUE(Grading().GradesOntoScreen());
    for (const Image* shot : {&shrunk, &gone})
        EXPECT_TRUE(
            IsNear(shot->Pixel(besideTheBall.x, besideTheBall.y), bare.Pixel(besideTheBall.x, besideTheBall.y), 0.01f));
}

// The layer is cleared only where the overlay camera drew into it the frame before, which a glow moving across the
// screen must leave behind it: it keeps nothing where the glow was, and the box cleared is about the glow's own.
TEST_F(ScreenPassesTest, TheOverlaysLayerIsClearedWhereItDrewAndNowhereElse) {
    const Image bare = _display.Shoot();
    Node* overlay = Build(R"(<Node layer="Overlay Effect" scale="60">
               <MeshRenderer mesh="plane" material="shader: Tarvish/Unlit/Additive; _Color: #60402080"/></Node>)");
    const Point2 left(Width / 4, Height / 2), right(Width * 3 / 4, Height / 2);
    const auto lit = [&](const Image& shot, Point2 at) {
        return Brightness(shot.Pixel(at.x, at.y)) > Brightness(bare.Pixel(at.x, at.y)) + 0.1f;
    };
    for (const auto& [from, to] : {std::pair(left, right), std::pair(right, left)}) {
        overlay->SetPosition(MainCamera::ScreenPosToWorldPos(from.ToVector2()) + Axis::Up * 10.0f);
        const Image there = _display.Shoot();
        EXPECT_TRUE(lit(there, from));
        EXPECT_FALSE(lit(there, to));
        ASSERT_TRUE(Grading().OverlayLayerDrawnAreas);
        float cleared = 0;
        for (const Rect& area : *Grading().OverlayLayerDrawnAreas) {
            EXPECT_TRUE(area.Contains(from.ToVector2()));
            cleared += area.Width * area.Height;
        }
        EXPECT_LT(cleared, Width * Height / 8.0f);
        overlay->SetPosition(MainCamera::ScreenPosToWorldPos(to.ToVector2()) + Axis::Up * 10.0f);
        const Image moved = _display.Shoot();
        EXPECT_TRUE(lit(moved, to));
        EXPECT_TRUE(IsNear(moved.Pixel(from.x, from.y), bare.Pixel(from.x, from.y), 0.01f)) << "a trail is left";
    }
}

// What each of the overlay camera's draws lights in its layer lies within the box that it reports, by which the
// layer is cleared and read: a flat glow reaching past the left edge, a turned and stretched one, and a glow's
// particles, each alone. Whatever one left outside would stay in the layer as a trail, and go unread by the grading.
TEST_F(ScreenPassesTest, EachOfTheOverlaysDrawsLightsOnlyWithinTheBoxThatItReports) {
    _display.Shoot();
    const auto at = [](float x, float y) { return MainCamera::ScreenPosToWorldPos({x, y}) + Axis::Up * 10.0f; };
    // The layer's lit pixels, and those of them outside every box that the frame's draws reported.
    const auto lit = [] {
        const Image layer = Graphics::ReadPixels(*Grading().OverlayLayer());
        const std::vector<Rect> none;
        const std::vector<Rect>& areas = Grading().OverlayLayerDrawnAreas ? *Grading().OverlayLayerDrawnAreas : none;
        std::pair<int, int> counts;
        for (int y = 0; y < layer.Height(); ++y) {
            for (int x = 0; x < layer.Width(); ++x) {
                const Color pixel = layer.Pixel(x, y);
                if (std::max({pixel.r, pixel.g, pixel.b, pixel.a}) <= 0) continue;
                ++counts.first;
                const Vector2 middle(x + 0.5f, y + 0.5f);
                if (std::ranges::none_of(areas, [&](const Rect& area) { return area.Contains(middle); }))
                    ++counts.second;
            }
        }
        return counts;
    };
    const std::pair<const char*, Vector3> draws[] = {
        {R"(<Node layer="Overlay Effect" scale="70">
              <MeshRenderer mesh="plane" material="shader: Tarvish/Unlit/Additive; _Color: #60402080"/></Node>)",
         at(5, Height / 2.0f)},
        {R"(<Node layer="Overlay Effect" scale="90 1 20" rotation="0 35 0">
              <MeshRenderer mesh="plane" material="shader: Tarvish/Unlit/Additive; _Color: #60402080"/></Node>)",
         at(Width * 0.6f, Height * 0.4f)},
        {R"(<Node layer="Overlay Effect"><ParticleSystem material="Particle/materials/glow" shape="box" box-size="40 40 40"
              world-space="true" rate="40" life="20 20" size="80 100" velocity-min="0 0 0" velocity-max="0 0 0"
              start-color="#ffffff"/></Node>)",
         at(12, Height * 0.7f)},
    };
    for (const auto& [source, place] : draws) {
        Node* overlay = Build(source);
        overlay->SetPosition(place);
        _display.Shoot();
        _display.Shoot();
        ASSERT_TRUE(Grading().GradesOntoScreen());
        ASSERT_TRUE(Grading().OverlayLayer() && Grading().OverlayLayerDrawnAreas) << source;
        const auto [all, outside] = lit();
        EXPECT_GT(all, 50) << source;
        EXPECT_EQ(outside, 0) << source;
        overlay->SetActive(false);
    }
    _display.Shoot();
    EXPECT_EQ(lit().first, 0) << "the last draw left a trail";
}

/// Balls of colour about the screen and a glow of the overlay's layer at the left, to lay the interface over; the
/// picture of the balls alone.
Image ScreenPassesTest::BallsAndGlow() {
    _display.Shoot();
    const char* colours[] = {"#c03020", "#20a040", "#3050d0"};
    for (int ball = 0; ball < 9; ++ball) {
        Build(Concat(R"(<Node scale="90"><MeshRenderer mesh="sphere" material="shader: Tarvish/Unlit; _Color: )",
                     colours[ball % 3], R"("/></Node>)"))
            ->SetPosition(
                MainCamera::ScreenPosToWorldPos({Width * (0.1f + 0.1f * ball), Height * (0.2f + 0.07f * ball)}));
    }
    const Image bare = _display.Shoot();
    Build(R"(<Node layer="Overlay Effect" scale="60">
               <MeshRenderer mesh="plane" material="shader: Tarvish/Unlit/Additive; _Color: #60402080"/></Node>)")
        ->SetPosition(MainCamera::ScreenPosToWorldPos({Width / 4.0f, Height / 2.0f}) + Axis::Up * 10.0f);
    return bare;
}

/// A layered interface camera, named "Interface", with a pane at the top right, and what more it shows.
Node& ScreenPassesTest::Interface(std::string_view more) {
    Node* interface = Build(Concat(R"(<Node><Node name="Interface" position="0 0 -5000">
                <Camera orthographic="true" orthographic-size="50" order="50" mask="UI" clear="Depth" layered="true"/>
              </Node><Node layer="UI" position="60 30 -4900" scale="50 30 1">
                <MeshRenderer mesh="quad" material="shader: Tarvish/Unlit/Transparent; _Color: #40ff6090"/></Node>)",
                                   more, "</Node>"));
    return *interface;
}

void ScreenPassesTest::ExpectAlike(const Image& actual, const Image& expected) {
    int unlike = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) unlike += !IsNear(actual.Pixel(x, y), expected.Pixel(x, y), 2.5f / 255);
    EXPECT_EQ(unlike, 0);
}

// Grading onto the screen, the pass reads the overlay's layer and the interface's picture only on the cells that their
// draws may cover, and the picture is the same as the interface drawn straight over the graded world: with a glow at
// the left, a pane at the top right, and balls of colour about the screen under both.
TEST_F(ScreenPassesTest, TheGradingLaysTheLayersOnlyWhereTheyMayCoverAndShowsTheSamePicture) {
    const Image bare = BallsAndGlow();
    Camera& camera = *Interface().Find("Interface")->Get<Camera>();
    _display.Shoot();
    const Image laid = _display.Shoot();
    EXPECT_TRUE(Grading().GradesOntoScreen());
    ASSERT_NE(CameraLayer::PictureCover(), nullptr);
    EXPECT_FALSE(CameraLayer::PictureCover()->IsEmpty());
    EXPECT_FALSE(CameraLayer::PictureCover()->IsFull()) << "the pane covers a corner";

    camera.Layered = false;
    const Image direct = _display.Shoot();
    EXPECT_TRUE(Grading().GradesOntoScreen());
    const Point2 pane(Width * 3 / 4 + 10, Height * 3 / 4), glow(Width / 4, Height / 2);
    EXPECT_GT(direct.Pixel(pane.x, pane.y).g, direct.Pixel(pane.x, pane.y).b + 0.2f) << "the pane shows";
    EXPECT_GT(Brightness(direct.Pixel(glow.x, glow.y)), Brightness(bare.Pixel(glow.x, glow.y)) + 0.1f) << "the glow";
    ExpectAlike(laid, direct);
}

// A name over a figure moves with it in every frame, and so lies under the interface's picture; where it shares the
// pane's cells, the interface lays the pane over it after it, and the grading lays the rest of the picture as it writes
// the screen, rather than a blended pass over all of the picture's cells.
TEST_F(ScreenPassesTest, WhileANameLiesUnderTheInterfaceTheGradingLaysTheRestOfIt) {
    BallsAndGlow();
    Node& interface = Interface(R"(<Node name="Name" layer="UI" position="30 30 -4890" scale="30 10 1">
                <MeshRenderer mesh="quad" material="shader: Tarvish/Unlit/Transparent; _Color: #f0f0ff"/></Node>)");
    Camera& camera = *interface.Find("Interface")->Get<Camera>();
    Node& name = *interface.Find("Name");
    name.Get<MeshRenderer>()->FollowsTheWorld = true;
    const auto cellAt = [](Vector2 units) {
        ScreenCover cell(Rect{0, 0, Width, Height});
        // Fifty units from the middle to the top.
        const Vector2 pixel = Vector2(Width, Height) / 2.0f + units * (Height / 100.0f);
        cell.Add({pixel.x, pixel.y, 0.5f, 0.5f});
        return cell;
    };
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        name.SetLocalPosition({30 + 2.0f * static_cast<float>(frame), 30, -4890});
        camera.Layered = true;
        const Image laid = _display.Shoot();
        if (frame > 0) {
            const ScreenCover* laidByGrading = CameraLayer::PictureCover();
            ASSERT_NE(laidByGrading, nullptr);
            EXPECT_TRUE(laidByGrading->Overlaps(cellAt({75, 30}))) << "the pane beyond the name";
            EXPECT_FALSE(laidByGrading->Overlaps(cellAt({40, 30}))) << "the pane under the name";
        }
        camera.Layered = false;
        ExpectAlike(laid, _display.Shoot());
    }
}

} // namespace
} // namespace Tarvish
