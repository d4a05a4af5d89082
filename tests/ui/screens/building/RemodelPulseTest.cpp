#include "ui/screens/building/remodel/SelectRemodelingPartPopup.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using Part = SelectRemodelingPartPopup::PreviewPart;

const Color Own{0.8f, 0.6f, 0.4f, 0.9f};
const Color Dim{0.4f, 0.3f, 0.2f, 0.9f};

void ExpectColour(const Color& shown, const Color& expected, const char* when) {
    EXPECT_NEAR(shown.r, expected.r, 1e-4f) << when;
    EXPECT_NEAR(shown.g, expected.g, 1e-4f) << when;
    EXPECT_NEAR(shown.b, expected.b, 1e-4f) << when;
    EXPECT_NEAR(shown.a, expected.a, 1e-4f) << when;
}

// A chosen part beats once a second, at full colour on the second and halved at the half; its alpha stays.
TEST(RemodelPulse, AChosenPartBeatsOnceASecond) {
    Part part;
    part.Color = Own;
    ExpectColour(part.Pulse(3), Own, "before it is chosen");
    part.Mark(true, 10);
    ExpectColour(part.Pulse(10), Own, "at the choice");
    ExpectColour(part.Pulse(10.5f), Dim, "half a second on");
    ExpectColour(part.Pulse(10.25f), Dim + (Own - Dim) * 0.5f, "a quarter of a second on");
    ExpectColour(part.Pulse(12), Own, "two seconds on");
    part.Mark(true, 11);
    ASSERT_TRUE(part.SelectedAt);
    EXPECT_EQ(*part.SelectedAt, 10) << "choosing it again does not restart its beat";
}

// A part that loses the choice finishes the beat it is in, then stays in its own colour.
TEST(RemodelPulse, APartLeftFinishesItsBeat) {
    Part part;
    part.Color = Own;
    part.Mark(true, 10);
    part.Mark(false, 11.2f);
    ExpectColour(part.Pulse(11.5f), Dim, "within the beat it was left in");
    ExpectColour(part.Pulse(12.1f), Own, "once that beat is over");
    EXPECT_FALSE(part.SelectedAt || part.UnselectedAt) << "both times forgotten";
    ExpectColour(part.Pulse(12.5f), Own, "and stays so");
}

} // namespace
} // namespace Tarvish
