// Slides the node in from an offset to where it stands.
#pragma once

#include "ui/toolkit/tweens/Tween.h"

namespace Tarvish {

class TweenOffset : public Tween {
    COMPONENT(TweenOffset, Tween)

public:
    Vector3 Offset{};

    static TweenOffset* Begin(Node* node, float duration, Vector3 offset);

protected:
    void OnTween(float factor, bool isFinished) override;

private:
    /// Where the node belongs, and where the last step left it.
    struct Slide {
        Vector3 End;
        Vector3 Shown;
    };

    std::optional<Slide> _slide;
};

} // namespace Tarvish
