/*
 * Lays a score out as bars in a scroll view and keeps bars, grid and guide line in step with the
 * scroll offset. Set, AddNote and EditNote only mark the widgets stale; the next OnLateUpdate
 * hands out or takes back pooled bars for the ticks in sight. A note being recorded keeps its bar
 * in a separate list, keyed by pitch, until FinishMakeNote hands it over to the items. Touches go
 * the other way: they are raised as events, and MusicSheetEditor answers by calling SetGuideLine
 * or EditNote. BeginMakeNote reads the score, so Set must have given one before.
 */
#include "ui/screens/music/MusicSheet.h"

#include "logic/music/SheetEditing.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/music/MusicNote.h"
#include "ui/screens/music/MusicNoteEditor.h"
#include "ui/screens/music/MusicSheetBackground.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(MusicSheet, _noteBase, _sheetMain, _scrollView, _noteContainer, _noteEditor, _background,
                 _playGuideLine, _playGuideLineHandle, _viewModeToggleButton, _widget);

namespace {

namespace Editing = Logic::Music::SheetEditing;
constexpr int LowestRow = Logic::Music::Limits::NoteMin;
// Half of 87 rows of 20 units. It puts the lower edge of the lowest row at -870, where
// MusicSheetBackground starts its grid; changing one without the other would slide the bars off
// the stripes.
constexpr float RowsOffset = 870;
constexpr float FullHeight = 1780;
constexpr float ScrollMarginShare = 0.3f;
constexpr float GuideLineInset = 70;
constexpr float ToggleRow = 20;

} // namespace

void MusicSheet::Init() {
    if (std::exchange(_isInit, true)) return;
    _noteBase->GetNode()->SetActive(false);
    _widget->AddOnChange(this, [this] { OnChangeSize(); });
    OnChangeSize();
}

void MusicSheet::OnAwake() {
    _background->Init(StartMargin, TermWidth, TemperedHeight, Editing::TermCountPerGroup);
    PointerEvents::Get(_sheetMain)->Clicked.Add(this, [this](Node*) { OnClickSheet(); });
    auto* handle = PointerEvents::Get(_playGuideLineHandle);
    handle->Dragged.Add(this, [this](Node*, Vector2) { MoveToPlayHandleToCurrentTouch(false); });
    // A press only closes the note editor. Dragging reports ticks with stop false, and letting go
    // reports a last one with stop true, on which MusicSheetEditor selects the notes under the
    // cursor.
    handle->Pressed.Add(this, [this](Node*, bool pressed) {
        if (pressed)
            ClearEditNote();
        else
            MoveToPlayHandleToCurrentTouch(true);
    });
    _viewModeToggleButton->Clicked.Add(this, [this] { SetViewMode(!_isFullViewer); });
    SetViewMode(true);
}

void MusicSheet::OnEnable() {
    _background->SetOffset({});
}

float MusicSheet::VisibleWidth() const {
    return static_cast<float>(_widget->Width());
}

// The clip region holds its centre in x and its width in z, so a centre of 700 and a width of 1000
// give an offset of 200.
float MusicSheet::ScrollOffset() const {
    const Vector4 region = _scrollView->Panel()->FinalClipRegion();
    return region.x - region.z / 2;
}

// The content moves against the offset: going from 100 to 250 moves it by -150. Nothing is clamped
// here, so callers pass an offset that fits the bounds or widen the bounds first.
void MusicSheet::ScrollTo(float offset) {
    _scrollView->MoveRelative({ScrollOffset() - offset, 0, 0});
}

// The result is in the note container's own units, before the compact view's scale. With a lowest
// key of 21, key 60 lies at (39 + 0.5) * 20 - 870 = -80, the middle of its row.
Vector3 MusicSheet::GetNotePosition(const Note& note) const {
    return {static_cast<float>(StartMargin) + static_cast<float>(note.Tick) * _tickWidth,
            (static_cast<float>(note.Midi - LowestRow) + 0.5f) * TemperedHeight - RowsOffset, 0};
}

