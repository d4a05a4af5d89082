// A prop that only the client knows of, and that the player can pick and use.
#pragma once

#include "core/values/ItemColor.h"
#include "engine/scene/Component.h"

namespace Tarvish {

struct InteractionMenuData;

class SelectableObject : public Component {
    COMPONENT(SelectableObject, Component)
public:
    bool Selectable = true;
    std::string EntityId = "999";
    float InteractableDistance = 100;

    /// The node of the nearest one at or above `node`, if that can be picked; else null.
    static Node* FindSelectable(const Node* node);
    /// The local player plays the motion for so long, holding the equipment, and cannot walk away meanwhile, or until
    /// this prop is gone.
    void PlayMotion(std::string motion, float seconds, std::string equipment = {}, ItemColor colors = {}) const;
    /// The motion is over: the player may walk again.
    static void OnPlayMotionFinished();

    virtual std::string GetName() const { return GetNode()->Name; }
    virtual void InteractionTouched() = 0;
    /// An entry of its interaction menu was chosen.
    virtual bool MenuClicked(Node* target, const InteractionMenuData& entry) = 0;
};

} // namespace Tarvish
