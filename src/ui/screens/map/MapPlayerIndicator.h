// A marker of a player: the local player's own, with its heading, or another player's dot.
#pragma once

#include "ui/screens/map/MapIndicator.h"

namespace Tarvish {

class PlayerBehavior;
class UISprite;

class MapPlayerIndicator : public MapIndicator {
    COMPONENT(MapPlayerIndicator, MapIndicator)

public:
    bool IsDirectional() const { return _isDirectional; }
    void SetDirectional(bool directional);
    void SetPlayer(PlayerBehavior* player);
    PlayerBehavior* Player() const { return _player.Get(); }

    void OnInitialized() override;
    void OnIndicatorUpdate() override;
    void OnRefresh(Refresh refresh) override;

private:
    void RefreshReveal();
    void RefreshSprite();

    Link<UISprite> _sprite;
    bool _isDirectional = false;
    Ref<PlayerBehavior> _player;
};

} // namespace Tarvish
