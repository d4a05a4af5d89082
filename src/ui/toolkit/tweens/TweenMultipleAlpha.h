// Fades all materials of the node's renderer: for models, not widgets.
#pragma once

#include "ui/toolkit/tweens/ValueTween.h"

namespace Tarvish {

class Material;

class TweenMultipleAlpha : public ValueTween<TweenMultipleAlpha, float> {
    COMPONENT(TweenMultipleAlpha, Tween)

public:
    TweenMultipleAlpha() : ValueTween(1, 1) {}

    float GetValue() const override;
    void SetValue(const float& value) override;

private:
    /// The renderer's own copies, looked up once.
    const std::vector<std::shared_ptr<Material>>& Materials() const;

    mutable std::optional<std::vector<std::shared_ptr<Material>>> _materials;
};

} // namespace Tarvish
