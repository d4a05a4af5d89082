// The two popups that explain the personal island's pioneer grade: every grade with what it brings and how far the
// player has come, and the current grade's daily exchange tier by tier with the signal amplifier on offer.
#pragma once

#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {

class QScrollView;
class SelectableButton;
class UILabel;
class UISprite;
class UISpriteLabel;

class PioneerGradeRewardsPopup : public TooltipBase {
    COMPONENT(PioneerGradeRewardsPopup, TooltipBase)

public:
    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}

protected:
    void FillData() override;

private:
    Link<QScrollView> _scrollView;
    Link<UISprite> _barBg;
    Link<UISprite> _bar;
    Link<UISprite> _circle;
    Link<UISpriteLabel> _bottomLabel;
    /// How far the track begins and ends beyond the list's first and last nodes.
    float _barInset = 8;
};

class PioneerPointPopup : public TooltipBase {
    COMPONENT(PioneerPointPopup, TooltipBase)

public:
    static constexpr const char* AmplifierCommodity = "signal_amplifier_package";

    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}

protected:
    void OnAwake() override;
    void FillData() override;

private:
    Link<UISpriteLabel> _gradeLabel;
    ListObjectPool<> _nodes;
    Link<Node> _amplifierOn;
    Link<Node> _amplifierOff;
    Link<Node> _amplifierOffCover;
    Link<SelectableButton> _shopButton;
    Link<UILabel> _paidRemainTime;
};

} // namespace Tarvish
