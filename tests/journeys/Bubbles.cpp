/*
 * Finds the speech bubble now showing over a given speaker among the chat group's active bubbles,
 * and gives null when there is no group or no such bubble.
 */
#include "journeys/Bubbles.h"

#include "engine/scene/Node.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatBubble.h"
#include "ui/screens/chat/ChatBubbleGroup.h"

namespace Tarvish::Testing::Bubbles {

const ChatBubble* BubbleOf(std::string_view entityId) {
    const auto* group = UIManager::FindScript<ChatBubbleGroup>();
    if (!group) return nullptr;
    // A bubble in the list may have its node switched off, so the node is tested as well.
    for (const ChatBubble* bubble : group->ActiveBubbles())
        if (bubble->Id() == entityId && bubble->GetNode()->IsActive()) return bubble;
    return nullptr;
}

} // namespace Tarvish::Testing::Bubbles