void MusicSheet::Set(std::shared_ptr<const Logic::Music::Music> music) {
    _music = std::move(music);
    // UpdateMusicRunningTime never narrows the sheet, so without this reset a short piece would
    // keep the width of a longer one before it.
    _limitWidth = 0;
    // Bars go back to the pool before the lists are cleared; otherwise they would stay active on
    // the sheet with nothing left to hide them.
    for (NoteItem& item : _items) {
        if (item.InVisiableArea && item.Object) PushNoteObject(item.Object.Get());
    }
    _items.clear();
    for (auto& [pitch, bar] : _makingNoteList) {
        if (bar) PushNoteObject(bar.Get());
    }
    _makingNoteList.clear();
    _tickWidth = BeatWidth / static_cast<float>(std::max(1, _music ? _music->Division : 1));
    if (_music) {
        for (const auto& [note, length] : Editing::PairNotes(*_music)) _items.push_back({note, length});
    }
    UpdateMusicRunningTime();
    _scrollView->SetDragAmount(0, 0.5f, true);
    // With no remembered offset the next OnLateUpdate cannot find the view unmoved, so it places
    // grid, guide line and bars anew. The reveal waits for that call too, when the layout has its
    // size.
    _offset.reset();
    _isDirtyVisibleNotes = true;
    _isRevealPending = true;
}

void MusicSheet::RevealOpeningNotes() {
    if (_items.empty()) return;
    // An imported piece may open on a silence, and lie above or below the middle rows: the view comes to its first
    // notes, the first of them where the cursor's view would follow it while playing.
    const Note first = std::ranges::min(_items, {}, [](const NoteItem& item) { return item.Note.Tick; }).Note;
    const float firstX = static_cast<float>(StartMargin) + static_cast<float>(first.Tick) * _tickWidth;
    float offset = 0;
    // A first note that already lies left of the right margin leaves the view at the start. With a
    // view of 1000 and a margin of 300, one at 1500 scrolls to 1200 and so stands 300 from the
    // left edge, if the sheet is wide enough.
    if (firstX > VisibleWidth() - _scrollMargin) {
        offset = std::clamp(firstX - _scrollMargin, 0.0f, std::max(0.0f, _limitWidth - VisibleWidth()));
        ScrollTo(offset);
    }
    if (!_isFullViewer) return;
    const float lastTick = (offset + VisibleWidth() - static_cast<float>(StartMargin)) / _tickWidth;
    Note low = first;
    Note high = first;
    // Only notes that start between the first one and the right edge of the view count, so a far
    // later high passage does not pull the view away from the opening.
    for (const NoteItem& item : _items) {
        if (item.Note.Tick < first.Tick || static_cast<float>(item.Note.Tick) > lastTick) continue;
        if (item.Note.Midi < low.Midi) low = item.Note;
        if (item.Note.Midi > high.Midi) high = item.Note;
    }
    CenterRow((GetNotePosition(low).y + GetNotePosition(high).y) / 2);
}

// Row positions are unscaled, so this fits the full view only; both callers check for it.
void MusicSheet::CenterRow(float row) {
    _scrollView->MoveRelative({0, _scrollView->Panel()->FinalClipRegion().y - row, 0});
    _scrollView->RestrictWithinBounds(true, false, true);
}

void MusicSheet::RevealRow(float row) {
    // The view moves only as far as brings the row, and one row beyond it, inside; a row in sight leaves it still.
    const Vector4 clip = _scrollView->Panel()->FinalClipRegion();
    // Reach is how far from the view's centre a row may lie. In a view 600 high it is 270: a row
    // 350 above the centre is clamped to 270 and the content moves by -80, while a row 200 above
    // is unchanged by the clamp and nothing moves. The zero floor keeps the clamp's limits in
    // order in a very low view.
    const float reach = clip.w / 2 - 1.5f * TemperedHeight;
    const float shift = std::clamp(row - clip.y, -std::max(0.0f, reach), std::max(0.0f, reach));
    if (row - clip.y == shift) return;
    _scrollView->MoveRelative({0, shift - (row - clip.y), 0});
    _scrollView->RestrictWithinBounds(true, false, true);
}

void MusicSheet::UpdateMusicRunningTime() {
    float width = VisibleWidth();
    if (_music && !_music->Notes.empty()) {
        const auto beats = std::ceil(static_cast<float>(_music->GetLastTick()) / static_cast<float>(_music->Division));
        // One beat of room is left after the last, partly filled one: a last tick of 1000 at 480
        // ticks a beat rounds up to 3 beats, and 4 * 480 makes 1920. The old width is the floor,
        // so the sheet does not shrink while it is being recorded or edited.
        width = std::max(_limitWidth, (beats + 1) * BeatWidth);
    }
    if (width < _limitWidth) return;
    _limitWidth = width;
    UpdateScrollBounds();
}

