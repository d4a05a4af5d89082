// Hangs a rope between each pair of a model's attachment points, and drives them.
#pragma once

#include "engine/scene/Component.h"
#include "engine/templates/Templates.h"

namespace Tarvish {

class Rope;

class RopeSetter : public Component {
    COMPONENT(RopeSetter, Component)

public:
    /// Makes the ropes, once.
    void InitRopes();

private:
    struct RopeSet {
        Ref<Node> AttachmentA;
        Ref<Node> AttachmentB;
        float Length = 0;
        float Thickness = 0;

        FIELDS(AttachmentA, AttachmentB, Length, Thickness)
    };

    void OnAwake() override { SetEnabled(!_ropes.empty()); }
    void OnLateUpdate() override;
    /// After the characters have moved the attachment points.
    int UpdateOrder() const override { return 10; }

    TemplateRef _ropeTemplate;
    std::vector<RopeSet> _ropeSets;
    std::vector<Ref<Rope>> _ropes;
};

} // namespace Tarvish
