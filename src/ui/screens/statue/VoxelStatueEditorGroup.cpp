/*
 * Runs the statue editor from opening to placement. DefaultUri reads the link and loads a statue,
 * Open hands it to the editor widget, and the widget's Confirmed event leads to OnConfirmed, which
 * saves the statue and opens the placement grid, whose result arrives in PlaceAt. The group keeps
 * the statue after the screen closes, because the grid step still needs it.
 */
#include "ui/screens/statue/VoxelStatueEditorGroup.h"

#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSystem.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/statue/VoxelStatueFile.h"
#include "render/effects/VoxelMeshBuilder.h"
#include "ui/framework/links/UriParser.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/BuildGridGroupBase.h"
#include "ui/screens/statue/VoxelStatueEditorWidget.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(VoxelStatueEditorGroup, _editorWidget);

namespace {

/// What the statue stands as on the placement grid.
constexpr std::string_view PlacedAs = "bonfire";
constexpr const char* StatueMaterial = "shader: Tarvish/World/Prop; _GrainTex: world/surfaces/ground_mask";
constexpr const char* ShadowMaterial = "shader: Tarvish/World/PropShadow";
constexpr float MessageSeconds = 3;

// An argument that is absent or not a number counts as 0.
int ArgumentOf(std::string_view name) {
    return ParseNumber<int>(UriParser::GetArgument(name).value_or("")).value_or(0);
}

} // namespace

void VoxelStatueEditorGroup::OnAwake() {
    UIBase::OnAwake();
    _editorWidget->Confirmed.Add(this, &VoxelStatueEditorGroup::OnConfirmed);
}

void VoxelStatueEditorGroup::DefaultUri() {
    const int tile = ArgumentOf("tile");
    // A link without a tile argument gives 0 here, which becomes a footprint of one tile.
    _tileSize = std::max(tile, 1);
    Open(std::make_shared<VoxelStatue>(VoxelStatueFile::Load(ArgumentOf("size"))));
}

void VoxelStatueEditorGroup::Open(std::shared_ptr<VoxelStatue> statue) {
    if (!UIBase::Open()) return;
    _voxel = std::move(statue);
    _editorWidget->Set(_voxel, Texture::Plain());
}

void VoxelStatueEditorGroup::OnConfirmed() {
    Close();
    if (!_voxel) return;
    // A failed save only shows a message: placement goes on, since it works from the statue in
    // memory.
    if (!VoxelStatueFile::Save(*_voxel))
        UIManager::SystemMsg(L10N::T::_("조각상을 기기에 저장하지 못했습니다."), MessageSeconds);
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(PlacedAs);
    if (!blueprint) return;
    BuildGridGroupBase::Open(*blueprint,
                             {this, [this](const BuildSystem::GridResult& result) { PlaceAt(result.Tile); }});
}

void VoxelStatueEditorGroup::PlaceAt(Point2 tile) {
    if (!_voxel) return;
    Node* statue = Node::Create("VoxelStatue");
    auto* renderer = statue->Add<MeshRenderer>();
    renderer->SetMesh(VoxelMeshBuilder::Make(nullptr, *_voxel));
    renderer->SetMaterials({Material::Load(StatueMaterial), Material::Load(ShadowMaterial)});
    statue->SetPosition(Terrain::Util::TilePositionToClientPosition(tile));
    // The larger horizontal edge spans the footprint.
    const float span = float(std::max(_tileSize, 1) * Terrain::Util::SingleTileSize);
    // One factor for the three axes keeps the proportions: a statue 8 by 5 voxels on the ground
    // with a footprint of 2 tiles is scaled by 2 * SingleTileSize / 8. The 1 prevents a division
    // by zero for a statue without extent.
    statue->SetLocalScale(Vector3(span / float(std::max({_voxel->Size.X, _voxel->Size.Z, 1}))));
}

} // namespace Tarvish
