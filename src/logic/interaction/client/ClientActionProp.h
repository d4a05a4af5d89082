// A prop that only the client knows of and that offers a list of actions: its name, the short wait before its ring
// comes, and the motion that each chosen action plays before it takes effect.
#pragma once

#include "actors/SelectableObject.h"

#include <functional>
#include <string>

namespace Tarvish {

class ClientActionProp : public SelectableObject {
    COMPONENT(ClientActionProp, SelectableObject)

public:
    std::string GetName() const override;
    void InteractionTouched() override;

protected:
    /// Fills the interaction ring with the actions on offer now.
    virtual void MakeInteractionMenuList() = 0;
    /// Plays the action's motion and, once it has ended, `takeEffect`.
    void PlayAction(const std::string& motion, float seconds, std::function<void()> takeEffect);

    /// A source text; an empty one leaves the ring untitled.
    std::string _targetName;
};

} // namespace Tarvish
