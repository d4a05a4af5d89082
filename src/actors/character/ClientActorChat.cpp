/*
 * Two routines do the work. Watch, begun by OnStart, settles who leads and then polls; it starts
 * and stops Dialog, which walks through the lines and passes them to the SocialSystem as volatile
 * chats. A lone actor and a group leader keep polling, while a follower's watch ends early and its
 * Dialog is driven by its leader. The cursor survives a stop, so whoever starts a Dialog decides
 * whether it goes on or begins anew.
 */
#include "actors/character/ClientActorChat.h"

#include "actors/character/CharacterBehavior.h"
#include "actors/character/ChatableBase.h"
#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Random.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/dialogue/DialogueGroupBase.h"
#include "ui/screens/prologue/guide/PrologueGuideGroupBase.h"

#include <glm/geometric.hpp>

namespace Tarvish {

DEFINE_COMPONENT(ClientActorChat, _dialogs, _beginDelay, _randomSequence, _chatActivateDistance, _portraitType,
                 _portraitName, _groupTag, _quietOnceActive);

// The result is cached, and a search that found nothing is repeated on the next call, so a figure
// that arrives late is still picked up. Callers must expect null.
CharacterBehavior* ClientActorChat::Owner() const {
    // A dressed actor of a scene wears its figure on a node of its own, below it.
    if (!_owner) _owner = GetNode()->Get<CharacterBehavior>();
    if (!_owner) _owner = GetNode()->GetInChildren<CharacterBehavior>(Inactive::Include);
    return _owner.Get();
}

// Measured from the actor's own node, not from the figure below it. Without a local player nobody
// is near.
bool ClientActorChat::IsPlayerInChatArea() const {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return player && glm::length(player->CurrentPosition() - GetNode()->Position()) < _chatActivateDistance;
}

// One member near the player is enough for the whole group. Members that have been destroyed are
// skipped, and a group whose list Watch has not filled yet is not available.
bool ClientActorChat::IsChatAvailable() const {
    if (!IsGroupChatter()) return IsPlayerInChatArea();
    return std::ranges::any_of(
        _groupMembers, [](const Ref<ClientActorChat>& member) { return member && member->IsPlayerInChatArea(); });
}

bool ClientActorChat::IsTalkerVisible() const {
    // A dressed actor's figure may come after the actor has started, and a part it no longer wears stays hidden.
    if (!_mainRenderer || !_mainRenderer->GetNode()->IsActive())
        _mainRenderer = GetNode()->GetInChildren<SkinnedMeshRenderer>();
    return !_mainRenderer || _mainRenderer->IsVisible();
}

bool ClientActorChat::IsGuideCaptionShowed() {
    // The story's guide speaks in a box of its own, which is open only once it has been made.
    const auto* dialogue = UIManager::FindMade<DialogueGroupBase>();
    const auto* story = UIManager::FindScript<PrologueGuideGroupBase>();
    return (dialogue && dialogue->IsOpened()) || (story && story->IsShowingMessage());
}

void ClientActorChat::OnStart() {
    _watch = StartRoutine(Watch());
}

Routine ClientActorChat::Watch() {
    if (IsGroupChatter()) {
        // The actor lists itself first, so a tag that nobody else shares still makes a group of
        // one with a leader.
        _groupMembers = {Ref<ClientActorChat>(this)};
        for (ClientActorChat* other : Scene::FindAll<ClientActorChat>(Inactive::Include)) {
            if (other != this && other->IsGroupChatter() && other->_groupTag == _groupTag)
                _groupMembers.emplace_back(other);
        }
        // It claims the lead provisionally and gives it up if another member already leads. With
        // A, B and C starting in that order, A finds no leader and keeps the claim, then B and C
        // both find A.
        GroupLeader = this;
        for (const Ref<ClientActorChat>& member : _groupMembers) {
            if (member && member.Get() != this && member->AmIGroupLeader()) {
                GroupLeader = member;
                break;
            }
        }
    }
    if (_dialogs.empty() || (IsGroupChatter() && !AmIGroupLeader())) co_return;

    bool wasAvailable = false;
    while (true) {
        const bool quiet = _quietOnceActive && _quietOnceActive->IsActive();
        const bool available = !quiet && IsTalkerVisible() && !IsGuideCaptionShowed() && IsChatAvailable();
        // Only a change acts. Calling BeginAllDialogs on every poll would restart the dialogue
        // each second and cut its lines short.
        if (available != wasAvailable) {
            wasAvailable = available;
            if (available)
                BeginAllDialogs();
            else
                EndAllDialogs();
        }
        co_await Seconds(CheckSeconds);
    }
}

void ClientActorChat::BeginAllDialogs() {
    // An actor without a group has no GroupLeader, so it takes this branch too and keeps its
    // cursor.
    if (!AmIGroupLeader()) return BeginDialog(false);
    for (const Ref<ClientActorChat>& member : _groupMembers) {
        if (member) member->BeginDialog(true);
    }
}

void ClientActorChat::EndAllDialogs() {
    if (!AmIGroupLeader()) return EndDialog();
    for (const Ref<ClientActorChat>& member : _groupMembers) {
        if (member) member->EndDialog();
    }
}

void ClientActorChat::BeginDialog(bool resetCursor) {
    // Ending first keeps a single Dialog per actor; two would both move the cursor.
    EndDialog();
    if (resetCursor) _cursor = 0;
    _curDialogCoroutine = StartRoutine(Dialog());
}

// Does nothing unless a Dialog is running. The chatter exists only after a first line was shown,
// so a stop during the first delay has no bubble to hide.
void ClientActorChat::EndDialog() {
    if (!_curDialogCoroutine.IsRunning()) return;
    if (_ownerChatter && SocialSystem::HasInstance()) SocialSystem::Instance()->HideChat(_ownerChatter.get());
    _curDialogCoroutine.Stop();
    _curDialogCoroutine = {};
}

Routine ClientActorChat::Dialog() {
    co_await Seconds(_beginDelay);
    while (!_dialogs.empty()) {
        // The loop has ruled out an empty list, so the upper bound is at least 0 and the index is
        // valid.
        _cursor = std::clamp(_cursor, 0, static_cast<int>(_dialogs.size()) - 1);
        const DialogElem line = _dialogs[_cursor];
        ShowLine(line);
        co_await Seconds(line.Duration);
        // Reached only when the line has had its full time. A lone actor that was stopped in the
        // middle of a line therefore says that line again.
        Advance();
    }
}

void ClientActorChat::ShowLine(const DialogElem& line) {
    CharacterBehavior* owner = Owner();
    // A line with empty text shows nothing, yet Dialog still waits for its duration, so it serves
    // as a pause.
    if (line.Text.empty() || !owner || !SocialSystem::HasInstance()) return;
    if (!_ownerChatter) _ownerChatter = owner->SharedChatableBase();
    auto chat = std::make_shared<Logic::Social::ChatStruct>();
    chat->EntityId = owner->EntityId;
    chat->Chatter = _ownerChatter;
    chat->Body =
        Messages::RadioNotice{line.Text.starts_with('#') ? LocalizeSystem::Get(line.Text) : L10N::T::_(line.Text)};
    chat->Name = _ownerChatter->ChatterName();
    chat->Type = Shared::Chat::ChannelType::System;
    chat->Emotion = line.Emotion;
    chat->Duration = line.Duration;
    chat->IsVolatile = true;
    SocialSystem::Instance()->AddChat(std::move(chat));
}

void ClientActorChat::Advance() {
    const int count = static_cast<int>(_dialogs.size());
    if (count == 0) return;
    // In random order a line never follows itself, unless it is the only one.
    const int step = _randomSequence && count > 1 ? Random::Range(1, count) : 1;
    // With 4 lines and the cursor at 3, a step of 1 gives 4 % 4 = 0, and a random step of 2 gives
    // 5 % 4 = 1.
    _cursor = (_cursor + step) % count;
}

} // namespace Tarvish
