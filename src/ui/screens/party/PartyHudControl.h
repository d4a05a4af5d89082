// The party column of the player HUD: a card for every member while the player has joined a party and shows it.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {

class PartyHudPlayerWidget;

class PartyHudControl : public Component {
    COMPONENT(PartyHudControl, Component)

public:
    /// The column was shown or hidden.
    Event<> HudVisibilityChanged;

    void Init();
    void Refresh();

private:
    ListObjectPool<PartyHudPlayerWidget> _memberPools;
    float _memberRepositionMargin = 6;
    bool _isInit = false;
};

} // namespace Tarvish
