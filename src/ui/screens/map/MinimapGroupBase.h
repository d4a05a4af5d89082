// The small map in a corner of the play screen. It has no map of its own: the one map view docks into it whenever
// the world map is not showing. A tap opens the world map; under the map a label may count the warp rush's days.
#pragma once

#include "ui/framework/screens/UIBase.h"
#include "ui/screens/playguide/ToDoColumnClearance.h"

namespace Tarvish {

class UILabel;

class MinimapGroupBase : public UIBase {
    COMPONENT(MinimapGroupBase, UIBase)

public:
    /// Where the tutorial's pointer points.
    Node* GetTouchTransform() const { return _minimapTouchBox.Get(); }
    static void OpenWorldMap();
    /// Takes the map view back.
    void Dock();

protected:
    void OnStart() override;

private:
    void RefreshWarpRushLabel();
    /// The time since the first player came to the PvP island.
    void ShowPvpIslandTime();

    Link<Node> _minimapTouchBox;
    Link<Node> _attachDock;
    Link<UILabel> _bottomLabel;
};

/// The phone's minimap, which moves left out of the way of the to-do column at the screen's right edge.
class MinimapGroup : public MinimapGroupBase {
    COMPONENT(MinimapGroup, MinimapGroupBase)

protected:
    void OnStart() override;
    void OnScreenResized() override;

private:
    Link<Node> _container;
    ToDoColumnClearance _besideColumn;
};

/// The PC minimap.
class MinimapGroup_PC : public MinimapGroupBase {
    COMPONENT(MinimapGroup_PC, MinimapGroupBase)
};

} // namespace Tarvish
