#include "render/screen/ToneCurve.h"

#include "engine/math/Scalar.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Tarvish {
namespace {

constexpr int Levels = 256;

/// Two straight pieces that meet at the knee.
struct Shape {
    float Knee, Slope, Height, SlopeAddedAbove;

    float At(float x) const { return Slope * std::abs(x - Knee) + Height + SlopeAddedAbove * std::max(0.f, x - Knee); }
};

struct Band {
    Shape Lifting, Lowering;

    float Shift(float x, float strength) const { return (strength > 0 ? Lifting : Lowering).At(x) * strength; }
};

constexpr Band Highlights{{0, 0.62f, 0.0157f, 0}, {0.4313f, -0.282f, 0.1255f, 0.062f}};
constexpr Band MidTones{{0.255f, -0.938f, 0.251f, 0.463f}, {0.49f, -0.35f, 0.251f, 0.0154f}};
constexpr Band Shadows{{0.3137f, -0.18f, 0.1255f, 0.08f}, {1, 0.9545f, 0, 0}};

} // namespace

float GetColorCorretionResult(float x, float hilight, float midTone, float shadow) {
    return Clamp01(x + Highlights.Shift(x, hilight) + MidTones.Shift(x, midTone) + Shadows.Shift(x, shadow));
}

// A shape is Slope |x - Knee| + Height + SlopeAddedAbove max(0, x - Knee), and |x - Knee| is 2 max(0, x - Knee) less
// (x - Knee): so a line, and a bend at the knee.
ToneShape ShapeOf(const ToneStrengths& strengths) {
    ToneShape shape;
    const std::array<std::pair<const Band*, Vector3>, 3> bands = {
        {{&Highlights, strengths.Hilight}, {&MidTones, strengths.MidTone}, {&Shadows, strengths.Shadow}}};
    for (int band = 0; band < 3; ++band) {
        const auto [curves, strength] = bands[band];
        for (int channel = 0; channel < 3; ++channel) {
            const float s = strength[channel];
            const Shape& chosen = s > 0 ? curves->Lifting : curves->Lowering;
            shape.Slope[channel] -= s * chosen.Slope;
            shape.Base[channel] += s * (chosen.Slope * chosen.Knee + chosen.Height);
            shape.Knees[band][channel] = chosen.Knee;
            shape.Bends[band][channel] = s * (2 * chosen.Slope + chosen.SlopeAddedAbove);
        }
    }
    return shape;
}

float ToneShape::At(float x, int channel) const {
    float level = Slope[channel] * x + Base[channel];
    for (int band = 0; band < 3; ++band) level += Bends[band][channel] * std::max(0.f, x - Knees[band][channel]);
    return Clamp01(level);
}

void WriteToneLookup(const ToneStrengths& strengths, std::shared_ptr<Texture>& texture, float contrast) {
    if (!texture)
        texture =
            std::make_shared<Texture>(Image(Levels, 1, Colors::Black), TextureSampling{.Filter = TextureFilter::Point});
    const Image& written = std::as_const(*texture).Pixels();
    const int bytesPerPixel = written.BytesPerPixel();
    std::array<uint8_t, Levels * 4> table;
    std::copy_n(written.Row(0), Levels * bytesPerPixel, table.begin());
    for (int level = 0; level < Levels; ++level) {
        // In double, so that a contrast of 1 leaves every level as it was.
        const auto contrasted = Clamp01(static_cast<float>((level / double(Levels - 1) - 0.5) * contrast + 0.5));
        for (int channel = 0; channel < 3; ++channel) {
            const float result = GetColorCorretionResult(contrasted, strengths.Hilight[channel],
                                                         strengths.MidTone[channel], strengths.Shadow[channel]);
            table[level * bytesPerPixel + channel] = static_cast<uint8_t>(result * (Levels - 1));
        }
    }
    // The grading asks for its table again every second, and mostly nothing has changed: an edit would upload it.
    if (std::equal(table.begin(), table.begin() + Levels * bytesPerPixel, written.Row(0))) return;
    std::copy_n(table.begin(), Levels * bytesPerPixel, texture->EditPixels().Row(0));
}

} // namespace Tarvish
