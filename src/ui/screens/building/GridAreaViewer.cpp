/*
 * Shows a set of tile areas on the ground as one mesh, with screen buttons that follow those areas
 * offering one. Show takes over the areas, places the node at the corner of the loaded chunks,
 * bakes colours and alpha into the mesh and pairs buttons with areas. OnLateUpdate then advances
 * the fade and moves the buttons, and Hide drops the areas but keeps the buttons for the next
 * Show. Show relies on OnAwake having run with Used set, as the mesh and material are prepared
 * there.
 */
#include "ui/screens/building/GridAreaViewer.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/templates/Templates.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(GridAreaViewer, _material, _upperQueue, _bottomQueue, _fadeSeconds, _lift);

namespace {

constexpr const char* ButtonTemplate = "ui/button";
constexpr int ButtonsDepth = 150;

} // namespace

GridAreaViewer::GridAreaViewer() = default;
GridAreaViewer::~GridAreaViewer() = default;

void GridAreaViewer::OnAwake() {
    if (!Used) return;
    _panel = Node::Create("Grid", GetNode());
    _renderer = _panel->Add<MeshRenderer>();
    _mesh = std::make_shared<Mesh>();
    _mesh->Name = "grid areas";
    _renderer->SetMesh(_mesh);
    // Our own copy, whose queue follows the layer.
    _material = _material ? _material->Clone() : Material::Create("Tarvish/Unlit/Transparent");
    _renderer->SetMaterials({_material});
    _panel->SetActive(false);
}

void GridAreaViewer::OnStart() {
    if (!Used) return;
    if (UIManager::GetUIRoot()) {
        _overPanel = Node::Create("GridAreaButtons", UIManager::GetUIRoot()->GetNode());
        _overPanel->Layer = LayerNamed("UI");
        // Over the screen that shows the grid, whose touch area would take the buttons' taps.
        _overPanel->Add<UIPanel>()->SetDepth(ButtonsDepth);
        _overPanel->SetActive(false);
    }
    // Leaves the viewer empty, so areas shown before this point would be dropped.
    Hide();
}

void GridAreaViewer::OnDestroy() {
    // The button panel hangs under the UI root rather than this node, so it has to be destroyed
    // separately.
    if (_overPanel) _overPanel->Destroy();
}

Point2 GridAreaViewer::GetTileOffset() {
    if (!TerrainBase::HasInstance()) return {};
    const Point2 centre = TerrainBase::Instance()->CenterChunkCoords();
    // The lowest tile of the 3 x 3 chunks round the centre: for centre chunk (5, 7) it is the
    // first tile of chunk (4, 6). Without terrain the origin is tile (0, 0).
    return (centre - Point2(1, 1)) * Terrain::Util::NumTilesInChunkX;
}

void GridAreaViewer::Show(Areas areas, std::optional<int> floor, LayerType layer, bool fadeIn) {
    _areas = std::move(areas);
    // A storey counts as one tile size of height, so floor 2 lies two tile sizes above the ground,
    // plus the small lift.
    const float lift = float(floor.value_or(0) * Terrain::Util::SingleTileSize) + _lift;
    GetNode()->SetPosition(Terrain::Util::TilePositionToClientPosition(GetTileOffset()) + Vector3(0, lift, 0));
    _material->SetQueue(layer == LayerType::Bottom ? _bottomQueue : _upperQueue);
    // Set before the mesh is filled, because the alpha is baked into its vertex colours.
    _alpha = fadeIn ? 0 : 1;
    _fading = fadeIn;
    FillGridTexture();

    _buttonIndexes.clear();
    for (int index = 0; index < int(_areas->size()); ++index) {
        const GridAreaBase& area = *(*_areas)[index];
        if (!area.HasButton()) continue;
        SelectableButton* button = ButtonAt(int(_buttonIndexes.size()));
        // Links a button's number to its area: if only areas 1 and 3 have buttons, the list is {1,
        // 3} and button 1 belongs to area 3. The index is stored even when no button could be
        // made, so later numbers still match.
        _buttonIndexes.push_back(index);
        if (!button) continue;
        button->SetStyle(area.ButtonStyle);
        button->SetColor(area.ButtonColor.a <= 0 ? Colors::White : area.ButtonColor);
        button->SetText(*area.ButtonText);
    }
    // Buttons left from an earlier, larger set are switched off, not destroyed.
    for (size_t i = 0; i < _buttons.size(); ++i) {
        if (_buttons[i]) _buttons[i]->GetNode()->SetActive(i < _buttonIndexes.size());
    }
    _panel->SetActive(true);
    if (_overPanel) _overPanel->SetActive(true);
    // Places the buttons now, so they need not wait for the next late update at their old
    // positions.
    PlaceButtons();
}

