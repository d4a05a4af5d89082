/*
 * Places a bubble over a world position, plays its sound and times its end. Set must come before
 * Show, as it supplies the target, picture and sound that Show uses. OnLateUpdate then follows the
 * target and calls Hide when the time is up; once the node is disabled, Disabled tells the owner
 * that the bubble is free.
 */
#include "ui/screens/emotions/EmoticonEffect.h"

#include "audio/SoundManager.h"
#include "engine/base/Time.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish::UI::InGame {

DEFINE_COMPONENT(EmoticonEffect, _sprite, _tweenPlayer, _animWidget);

namespace {
constexpr auto SoundEvent = "emoticon";
constexpr auto SoundGroup = "emoticon";
} // namespace

void EmoticonEffect::Set(Node* target, Vector3 offset, const std::string& spriteName,
                         const std::string& soundSwitchName) {
    Target = target;
    _offset = offset;
    _soundSwitchName = soundSwitchName;
    // The picture fits the face's frame with its own aspect, whatever the shape of the emoticon's art.
    if (_faceEdge == 0) _faceEdge = std::max(_sprite->Width(), _sprite->Height());
    _sprite->SetSpriteName(spriteName);
    // _faceEdge was taken from the sprite before its first resize and is kept, so pictures shown
    // later in a reused bubble don't change the frame. A 40 by 30 template gives 40 for all of
    // them.
    UIUtility::ResizeToSquare(*_sprite, _faceEdge);
    _placed = target != nullptr;
    if (target) _lastWorldPosition = target->Position();
}

const std::string& EmoticonEffect::SpriteName() const {
    return _sprite->GetSpriteName();
}

void EmoticonEffect::Show(float seconds) {
    GetNode()->SetActive(true);
    // A reused bubble still has the zero alpha of its last Hide.
    _animWidget->SetAlpha(1, false);
    _hideAt = Time::Now() + seconds;
    // Refreshes _lastWorldPosition before the sound below is placed by it.
    Follow();
    SoundManager::PlayEvent(SoundEvent, SoundPosition::Fix(_lastWorldPosition + _offset),
                            SoundSwitch{SoundGroup, _soundSwitchName});
    if (_tweenPlayer) _tweenPlayer->Play();
}

void EmoticonEffect::Hide() {
    // Keeps OnLateUpdate from calling Hide again on every frame of the fade.
    _hideAt = std::numeric_limits<float>::max();
    _animWidget->SetAlpha(0);
}

void EmoticonEffect::OnLateUpdate() {
    Follow();
    if (_hideAt < Time::Now()) Hide();
}

void EmoticonEffect::Follow() {
    if (!_placed) return;
    // Remembers the last position, so the bubble stays there if the target goes away.
    if (Target) _lastWorldPosition = Target->Position();
    const Vector3 point = MainCamera::WorldToTesselPos(_lastWorldPosition + _offset, GetNode()->Parent());
    GetNode()->SetLocalPosition({point.x, point.y, 0});
}

// Also clears the deadline when the node is disabled before its time, so an old one can't hide the
// next use.
void EmoticonEffect::OnDisable() {
    _hideAt = std::numeric_limits<float>::max();
    Disabled.Raise(this);
}

} // namespace Tarvish::UI::InGame
