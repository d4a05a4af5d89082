// A dialogue of speech bubbles among the prologue's passengers, begun when the player walks in, at the scene's start
// or by the story; started again, it begins again from its first line.
#pragma once

#include "engine/reflect/Fields.h"
#include "prologue/script/ScriptMessage.h"
#include "prologue/triggers/TriggerOnce.h"

#include <vector>

namespace Tarvish {

class CostumeActorBehavior;
class PrologueNPCFloatingGroup;

class TriggerDialog : public TriggerOnce, public IScriptMessageReceiver {
    COMPONENT(TriggerDialog, TriggerOnce)
public:
    struct DialogElem {
        int talkerIndex = 0;
        /// A text key or the line itself.
        std::string text;
        float duration = 1;
        /// A clip of the talker; empty or "_None_" for none.
        std::string motion;
        bool _faceToPlayer = false;
        bool _localPlayerFaceToTalker = false;
        FIELDS(talkerIndex, text, duration, motion, _faceToPlayer, _localPlayerFaceToTalker)
    };

    void BeginEvent();
    bool ReceiveScriptMessage(std::string_view name) override;
    bool IsTalking() const { return _run.IsRunning(); }

private:
    void OnStart() override;
    bool TriggerEntered(Collider& other) override;
    Routine Run();
    CostumeActorBehavior* Talker(int index) const;
    static PrologueNPCFloatingGroup* Labels();
    /// The talker turns to the player, and its eyes follow.
    void FacePlayer(CostumeActorBehavior& talker);

    std::vector<Link<Node>> _talkers;
    std::vector<DialogElem> _dialogs;
    Ref<Node> _onFinishListener;
    std::string _onFinishCmd;
    bool _isClampPos = false;
    bool _forceTriggerAtStart = false;
    RoutineHandle _run;
    RoutineHandle _turn;
};

} // namespace Tarvish
