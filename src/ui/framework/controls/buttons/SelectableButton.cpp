/*
 * Holds a button's caption, icon, style and effect, and builds the visible body from the template
 * that the style names. OnInit takes the first content from the template fields and calls
 * MakeButton, which replaces the body when the style has changed and then applies content, tint
 * and state again. Setters that need the body call Init first. Content changes meet in
 * ShowContent, which hands both caption and icon to the body and may resize the button to suit.
 */
#include "ui/framework/controls/buttons/SelectableButton.h"

#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/templates/Templates.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/controls/buttons/SelectableButtonStyle.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

// The body and the effect are among the fields so that the clone of a live button keeps its copies of them.
DEFINE_COMPONENT(SelectableButton, Keyed("text", _initText), Keyed("icon", _initIcon), _fontSize, _iconSize, _padding,
                 _style, _toPreferredSize, MinWidth, MaxWidth, MinHeight, MaxHeight, _shortcutCommand, _color, Value,
                 _button, _prevStyle, _effect, _effectObject, Keyed("shown-text", _text), Keyed("shown-icon", _icon));

void SelectableButton::OnInit() {
    // Content that is already there, as in the clone of a live button, is kept; the template's
    // initial text and icon fill in only when both are empty.
    if (_text.empty() && _icon.empty()) {
        // A template that names both an icon and a caption gets the caption with the icon before it, as the icon
        // alone would not say which of two such buttons does what.
        if (!_initIcon.empty() && !_initText.empty())
            _text = Concat(UIExtension::ToEncodedIcon(_initIcon), " ", L10N::T::ParseMsgIdAndGetString(_initText));
        else if (!_initIcon.empty())
            _icon = _initIcon;
        else if (!_initText.empty())
            _text = L10N::T::ParseMsgIdAndGetString(_initText);
    }
    MakeButton();
}

UIWidget* SelectableButton::AddLayer(const std::string& prefab) {
    // An empty name gives null, which callers take as no layer to add.
    auto* widget = prefab.empty() ? nullptr : Templates::Instantiate<UIWidget>(prefab, GetNode());
    if (!widget) return nullptr;
    widget->GetNode()->SetLayerRecursively(GetNode()->Layer);
    widget->SetAnchor(GetNode(), _padding.Left, _padding.Bottom, _padding.Right, _padding.Top);
    widget->UpdateAnchorsOn = AnchorUpdate::OnChange;
    return widget;
}

void SelectableButton::MakeButton() {
    // _prevStyle is the style the body was made for, so a second call with the same style keeps
    // the body and only applies its settings again.
    if (std::exchange(_prevStyle, _style) != _style) {
        if (_button) TesselTools::Destroy(_button->GetNode());
        const UIWidget* body = AddLayer(SelectableButtonStyle::GetStyle(_style));
        _button = body ? body->GetNode()->Get<PresetButton>() : nullptr;
        if (!_button) return;
        // Under whatever the template hangs on the holder, such as a badge.
        _button->GetNode()->SetSiblingIndex(0);
        TakeDefaultSound(_button->ClickSoundType());
    }
    if (!_button) return;

    const Node* sub = _button->GetNode()->Find("Sub");
    _subButton = sub ? sub->Get<Selectable>() : nullptr;
    if (_subButton) {
        // SetStyle on a button not yet initialised can pass here twice for the same body; without
        // the clearing, one click would raise SubClicked twice.
        _subButton->Clicked.Clear();
        _subButton->Clicked.Add(this, &SelectableButton::OnSubButtonClick);
    }
    _button->Init();
    ShowContent();
    _button->SetTint(_color);
    UIUtility::UpdateAnchors(_button->GetNode());
    Refresh();
}

void SelectableButton::OnRefresh(State state) {
    if (!_button) return;
    _button->SetState(state);
    // The sub-button follows the other states but not Pressed, so pressing the main part does not
    // make the arrow look pressed.
    if (_subButton && state != State::Pressed) _subButton->SetState(state);
}

void SelectableButton::SetText(std::string text) {
    // Init must come first: it may fill the content from the template, and the new text has to
    // replace that, even when it is empty.
    Init();
    _text = std::move(text);
    _icon.clear();
    ShowContent();
}

