// Draws a node towards a local position, quickly at first and then gently.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class SpringMover : public Component {
    COMPONENT(SpringMover, Component)

public:
    Vector3 Target{};
    float Strength = 10;
    /// Called once, when the node has arrived and the spring has disabled itself.
    Callback<> OnFinished;

    static SpringMover* Begin(Node* node, Vector3 target, float strength);

protected:
    void Aim(Vector3 target, float strength);
    virtual void MoveTo(Vector3 position) { GetNode()->SetLocalPosition(position); }

private:
    void OnUpdate() override;
};

} // namespace Tarvish
