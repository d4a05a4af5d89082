// One crop of the farming encyclopedia: its name, level and experience, what it needs to grow, what it is, and its
// masteries, one row a level, where the player picks an option once the crop has grown that far or swaps it for a
// price.
#pragma once

#include "engine/base/Event.h"
#include "net/messages/progression/Encyclopedia.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <array>
#include <string>
#include <vector>

namespace Tarvish::Yaml {
struct CropInfo;
}

namespace Tarvish {

class ItemIconTex;
class QScrollView;
class TweenAlpha;
class UILabel;
class UISprite;

/// One option of a mastery: the modifier it grants and by how much.
class FarmingMasterySelectWidget : public Component, public virtual PointerHandler {
    COMPONENT(FarmingMasterySelectWidget, Component)

public:
    NESTED_ENUM(State, Acquired, Unselected, Selectable, Locked);

    Event<int> Clicked;

    void Set(int index, const std::string& modifierId, float value);
    void SetState(State state);
    State CurrentState() const { return _state; }
    void OnClick() override { Clicked.Raise(_index); }

private:
    Link<UILabel> _nameLabel;
    Link<UILabel> _effectLabel;
    Link<UISprite> _iconSprite;
    Link<UISprite> _arrowSprite;
    Link<TweenAlpha> _bgSprite;
    std::vector<Link<Node>> _iconEmphasisObjects;
    int _index = 0;
    State _state = State::Locked;
};

/// The options of one mastery level.
class FarmingMasteryWidget : public Component {
    COMPONENT(FarmingMasteryWidget, Component)

public:
    using Mastery = OrderedMap<std::string, float>;

    Event<int, int> MasterySelected;

    void Set(int level, const Messages::FarmingEncyclopediaData& data, const std::vector<Mastery>& options);
    const std::vector<Link<FarmingMasterySelectWidget>>& Options() const { return _masteryWidgets; }

private:
    void OnStart() override;

    Link<UILabel> _levelLabel;
    Link<UISprite> _activateBorder;
    std::vector<Link<FarmingMasterySelectWidget>> _masteryWidgets;
    int _level = 0;
};

class FarmingEncyclopediaPopup : public TooltipBase {
    COMPONENT(FarmingEncyclopediaPopup, TooltipBase)

public:
    void Set(std::string key);

    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}
    std::vector<FarmingMasteryWidget*> Rows() const;
    const UILabel& InfoLabel() const { return *_infoLabel; }
    const UILabel& NameLabel() const { return *_nameLabel; }
    /// What the crop needs to grow, each need as a range when it changes with the crop's level.
    static std::string CropInfoText(const Yaml::CropInfo& crop);

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnVisibleUpdate() override;
    void OnHide() override;
    void FillData() override;
    void UpdateLayout() override;

    void OnSelectMastery(int level, int index);
    void ShowHelp();

    Link<UILabel> _titleLabel;
    Link<UILabel> _nameLabel;
    Link<UILabel> _infoLabel;
    Link<UILabel> _descriptionLabel;
    Link<ItemIconTex> _iconTexture;
    Link<UISprite> _progressSprite;
    Link<UIWidget> _masteriesWidget;
    Link<QScrollView> _masteries;
    RectLayout _layout;

    std::string _key;
    bool _reset = true;
    float _expRatio = 0;
    /// The gauge fills up to the ratio, faster and faster, each time the popup shows.
    bool _filling = false;
    float _fill = 0;
    float _fillSpeed = 0;
};

} // namespace Tarvish
