// An editable text field. It shows its value, or a placeholder, through a label, and draws a caret over that.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/TextEditor.h"

#include <string>
#include <string_view>

namespace Tarvish {

struct Keystroke;
class UILabel;
class UITexture;

/// The label's own text and colour are the placeholder's. Give it one line and ClampContent to have it scroll.
class UIInput : public Component, public virtual PointerHandler {
    COMPONENT(UIInput, Component)

public:
    NESTED_ENUM(InputType, Standard, AutoCorrect, Password);
    /// On a label of many lines. By default Return breaks the line and Control-Return submits; Submit swaps them.
    NESTED_ENUM(OnReturnKey, Default, Submit, NewLine);
    NESTED_ENUM(KeyboardType, Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, NamePhonePad,
                EmailAddress);
    using Validation = TextValidation;

    Event<> OnChange;
    Event<> OnSubmit;
    /// Raised after the focus has come or gone.
    Event<bool> OnFocus;
    /// Replaces ValidationType; see TextEditor::Validator.
    Callback<char32_t(std::u32string_view text, int position, char32_t character)> OnValidate;

    Link<UILabel> Label;
    InputType Kind = InputType::Standard;
    OnReturnKey ReturnKey = OnReturnKey::Default;
    /// For platforms that have an on-screen keyboard.
    KeyboardType Keyboard = KeyboardType::Default;
    Validation ValidationType = Validation::None;
    /// 0 means no limit.
    int CharacterLimit = 0;
    bool SelectAllTextOnFocus = true;
    /// The key under which the value is kept in the preferences; none when empty.
    std::string SavedAs;
    Ref<Node> SelectOnTab;
    Color ActiveTextColor = Colors::White;
    Color CaretColor{1, 1, 1, 0.8f};
    Color SelectionColor{1, 0.8745098f, 0.5529412f, 0.5f};
    /// The next frame's typing is ignored: it belongs to the key that has just been dealt with.
    bool ShouldWaitFlushedInputString = false;

    /// The field that has the focus, and the one whose event is being raised.
    static UIInput* Selection();
    static UIInput* Current();

    /// Without what the input method is still composing.
    const std::string& GetValue() const { return _value; }
    void SetValue(std::string_view value, bool notify = true);
    const std::string& GetDefaultText();
    void SetDefaultText(std::string text);
    void SetDefaultColor(const Color& color);

    bool IsSelected() const { return Selection() == this; }
    void SetSelected(bool selected);
    void RemoveFocus() { SetSelected(false); }
    /// In code points; without the focus, the end of the value.
    int GetCursorPosition() const { return IsSelected() ? _editor.Caret() : _editor.Length(); }
    int GetSelectionStart() const { return IsSelected() ? _editor.SelectionStart() : _editor.Length(); }
    void SetCursorPosition(int position) { SetSelection(position, position); }
    void SetSelection(int start, int end);
    std::string GetLeftText() const;
    std::string GetRightText() const;
    std::string GetSelection() const;

    /// As though it were typed.
    virtual void Insert(std::string_view text);
    void Submit();
    void ExecuteOnChange() { RaiseAsCurrent(OnChange); }
    void SaveValue() const;
    void LoadValue();
    void UpdateLabel();

    void OnSelect(bool selected) override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    void OnDoubleClick() override;
    void OnKey(KeyCode key) override;
    bool KeepsDrags() const override { return IsSelected(); }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Init();
    TextEditor::Rules CurrentRules() const;
    void RaiseAsCurrent(const Event<>& event);
    /// Takes over what the editor now holds.
    void CommitEdit();
    void LoseFocus();
    void ProcessKeystroke(const Keystroke& stroke);
    bool ProcessShortcut(KeyCode key);
    void ProcessReturn(bool control);
    int IndexUnderPointer() const;

    std::u32string ShownText() const;
    void ScrollToCaret(std::u32string_view shown, int caret);
    void UpdateOverlay();
    UITexture& Overlay(Ref<UITexture>& overlay, const char* name);

    std::string _value;
    TextEditor _editor;
    std::u32string _composition;
    /// Taken from the label once, and kept by clones, whose label may be showing a value by then.
    bool _initialised = false;
    std::string _defaultText;
    Color _defaultColor = Colors::White;
    TesselText::Alignment _alignment = TesselText::Alignment::Left;
    bool _ellipsis = false;
    bool _supportEncoding = true;

    bool _loadSavedValue = true;
    bool _cancelled = false;
    int _focusFrame = -1;
    bool _pressedSinceFocus = false;
    /// The first character shown of a line that scrolls.
    int _drawStart = 0;
    double _lastBlink = 0;
    float _lastAlpha = 0;
    Ref<UITexture> _caret;
    Ref<UITexture> _highlight;
};

} // namespace Tarvish
