/*
 * Shows one status effect, or a group of them, and runs its own entry and exit animations. The
 * owner assigns a slot with SetIndex, where -1 means the icon no longer belongs to the row, and
 * sets the position or starts PlayFadeIn or PlayFadeOut. While IsPlayingEffect is set, the running
 * routine alone writes position and alpha, and requests from outside are stored for it. Both
 * routines end in OnFinishFadeEffect, which raises FadeEffectFinished so that the owner can take a
 * removed icon back.
 */
#include "ui/screens/hud/status/StatusEffectIcon.h"

#include "actors/player/PlayerBehavior.h"
#include "engine/base/Time.h"
#include "net/Connections.h"
#include "render/camera/MainCamera.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tarvish {

DEFINE_COMPONENT(StatusEffectIcon, _icon, _arrow, _stackCountLabel, _progressSprite, _frameSprite);
DEFINE_COMPONENT(EventBuffStatusEffectIcon);

namespace {

// Measures of the entry: it begins 100 above the player's position in the world, then on screen
// rises by 60 and drifts 10 further before heading for its slot.
constexpr float FlyStartHeight = 100;
constexpr float FlyRise = 60;
constexpr float FlyHover = 10;

void Show(UIWidget* widget, bool shown) {
    if (widget) widget->SetAlpha(shown ? 1 : 0);
}

} // namespace

void StatusEffectIcon::Set(const StatusEffect& effect, Color color) {
    _data = effect;
    // A single effect has no members; a filled _groups would make the owner treat a click as one
    // on a group and would stop UpdateProgress.
    _groups.clear();
    SetIcon(effect.Icon(), color);
    if (_arrow) {
        const std::string& kind = effect.IconColor();
        if (kind == "negative" || kind == "positive") {
            const bool negative = kind == "negative";
            _arrow->SetSpriteName(negative ? "icon_se_decr" : "icon_se_incr");
            _arrow->SetColor(negative ? PresetColor::UIDebuff : PresetColor::UIBuff);
        } else {
            _arrow->SetAlpha(0);
        }
    }
    Show(_progressSprite.Get(), true);
    Show(_frameSprite.Get(), true);
}

void StatusEffectIcon::SetGroup(const StatusEffect& effect, Color color) {
    // Only the first effect after ClearGroups gives the icon its data and picture; later ones are
    // just added to the list. The owner therefore clears the groups before each refresh.
    if (_groups.empty()) {
        _data = effect;
        SetIcon(effect.Template().UIGroup, color);
    }
    _groups.push_back(effect);
    Show(_arrow.Get(), false);
    Show(_progressSprite.Get(), false);
    Show(_frameSprite.Get(), false);
}

void StatusEffectIcon::SetIcon(const std::string& sprite, Color color) {
    _icon->SetSpriteName(sprite.empty() ? "icon_question" : sprite);
    _icon->SetColor(color);
}

void StatusEffectIcon::SetStackCount(int count) {
    if (!_stackCountLabel) return;
    // A count shows from 2 upwards, so a lone member or a single effect, whose count is 0, has
    // none.
    _stackCountLabel->GetNode()->SetActive(count >= 2);
    if (count >= 2) _stackCountLabel->SetText(std::to_string(count));
}

void StatusEffectIcon::UpdateEffect(float alertTime) {
    // The entry and exit routines write the same _alpha, so blinking waits until they are done.
    if (!_data || IsPlayingEffect) return;
    const float remain = _data->GetRemainTime();
    const bool ending = _data->Until > 0 && alertTime > remain;
    // Swings between 0.25 and 0.75, six times over the alert span: with an alertTime of 6 that is
    // once a second. The 1 written otherwise also brings back an icon that was reused after a sink
    // had left it at alpha 0.
    _alpha = ending ? std::cos(remain / alertTime * 12 * std::numbers::pi_v<float>) * 0.25f + 0.5f : 1;
    ApplyAlpha();
}

