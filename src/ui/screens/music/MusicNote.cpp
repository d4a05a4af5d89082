/*
 * Keeps its own copy of the note and writes the pitch's name on the bar, or leaves it blank when
 * the pitch has none.
 */
#include "ui/screens/music/MusicNote.h"

#include "audio/music/MusicManager.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(MusicNote, _label, _bgSprite);

void MusicNote::Set(const Logic::Music::Note& note) {
    _note = note;
    _label->SetText(MusicManager::GetNoteName(note.Midi, true, false).value_or(""));
}

} // namespace Tarvish
