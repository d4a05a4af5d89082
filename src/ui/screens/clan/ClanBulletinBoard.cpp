/*
 * Keeps the accepted text apart from what is being typed: SetText changes the stored text and its
 * display, while the editor works on its own copy. Send checks the limit, stores the typed text
 * and then calls the owner, which can read it through Text.
 */
#include "ui/screens/clan/ClanBulletinBoard.h"

#include "core/text/L10N.h"
#include "core/text/Utf8.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanBulletinBoard, _contentsContainer, _mainTextContainer, _mainTextLabel, _defaultTextLabel,
                 _editorContainer, _editorInput, _wordLimitLabel, _sendButton, _editorButton);

void ClanBulletinBoard::Init(const std::string& defaultText, int wordLimit, std::function<void()> sendButtonClicked,
                             bool isLineBreakable) {
    // Init may be called again with other settings; the handlers are added only the first time, so
    // that one click does not act twice.
    if (!std::exchange(_isInit, true)) {
        _editorButton->Clicked.Add(this, [this] { SetEditMode(!_isEditing); });
        _editorInput->OnChange.Add(this, &ClanBulletinBoard::RefreshCounter);
        _sendButton->Clicked.Add(this, &ClanBulletinBoard::Send);
    }
    _editorInput->SetDefaultText(defaultText);
    _wordLimit = wordLimit;
    _sendButtonClicked = std::move(sendButtonClicked);
    _isLineBreakable = isLineBreakable;
    SetEditMode(false);
}

void ClanBulletinBoard::SetText(const std::string& value) {
    _text = value;
    // Each line break character becomes one space, so the length stays the same and "\r\n" gives
    // two spaces.
    if (!_isLineBreakable) std::ranges::replace_if(_text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    // Another member wrote it: it carries no markup.
    _mainTextLabel->SetText(EscapeMarkup(_text));
    _mainTextContainer->SetActive(!_text.empty());
    _defaultTextLabel->SetActive(_text.empty());
}

void ClanBulletinBoard::SetEditMode(bool editMode) {
    if (editMode) {
        // Editing starts from the stored text, so anything typed earlier and not sent is dropped.
        _editorInput->SetValue(_text, false);
        RefreshCounter();
    }
    _isEditing = editMode;
    _wordLimitLabel->GetNode()->SetActive(editMode);
    _editorContainer->SetActive(editMode);
    _contentsContainer->SetActive(!editMode);
}

// False means that the step back was used up by closing the editor.
bool ClanBulletinBoard::Back() {
    if (!_isEditing) return true;
    SetEditMode(false);
    return false;
}

void ClanBulletinBoard::SetEditable(bool editable) {
    _editorButton->GetNode()->SetActive(editable);
    // Losing the right to edit also closes an open editor, without storing its text.
    if (!editable && _isEditing) SetEditMode(false);
}

void ClanBulletinBoard::RefreshCounter() {
    // Counts characters, not bytes. With a limit of 100, a text of 100 is still accepted and 101
    // shows the alert colour.
    const int length = static_cast<int>(Utf8::Length(_editorInput->GetValue()));
    const char* format = length == 0 ? "{0}/{1}" : length > _wordLimit ? "<alert>{0}</alert>/{1}" : "<em>{0}</em>/{1}";
    _wordLimitLabel->SetText(L10N::T::Format(format, length, _wordLimit));
}

void ClanBulletinBoard::Send() {
    if (!_isEditing) return;
    const std::string& typed = _editorInput->GetValue();
    if (static_cast<int>(Utf8::Length(typed)) > _wordLimit) return;
    // Stored before the callback, so that the owner finds the new text. The edit mode is not left
    // here.
    SetText(typed);
    if (_sendButtonClicked) _sendButtonClicked();
}

} // namespace Tarvish::UI
