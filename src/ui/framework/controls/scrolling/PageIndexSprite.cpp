/*
 * Draws one quad per page and blends its colour and scale by how near the page is to _index.
 */
#include "ui/framework/controls/scrolling/PageIndexSprite.h"

#include "engine/math/Scalar.h"

namespace Tarvish {

DEFINE_COMPONENT(PageIndexSprite, _rowPivot, _direction, _margin, _selected, _normal, _pageCount);

void PageIndexSprite::OnFill(UIGeometry::Arguments& arguments) {
    const UISpriteData* dot = GetAtlasSprite();
    if (!dot) return;
    const int offset = arguments.VertexCount();
    for (int page = 0; page < _pageCount; ++page) {
        // At index 1.25, page 1 weighs 0.75 and page 2 weighs 0.25.
        const float weight = 1 - std::abs(page - _index);
        // Five dots, margin 20, pivot 0.5: the first lies at -40, the last at 40.
        const Vector2 center = LocalBox().Center() + _direction * _margin * (page - (_pageCount - 1) * _rowPivot);
        const Vector2 size = LocalSize() * Lerp(_normal.Scale, _selected.Scale, weight);
        arguments.AddQuad(Box2::Around(center, size).Part(dot->VisiblePart()), UvOf(*dot),
                          Lerp(_normal.Color, _selected.Color, weight) * DrawingColor());
    }
    FinishFill(offset, arguments);
}

} // namespace Tarvish
