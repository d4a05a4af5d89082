// A text field's value, focus and keys. How it is shown is in UIInputDisplay.cpp.
#include "ui/toolkit/text/UIInput.h"

#include "core/text/Strings.h"
#include "core/text/Utf8.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/io/PreferenceStore.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/UICollider.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {
namespace {

constexpr double BlinkSeconds = 0.5;

// Shared by all fields, so one at most has the focus.
Ref<UIInput> focused;
UIInput* raising = nullptr;

// Drops control characters and the codes that some systems type for the arrow keys.
std::string Printable(std::string_view text, bool keepLineFeeds) {
    std::u32string characters = Utf8::Decode(text);
    if (!keepLineFeeds) std::ranges::replace(characters, U'\n', U' ');
    // Backspace goes too, which the editor would otherwise take as an order to erase.
    std::erase_if(characters, [](char32_t character) {
        return (character < U' ' && character != U'\n') || (character >= U'\uF700' && character <= U'\uF703');
    });
    return Utf8::Encode(characters);
}

} // namespace

DEFINE_COMPONENT(UIInput, Label, Keyed("inputType", Kind), Keyed("onReturnKey", ReturnKey),
                 Keyed("keyboardType", Keyboard), Keyed("validation", ValidationType), CharacterLimit,
                 SelectAllTextOnFocus, SavedAs, SelectOnTab, ActiveTextColor, CaretColor, SelectionColor, _value,
                 _initialised, _defaultText, _defaultColor, _alignment, _ellipsis, _supportEncoding, _caret,
                 _highlight);

UIInput* UIInput::Selection() {
    return focused;
}
UIInput* UIInput::Current() {
    return raising;
}

void UIInput::OnAwake() {
    if (!GetNode()->Get<UICollider>()) TesselTools::AddWidgetCollider(GetNode());
    _editor.SetText(Utf8::Decode(_value));
    UpdateLabel();
}

void UIInput::OnStart() {
    // A value set before the start has cleared the flag, and is not overwritten by the stored one.
    if (_loadSavedValue) LoadValue();
    UpdateLabel();
}

void UIInput::OnDisable() {
    if (!IsSelected()) return;
    // The focus goes first, so that an OnSelect(false) caused by the next line would find nothing
    // left to do.
    LoseFocus();
    if (EventCamera::SelectedObject() == GetNode()) EventCamera::SetSelectedObject(nullptr);
}

// A custom OnValidate replaces the built-in validation. A disabled field skips the built-in one,
// but the character limit still holds.
TextEditor::Rules UIInput::CurrentRules() const {
    if (OnValidate) return {OnValidate, CharacterLimit};
    const Validation validation = IsEnabled() ? ValidationType : Validation::None;
    return {[validation](std::u32string_view text, int position, char32_t character) {
                return TextEditor::Validate(validation, text, position, character);
            },
            CharacterLimit};
}

void UIInput::SetValue(std::string_view value, bool notify) {
    // Cleared even if the value turns out unchanged: whoever sets a value before the start decides
    // against the stored one.
    _loadSavedValue = false;
    const std::u32string accepted = TextEditor::Validate(Utf8::Decode(value), CurrentRules());
    // Compared after validation, so a value that the rules cut back to the present one changes and
    // raises nothing.
    if (Utf8::Encode(accepted) == _value) return;
    _value = Utf8::Encode(accepted);
    _editor.SetText(accepted);
    _drawStart = 0;
    if (!IsSelected() && HasStarted()) SaveValue();
    UpdateLabel();
    if (notify) ExecuteOnChange();
}

// Carries the editor's text over to _value. The label is updated even if the text is the same,
// because the caret or selection may have moved; the change is raised only for a new text.
void UIInput::CommitEdit() {
    const std::string edited = Utf8::Encode(_editor.Text());
    const bool changed = std::exchange(_value, edited) != edited;
    UpdateLabel();
    if (changed) ExecuteOnChange();
}

void UIInput::Insert(std::string_view text) {
    _editor.Insert(Utf8::Decode(text), CurrentRules());
    CommitEdit();
}

void UIInput::RaiseAsCurrent(const Event<>& event) {
    // The marker is shared by all fields: while one event runs, another raised through here from a
    // listener is dropped, which also ends a submit that submits again.
    if (raising) return;
    raising = this;
    event.Raise();
    raising = nullptr;
}

void UIInput::Submit() {
    if (!IsActiveAndEnabled()) return;
    // Listeners run before the save, so a value that they set is the one stored; if they empty the
    // field, the entry is removed.
    RaiseAsCurrent(OnSubmit);
    SaveValue();
}

void UIInput::SaveValue() const {
    if (SavedAs.empty()) return;
    if (_value.empty())
        PreferenceStore::Remove(SavedAs);
    else
        PreferenceStore::SetString(SavedAs, _value);
}

