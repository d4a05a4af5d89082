// The standard push button. The template holds only this holder, which makes its body from the style's template:
//
//     <Node name="Ok" extends="ui/button" size="160 48"> <SelectableButton style="Solid" text="확인"/> </Node>
#pragma once

#include "logic/input/InputCommand.h"
#include "ui/framework/controls/buttons/PresetButton.h"
#include "ui/toolkit/layout/ILayoutCompatible.h"

namespace Tarvish {

class SelectableButton : public Selectable, public virtual ILayoutCompatible {
    COMPONENT(SelectableButton, Selectable)

public:
    /// How far the body's edges lie from the holder's, to the right and upwards.
    struct Padding {
        int Top = 0;
        int Bottom = 0;
        int Left = 0;
        int Right = 0;
        FIELDS(Top, Bottom, Left, Right)
    };

    /// The arrow of a Popup style was clicked.
    Event<> SubClicked;
    /// Whatever a screen wants to attach.
    std::string Value;
    // Limits of the preferred size; 0 is none.
    int MinWidth = 0;
    int MaxWidth = 0;
    int MinHeight = 0;
    int MaxHeight = 0;

    /// A button has a caption, already translated, or an icon: setting one clears the other.
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    const std::string& GetIcon() const { return _icon; }
    void SetIcon(std::string icon);
    Color GetColor() const { return _color; }
    void SetColor(Color tint);
    /// On the PC interface, the command's key is shown before the caption.
    InputCommand GetShortcutCommand() const { return _shortcutCommand; }
    void SetShortcutCommand(InputCommand command);

    PresetButton::Style GetStyle() const { return _style; }
    void SetStyle(PresetButton::Style style);
    void SetEffect(PresetButton::Effect effect);
    void ClearEffect() { SetEffect(PresetButton::Effect::None); }
    /// Takes the shared waiting ring, or lets it go if it is still here.
    void ShowLoadingRing(bool show, Vector3 offset = {});
    Selectable* SubButton() const { return _subButton; }

    glm::ivec2 GetPreferredSize();
    /// Takes that size.
    glm::ivec2 ToPreferredSize();
    void SetDimensions(int width, int height);
    Vector2 UpdateLayout(std::optional<float> width, std::optional<float> height) override;

    void OnPress(bool pressed) override { SetPressed(pressed); }

protected:
    void OnInit() override;
    void OnRefresh(State state) override;

private:
    void MakeButton();
    UIWidget* AddLayer(const std::string& prefab);
    void ShowContent();
    std::string ShownCaption() const;
    void OnSubButtonClick();

    /// The template's caption, as a source text, or its icon.
    std::string _initText;
    std::string _initIcon;
    int _fontSize = 0;
    int _iconSize = 0;
    Padding _padding;
    PresetButton::Style _style = PresetButton::Style::Border;
    /// Take the preferred size whenever the caption or the icon changes.
    bool _toPreferredSize = false;
    InputCommand _shortcutCommand = InputCommand::None;
    Color _color = Colors::White;

    Ref<PresetButton> _button;
    Ref<Selectable> _subButton;
    std::optional<PresetButton::Style> _prevStyle;
    PresetButton::Effect _effect = PresetButton::Effect::None;
    Ref<UIWidget> _effectObject;
    std::string _text;
    std::string _icon;
};

} // namespace Tarvish
