// Whatever can speak, as speech bubbles and the chat window see it.
#pragma once

#include "actors/portraits/PortraitArgument.h"

namespace Tarvish {

class ChatableBase {
public:
    virtual ~ChatableBase() = default;

    virtual std::string EntityId() const = 0;
    /// Where the bubble goes.
    virtual Vector3 ChatterPosition() const = 0;
    /// A sprite; when it is empty, the portrait is built from the argument.
    virtual std::string PortraitName() const = 0;
    virtual PortraitArgument GetPortraitArgument(PortraitEmotion emotion) const { return {}; }

    virtual bool IsLocalPlayer() const { return false; }
    virtual std::string ChatterName() const { return {}; }
    virtual bool IsMale() const { return false; }
    /// Whether its talk also belongs in the chat window.
    virtual bool ChatLineAddible() const { return false; }
};

} // namespace Tarvish
