// The base a tribe holds: where it is, the battle cycle and its countdown, the tuners and their strength, the fees
// collected and their rate, which the chief sets, the advanced researches, and the warp to it.
#pragma once

#include "data/economy/Costs.h"
#include "net/messages/estates/Estate.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <optional>

namespace Tarvish {
class IntSelector;
class QWidgetScrollView;
class SelectableButton;
class UILabel;
class UISprite;
} // namespace Tarvish

namespace Tarvish::UI {

class AdvancedResearchInfoWidget;
class ClanBattleCycleWidget;

class ClanBaseWidget : public UIWidget {
    COMPONENT(ClanBaseWidget, UIWidget)

public:
    static constexpr float TunerGap = 18;
    static constexpr Color WarStateColor{186 / 255.0f, 46 / 255.0f, 46 / 255.0f, 1};

    void Set(const Messages::EstateLicenses& data);

    /// A warp during the war while the cooldown runs costs gems.
    static bool IsPaidWarp(const Messages::EstateLicenses& data, double now);
    /// When the view must be drawn again: the later of the warp's free time and the next cycle boundary ahead.
    static std::optional<double> NextRefresh(const Messages::EstateLicenses& data, double now);
    static bool IsOwner();
    static int RatePercent(float rate);

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Init();
    void SetBattle(const Messages::ClanCargoWarphole& warphole);
    void SetTuners(const Messages::ClanBattle* battle);
    void SetFees(const Messages::ClanCargoWarphole& warphole);
    void SetWarpButton();
    void OnWarpClicked();
    std::optional<Yaml::Cost> WarpCost(double now) const;

    Link<UILabel> _titleLabel;
    Link<UILabel> _subtitleLabel;
    Link<UILabel> _cycleCountLabel;
    Link<UILabel> _stateChangeAtLabel;
    Link<UILabel> _stateChangeAtTimeLabel;
    Link<UILabel> _tunerStrengthLabel;
    Link<UILabel> _taxLabel;
    Link<UILabel> _taxRateLabel;
    Link<UILabel> _warpCooltimeLabel;
    Link<UISprite> _stateSprite;
    Link<QWidgetScrollView> _scrollView;
    Link<UILabel> _tunerHelpTooltip;
    Link<UILabel> _tunerStrengthHelpTooltip;
    Link<UILabel> _taxHelpTooltip;
    Link<UILabel> _taxRatioHelpTooltip;
    Link<AdvancedResearchInfoWidget> _advancedResearchInfoWidget;
    Link<ClanBattleCycleWidget> _battleCycleInfoWidget;
    ListObjectPool<UISprite> _tuners;
    Link<IntSelector> _taxRateSelector;
    Link<Node> _warpCooltimeObject;
    Link<SelectableButton> _warpButton;
    Messages::EstateLicenses _data;
    double _nextRefreshTime = 0;
    bool _isInit = false;
};

} // namespace Tarvish::UI
