// One level of a stone track on the exchange tab: the level, its step on the track, its free reward and its paid one.
#pragma once

#include "core/shared/Season2.h"
#include "engine/scene/Component.h"
#include "logic/warprush/WarpRushSystem.h"

namespace Tarvish {

class LevelGaugeController;
class UILabel;
class WarpRushRewardItem;

namespace Yaml {
struct WarpRushReward;
}

class WarpRushRewardPhaseWidget : public Component {
    COMPONENT(WarpRushRewardPhaseWidget, Component)

public:
    using RewardType = WarpRushSystem::RewardType;

    void Set(Shared::Season2::ResourceType stone, int level, const Yaml::WarpRushReward* levelReward,
             const Yaml::WarpRushReward* cashReward);
    void Refresh();
    int Level() const { return _level; }
    WarpRushRewardItem& Reward(RewardType type) const;

private:
    void SetReward(RewardType type, const Yaml::WarpRushReward* reward);
    void RefreshRewardWidget(RewardType type);
    void SetLevelGauge();
    void RequestCashReward();

    Link<WarpRushRewardItem> _levelReward;
    Link<WarpRushRewardItem> _cashReward;
    Link<LevelGaugeController> _levelGaugeController;
    Link<UILabel> _levelLabel;

    Shared::Season2::ResourceType _resourceType = Shared::Season2::ResourceType::Invalid;
    int _level = -1;
};

} // namespace Tarvish
