#include "journeys/IconSteps.h"

#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "support/client/journey/Player.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Testing::IconSteps {
namespace {

/// The middle of the area, as shares of its size: clear of the level and count printed in its corners.
constexpr float MiddleFrom = 0.3f;
constexpr float MiddleTo = 0.7f;
/// How far a pixel must be from the middle's first one, in any channel, to count as drawn.
constexpr float DrawnDifference = 0.15f;
/// The share of the middle that must be drawn.
constexpr float DrawnShare = 0.1f;

} // namespace

bool ShowsPicture(const Image& shot, const Node& widget) {
    const UIRect* rect = widget.Get<UIRect>();
    const Camera* camera = Camera::ForLayer(widget.Layer);
    if (!rect || !camera) return false;
    const auto corners = rect->WorldCorners();
    const Vector2 low(camera->WorldToScreen(corners[0]));
    const Vector2 high(camera->WorldToScreen(corners[2]));
    const auto at = [&](float share, int axis, int size) {
        return std::clamp(static_cast<int>(std::lround(glm::mix(low[axis], high[axis], share))), 0, size - 1);
    };
    const int left = at(MiddleFrom, 0, shot.Width()), right = at(MiddleTo, 0, shot.Width());
    const int bottom = at(MiddleFrom, 1, shot.Height()), top = at(MiddleTo, 1, shot.Height());
    if (right <= left || top <= bottom) return false;
    const Color first = shot.Pixel(left, bottom);
    int drawn = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const Color pixel = shot.Pixel(x, y);
            const float difference =
                std::max({std::abs(pixel.r - first.r), std::abs(pixel.g - first.g), std::abs(pixel.b - first.b)});
            drawn += difference > DrawnDifference;
        }
    }
    return static_cast<float>(drawn) >= DrawnShare * static_cast<float>((right - left) * (top - bottom));
}

void ExpectIconsShown(Player& player, std::string_view widget, std::string_view look) {
    const Node& grid = player.WaitFor(widget);
    const auto pictures = grid.GetAllInChildren<ItemIconTex>();
    player.Expect(!pictures.empty(), Concat("item icons in ", widget));
    const Image shot = player.Look(look);
    for (const ItemIconTex* picture : pictures)
        player.Expect(ShowsPicture(shot, *picture->GetNode()),
                      Concat("the picture of ", picture->Icon(), " in ", widget));
}

} // namespace Tarvish::Testing::IconSteps
