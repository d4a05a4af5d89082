// A dialogue of speech bubbles among the prologue's passengers, begun when the player walks in, at the scene's start
// or by the story; started again, it begins again from its first line.
#pragma once

#include "engine/reflect/Fields.h"
#include "prologue/triggers/TriggerOnce.h"

#include <vector>

namespace Tarvish {

class CostumeActorBehavior;
class PrologueNPCFloatingGroup;

class TriggerDialog : public TriggerOnce {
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
        FIELDS(talkerIndex, text, duration, motion, _faceToPlayer)
    };

    void BeginEvent();
    bool IsTalking() const { return _run.IsRunning(); }

private:
    void OnStart() override;
    bool TriggerEntered(Collider& other) override;
    Routine Run();
    CostumeActorBehavior* Talker(int index) const;
    static PrologueNPCFloatingGroup* Labels();

    std::vector<Link<Node>> _talkers;
    std::vector<DialogElem> _dialogs;
    bool _isClampPos = false;
    bool _forceTriggerAtStart = false;
    RoutineHandle _run;
};

} // namespace Tarvish
