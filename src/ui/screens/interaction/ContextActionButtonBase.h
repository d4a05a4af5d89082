// One button of the context action bar: a target-less action as an icon or a caption, with its cool-down.
#pragma once

#include "logic/interaction/InteractionMenuData.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

class TweenAlpha;
class UILabel;
class TweenerPlayer;
class UISprite;

class ContextActionButtonBase : public SelectableWidget {
    COMPONENT(ContextActionButtonBase, SelectableWidget)

public:
    NESTED_ENUM(State, None, Normal, Hovered, Pressed, Cooltime);

    Event<ContextActionButtonBase&> ClickedButton;
    Event<ContextActionButtonBase&, bool> PressedButton;
    Event<ContextActionButtonBase&, bool> HoveredButton;
    Event<> CooltimeEnded;

    InteractionMenuData Menu;
    /// Shown in the button's tooltip; empty when the texts have none, and the action's name shows instead.
    std::string Description;

    bool IsShown() const { return _isShow; }
    void Show(const InteractionMenuData& menu);
    void Hide();
    void Set(const InteractionMenuData& menu);
    /// Server seconds; an end of 0 or less means none.
    void SetCooltime(double since, double until);
    /// Once a frame, from the row.
    void UpdateRoutine();
    State CurrentState() const { return _state; }

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnHover(bool hovered) override;

protected:
    void OnAwake() override;
    virtual void SetButtonState(State state);

    State _state = State::None;
    Link<UILabel> _text;
    Link<UISprite> _icon;
    /// Filled as the cool-down passes.
    Link<UISprite> _cooltime;
    Ref<TweenAlpha> _hideTweener;
    double _since = 0;
    double _until = 0;
    bool _isShow = false;
};

class ContextActionButton : public ContextActionButtonBase {
    COMPONENT(ContextActionButton, ContextActionButtonBase)
};

/// The PC's: a key opens each slot, and its caption shows on the button.
class ContextActionButton_PC : public ContextActionButtonBase {
    COMPONENT(ContextActionButton_PC, ContextActionButtonBase)

public:
    /// Empty hides the caption.
    void SetShortcut(const std::string& caption);

protected:
    void OnAwake() override;
    /// While it cools down it is dimmed and its fill shows; once ready it flashes.
    void SetButtonState(State state) override;

private:
    void PlayCooltimeEnded();

    Link<UILabel> _shortcut;
    Ref<UISprite> _bg;
    Ref<UISprite> _line;
    Ref<UISprite> _colorOverlay;
    Color _cooltimeTextColor{0.6f, 0.6f, 0.6f, 1};
    Color _cooltimeLineColor{0.6f, 0.6f, 0.6f, 1};
    Color _cooltimeIconColor{0.6f, 0.6f, 0.6f, 1};
    std::string _normalBGName;
    std::string _cooltimeBGName;
    Ref<TweenerPlayer> _tweenCooltimeEffect;
    Ref<Node> _cooltimeEffect;
    Color _lineColor = Colors::White;
};

} // namespace Tarvish
