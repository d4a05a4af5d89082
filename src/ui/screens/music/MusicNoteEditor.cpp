/*
 * Keeps a pending start and end beside the note's stored entries, so that dragging changes only
 * the overlay and never the sheet. A press records the touch point and ticks, each drag works out
 * new ticks from that record and clamps them, and UpdatePosition draws the result. FinishEdit,
 * reached through Show and Hide, compares the pending ticks with the stored ones and raises
 * Changed for the listener to apply.
 */
#include "ui/screens/music/MusicNoteEditor.h"

#include "audio/music/MusicManager.h"
#include "logic/music/SheetEditing.h"
#include "render/camera/MainCamera.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/Pointer.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(MusicNoteEditor, _leftButton, _rightButton, _nameLabel);

namespace {

namespace Editing = Logic::Music::SheetEditing;
constexpr float TermWidth = 30;
constexpr float BeatWidth = 480;

} // namespace

void MusicNoteEditor::OnStart() {
    UIWidget::OnStart();
    auto* left = PointerEvents::Get(_leftButton);
    left->Pressed.Add(this, [this](Node*, bool pressed) { OnPressLeftButton(pressed); });
    left->Dragged.Add(this, [this](Node*, Vector2) { OnDragLeftButton(); });
    auto* right = PointerEvents::Get(_rightButton);
    right->Pressed.Add(this, [this](Node*, bool pressed) { OnPressRightButton(pressed); });
    right->Dragged.Add(this, [this](Node*, Vector2) { OnDragRightButton(); });
    // Show may have run before the start; hiding the node then would undo it.
    if (!_isShow) GetNode()->SetActive(false);
}

void MusicNoteEditor::Show(std::shared_ptr<const Logic::Music::Music> music, const Note& note, Vector3 position) {
    // Choosing the same note again must not reset an edit in progress.
    if (_isShow && _begin.Midi == note.Midi && _begin.Tick == note.Tick) return;
    // Looked up before FinishEdit, whose listeners may change the sheet while they apply the
    // previous note's edit.
    const Note end = Editing::EndOf(*music, note);
    FinishEdit();
    _isShow = true;
    _music = std::move(music);
    _begin = note;
    _end = end;
    _changeBegin = note.Tick;
    _changeEnd = end.Tick;
    // The cached limits belong to the previous note.
    _isDirtyMinTick = _isDirtyMaxTick = true;
    // With a Division of 96 a tick is 480 / 96 = 5 units wide. The lower bound of 1 keeps a zero
    // Division from dividing by zero.
    _tickWidth = BeatWidth / static_cast<float>(std::max(1, _music->Division));
    _nameLabel->SetText(MusicManager::GetNoteName(note.Midi, true, false).value_or(""));
    GetNode()->SetActive(true);
    _basePosition = position;
    UpdatePosition();
}

void MusicNoteEditor::Hide() {
    if (!_isShow) return;
    FinishEdit();
    _isShow = false;
    GetNode()->SetActive(false);
}

std::optional<Logic::Music::Note> MusicNoteEditor::Current() const {
    return _isShow ? std::optional(_begin) : std::nullopt;
}

// Reports nothing when neither tick changed. A collapsed note is reported as -1 for both ticks,
// which tells the listener to delete it.
void MusicNoteEditor::FinishEdit() {
    if (!_isShow || !_music) return;
    const bool collapsed = _changeBegin >= _changeEnd;
    int beginTick = collapsed ? -1 : _changeBegin;
    int endTick = collapsed ? -1 : _changeEnd;
    // A span of more than one beat is reported without an end: with a Division of 480, 480 ticks
    // keep their end and 481 give -1.
    if (!collapsed && _changeEnd - _changeBegin > _music->Division) endTick = -1;
    if (beginTick == _begin.Tick && endTick == _end.Tick) return;
    // Copies are taken because the event needs the entries as they were, and the fields are
    // overwritten before it is raised.
    const Note begin = _begin;
    const Note end = _end;
    // Later commits of this showing start from what now stands.
    _begin.Tick = beginTick;
    _end.Tick = endTick;
    Changed.Raise(begin, beginTick, end, endTick);
}

// Called on release rather than during the drag, so a note squeezed to nothing can still be pulled
// open while it is held.
void MusicNoteEditor::CheckRemovedNote() {
    if (_isShow && _changeBegin >= _changeEnd) Hide();
}

void MusicNoteEditor::PutBack(int begin, int end) {
    _changeBegin = begin;
    _changeEnd = end;
    UpdatePosition();
}

