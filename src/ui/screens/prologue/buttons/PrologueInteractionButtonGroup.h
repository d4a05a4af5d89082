// The phone's prologue buttons: an icon over each object on offer, which follows it, fades in the sooner the nearer
// it is, and fades out when the object is no longer offered. Overlapping icons of one kind share the space between
// them, each cut where the other's half begins, and the chosen object's icon turns a light about itself.
#pragma once

#include "engine/math/Color.h"
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroupBase.h"
#include "ui/toolkit/widgets/UIGeometry.h"

#include <map>
#include <optional>
#include <vector>

namespace Tarvish {

class UISliceSprite;
class UISprite;
class UIWidget;

/// How the icon of one kind of object looks.
struct InteractionIconMeta {
    std::string Icon;
    Color Color = Colors::White;
    int Depth = 0;
    float Scale = 1;
    FIELDS(Icon, Color, Depth, Scale)
};

class PrologueInteractionButtonGroup : public PrologueInteractionButtonGroupBase {
    COMPONENT(PrologueInteractionButtonGroup, PrologueInteractionButtonGroupBase)
public:
    NESTED_ENUM(InteractionIconType, Default, Animal, Prop, PrologueCharacter, Special);
    static InteractionIconType IconTypeOf(InteractionObject::Type type);

    /// The shown button of the object, if any.
    Node* ButtonOf(const Node& object) const;

    struct Candidate {
        Vector2 Position;
        /// Picked already in this round of touches.
        bool Touched = false;
    };
    /// Of buttons that overlap at a touch, the nearest not picked yet, else the nearest; none beyond the reach.
    static std::optional<std::size_t> PickAmongOverlapping(const std::vector<Candidate>& buttons, Vector2 touch,
                                                           float reach);

    /// The cuts an icon bears, by the neighbour each one makes room for.
    using Conflicts = std::map<const Node*, Vector2>;
    /// Cuts the icon at `point` (from its centre) for `neighbour`, in place of that neighbour's earlier cut; a cut that
    /// the icon refuses (outside it, at its centre) leaves the neighbour none.
    static void AddConflict(UISliceSprite& icon, Conflicts& conflicts, const Node* neighbour, Vector2 point);
    /// How far a point of the icon lies round from the light at `lightAngle` (radians): 0 under it, 1 opposite.
    static float LightShade(Vector2 point, float lightAngle);

private:
    struct Button {
        Ref<Node> View;
        std::shared_ptr<InteractionObject> Object;
        double FadeOutAt = -1;
        bool TouchFlag = false;
        /// The move in the last frame, the old place less the new.
        Vector2 PosDiff{};
        Conflicts Cuts;
    };

    void OnStart() override;
    void OnLateUpdate() override;
    void OnTargetSelected(const InteractionObject* object) override;
    void SetInteractionButtons(const Objects& objects) override;
    Button& TakeButton(const std::shared_ptr<InteractionObject>& object);
    void Style(Button& button);
    /// A touch on a cluster of buttons picks them in turn.
    void ClickInteractionButton(Node& touched);
    /// Two icons of one kind that overlap each give up the half of the overlap nearer the other.
    void HideConflictArea(Button& first, Button& second);
    void ClearConflicts(Button& button);
    void Light(UIWidget& widget, UIGeometry::Arguments& arguments) const;
    bool IsSelected(const Button& button) const;

    Link<Node> _interactionButton;
    std::vector<InteractionIconMeta> _interactionIconMetaList;
    /// Seconds the selection light takes to turn once round the icon.
    float _speed = 2;
    /// How dim the icon is on the side away from the light.
    float _hideRatio = 0.4f;
    std::vector<Button> _shown;
    std::vector<Ref<Node>> _pool;
};

} // namespace Tarvish
