// The fatigue detail panel: the whole change a minute, and a row for each strain, status effect and the island's
// unstable ground that makes it up. It follows the fatigue while it is switched on.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class QScrollView;
class UILabel;
class UISprite;

class FatigueWidget : public Component {
    COMPONENT(FatigueWidget, Component)

public:
    void Refresh();
    /// How tall the rows stand, one above the other, or the note that nothing changes.
    int ContentHeight() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFatigueUpdated();

    Link<UILabel> _totalVelocity;
    Link<UISprite> _velocitySign;
    Link<QScrollView> _fatigueMomentums;
    Link<Node> _noData;
};

} // namespace Tarvish
