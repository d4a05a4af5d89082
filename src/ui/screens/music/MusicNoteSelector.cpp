/*
 * Shows the held notes as a column of rows and raises NoteSelected with the note behind a clicked
 * row. A click finds its note by counting rows, so the notes must keep their order from Show until
 * the click.
 */
#include "ui/screens/music/MusicNoteSelector.h"

#include "audio/music/MusicManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(MusicNoteSelector, _items);

void MusicNoteSelector::OnStart() {
    if (!_isShow) GetNode()->SetActive(false);
}

void MusicNoteSelector::OnDisable() {
    // Keeps the flag true to the node when something other than Hide switches it off.
    _isShow = false;
}

void MusicNoteSelector::Show() {
    // The item handler is registered only on the first showing.
    if (!std::exchange(_isInit, true)) {
        _items.Init({this, [this](Node* item) {
                         PointerEvents::Get(item)->Clicked.Add(this, &MusicNoteSelector::OnClickItem);
                     }});
    }
    // Highest pitch first; notes of equal pitch keep their order.
    std::ranges::stable_sort(_notes, std::greater{}, &Logic::Music::Note::Midi);
    _items.BeginLoad();
    for (const auto& note : _notes) {
        Node* item = _items.GetNext();
        if (auto* label = item->GetInChildren<UILabel>(Inactive::Include))
            label->SetText(MusicManager::GetNoteName(note.Midi, true, false).value_or(""));
    }
    _items.EndLoad();
    auto* widget = GetNode()->Get<UIWidget>();
    float top = widget->LocalBox().Max.y;
    for (Node* item : _items) {
        auto* row = item->Get<UIWidget>();
        // Each row is placed by its centre: from a top of 100, rows 40 high sit at 80 and 40.
        item->SetLocalPosition({item->LocalPosition().x, top - static_cast<float>(row->Height()) / 2, 0});
        top -= static_cast<float>(row->Height());
    }
    // What top has descended is the sum of the row heights, 80 for those two rows.
    widget->SetDimensions(widget->Width(), static_cast<int>(widget->LocalBox().Max.y - top));
    UIUtility::UpdateAnchors(GetNode());
    _isShow = true;
    GetNode()->SetActive(true);
}

void MusicNoteSelector::Hide() {
    if (!_isShow) return;
    _isShow = false;
    GetNode()->SetActive(false);
}

void MusicNoteSelector::OnClickItem(Node* item) {
    int index = 0;
    for (Node* active : _items) {
        if (active == item) return NoteSelected.Raise(_notes[static_cast<std::size_t>(index)]);
        ++index;
    }
}

} // namespace Tarvish
