// The chest-compression mini game of a rescuer: after a countdown, notes fall onto the chest button; each press judges
// the next note as Great, Cool or Miss by how near it is, and the score is reported when the last note is done. It is
// made when the first rescue starts, by a hook beside it.
#pragma once

#include "audio/SoundTypes.h"
#include "core/values/Gauge.h"
#include "render/particles/ParticleType.h"
#include "ui/framework/screens/UIBase.h"

#include <vector>

namespace Tarvish {

class HyperGaugeViewer;
class UILabel;

class CPRGroup : public UIBase {
    COMPONENT(CPRGroup, UIBase)

public:
    NESTED_ENUM(Judgment, Miss, Cool, Great);
    static constexpr float CountdownSeconds = 3;
    static constexpr float MissPenalty = 5;
    /// After the last note is hit, the game waits this long before it ends.
    static constexpr float EndDelay = 1;

    static inline bool IsShow = false;

    void StartCPR();
    void PressChest();
    void AddScore(Judgment judgment);
    void FinishCPR(bool interrupted);
    float Score() const { return _cprGauge.Get(); }
    int HitCount() const { return _hitCount; }
    int NoteCount() const { return _noteCount; }
    /// The resuscitation's own music, which holds the island's while the game lasts; 0 when none plays.
    unsigned CprSoundId() const { return _cprSoundInstanceId; }
    bool IsStarted() const { return _isCPRStarted; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    struct NoteItem {
        Ref<Node> Note;
        bool IsCleanHit = false;
        bool IsMiss = false;
    };

    void PlayCprSound();
    void StopCprSound();
    bool IsFinished() const;
    void StepCountdown(double now);
    void StepNotes(double now);
    float DistanceToChest(const NoteItem& note) const;
    void SetNoteLook(NoteItem& note, float alpha, float scale);
    void ShowProgress();

    int _noteCount = 10;
    float _delay = 3.5f;
    int _noteSpeed = 420;
    float _pressBPM = 0.6f;
    int _greatRange = 30;
    int _coolRange = 70;
    Link<Node> _chestBtn;
    Link<Node> _pressNoteBase;
    Link<HyperGaugeViewer> _CPRGaugeViewer;
    Link<UILabel> _counter;
    Link<UILabel> _noteProgress;
    Link<UILabel> _score;
    SoundEventType _missAudio;
    SoundEventType _coolAudio;
    ParticleType _coolParticle;
    SoundEventType _greatAudio;
    ParticleType _greatParticle;

    Gauge _cprGauge;
    double _nextCountTime = 0;
    std::vector<NoteItem> _pressNotes;
    double _startCPRTime = 0;
    double _lastHitTime = 0;
    bool _isCPRStarted = false;
    int _hitCount = 0;
    unsigned _cprSoundInstanceId = 0;
};

} // namespace Tarvish
