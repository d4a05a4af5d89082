/*
 * Holds the notes of two dance songs and hands them out as a stack with the earliest on top. The
 * editing methods change the lists in place and leave their order to Sort; FillData orders its own
 * copy of pointers and works on unsorted lists too.
 */
#include "logic/minigames/MiniGameDanceAsset.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvish {

namespace {

bool ByTime(const DanceNoteData& a, const DanceNoteData& b) {
    return a.TimeKey < b.TimeKey;
}

} // namespace

const std::vector<DanceNoteData>& MiniGameDanceAsset::MusicNameToList(std::string_view musicName) const {
    if (musicName == FirstMusicName) return MiniGame01Notes;
    if (musicName == SecondMusicName) return MiniGame02Notes;
    throw std::invalid_argument("invalid music selected");
}

std::vector<DanceNoteData>& MiniGameDanceAsset::MutableList(std::string_view musicName) {
    // Casting const away is allowed here because this method is itself not const, so the list
    // belongs to a modifiable object.
    return const_cast<std::vector<DanceNoteData>&>(MusicNameToList(musicName));
}

void MiniGameDanceAsset::FillData(std::string_view musicName, NoteStack& notes) const {
    notes = {};
    std::vector<const DanceNoteData*> ordered;
    for (const DanceNoteData& note : MusicNameToList(musicName)) ordered.push_back(&note);
    // Latest first, so the earliest is pushed last: times 3, 1, 2 are pushed as 3, 2, 1 and come
    // off as 1, 2, 3. The stack points into the note lists, so adding or sorting notes afterwards
    // invalidates it.
    std::ranges::stable_sort(ordered, [](const auto* a, const auto* b) { return a->TimeKey > b->TimeKey; });
    for (const DanceNoteData* note : ordered) notes.push(note);
}

int MiniGameDanceAsset::MusicNameToIndex(std::string_view musicName) const {
    const auto found = std::ranges::find(MusicNames, musicName);
    return found == MusicNames.end() ? -1 : static_cast<int>(found - MusicNames.begin());
}

void MiniGameDanceAsset::AddNote(std::string_view musicName, float timeKey) {
    // An empty name is ignored, whereas an unknown one throws in MusicNameToList.
    if (musicName.empty()) return;
    MutableList(musicName).push_back(
        {.TimeKey = timeKey, .TransitionTime = DefaultTransitionTime, .Pattern = DanceNoteData::Type::Dot});
}

void MiniGameDanceAsset::ModifyTime(float offset, std::string_view musicName) {
    if (musicName.empty()) return;
    for (DanceNoteData& note : MutableList(musicName)) note.TimeKey += offset;
}

void MiniGameDanceAsset::Sort() {
    std::ranges::stable_sort(MiniGame01Notes, ByTime);
    std::ranges::stable_sort(MiniGame02Notes, ByTime);
}

} // namespace Tarvish
