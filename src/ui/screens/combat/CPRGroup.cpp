/*
 * Runs a rhythm round in which notes fall towards a chest and the player presses as each one
 * reaches it. Opening the window calls StartCPR, which resets the notes and the score; each update
 * then steps the countdown, checks for the end and moves the notes. Presses and notes that fall
 * past both end in AddScore, which replaces the gauge, and FinishCPR reports the score unless the
 * round was interrupted. _isCPRStarted gates updates and presses, so both are ignored between
 * rounds.
 */
#include "ui/screens/combat/CPRGroup.h"

#include "audio/SoundManager.h"
#include "audio/music/BgmManager.h"
#include "core/formatting/Format.h"
#include "engine/base/Time.h"
#include "logic/combat/CPRSystem.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "render/camera/MainCamera.h"
#include "render/particles/ParticleManager.h"
#include "ui/framework/controls/gauges/HyperGaugeViewer.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/UISound.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(CPRGroup, _noteCount, _delay, _noteSpeed, _pressBPM, _greatRange, _coolRange, _chestBtn,
                 _pressNoteBase, _CPRGaugeViewer, _counter, _noteProgress, _score, _missAudio, _coolAudio,
                 _coolParticle, _greatAudio, _greatParticle);

namespace {

constexpr float MissedAlpha = 0.35f;
constexpr float HitScale = 1.4f;
constexpr float JudgementFade = 0.6f;

// Builds a fresh gauge holding a single value at the current time; the score changes by replacing
// the whole gauge, not by editing it.
Gauge ScoreGauge(float value) {
    return Gauge(100.0f, 0.0f, {{Gauge::CurrentTime(), value}});
}

void Replay(Node& node) {
    for (Tween* tween : node.GetAll<Tween>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

} // namespace

// Builds the notes once by cloning the hidden base note, whose position stays the starting point
// for every fall. StartCPR reuses the clones in each round.
void CPRGroup::OnAwake() {
    UIBase::OnAwake();
    // At least one note must exist: AddScore divides by the count and IsFinished reads the last
    // note.
    _noteCount = std::max(1, _noteCount);
    _pressNoteBase->SetActive(false);
    for (int i = 0; i < _noteCount; ++i)
        _pressNotes.push_back({.Note = _pressNoteBase->Clone(_pressNoteBase->Parent())});
    _score->GetNode()->SetActive(false);
    _cprGauge = ScoreGauge(0);
    ParticleManager::Cache(_greatParticle);
    ParticleManager::Cache(_coolParticle);
    // The first judgement sounds as its note is pressed, not once its bank has loaded.
    for (const SoundEventType& sound : {_greatAudio, _coolAudio, _missAudio}) SoundManager::PrepareEvent(sound);
}

namespace {

// The constant exists for its initializer, which registers the hook during static initialization
// so that CPRStarted can open the window.
const bool hooked = ScreenHooks::Add("CPRGroup", [](const Owner& owner) {
    CPRSystem::Instance()->CPRStarted.Add(&owner, [] { UIManager::Open<CPRGroup>(); });
});

} // namespace

void CPRGroup::OnStart() {
    UIBase::OnStart();
    PointerEvents::Get(_chestBtn)->Pressed.Add(this, [this](Node*, bool down) {
        if (down) PressChest();
    });
    OnOpenSucceed.Add(this, &CPRGroup::StartCPR);
    // While the game shows, Space presses the chest, and the keys that walk or jump do neither.
    InputSystem::Instance()->Keyboard->ClaimLayer(InputLayer::MiniGame, {this, [] { return IsShow; }});
    InputSystem::Instance()->On(InputCommand::MiniGameSpace, this, [this] { PressChest(); });
    CPRSystem& cpr = *CPRSystem::Instance();
    cpr.CPRInterrupted.Add(this, [this] { FinishCPR(true); });
}

// The notes survive from the round before, so their flags, position and look must all be restored
// here; a hit note would otherwise stay at alpha 0 and be skipped.
void CPRGroup::StartCPR() {
    IsShow = _isCPRStarted = true;
    _startCPRTime = _nextCountTime = Time::Now();
    _lastHitTime = 0;
    _hitCount = 0;
    for (NoteItem& note : _pressNotes) {
        note.IsCleanHit = note.IsMiss = false;
        note.Note->SetLocalPosition(_pressNoteBase->LocalPosition());
        note.Note->SetActive(true);
        SetNoteLook(note, 1, 1);
    }
    for (Tween* tween : _chestBtn->GetAll<Tween>()) tween->ResetToBeginning();
    _cprGauge = ScoreGauge(0);
    _CPRGaugeViewer->Set(_cprGauge, false);
    _counter->SetText("3");
    _counter->GetNode()->SetActive(true);
    if (auto* fade = _counter->GetNode()->Get<TweenAlpha>()) fade->ResetToBeginning();
    ShowProgress();
    PlayCprSound();
}

void CPRGroup::SetNoteLook(NoteItem& note, float alpha, float scale) {
    if (auto* widget = note.Note->Get<UIWidget>()) widget->SetAlpha(alpha);
    note.Note->SetLocalScale(Vector3(scale));
}

void CPRGroup::ShowProgress() {
    _noteProgress->SetText(Strings::Format("{0}/{1}", _hitCount, _noteCount));
}

void CPRGroup::OnUpdate() {
    if (!_isCPRStarted) return;
    const double now = Time::Now();
    StepCountdown(now);
    // The end is tested on the positions of the previous update, and the return keeps the notes
    // still once the round has closed.
    if (IsFinished()) {
        FinishCPR(false);
        return;
    }
    StepNotes(now);
}

// Advances at most one number per update. The text follows _nextCountTime rather than now, so a
// slow frame delays a number instead of skipping it. The first step leaves the "3" from StartCPR
// and only replays its tweens; the steps due at one and two seconds show "2" and "1".
void CPRGroup::StepCountdown(double now) {
    if (now >= _startCPRTime + CountdownSeconds) {
        _counter->GetNode()->SetActive(false);
        return;
    }
    if (now < _nextCountTime) return;
    if (_nextCountTime >= _startCPRTime + 2)
        _counter->SetText("1");
    else if (_nextCountTime >= _startCPRTime + 1)
        _counter->SetText("2");
    // Each number of the countdown springs up and fades within its second.
    Replay(*_counter->GetNode());
    _nextCountTime += 1;
}

// Compares local positions, so the notes and the chest must share one coordinate space.
float CPRGroup::DistanceToChest(const NoteItem& note) const {
    return glm::distance(Vector2(note.Note->LocalPosition()), Vector2(_chestBtn->LocalPosition()));
}

void CPRGroup::StepNotes(double now) {
    for (std::size_t i = 0; i < _pressNotes.size(); ++i) {
        NoteItem& note = _pressNotes[i];
        if (note.IsCleanHit) continue;
        // Despite its name, _pressBPM acts as the seconds between two notes. With 0.5 and a _delay
        // of 3, the third note (i = 2) starts falling 4 seconds into the round.
        const double at = static_cast<double>(i) * _pressBPM + _delay;
        if (now < _startCPRTime + at) continue;
        // The fall is computed from the start time and not added up per frame, so the frame rate
        // does not change where a note is.
        const float fallen = static_cast<float>(_noteSpeed * (now - _startCPRTime - at));
        note.Note->SetLocalPosition(_pressNoteBase->LocalPosition() - Vector3(0, fallen, 0));
        const bool below = note.Note->LocalPosition().y < _chestBtn->LocalPosition().y;
        // Being below matters, since a note still far above the chest is out of range too. A
        // missed note keeps falling, because IsFinished waits for the last one to leave the
        // screen.
        if (!note.IsMiss && below && DistanceToChest(note) > _coolRange) {
            AddScore(Judgment::Miss);
            note.IsMiss = true;
            SetNoteLook(note, MissedAlpha, 1);
        }
    }
}

// Judges one note per press: the first in falling order that is neither hit nor missed. A press
// outside both ranges costs the penalty but leaves that note open, so it can still be hit later.
void CPRGroup::PressChest() {
    if (!_isCPRStarted) return;
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    // The chest gives under every press, the keyboard's too, judged or not.
    Replay(*_chestBtn);
    for (NoteItem& note : _pressNotes) {
        if (note.IsCleanHit || note.IsMiss) continue;
        const float distance = DistanceToChest(note);
        Judgment judgment = Judgment::Miss;
        if (distance < _greatRange)
            judgment = Judgment::Great;
        else if (distance < _coolRange)
            judgment = Judgment::Cool;
        if (judgment != Judgment::Miss) {
            note.IsCleanHit = true;
            SetNoteLook(note, 0, HitScale);
        }
        AddScore(judgment);
        // Once the last note is hit no open note remains, so further presses never get here and
        // cannot postpone the end.
        _lastHitTime = Time::Now();
        return;
    }
}

// A Great earns a full share of 100 and a Cool half of it: with 20 notes, 5 and 2.5. Only Greats
// throughout reach 100, and the penalty cannot take the score below 0.
void CPRGroup::AddScore(Judgment judgment) {
    const float unit = 100.0f / _noteCount;
    float change = -MissPenalty;
    const Vector3 chest = MainCamera::TesselPosToWorldPos(_chestBtn->LocalPosition());
    if (judgment == Judgment::Great) {
        ++_hitCount;
        UISound::Play(_greatAudio);
        ParticleManager::DoEmit({.Path = _greatParticle.Path, .Position = chest, .Reusable = true, .Limit = true});
        change = unit;
    } else if (judgment == Judgment::Cool) {
        ++_hitCount;
        UISound::Play(_coolAudio);
        ParticleManager::DoEmit({.Path = _coolParticle.Path, .Position = chest, .Reusable = true, .Limit = true});
        change = unit / 2;
    } else {
        UISound::Play(_missAudio);
    }
    _cprGauge = ScoreGauge(std::max(0.0f, _cprGauge.Get() + change));
    _CPRGaugeViewer->Set(_cprGauge, true);
    Node* judged = _score->GetNode()->Clone(_score->GetNode()->Parent());
    // The exact float comparison works because a Great copies unit into change unaltered.
    judged->Get<UILabel>()->SetText(change == unit ? "+++" : change > 0 ? "+" : "-");
    judged->SetActive(true);
    if (auto* fade = AnimationWidget::Get(judged, JudgementFade, 0, true)) {
        fade->SetPosition(judged->LocalPosition() + Vector3(0, 60, 0));
        fade->SetAlpha(0);
    }
    ShowProgress();
}

// A last note that was missed ends the round on dropping a screen height below the origin. One
// that was hit no longer moves, so EndDelay ends the round instead.
bool CPRGroup::IsFinished() const {
    const NoteItem& last = _pressNotes.back();
    if (last.Note->LocalPosition().y <= -static_cast<float>(UIManager::ScreenHeight())) return true;
    return last.IsCleanHit && Time::Now() - _lastHitTime > EndDelay;
}

void CPRGroup::FinishCPR(bool interrupted) {
    // An interruption outside a round must not close the window or resume the music.
    if (!_isCPRStarted && interrupted) return;
    if (!interrupted) CPRSystem::Instance()->CPRResult(Score());
    _isCPRStarted = IsShow = false;
    StopCprSound();
    ForceClose();
}

void CPRGroup::PlayCprSound() {
    if (BgmManager::HasInstance()) {
        BgmManager::Instance()->SetPause(true);
        _cprSoundInstanceId = SoundManager::PlayEvent(BgmManager::Instance()->CprSound(), {}, true);
    }
}

// An id of 0 means no sound is playing; the background music is resumed either way.
void CPRGroup::StopCprSound() {
    if (_cprSoundInstanceId) SoundManager::StopEvent(_cprSoundInstanceId);
    _cprSoundInstanceId = 0;
    if (BgmManager::HasInstance()) BgmManager::Instance()->SetPause(false);
}

} // namespace Tarvish