// The start is held within one beat of the end and behind the neighbour's limit, where a negative
// limit means none. With Division 480, end 960 and limit 600, a wish for 500 gives max(500, 600) =
// 600. There is no upper clamp: passing the end is how a note is squeezed away.
void MusicNoteEditor::ChangeBegin(int tick) {
    int lower = _changeEnd - _music->Division;
    if (const int bound = GetMinTick(); bound >= 0) lower = std::max(bound, lower);
    _changeBegin = std::max(tick, lower);
}

// The mirror of ChangeBegin: only the upper side is clamped, so the end may fall to the start or
// before it.
void MusicNoteEditor::ChangeEnd(int tick) {
    int upper = _changeBegin + _music->Division;
    if (const int bound = GetMaxTick(); bound >= 0) upper = std::min(bound, upper);
    _changeEnd = std::min(tick, upper);
}

// Worked out on first use after Show and then kept, so that a drag does not search the sheet at
// each move.
int MusicNoteEditor::GetMinTick() {
    if (std::exchange(_isDirtyMinTick, false)) _minTick = Editing::MinTickOf(*_music, _begin);
    return _minTick;
}

int MusicNoteEditor::GetMaxTick() {
    if (std::exchange(_isDirtyMaxTick, false)) _maxTick = Editing::MaxTickOf(*_music, _end);
    return _maxTick;
}

void MusicNoteEditor::UpdatePosition() {
    // A collapsed note turns transparent but its node stays active, so the drag can go on and
    // bring it back.
    if (_changeBegin >= _changeEnd) {
        SetAlpha(0);
        return;
    }
    GetNode()->SetLocalPosition(_basePosition +
                                Vector3(static_cast<float>(_changeBegin - _begin.Tick) * _tickWidth, 0, 0));
    SetDimensions(static_cast<int>(std::lround(static_cast<float>(_changeEnd - _changeBegin) * _tickWidth)), Height());
    SetAlpha(1);
}

Vector3 MusicNoteEditor::TouchPosition() {
    return MainCamera::ScreenPosToTesselPos(EventCamera::LastEventPosition());
}

int MusicNoteEditor::DraggedTicks(Vector3 pressedAt) const {
    // Truncation goes toward zero, so both directions need a full term: 75 units make 2 terms, -75
    // make -2, and 29 make none.
    const float terms = std::trunc((TouchPosition().x - pressedAt.x) / TermWidth);
    return static_cast<int>(terms) * Editing::TickCountPerTerm(*_music);
}

void MusicNoteEditor::OnPress(bool pressed) {
    if (!_isShow) return;
    if (pressed) {
        _dragTouchPos = TouchPosition();
        // Drags count from these ticks rather than from the last move, so movement smaller than a
        // term is not lost between events.
        _dragBeginTick = _changeBegin;
        _dragEndTick = _changeEnd;
    } else if (Pointer::IsReleaseCancelled()) {
        PutBack(_dragBeginTick, _dragEndTick);
    } else {
        CheckRemovedNote();
    }
}

void MusicNoteEditor::OnDrag(Vector2) {
    if (!_isShow) return;
    const int change = DraggedTicks(_dragTouchPos);
    // The two ends are clamped separately, so a note pushed against its neighbour shortens. With
    // 100 to 200, a lower limit of 50 and a change of -80, it becomes 50 to 120.
    ChangeBegin(_dragBeginTick + change);
    ChangeEnd(_dragEndTick + change);
    UpdatePosition();
}

void MusicNoteEditor::OnPressLeftButton(bool pressed) {
    if (!_isShow) return;
    if (pressed) {
        _leftButtonTouchPos = TouchPosition();
        _leftButtonTouchedTick = _changeBegin;
    } else if (Pointer::IsReleaseCancelled()) {
        PutBack(_leftButtonTouchedTick, _changeEnd);
    } else {
        CheckRemovedNote();
    }
}

void MusicNoteEditor::OnDragLeftButton() {
    if (!_isShow) return;
    ChangeBegin(_leftButtonTouchedTick + DraggedTicks(_leftButtonTouchPos));
    UpdatePosition();
}

void MusicNoteEditor::OnPressRightButton(bool pressed) {
    if (!_isShow) return;
    if (pressed) {
        _rightButtonTouchPos = TouchPosition();
        _rightButtonTouchedTick = _changeEnd;
    } else if (Pointer::IsReleaseCancelled()) {
        PutBack(_changeBegin, _rightButtonTouchedTick);
    } else {
        CheckRemovedNote();
    }
}

void MusicNoteEditor::OnDragRightButton() {
    if (!_isShow) return;
    ChangeEnd(_rightButtonTouchedTick + DraggedTicks(_rightButtonTouchPos));
    UpdatePosition();
}

} // namespace Tarvish
