// The eyes, tints, dissolve and status particles of an animal's body.
#include "actors/animals/AnimalBehavior.h"

#include "core/scene/QUtility.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/RibbonRenderer.h"
#include "net/Connections.h"
#include "render/materials/RendererProxy.h"
#include "render/particles/ParticleManager.h"
#include "world/environment/AmbientLighting.h"
#include "world/environment/TimeGauge.h"

#include <cmath>
#include <limits>

namespace Tarvish {
namespace {

constexpr auto MarkingParticle = "Particle/FX_Marking_01.prefab";
constexpr auto StunnedParticle = "Particle/FX_Stunned_01.prefab";
constexpr auto WarningParticle = "Particle/FX_SkillActivated_Common_01.prefab";
constexpr auto LargeWarningParticle = "Particle/FX_SkillActivated_Common_01_Large.prefab";
constexpr auto MarkerGauge = "target_marker";
constexpr auto GroggyGauge = "groggy";

/// A blink closes over one step, stays shut for two and opens over the fourth.
constexpr double BlinkStep = 0.075;
// 4 * 0.075 = 0.3 s in all.
constexpr double BlinkLength = 4 * BlinkStep;
constexpr float BlinkAfterHit = 0.1f;
// The gap between blinks is drawn from 3 up to 7 seconds.
constexpr float LeastBlinkGap = 3, BlinkGapRange = 4;
// Half the swing of the pulse: the brightness runs from 1 to 1 + 2 * 0.15 = 1.3.
constexpr float SelectedPulse = 0.15f;
constexpr float PulseSpeed = 4;
constexpr float MarkerHeight = 150, StunHeight = 50;
constexpr double WarningLead = 2;
constexpr float LargeBodyRadius = 100;
constexpr float TensionSeconds = 2;
constexpr float EyeTrailSeconds = 0.3f, EyeTrailWidth = 80;
/// The length of the marker effect's course.
constexpr double MarkerSeconds = 60;

// Marker end times and attack times are compared with this clock, not with the local Time::Now
// that blinks and pulses use.
double BufferedServerTime() {
    return Connections::Frontend().GetBufferedServerTime();
}

} // namespace

// Works in two parts: the lids' opacity follows the ratio on each step of a blink, while nodes are
// switched only when the status changes. The ratio matters for Closed alone.
void AnimalBehavior::SetEyeStatus(EyeStatus status, float closedRatio) {
    if (status == EyeStatus::Closed && closedRatio != _eyeClosedRatio) {
        _eyeClosedRatio = closedRatio;
        for (const Ref<Renderer>& eye : _closedEyes) {
            if (const auto material = eye ? eye->OwnMaterial() : nullptr)
                material->SetMainColor(Colors::White.WithAlpha(closedRatio));
        }
    }
    if (status == _eyeStatus) return;
    _eyeStatus = status;
    // A body faded below half keeps its eyes hidden, so a blink or nightfall during the fade
    // cannot bring them back.
    const bool seen = Opacity() >= HalfFaded;
    for (const Ref<Renderer>& eye : _closedEyes) {
        if (eye) eye->GetNode()->SetActive(seen && status == EyeStatus::Closed);
    }
    for (const Ref<Node>& eye : _nightEyes) {
        if (eye) eye->SetActive(seen && status == EyeStatus::Night);
    }
}

// Picks the eye status for the frame: shut when dead or asleep, else a blink if one is due, else
// night or normal eyes. For a blink due at 10 s, the lids are half closed at 10.0375, fully closed
// from 10.075 to 10.225 and half open again at 10.2625; after 10.3 the next one is drawn.
void AnimalBehavior::ProcessEyes() {
    const bool shut = !IsAlive() || _isSleepMotion;
    const bool trail = _eyeTrailOn && !shut;
    if (shut) {
        SetEyeStatus(EyeStatus::Closed, 1);
        SwitchEyeTrail(false);
        return;
    }
    const double now = Time::Now();
    // Tested before the blink itself, so a time long past, as after a sleep, leads to a new gap
    // and not to a blink cut off midway.
    if (now >= _nextEyeCloseTime + BlinkLength) {
        _nextEyeCloseTime = now + LeastBlinkGap + BlinkGapRange * Random::Value();
    } else if (now >= _nextEyeCloseTime) {
        const auto t = static_cast<float>((now - _nextEyeCloseTime) / BlinkStep);
        // t counts steps: it rises past 1 and is clamped there for the shut phase, then falls from
        // 1 to 0 during the fourth step.
        SetEyeStatus(EyeStatus::Closed, std::clamp(t < 3 ? t : 1 - (t - 3), 0.0f, 1.0f));
        // The trail is left as it was while the lids are closing and opening.
        return;
    }
    // A trail calls for the night eyes even by day.
    SetEyeStatus(trail || !TimeGauge::IsSunUp() ? EyeStatus::Night : EyeStatus::Normal, 1);
    SwitchEyeTrail(trail);
}

void AnimalBehavior::BlinkSoon() {
    // Replaces whatever blink was planned or under way. Hits that follow each other faster than
    // 0.1 s keep pushing it back.
    _nextEyeCloseTime = Time::Now() + BlinkAfterHit;
}

void AnimalBehavior::SwitchEyeTrail(bool on) {
    if (on && !_initializeEyeTrail) PrepareEyeTrail();
    for (const Ref<Node>& trail : _eyeTrail) {
        if (trail) trail->SetActive(on);
    }
}

void AnimalBehavior::PrepareEyeTrail() {
    // Set before the checks, so a body without night eyes is not tried again each frame.
    _initializeEyeTrail = true;
    if (!_eyeTrail.empty() || _nightEyes.empty()) return;
    for (const Ref<Node>& eye : _nightEyes) {
        if (!eye) continue;
        // Hung beside the eye and not under it, because the eye's node is switched off during a
        // blink.
        Node* trail = Node::Create("EyeTrail", eye->Parent());
        trail->SetLocal({}, {}, Vector3(1));
        trail->Layer = eye->Layer;
        auto* ribbon = trail->Add<RibbonRenderer>();
        ribbon->ColorOverLife = ColorRamp::FromText("0 #ff0000ff, 1 #ffff0000");
        ribbon->Life = EyeTrailSeconds;
        // An eye drawn at half scale gets a ribbon 40 wide.
        ribbon->Width = EyeTrailWidth * eye->WorldScale().x;
        const auto* eyeRenderer = eye->Get<Renderer>();
        if (const auto material = eyeRenderer ? eyeRenderer->SharedMaterial() : nullptr) {
            // Cloned, since the shared material is also the eye's own and would turn plain white
            // along with the ribbon.
            auto copy = material->Clone();
            copy->SetMainTexture(Texture::Plain("white"));
            ribbon->SetSharedMaterial(std::move(copy));
        }
        _eyeTrail.emplace_back(trail);
    }
}

void AnimalBehavior::ProcessSelectedPulse() {
    if (SkipSelectedProcess) return;
    // The tint is rebuilt each frame from white, so the pulse does not build up, and only the
    // alpha is carried over because Fade keeps the opacity there.
    _color = Colors::White.WithAlpha(_color.a);
    if (!_selected) return;
    const float pulse = 1 + SelectedPulse * (std::sin(PulseSpeed * static_cast<float>(Time::Now())) + 1);
    _color = Color(pulse, pulse, pulse, _color.a);
}

// Gives a lootable body a glow in the ambient colour. The fourth component is no opacity but the
// value that swings between the rim's minimum and maximum: with the defaults of 5 and 20 it stands
// at 12.5 in mid-wave.
void AnimalBehavior::ProcessRimLight() {
    if (!IsLootable) {
        _rimLight = Colors::Black;
        return;
    }
    const auto* ambient = GetNode()->Get<AmbientLighting>();
    const Color base = ambient ? ambient->CurAmbientColor() : Colors::White;
    const float wave = 0.5f * std::sin(PulseSpeed * static_cast<float>(Time::Now())) + 0.5f;
    _rimLight = Color(base.r * _lootableRimIntensity, base.g * _lootableRimIntensity, base.b * _lootableRimIntensity,
                      _lootableRimMin + (_lootableRimMax - _lootableRimMin) * wave);
}

// Starts the marker when the gauge's end lies ahead and none is shown, and stops it when that time
// has passed. The particle id tells the two states apart, so neither is done twice.
void AnimalBehavior::ProcessMarkingParticle() {
    if (_markerGaugeEndTime < 0 && _markingParticleId == 0) return;
    const double now = BufferedServerTime();
    if (now < _markerGaugeEndTime && _markingParticleId == 0) {
        const Node* bone = InteractionTransform();
        const Vector3 at = (bone ? bone->Position() : CurrentPosition()) + GetNode()->Up() * MarkerHeight;
        _markingParticleId = ParticleManager::EmitFollow(MarkingParticle, GetNode(), GetNode()->ToLocal(at));
        // The effect runs down over a minute: joined midway, it shows the time the mark has left, also when it is
        // shown only once its template has loaded.
        ParticleManager::Instance()->RegisterAction(_markingParticleId,
                                                    {this, [this](Node* marker) {
                                                         auto* system = marker->Get<ParticleSystem>();
                                                         const double left = _markerGaugeEndTime - BufferedServerTime();
                                                         // With 45 s left, the effect is put 60 - 45 = 15 s
                                                         // into its course.
                                                         if (system)
                                                             system->SetTime(static_cast<float>(MarkerSeconds - left));
                                                     }});
    } else if (now >= _markerGaugeEndTime && _markingParticleId != 0) {
        // The id is cleared as it is handed over, which lets a later mark show the effect again.
        ParticleManager::Stop(std::exchange(_markingParticleId, 0), true);
    }
}

void AnimalBehavior::SetSurvivalGauge(Gauge life, std::optional<Gauges> gauges) {
    // Has to come before the base call, which is given the gauges by move.
    if (gauges) ApplyStatusGauges(*gauges);
    CharacterBehavior::SetSurvivalGauge(std::move(life), std::move(gauges));
}

void AnimalBehavior::ApplyStatusGauges(const Gauges& gauges) {
    // A missing or empty marker gauge leaves the earlier end time standing, so a mark already
    // shown runs on to its end.
    if (const auto marker = gauges.find(MarkerGauge); marker != gauges.end() && marker->second.Get() > 0)
        _markerGaugeEndTime = marker->second.When(0);
    const auto groggy = gauges.find(GroggyGauge);
    if (groggy == gauges.end()) return;
    // Stunned means that the gauge has run down to nothing: min() is the smallest normal positive
    // float, not a negative number.
    const bool stunned = groggy->second.Get() <= std::numeric_limits<float>::min();
    if (stunned && _groggyParticleId == 0) {
        // Not null, because without a head bone the body's own node is returned.
        const Node* head = GetBodyPartTransform(BodyPart::Head);
        const Vector3 at = head->Position() + GetNode()->Up() * StunHeight;
        Node* follow = FindTransformByName(_bodyPartHead);
        Node* parent = follow ? follow : GetNode();
        // The point above the head is turned into the parent's local space, so that the effect
        // keeps its place there as the parent moves.
        _groggyParticleId = ParticleManager::EmitFollow(StunnedParticle, parent, parent->ToLocal(at));
    } else if (!stunned && _groggyParticleId != 0) {
        ParticleManager::Stop(std::exchange(_groggyParticleId, 0), true);
    }
}

void AnimalBehavior::AttackNotice(double attackAt) {
    // For an attack at 100 with the clock at 95, the wait is 100 - 95 - 2 = 3 s. With less than
    // two seconds to go the warning comes without delay.
    const double wait = std::max(0.0, attackAt - BufferedServerTime() - WarningLead);
    QUtility::DelayedCall(this, [this] { EmitAttackWarning(); }, static_cast<float>(wait));
}

void AnimalBehavior::EmitAttackWarning() {
    // The smaller of the two radii decides, so a long but narrow body gets the normal effect.
    const bool large = std::min(XRadius(), YRadius()) >= LargeBodyRadius;
    ParticleManager::EmitFollow(large ? LargeWarningParticle : WarningParticle, GetNode());
}

void AnimalBehavior::ApplyTensionColor(Color color) {
    // Two routines running at once would both write the tension colour. The new one sets out from
    // the colour reached so far, so there is no jump.
    _curChangeColorCoroutine.Stop();
    _curChangeColorCoroutine = StartRoutine(ChangeTensionColor(color));
}

Routine AnimalBehavior::ChangeTensionColor(Color target) {
    const Color from = _tensionColor;
    const double begin = Time::Now();
    while (true) {
        const float ratio = std::min(1.0f, static_cast<float>(Time::Now() - begin) / TensionSeconds);
        _tensionColor = Color(Lerp(from.r, target.r, ratio), Lerp(from.g, target.g, ratio),
                              Lerp(from.b, target.b, ratio), Lerp(from.a, target.a, ratio));
        // Tested after the colour is written, so the routine ends on the target itself.
        if (ratio >= 1) co_return;
        co_await NextFrame();
    }
}

void AnimalBehavior::StartDissolve(float seconds, float from, float to) {
    StartRoutine(Dissolve(_dieTexture, seconds, from, to));
}

// Blends the transition from one value to the other, beginning one frame after the call. The
// texture is taken by value, so the routine holds its own share of it across frames.
Routine AnimalBehavior::Dissolve(std::shared_ptr<Texture> texture, float seconds, float from, float to) {
    co_await NextFrame();
    float ratio = 0;
    while (true) {
        // Zero seconds adds a whole 1, so the first write is already the end value and the
        // division by zero is avoided.
        ratio += seconds > 0 ? Time::Delta() / seconds : 1;
        _rendererProxy->SetTransition(texture, Lerp(from, to, std::clamp(ratio, 0.0f, 1.0f)));
        // At exactly 1 the loop goes round once more, writing the same end value, before it stops.
        if (ratio > 1) co_return;
        co_await NextFrame();
    }
}

} // namespace Tarvish
