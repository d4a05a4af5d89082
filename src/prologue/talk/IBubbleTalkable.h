// Someone of the prologue who speaks in bubbles over their head: where the bubble hangs, and whether they can be seen.
#pragma once

namespace Tarvish {

class Node;

class IBubbleTalkable {
public:
    virtual ~IBubbleTalkable() = default;
    /// The point the bubble hangs from; null while there is none.
    virtual Node* GetTalkBubbleTransform() const = 0;
    virtual bool IsTalkerVisible() const = 0;
};

} // namespace Tarvish
