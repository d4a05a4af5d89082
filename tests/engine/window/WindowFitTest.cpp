#include "engine/window/Window.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

/// The size a window wished at one size opens at, on a display whose free area is another.
TEST(WindowFit, AWishedSizeShrinksToTheDisplayKeepingItsShapeAndTurnsWithAnUprightDisplayWhenAsked) {
    struct Case {
        Screen::Resolution Wish, Desktop;
        bool Turn;
        Screen::Resolution Expected;
    };
    const Case cases[] = {
        {{1280, 720}, {1920, 1080}, false, {1280, 720}}, // room enough: as wished
        {{1280, 720}, {1920, 1080}, true, {1280, 720}},  // a lying display keeps a lying window
        {{1280, 720}, {1024, 768}, false, {1024, 576}},  // narrower than wished
        {{1280, 720}, {1280, 690}, false, {1226, 690}},  // a panel along the bottom takes 30 pixels
        {{1280, 720}, {720, 1280}, false, {720, 405}},   // upright display, the window lies as wished
        {{1280, 720}, {720, 1280}, true, {720, 1280}},   // upright display, the phone's window stands
        {{1280, 720}, {600, 1000}, true, {562, 1000}},   // stands, then shrinks
        {{720, 1280}, {1920, 1080}, true, {1280, 720}},  // an upright wish lies down on a lying display
        {{1280, 720}, {200, 100}, false, {320, 240}},    // never under the smallest window
        {{1280, 720}, {0, 0}, true, {1280, 720}},        // the display unknown
    };
    for (const Case& c : cases) {
        const Screen::Resolution fitted = Window::Fit(c.Wish, c.Desktop, c.Turn);
        EXPECT_EQ(fitted, c.Expected) << c.Wish.Width << "x" << c.Wish.Height << " on " << c.Desktop.Width << "x"
                                      << c.Desktop.Height << (c.Turn ? " turning" : "") << ": " << fitted.Width << "x"
                                      << fitted.Height;
    }
}

} // namespace
} // namespace Tarvish