void SelectableButton::SetIcon(std::string icon) {
    Init();
    _icon = std::move(icon);
    _text.clear();
    ShowContent();
}

void SelectableButton::ShowContent() {
    if (!_button) return;
    // An icon takes precedence: the body then gets an empty caption, and the icon alone is shown.
    _button->SetText(_icon.empty() ? ShownCaption() : std::string(), _fontSize);
    _button->SetIcon(_icon, _iconSize);
    if (_toPreferredSize) ToPreferredSize();
}

std::string SelectableButton::ShownCaption() const {
    if (_shortcutCommand == InputCommand::None || !Platform::Instance().UsePCUI()) return _text;
    const std::string key = InputSystem::GetKeyCaption(_shortcutCommand);
    // With the key caption F and the text Open this gives "[preset=keycode_box_on_button?F] Open";
    // a command without a key caption shows the plain text.
    return key.empty() ? _text : Concat("[preset=keycode_box_on_button?", key, "] ", _text);
}

void SelectableButton::SetColor(Color tint) {
    _color = tint;
    if (_button) _button->SetTint(tint);
}

void SelectableButton::SetShortcutCommand(InputCommand command) {
    if (std::exchange(_shortcutCommand, command) != command) ShowContent();
}

void SelectableButton::SetStyle(PresetButton::Style style) {
    // The new style is stored before Init, so a first initialisation builds the right body at once
    // instead of making one for the old style and destroying it.
    if (std::exchange(_style, style) == style) return;
    Init();
    MakeButton();
}

namespace {

// Added to the holder's own depth: a holder at 5 puts its effect at 105.
constexpr int EffectDepthAbove = 100;

} // namespace

void SelectableButton::SetEffect(PresetButton::Effect effect) {
    if (std::exchange(_effect, effect) == effect) return;
    if (_effectObject) TesselTools::Destroy(_effectObject->GetNode());
    _effectObject = AddLayer(SelectableButtonStyle::GetEffect(effect));
    // Well above whatever the body's caption or icon may be given, so that the glow always lies over them.
    if (_effectObject && Widget()) _effectObject->SetDepth(Widget()->GetDepth() + EffectDepthAbove);
}

void SelectableButton::ShowLoadingRing(bool show, Vector3 offset) {
    const PopupGroup* popups = UIManager::Popup();
    if (!popups) return;
    if (show)
        popups->LoadingRing()->AttachToWidget(GetNode(), offset);
    else
        popups->LoadingRing()->DetachFromWidget(GetNode());
}

void SelectableButton::OnSubButtonClick() {
    // Handlers of SubClicked find this button in Current; the earlier value is put back
    // afterwards, so that a click raised inside another one unwinds properly.
    const Ref<Selectable> outer = std::exchange(Current, this);
    SubClicked.Raise();
    Current = outer;
}

glm::ivec2 SelectableButton::GetPreferredSize() {
    Init();
    return _button ? _button->GetPreferredSize(MinWidth, MaxWidth, MinHeight, MaxHeight)
                   : glm::ivec2(Widget()->LocalSize());
}

glm::ivec2 SelectableButton::ToPreferredSize() {
    const glm::ivec2 size = GetPreferredSize();
    SetDimensions(size.x, size.y);
    return size;
}

void SelectableButton::SetDimensions(int width, int height) {
    Widget()->SetDimensions(width, height);
    // Updates the anchors of the body and the effect within this call, so that they match the new
    // size when it returns.
    for (Node* child : GetNode()->Children()) UIUtility::UpdateAnchors(child);
}

Vector2 SelectableButton::UpdateLayout(std::optional<float> width, std::optional<float> height) {
    Init();
    // A missing dimension keeps the present one, and fractions are cut off: 120.7 becomes 120. The
    // result is therefore read back from the widget, not taken from the request.
    SetDimensions(static_cast<int>(width.value_or(Widget()->Width())),
                  static_cast<int>(height.value_or(Widget()->Height())));
    return Widget()->LocalSize();
}

} // namespace Tarvish
