// The controls of the statue editor: the 3D preview with the edited layer marked by a translucent plane, the plane
// and layer steppers, the palette, and the canvas of the layer. A click on the preview confirms.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <memory>

namespace Tarvish {

class IntSelector;
class Mesh;
class NodesScrollView;
class Texture;
class UIModelRender;
class UITexture;
class VoxelPlaneEditCanvas;
struct VoxelStatue;

class VoxelStatueEditorWidget : public UIWidget {
    COMPONENT(VoxelStatueEditorWidget, UIWidget)

public:
    /// How the edited layers lie: horizontal and stacked up, or upright and stacked along z or x.
    enum class PlaneType { Zx = 0, Xy = 1, Yz = 2 };

    Event<> Confirmed;

    void Set(std::shared_ptr<VoxelStatue> statue, std::shared_ptr<Texture> texture);
    void Select(PlaneType plane, int floor);
    void SelectColor(int index);
    /// Rebuilds the statue's mesh, which the preview shows.
    void UpdateModel();
    void DestroyModel();

    PlaneType SelectedPlane() const { return _selectedPlane; }
    int SelectedFloor() const { return _selectedFloor; }
    VoxelPlaneEditCanvas& Canvas() const { return *_planeCanvas; }
    const std::shared_ptr<Mesh>& StatueMesh() const { return _mesh; }

private:
    void Init();
    void OnDisable() override;
    void OnClickColorIndexNode();
    static void SetNode(Node& node, Color color);
    void MakePreview();

    Link<VoxelPlaneEditCanvas> _planeCanvas;
    Link<UITexture> _modelViewer;
    Link<IntSelector> _planeSelector;
    Link<IntSelector> _floorSelector;
    Link<NodesScrollView> _colorIndexSelector;

    std::shared_ptr<Texture> _voxelTexture;
    std::shared_ptr<VoxelStatue> _voxel;
    int _selectedFloor = 0;
    PlaneType _selectedPlane = PlaneType::Zx;
    std::shared_ptr<Mesh> _mesh;
    Ref<Node> _modelObject;
    UIModelRender* _uiModelRender = nullptr;
    Ref<Node> _selectedPlaneQuad;
    bool _isInit = false;
};

} // namespace Tarvish
