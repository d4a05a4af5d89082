// The cell of one day's reward in an attendance calendar: its icon and count, the day, and whether it waits, was
// taken or may be attended again. A tap shows what the reward is.
#pragma once

#include "core/maths/Point2.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/events/Calendar.h"

namespace Tarvish {

class GlitteringDots;
class ItemIconTex;
class TweenerPlayer;
class UILabel;
class UISprite;
class UIWidget;

class CalendarNodeWidget : public Component {
    COMPONENT(CalendarNodeWidget, Component)

public:
    using CalenderReward = Logic::Events::CalenderReward;

    Event<> Clicked;
    const CalenderReward& Reward() const { return _reward; }

    void Set(const CalenderReward& reward, bool highlight);
    void Init();
    void OnClick();

private:
    void OnAwake() override;
    void SetIcon(const CalenderReward& reward);
    void SetCount(const CalenderReward& reward);
    void SetCaption(const CalenderReward& reward);
    void SetAttendanceDate(int order);
    void SetLabelColor(bool highlight);
    UIWidget* GlitterFrame() const;
    void OnGlitterFrameChanged();

    Link<ItemIconTex> _iconTexture;
    Link<UISprite> _currencyIconSprite;
    Link<UILabel> _countLabel;
    Link<UILabel> _titleLabel;
    Link<UILabel> _levelLabel;
    Link<Node> _emBackground;
    Link<GlitteringDots> _readyEffectObject;
    Link<TweenerPlayer> _completedEffecObject;
    Ref<Node> _restorableMarker;
    Ref<UILabel> _attendanceDateLabel;
    Ref<UILabel> _attendanceOrderLabel;
    CalenderReward _reward;
    Point2 _readyEffectParentSize{-1, -1};
    bool _isInit = false;
};

} // namespace Tarvish
