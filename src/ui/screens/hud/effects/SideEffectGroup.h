// What the local player's body goes through, over the whole screen: a red flash at each hit, and the announcement
// of its death, after which the dead player's menu opens.
#pragma once

#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class CharacterBehavior;
class DeathEffectControl;
class HitEffectPanel;
class PlayerBehavior;

class SideEffectGroup : public UIBase {
    COMPONENT(SideEffectGroup, UIBase)

public:
    static constexpr float HitFlashSeconds = 0.5f;

private:
    void OnStart() override;
    void Follow(PlayerBehavior* player);
    void OnDied(CharacterBehavior* character, bool appearedDead);

    Link<HitEffectPanel> _hitEffect;
    Link<DeathEffectControl> _deathEffect;
};

} // namespace Tarvish