float MusicSheet::RowsHeight() const {
    // The rows stand in the view, under the strip along the top that holds the cursor's handle.
    return _scrollView->Panel()->FinalClipRegion().w;
}

void MusicSheet::UpdateScrollBounds() {
    const float visibleHeight = RowsHeight();
    _boundsHeight = visibleHeight;
    float height = std::max(visibleHeight, FullHeight);
    float scale = 1;
    if (!_isFullViewer) {
        // The compact view squeezes the rows into the height left under the toggle: for a view 600
        // high the scale is 580 / 1780, about 0.33. The bounds then take the height of 580, so
        // there is nothing to scroll vertically.
        scale = std::max(0.0f, visibleHeight - ToggleRow) / std::max(visibleHeight, FullHeight);
        height = visibleHeight - ToggleRow;
    }
    _noteContainer->SetLocalScale({1, scale, 1});
    // A grid among the notes is scaled with them, and only once.
    Node* grid = _background->GetNode();
    if (!grid->IsUnder(_noteContainer.Get())) grid->SetLocalScale({1, scale, 1});
    _scrollView->SetFixedBounds(Bounds::Around({_limitWidth / 2, 0, 0}, {_limitWidth, height, 0}));
    _scrollView->UpdateScrollbars(true);
}

void MusicSheet::SetViewMode(bool isFull) {
    // Read before the bounds change, because SetDragAmount below also sends the horizontal
    // position to the start and the old one would be lost.
    const float offset = ScrollOffset();
    _isFullViewer = isFull;
    _viewModeToggleButton->SetSelected(isFull);
    UpdateScrollBounds();
    // The rows come back to their middle, and the time in view stays.
    _scrollView->SetDragAmount(0, 0.5f, true);
    ScrollTo(offset);
    _isDirtyVisibleNotes = true;
}

void MusicSheet::SetScrollEnable(bool on) {
    _scrollView->SetEnabled(on);
}

void MusicSheet::OnChangeSize() {
    const glm::ivec2 size{_widget->Width(), _widget->Height()};
    if (size == _size) return;
    _size = size;
    _scrollMargin = static_cast<float>(size.x) * ScrollMarginShare;
    _playGuideLine->SetDimensions(_playGuideLine->Width(), std::max(2, size.y - static_cast<int>(GuideLineInset)));
    UpdateMusicRunningTime();
}

// The timer is kept even when the line is hidden, since OnLateUpdate draws the line again from it
// after each scroll. A negative timer or a missing score hides the line.
void MusicSheet::SetGuideLine(float timer, bool scrollSync) {
    _guidelineTimer = timer;
    if (timer < 0 || !_music) {
        _playGuideLine->GetNode()->SetActive(false);
        return;
    }
    _playGuideLine->GetNode()->SetActive(true);
    // Units per second: with a tick 1 unit wide and lasting 1/960 of a second, the line runs 960
    // units a second. The small floor keeps a tick without duration from dividing by zero.
    const float speed = _tickWidth / std::max(_music->TickToTimer(1), 1e-6f);
    const float contentX = static_cast<float>(StartMargin) + speed * timer;
    const float offset = ScrollOffset();
    float guideX = contentX - offset;
    const float width = VisibleWidth();
    if (scrollSync) {
        std::optional<float> target;
        // The line is kept between the two margins. With a width of 1000, a margin of 300 and an
        // offset of 100, a line at 750 scrolls the view to 150 and then stands at 700. On the left
        // the offset stops at 0, so near the start the line may enter the margin.
        if (offset > 0 && guideX < _scrollMargin) {
            target = std::max(0.0f, offset - (_scrollMargin - guideX));
        } else if (guideX > width - _scrollMargin) {
            target = offset + guideX - (width - _scrollMargin);
            // Recording runs past the end of the sheet, so the bounds are widened before the
            // scroll that needs them.
            if (*target > _limitWidth - width) {
                _limitWidth = *target + width;
                UpdateScrollBounds();
            }
        }
        if (target) {
            ScrollTo(*target);
            guideX -= *target - offset;
        }
    }
    // The bars of held keys grow with the cursor, from their start tick to the timer, and are at
    // least 2 wide so that a fresh one shows.
    for (auto& [pitch, bar] : _makingNoteList) {
        if (!bar) continue;
        const float grown = speed * (timer - _music->TickToTimer(bar->Note().Tick));
        bar->SetDimensions(std::max(2, static_cast<int>(std::lround(grown))), bar->Height());
    }
    // The line is placed relative to the view and not to the content, so it has to be set again
    // whenever the view scrolls.
    _playGuideLine->GetNode()->SetLocalPosition({_widget->LocalBox().Min.x + guideX, 0, 0});
}

