// A placeholder in a screen's template for a shared one, such as the title bar. On first use it makes that template,
// or on the PC interface its variant, as its child and stretches it over itself.
#pragma once

#include "engine/scene/Component.h"
#include "engine/templates/Templates.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/toolkit/layout/ILayoutCompatible.h"

namespace Tarvish {

class NestedPrefabLinkerBase : public Component, public IUIInitializable, public virtual ILayoutCompatible {
    COMPONENT(NestedPrefabLinkerBase, Component)

public:
    /// The instance; null without a template.
    Node* LinkedNode();

    void Init() override;
    /// Passed on to the instance, if that can lay itself out; the placeholder then takes its size.
    Vector2 UpdateLayout(std::optional<float> width, std::optional<float> height) override;

protected:
    void OnAwake() override { Init(); }
    /// Where a subclass sets the instance up.
    virtual void OnLinked() {}

private:
    void Instantiate();

    TemplateRef _prefab;
    TemplateRef _prefabForPC;
    /// Added to the depth of the instance's outermost panels.
    int _panelDepthOffset = 0;
    /// A field, so that a clone keeps its copy of the instance.
    Ref<Node> _object;
    bool _isInitializedLink = false;
};

/// `T` is the part of the instance that the screen wants.
template <class T>
class NestedPrefabLinker : public NestedPrefabLinkerBase {
public:
    T* Object() {
        const Node* node = LinkedNode();
        return node ? node->Get<T>() : nullptr;
    }
};

} // namespace Tarvish
