// Short-lived words over single tiles of the island, such as a tile's coordinates: each fades in over its tile, follows
// it on the screen, and fades away once its time is up. A tile holds one label; showing another text there replaces it.
#pragma once

#include "core/maths/Point2.h"
#include "core/scene/Singleton.h"

#include <string>
#include <vector>

namespace Tarvish {
class UILabel;
}

namespace Tarvish::Development {

class TileLabel : public Singleton<TileLabel> {
    COMPONENT(TileLabel, Singleton)

public:
    static constexpr float FadeSeconds = 0.5f;

    struct TileLabelStruct {
        Point2 Tile;
        Ref<UILabel> Label;
        /// Game time at which the label goes.
        double Until = 0;
        double Since = 0;
    };

    /// For that many seconds of game time, turned by the angle in degrees.
    void Show(Point2 tile, const std::string& text, float duration, float angle = 0);
    /// Fades the label out and then destroys it.
    void DestoryLabel(UILabel& label);
    /// -1 for a tile without a label.
    int Indexof(Point2 tile) const;

    const std::vector<TileLabelStruct>& Labels() const { return _labels; }

private:
    struct Fading {
        Ref<UILabel> Label;
        double Since = 0;
    };

    void OnLateUpdate() override;
    void Follow(UILabel& label, Point2 tile) const;

    /// The look of every label, cloned for each.
    Link<UILabel> _label;
    std::vector<TileLabelStruct> _labels;
    std::vector<Fading> _fading;
};

} // namespace Tarvish::Development
