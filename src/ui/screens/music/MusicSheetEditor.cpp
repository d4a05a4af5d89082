/*
 * Runs the sheet editing screen: it owns the score being edited and turns keys, touches and popups
 * into changes of it. A change goes through SheetEditing first, and the edit that comes back tells
 * which bars the MusicSheet must drop or add. OnUpdate drives the cursor, either by the clock of a
 * running preview or by frame time while a key is held or recording is on, and SetGuideLine passes
 * each new position to sheet and keyboard. Two version counters track unsaved changes and decide
 * whether the play button saves or plays. Init wires the parts and must run before Set.
 */
#include "ui/screens/music/MusicSheetEditor.h"

#include "app/GameManager.h"
#include "core/files/AppData.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/popups/lists/StringSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/music/InstrumentSelector.h"
#include "ui/screens/music/MusicKeyboard.h"
#include "ui/screens/music/MusicNoteEditor.h"
#include "ui/screens/music/MusicNoteSelector.h"
#include "ui/screens/music/MusicSheet.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/text/UILabelStyleTable.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(MusicSheetEditor, _musicSheet, _keyboard, _titleEditButton, _nameLabel, _timerLabel, _tempoEditButton,
                 _tempoLabel, _instrumentSelector, _shareButton, _previewButton, _playButton, _noteSelector);

namespace {

namespace Editing = Logic::Music::SheetEditing;
using Logic::Music::Limits::LimitDuration;
using Logic::Music::Limits::LimitNoteCount;

constexpr int Velocity = 127;
// The sound asked for when a key goes down; FinishMakeNote stops it when the key is let go or the
// note has lasted a beat.
constexpr float HeldNoteSeconds = 1;
constexpr float NotePreviewSeconds = 1;
constexpr double PlayButtonLockSeconds = 1;
constexpr float MessageSeconds = 3;
constexpr int LowestBpm = 10;
constexpr int HighestBpm = 1000;
// Tempo is stored as microseconds per beat, so 120 BPM is 500,000. The same division converts both
// ways.
constexpr int MicrosecondsPerMinute = 60'000'000;
constexpr int NameLimit = 140;
constexpr std::array TempoChoices = {120, 100, 80};

/// The play button's; "연주" alone names the whole screen.
std::string PlayCaption() {
    return L10N::T::GetParticularString("악보", "연주");
}

bool IsOnline() {
    return GameManager::ClusterMode == ClusterMode::Online;
}

} // namespace

void MusicSheetEditor::Init() {
    if (std::exchange(_isinit, true)) return;
    _previewButton->Clicked.Add(this, [this] { PrivewPlayToggle(); });
    _previewButton->StateUpdated.Add(this, [this](Selectable& button, Selectable::State) {
        _previewButton->SetIcon(button.IsSelected() ? "img_pause" : "img_triangle_44");
    });
    _shareButton->Clicked.Add(this, &MusicSheetEditor::OnShareMusic);
    _playButton->Clicked.Add(this, &MusicSheetEditor::OnClickPlay);
    // A disabled button still reports clicks, which lets OnClickPlay and PrivewPlayToggle explain
    // why there is nothing to play.
    _playButton->CanClickWhenDisabled = true;
    _previewButton->CanClickWhenDisabled = true;
    _instrumentSelector->InstrumentChanged.Add(this, &MusicSheetEditor::OnSelectInstrument);
    _musicSheet->Init();
    _musicSheet->GuidelineChanged.Add(this, &MusicSheetEditor::OnChangeGuideline);
    _musicSheet->NoteSelected.Add(this, &MusicSheetEditor::SelectNote);
    _musicSheet->NoteEditor().Changed.Add(this, &MusicSheetEditor::OnChangeNoteTick);
    _noteSelector->NoteSelected.Add(this, &MusicSheetEditor::SelectNote);
    _keyboard->Init(Logic::Music::Limits::NoteMin, Logic::Music::Limits::NoteMax);
    _keyboard->KeyboardPressed.Add(this, &MusicSheetEditor::OnKeyboardPress);
    _keyboard->SpacePressed.Add(this, &MusicSheetEditor::OnSpacePress);
    PointerEvents::Get(_titleEditButton)->Clicked.Add(this, [this](Node*) { OnRename(); });
    PointerEvents::Get(_tempoEditButton->GetNode())->Clicked.Add(this, [this](Node*) { OnTempoEdit(); });
    // Nothing plays yet; the call puts buttons, scrolling and keyboard into their idle state.
    OnMusicStop();
}

