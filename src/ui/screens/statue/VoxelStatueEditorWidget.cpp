/*
 * Keeps the statue editor's controls in step around one plane, floor and colour. Set fills the
 * palette, builds the mesh and the preview, then selects the lowest horizontal layer; Select
 * brings the marker, both steppers and the canvas in line with a choice. Canvas strokes change the
 * statue that this widget shares with it and raise Changed, which leads to UpdateModel. Disabling
 * the widget takes the preview down, and the next UpdateModel makes it again.
 */
#include "ui/screens/statue/VoxelStatueEditorWidget.h"

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "logic/statue/VoxelStatue.h"
#include "render/effects/VoxelMeshBuilder.h"
#include "ui/framework/controls/inputs/IntSelector.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/preview/UIModelRender.h"
#include "ui/framework/preview/UIModelRenderBuilder.h"
#include "ui/screens/statue/VoxelPlaneEditCanvas.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(VoxelStatueEditorWidget, _planeCanvas, _modelViewer, _planeSelector, _floorSelector,
                 _colorIndexSelector);

namespace {

constexpr float CameraAngle = 35;
constexpr float MarkerMargin = 1.1f;
constexpr float MarkerAlpha = 0.5f;
constexpr const char* StatueShader = "Tarvish/Unlit";
constexpr const char* MarkerMaterial = "shader: Tarvish/Unlit/Transparent";
constexpr Color Clear{0, 0, 0, 0};

/// A unit square lying flat, centred on its node.
std::shared_ptr<Mesh> MarkerQuad() {
    // Built on the first call and shared by later markers. The translucency is in the vertex
    // colours, so the material needs no colour of its own here.
    static const std::shared_ptr<Mesh> quad = [] {
        auto mesh = std::make_shared<Mesh>();
        MeshBuilder& builder = MeshBuilder::Scratch();
        builder.AddQuad({0, 0, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, Color(1, 1, 1, MarkerAlpha));
        builder.WriteTo(*mesh);
        return mesh;
    }();
    return quad;
}

/// The side that the canvas is seen from for each kind of plane.
Vector3 SideOf(VoxelStatueEditorWidget::PlaneType plane) {
    switch (plane) {
    case VoxelStatueEditorWidget::PlaneType::Zx: return {0, 1, 0};
    // The negative sides of the two upright planes make the canvas count layers from the far end,
    // as the marker does in Select. The two must change together, or the marker would show another
    // layer than the one painted.
    case VoxelStatueEditorWidget::PlaneType::Xy: return {0, 0, -1};
    case VoxelStatueEditorWidget::PlaneType::Yz: return {-1, 0, 0};
    }
    return {};
}

} // namespace

void VoxelStatueEditorWidget::Init() {
    // Set calls this for each statue, but the handlers may be added only once, or one click would
    // be handled several times.
    if (std::exchange(_isInit, true)) return;
    // The range 0 to 2 matches the values of PlaneType, to which the handler casts the number.
    _planeSelector->Set(0, 0, 2);
    _planeSelector->ValueChanged.Add(this, [this] { Select(PlaneType(_planeSelector->Value()), _selectedFloor); });
    _floorSelector->ValueChanged.Add(this, [this] { Select(_selectedPlane, _floorSelector->Value()); });
    _colorIndexSelector->Nodes.Init({this, [this](Node* node) {
                                         if (auto* selectable = node->Get<SelectableWidget>())
                                             selectable->Clicked.Add(this,
                                                                     &VoxelStatueEditorWidget::OnClickColorIndexNode);
                                     }});
    _planeCanvas->Changed.Add(this, &VoxelStatueEditorWidget::UpdateModel);
    PointerEvents::Get(_modelViewer->GetNode())->Clicked.Add(this, [this](Node*) { Confirmed.Raise(); });
}

void VoxelStatueEditorWidget::Set(std::shared_ptr<VoxelStatue> statue, std::shared_ptr<Texture> texture) {
    Init();
    _voxel = std::move(statue);
    _voxelTexture = std::move(texture);
    auto& nodes = _colorIndexSelector->Nodes;
    // Position 0 is the eraser and position n paints value n, so a palette of 4 colours makes 5
    // nodes. The position can therefore serve directly as the voxel value.
    const int count = int(_voxel->Colors.size()) + 1;
    nodes.Set(count);
    for (int index = 0; index < count; ++index) {
        SetNode(*nodes[index], index == 0 ? Clear : _voxel->Colors[index - 1]);
        // The first colour paints nothing: it empties voxels.
        if (Node* eraser = nodes[index]->FindDescendant("Eraser")) eraser->SetActive(index == 0);
    }
    _colorIndexSelector->ResetPosition();
    SelectColor(1);
    // Comes before Select, because the first call creates the marker that Select then places.
    UpdateModel();
    Select(PlaneType::Zx, 0);
}

void VoxelStatueEditorWidget::SetNode(Node& node, Color color) {
    if (Node* sprite = node.FindDescendant("Sprite"))
        if (auto* widget = sprite->Get<UIWidget>()) widget->SetColor(color);
}

void VoxelStatueEditorWidget::SelectColor(int index) {
    const auto& nodes = _colorIndexSelector->Nodes;
    // An index of -1 matches no position, so it clears the selection and leaves the canvas's
    // colour as it was.
    for (int position = 0; position < nodes.Count(); ++position)
        if (auto* selectable = nodes[position]->Get<SelectableWidget>()) selectable->SetSelected(position == index);
    if (index != -1) _planeCanvas->Value = std::uint8_t(index);
}

void VoxelStatueEditorWidget::OnClickColorIndexNode() {
    // The handler gets no argument, so the clicked node is taken from Current and looked up in the
    // list; its position is the colour index.
    const Selectable* clicked = Selectable::Current.Get();
    const auto& nodes = _colorIndexSelector->Nodes;
    for (int position = 0; position < nodes.Count(); ++position)
        if (clicked && nodes[position] == clicked->GetNode()) return SelectColor(position);
}

void VoxelStatueEditorWidget::UpdateModel() {
    if (!_voxel) return;
    _mesh = VoxelMeshBuilder::Make(_mesh, *_voxel);
    // True on the first update and after DestroyModel. Otherwise the preview's objects stay, and
    // only the mesh is renewed.
    if (!_modelObject) MakePreview();
}

void VoxelStatueEditorWidget::MakePreview() {
    Node* model = Node::Create("Statue");
    auto* renderer = model->Add<MeshRenderer>();
    renderer->SetMesh(_mesh);
    auto material = Material::Create(StatueShader);
    material->SetMainTexture(_voxelTexture);
    renderer->SetMaterials({material});

    // As a child of the model, the marker is placed in the statue's own space, where a voxel is
    // one unit.
    Node* marker = Node::Create("Layer", model);
    auto* quad = marker->Add<MeshRenderer>();
    quad->SetMesh(MarkerQuad());
    quad->SetMaterials({Material::Load(MarkerMaterial)});
    // Both nodes are recorded before the early return below, so that without a model render the
    // next stroke doesn't create them again.
    _selectedPlaneQuad = marker;
    _modelObject = model;

    _uiModelRender = UIModelRenderBuilder::Make();
    if (!_uiModelRender) return;
    const Size3& size = _voxel->Size;
    const Vector3 extent = Vector3(size.X, size.Y, size.Z) * 1.5f;
    _uiModelRender->SetModel(model, CameraAngle, 1, Bounds::Around(extent * 0.5f, extent), 0);
    _uiModelRender->FillTexture(*_modelViewer);
}

void VoxelStatueEditorWidget::Select(PlaneType plane, int floor) {
    _selectedPlane = plane;
    _selectedFloor = floor;
    if (!_voxel || (plane != PlaneType::Zx && plane != PlaneType::Xy && plane != PlaneType::Yz)) return;
    const float x = float(_voxel->Size.X), y = float(_voxel->Size.Y), z = float(_voxel->Size.Z);
    // The middle of the layer: floor 0 lies at 0.5.
    const float at = float(floor) + 0.5f;
    struct Placing {
        int Layers;
        Vector3 Scale, Rotation, Position;
    };
    // The upright planes measure from the far end: with 8 voxels along z, floor 2 lies at 8 - 2.5
    // = 5.5, the middle of index 5, which the canvas also arrives at. The quad is flat, so a turn
    // of 90 degrees about x or z stands it up. Scale applies before the turn, which is why y takes
    // the place of z for Xy and of x for Yz. The margin lets the marker stick out: 8 voxels give
    // 8.8.
    const Placing placing =
        plane == PlaneType::Zx
            ? Placing{_voxel->Size.Y, {MarkerMargin * x, 1, MarkerMargin * z}, {0, 0, 0}, {x / 2, at, z / 2}}
        : plane == PlaneType::Xy
            ? Placing{_voxel->Size.Z, {MarkerMargin * x, 1, MarkerMargin * y}, {90, 0, 0}, {x / 2, y / 2, z - at}}
            : Placing{_voxel->Size.X, {MarkerMargin * y, 1, MarkerMargin * z}, {0, 0, 90}, {x - at, y / 2, z / 2}};
    if (Node* marker = _selectedPlaneQuad.Get()) {
        marker->SetLocalScale(placing.Scale);
        marker->SetLocalRotation(FromEuler(placing.Rotation));
        marker->SetLocalPosition(placing.Position);
    }
    // The number of layers depends on the plane, so the stepper gets its new range before its
    // value.
    _floorSelector->Set(std::clamp(_selectedFloor, 0, placing.Layers - 1), 0, placing.Layers - 1);
    _planeSelector->SetValue(int(plane));
    _floorSelector->SetValue(floor);
    _planeCanvas->SetVoxel(_voxel, SideOf(plane), floor);
}

void VoxelStatueEditorWidget::DestroyModel() {
    // The viewer lets go of the texture before the render that filled it is released.
    _modelViewer->SetMainTexture(nullptr);
    // The exchange empties the pointer, so a second call, such as a disable after an explicit
    // DestroyModel, releases nothing twice.
    if (_uiModelRender) UIModelRenderBuilder::Release(std::exchange(_uiModelRender, nullptr));
    _modelObject = nullptr;
    _selectedPlaneQuad = nullptr;
}

void VoxelStatueEditorWidget::OnDisable() {
    UIWidget::OnDisable();
    DestroyModel();
}

} // namespace Tarvish
