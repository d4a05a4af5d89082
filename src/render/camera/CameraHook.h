// The base of a component that works just before or just after the camera of its node renders, while it is enabled.
#pragma once

#include "engine/render/Camera.h"

namespace Tarvish {

/// Hooks on one camera run in the order in which they woke. `Parent` is Component or a Singleton.
template <class Parent>
class CameraHook : public Parent {
protected:
    /// A subclass that overrides this must call it.
    void OnAwake() override {
        Camera* camera = this->GetNode()->template GetOrAdd<Camera>();
        camera->BeforeRender.Add(this, [this] {
            if (this->IsEnabled()) OnPreRender();
        });
        camera->AfterRender.Add(this, [this] {
            if (this->IsEnabled()) OnPostRender();
        });
    }

    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
};

} // namespace Tarvish
