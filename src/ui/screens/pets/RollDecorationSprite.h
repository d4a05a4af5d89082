// A ring of small copies of one sprite around the milestone wheel, turning at a speed given along the ring.
#pragma once

#include "ui/framework/effects/sprites/CustomFillSprite.h"

#include <vector>

namespace Tarvish {

class RollDecorationSprite : public CustomFillSprite {
    COMPONENT(RollDecorationSprite, CustomFillSprite)

public:
    /// In pixels a second along the ring; a negative speed turns it the other way.
    void SetRotateSpeed(float speed);
    /// Degrees a second.
    float RotateSpeed() const { return _rotateSpeed; }
    /// How many copies go round the ring at its present size.
    int CopyCount() const;

protected:
    void OnUpdate() override;
    void OnFill(UIGeometry::Arguments& arguments) override;

private:
    float HalfSize() const;
    Color GradientAt(float position) const;

    float _width = 2;
    float _height = 2;
    /// Between neighbouring copies, along the ring.
    float _distance = 50;
    bool _useRadialGradient = false;
    bool _useDefaultAlpha = true;
    /// Evenly spaced stops from the first copy round to the last.
    std::vector<Color> _gradient;
    float _rotateSpeed = 0;
};

} // namespace Tarvish
