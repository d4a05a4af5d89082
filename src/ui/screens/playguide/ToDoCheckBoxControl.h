// One to-do of the detail card: a check box that is ticked and struck through once done, or, for an archipelago
// mission, a bullet with its points. Tapping it shows its tooltip.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

#include <memory>

namespace Tarvish {

class ToDoProgressGauge;
class TweenerPlayer;
class UILabel;

namespace Logic::PlayGuide {
class ToDoBase;
}

class ToDoCheckBoxControl : public Component {
    COMPONENT(ToDoCheckBoxControl, Component)

public:
    void SetToDo(std::shared_ptr<Logic::PlayGuide::ToDoBase> todo);
    const std::shared_ptr<Logic::PlayGuide::ToDoBase>& Todo() const { return _todo; }
    /// The box flashes when its to-do has moved on.
    void ShowUpdatedFeedBack();
    void OnClick();
    /// Down to the bottom of its text and its box.
    int Height() const;

private:
    void OnAwake() override;

    Link<Node> _unchecked;
    Link<Node> _checked;
    Ref<Node> _bulletPoint;
    Link<UILabel> _text;
    Ref<UILabel> _subtext;
    Ref<ToDoProgressGauge> _progress;
    Ref<Node> _tooltipParent;
    std::shared_ptr<Logic::PlayGuide::ToDoBase> _todo;
    /// The text's width beside a gauge or points, as the template gives it; alone, the text reaches the row's end.
    int _besideWidth = 0;
};

} // namespace Tarvish
