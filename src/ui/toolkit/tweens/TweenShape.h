// Morphs the node's widget from the rectangle of one sibling to that of another.
#pragma once

#include "ui/toolkit/tweens/Tween.h"

namespace Tarvish {

class UIWidget;

class TweenShape : public Tween {
    COMPONENT(TweenShape, Tween)

public:
    Ref<UIWidget> From;
    Ref<UIWidget> To;
    /// At the end the node moves under To's.
    bool ParentWhenFinished = false;

    static TweenShape* Begin(Node* node, float duration, UIWidget* from, UIWidget* to);

protected:
    void OnTween(float factor, bool isFinished) override;
    virtual Vector2 GetNormalizedWidgetSize(const UIWidget& widget) const;
};

} // namespace Tarvish
