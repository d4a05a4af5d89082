/*
 * Runs a rhythm game: music plays, notes appear, taps and swipes score, and a result panel closes
 * the run. Opening the screen leads through OpenWindow to StartMusic and, once the music has been
 * started, to StartGame, which launches the routines for countdown, timing and note widgets. These
 * routines, the input handlers and OnUpdate share _status, whose StartTime is the zero point of
 * the run and is corrected to the music's position. Pointer and keyboard both end in NoteClicked
 * or NoteSwiped. KillGame ends a run, at its full length or when the screen closes.
 */
#include "ui/screens/minigames/MiniGameDanceGroup.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "app/platform/Platform.h"
#include "audio/SoundEventInstance.h"
#include "audio/SoundManager.h"
#include "audio/music/MusicManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/minigames/MiniGameDanceHelper.h"
#include "net/Connections.h"
#include "net/messages/progression/MiniGames.h"
#include "render/camera/CameraController.h"
#include "render/particles/ParticleManager.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/effects/blur/BlurController.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/minigames/MiniGameDanceNote.h"
#include "ui/screens/minigames/MiniGameDanceResultEffectPlayer.h"
#include "ui/screens/progression/StylizedNumberWidget.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenFloat.h"
#include "ui/toolkit/widgets/UIBasicSprite.h"
#include "world/terrain/TerrainBase.h"

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

