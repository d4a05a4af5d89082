// Puts a prop into a passenger's hand when the story reaches it, such as the doll that the player brings back to the
// child: the prop, kept switched off in the scene, goes where the hand goes and stays upright in the holder's turn, so
// a swinging arm carries it without tipping it over.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "prologue/script/ScriptMessage.h"

#include <string>

namespace Tarvish {

class TriggerHandProp : public Component, public IScriptMessageReceiver {
    COMPONENT(TriggerHandProp, Component)
public:
    /// "BeginEvent": the holder takes the prop, once.
    bool ReceiveScriptMessage(std::string_view name) override;

protected:
    void OnLateUpdate() override;

private:
    Ref<Node> _prop;
    Ref<Node> _holder;
    std::string _boneName;
    /// The bone once the prop is held.
    Ref<Node> _hand;
    /// The prop's place and turn in the scene are its offset from the hand and its turn, in the holder's frame.
    Vector3 _offset{};
};

} // namespace Tarvish