void MusicSheetEditor::OnStart() {
    if (!MusicManager::HasInstance()) return;
    const auto& instruments = MusicManager::Instance()->GetInstruments();
    if (!instruments.empty()) OnSelectInstrument(instruments.front().Id);
}

// Sounds of held keys are stopped here one by one, since OnMusicStop knows only the preview.
// Dropping the score makes late input return early, and the answer to a save still under way no
// longer matches the current sheet and is ignored.
void MusicSheetEditor::OnDisable() {
    OnMusicStop();
    for (const MakingNote& held : std::exchange(_makingNotes, {})) MusicManager::StopMidi(held.SoundId);
    _keyboard->ResetKeyboard();
    _music.reset();
}

int MusicSheetEditor::TickCountPerTerm() const {
    return _music ? Editing::TickCountPerTerm(*_music) : 1;
}

// A null score becomes a new, empty one, so the screen has a sheet to edit after this call.
void MusicSheetEditor::Set(std::shared_ptr<Music> music) {
    ModifiedVersion = 0;
    _savedVersion = 0;
    _music = music ? std::move(music) : std::make_shared<Music>();
    _musicSheet->Set(_music);
    RefreshMusicName();
    RefreshRunningTime();
    RefreshMusicTempo();
    ResetMusicSheet();
    SetMusicDirty(false);
    // SetMusicDirty returns before the caption and the share button when the dirty state has not
    // changed, so both are refreshed here for the new sheet.
    _playButton->SetText(PlayCaption());
    RefreshShareButton();
    RefreshPlayButtons();
}

bool MusicSheetEditor::HasNotes() const {
    return _music && !_music->Notes.empty();
}

void MusicSheetEditor::RefreshPlayButtons() {
    // A sheet without a note has nothing to play: both buttons say so by their look, and by a word when touched.
    _playButton->SetDisabled(!IsMusicDirty() && !HasNotes());
    // A running preview must stay stoppable, so the button is not disabled while it plays.
    _previewButton->SetDisabled(!HasNotes() && !IsPlaying());
}

void MusicSheetEditor::TellNothingToPlay() {
    UIManager::SystemMsg(L10N::T::_("악보에 음표가 없어 연주할 수 없습니다."), MessageSeconds);
}

void MusicSheetEditor::RefreshShareButton() {
    // A saved sheet without a note stays unshared as it stays unplayed, whatever the save turned back on.
    _shareButton->SetDisabled(!HasNotes() || IsMusicDirty() || !IsOnline());
}

// Each change raises the version, and saving copies it: after a save at version 3 the next edit
// makes it 4 against a saved 3. The play buttons are refreshed before the early return, since a
// further edit can add the first note or remove the last one without changing the dirty state.
void MusicSheetEditor::SetMusicDirty(bool dirty) {
    const bool wasDirty = IsMusicDirty();
    if (dirty)
        ++ModifiedVersion;
    else
        _savedVersion = ModifiedVersion;
    RefreshPlayButtons();
    if (wasDirty == IsMusicDirty()) return;
    _playButton->SetText(IsMusicDirty() ? L10N::T::_("저장") : PlayCaption());
    RefreshShareButton();
}

// Turns false by itself when the time runs out, while _playingMusic is still set. OnUpdate uses
// that gap to notice the end of a preview.
bool MusicSheetEditor::IsPlaying() const {
    return _playingMusic && Time::Now() < _playingMusic->Until;
}

