// The world map's reward for exploring every point of interest of the island: locked until then, then to be claimed
// with a tap, then received.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace Tarvish {

namespace Messages {
struct Cost;
}

class GlitteringDots;
class UILabel;
class UISprite;

class ExploreReward : public Component {
    COMPONENT(ExploreReward, Component)

public:
    NESTED_ENUM(RewardState, Invalid = -1, Locked, Available, Received);

    void Set(RewardState state, const Messages::Cost& cost);
    RewardState State() const { return _state; }

private:
    void OnAwake() override;

    Link<Node> _rewardItem;
    Link<UILabel> _rewardLabel;
    Link<Node> _checked;
    Link<Node> _effect;
    Link<GlitteringDots> _glitteringEffect;
    Link<UISprite> _currencyIcon;
    Link<UILabel> _currencyCount;
    RewardState _state = RewardState::Invalid;
};

/// The explanation of an archipelago's unstable factor, beside what was tapped.
void ShowUnstableFactorTooltip(Node& tapped);

} // namespace Tarvish
