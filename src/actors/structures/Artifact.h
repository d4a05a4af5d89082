// A structure that stands on the island. What it does comes from the components that its blueprint names.
#pragma once

#include "actors/ImmovableBase.h"
#include "core/Observable.h"

namespace Tarvish {

class ArtifactComponent;

// TODO(structures): state, models and the rest; this is what the terrain needs of it.
class Artifact : public ImmovableBase {
    COMPONENT(Artifact, ImmovableBase)
public:
    NESTED_ENUM(Interaction, Normal, TouchAndContext, Context, Disable);

    Observable<std::optional<int>> Stories;

    Artifact();
    ~Artifact() override;

    bool BuildCompleted() const { return _buildCompleted; }
    void SetBuildCompleted(bool completed) { _buildCompleted = completed; }
    /// Whether one stands dry on it, whatever the water below.
    bool IsIgnoreWaterDepth() const;

    void AddArtifactComponent(std::unique_ptr<ArtifactComponent> component);
    template <class T>
    T* GetArtifactComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// A tile has taken it, or let go of it.
    void OnAttached() { ++_attachedCount; }
    void OnDetached() { --_attachedCount; }
    int AttachedCount() const { return _attachedCount; }

private:
    std::vector<std::unique_ptr<ArtifactComponent>> _components;
    int _attachedCount = 0;
    bool _buildCompleted = false;
};

} // namespace Tarvish