void MusicSheetEditor::ClearSelectNote() {
    _musicSheet->ClearEditNote();
}

// The one way to move the cursor. keyboardSync lights the keys that sound there, scrollSync lets
// the view follow, and selectNote opens the note under the cursor: none hides the list, a single
// one is selected at once, and several are offered in the selector. The sounding notes are looked
// up only when keys or selection need them.
void MusicSheetEditor::SetGuideLine(float timer, bool keyboardSync, bool scrollSync, bool selectNote) {
    _currentGuideLineTimer = timer;
    _musicSheet->SetGuideLine(timer, scrollSync);
    if (selectNote) _musicSheet->ClearEditNote();
    if (!_music || (!keyboardSync && !selectNote)) return;
    _currentTimerNotes = Editing::SoundingAt(*_music, _music->TimerToTick(timer));
    if (keyboardSync) {
        _keyboard->ResetKeyboard();
        for (const auto& [pitch, note] : _currentTimerNotes) _keyboard->SelectKey(pitch, true);
    }
    if (!selectNote) return;
    if (_currentTimerNotes.empty()) {
        _noteSelector->Hide();
    } else if (_currentTimerNotes.size() == 1) {
        _noteSelector->Hide();
        SelectNote(_currentTimerNotes.begin()->second);
    } else {
        _noteSelector->Clear();
        for (const auto& [pitch, note] : _currentTimerNotes) _noteSelector->Add(note);
        _noteSelector->Show();
    }
}

void MusicSheetEditor::SelectNote(Note note) {
    _noteSelector->Hide();
    _musicSheet->EditNote(note);
    float seconds = NotePreviewSeconds;
    // The preview lasts as long as the note: the first Off entry of the same key and channel at or
    // after the start sets the length, so a note from tick 480 to 960 sounds for the time of 480
    // ticks. Without such an entry it sounds for one second.
    const auto off = std::ranges::find_if(_music->Notes, [&](const Note& event) {
        return !event.On && event.Midi == note.Midi && event.Channel == note.Channel && event.Tick >= note.Tick;
    });
    if (off != _music->Notes.end()) seconds = _music->TickToTimer(off->Tick - note.Tick);
    MusicManager::PlayMidi(_instrument, note.Midi, seconds, Velocity);
}

void MusicSheetEditor::OnChangeGuideline(int tick, bool stop) {
    // A running preview owns the cursor, so touches on the sheet are ignored until it ends.
    if (IsPlaying() || !_music) return;
    // The cursor rests on whole terms: with 30 ticks a term, a touch at 100 becomes 90. The view
    // does not follow, as the player is pointing at a place already in sight.
    const int snapped = Editing::SnapNearest(tick, TickCountPerTerm());
    SetGuideLine(_music->TickToTimer(snapped), true, false, stop);
    if (!stop) _noteSelector->Hide();
    _isSpacePress = false;
    // Without this, OnUpdate would carry the cursor from the chosen place back to the end of the
    // last recorded note.
    _recordedUntilTick.reset();
}

void MusicSheetEditor::OnKeyboardPress(int midi, bool press) {
    if (!_music) return;
    const int tick = _music->TimerToTick(_currentGuideLineTimer);
    // Releases are handled before the check of the timer, so a held note can end whatever the
    // cursor's position.
    if (!press) {
        FinishMakeNote({.Midi = midi, .Tick = tick, .Volume = 0, .Channel = 0, .On = false});
        return;
    }
    if (_currentGuideLineTimer < 0) return;
    // A lone key pressed at a resting cursor asks for an existing note there to be selected. With
    // other keys held or recording on, it asks for the note to be replaced.
    const bool alone = _makingNotes.empty() && !_isSpacePress;
    BeginMakeNote({.Midi = midi, .Tick = tick, .Volume = 1, .Channel = 0, .On = true},
                  alone ? DuplicatedNoteProcess::Select : DuplicatedNoteProcess::Replace);
}

