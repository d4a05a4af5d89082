// Dims the whole screen but a square hole around what the guide asks the player to touch, and shows a hand over it.
#pragma once

#include "engine/math/Vector.h"
#include "ui/framework/screens/UIBase.h"

#include <array>
#include <string>
#include <vector>

namespace Tarvish {

class UISprite;
class UIWidget;

class PrologueGuideMaskGroup : public Component {
    COMPONENT(PrologueGuideMaskGroup, Component)

public:
    static void Show();
    static void Hide();

    /// Over an interface element, or at the virtual stick when there is none; moved by so many units.
    void Place(Node* element, Vector2 offset, const std::string& type);
    /// Over a point of the screen, in pixels from its bottom-left corner.
    void PlaceOnScreen(Vector3 screenPoint, Vector2 offset, const std::string& type);
    /// A click on the element moves the guide's message on, once.
    void AwaitClick(Node& element);
    virtual void SetType(const std::string& type);
    /// Keeps the hand and the demonstrations, without the dimming.
    void HelperOnly(bool on);
    /// Shows or hides the dimming round the hole (and the presses it takes), keeping the ring that marks the hole.
    void Dim(bool on);
    /// The hand over the hole. On a phone the play guide's pressing hand is drawn there; the PC, whose pointer the
    /// guide's hand never stands in for, shows the mask's own.
    void EnableTouchHand(bool show);
    void EnableVirtualStick(bool show);
    Vector3 TargetPos() const;

    struct Band {
        Vector2 TopLeft;
        Vector2 Size;
    };
    /// The four dimming bands that cover a screen of that size but the square hole, in the mask's space.
    static std::array<Band, 4> Bands(Vector2 hole, float half, Vector2 screen);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void SetTouchPos(Vector3 position);
    void PlaceAt(Vector3 point, Vector2 offset, const std::string& type);
    void LayOut();

    /// Covers the screen; the dimming spans it.
    Link<UIWidget> _area;
    float _circleSize = 80;
    std::vector<Link<UISprite>> _circleSprites;
    Link<UISprite> _bgSpritesLT;
    Link<UISprite> _bgSpritesRT;
    Link<UISprite> _bgSpritesRB;
    Link<UISprite> _bgSpritesLB;
    Link<Node> _touchHand;
    Link<Node> _virtualStickDemo;
    Ref<Node> _awaitedClick;
};

} // namespace Tarvish
