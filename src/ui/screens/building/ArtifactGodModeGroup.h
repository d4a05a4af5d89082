// Rearranging the wall add-ons of a modular building from above: the camera comes close and holds its zoom, the roof
// goes, a yellow rectangle marks where the player must stay, and the add-on editor does the work. Closing sends the
// edited add-ons when anything changed, or puts the building's own back.
#pragma once

#include "core/maths/Point2.h"
#include "ui/framework/screens/UIBase.h"

#include <optional>

namespace Tarvish {

class Artifact;
class ArtifactAddonController;
class ArtifactAddonSelector;
class ItemData;
class ModularArtifact;
class UILabel;
struct ModularAddon;

class ArtifactGodModeGroup : public UIBase {
    COMPONENT(ArtifactGodModeGroup, UIBase)
public:
    /// Tiles round the building in which the player may stand.
    static constexpr int NearAreaTileSize = 2;
    static constexpr float GodmodeZoom = 0.7f;

    /// For a structure without walls, or too far away, nothing opens.
    void Open(Artifact* artifact);
    using UIBase::Open;
    void SetSelectedAddonName(const std::string* name);
    ModularArtifact* Building() const;
    bool IsSoundOcclusion() const override { return false; }

protected:
    void OnStart() override;
    bool TryOpen() override;
    bool TryClose() override;

private:
    void SetArtifact(Artifact* artifact);
    void SetZoomOutMode(bool enable);
    void OnTileChanged(Point2 previous, Point2 current);
    void OnDisplayChanged(Artifact* artifact);
    void HideRoof(bool hide);

    Link<Node> _closeButton;
    Link<ArtifactAddonController> _artifactAddonController;
    Link<ArtifactAddonSelector> _artifactAddonSelector;
    Link<UILabel> _selectedAddonNameLabel;

    Ref<Artifact> _artifact;
    bool _isZoomOut = false;
    float _prevZoom = 1;
    bool _watchingTiles = false;
};

} // namespace Tarvish
