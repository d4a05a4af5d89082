// The editing half of the music screen: the piano roll over an 88-key piano. A key puts a note at the cursor, and the
// cursor runs in real time while keys or the space control are held, so what is played is kept in time. Notes are
// picked at the cursor or by touch and reshaped on the sheet; the score can be previewed with the chosen instrument,
// renamed, given a tempo, saved into its slot and shared.
#pragma once

#include "audio/music/MusicManager.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/music/Music.h"
#include "logic/music/SheetEditing.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

class InstrumentSelector;
class MusicKeyboard;
class MusicNoteSelector;
class MusicSheet;
class SelectableButton;
class UILabel;
class UIWidget;

class MusicSheetEditor : public Component {
    COMPONENT(MusicSheetEditor, Component)

public:
    using Music = Logic::Music::Music;
    using Note = Logic::Music::Note;
    using DuplicatedNoteProcess = Logic::Music::SheetEditing::DuplicatedNoteProcess;

    Event<const Music&> MusicPlayed;
    Event<const Music&> MusicSaved;
    Event<const Music&> MusicShared;
    /// +1 for every change; the screen remembers at which one the player agreed to lose them.
    int ModifiedVersion = 0;

    void Init();
    /// None starts an empty score at 80 beats a minute.
    void Set(std::shared_ptr<Music> music);
    void SetMusicDirty(bool dirty);
    bool IsMusicDirty() const { return _savedVersion != ModifiedVersion; }
    bool IsPlaying() const;
    void ClearSelectNote();
    void SetBpm(int bpm);
    const std::shared_ptr<Music>& CurrentMusic() const { return _music; }
    float Cursor() const { return _currentGuideLineTimer; }
    const std::string& Instrument() const { return _instrument; }
    /// What a touch on any greyed play of a sheet without a note says.
    static void TellNothingToPlay();
    /// Puts the cursor there as a touch does, choosing what sounds at it.
    void ShowCursorNotes(float timer) { SetGuideLine(timer, true, true, true); }

private:
    struct MakingNote {
        MusicManager::InstanceId SoundId = MusicManager::InvalidInstanceId;
        Note Note;
    };
    struct PlayingMusic {
        MusicManager::InstanceId Id = MusicManager::InvalidInstanceId;
        double Since = 0;
        double Until = 0;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SetGuideLine(float timer, bool keyboardSync, bool scrollSync, bool selectNote);
    void SelectNote(Note note);
    void OnChangeGuideline(int tick, bool stop);
    void OnKeyboardPress(int midi, bool press);
    void OnSpacePress(bool press) { _isSpacePress = press; }
    void BeginMakeNote(Note note, DuplicatedNoteProcess process);
    void FinishMakeNote(Note off);
    void ShowEdit(const Logic::Music::SheetEditing::Edit& edit);
    void OnChangeNoteTick(Note begin, int beginTick, Note end, int endTick);
    void OnSelectInstrument(const std::string& id);
    void OnClickPlay();
    void OnShareMusic();
    void OnTempoEdit();
    void OnRename();
    void PrivewPlayToggle();
    void OnMusicPlay();
    void OnMusicStop();
    void SaveMusic();
    void ExportForDebugging() const;
    void ResetMusicSheet();
    void RefreshMusicName();
    void RefreshMusicTempo();
    void RefreshRunningTime();
    void RefreshShareButton();
    bool HasNotes() const;
    /// Play and preview are greyed while the sheet holds no note to play, unless play stands for save.
    void RefreshPlayButtons();
    int TickCountPerTerm() const;

    Link<MusicSheet> _musicSheet;
    Link<MusicKeyboard> _keyboard;
    Link<Node> _titleEditButton;
    Link<UILabel> _nameLabel;
    Link<UILabel> _timerLabel;
    Link<UIWidget> _tempoEditButton;
    Link<UILabel> _tempoLabel;
    Link<InstrumentSelector> _instrumentSelector;
    Link<SelectableButton> _shareButton;
    Link<SelectableButton> _previewButton;
    Link<SelectableButton> _playButton;
    Link<MusicNoteSelector> _noteSelector;

    std::shared_ptr<Music> _music;
    double _playButtonLockedUntil = 0;
    int _savedVersion = 0;
    float _currentGuideLineTimer = 0;
    bool _isSpacePress = false;
    bool _isEditPlay = false;
    std::string _instrument;
    std::optional<PlayingMusic> _playingMusic;
    std::vector<MakingNote> _makingNotes;
    /// The furthest end of the notes recorded since the cursor last stopped: a key let go sooner than the cursor ran
    /// still leaves the cursor after its note, so the next key follows it rather than joining it.
    std::optional<int> _recordedUntilTick;
    std::map<int, Note> _currentTimerNotes;
    bool _isinit = false;
};

} // namespace Tarvish
