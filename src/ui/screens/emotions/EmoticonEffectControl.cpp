/*
 * Turns emoticon events into bubbles and recycles them. An event is resolved to a player's body,
 * Get finds or makes a bubble for that node, and Set and Show start it. Each bubble handed out is
 * in _emoticons until its Disabled event brings it to Release, which moves it to _pool.
 */
#include "ui/screens/emotions/EmoticonEffectControl.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotion.h"
#include "ui/screens/emotions/EmoticonEffect.h"

#include <algorithm>

namespace Tarvish::UI::InGame {

DEFINE_COMPONENT(EmoticonEffectControl, _emoticon, _offset);

void EmoticonEffectControl::OnStart() {
    UIBase::OnStart();
    // The template only serves for cloning and never enters either list.
    _emoticon->GetNode()->SetActive(false);
    SocialSystem::Instance()->EmoticonShown.Add(
        this, [this](const std::string& entityId, const Logic::Social::Emoticon& emoticon, bool findLocalPlayer) {
            Show(entityId, emoticon, findLocalPlayer);
        });
}

void EmoticonEffectControl::Show(const std::string& entityId, const Logic::Social::Emoticon& emoticon,
                                 bool findLocalPlayer) {
    if (!PlayerManager::HasInstance()) return;
    PlayerManager& players = *PlayerManager::Instance();
    PlayerBehavior* player =
        findLocalPlayer ? players.GetPlayerIncludeLocalPlayer(entityId) : players.GetPlayer(entityId);
    // The null check has to come first, since the visibility test uses the player.
    if (!player || !player->GetVisible() || SocialSystem::Instance()->IsBlocked(entityId)) return;
    Node* body = player->GetBodyPartTransform(Shared::Battle::BodyPart::Body, true);
    // Falls back to the player's own node when there is no body part. Icon chooses the picture and
    // Key the sound.
    Show(body ? body : player->GetNode(), _offset, emoticon.Icon, emoticon.Key);
}

void EmoticonEffectControl::Show(Node* target, Vector3 offset, const std::string& spriteName,
                                 const std::string& soundSwitchName) {
    EmoticonEffect* effect = Get(target);
    effect->Set(target, offset, spriteName, soundSwitchName);
    effect->Show(ShowSeconds);
}

// The bubble returned is already listed as shown but still has its old Target, so Set must follow
// before the next search by target. One that is fading is still listed and is taken over too.
EmoticonEffect* EmoticonEffectControl::Get(Node* target) {
    // A new emoticon of the same player takes over its bubble; bubbles placed by hand have none to share.
    const auto found =
        std::ranges::find_if(_emoticons, [&](const EmoticonEffect* e) { return e->Target.Get() == target; });
    // The null test matters because bubbles whose target has gone also hold a null Target and
    // would match.
    if (target && found != _emoticons.end()) return *found;
    EmoticonEffect* effect = nullptr;
    if (!_pool.empty()) {
        effect = _pool.back();
        _pool.pop_back();
    } else {
        Node* template_ = _emoticon->GetNode();
        effect = template_->Clone(template_->Parent())->Get<EmoticonEffect>();
        // Hooked up only on creation; a bubble from the pool still has its handler.
        effect->Disabled.Add(this, &EmoticonEffectControl::Release);
    }
    _emoticons.push_back(effect);
    return effect;
}

void EmoticonEffectControl::Release(EmoticonEffect* effect) {
    // Only a listed bubble goes to the pool, so a second call for it does nothing. Pooled twice,
    // it would be handed to two targets at once.
    if (std::erase(_emoticons, effect) > 0) _pool.push_back(effect);
}

} // namespace Tarvish::UI::InGame
