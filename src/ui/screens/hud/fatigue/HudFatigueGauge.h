// The HUD's fatigue bar: its fill, the marks where the levels begin, an arrow at the value, a strip that scrolls
// with the rate, a colour animation for each level and a blur over the screen in danger.
#pragma once

#include "engine/scene/Component.h"
#include "logic/status/FatigueSystem.h"

#include <string>
#include <vector>

namespace Tarvish {

class FatigueGaugeScrollSprite;
class OnBlurMasking;
class TweenColor;
class TweenScale;
class UISprite;

class HudFatigueGauge : public Component {
    COMPONENT(HudFatigueGauge, Component)

public:
    static constexpr int MaxFatigueLevel = 4;
    using FatigueLevel = FatigueSystem::FatigueLevel;

    /// The level whose colours and icon the bar shows.
    int ShownLevel() const { return _arrowFatigueLevel; }
    UISprite* Upper() const { return _upper.Get(); }

private:
    void OnAwake() override;
    void OnUpdate() override { UpdateBar(); }
    /// Opens the detail panel at the bar, or closes it.
    void ShowDetail();
    void UpdateBar();
    void ChangeLevel(FatigueLevel level);
    void DisableColorTweens();
    void PlayLevelForward();
    void PlayAfterBeforeDanger();
    TweenColor* ColorTween(int level) const;

    Ref<FatigueGaugeScrollSprite> _scrollSprite;
    float _scollSpeedModifier = 1;
    Link<UISprite> _upper;
    std::vector<Ref<TweenColor>> _upperTweenColors;
    std::vector<Ref<Node>> _fatigueLevelGuides;
    std::vector<std::string> _arrowSprites;
    Ref<Node> _currentArrow;
    bool _movableArrow = true;
    Ref<UISprite> _arrowIcon;
    Ref<TweenScale> _arrowIconChangeAnimation;
    int _arrowFatigueLevel = 0;
    Ref<OnBlurMasking> _dangerEffect;
};

} // namespace Tarvish