void UIInput::LoadValue() {
    // A backslash followed by an n in the initial value stands for a line feed.
    const std::string initial = Strings::Replace(_value, "\\n", "\n");
    SetValue(SavedAs.empty() ? initial : PreferenceStore::GetString(SavedAs, initial));
}

std::string UIInput::GetLeftText() const {
    return Utf8::Encode(_editor.LeftText());
}
std::string UIInput::GetRightText() const {
    return Utf8::Encode(_editor.RightText());
}
std::string UIInput::GetSelection() const {
    return Utf8::Encode(_editor.SelectedText());
}

void UIInput::SetSelection(int start, int end) {
    if (!IsSelected()) return;
    _editor.Select(start, end);
    UpdateLabel();
}

void UIInput::SetSelected(bool selected) {
    if (selected) {
        EventCamera::SetSelectedObject(GetNode());
        OnSelect(true);
    } else if (IsSelected()) {
        EventCamera::SetSelectedObject(nullptr);
        OnSelect(false);
    }
}

// Does nothing if the state is already right, so SetSelected may call it even when the event
// camera has done so.
void UIInput::OnSelect(bool selected) {
    if (selected == IsSelected()) return;
    if (!selected) return LoseFocus();
    if (!IsActiveAndEnabled()) return;
    // The old field has to finish first: LoseFocus clears focused and switches text entry off,
    // which would undo the lines below.
    if (focused) focused->LoseFocus();
    focused = this;
    _focusFrame = Time::FrameCount();
    _pressedSinceFocus = false;
    // An Escape that the last focus heard, and whose frame ended without it, is not this focus's.
    _cancelled = false;
    // The caret stands at the end in both cases; only the selection's start differs.
    _editor.Select(SelectAllTextOnFocus ? 0 : _editor.Length(), _editor.Length());
    Input::SetTextEntry(true);
    UpdateLabel();
    OnFocus.Raise(true);
}

void UIInput::LoseFocus() {
    // Cleared before any event is raised, so listeners to the change and to the focus already find
    // Selection() without this field.
    focused = nullptr;
    Input::SetTextEntry(false);
    // A syllable that is still being composed has been seen, and should not vanish.
    if (!_composition.empty()) _editor.Insert(std::exchange(_composition, {}), CurrentRules());
    // Collapses the selection, so that none is left over in a field without focus.
    _editor.MoveTo(_editor.Length(), false);
    CommitEdit();
    OnFocus.Raise(false);
}

void UIInput::OnUpdate() {
    // The key that gave the focus is not typed.
    if (!IsSelected() || _focusFrame == Time::FrameCount()) return;
    // Skips the keystrokes of one update, together with an Escape already noted.
    if (std::exchange(ShouldWaitFlushedInputString, false)) {
        _cancelled = false;
        return;
    }
    // Asked again for each stroke, since a listener to an earlier one, such as a submit, may have
    // moved the focus.
    for (const Keystroke& stroke : Input::Keystrokes())
        if (IsSelected()) ProcessKeystroke(stroke);
    if (!IsSelected()) return;

    if (const std::u32string composition = Utf8::Decode(Input::Composition()); composition != _composition) {
        _composition = composition;
        // A composition replaces the selection as typing would, but only its first syllable finds
        // one to erase.
        if (!composition.empty() && _editor.HasSelection()) _editor.Erase(0);
        // The value leaves out the unfinished composition. Unlike in CommitEdit, the change is
        // raised even if the value is the same.
        _value = Utf8::Encode(_editor.Text());
        UpdateLabel();
        ExecuteOnChange();
    }
    if (Label->CalculateFinalAlpha() != _lastAlpha) UpdateOverlay();
    // The caret is shown for half a second and hidden for half a second.
    if (_caret && Time::Real() >= _lastBlink + BlinkSeconds) {
        _lastBlink = Time::Real();
        _caret->SetEnabled(!_caret->IsEnabled());
    }
}

// The focus outlasts the frame's updates, so that the game takes Escape for the field's key, and may keep the focus.
void UIInput::OnLateUpdate() {
    // The flag is cleared in either case, so an Escape that falls into a skipped update is not
    // acted on later.
    if (std::exchange(_cancelled, false) && !ShouldWaitFlushedInputString) RemoveFocus();
}

