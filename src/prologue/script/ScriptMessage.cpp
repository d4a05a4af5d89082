/*
 * Collects the node's components that implement IScriptMessageReceiver, then hands each the name
 * in component order. The returned flags are ignored, so several components can act on one
 * message.
 */
#include "prologue/script/ScriptMessage.h"

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <vector>

namespace Tarvish::ScriptMessage {

void Send(Node& target, std::string_view name) {
    // A snapshot: a step may add or destroy components.
    std::vector<IScriptMessageReceiver*> receivers;
    for (const auto& component : target.Components())
        if (auto* receiver = dynamic_cast<IScriptMessageReceiver*>(component.get())) receivers.push_back(receiver);
    for (IScriptMessageReceiver* receiver : receivers) receiver->ReceiveScriptMessage(name);
}

} // namespace Tarvish::ScriptMessage
