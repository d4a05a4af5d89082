// Keeps the area that the HUD leaves free, so that pointers to far targets can sit on its border.
#pragma once

#include "core/scene/Singleton.h"
#include "ui/framework/display/ScreenArea.h"
#include "ui/toolkit/widgets/Box2.h"

namespace Tarvish {

class ScreenAreaMask;

/// Positions are in the space of the interface's root.
class ScreenAreaManager : public Singleton<ScreenAreaManager> {
    COMPONENT(ScreenAreaManager, Singleton)

public:
    void Add(ScreenAreaMask* mask);
    void Remove(ScreenAreaMask* mask);
    void SetDirty() { _area.reset(); }

    const std::vector<Vector2>& GetPoints() { return Area().Points(); }
    /// `angle` is in degrees, counter-clockwise from the right.
    Vector2 GetBorder(float angle) { return Area().Border(angle); }
    /// The boxes of the masks drawn now, whatever their part in the border: what a name or a bubble over the world
    /// must not stand under or over. Those that only the bubbles keep off are left out.
    std::vector<Box2> Covered() const;
    /// Those and the ones that only the bubbles keep off: what a speech bubble must not stand under.
    std::vector<Box2> CoveredForBubbles() const;
    /// The boxes of those drawn now that the border goes round: what a pointer on it must stand clear of.
    std::vector<Box2> Shaping() const;
    /// Whether that box, in the space of the interface's root, meets one of them.
    bool IsCovered(const Box2& box) const;

private:
    void OnAwake() override;
    const ScreenArea& Area();
    enum class Use { Border, Words, Bubbles };
    std::vector<Box2> Boxes(Use use) const;

    std::vector<Ref<ScreenAreaMask>> _masks;
    std::optional<ScreenArea> _area;
};

} // namespace Tarvish