void MusicSheetEditor::ShowEdit(const Editing::Edit& edit) {
    // Only an On entry has a bar of its own: the sheet finds a bar by its start, so an Off entry given to it would take
    // away the bar of the next note of that pitch, which starts where the Off entry stood and stays.
    for (const Note& removed : edit.Removed)
        if (removed.On) _musicSheet->RemoveNote(removed);
    if (edit.Appended || !edit.Removed.empty()) RefreshRunningTime();
}

// A skipped edit ends here, before any sound, bar or dirty mark; the note to select has then
// already been handled. Otherwise the bars of replaced notes go first: the sheet finds bars by
// pitch and start, and the new one may share both.
void MusicSheetEditor::BeginMakeNote(Note note, DuplicatedNoteProcess process) {
    const Editing::Edit edit = Editing::BeginNote(*_music, note, process);
    if (edit.Selected) SelectNote(*edit.Selected);
    if (edit.Skipped) return;
    ShowEdit(edit);
    const auto sound = MusicManager::PlayMidi(_instrument, note.Midi, HeldNoteSeconds, Velocity);
    _makingNotes.push_back({sound, note});
    _musicSheet->BeginMakeNote(note);
    _musicSheet->ClearEditNote();
    SetMusicDirty(true);
}

void MusicSheetEditor::FinishMakeNote(Note off) {
    const auto held =
        std::ranges::find_if(_makingNotes, [&](const MakingNote& making) { return making.Note.Midi == off.Midi; });
    // A release without a held note is normal: the note may have ended already at its limit of one
    // beat, or the press may only have selected an existing note.
    if (held == _makingNotes.end()) return;
    MusicManager::StopMidi(held->SoundId);
    const Note on = held->Note;
    _makingNotes.erase(held);
    const Editing::Edit edit = Editing::FinishNote(*_music, on, off);
    // Keeps the latest end of the keys let go since the cursor last settled: ends at 480 and 450
    // leave 480.
    _recordedUntilTick = std::max(_recordedUntilTick.value_or(off.Tick), off.Tick);
    // The bar being recorded becomes a finished one before what it covered goes.
    _musicSheet->FinishMakeNote(off);
    ShowEdit(edit);
}

// The sheet has no call to move a bar, so the old one is removed and a new one added. A beginTick
// of -1 leaves it removed, and an endTick of -1 gives the bar the length of one beat; 480 and 960
// give a length of 480.
void MusicSheetEditor::OnChangeNoteTick(Note begin, int beginTick, Note end, int endTick) {
    if (!_music) return;
    const Editing::Edit edit = Editing::ChangeNoteTick(*_music, begin, beginTick, end, endTick);
    _musicSheet->RemoveNote(begin);
    if (beginTick != -1) {
        Note moved = begin;
        moved.Tick = beginTick;
        _musicSheet->AddNote(moved, endTick != -1 ? endTick - beginTick : _music->Division);
    }
    RefreshRunningTime();
    if (!edit.Skipped) SetMusicDirty(true);
}

