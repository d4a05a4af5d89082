// The prologue's scene fires its pieces by name: a trigger's finishing command, an overlay's end and a rig's cue name
// a step, and every component of the object that knows a step of that name takes it.
#pragma once

#include <string_view>

namespace Tarvish {

class Node;

class IScriptMessageReceiver {
public:
    /// True when the component has a step of that name, which it has now taken.
    virtual bool ReceiveScriptMessage(std::string_view name) = 0;

protected:
    ~IScriptMessageReceiver() = default;
};

namespace ScriptMessage {

/// Offers the message to each component of the object; an object whose components know no such step does nothing.
void Send(Node& target, std::string_view name);

} // namespace ScriptMessage
} // namespace Tarvish
