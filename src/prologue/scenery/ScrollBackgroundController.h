// Streams blocks of country past the train's windows without end, and turns their colours from day to night while
// the train passes the tunnel.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/math/Color.h"

#include <vector>

namespace Tarvish {

class ScrollBackgroundController : public Singleton<ScrollBackgroundController> {
    COMPONENT(ScrollBackgroundController, Singleton)
public:
    /// Fades the country to clear after `delay`, keeps it so for `duration` and fades it in again by night.
    void PlayTunnelEffect(float delay, float fadeTime, float duration);
    void SetTreeVisible(bool normal, bool thunder);

    /// Where a block at local z lands after moving `distance` back, given the bound past which blocks wrap.
    static float Scrolled(float z, float distance, float bound);
    float BlockSize() const { return _blockSize; }
    /// The local z past which a block wraps back to the front, once the blocks are gathered; 0 before.
    float WrapBound() const { return _bound; }

private:
    void OnStart() override;
    Routine Scroll();
    Routine TunnelColours(float delay, float fadeTime, float duration);
    void ApplyColours();

    /// Units a second.
    float _speed = 300000;
    /// Length of one block along z.
    float _blockSize = 2000;
    Color _dayBGColor = Color(1, 1, 1, 1);
    Color _dayTreeColor = Color(0.39f, 0.39f, 0.66f, 1);
    Color _nightBGColor = Color(0.12f, 0.12f, 0.2f, 1);
    Color _nightTreeColor = Color(0.12f, 0.12f, 0.2f, 1);
    std::vector<Link<Node>> _treeGroupsNormal;
    std::vector<Link<Node>> _treeGroupsThunder;
    std::vector<Link<Node>> _godRays;

    std::vector<Ref<Node>> _objects;
    float _bound = 0;
    Color _curBGColor = Color(1, 1, 1, 1);
    Color _curTreeColor = Color(1, 1, 1, 1);
    Color _curGodRayColor = Color(1, 1, 1, 1);
    RoutineHandle _tunnel;
};

} // namespace Tarvish
