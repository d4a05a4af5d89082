// The opening of a bought random box: a curtain falls, the box waits for the player to push its lid up (a guide shows
// how, the first few times on a device), bursts open and the curtain lifts on the results. Skipping opens it at once.
#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Color.h"
#include "ui/framework/popups/TooltipBase.h"

namespace Tarvish {

class SelectableWidget;
class TweenerPlayer;
class UILabel;

class RandomBoxCutsceneUI : public TooltipBase {
    COMPONENT(RandomBoxCutsceneUI, TooltipBase)

public:
    enum class BoxType { X1, X10 };

    struct FadeInfo {
        Color CurtainColor = Colors::Black;
        float Duration = 0.3f;
        FIELDS(CurtainColor, Duration)
    };

    static constexpr std::string_view GuideCountKey = "cutscene_shop_guide_count";
    /// How far the lid must be pushed, in units, before the box opens.
    static constexpr float UnboxDistance = 120;

    /// Plays the cut-scene, and calls back once it has ended, skipped or not.
    static void Load(BoxType box, Callback<> ended);
    bool DragLock() const override { return true; }
    bool IsOpened() const { return _opened; }
    void Unbox(Vector2 delta);
    void Skip();

    static int GuideCount();

private:
    void OnAwake() override;
    void FillData() override;
    void OnHide() override;
    void StartGuide();
    void StopGuide();
    void Open();
    void Finish();

    FadeInfo _openingFade;
    FadeInfo _closingFade;
    Link<SelectableWidget> _skipButton;
    Link<UILabel> _skipLabel;
    Link<TweenerPlayer> _guide;
    Link<TweenerPlayer> _unboxTweener;
    Link<UILabel> _countLabel;
    Link<UILabel> _hintLabel;
    Link<Node> _dragArea;
    int _maxGuideCount = 3;

    BoxType _box = BoxType::X1;
    Callback<> _ended;
    float _pushed = 0;
    bool _opened = false;
};

} // namespace Tarvish
