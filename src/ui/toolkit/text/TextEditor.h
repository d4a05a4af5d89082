// The text and selection of an input field, and the editing steps that keys stand for. It knows nothing of widgets.
#pragma once

#include "engine/reflect/Enum.h"

#include <functional>
#include <string>
#include <string_view>

namespace Tarvish {

ENUM(TextValidation, None, Integer, Float, Alphanumeric, Username, Name, Filename);

class TextEditor {
public:
    /// Given the text so far and the position, returns the character to insert, or 0 to refuse it.
    using Validator = std::function<char32_t(std::u32string_view text, int position, char32_t character)>;

    struct Rules {
        Validator Validate;
        /// 0 means no limit.
        int CharacterLimit = 0;
    };

    static char32_t Validate(TextValidation validation, std::u32string_view text, int position, char32_t character);
    /// What the rules leave of a whole text.
    static std::u32string Validate(std::u32string_view text, const Rules& rules);

    const std::u32string& Text() const { return _text; }
    int Length() const { return static_cast<int>(_text.size()); }
    /// Leaves the caret at the end.
    void SetText(std::u32string text);

    /// The selection runs from its start to the caret, forwards or backwards.
    int SelectionStart() const { return _start; }
    int Caret() const { return _caret; }
    bool HasSelection() const { return _start != _caret; }
    void Select(int start, int caret);
    void MoveTo(int position, bool extendSelection) { Select(extendSelection ? _start : position, position); }
    /// One character or word to the left (-1) or right (+1); without extending, a selection collapses to that end.
    void Step(int direction, bool byWord, bool extendSelection);
    void SelectWordAt(int position);

    std::u32string_view LeftText() const;
    std::u32string_view RightText() const;
    std::u32string_view SelectedText() const;

    /// Replaces the selection; a backspace character erases.
    void Insert(std::u32string_view typed, const Rules& rules);
    /// Removes the selection, or else the character or word in that direction.
    void Erase(int direction, bool byWord = false);

private:
    int Neighbour(int direction, bool byWord) const;
    bool IsInWord(int index) const;

    std::u32string _text;
    int _start = 0;
    int _caret = 0;
};

} // namespace Tarvish
