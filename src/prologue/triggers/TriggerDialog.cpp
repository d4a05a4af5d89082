/*
 * Plays a list of lines one after another, each as a bubble over its talker with an optional
 * motion and turn of the head or body. OnStart registers the talkers with the floating labels, and
 * Run later shows and clears their messages there. Collider, message and forced start all lead to
 * BeginEvent, which replaces a running talk. The listener is signalled only when a run gets to the
 * end of the list.
 */
#include "prologue/triggers/TriggerDialog.h"

#include "actors/character/CostumeActorBehavior.h"
#include "actors/model/BoneLookAtTarget.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/scene/Node.h"
#include "prologue/ConditionalText.h"
#include "prologue/script/Glide.h"
#include "prologue/triggers/TriggerActing.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/prologue/talk/PrologueNPCFloatingGroup.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(TriggerDialog, _talkers, _dialogs, _onFinishListener, _onFinishCmd, _isClampPos, _forceTriggerAtStart);

namespace {

constexpr auto NoMotion = "_None_";
constexpr float TurnSeconds = 0.5f;

// The player's eyes come from its own controller reference, while an actor's are a component on
// its node; either may be null, and callers check for that.
BoneLookAtTarget* Eyes(PlayerBehavior* figure) {
    return figure ? figure->LookAtController.Get() : nullptr;
}

BoneLookAtTarget* Eyes(CostumeActorBehavior& actor) {
    return actor.GetNode()->Get<BoneLookAtTarget>();
}

} // namespace

PrologueNPCFloatingGroup* TriggerDialog::Labels() {
    return UIManager::FindScript<PrologueNPCFloatingGroup>();
}

// Gives null for an index out of range, an empty link or a node without the actor behavior, so
// callers need only one check.
CostumeActorBehavior* TriggerDialog::Talker(int index) const {
    if (index < 0 || index >= static_cast<int>(_talkers.size()) || !_talkers[index]) return nullptr;
    return _talkers[index]->Get<CostumeActorBehavior>();
}

void TriggerDialog::OnStart() {
    if (PrologueNPCFloatingGroup* labels = Labels()) {
        for (int index = 0; index < static_cast<int>(_talkers.size()); ++index) {
            if (CostumeActorBehavior* talker = Talker(index)) {
                labels->Add(*talker, this, _isClampPos);
                // Registered with an empty name tag, so the talker has no name over its head.
                labels->SetNametag(*talker, "");
            }
        }
    }
    // Comes after the registration, so a talk forced at the start finds its talkers already known
    // to the labels.
    if (_forceTriggerAtStart) BeginEvent();
}

bool TriggerDialog::TriggerEntered(Collider&) {
    BeginEvent();
    return true;
}

bool TriggerDialog::ReceiveScriptMessage(std::string_view name) {
    if (name != "BeginEvent") return false;
    BeginEvent();
    return true;
}

void TriggerDialog::FacePlayer(CostumeActorBehavior& talker) {
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return;
    if (BoneLookAtTarget* eyes = Eyes(talker)) eyes->SetLookTarget(player->GetNode(), true);
    Node& turned = *talker.GetNode();
    const Vector3 away = player->GetNode()->Position() - turned.Position();
    // With the player straight above or below there is no heading to take; the eyes have their
    // target by now, and only the body stays as it is.
    if (away.x == 0 && away.z == 0) return;
    const Quaternion heading = glm::angleAxis(std::atan2(away.x, away.z), Vector3(0, 1, 0));
    // The glide works in local space, so the parent's turn is taken out: under a parent with a yaw
    // of 30 degrees, a world heading of 90 becomes a local 60.
    const Quaternion parent = turned.Parent() ? turned.Parent()->Rotation() : Quaternion(1, 0, 0, 0);
    // Lines may follow each other faster than TurnSeconds, so an unfinished turn is dropped before
    // the next begins. There is one handle for the whole dialogue, so this also halts another
    // talker's turn.
    _turn.Stop();
    _turn = StartRoutine(
        Glide::TurnLocalTo(Ref<Node>(&turned), glm::inverse(parent) * heading, TurnSeconds, Glide::Ease::Out));
}

void TriggerDialog::BeginEvent() {
    // The old run is cut off wherever it waits, so it neither says its remaining lines nor signals
    // the listener.
    _run.Stop();
    _run = StartRoutine(Run());
}

Routine TriggerDialog::Run() {
    // A talk begun with the scene waits for the card that opens it to go: its bubbles would show over the card as it
    // fades, and its first lines would be said behind it, unheard.
    while (UIManager::IsLoadingCurtain()) co_await NextFrame();
    // A copy of each line: the scene may change the list while a line waits.
    for (std::size_t index = 0; index < _dialogs.size(); ++index) {
        const DialogElem line = _dialogs[index];
        CostumeActorBehavior* talker = Talker(line.talkerIndex);
        // A line without a talker is passed over without waiting for its duration.
        if (!talker) continue;
        if (line._faceToPlayer) FacePlayer(*talker);
        if (line._localPlayerFaceToTalker) {
            if (BoneLookAtTarget* eyes = Eyes(PlayerBehavior::LocalPlayer()))
                eyes->SetLookTarget(talker->GetNode(), true);
        }
        if (!line.motion.empty() && line.motion != NoMotion) talker->PlayMotion(line.motion);
        PrologueNPCFloatingGroup* labels = Labels();
        if (labels) labels->ShowChatMsg(*talker, ConditionalText::Format(line.text), this);
        co_await Seconds(line.duration);
        // The labels are looked up again because their screen may have closed or been replaced
        // during the wait. An empty message takes the bubble down before the next line.
        if ((labels = Labels())) labels->ShowChatMsg(*talker, std::nullopt, this);
    }
    // An empty list, or one whose lines were all passed over, gets here too, so the story still
    // moves on.
    PrologueTriggers::Finish(_onFinishListener.Get(), _onFinishCmd);
}

} // namespace Tarvish
