// A warning that blinks on the minimap while the player is close to exhaustion, faster once it is dangerous.
#pragma once

#include "engine/scene/Component.h"
#include "logic/status/FatigueSystem.h"

#include <vector>

namespace Tarvish {

class TweenAlpha;
class UISprite;

class MinimapFatigueWarningWidget : public Component {
    COMPONENT(MinimapFatigueWarningWidget, Component)

public:
    void OnFatigueLevelChanged(FatigueSystem::FatigueLevel level);

private:
    void OnAwake() override;

    Link<UISprite> _fatigueEffectSprite;
    /// The sprite's blinks: the first before danger, the second in danger.
    std::vector<Ref<TweenAlpha>> _fatigueEffectTweens;
};

} // namespace Tarvish