void GridAreaViewer::Hide() {
    _areas.reset();
    _fading = false;
    if (_panel) _panel->SetActive(false);
    if (_overPanel) _overPanel->SetActive(false);
}

SelectableButton* GridAreaViewer::ButtonAt(int index) {
    while (int(_buttons.size()) <= index) {
        if (!_overPanel) return nullptr;
        auto* button = Templates::Instantiate<SelectableButton>(ButtonTemplate, _overPanel.Get());
        const int number = int(_buttons.size());
        if (button) InitSelectWindow(*button, number);
        // A failed instantiation still takes its slot, which keeps the number equal to the
        // position in the list and lets the loop end.
        _buttons.emplace_back(button);
    }
    return _buttons[index].Get();
}

void GridAreaViewer::InitSelectWindow(SelectableButton& button, int number) {
    // The handler keeps the button's number, not an area: buttons outlive the areas, and
    // OnClickSelectButton looks up the current one.
    button.Clicked.Add(this, [this, number] { OnClickSelectButton(number); });
    // The buttons stand on the ground among the tiles: a drag begun on one moves the player as on the ground.
    PointerEvents& touch = *PointerEvents::Get(button.GetNode());
    touch.DragStarted.Add(this, [](Node*) { UIManager::IgnoreUIDrag(); });
    touch.Dragged.Add(this, [](Node*, Vector2) { UIManager::IgnoreUIDrag(); });
}

void GridAreaViewer::FillGridTexture() {
    _geometry.Clear();
    if (_areas) {
        // Each call asks the areas' colour functions again, so during a fade they run on every
        // frame and should stay cheap.
        for (const auto& area : *_areas) area->Draw(_geometry, _alpha);
    }
    std::vector<Vector3> positions;
    positions.reserve(_geometry.Positions.size());
    // The drawing's y runs along the world's z.
    for (const Vector3& p : _geometry.Positions) positions.emplace_back(p.x, 0, p.y);
    _mesh->Clear();
    _mesh->SetPositions(positions);
    _mesh->SetUvs(0, _geometry.Uvs);
    _mesh->SetColors(_geometry.Colors);
    _mesh->SetQuadTriangles();
}

void GridAreaViewer::OnLateUpdate() {
    if (!_areas) return;
    if (_fading) {
        // With a fade of 0.5 seconds, a frame of 0.1 adds 0.2. A fade time of zero or less
        // finishes at once, and at full alpha the mesh is no longer rebuilt here.
        _alpha = _fadeSeconds > 0 ? std::min(1.0f, _alpha + Time::Delta() / _fadeSeconds) : 1;
        _fading = _alpha < 1;
        FillGridTexture();
    }
    PlaceButtons();
}

void GridAreaViewer::PlaceButtons() {
    if (!_areas || !_overPanel || !MainCamera::HasInstance()) return;
    for (size_t i = 0; i < _buttonIndexes.size() && i < _buttons.size(); ++i) {
        if (!_buttons[i]) continue;
        const Vector2 centre = (*_areas)[_buttonIndexes[i]]->CenterTile();
        const Vector3 world = Terrain::Util::TilePositionToClientPosition(centre);
        _buttons[i]->GetNode()->SetLocalPosition(MainCamera::WorldToTesselPos(world, _overPanel.Get()));
    }
}

void GridAreaViewer::OnClickSelectButton(int buttonIndex) {
    // A click can find the areas gone or fewer than before, so the number is checked against the
    // current list first.
    if (!_areas || buttonIndex >= int(_buttonIndexes.size())) return;
    GridAreaBase& area = *(*_areas)[_buttonIndexes[buttonIndex]];
    if (area.OnSelect) area.OnSelect(area.Tile);
}

} // namespace Tarvish