void MusicSheet::OnLateUpdate() {
    // After the layout has settled, so that the view's height is known: the compact rows fit the view as it is now.
    if (RowsHeight() != _boundsHeight) UpdateScrollBounds();
    if (std::exchange(_isRevealPending, false)) RevealOpeningNotes();
    const float offset = ScrollOffset();
    // The redraw after a scroll passes scrollSync as false; with true, the line would pull the
    // view back from where the player has just dragged it.
    if (!_offset || *_offset != offset) {
        _offset = offset;
        _background->SetOffset({offset, 0});
        SetGuideLine(_guidelineTimer, false);
        RefershNoteWidgets();
    } else if (_isDirtyVisibleNotes) {
        RefershNoteWidgets();
    }
}

void MusicSheet::RefershNoteWidgets() {
    _isDirtyVisibleNotes = false;
    const float offset = _offset.value_or(0);
    // Ticks in sight. At 1 unit a tick, an offset of 1000 and a width of 1000 they are 970 to
    // 2000: a note from 900 to 960 is outside, one from 900 to 980 keeps its bar. The right side
    // leaves out the start margin and so reaches a little beyond the edge.
    const auto first = static_cast<int>(std::floor((offset - StartMargin) / _tickWidth));
    const auto last = static_cast<int>(std::ceil((offset + VisibleWidth()) / _tickWidth));
    const auto editing = _noteEditor->Current();
    for (NoteItem& item : _items) {
        const bool outside = item.Note.Tick > last || item.Note.Tick + item.Length < first;
        if (!outside && !item.InVisiableArea) {
            MusicNote* widget = PopNoteObject();
            PlaceNote(*widget, item.Note, item.Length);
            item.Object = widget;
            item.InVisiableArea = true;
        } else if (outside && item.InVisiableArea) {
            if (item.Object) PushNoteObject(item.Object.Get());
            item.Object = nullptr;
            item.InVisiableArea = false;
        }
        if (item.InVisiableArea && item.Object) {
            // The bar of the note being edited turns transparent but keeps its widget, so it still
            // counts as visible and comes back with a change of alpha alone.
            const bool edited = editing && editing->Midi == item.Note.Midi && editing->Tick == item.Note.Tick;
            item.Object->SetAlpha(edited ? 0 : 1);
        }
    }
}

void MusicSheet::PlaceNote(MusicNote& widget, const Note& note, int length) const {
    widget.Set(note);
    widget.GetNode()->SetLocalPosition(GetNotePosition(note));
    widget.SetDimensions(std::max(2, static_cast<int>(std::lround(static_cast<float>(length) * _tickWidth))),
                         widget.Height());
}

// Pool entries whose widget is gone are dropped on the way. The click handler is added only to a
// new clone, so a reused bar does not report a touch twice, and alpha is reset because a bar may
// return to the pool while transparent.
MusicNote* MusicSheet::PopNoteObject() {
    MusicNote* note = nullptr;
    while (!note && !_notePool.empty()) {
        note = _notePool.front().Get();
        _notePool.pop_front();
    }
    if (!note) {
        Node* clone = _noteBase->GetNode()->Clone(_noteBase->GetNode()->Parent());
        note = clone->Get<MusicNote>();
        note->Clicked.Add(this, &MusicSheet::OnClickMusicNote);
    }
    note->GetNode()->SetActive(true);
    note->SetAlpha(1);
    return note;
}

// The caller must drop its own reference as well, or the same widget could serve two notes.
void MusicSheet::PushNoteObject(MusicNote* note) {
    note->GetNode()->SetActive(false);
    _notePool.emplace_back(note);
}

