// Makes ripples around named parts of an animal or an object, such as its feet, while they stand in water.
#pragma once

#include "render/particles/ParticleType.h"
#include "render/particles/WaterRipple.h"

#include <list>

namespace Tarvish {

class WaterRippleLauncher : public Component {
    COMPONENT(WaterRippleLauncher, Component)
    struct Attachment {
        Attachment(Node* part, std::string path, bool isRiver) : Part(part), Ripple(std::move(path), isRiver) {}

        Ref<Node> Part;
        WaterRipple Ripple;
    };

    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void InitWaterRipples();
    void ProcessWaterRipple();

    /// It never moves, so the water is looked at only once.
    bool _isStatic = false;
    ParticleType _particleType;
    bool _canBeRiver = false;
    ParticleType _riverParticleType;
    std::vector<std::string> _attachedPartNames;
    std::list<Attachment> _attachments;
};

} // namespace Tarvish
