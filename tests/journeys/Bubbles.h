// What journeys ask of the speech bubbles over the world's speakers.
#pragma once

#include <string_view>

namespace Tarvish {
class ChatBubble;
}

namespace Tarvish::Testing::Bubbles {

/// The bubble that shows over the speaker with that entity id, or null.
const ChatBubble* BubbleOf(std::string_view entityId);

} // namespace Tarvish::Testing::Bubbles
