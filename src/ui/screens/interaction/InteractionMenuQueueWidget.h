// A PC ring entry's badge of how many repetitions are reserved or under way.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class TweenerPlayer;
class UILabel;
class UIWidget;

class InteractionMenuQueueWidget : public Component {
    COMPONENT(InteractionMenuQueueWidget, Component)

public:
    int Count = 0;

    /// The one being gathered now counts too. At none the badge plays itself away.
    void SetCount(int count, bool gatheringNow);

private:
    Link<UILabel> _countLabel;
    Link<UIWidget> _widget;
    Ref<TweenerPlayer> _tweenerPlayer;
};

} // namespace Tarvish
