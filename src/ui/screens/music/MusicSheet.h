// The piano roll of the sheet editor: time to the right, a row for each key from 21 to 108, a bar for each note and
// the play guideline at the cursor. Only the bars in sight have widgets. It mirrors what the editor tells it and
// reports touches as ticks; it never changes the score.
#pragma once

#include "engine/base/Event.h"
#include "logic/music/Music.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

class MusicNote;
class MusicNoteEditor;
class MusicSheetBackground;
class Selectable;
class UIScrollView;

class MusicSheet : public Component {
    COMPONENT(MusicSheet, Component)

public:
    using Note = Logic::Music::Note;
    static constexpr int StartMargin = 30;
    static constexpr int TermWidth = 30;
    static constexpr int TemperedHeight = 20;
    static constexpr float BeatWidth = 480;

    Event<int, bool> GuidelineChanged;
    Event<Note> NoteSelected;

    void Init();
    void Set(std::shared_ptr<const Logic::Music::Music> music);
    void SetGuideLine(float timer, bool scrollSync);
    void UpdateMusicRunningTime();
    void BeginMakeNote(const Note& note);
    void FinishMakeNote(const Note& off);
    void RemoveNote(const Note& note);
    void AddNote(const Note& note, int length);
    void EditNote(const Note& note);
    void ClearEditNote();
    void SetViewMode(bool isFull);
    void SetScrollEnable(bool on);
    Vector3 GetNotePosition(const Note& note) const;
    MusicNoteEditor& NoteEditor() const { return *_noteEditor; }
    /// The bars that have widgets now.
    int VisibleNoteCount() const;
    float ScrollOffset() const;

private:
    struct NoteItem {
        Logic::Music::Note Note;
        int Length = 0;
        bool InVisiableArea = false;
        Ref<MusicNote> Object;
    };

    void OnAwake() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnChangeSize();
    void UpdateScrollBounds();
    void ScrollTo(float offset);
    void RevealOpeningNotes();
    void CenterRow(float row);
    void RevealRow(float row);
    void RefershNoteWidgets();
    MusicNote* PopNoteObject();
    void PushNoteObject(MusicNote* note);
    void PlaceNote(MusicNote& widget, const Note& note, int length) const;
    void OnClickMusicNote(MusicNote& note);
    void OnClickSheet();
    void MoveToPlayHandleToCurrentTouch(bool stop);
    float VisibleWidth() const;
    float RowsHeight() const;

    Link<MusicNote> _noteBase;
    Link<Node> _sheetMain;
    Link<UIScrollView> _scrollView;
    Link<Node> _noteContainer;
    Link<MusicNoteEditor> _noteEditor;
    Link<MusicSheetBackground> _background;
    Link<UIWidget> _playGuideLine;
    Link<Node> _playGuideLineHandle;
    Link<Selectable> _viewModeToggleButton;
    Link<UIWidget> _widget;

    std::shared_ptr<const Logic::Music::Music> _music;
    float _guidelineTimer = 0;
    std::optional<float> _offset;
    glm::ivec2 _size{};
    float _tickWidth = 2.5f;
    float _limitWidth = 0;
    float _scrollMargin = 0;
    /// The rows' height that the scroll bounds were last built for.
    float _boundsHeight = -1;
    std::deque<Ref<MusicNote>> _notePool;
    std::map<int, Ref<MusicNote>> _makingNoteList;
    std::vector<NoteItem> _items;
    bool _isDirtyVisibleNotes = false;
    bool _isFullViewer = true;
    bool _isInit = false;
    bool _isRevealPending = false;
};

} // namespace Tarvish
