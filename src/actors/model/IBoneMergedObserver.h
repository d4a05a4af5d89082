// A component that draws copies of a character's renderers, and so must hear of the models bound to its skeleton.
#pragma once

#include <span>

namespace Tarvish {

class SkinnedMeshRenderer;

class IBoneMergedObserver {
public:
    virtual void OnAttached(std::span<SkinnedMeshRenderer* const> renderers) = 0;
    virtual void OnDetached(std::span<SkinnedMeshRenderer* const> renderers) = 0;

protected:
    ~IBoneMergedObserver() = default;
};

} // namespace Tarvish
