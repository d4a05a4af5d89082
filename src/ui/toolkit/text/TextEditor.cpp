/*
 * Filters what is typed or set and keeps a text with one selection. Caret moves go through Select,
 * which clamps them, so helpers may hand it positions just outside the text. Typing and erasing
 * both end in Insert, which joins the text left of the selection, the accepted characters and the
 * text right of it. Results are built one character at a time, so a validator sees only what has
 * been accepted so far.
 */
#include "ui/toolkit/text/TextEditor.h"

#include <algorithm>

namespace Tarvish {
namespace {

constexpr char32_t Refused = 0;
constexpr char32_t CaseDistance = U'a' - U'A';

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}
bool IsLower(char32_t character) {
    return character >= U'a' && character <= U'z';
}
bool IsUpper(char32_t character) {
    return character >= U'A' && character <= U'Z';
}
bool Contains(std::u32string_view text, char32_t character) {
    return text.find(character) != text.npos;
}
char32_t AcceptIf(bool accepted, char32_t character) {
    return accepted ? character : Refused;
}

// The start of the text counts as a space, so the first letter is raised. Capitals are kept only
// at a word start or after an apostrophe: "mcDoe" becomes "Mcdoe", while "o'Doe" becomes "O'Doe".
// One apostrophe is allowed in the whole text.
char32_t ValidateName(std::u32string_view text, std::size_t position, char32_t character) {
    const char32_t before = position > 0 && position <= text.size() ? text[position - 1] : U' ';
    const char32_t after = position < text.size() ? text[position] : U'\n';
    const bool startsWord = before == U' ' || before == U'\'';
    if (IsLower(character)) return before == U' ' ? character - CaseDistance : character;
    if (IsUpper(character)) return startsWord ? character : character + CaseDistance;
    if (character == U' ') return AcceptIf(!startsWord && after != U' ' && after != U'\'', character);
    return AcceptIf(character == U'\'' && !startsWord && !Contains(text, U'\''), character);
}

// The position passed is always the end of the text so far. Without a validator every character
// but 0 is accepted.
void AppendValidated(std::u32string& text, char32_t character, const TextEditor::Rules& rules) {
    if (rules.Validate) character = rules.Validate(text, static_cast<int>(text.size()), character);
    if (character != Refused) text += character;
}

bool IsFull(std::size_t length, const TextEditor::Rules& rules) {
    return rules.CharacterLimit > 0 && length >= static_cast<std::size_t>(rules.CharacterLimit);
}

} // namespace

char32_t TextEditor::Validate(TextValidation validation, std::u32string_view text, int position, char32_t character) {
    const bool fitsInteger = IsDigit(character) || (character == U'-' && position == 0 && !Contains(text, U'-'));
    switch (validation) {
    case TextValidation::None: return character;
    case TextValidation::Integer: return AcceptIf(fitsInteger, character);
    case TextValidation::Float: return AcceptIf(fitsInteger || (character == U'.' && !Contains(text, U'.')), character);
    case TextValidation::Alphanumeric:
        return AcceptIf(IsDigit(character) || IsLower(character) || IsUpper(character), character);
    case TextValidation::Username:
        return IsUpper(character) ? character + CaseDistance
                                  : AcceptIf(IsDigit(character) || IsLower(character), character);
    case TextValidation::Name: return ValidateName(text, static_cast<std::size_t>(position), character);
    case TextValidation::Filename: return AcceptIf(!Contains(U"\t\n\"*/:;<>\\^`|", character), character);
    }
    return Refused;
}

// Refused characters are skipped and do not count towards the limit: "1a234" as an integer with a
// limit of 3 gives "123".
std::u32string TextEditor::Validate(std::u32string_view text, const Rules& rules) {
    std::u32string accepted;
    for (const char32_t character : text) {
        if (IsFull(accepted.size(), rules)) break;
        AppendValidated(accepted, character, rules);
    }
    return accepted;
}

void TextEditor::SetText(std::u32string text) {
    _text = std::move(text);
    _start = _caret = Length();
}

void TextEditor::Select(int start, int caret) {
    _start = std::clamp(start, 0, Length());
    _caret = std::clamp(caret, 0, Length());
}

void TextEditor::Step(int direction, bool byWord, bool extendSelection) {
    // A plain arrow key only collapses a selection: from 2 to 5, left goes to 2 and right to 5. By
    // word, the move starts at the caret.
    if (HasSelection() && !extendSelection && !byWord)
        MoveTo(direction < 0 ? std::min(_start, _caret) : std::max(_start, _caret), false);
    else
        MoveTo(Neighbour(direction, byWord), extendSelection);
}

void TextEditor::SelectWordAt(int position) {
    Select(position, position);
    while (IsInWord(_start - 1)) --_start;
    while (IsInWord(_caret)) ++_caret;
}

// The selection may run backwards, hence the smaller end. The view points into _text and ends with
// its next change.
std::u32string_view TextEditor::LeftText() const {
    return std::u32string_view(_text).substr(0, static_cast<std::size_t>(std::min(_start, _caret)));
}

std::u32string_view TextEditor::RightText() const {
    return std::u32string_view(_text).substr(static_cast<std::size_t>(std::max(_start, _caret)));
}

std::u32string_view TextEditor::SelectedText() const {
    return std::u32string_view(_text).substr(LeftText().size(), static_cast<std::size_t>(std::abs(_caret - _start)));
}

void TextEditor::Insert(std::u32string_view typed, const Rules& rules) {
    std::u32string text(LeftText());
    const std::u32string right(RightText());
    // The left text already lacks the selection, so a first backspace has nothing more to erase:
    // "ab[cd]ef" becomes "abef", not "aef".
    bool erasesSelection = HasSelection();
    for (const char32_t character : typed) {
        if (character != U'\b') {
            // The text to the right counts too, so typing cannot push the tail over the limit.
            if (IsFull(text.size() + right.size(), rules)) break;
            AppendValidated(text, character, rules);
        } else if (!erasesSelection && !text.empty()) {
            text.pop_back();
        }
        erasesSelection = false;
    }
    _start = _caret = static_cast<int>(text.size());
    // The tail is checked again behind its new beginning: a point typed before "1.5" in a float
    // field gives ".15".
    for (const char32_t character : right) AppendValidated(text, character, rules);
    _text = std::move(text);
}

void TextEditor::Erase(int direction, bool byWord) {
    // At an edge the clamped move selects nothing, and nothing is erased. Direction 0 suits a
    // caller that only wants a selection removed.
    if (!HasSelection()) MoveTo(Neighbour(direction, byWord), true);
    Insert({}, {});
}

// By word, separators are skipped first and then the word: in "foo bar" left goes from 7 to 4,
// then to 0.
int TextEditor::Neighbour(int direction, bool byWord) const {
    if (!byWord) return _caret + direction;
    const int ahead = direction < 0 ? -1 : 0;
    const int end = direction < 0 ? 0 : Length();
    int position = _caret;
    while (position != end && !IsInWord(position + ahead)) position += direction;
    while (IsInWord(position + ahead)) position += direction;
    return position;
}

// The range check also stops the word loops at both ends of the text.
bool TextEditor::IsInWord(int index) const {
    return index >= 0 && index < Length() && !Contains(U" \t\n.,;:!?/()[]\"", _text[static_cast<std::size_t>(index)]);
}

} // namespace Tarvish