namespace Tarvish {

DEFINE_COMPONENT(MiniGameDanceGroup, _gamePanel, _endPanel, _finalScoreTitleLabel, _finalScoreWidget, _scoreTitleLabel,
                 _scoreText, _scoreTweener, _resultText, _tweenPlayer, _accumulatedNote, _countdownLabel,
                 _countdownTweener, _timeWidget, _timeSprite, _timeText, _noteTargetWidget,
                 _noteTargetWidgetTweenPlayer, _noteTemplate, _normalParticle, _goodParticle, _greatParticle,
                 _resultEffectPlayer, _shakables, _exitButton, _restartButton, _closeBtn, _swipeThreshold, _hintLabel);

namespace {

using Interaction = Shared::System::Interaction;
using NoteType = DanceNoteData::Type;
using Mode = ShakableUI::Shakable::Mode;

constexpr float CountdownSeconds = 1.5f;
constexpr float PlayZoom = 1.54f;
constexpr float RestZoom = CameraController::DefaultMinZoom;
constexpr float ZoomSeconds = 2;
// With linear easing PlayTurn is spread evenly over this time, about 5.6 of its units a second. A
// run that ends sooner drops the rest of the turn through ClearAngle.
constexpr float TurnSeconds = 180;
const Vector3 PlayTurn{0, 1000, 0};
/// The music's own clock moves the start by no less, so that the notes do not jitter.
constexpr double ClockTolerance = 0.02;

// The cast cuts the fraction off, so a score passing through 1234.7 on its way up is written as
// 1234.
std::string Grouped(float value) {
    return L10N::T::Format("{0:N0}", static_cast<long long>(value));
}

// The dance floor's ring opens the screen, which is made then.
const bool hooked = ScreenHooks::Add("MiniGameDanceGroup", [](const Owner& owner) {
    InteractionSystem::Instance()->AddInteractionHandler(
        Interaction::MiniGameDance, ScreenHooks::ToScreen(owner, &MiniGameDanceGroup::OnMiniGameDance));
});

} // namespace

void MiniGameDanceGroup::OnStart() {
    UIBase::OnStart();
    _finalScoreTitleLabel->SetText(L10N::T::GetParticularString("result", "점수"));
    _scoreTitleLabel->SetText(L10N::T::_("점수"));
    OnOpenSucceed.Add(this, [this] {
        _isShow = true;
        OpenWindow(MiniGameStatus::Mode::Game);
        RegisterKeyboardController();
    });
    OnCloseSucceed.Add(this, [this] {
        // Cleared first, because a music bank still loading checks this flag when it arrives, and
        // the input layer's claim depends on it too.
        _isShow = false;
        BlurController::BlurOff(std::string(BlurKey));
        KillGame();
        UnregisterKeyboardController();
    });
    _exitButton->SetText(L10N::T::_("나가기"));
    _exitButton->Clicked.Add(this, [this] { Close(); });
    _restartButton->SetText(L10N::T::_("다시 도전!"));
    _hintLabel->SetText(
        Platform::Instance().UsePCUI()
            ? L10N::T::_("점은 클릭하거나 스페이스 키로, 화살표는 그 방향으로 끌거나 W A S D 키로 맞히세요.")
            : L10N::T::_("점을 탭하고, 화살표는 그 방향으로 밀어 주세요."));
    _restartButton->Clicked.Add(this, [this] { OpenWindow(MiniGameStatus::Mode::Game); });
    _closeBtn->Clicked.Add(this, [this] {
        UISound::Play("ui_minigame_end");
        Close();
    });
    // The tweener reports the values in between, so the score counts up to its new total instead
    // of jumping.
    _scoreTweener->SetCallback({this, [this](float value, bool) { _scoreText->SetText(Grouped(value)); }});
    HookGamePanel();
    for (const char* sound : {"ui_minigame_start", "ui_minigame_note", "ui_minigame_result", "ui_minigame_end"})
        SoundManager::PrepareEvent(sound);
    for (const ParticleType* particle : {&_normalParticle, &_goodParticle, &_greatParticle})
        ParticleManager::Cache(particle->Path);
    SetChildrenActive(false);
}

// A press counts as a tap at once, while a swipe needs a drag: NoteSwiped ignores movement until
// DragStarted has set IsPressed. The end of the drag clears the three flags, without which the
// next drag could not hit a note after a successful one.
void MiniGameDanceGroup::HookGamePanel() {
    PointerEvents& events = *PointerEvents::Get(_gamePanel->GetNode());
    events.Pressed.Add(this, [this](Node*, bool down) {
        if (down) NoteClicked();
    });
    events.DragStarted.Add(this, [this](Node*) { _status.IsPressed = true; });
    events.Dragged.Add(this, &MiniGameDanceGroup::NoteSwiped);
    events.DragEnded.Add(
        this, [this](Node*) { _status.IsSwipeTried = _status.IsSuccessfullySwiped = _status.IsPressed = false; });
}

void MiniGameDanceGroup::OnMiniGameDance(InteractionObject*) {
    Open();
}

void MiniGameDanceGroup::RegisterKeyboardController() {
    // The flag makes a second call harmless, so that the handlers are not added twice.
    if (std::exchange(_keyboardRegistered, true)) return;
    auto& input = *InputSystem::Instance();
    input.On(InputCommand::Up, this, &MiniGameDanceGroup::UpCommand);
    input.On(InputCommand::Down, this, &MiniGameDanceGroup::DownCommand);
    input.On(InputCommand::Left, this, &MiniGameDanceGroup::LeftCommand);
    input.On(InputCommand::Right, this, &MiniGameDanceGroup::RightCommand);
    input.On(InputCommand::MiniGameSpace, this, &MiniGameDanceGroup::ClickCommand);
    // UnregisterKeyboardController does not give this claim back; its condition turns false with
    // _isShow when the screen closes.
    input.Keyboard->ClaimLayer(InputLayer::MiniGame, {this, [] { return _isShow; }});
}

void MiniGameDanceGroup::UnregisterKeyboardController() {
    // The input system may already be gone when the screen closes; the flag is cleared even then.
    if (!std::exchange(_keyboardRegistered, false) || !InputSystem::HasInstance()) return;
    auto& input = *InputSystem::Instance();
    input.Off(InputCommand::Up, this, &MiniGameDanceGroup::UpCommand);
    input.Off(InputCommand::Down, this, &MiniGameDanceGroup::DownCommand);
    input.Off(InputCommand::Left, this, &MiniGameDanceGroup::LeftCommand);
    input.Off(InputCommand::Right, this, &MiniGameDanceGroup::RightCommand);
    input.Off(InputCommand::MiniGameSpace, this, &MiniGameDanceGroup::ClickCommand);
}

// Plays a whole swipe in one call: press, movement and release, with the flags set as the drag
// handlers set them. Clearing them at the end lets the next key hit a note of its own. The unit
// vector is measured against the same _swipeThreshold as a drag, so a threshold above 1 would make
// the keys do nothing.
void MiniGameDanceGroup::Direction(Vector2 direction) {
    _status.IsPressed = true;
    NoteSwiped(nullptr, direction);
    _status.IsSwipeTried = _status.IsSuccessfullySwiped = _status.IsPressed = false;
}

void MiniGameDanceGroup::UpCommand(const InputCommandMessage&) {
    Direction({0, 1});
}

void MiniGameDanceGroup::DownCommand(const InputCommandMessage&) {
    Direction({0, -1});
}

void MiniGameDanceGroup::LeftCommand(const InputCommandMessage&) {
    Direction({-1, 0});
}

void MiniGameDanceGroup::RightCommand(const InputCommandMessage&) {
    Direction({1, 0});
}

void MiniGameDanceGroup::ClickCommand(const InputCommandMessage&) {
    NoteClicked();
}

// End shows the score that the finished run left in _status; Game resets _status and begins a new
// run, both on opening and from the restart button. Another mode throws.
void MiniGameDanceGroup::OpenWindow(MiniGameStatus::Mode mode) {
    if (mode == MiniGameStatus::Mode::End) {
        UISound::Play("ui_minigame_result");
        BlurController::BlurOn(std::string(BlurKey), BlurController::Mask::Game);
        _finalScoreWidget->SetText(Grouped(_status.TotalScore));
        _endPanel->GetNode()->SetActive(true);
        _gamePanel->GetNode()->SetActive(false);
        _resultEffectPlayer->Play();
        return;
    }
    if (mode != MiniGameStatus::Mode::Game) throw std::out_of_range("mode");
    UISound::Play("ui_minigame_start");
    BlurController::BlurOff(std::string(BlurKey));
    // Comes before the steps below, which read the music name and the count of hits from the fresh
    // status.
    _status.Init();
    if (const auto* asset = MiniGameDanceAsset::Instance()) {
        asset->FillData(_status.PlayingMusicName, _notes);
    } else {
        // Without the asset the run still takes place, just with no notes, and none remain from an
        // earlier one.
        _notes = {};
    }
    _accumulatedNote->GetNode()->SetActive(false);
    // Writes the starting score of 0 and clears the last run's verdict.
    SpawnText(0, AccuracyType::None);
    _endPanel->GetNode()->SetActive(false);
    _gamePanel->GetNode()->SetActive(true);
    _resultEffectPlayer->Stop();
    if (PlayerController::HasInstance())
        PlayerController::MotionUpdater().Motion(
            _danceKeys[Random::Range(0, static_cast<int>(_danceKeys.size()))],
            {.Time = 0, .PlaybackRate = 1, .ForceTransition = false, .OverrideIdleMotion = false});
    // The run starts from the callback, so that StartTime is not taken while the music is still
    // loading.
    StartMusic(_status.PlayingMusicName, _status.MusicInstanceId, {this, [this](std::uint32_t) {
                                                                       // A bank that comes in after the screen has
                                                                       // closed brings no run with it.
                                                                       if (!_isShow) return StopMusic();
                                                                       StartGame();
                                                                   }});
}

// A prepared event plays before this returns; otherwise it plays when its preparation is done. The
// id is then written through the reference, so it has to belong to something that outlives the
// call, as _status does.
void MiniGameDanceGroup::StartMusic(const std::string& musicName, std::uint32_t& musicInstanceId,
                                    Callback<void(std::uint32_t)> played) {
    StopMusic();
    auto play = [musicName, &musicInstanceId, played] {
        // Stored before the callback runs, which may call StopMusic and needs the id for it.
        musicInstanceId = SoundManager::PlayEvent(musicName, SoundPosition{}, true);
        played(musicInstanceId);
    };
    if (SoundManager::IsPrepared(musicName)) return play();
    SoundManager::PrepareEvent(musicName, {this, play});
}

void MiniGameDanceGroup::StopMusic() {
    // An id of 0 stands for no music, so stopping twice does nothing the second time.
    if (_status.MusicInstanceId == 0) return;
    SoundManager::StopEvent(_status.MusicInstanceId, 0);
    _status.MusicInstanceId = 0;
}

void MiniGameDanceGroup::StartGame() {
    // Set before the routines start, as they measure their waits from it. FollowMusicClock may
    // move it later.
    _status.StartTime = MiniGameDanceHelper::ElapsedTime();
    _status.IsPlaying = true;
    // What is changed from here on for the run, the camera, the world's sprites and the music
    // mode, is put back by KillGame; a further change needs its counterpart there.
    if (CameraController::HasInstance()) {
        auto& camera = *CameraController::Instance();
        camera.Zoom(PlayZoom, ZoomSeconds, EaseType::Linear);
        camera.Angle(PlayTurn, TurnSeconds, EaseType::Linear);
    }
    if (TerrainBase::HasInstance()) TerrainBase::Instance()->HideWorldSpritePool();
    // The island's music makes way for the dance's, as it does for instruments.
    MusicManager::SetMusicEditMode(true);
    Connections::Frontend().Send(Messages::MiniGameDanceStarted{}, true);
    // Old routines are stopped before their handles are replaced, or two runs could work on the
    // same _status.
    for (RoutineHandle* routine : {&_countdownSequence, &_gameSequence, &_noteSequence}) routine->Stop();
    _countdownSequence = StartRoutine(CountdownSequence(&_status));
    _gameSequence = StartRoutine(RythmnGameSequence(&_status));
    _noteSequence = StartRoutine(NoteSpawnSequence(&_status));
}

// Leaves TotalScore alone, since the result panel reads it afterwards. It also runs when the
// screen closes after a finished run, with nothing left to stop.
void MiniGameDanceGroup::KillGame() {
    _status.IsPlaying = false;
    for (RoutineHandle* routine : {&_countdownSequence, &_gameSequence, &_noteSequence}) routine->Stop();
    // Notes still on the panel go straight to the pool. Going through MoveToPoolCalled would erase
    // entries from the map while this loop walks it.
    for (auto& [timeKey, note] : _noteObjs) {
        if (!note) continue;
        note->GetNode()->SetActive(false);
        _notePool.push(note);
    }
    _resultEffectPlayer->Stop();
    StopMusic();
    _noteObjs.clear();
    if (CameraController::HasInstance()) {
        auto& camera = *CameraController::Instance();
        camera.Zoom(RestZoom, ZoomSeconds, EaseType::Linear);
        camera.ClearAngle();
    }
    if (TerrainBase::HasInstance()) TerrainBase::Instance()->RestoreWorldSpritePoolVisibility();
    MusicManager::SetMusicEditMode(false);
}

// Does not switch the label off again: SpawnText does that once there is a counted hit.
Routine MiniGameDanceGroup::CountdownSequence(MiniGameStatus* status) {
    _countdownLabel->GetNode()->SetActive(true);
    _countdownTweener->Play();
    co_await MiniGameDanceHelper::WaitForNode(*status, CountdownSeconds);
}

Routine MiniGameDanceGroup::RythmnGameSequence(MiniGameStatus* status) {
    // Works on a copy, because popping would empty the _notes that NoteSpawnSequence reads as
    // well.
    MiniGameDanceAsset::NoteStack notes = _notes;
    const float normal = MiniGameDanceHelper::AccuracyToTimeRange(AccuracyType::Normal);
    while (true) {
        const float duration = status->GetDuration();
        if (MiniGameDanceHelper::ElapsedTime() - status->StartTime >= duration) {
            co_await MiniGameDanceHelper::WaitForNode(*status, duration);
            // The score is sent before the run is taken down and the result panel opens.
            Connections::Frontend().Send(Messages::MiniGameDanceScore{.Score = status->TotalScore}, true);
            KillGame();
            OpenWindow(MiniGameStatus::Mode::End);
            co_return;
        }
        // A note inside the Normal range becomes pressible, and one already past it, as after a
        // long frame, is dropped. The first that is still ahead ends the loop, which relies on the
        // stack giving notes in order of time.
        while (!notes.empty()) {
            const DanceNoteData* note = notes.top();
            if (MiniGameDanceHelper::IsInTimeRange(*status, note, normal)) {
                status->PressibleNotes.emplace_back(note, AccuracyType::None);
            } else if (!MiniGameDanceHelper::IsOverTimeRange(*status, note, normal)) {
                break;
            }
            notes.pop();
        }
        MiniGameStatus::UpdatePressibleNotes(*status);
        co_await NextFrame();
    }
}

Routine MiniGameDanceGroup::NoteSpawnSequence(MiniGameStatus* status) {
    MiniGameDanceAsset::NoteStack notes = _notes;
    for (; !notes.empty(); notes.pop()) {
        const DanceNoteData* note = notes.top();
        // The widget appears ahead of its moment by its transition time: a note at 10 with a
        // transition of 2 is spawned at 8.
        co_await MiniGameDanceHelper::WaitForNode(*status, note->TimeKey - note->TransitionTime);
        // A note without a pattern gets no widget, and neither does a second one whose time key is
        // still in the map, since the key identifies the widget.
        if (note->Pattern == NoteType::None || _noteObjs.contains(note->TimeKey)) continue;
        MiniGameDanceNote* widget = GetNoteObject();
        // Entered before Set, so that the callback passed there finds an entry to erase.
        _noteObjs[note->TimeKey] = widget;
        widget->Set(status->StartTime, *note, _noteTargetWidget->GetNode(),
                    {this, &MiniGameDanceGroup::MoveToPoolCalled});
    }
}

MiniGameDanceNote* MiniGameDanceGroup::GetNoteObject() {
    // Empty references in the pool are thrown away; a new clone is made when no usable one is
    // left.
    while (!_notePool.empty()) {
        Ref<MiniGameDanceNote> pooled = _notePool.top();
        _notePool.pop();
        if (pooled) return pooled.Get();
    }
    Node* clone = _noteTemplate->GetNode()->Clone(_gamePanel->GetNode());
    clone->Name = "Note";
    return clone->Get<MiniGameDanceNote>();
}

// Called when a note is done, whether it was hit or faded out. Fading out means that it was
// missed, so the run of hits starts again from 0.
void MiniGameDanceGroup::MoveToPoolCalled(float timeKey, MiniGameDanceNote* note, bool isFadeOut) {
    if (note) {
        note->GetNode()->SetActive(false);
        _notePool.push(note);
    }
    _noteObjs.erase(timeKey);
    if (isFadeOut) _status.AccuracyAccumulatedCount = 0;
}

void MiniGameDanceGroup::NoteClicked() {
    // A swipe under way blocks taps, so that one gesture does not count as both.
    if (_status.IsSwipeTried) return;
    // The shake and the target's tween answer a press even when there is no note to hit.
    _shakables.ShakeControllers({1, 1}, Mode::Scale);
    if (_noteTargetWidgetTweenPlayer) _noteTargetWidgetTweenPlayer->Play();
    const auto [note, accuracy] = _status.GetPressbieNote();
    // An arrow is not used up by a tap; it stays open for a swipe.
    if (!note || note->Pattern != NoteType::Dot) return;
    // Scoring comes before SpawnEffect, which shows the total and the count of hits from _status.
    _status.AddToScore(note->TimeKey, accuracy);
    if (accuracy == AccuracyType::Perfect) UISound::Play("ui_minigame_note");
    SpawnEffect(NoteType::Dot, note->TimeKey, accuracy);
    _status.IsSuccessfullySwiped = _status.IsSwipeTried = _status.IsPressed = false;
}

void MiniGameDanceGroup::NoteSwiped(Node*, Vector2 delta) {
    if (!_status.IsPressed || _status.IsSuccessfullySwiped) return;
    // The squared length spares a root, so the thresholds are squared too. With a threshold of 10,
    // movement under 10 is ignored, and movement over 30 also shakes the controls, once in a drag.
    // In between, a swipe can hit a note without that shake.
    const float length = glm::dot(delta, delta);
    if (length < _swipeThreshold * _swipeThreshold) return;
    if (!_status.IsSwipeTried && length > 9 * _swipeThreshold * _swipeThreshold) {
        _shakables.ShakeControllers(delta, Mode::Translate);
        _status.IsSwipeTried = true;
    }
    const auto [note, accuracy] = _status.GetPressbieNote();
    if (!note || note->Pattern == NoteType::None) return;
    const NoteType direction = MiniGameDanceHelper::AnalyzeSwipeDirection(delta);
    // A wrong direction costs nothing: the flag of success stays unset, and further movement in
    // the same drag may still hit.
    if (direction != note->Pattern) return;
    if (accuracy == AccuracyType::Perfect) UISound::Play("ui_minigame_note");
    _status.IsSuccessfullySwiped = true;
    _status.AddToScore(note->TimeKey, accuracy);
    SpawnEffect(direction, note->TimeKey, accuracy);
}

ParticleType MiniGameDanceGroup::ConvertAccuracyToParticleObject(AccuracyType accuracy) const {
    switch (accuracy) {
    case AccuracyType::Perfect: return _greatParticle;
    case AccuracyType::Great: return _goodParticle;
    case AccuracyType::Normal: return _normalParticle;
    default: return {};
    }
}

// The text and the shake come first, as they are due even when the note's widget is no longer in
// the map.
void MiniGameDanceGroup::SpawnEffect(DanceNoteData::Type direction, float timeKey, AccuracyType accuracy) {
    SpawnText(_status.TotalScore, accuracy);
    _shakables.ShakeItems(Mode::Translate);
    const auto found = _noteObjs.find(timeKey);
    if (found == _noteObjs.end() || !found->second) return;
    MiniGameDanceNote* note = found->second.Get();
    // Read before the hit, which sends the widget on its way back to the pool, so that the
    // particles appear where the note was struck.
    const Vector3 position = note->GetNode()->Position();
    note->HitAndKillObject(timeKey, {this, &MiniGameDanceGroup::MoveToPoolCalled});
    const ParticleType effect = ConvertAccuracyToParticleObject(accuracy);
    // An accuracy without a particle, such as None, gives an empty path and ends here.
    if (effect.Path.empty()) return;
    const float angle = MiniGameDanceHelper::GetRotation(direction);
    ParticleManager::DoEmit({.Path = effect.Path,
                             .Position = position,
                             .Scale = GetNode()->WorldScale(),
                             .Rotation = glm::angleAxis(glm::radians(angle), Vector3(0, 0, 1))});
}

void MiniGameDanceGroup::SpawnText(float score, AccuracyType accuracy) {
    _resultText->SetText(MiniGameDanceHelper::AccuracyToText(accuracy));
    _resultText->SetColor(MiniGameDanceHelper::AccuracyToColor(accuracy));
    // The first counted hit replaces the countdown with the hit counter, which OpenWindow had
    // hidden.
    if (_status.AccuracyAccumulatedCount > 0) {
        _countdownLabel->GetNode()->SetActive(false);
        _countdownTweener->Stop();
        _accumulatedNote->GetNode()->SetActive(true);
    }
    _accumulatedNote->Set(_status.AccuracyAccumulatedCount);
    _tweenPlayer->Play();
    _scoreTweener->Begin(score);
}

void MiniGameDanceGroup::OnUpdate() {
    // Runs outside a game too, so that a shake begun by the last hit can settle.
    _shakables.Updated(MiniGameDanceHelper::DeltaTime());
    if (!_status.IsPlaying) return;
    // Goes first, so that the time shown below is counted from the corrected start.
    FollowMusicClock();
    ShowElapsedTime();
}

void MiniGameDanceGroup::FollowMusicClock() {
    // Where a device plays the music, its position is the truth: a busy frame or a late start of the stream must not
    // move the notes away from what the player hears.
    const auto* instance = SoundManager::GetSoundInstance(_status.MusicInstanceId);
    if (!instance) return;
    const auto played = Audio::PlayedSeconds(instance->PlayingId());
    if (!played) return;
    // At an elapsed time of 100 with 12.5 seconds played, the start belongs at 87.5. A StartTime
    // of 87.49 is near enough to stay, while 87.0 is moved. Without a playing position the start
    // taken in StartGame remains in use.
    const double start = MiniGameDanceHelper::ElapsedTime() - *played;
    if (std::abs(start - _status.StartTime) > ClockTolerance) _status.StartTime = start;
}

void MiniGameDanceGroup::ShowElapsedTime() {
    if (!_timeWidget->GetNode()->IsActive()) return;
    const float duration = _status.GetDuration();
    // The bounds keep the clock and the bar within the run when the corrected start lies ahead of
    // now or the duration has just passed.
    const double elapsed =
        std::clamp(MiniGameDanceHelper::ElapsedTime() - _status.StartTime, 0.0, static_cast<double>(duration));
    _timeText->SetText(TimedeltaFormatter::Format(elapsed, 2, "sec"));
    _timeSprite->SetFillAmount(static_cast<float>(elapsed / duration));
}

} // namespace Tarvish
