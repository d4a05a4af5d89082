// The pet screen's panel of the selected pet: level and experience, bag and speed, its life, lifespan and vitality
// (or where its cage stands), its battle values and traits, and the one button of what can be done with it.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "net/messages/pets/PetCare.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <optional>
#include <utility>
#include <vector>

namespace Tarvish {

namespace Messages {
struct Region;
}

class DefaultMultipleActionButton;
class QWidgetScrollView;
class TagsViewerWidget;
class UILabel;
class UISprite;

namespace Messages {
struct Region;
}

/// A bar that follows a gauge, empties with a span of server time, or stands at a fixed ratio.
class PetGaugeViewerWidget : public UIWidget {
    COMPONENT(PetGaugeViewerWidget, UIWidget)

public:
    void Set(float ratio);
    void Set(const Gauge& gauge);
    void Set(double since, double until, std::optional<double> freezeAt);
    void ClearArguments();
    void SetRatio(std::optional<float> ratio);
    std::optional<float> Ratio() const { return _ratio; }

private:
    void OnUpdate() override;
    void OnDisable() override;
    void RefreshGauge(std::optional<float> ratio);
    void UpdateGaugeValue();

    Link<UISprite> _gaugeSprite;
    Ref<UILabel> _ratioLabel;
    std::optional<float> _ratio;
    std::optional<Gauge> _gauge;
    std::optional<std::pair<double, double>> _timer;
    std::optional<double> _timerFreezeAt;
};

/// Where a caged pet's cage stands: the island by name and place, and, once the map system has described the island,
/// the colour and picture of its main biome.
class PetCageRegionInfoWidget : public Component {
    COMPONENT(PetCageRegionInfoWidget, Component)

public:
    void Set(const Messages::CageInfo& cage);
    /// Until the island's record comes, its colour and biome stay clear.
    void SetWaitRegion();
    void SetRegion(const Messages::Region& region);
    bool IsWaiting() const { return _isWait; }

private:
    void OnStart() override;

    Link<UILabel> _titleLabel;
    Link<UILabel> _regionLabel;
    Link<UISprite> _regionSprite;
    Link<UISprite> _biomeSprite;
    Messages::CageInfo _cage;
    bool _isWait = false;
};

class PetInfoWidget : public UIWidget {
    COMPONENT(PetInfoWidget, UIWidget)

public:
    /// The choices of the action button, in the order they are offered.
    NESTED_ENUM(PetAction, None, Spawn, Return, Reinify, Release, RevertRank, PutInToStorage, TakeOutFromStorage);

    Event<PetAction, const Messages::Pet&> PetActionClicked;

    void Set(const Messages::Pet& pet, const Messages::PetsInfo& petsInfo);
    void UpdateActionButton();
    const std::vector<PetAction>& Actions() const { return _actions; }
    DefaultMultipleActionButton& ActionButton() const { return *_actionButton; }
    const Messages::Pet& Pet() const { return _pet; }
    UILabel& AgingLabel() const { return *_agingLabel; }

private:
    void OnDisable() override;
    void Init();
    void SetGaugeTexts();
    void SetBattleStats();
    void SetTags();
    void OnClickAgeLabel(Node* label);
    void OnClickAction();

    Link<UILabel> _levelLabel;
    Link<PetGaugeViewerWidget> _expGaugeViewer;
    Link<UILabel> _containerSizeLabel;
    Link<UILabel> _speedLabel;
    Link<QWidgetScrollView> _infosScrollView;
    Link<Node> _statArea;
    Link<UILabel> _lifeLabel;
    Link<UILabel> _agingLabel;
    Link<UILabel> _hungryLabel;
    Link<UILabel> _lifeValueLabel;
    Link<UILabel> _agingValueLabel;
    Link<UILabel> _hungryValueLabel;
    Link<PetGaugeViewerWidget> _lifeGaugeViewer;
    Link<PetGaugeViewerWidget> _agingGaugeViewer;
    Link<PetGaugeViewerWidget> _hungryGaugeViewer;
    Link<Node> _attackForbiddenArea;
    Link<UILabel> _attackForbiddenLabel;
    Link<Node> _battleStatsArea;
    Link<UILabel> _attackLabel;
    Link<UILabel> _defenceLabel;
    Link<UILabel> _accuracyLabel;
    Link<UILabel> _attackValueLabel;
    Link<UILabel> _defenceValueLabel;
    Link<UILabel> _accuracyValueLabel;
    /// The section that holds the tags viewer, and grows with it.
    Link<Node> _tagsArea;
    Link<TagsViewerWidget> _tagsViewer;
    Link<PetCageRegionInfoWidget> _petCageRegionInfoWidget;
    Link<DefaultMultipleActionButton> _actionButton;

    Messages::Pet _pet;
    Messages::PetsInfo _petsInfo;
    std::vector<PetAction> _actions;
    bool _isInit = false;
};

} // namespace Tarvish
