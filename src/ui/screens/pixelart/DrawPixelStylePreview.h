// Shows a pixel-art tool's pen size or dither pattern as a small grid of boxes, or a single icon for a tool that has
// no pattern.
#pragma once

#include "core/maths/Point2.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <vector>

namespace Tarvish {
class UISprite;
}

namespace Tarvish::UI {

class ToolDatum;

class DrawPixelStylePreview : public Component {
    COMPONENT(DrawPixelStylePreview, Component)

public:
    static constexpr const char* FilledBox = "bg_white_small";
    static constexpr const char* DottedBox = "img_square_dotted";

    void ShowPreview(const ToolDatum& data, Color targetColor);
    void SetColor(const ToolDatum& data, Color col);
    ListObjectPool<UISprite>& BoxPool();

private:
    Link<UISprite> _boxPrefab;
    Link<UISprite> _previewAsIcon;
    Color _eraserPreviewColor = Colors::White;
    ListObjectPool<UISprite> _boxPool;
    std::vector<Point2> _nodeInstance;
};

} // namespace Tarvish::UI
