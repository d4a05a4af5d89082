/*
 * Steps simulated time over small pictures and checks which frame is current, how a cross-fade
 * stretches a frame, where a frame lands on the canvas and when setting a picture starts it
 * afresh. The helpers build one-colour frames from a list of delays and put the texture on a new
 * node next to a mesh renderer. The last test turns to the lenticular viewer, which picks the
 * frame from screen place and tilt and takes it away from the clock.
 */
#include "audio/media/ApngTexture.h"

#include "audio/media/LenticularViewer.h"
#include "engine/render/AnimatedPng.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

// The frames differ in nothing but their delay, so two calls with the same delays give pictures of
// equal content in separate memory. The test of a repeated picture depends on that.
AnimatedPng Picture(std::initializer_list<float> seconds) {
    AnimatedPng picture;
    for (const float delay : seconds) picture.Frames.push_back({Image(4, 4, Color(1, 0, 0, 1)), delay});
    return picture;
}

ApngTexture& OnBoard() {
    Node* board = Node::Create("Board");
    board->Add<MeshRenderer>();
    return *board->Add<ApngTexture>();
}

TEST(ApngTexture, FramesFollowTheirDelaysAndCarryTheOvershoot) {
    ApngTexture& texture = OnBoard();
    texture.Set(Picture({0.1f, 0.2f, 0.3f}));
    ASSERT_EQ(texture.FrameLength(), 3);
    EXPECT_EQ(texture.BoundFrame(), 0);
    RunFrames();
    EXPECT_EQ(texture.FrameIndex(), 1) << "a fresh picture moves on at its first step";
    RunFor(0.19);
    EXPECT_EQ(texture.FrameIndex(), 1);
    // Frame 1 has now been up for about 0.22 seconds, past its delay of 0.2, so frame 2 starts
    // with about 0.02 already spent.
    RunFor(0.03);
    EXPECT_EQ(texture.FrameIndex(), 2);
    // The carried 0.02 and these 0.3 seconds together pass the last delay of 0.3. Without the
    // carry the change would sit right on the boundary.
    RunFor(0.3);
    EXPECT_EQ(texture.FrameIndex(), 0) << "the last frame gives way to the first";
}

TEST(ApngTexture, ACrossFadeLengthensEachFrameByItsPeriod) {
    ApngTexture& texture = OnBoard();
    texture.TransitionPeriod = 0.5f;
    texture.Set(Picture({1, 1}));
    RunFor(0.45);
    EXPECT_EQ(texture.FrameIndex(), 0) << "the first fade runs from the start";
    RunFor(0.1);
    EXPECT_EQ(texture.FrameIndex(), 1);
    // The first fade ended at 0.5 and frame 1 lasts 1 + 0.5 seconds, so the next change is due at
    // 2.0. The checks fall on either side of it, at about 1.95 and 2.05.
    RunFor(1.4);
    EXPECT_EQ(texture.FrameIndex(), 1) << "a frame stays its delay, then fades";
    RunFor(0.1);
    EXPECT_EQ(texture.FrameIndex(), 0) << "one and a half seconds a frame";
}

TEST(ApngTexture, AFrameLiesWhereItsRectangleSaysOnATransparentCanvas) {
    ApngTexture& texture = OnBoard();
    texture.TextureWidth = 20;
    texture.TextureHeight = 20;
    // On a canvas of 20 by 20 the rectangle starts at 0.25 * 20 = 5 and 0.5 * 20 = 10 and is 10
    // pixels wide and high. It covers x 5 to 14 and y 10 to 19, so the pixels read below are two
    // opposite corners and two neighbours just outside.
    texture.Set({{std::make_shared<Texture>(Image(10, 10, Color(0, 0, 1, 1))), 0, Rect{0.25f, 0.5f, 0.5f, 0.5f}}});
    const Image& canvas = texture.GetMaterial()->GetTexture("_MainTex")->Pixels();
    ASSERT_EQ(canvas.Width(), 20);
    EXPECT_EQ(canvas.Pixel(5, 10).b, 1);
    EXPECT_EQ(canvas.Pixel(14, 19).b, 1);
    EXPECT_EQ(canvas.Pixel(4, 10).a, 0);
    EXPECT_EQ(canvas.Pixel(5, 9).a, 0);
    RunFor(1);
    EXPECT_EQ(texture.FrameIndex(), 0) << "a still picture never moves on";
}

TEST(ApngTexture, ThePictureItShowsAlreadyKeepsItsFramesAndItsPlace) {
    ApngTexture& texture = OnBoard();
    AnimatedPng picture = Picture({0.1f, 1});
    texture.Set(picture);
    RunFrames();
    ASSERT_EQ(texture.FrameIndex(), 1);
    const auto shown = texture.GetMaterial()->GetTexture("_MainTex");
    // This picture is a separate object with equal frames, so it has to be recognised by content
    // and not by address.
    texture.Set(Picture({0.1f, 1}));
    EXPECT_EQ(texture.FrameIndex(), 1) << "the same picture, decoded again, goes on where it was";
    EXPECT_EQ(texture.GetMaterial()->GetTexture("_MainTex"), shown) << "and its frames are not made again";

    picture.Frames[1].Picture.SetPixel(0, 0, Color(0, 1, 0, 1));
    texture.Set(picture);
    EXPECT_EQ(texture.FrameIndex(), 0) << "another picture starts from its first frame";
    EXPECT_NE(texture.GetMaterial()->GetTexture("_MainTex"), shown);
    // Showing a plain texture ends the picture's turn, so the same picture has to be built again
    // afterwards and not be taken for the one on show.
    texture.Set(std::make_shared<Texture>(Image(4, 4)));
    texture.Set(picture);
    EXPECT_EQ(texture.FrameLength(), 2) << "a picture comes back after something else was shown";
}

TEST(LenticularViewer, TheFrameFollowsThePlaceOnScreenAndTheTilt) {
    // The middle gives 0.5 of the run, and 80 to either side moves that by a quarter, to 0.75 or
    // 0.25. Times four frames, the first two are 2 and 3.
    EXPECT_FLOAT_EQ(LenticularViewer::FramePosition(0, 0) * 4, 2) << "flat, at the middle: halfway";
    EXPECT_FLOAT_EQ(LenticularViewer::FramePosition(80, 0) * 4, 3);
    EXPECT_FLOAT_EQ(LenticularViewer::FramePosition(-80, 0), 0.25f) << "wraps into one run of the frames";
    ApngTexture& texture = OnBoard();
    texture.Set(Picture({1, 1, 1, 1}));
    LenticularViewer::Enable(texture, true);
    RunFor(3);
    EXPECT_FALSE(texture.IsEnabled()) << "the clock no longer plays it";
    EXPECT_EQ(texture.FrameIndex(), 0);
}

} // namespace
} // namespace Tarvish
