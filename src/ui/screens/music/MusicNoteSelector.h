// A short list that opens where several notes sound at the cursor: it names them, highest first, and reports the one
// the player picks.
#pragma once

#include "engine/base/Event.h"
#include "logic/music/Music.h"
#include "ui/toolkit/ListObjectPool.h"

#include <vector>

namespace Tarvish {

class MusicNoteSelector : public Component {
    COMPONENT(MusicNoteSelector, Component)

public:
    Event<Logic::Music::Note> NoteSelected;

    void Clear() { _notes.clear(); }
    void Add(const Logic::Music::Note& note) { _notes.push_back(note); }
    void Show();
    void Hide();
    bool IsShown() const { return _isShow; }

private:
    void OnStart() override;
    void OnDisable() override;
    void OnClickItem(Node* item);

    ListObjectPool<Node> _items;
    std::vector<Logic::Music::Note> _notes;
    bool _isShow = false;
    bool _isInit = false;
};

} // namespace Tarvish