// Each frame takes one of four ways: follow a running preview, close one that has just ended,
// settle or rest the cursor while nothing is recorded, or advance a recording.
void MusicSheetEditor::OnUpdate() {
    if (!_music) return;
    const double now = Time::Now();
    if (IsPlaying()) {
        // The position comes from the clock and not from summed frame times, so the cursor does
        // not drift away from the sound.
        SetGuideLine(static_cast<float>(now - _playingMusic->Since), true, true, false);
        return;
    }
    if (_playingMusic) {
        // The cursor comes to rest on the next whole term: with 30 ticks a term, 100 becomes 120.
        // It is moved before OnMusicStop, which clears the record of the preview.
        const int tick = Editing::SnapUp(_music->TimerToTick(_currentGuideLineTimer), TickCountPerTerm());
        SetGuideLine(_music->TickToTimer(tick), false, true, false);
        OnMusicStop();
        return;
    }
    const bool wasEditPlay = _isEditPlay;
    _isEditPlay = !_makingNotes.empty() || _isSpacePress;
    if (!_isEditPlay) {
        // A key pressed and let go between two frames recorded a note without the cursor ever running.
        if (wasEditPlay || _recordedUntilTick) {
            const int nearest = Editing::SnapNearest(_music->TimerToTick(_currentGuideLineTimer), TickCountPerTerm());
            // The cursor does not settle before the end of what was just recorded, so the next
            // note does not start inside it. With 30 ticks a term, 460 would snap back to 450, but
            // a key let go at 460 holds it there. The exchange empties the mark, so this runs once
            // per recording.
            const int tick = std::max(nearest, std::exchange(_recordedUntilTick, std::nullopt).value_or(nearest));
            SetGuideLine(_music->TickToTimer(tick), false, true, false);
            _musicSheet->UpdateMusicRunningTime();
        }
        return;
    }
    if (!wasEditPlay) _keyboard->ClearSelectedKeyboard();
    const float cursor = _currentGuideLineTimer + Time::Delta();
    const int tick = _music->TimerToTick(cursor);
    // A held note is cut after one beat: started at 480 with 480 ticks a beat, it ends at 960 even
    // if the cursor is already past. The loop runs backwards because FinishMakeNote erases the
    // entry, and the indexes still to come must stay valid.
    for (auto held = _makingNotes.size(); held-- > 0;) {
        const Note on = _makingNotes[held].Note;
        if (on.Tick + _music->Division > tick) continue;
        FinishMakeNote(
            {.Midi = on.Midi, .Tick = on.Tick + _music->Division, .Volume = 0, .Channel = on.Channel, .On = false});
    }
    SetGuideLine(cursor, false, true, false);
    // The sheet grows as the recording adds ticks; the call never narrows it.
    _musicSheet->UpdateMusicRunningTime();
}

void MusicSheetEditor::PrivewPlayToggle() {
    if (IsPlaying())
        OnMusicStop();
    else if (!HasNotes())
        TellNothingToPlay();
    else
        OnMusicPlay();
}

void MusicSheetEditor::OnMusicPlay() {
    if (!_music) return;
    const float length = _music->TickToTimer(_music->GetLastTick());
    float start = _currentGuideLineTimer;
    // From a cursor past the last note's start nothing more would be heard: the preview then plays the sheet from its
    // beginning, as it does from a cursor past the end.
    const bool noteAhead = std::ranges::any_of(
        _music->Notes, [&](const Note& note) { return note.On && note.Tick >= _music->TimerToTick(start); });
    if (start >= length || start < 0 || !noteAhead) start = 0;
    const auto id = MusicManager::PlayMidi(_instrument, *_music, start);
    // The player gave no instance, so the screen goes back to its idle state and no preview is
    // recorded.
    if (id == MusicManager::InvalidInstanceId) return OnMusicStop();
    const double now = Time::Now();
    // Since is the moment at which the sheet's time 0 would have sounded. Started at clock time
    // 100 from second 2 of a sheet of 10 seconds, it is 98 and Until is 108, so OnUpdate finds the
    // cursor as now - Since.
    _playingMusic = PlayingMusic{.Id = id, .Since = now - start, .Until = length + now - start};
    _musicSheet->SetScrollEnable(false);
    _noteSelector->Hide();
    _keyboard->Disable = true;
    _previewButton->SetSelected(true);
    _musicSheet->ClearEditNote();
}

// Also called when nothing plays, to bring the screen to rest. The sound is stopped only before
// its end, since a preview that ran out needs no stopping.
void MusicSheetEditor::OnMusicStop() {
    if (_playingMusic) {
        if (Time::Now() < _playingMusic->Until) MusicManager::StopMidi(_playingMusic->Id);
        _playingMusic.reset();
    }
    _musicSheet->SetScrollEnable(true);
    _isSpacePress = false;
    _isEditPlay = false;
    _previewButton->SetSelected(false);
    _musicSheet->ClearEditNote();
    // The keys that the preview lit went down with its notes; none stays lit once it is over.
    _keyboard->ClearSelectedKeyboard();
    _keyboard->Disable = false;
}

