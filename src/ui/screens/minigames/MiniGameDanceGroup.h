// The dance game at a dance floor: notes fly in to the music towards a target; a tap (Space) hits a dot, a swipe (W, A,
// S, D) an arrow of its direction. Hits are graded by how near they come to the note's moment and build a combo that a
// missed note ends. When the music is over the score goes to the server and the result panel offers another round.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Routine.h"
#include "logic/minigames/MiniGameStatus.h"
#include "render/particles/ParticleType.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/screens/minigames/ShakableUI.h"

#include <map>
#include <stack>
#include <vector>

namespace Tarvish {

class InteractionObject;
class MiniGameDanceNote;
class MiniGameDanceResultEffectPlayer;
class SelectableButton;
class SelectableWidget;
class StylizedNumberWidget;
class TweenFloat;
class TweenerPlayer;
class UIBasicSprite;
class UILabel;
class UIWidget;
struct InputCommandMessage;

class MiniGameDanceGroup : public UIBase {
    COMPONENT(MiniGameDanceGroup, UIBase)

public:
    /// What the ring does, whether the screen is made or not.
    void OnMiniGameDance(InteractionObject* target);
    using AccuracyType = MiniGameStatus::AccuracyType;
    static constexpr std::string_view BlurKey = "MiniGameDance";
    static bool IsShow() { return _isShow; }

    void OpenWindow(MiniGameStatus::Mode mode);
    void StartMusic(const std::string& musicName, std::uint32_t& musicInstanceId, Callback<void(std::uint32_t)> played);
    void StopMusic();
    void StartGame();
    void KillGame();

    void NoteClicked();
    void NoteSwiped(Node* source, Vector2 delta);
    void SpawnEffect(DanceNoteData::Type direction, float timeKey, AccuracyType accuracy);
    void SpawnText(float score, AccuracyType accuracy);

    const MiniGameStatus& Status() const { return _status; }

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    void RegisterKeyboardController();
    void UnregisterKeyboardController();
    void Direction(Vector2 direction);
    void UpCommand(const InputCommandMessage&);
    void DownCommand(const InputCommandMessage&);
    void LeftCommand(const InputCommandMessage&);
    void RightCommand(const InputCommandMessage&);
    void ClickCommand(const InputCommandMessage&);
    void HookGamePanel();
    MiniGameDanceNote* GetNoteObject();
    void MoveToPoolCalled(float timeKey, MiniGameDanceNote* note, bool isFadeOut);
    ParticleType ConvertAccuracyToParticleObject(AccuracyType accuracy) const;
    void FollowMusicClock();
    void ShowElapsedTime();

    Routine CountdownSequence(MiniGameStatus* status);
    Routine RythmnGameSequence(MiniGameStatus* status);
    Routine NoteSpawnSequence(MiniGameStatus* status);

    Link<UIWidget> _gamePanel;
    Link<UIWidget> _endPanel;
    Link<UILabel> _finalScoreTitleLabel;
    Link<UILabel> _finalScoreWidget;
    Link<UILabel> _scoreTitleLabel;
    Link<UILabel> _scoreText;
    Link<TweenFloat> _scoreTweener;
    Link<UILabel> _resultText;
    Link<TweenerPlayer> _tweenPlayer;
    Link<StylizedNumberWidget> _accumulatedNote;
    Link<UIWidget> _countdownLabel;
    Link<TweenerPlayer> _countdownTweener;
    Link<UIWidget> _timeWidget;
    Link<UIBasicSprite> _timeSprite;
    Link<UILabel> _timeText;
    /// How to play: taps and swipes on the phone, clicks, drags and keys on the PC.
    Link<UILabel> _hintLabel;
    Link<UIWidget> _noteTargetWidget;
    Ref<TweenerPlayer> _noteTargetWidgetTweenPlayer;
    Link<MiniGameDanceNote> _noteTemplate;
    ParticleType _normalParticle;
    ParticleType _goodParticle;
    ParticleType _greatParticle;
    Link<MiniGameDanceResultEffectPlayer> _resultEffectPlayer;
    ShakableUI _shakables;
    Link<SelectableButton> _exitButton;
    Link<SelectableButton> _restartButton;
    Link<SelectableWidget> _closeBtn;
    float _swipeThreshold = 0.2f;

    static inline bool _isShow = false;
    const std::vector<std::string> _danceKeys{"Emotion_Dance_Rhythm_A", "Emotion_Dance_Rhythm_B",
                                              "Emotion_Dance_Rhythm_C", "Emotion_Dance_Rhythm_D"};
    MiniGameStatus _status;
    MiniGameDanceAsset::NoteStack _notes;
    std::stack<Ref<MiniGameDanceNote>> _notePool;
    std::map<float, Ref<MiniGameDanceNote>> _noteObjs;
    RoutineHandle _countdownSequence;
    RoutineHandle _gameSequence;
    RoutineHandle _noteSequence;
    bool _keyboardRegistered = false;
};

} // namespace Tarvish
