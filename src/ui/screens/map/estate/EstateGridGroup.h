// The estate grid: the camera draws back over the 3 x 3 chunks around the player and the cells of 4 x 4 tiles are
// painted on the ground. In declare mode the player picks a free cell and declares an estate there; in expand mode
// every free cell beside the estate offers to grow it and every cell that can go without splitting it to shrink it.
#pragma once

#include "core/maths/Point2.h"
#include "logic/estates/EstateInfo.h"
#include "ui/framework/screens/UIBase.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tarvish {

class GridAreaBase;
class Selectable;
class SelectableButton;
class UILabel;
class UISprite;
class UISpriteLabel;

class EstateGridGroup : public UIBase {
    COMPONENT(EstateGridGroup, UIBase)

public:
    using OwnerType = Shared::Estate::OwnerType;
    using EstatePtr = std::shared_ptr<Logic::Estate::EstateInfo>;
    /// Cells by row, then column.
    struct CellOrder {
        bool operator()(Point2 a, Point2 b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
    };
    using CellSet = std::set<Point2, CellOrder>;
    NESTED_ENUM(EstateEffectType, PrivateDeclare, PrivateExpand, ClanDeclare, ClanExpand);

    struct EstateEffect {
        std::string Particle;
        std::vector<std::string> Audios;
        std::string Motion;
        FIELDS(Particle, Audios, Motion)
    };

    static constexpr float GridZoom = 0.42f;
    /// Right, up, left, down.
    static constexpr std::array<Point2, 4> Directions{Point2(1, 0), Point2(0, 1), Point2(-1, 0), Point2(0, -1)};

    /// Declare mode, for that kind of estate.
    void Open(OwnerType ownerType, int largestSize);
    /// Expand mode, for that estate.
    void Open(const EstatePtr& estate, int largestSize);
    /// Without a mode there is nothing to show: this throws.
    bool Open() override;
    bool IsSoundOcclusion() const override { return false; }

    void Refresh();
    bool IsDeclareMode() const { return !_expandEstate; }
    Point2 SelectedUnit() const { return _selectedUnit; }
    const std::vector<std::shared_ptr<GridAreaBase>>& Areas() const { return _areaList; }

    /// The cells of the estate that may go, each leaving the rest of it joined around the gap.
    static std::vector<Point2> ShrinkableUnits(const CellSet& units);
    /// The free cells beside the estate, once each, in the order of its cells and the four directions.
    static std::vector<Point2> ExpandableUnits(const std::vector<Point2>& units, const CellSet& taken);

protected:
    void OnAwake() override;
    bool TryOpen() override;
    bool TryClose() override;

private:
    void RefreshGrid();
    void RefreshDeclareGrid();
    void RefreshExpandGrid();
    void AddExpandButtons();
    void AddShrinkButtons();
    void RefreshSizeLabel();
    void RefreshCurrencyLabel();
    void RefreshResetWidget();
    void OnUpdateEstateGrid();
    void OnSelectGrid();
    void OnDeclareEstateClick(Point2 tile);
    void OnExpandEstateClick(Point2 tile);
    void ExpandPersonalEstate(Point2 tile);
    void ExpandEstate(Point2 tile);
    void OnShrinkEstateClick(Point2 tile);
    void OnReset();
    void OnSuccess(const Messages::EstateLicense& license);
    void ShowPlayerEstateDeclareEffect(EstateEffectType type, Point2 cell);
    void SetZoomOutMode(bool on);
    std::string CurrencyIcon(OwnerType type) const;
    const Messages::EstateLicense* ExpandLicense() const;

    Link<Node> _closeButton;
    Link<Node> _backButton;
    Link<UIWidget> _sizeWidget;
    Link<UISpriteLabel> _sizeLabel;
    Link<UISprite> _currencyIcon;
    Link<UISpriteLabel> _currencyLabel;
    Link<Node> _touchBox;
    Link<UIWidget> _resetWidget;
    Link<SelectableButton> _resetButton;
    Link<UISpriteLabel> _resetLabel;
    std::vector<EstateEffect> _estateEffects;

    CellSet _unitSet;
    std::vector<std::shared_ptr<GridAreaBase>> _areaList;
    OwnerType _declareOwnerType = OwnerType::Invalid;
    Point2 _selectedUnit{-1, -1};
    EstatePtr _expandEstate;
    int _largestSize = 0;
    bool _isZoomOut = false;
    float _prevZoom = 1;
};

} // namespace Tarvish