int MusicSheet::VisibleNoteCount() const {
    return static_cast<int>(std::ranges::count_if(_items, [](const NoteItem& item) { return item.InVisiableArea; }));
}

// One bar per pitch: a second call while the key's bar exists only stretches it to the new tick. A
// new bar starts one term wide, and SetGuideLine sizes it from then on.
void MusicSheet::BeginMakeNote(const Note& note) {
    const auto found = _makingNoteList.find(note.Midi);
    if (found != _makingNoteList.end() && found->second) {
        MusicNote& bar = *found->second;
        bar.SetDimensions(
            std::max(2, static_cast<int>(std::lround(static_cast<float>(note.Tick - bar.Note().Tick) * _tickWidth))),
            bar.Height());
        return;
    }
    MusicNote* bar = PopNoteObject();
    PlaceNote(*bar, note, Editing::TickCountPerTerm(*_music));
    _makingNoteList[note.Midi] = bar;
    // A note played on a key whose row lies above or below the view comes into it, where the player sees it grow.
    if (_isFullViewer) RevealRow(GetNotePosition(note).y);
}

void MusicSheet::FinishMakeNote(const Note& off) {
    const auto found = _makingNoteList.find(off.Midi);
    if (found == _makingNoteList.end()) return;
    // The reference is copied before the erase that destroys the one in the list. The widget then
    // goes on as the new item's bar, already marked visible, so the next refresh keeps it in place
    // or returns it to the pool.
    Ref<MusicNote> bar = found->second;
    _makingNoteList.erase(found);
    if (!bar) return;
    const int length = off.Tick - bar->Note().Tick;
    bar->SetDimensions(std::max(2, static_cast<int>(std::lround(static_cast<float>(length) * _tickWidth))),
                       bar->Height());
    _items.push_back({bar->Note(), length, true, bar});
    _isDirtyVisibleNotes = true;
}

// A bar is found by pitch and start tick alone, and a note without an item is ignored.
void MusicSheet::RemoveNote(const Note& note) {
    const auto found = std::ranges::find_if(
        _items, [&](const NoteItem& item) { return item.Note.Midi == note.Midi && item.Note.Tick == note.Tick; });
    if (found == _items.end()) return;
    if (found->InVisiableArea && found->Object) PushNoteObject(found->Object.Get());
    _items.erase(found);
}

void MusicSheet::AddNote(const Note& note, int length) {
    _items.push_back({note, length});
    _isDirtyVisibleNotes = true;
}

void MusicSheet::EditNote(const Note& note) {
    const auto found = std::ranges::find_if(_items, [&](const NoteItem& item) {
        return item.Note.On && item.Note.Midi == note.Midi && item.Note.Tick == note.Tick;
    });
    if (found == _items.end()) return;
    _noteEditor->Show(_music, found->Note, GetNotePosition(found->Note));
    if (_isFullViewer) {
        // The chosen note's row comes to the middle of the view, as far as the rows go.
        CenterRow(GetNotePosition(found->Note).y);
    }
    _isDirtyVisibleNotes = true;
}

void MusicSheet::ClearEditNote() {
    _noteEditor->Hide();
    _isDirtyVisibleNotes = true;
}

void MusicSheet::OnClickMusicNote(MusicNote& note) {
    NoteSelected.Raise(note.Note());
}

void MusicSheet::OnClickSheet() {
    MoveToPlayHandleToCurrentTouch(true);
}

void MusicSheet::MoveToPlayHandleToCurrentTouch(bool stop) {
    const Vector3 local = MainCamera::ScreenPosToTesselPos(EventCamera::LastEventPosition(), _sheetMain);
    const auto* area = _sheetMain->Get<UIWidget>();
    const float x = local.x - (area ? area->LocalBox().Min.x : 0);
    // Turns the touch into a tick: 400 from the left edge with an offset of 200 and 1 unit a tick
    // gives 400 + 200 - 30 = 570. The range ends one beat after the last tick, and without a score
    // it is 0. The line itself moves only when the listener answers.
    const double ticks = std::nearbyint((x + _offset.value_or(ScrollOffset()) - StartMargin) / _tickWidth);
    const int highest = _music ? _music->GetLastTick() + _music->Division : 0;
    GuidelineChanged.Raise(std::clamp(static_cast<int>(ticks), 0, highest), stop);
}

} // namespace Tarvish