void UIInput::ProcessKeystroke(const Keystroke& stroke) {
    if (!stroke.Text.empty()) {
        // Cleared before the insertion: if a listener takes the focus away, LoseFocus must not
        // insert the composition as well.
        _composition.clear();
        return Insert(Printable(stroke.Text, false));
    }
    // While the input method composes, the keys are its own.
    if (!_composition.empty() && !Input::Composition().empty()) return;
    // A key that is no shortcut goes on to the switch, where Control makes arrows and erasing work
    // by word.
    if (stroke.Control && ProcessShortcut(stroke.Key)) return CommitEdit();

    // Used where there are no lines to move between, or with Control held: Up and Home go to the
    // start of the text, Down and End to its end.
    const bool backwards = stroke.Key == KeyCode::UpArrow || stroke.Key == KeyCode::Home;
    switch (stroke.Key) {
    case KeyCode::Return:
    case KeyCode::KeypadEnter: return ProcessReturn(stroke.Control);
    case KeyCode::Backspace: _editor.Erase(-1, stroke.Control); break;
    case KeyCode::Delete: _editor.Erase(+1, stroke.Control); break;
    case KeyCode::LeftArrow: _editor.Step(-1, stroke.Control, stroke.Shift); break;
    case KeyCode::RightArrow: _editor.Step(+1, stroke.Control, stroke.Shift); break;
    case KeyCode::UpArrow:
    case KeyCode::DownArrow:
    case KeyCode::Home:
    case KeyCode::End:
        if (Label->IsMultiLine() && !stroke.Control)
            _editor.MoveTo(Label->GetCharacterIndex(_editor.Caret(), stroke.Key), stroke.Shift);
        else
            _editor.MoveTo(backwards ? 0 : _editor.Length(), stroke.Shift);
        break;
    default: return;
    }
    // Plain caret moves come here too, because CommitEdit redraws the label.
    CommitEdit();
}

bool UIInput::ProcessShortcut(KeyCode key) {
    if (key == KeyCode::A) {
        _editor.Select(0, _editor.Length());
    } else if (key == KeyCode::V) {
        _editor.Insert(Utf8::Decode(Printable(Input::Clipboard(), Label->IsMultiLine())), CurrentRules());
    } else if (key == KeyCode::C || key == KeyCode::X) {
        // Nothing is copied from a password, yet the key counts as handled.
        if (!_editor.HasSelection() || Kind == InputType::Password) return true;
        Input::SetClipboard(GetSelection());
        if (key == KeyCode::X) _editor.Erase(0);
    } else {
        return false;
    }
    return true;
}

void UIInput::ProcessReturn(bool control) {
    // With ReturnKey at Submit, Return submits and Control+Return breaks the line; otherwise it is
    // the other way round. A single-line field submits in both cases. The line feed goes straight
    // to Insert, as Printable would make it a space.
    if (Label->IsMultiLine() && control == (ReturnKey == OnReturnKey::Submit))
        Insert("\n");
    else
        Submit();
}

void UIInput::OnKey(KeyCode key) {
    if (!IsSelected() || !_composition.empty()) return;
    // Only noted here; OnLateUpdate removes the focus.
    if (key == KeyCode::Escape) _cancelled = true;
    if (key == KeyCode::Tab && SelectOnTab) EventCamera::SetSelectedObject(SelectOnTab);
}

int UIInput::IndexUnderPointer() const {
    const Vector3 point = Label->GetNode()->ToLocal(EventCamera::LastWorldPosition());
    // Dragging past the start of a scrolled line brings the hidden text in.
    const int before = _drawStart > 0 && point.x < Label->LocalBox().Min.x ? 1 : 0;
    // The label knows only the drawn part, so the scroll is added. With _drawStart at 10, a
    // pointer left of the box over index 0 gives 9, one hidden character per call.
    return _drawStart - before + Label->GetCharacterIndexAtPosition(Vector2(point));
}

void UIInput::OnPress(bool pressed) {
    // A field that was given the focus with its text selected keeps it so through the first press into it, as an
    // address bar does: what is typed next replaces the text that was offered instead of joining it.
    const bool isFirstPress = pressed && !std::exchange(_pressedSinceFocus, true);
    const bool isWholeSelected = _editor.SelectionStart() == 0 && _editor.Caret() == _editor.Length();
    const bool keepsSelection = SelectAllTextOnFocus && isFirstPress && isWholeSelected;
    if (!pressed || !IsSelected() || keepsSelection || !_composition.empty()) return;
    _editor.MoveTo(IndexUnderPointer(), Input::IsShiftHeld());
    UpdateLabel();
}

void UIInput::OnDrag(Vector2) {
    // The start stays where the press put it, and only the caret follows the pointer.
    if (IsSelected() && _composition.empty()) SetSelection(_editor.SelectionStart(), IndexUnderPointer());
}

void UIInput::OnDoubleClick() {
    if (!IsSelected()) return;
    // Selecting a single word would show where the words of a password end.
    if (Kind == InputType::Password)
        _editor.Select(0, _editor.Length());
    else
        _editor.SelectWordAt(IndexUnderPointer());
    UpdateLabel();
}

} // namespace Tarvish
