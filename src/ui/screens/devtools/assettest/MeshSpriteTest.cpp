/*
 * Finds two scene nodes by name on awakening, then on start wires three buttons that flip one
 * node's active state or set both to opposite states. Either node may be absent from the scene,
 * and a click then leaves it out.
 */
#include "ui/screens/devtools/assettest/MeshSpriteTest.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "ui/framework/controls/buttons/SelectableButton.h"

namespace Tarvish::AssetTest_PC {

DEFINE_COMPONENT(MeshSpriteTest, _spriteButton, _meshButton, _toggleButton, _toggle);

void MeshSpriteTest::OnAwake() {
    _sprite = Scene::FindNamed(SpriteName);
    _mesh = Scene::FindNamed(MeshName);
}

void MeshSpriteTest::OnStart() {
    _spriteButton->SetText(SpriteName);
    _meshButton->SetText(MeshName);
    _toggleButton->SetText("Toggle");
    _spriteButton->Clicked.Add(this, &MeshSpriteTest::ToggleSprite);
    _meshButton->Clicked.Add(this, &MeshSpriteTest::ToggleMesh);
    _toggleButton->Clicked.Add(this, &MeshSpriteTest::Toggle);
}

void MeshSpriteTest::ToggleSprite() {
    if (_sprite) _sprite->SetActive(!_sprite->IsActiveSelf());
}

void MeshSpriteTest::ToggleMesh() {
    if (_mesh) _mesh->SetActive(!_mesh->IsActiveSelf());
}

void MeshSpriteTest::Toggle() {
    // Sets both nodes outright, so it restores the opposition after the single buttons have made
    // them alike: from false, the sprite goes on and the mesh off.
    _toggle = !_toggle;
    if (_sprite) _sprite->SetActive(_toggle);
    if (_mesh) _mesh->SetActive(!_toggle);
}

} // namespace Tarvish::AssetTest_PC
