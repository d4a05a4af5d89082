#include "prologue/triggers/TriggerDialog.h"

#include "actors/character/CostumeActorBehavior.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/scene/Node.h"
#include "prologue/ConditionalText.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/prologue/talk/PrologueNPCFloatingGroup.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(TriggerDialog, _talkers, _dialogs, _isClampPos, _forceTriggerAtStart);

namespace {

constexpr auto NoMotion = "_None_";

} // namespace

PrologueNPCFloatingGroup* TriggerDialog::Labels() {
    return UIManager::FindScript<PrologueNPCFloatingGroup>();
}

CostumeActorBehavior* TriggerDialog::Talker(int index) const {
    if (index < 0 || index >= static_cast<int>(_talkers.size()) || !_talkers[index]) return nullptr;
    return _talkers[index]->Get<CostumeActorBehavior>();
}

void TriggerDialog::OnStart() {
    if (PrologueNPCFloatingGroup* labels = Labels()) {
        for (int index = 0; index < static_cast<int>(_talkers.size()); ++index) {
            if (CostumeActorBehavior* talker = Talker(index)) {
                labels->Add(*talker, this, _isClampPos);
                labels->SetNametag(*talker, "");
            }
        }
    }
    if (_forceTriggerAtStart) BeginEvent();
}

bool TriggerDialog::TriggerEntered(Collider&) {
    BeginEvent();
    return true;
}

void TriggerDialog::BeginEvent() {
    _run.Stop();
    _run = StartRoutine(Run());
}

Routine TriggerDialog::Run() {
    // A copy of each line: the scene may change the list while a line waits.
    for (std::size_t index = 0; index < _dialogs.size(); ++index) {
        const DialogElem line = _dialogs[index];
        CostumeActorBehavior* talker = Talker(line.talkerIndex);
        if (!talker) continue;
        if (line._faceToPlayer) {
            if (const PlayerBehavior* player = PlayerBehavior::LocalPlayer()) {
                const Vector3 away = player->GetNode()->Position() - talker->GetNode()->Position();
                const float yaw = glm::degrees(std::atan2(away.x, away.z));
                talker->GetNode()->SetRotation(glm::angleAxis(glm::radians(yaw), Vector3(0, 1, 0)));
            }
        }
        if (!line.motion.empty() && line.motion != NoMotion) talker->PlayMotion(line.motion);
        PrologueNPCFloatingGroup* labels = Labels();
        if (labels) labels->ShowChatMsg(*talker, ConditionalText::Format(line.text), this);
        co_await Seconds(line.duration);
        if ((labels = Labels())) labels->ShowChatMsg(*talker, std::nullopt, this);
    }
}

} // namespace Tarvish