void StatusEffectIcon::UpdateProgress() {
    if (!_groups.empty() || !_progressSprite) return;
    float fill = 0;
    if (_data && _data->Until > 0) {
        const double span = _data->Until - _data->Since;
        const double passed = Connections::Frontend().GetPredictedServerTime() - _data->Since;
        // An effect of 100 seconds with 30 passed fills 0.7. A span of zero or less counts as
        // fully passed, which avoids the division; an effect without end keeps the fill at 0.
        fill = 1 - static_cast<float>(std::clamp(span > 0 ? passed / span : 1.0, 0.0, 1.0));
    }
    _progressSprite->SetFillAmount(fill);
}

Vector3 StatusEffectIcon::Position() const {
    return IsPlayingEffect ? _fadeInTargetPos : GetNode()->LocalPosition();
}

void StatusEffectIcon::SetPosition(Vector3 position) {
    // During the entry only the target moves, and FlyIn reads it anew each frame of its last step,
    // so the icon still lands in the right slot if the row changed meanwhile.
    if (IsPlayingEffect)
        _fadeInTargetPos = position;
    else
        GetNode()->SetLocalPosition(position);
}

void StatusEffectIcon::SetIndex(int index) {
    // Marks the icon for a move only when it gets a different, real slot. Setting the same index
    // again leaves the mark as it was.
    if (std::exchange(_index, index) != index) IsRepositionRequired = index >= 0;
}

void StatusEffectIcon::PlayFadeIn(Vector3 target) {
    if (IsPlayingEffect) return;
    _fadeInTargetPos = target;
    BeginEffect();
    _effect = StartRoutine(FlyIn());
}

void StatusEffectIcon::PlayFadeOut() {
    _index = -1;
    IsRepositionRequired = false;
    if (IsPlayingEffect) {
        // An icon still on its way in finishes its flight first; FlyIn finds this mark at its end
        // and starts the sink.
        _sinkWaiting = true;
        return;
    }
    BeginEffect();
    _effect = StartRoutine(Sink());
}

void StatusEffectIcon::BeginEffect() {
    IsPlayingEffect = true;
    // Drawn by the panel outside the clipping one, the children stay visible while they travel
    // beyond the row's area.
    ChangeClippingChild(_noneClippingPanel.Get());
}

Routine StatusEffectIcon::FlyIn() {
    Vector3 start = GetNode()->LocalPosition();
    // With no local player or camera, the flight begins where the icon already stands.
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer(); player && MainCamera::HasInstance())
        start = MainCamera::WorldToTesselPos(player->GetNode()->Position() + Vector3(0, FlyStartHeight, 0),
                                             GetNode()->Parent());
    start.z = 0;
    GetNode()->SetLocalPosition(start);
    for (int step = 0; step < 3; ++step) {
        const float length = FadeInStatesTime[step];
        const Vector3 from = GetNode()->LocalPosition();
        for (float t = 0;; t += Time::Delta()) {
            // Capped at 1, so each step ends exactly on its final value even when a long frame
            // overshoots; the next step starts from there in the same frame.
            const float r = std::min(1.0f, t / length);
            if (step == 0) {
                GetNode()->SetLocalPosition(from + Vector3(0, FlyRise * r * r, 0));
                _alpha = std::clamp(r * 2, 0.0f, 1.0f);
            } else if (step == 1) {
                GetNode()->SetLocalPosition(from + Vector3(0, FlyHover * r, 0));
            } else {
                const Vector3 to = _fadeInTargetPos;
                const Vector3 at = from + (to - from) * (r * r);
                GetNode()->SetLocalPosition({at.x, at.y, 0});
                // Fades out and in again along the way: alpha is 1 at the start, 0 halfway and 1
                // on arrival.
                _alpha = std::pow(std::abs(2 * r - 1), 3.0f);
            }
            ApplyAlpha();
            if (t >= length) break;
            co_await NextFrame();
        }
    }
    // Lowered before PlayFadeOut, which would otherwise only set the waiting mark again and never
    // sink.
    IsPlayingEffect = false;
    if (_index < 0 || _sinkWaiting) {
        _sinkWaiting = false;
        PlayFadeOut();
    } else {
        OnFinishFadeEffect();
    }
}

