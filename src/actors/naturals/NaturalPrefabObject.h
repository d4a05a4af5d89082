// A natural object that is drawn by a pooled model.
#pragma once

#include "actors/naturals/NaturalObject.h"

namespace Tarvish {

class RendererProxy;
struct ThreeColor;

class NaturalPrefabObject : public NaturalObject {
    COMPONENT(NaturalPrefabObject, NaturalObject)
public:
    /// The pool that it goes back to.
    std::string PoolName;

    float InteractionDistance() const override { return ColliderReach(); }
    void OnRemoved(bool) override { ReturnToPoolAndDeactive(); }
    void SetThreeColor(const ThreeColor& colors);

protected:
    void SetColor(Color color) override;
    void ReturnToPoolAndDeactive();

private:
    RendererProxy& Proxy();

    std::shared_ptr<RendererProxy> _rendererProxy;
};

} // namespace Tarvish
