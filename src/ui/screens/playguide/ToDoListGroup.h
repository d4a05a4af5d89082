// The to-do column on the mobile interface: it slides out over the screen's right edge by its own width, and a tab
// there brings it back.
#pragma once

#include "ui/screens/playguide/ToDoListGroupBase.h"

namespace Tarvish {

class ToDoListHandleWidget;
class TweenerPlayer;

class ToDoListGroup : public ToDoListGroupBase {
    COMPONENT(ToDoListGroup, ToDoListGroupBase)

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void Slide();
    /// Puts the column, its tab and its card where the slide has brought them.
    void PlaceColumn();
    void FollowDetail();

    Link<Selectable> _handle;
    /// 0 with the column in place, 1 with it slid away.
    float _verticalVisibleRatio = 0;
    int _columnLeft = 0;
    int _columnRight = 0;
};

/// On the PC interface the column is as tall as what it holds, and comes and goes by its tweeners.
class ToDoListGroup_PC : public ToDoListGroupBase {
    COMPONENT(ToDoListGroup_PC, ToDoListGroupBase)

public:
    void ShowVertical(bool show) override;

private:
    void OnStart() override;
    void UpdateNotificationEffect(bool on) override;
    void OnColumnChanged() override;
    /// Activates the column and its buttons as far as they have something to show; false with nothing at all.
    bool ShowContent(bool iconsShown);
    void UpdateHeight();
    /// As far above the screen's foot as the template asks: the column is as tall as what it holds, up to there.
    float IconsFloor() const override;

    Link<ToDoListHandleWidget> _handle;
    Ref<Node> _bottomFrame;
    Link<UIWidget> _verticalBG;
    Ref<TweenerPlayer> _verticalAppearTweenerPlayer;
    Ref<TweenerPlayer> _notificationTweenerPlayer;
    /// How far above the screen's foot the icons end at the lowest, clear of the chat window's foot and the menu.
    int _iconsFoot = 0;
};

} // namespace Tarvish
