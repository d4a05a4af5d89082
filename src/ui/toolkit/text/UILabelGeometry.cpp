// A label's quads, and where the caret stands among them.
#include "core/text/Utf8.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRoot.h"

#include <algorithm>

namespace Tarvish {
namespace {

struct CaretPoints {
    std::vector<Vector3> Points;
    std::vector<int> Indices;

    explicit CaretPoints(const UILabel& label) {
        label.GetTextBuilder().PrintApproximateCharacterPositions(label.Width(), label.ProcessedTokens(), Points,
                                                                  Indices);
    }
    int Nearest(Vector2 point) const { return TesselText::GetApproximateCharacterIndex(Points, Indices, point); }
};

void FinishOverlay(UIGeometry* geometry, Vector2 offset, const Color& color) {
    if (!geometry) return;
    for (Vector3& vertex : geometry->Verts) vertex += Vector3(offset, 0);
    geometry->Uvs.assign(geometry->Verts.size(), Vector2(0.5f));
    geometry->Cols.assign(geometry->Verts.size(), color);
}

} // namespace

void UILabel::OnFill(UIGeometry::Arguments& arguments) {
    if (!IsValid()) return;
    const std::size_t start = arguments.Verts.size();
    Color color = GetColor().WithAlpha(FinalAlpha());
    if (IsPremultiplied()) color = TesselTools::ApplyPMA(color);

    const TextBuilder::Buffers buffers{arguments.Verts, arguments.Uvs, arguments.Cols};
    GetTextBuilder().Build(ProcessedTokens(), color, GetWidth(), &buffers);
    for (std::size_t index = start; index < arguments.Verts.size(); ++index)
        arguments.Verts[index] += Vector3(_fontOffset, 0);

    const std::size_t count = arguments.Verts.size() - start;
    if (_effect != Effect::None) AddEffect(arguments, start);
    FinishFill(static_cast<int>(arguments.Verts.size() - count), arguments);
}

// Each pass turns the glyphs into a shadow and appends them again, so that they end up in front.
void UILabel::AddEffect(UIGeometry& geometry, std::size_t start) const {
    // Whole screen pixels, or an outline would be heavier on one side.
    const float density = UIRoot::PixelDensity();
    const Vector2 pixels = glm::max(ToolkitMath::SnapToPixel(glm::abs(_effectDistance), density), 1 / density);
    const Vector2 distance = glm::sign(_effectDistance) * pixels;
    std::vector<Vector2> passes{Vector2(distance.x, -distance.y) * (_effect == Effect::OutlineShadow ? 2.f : 1.f)};
    if (_effect != Effect::Shadow) passes.insert(passes.end(), {{-distance.x, distance.y}, distance, -distance});

    for (const Vector2& offset : passes) {
        const std::size_t end = geometry.Verts.size();
        for (std::size_t index = start; index < end; ++index) {
            geometry.Verts.push_back(geometry.Verts[index]);
            geometry.Uvs.push_back(geometry.Uvs[index]);
            geometry.Cols.push_back(geometry.Cols[index]);
            geometry.Verts[index] += Vector3(offset, 0);
            // While the text fades, its shadow fades faster: it would show through the glyphs otherwise.
            const Color shadow = _effectColor.WithAlpha(_effectColor.a * FinalAlpha() * geometry.Cols[index].a);
            geometry.Cols[index] = IsPremultiplied() ? TesselTools::ApplyPMA(shadow) : shadow;
        }
        start = end;
    }
}

int UILabel::GetCharacterIndexAtPosition(Vector2 localPosition) const {
    return CaretPoints(*this).Nearest(localPosition - FontOffset());
}

int UILabel::GetCharacterIndexAtPosition(const Vector3& worldPosition) const {
    return GetCharacterIndexAtPosition(Vector2(GetNode()->ToLocal(worldPosition)));
}

int UILabel::GetCharacterIndex(int currentIndex, KeyCode key) const {
    const bool backwards = key == KeyCode::UpArrow || key == KeyCode::Home;
    const bool vertical = key == KeyCode::UpArrow || key == KeyCode::DownArrow;
    if (!backwards && !vertical && key != KeyCode::End) return currentIndex;

    const CaretPoints caret(*this);
    const int limit = backwards ? 0 : static_cast<int>(Utf8::Length(GetText()));
    const auto current = std::ranges::lower_bound(caret.Indices, currentIndex);
    if (current == caret.Indices.end()) return limit;

    const Vector2 step =
        vertical ? Vector2(0, -(static_cast<float>(_fontSize) + _spacing.y) * _scale) : Vector2(GetWidth(), 0);
    const Vector2 from = caret.Points[static_cast<std::size_t>(current - caret.Indices.begin())];
    const int found = caret.Nearest(backwards ? from - step : from + step);
    return found == currentIndex ? limit : found;
}

int UILabel::CalculateOffsetToFit(std::string_view text) const {
    return GetTextBuilder().CalculateOffsetToFit(text);
}

void UILabel::PrintOverlay(int start, int end, UIGeometry* caret, UIGeometry* highlight, const Color& caretColor,
                           const Color& highlightColor) const {
    if (caret) caret->Clear();
    if (highlight) highlight->Clear();
    GetTextBuilder().PrintCaretAndSelection(Width(), ProcessedTokens(), start, end, caret ? &caret->Verts : nullptr,
                                            highlight ? &highlight->Verts : nullptr);
    FinishOverlay(caret, _fontOffset, caretColor);
    FinishOverlay(highlight, _fontOffset, highlightColor);
}

} // namespace Tarvish