Routine StatusEffectIcon::Sink() {
    const Vector3 from = GetNode()->LocalPosition();
    for (float t = 0;; t += Time::Delta()) {
        // The root makes the sink quick at first: after 0.75 of the 3 seconds it is already half
        // done, 50 down at alpha 0.5.
        const float r = std::sqrt(std::min(1.0f, t / SinkSeconds));
        GetNode()->SetLocalPosition(from - Vector3(0, r * SinkDepth, 0));
        _alpha = 1 - r;
        ApplyAlpha();
        if (t >= SinkSeconds) break;
        co_await NextFrame();
    }
    IsPlayingEffect = false;
    OnFinishFadeEffect();
}

void StatusEffectIcon::SetIconAlpha(float alpha) {
    _alpha = alpha;
    ApplyAlpha();
}

void StatusEffectIcon::SetAlphaRatio(float ratio) {
    _alphaRatio = ratio;
    ApplyAlpha();
}

void StatusEffectIcon::ApplyAlpha() {
    // Two independent factors: _alpha belongs to blinking and the animations, _alphaRatio to the
    // owner, so neither overwrites the other. 0.5 and 0.4 give 0.2.
    SetAlpha(_alpha * _alphaRatio);
}

void StatusEffectIcon::OnStart() {
    UIWidget::OnStart();
    UIPanel* panel = GetNode()->GetInParents<UIPanel>();
    // Only under a clipping panel is there anything to redirect; elsewhere the list stays empty
    // and ChangeClippingChild does nothing.
    if (panel && panel->HasClipping()) {
        for (UIWidget* child : GetNode()->GetAllInChildren<UIWidget>(Inactive::Include))
            if (child != this) _clippingChildWidgets.emplace_back(child);
        if (Node* above = panel->GetNode()->Parent()) _noneClippingPanel = above->GetInParents<UIPanel>();
    }
}

void StatusEffectIcon::ChangeClippingChild(UIPanel* panel) {
    for (const Ref<UIWidget>& child : _clippingChildWidgets)
        if (child) child->SetDrawPanel(panel);
}

void StatusEffectIcon::OnFinishFadeEffect() {
    // Cleared before the event, since a listener may deactivate the icon, and OnDisable would then
    // finish the effect a second time.
    IsPlayingEffect = false;
    ChangeClippingChild(nullptr);
    FadeEffectFinished.Raise(this);
}

void StatusEffectIcon::OnDisable() {
    // Reset before the event below is raised, so that the listener sees an icon without a slot and
    // takes it back instead of describing it.
    _index = -1;
    IsRepositionRequired = false;
    GetNode()->SetLocalPosition({});
    if (IsPlayingEffect) {
        _effect.Stop();
        _sinkWaiting = false;
        OnFinishFadeEffect();
    }
    UIWidget::OnDisable();
}

// This kind fades in on the spot and never fills _fadeInTargetPos, so position calls go straight
// to the node even while it plays.
Vector3 EventBuffStatusEffectIcon::Position() const {
    return GetNode()->LocalPosition();
}

void EventBuffStatusEffectIcon::SetPosition(Vector3 position) {
    GetNode()->SetLocalPosition(position);
}

void EventBuffStatusEffectIcon::PlayFadeIn(Vector3 target) {
    if (IsPlayingEffect) return;
    GetNode()->SetLocalPosition(target);
    BeginEffect();
    StartRoutine(FadeIn());
}

Routine EventBuffStatusEffectIcon::FadeIn() {
    for (float t = 0; t <= 1; t += Time::Delta()) {
        // The cube keeps it faint for long: after half a second alpha is 0.125.
        SetIconAlpha(t * t * t);
        co_await NextFrame();
    }
    // The last frame usually falls short of a full second, so the end value is set here.
    SetIconAlpha(1);
    IsPlayingEffect = false;
    OnFinishFadeEffect();
}

} // namespace Tarvish
