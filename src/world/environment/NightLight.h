// A lamp in the world. While lit it lifts the night around it, and characters nearby are shaded from its side.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class Material;
class Renderer;

class NightLight : public Component {
    COMPONENT(NightLight, Component)
public:
    /// The axis of its node with which the mask keeps turning.
    NESTED_ENUM(Axis, None, Forward, Right, Up);

    float Radius = 600;
    /// The side it shines to, in its node's space; zero for all round.
    Vector3 Direction;

    bool IsLightOn() const { return _isLightOn; }
    void SetLightOn(bool isOn);
    /// One without a renderer always is.
    bool IsVisible() const;
    bool Reaches(Vector3 position) const;
    /// Turns the mask, if it is bound to an axis and in view.
    void FollowAxis();

private:
    void OnEnable() override;
    void OnDisable() override;

    void FollowSun();
    void MakeMask();
    void TurnMask();

    /// The mask's size in tiles.
    float _lightScale = 1;
    Ref<Renderer> _renderer;
    /// In place of the mask's own.
    std::shared_ptr<Material> _material;
    Axis _axis = Axis::None;
    bool _skipLightMask = false;
    bool _onlyForDay = false;

    bool _isLightOn = false;
    Ref<Node> _lightMask;
};

} // namespace Tarvish
