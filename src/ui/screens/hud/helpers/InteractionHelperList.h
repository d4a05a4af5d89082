// The floating names over the interactable objects near the player: creatures and players within 2,000 units and
// props within 800. Labels of objects that leave fade out and are used again.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/screens/hud/helpers/InteractionHelperLabel.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/Box2.h"

#include <vector>

namespace Tarvish {

class AnimationWidget;

class InteractionObject;

class InteractionHelperList : public Component, public IUIInitializable {
    COMPONENT(InteractionHelperList, Component)

public:
    void Init() override;
    void Show();
    void Hide();
    virtual void RefreshHelpers();
    const std::vector<Node*>& UpdateObjectBuffer();
    void UpdateLabels();
    virtual void OnClickHelperLabel();

    Event<> ShowStateChanged;
    ListObjectPool<InteractionHelperLabel> Helpers;
    float RefreshPeriod = 0.5f;
    std::vector<Node*> ObjectBuffer;
    float RefreshAt = 0;
    bool IsShow = false;

protected:
    void OnLateUpdate() override;
    virtual void OnInitHelperLabel(InteractionHelperLabel* label);
    /// The label nearest to a point of the labels' space, among those that pass; null for none.
    template <class Filter>
    InteractionHelperLabel* Nearest(Vector2 point, Filter passes) const;
    Vector2 PointerInLabelSpace() const;
    void TargetObject(Node* object) const;

    Link<InteractionHelperLabel> _baseHelper;
    Ref<AnimationWidget> _animWidget;
    Ref<Node> _selectedObject;

private:
    float FadeSeconds() const;
    /// Raises the names that would stand over others; those left with room to be read, in the HUD's gaps.
    std::vector<const InteractionHelperLabel*> KeepLabelsApart() const;
    static bool Covers(const InteractionHelperLabel& label, const std::vector<Box2>& ring);
};

template <class Filter>
InteractionHelperLabel* InteractionHelperList::Nearest(Vector2 point, Filter passes) const {
    InteractionHelperLabel* nearest = nullptr;
    float best = 0;
    for (InteractionHelperLabel* label : Helpers) {
        if (!passes(*label)) continue;
        const Vector3 at = label->GetNode()->LocalPosition();
        const float distance = glm::dot(Vector2(at) - point, Vector2(at) - point);
        if (!nearest || distance < best) {
            nearest = label;
            best = distance;
        }
    }
    return nearest;
}

} // namespace Tarvish