void MusicSheetEditor::OnClickPlay() {
    if (!_music || Time::Now() < _playButtonLockedUntil) return;
    if (Debug::IsDebugBuild() && Input::IsHeld(KeyCode::LeftControl)) return ExportForDebugging();
    if (_playButton->IsDisabled()) return TellNothingToPlay();
    // Saving marks the sheet as saved at once and turns this button into the play button, so
    // without the lock a quick second tap would start playing. The refusal above does not set the
    // lock.
    _playButtonLockedUntil = Time::Now() + PlayButtonLockSeconds;
    if (IsMusicDirty())
        SaveMusic();
    else
        MusicPlayed.Raise(*_music);
}

void MusicSheetEditor::ExportForDebugging() const {
    AppData::CreateDirectory("Midi/Test");
    if (!AppData::WriteAllBytes("Midi/Test/" + MusicManager::FileNameOf(_music->Name), _music->ToBytes()))
        throw std::runtime_error("the sheet could not be written to Midi/Test");
}

void MusicSheetEditor::SaveMusic() {
    // Without a slot there is nowhere to save to, and the sheet stays dirty.
    if (!_music->Id.Slot) return;
    if (_music->TickToTimer(_music->GetLastTick()) > LimitDuration) {
        UIManager::SystemMsg(L10N::T::_("악보로 만들 수 있는 악보 길이를 초과하였습니다. 수정 후 다시 시도 해주세요."),
                             MessageSeconds);
        return;
    }
    // On and Off entries are counted alike, so a finished note counts as two.
    if (static_cast<int>(_music->Notes.size()) > LimitNoteCount) {
        UIManager::SystemMsg(L10N::T::_("악보로 만들 수 있는 용량을 초과하였습니다. 수정 후 다시 시도 해주세요."),
                             MessageSeconds);
        return;
    }
    // Marked as saved before the answer arrives, so that edits made in the meantime count as new
    // changes and a success leaves them dirty. A failure raises the version again and brings the
    // save caption back.
    SetMusicDirty(false);
    const std::shared_ptr<Music> saved = _music;
    MusicManager::SaveMusic(*saved->Id.Slot, saved->ToMessage(),
                            [self = Ref<MusicSheetEditor>(this), saved](bool succeeded) {
                                // The answer may come after the screen is gone or shows another
                                // sheet; the captured score tells whether it still concerns this
                                // one.
                                if (!self || self->_music != saved) return;
                                if (!succeeded) return self->SetMusicDirty(true);
                                self->MusicSaved.Raise(*saved);
                            });
}

void MusicSheetEditor::OnShareMusic() {
    if (_music) MusicShared.Raise(*_music);
}

void MusicSheetEditor::RefreshMusicTempo() {
    _tempoLabel->SetText(_music && _music->Tempo > 0 ? L10N::T::_("BPM {0}", MicrosecondsPerMinute / _music->Tempo)
                                                     : std::string());
}

// Zero and negative input changes nothing; other values are held within the limits, so 5 becomes
// 10 and 2000 becomes 1000. A tempo equal to the current one does not make the sheet dirty.
void MusicSheetEditor::SetBpm(int bpm) {
    if (bpm <= 0 || !_music) return;
    const int tempo = MicrosecondsPerMinute / std::clamp(bpm, LowestBpm, HighestBpm);
    if (tempo == _music->Tempo) return;
    // A preview runs at the pace it started with; the cursor keeps its place among the notes, as many beats in.
    if (IsPlaying()) OnMusicStop();
    const int before = _music->Tempo;
    // Set before the cursor moves, because the sheet computes the line's place from the score's
    // tempo. From 120 to 60 BPM a cursor at 3 seconds goes to 6, which is beat 6 in both cases.
    _music->Tempo = tempo;
    if (before > 0)
        SetGuideLine(_currentGuideLineTimer * static_cast<float>(tempo) / static_cast<float>(before), false, true,
                     false);
    SetMusicDirty(true);
    RefreshMusicTempo();
    RefreshRunningTime();
}

