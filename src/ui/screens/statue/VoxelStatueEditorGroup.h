// The statue editor: the player paints a small block statue layer by layer, and places it on a tile. It opens by the
// link "ui://Voxel?size=N&tile=T", with the statue's edge in voxels and its footprint in tiles. The statue
// is kept on the device, never sent: what is placed is a scene object that lasts as long as the visit.
#pragma once

#include "core/maths/Point2.h"
#include "ui/framework/screens/UIBase.h"

#include <memory>

namespace Tarvish {

class VoxelStatueEditorWidget;
struct VoxelStatue;

namespace BuildSystemTypes {}

class VoxelStatueEditorGroup : public UIBase {
    COMPONENT(VoxelStatueEditorGroup, UIBase)

public:
    std::string_view UriKey() const override { return "Voxel"; }

    /// Opens the screen on that statue.
    void Open(std::shared_ptr<VoxelStatue> statue);
    using UIBase::Open;

    VoxelStatueEditorWidget& Editor() const { return *_editorWidget; }
    const std::shared_ptr<VoxelStatue>& Statue() const { return _voxel; }

protected:
    void OnAwake() override;
    void DefaultUri() override;

private:
    void OnConfirmed();
    void PlaceAt(Point2 tile);

    Link<VoxelStatueEditorWidget> _editorWidget;
    std::shared_ptr<VoxelStatue> _voxel;
    int _tileSize = 1;
};

} // namespace Tarvish
