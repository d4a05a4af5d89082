// The asset test scene's comparison of a natural's two looks: the picture that the island draws of it and the model
// that stands in for it, at one place. Its buttons show or hide each, or switch between the two, so that an artist sees
// whether they match.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class SelectableButton;

namespace AssetTest_PC {

class MeshSpriteTest : public Component {
    COMPONENT(MeshSpriteTest, Component)
public:
    static constexpr const char* SpriteName = "Sprite";
    static constexpr const char* MeshName = "Mesh";

    void ToggleSprite();
    void ToggleMesh();
    /// Shows the picture alone, then the model alone, by turns.
    void Toggle();
    bool IsToggled() const { return _toggle; }

private:
    void OnAwake() override;
    void OnStart() override;

    Link<SelectableButton> _spriteButton;
    Link<SelectableButton> _meshButton;
    Link<SelectableButton> _toggleButton;
    Ref<Node> _sprite;
    Ref<Node> _mesh;
    bool _toggle = false;
};

} // namespace AssetTest_PC
} // namespace Tarvish
