// The floating name of an object near the player, with its icon and the colour of whose it is. A tap on it makes the
// object the interaction target.
#pragma once

#include "engine/math/Color.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/widgets/Box2.h"

namespace Tarvish {

namespace Logic::Estate {
class EstateInfo;
}

class CharacterBehavior;
class ImmovableBase;
class UILabel;
class UISprite;
class UIWidget;

class InteractionHelperLabel : public SelectableWidget {
    COMPONENT(InteractionHelperLabel, SelectableWidget)

public:
    void Set(Node* target);
    virtual void UpdateContents();
    /// Over its object, and kept whole on the screen; whether the object is on the screen.
    bool UpdatePosition();
    UIWidget* Widget() const;
    /// The backdrop that the name is drawn on, or the whole label without one.
    const UIWidget* Plate() const;
    /// Where the name and what it shows beside it are drawn, in that node's space.
    virtual Box2 DrawnBox(const Node* space) const;
    float GetAlpha() const;
    void SetAlpha(float alpha);
    /// The colour of a structure's icon by the estate it stands on: the player's own, the tribe's, a friend's.
    static Color EstateColor(const Logic::Estate::EstateInfo* estate);

    Ref<Node> Target;
    /// Alpha a second while it fades in.
    float TweenAlphaDelta = 0;
    bool IsShow = false;
    /// Its object is on the screen.
    bool InView = false;

protected:
    void OnDrag(Vector2 delta) override;

    Link<UILabel> _nameLabel;
    Ref<UISprite> _bgSprite;
    Ref<Node> _permissionIconObject;
    Ref<ImmovableBase> _immovable;
    Ref<CharacterBehavior> _movable;

private:
    Vector3 KeptOnScreen(Vector3 at, Vector2 halfScreen) const;

    /// Its node's widget, looked up once: the list fades every label every frame.
    mutable Ref<UIWidget> _widget;
};

} // namespace Tarvish
