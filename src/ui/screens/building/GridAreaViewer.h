// Paints the grid areas flat on the ground over the 3 x 3 chunks around the player's centre chunk, in one mesh and
// one draw call, and keeps a button over each area that has one.
#pragma once

#include "core/scene/Singleton.h"
#include "ui/screens/building/GridArea.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

class Material;
class Mesh;
class MeshRenderer;
class SelectableButton;

class GridAreaViewer : public Singleton<GridAreaViewer> {
    COMPONENT(GridAreaViewer, Singleton)
public:
    NESTED_ENUM(LayerType, Upper, Bottom);
    using Areas = std::vector<std::shared_ptr<GridAreaBase>>;

    /// The viewer covers this many tiles on each side.
    static constexpr int TileCount = 48;

    GridAreaViewer();
    ~GridAreaViewer() override;

    /// Replaces whatever was shown. The floor lifts the drawing by its storeys.
    void Show(Areas areas, std::optional<int> floor, LayerType layer, bool fadeIn);
    void Show(Areas areas, LayerType layer, bool fadeIn) { Show(std::move(areas), std::nullopt, layer, fadeIn); }
    void Hide();
    bool IsShown() const { return _areas.has_value(); }
    /// Redraws every area; call it after their colours changed.
    void FillGridTexture();

    /// The world tile at the corner of the drawing: one chunk down and left of the terrain's centre chunk.
    static Point2 GetTileOffset();

    const GridGeometry& Geometry() const { return _geometry; }
    float Alpha() const { return _alpha; }

private:
    void OnAwake() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void PlaceButtons();
    void OnClickSelectButton(int buttonIndex);
    SelectableButton* ButtonAt(int index);
    void InitSelectWindow(SelectableButton& button, int number);

    std::shared_ptr<Material> _material;
    int _upperQueue = 3050;
    int _bottomQueue = 2470;
    float _fadeSeconds = 0.2f;
    /// Above the ground, so that the tiles never fight it.
    float _lift = 2;

    Ref<Node> _panel;
    Ref<MeshRenderer> _renderer;
    std::shared_ptr<Mesh> _mesh;
    Ref<Node> _overPanel;
    std::vector<Ref<SelectableButton>> _buttons;
    std::vector<int> _buttonIndexes;
    std::optional<Areas> _areas;
    GridGeometry _geometry;
    float _alpha = 1;
    bool _fading = false;
};

} // namespace Tarvish