void MusicSheetEditor::OnTempoEdit() {
    auto* selector = PopupGroup::Take<StringSelector>();
    if (!selector) return;
    // The same words offer an address of one's own on the title; here they offer a tempo.
    std::vector<std::string> entries;
    for (const int bpm : TempoChoices) entries.push_back(std::to_string(bpm));
    entries.push_back(L10N::T::GetParticularString("music tempo", "직접 입력"));
    selector->MinWidth = _tempoEditButton->Width();
    selector->AutoPosition = false;
    selector->SetDragLock(true);
    selector->Set(std::move(entries),
                  {this,
                   [this](int index) {
                       // The entries stand in the order of TempoChoices, so indexes 0 to 2 pick a
                       // tempo and any other index opens the text input.
                       if (index >= 0 && index < std::ssize(TempoChoices))
                           return SetBpm(TempoChoices[static_cast<std::size_t>(index)]);
                       auto* input = PopupGroup::Take<TextInputPopup>();
                       if (!input) return;
                       const std::string current = _music && _music->Tempo > 0
                                                       ? std::to_string(MicrosecondsPerMinute / _music->Tempo)
                                                       : std::string();
                       input->Show({this,
                                    // Blanks around the number are no reason to refuse it; anything else is.
                                    [this](const std::string& text) { SetBpm(Strings::ToInt(text)); }},
                                   L10N::T::_("템포(곡의 빠르기)를 선택해주세요"), current, false, {}, NameLimit);
                   }},
                  true);
    selector->Show();
    selector->SetPosition(*_tempoEditButton, {0.5f, 0}, {0.5f, 1}, Vector2(0, 2));
}

void MusicSheetEditor::OnRename() {
    if (!_music) return;
    auto* input = PopupGroup::Take<TextInputPopup>();
    if (!input) return;
    input->Show({this,
                 [this](const std::string& text) {
                     const std::string name = UILabelStyleTable::Instance()->StripStyle(TesselText::StripSymbols(text));
                     // The screen may have been closed while the popup was open, so the score is
                     // checked again. A name with nothing left after stripping is refused and the
                     // old one stays.
                     if (name.empty() || !_music) return;
                     _music->Name = name;
                     RefreshMusicName();
                     SetMusicDirty(true);
                 }},
                L10N::T::_("악보의 이름을 적어주세요."), _music->Name, false, {}, NameLimit);
}

void MusicSheetEditor::RefreshMusicName() {
    // The name is stored as typed, apart from what was stripped, and escaped only for display, so
    // that its characters are not read as label markup.
    _nameLabel->SetText(L10N::T::_("{0} [icon=icon_chat_edit:1.5]", _music ? EscapeMarkup(_music->Name) : ""));
}

void MusicSheetEditor::RefreshRunningTime() {
    if (!_music || _music->Notes.empty()) return _timerLabel->SetText(std::string());
    // Part of a second counts as a whole one: 61.2 seconds are shown as 62. A sheet without notes
    // shows no time at all.
    const float seconds = std::ceil(_music->TickToTimer(_music->GetLastTick()));
    _timerLabel->SetText(TimedeltaFormatter::ColonFormat(seconds));
}

// Leftovers of a recording on the sheet before are cleared along with the cursor; otherwise the
// next OnUpdate would go on recording or move the cursor to the old end.
void MusicSheetEditor::ResetMusicSheet() {
    SetGuideLine(0, true, true, false);
    _isSpacePress = false;
    _isEditPlay = false;
    _recordedUntilTick.reset();
    _previewButton->SetSelected(false);
    _musicSheet->ClearEditNote();
}

// The id is read when a sound starts, so a change is heard from the next note or preview on; a
// running preview is not restarted.
void MusicSheetEditor::OnSelectInstrument(const std::string& id) {
    _instrumentSelector->Set(id);
    _instrument = id;
}

} // namespace Tarvish
