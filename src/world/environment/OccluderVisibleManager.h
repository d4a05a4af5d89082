// Fades the rocks that stand between the camera and whoever should stay in sight, and tells when a building does.
#pragma once

#include "core/scene/Singleton.h"

namespace Tarvish {

class Sprite;

class OccluderVisibleManager : public Singleton<OccluderVisibleManager> {
    COMPONENT(OccluderVisibleManager, Singleton)
public:
    /// Carried by what hides a figure behind it, such as a standing building.
    static constexpr std::string_view BlockableTag = "Blockable";

    /// For this frame only.
    void PushRayCastPosition(Vector3 position) { _rayCastPositions.push_back(position); }
    /// Whether something tagged "Blockable" hid the position that was tested last.
    bool IsOccluded() const { return _isOccluded; }

private:
    void OnLateUpdate() override;
    void Test(Vector3 position);
    void Fade();

    std::vector<Vector3> _rayCastPositions;
    /// The rocks in the way this frame, and those on their way back to opaque.
    std::vector<Ref<Sprite>> _becomeInvisibles, _becomeVisibles;
    bool _isOccluded = false;
};

} // namespace Tarvish
