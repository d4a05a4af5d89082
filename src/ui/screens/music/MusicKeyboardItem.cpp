/*
 * Two independent flags, held and chosen, decide the key's colour: either one alone gives the
 * pressed look, and both must be off before the resting colour returns.
 */
#include "ui/screens/music/MusicKeyboardItem.h"

#include "audio/music/MusicManager.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(MusicKeyboardItem, _face, _midiLabel, _unpressColor, _pressColor);

void MusicKeyboardItem::Initialize(int midi) {
    _midi = midi;
    if (_midiLabel) _midiLabel->SetText(MusicManager::GetNoteName(midi, false, true).value_or(""));
    ResetState();
}

void MusicKeyboardItem::Press(bool press) {
    // The exchange stores the new state and hands back the old one, so a repeated call with the
    // same value repaints nothing.
    if (std::exchange(_isPress, press) != press) RefershState();
}

void MusicKeyboardItem::Select(bool select) {
    if (std::exchange(_isSelect, select) != select) RefershState();
}

void MusicKeyboardItem::ResetState() {
    _isPress = false;
    _isSelect = false;
    RefershState();
}

void MusicKeyboardItem::RefershState() {
    _face->SetColor(_isPress || _isSelect ? _pressColor : _unpressColor);
}

} // namespace Tarvish
