// A small entry of a fan that opens around one ring entry, such as the roof or no roof of a new storey.
#pragma once

#include "logic/interaction/InteractionData.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

class UILabel;
class UISprite;

class InteractionSubMenuWidget : public SelectableWidget {
    COMPONENT(InteractionSubMenuWidget, SelectableWidget)

public:
    InteractionData::Interaction Code = InteractionData::Interaction::None;

    /// `sign` -1 puts the name to the left of the icon, for a fan on the left half of the ring.
    void Set(InteractionData::Interaction code, int sign);

private:
    void OnAwake() override;

    Link<UISprite> _iconTexture;
    Link<UILabel> _nameLabel;
    Vector3 _baseNamePos;
};

} // namespace Tarvish
