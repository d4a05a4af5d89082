// One reward of the warp rush's stone tracks: its icon, level and count, whether it was taken or is locked, and the
// glitter of one that can be taken now.
#pragma once

#include "data/season/WarpRushReward.h"
#include "engine/base/Callback.h"
#include "logic/warprush/WarpRushSystem.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <optional>

namespace Tarvish {

class GlitteringDots;
class ItemIconTex;
class UILabel;
class UIWidget;

class WarpRushRewardItem : public SelectableWidget {
    COMPONENT(WarpRushRewardItem, SelectableWidget)

public:
    /// Runs on a click; the row sets it to a claim or to the tooltip.
    Callback<> ClickedAction;

    void Set(const Yaml::WarpRushReward& reward);
    /// `isForbidden`: the reward is of the paid track, which the player has not bought.
    void SetState(WarpRushSystem::RewardState state, bool isForbidden);
    void ShowEffects(bool on);
    void ShowTooltip();
    bool IsLocked() const;

    /// What the reward is, in the simple tooltip beside the node.
    static void ShowRewardTooltip(const Yaml::WarpRushReward& reward, Node& beside);
    /// The first part of the reward that has an icon: currency, item, recipe, blueprint, title or voucher.
    static void FillIcon(const Yaml::WarpRushReward& reward, ItemIconTex& icon);

private:
    void OnAwake() override;
    void OnEnable() override;
    void ApplyEffects();

    Link<ItemIconTex> _icon;
    Link<UILabel> _count;
    Link<UILabel> _level;
    Link<Node> _checked;
    Link<Node> _effect;
    Ref<GlitteringDots> _glitteringEffect;
    Link<Node> _lockObject;
    Link<UIWidget> _itemInfoWidget;
    bool _isActivateEffect = false;
    Yaml::WarpRushReward _reward;
};

} // namespace Tarvish
