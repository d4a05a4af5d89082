// The attendance calendars of the event screen: the monthly one and the event ones lay their days in a grid, the
// returner's in a week of seven.
#pragma once

#include "ui/screens/events/CalendarWidget.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {

class AppendixRewardWidget;
class NodesScrollView;
class SelectableButton;
class UILabel;
class UISprite;

/// A month's days in a grid; tapping it takes today's reward.
class MontlyCalendarWidget : public CalendarWidget {
    COMPONENT(MontlyCalendarWidget, CalendarWidget)

public:
    void Set(const std::shared_ptr<Calendar>& calendar) override;
    CalendarNodeWidget* GetNodeWidget(int index) const override;

private:
    void OnAwake() override;
    void ShowRewards();

    Link<UILabel> _titleLabel;
    Link<UILabel> _subTitleLabel;
    Link<NodesScrollView> _scrollView;
    Link<Node> _touchBox;
    std::shared_ptr<Calendar> _calendar;
};

/// An event's days in a grid, with missed days to attend again and the final rewards to pick from.
class EventCalendarWidget : public CalendarWidget {
    COMPONENT(EventCalendarWidget, CalendarWidget)

public:
    static constexpr std::string_view RestoreVoucher = "voucher_event_attendance";

    void Set(const std::shared_ptr<Calendar>& calendar) override;
    CalendarNodeWidget* GetNodeWidget(int index) const override;
    AppendixRewardWidget& Appendices() const { return *_appendixRewardWidget; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void ShowRewards();
    void RefreshRestoreButton();
    void ChooseAppendix(const Logic::Events::CalenderReward& reward);

    Link<UILabel> _titleLabel;
    Link<UILabel> _bottomLabel;
    Link<NodesScrollView> _scrollView;
    Link<Node> _calendarTouchBox;
    Link<SelectableButton> _restoreButton;
    Link<AppendixRewardWidget> _appendixRewardWidget;
    std::shared_ptr<Calendar> _calendar;
};

/// A returner's seven days in a row, or in two rows on a portrait screen, over the calendar's pictures.
class WeeklyCalendarWidget : public CalendarWidget {
    COMPONENT(WeeklyCalendarWidget, CalendarWidget)

public:
    static constexpr int Days = 7;

    void Set(const std::shared_ptr<Calendar>& calendar) override;
    CalendarNodeWidget* GetNodeWidget(int index) const override;
    void UpdateLayout();

private:
    void OnAwake() override;
    void ShowRewards(const Calendar::Rewards& rewards);

    Link<UILabel> _titleLabel;
    Link<UILabel> _subTitleLabel;
    Ref<UILabel> _warningLabel;
    Link<UIWidget> _calendarContainer;
    Link<Node> _touchBox;
    /// The pictures "event_" and the calendar's image names, when the skin has them.
    Link<UISprite> _foregroundTexture;
    Link<UISprite> _backgroundTexture;
    ListObjectPool<CalendarNodeWidget> _nodes;
    std::shared_ptr<Calendar> _calendar;
};

} // namespace Tarvish
