/*
 * Draws the estate grid over the terrain and turns clicks on its cells into declaring, expanding,
 * shrinking or giving up an estate. The two Open overloads choose the mode by setting or clearing
 * _expandEstate, and Refresh rebuilds the cell areas and labels from that state. Clicks arrive as
 * tiles and are divided by CellTiles to get cells; requests then go to EstateSystem. Their answers
 * play an effect where one applies and reach EstateGroup through OnSuccess, while the grid itself
 * is redrawn on EstateGridUpdated. TryOpen and TryClose must stay mirror images in listener and
 * camera zoom.
 */
#include "ui/screens/map/estate/EstateGridGroup.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "core/collections/Collections.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/economy/Costs.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/WalletExtension.h"
#include "engine/scene/Node.h"
#include "logic/clan/ClanSystem.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "logic/inventory/InventorySystem.h"
#include "net/Connections.h"
#include "net/messages/items/Wallet.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "render/particles/ParticleManager.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/GridArea.h"
#include "ui/screens/building/GridAreaViewer.h"
#include "ui/screens/map/estate/EstateGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvish {

DEFINE_COMPONENT(EstateGridGroup, _closeButton, _backButton, _sizeWidget, _sizeLabel, _currencyIcon, _currencyLabel,
                 _touchBox, _resetWidget, _resetButton, _resetLabel, _estateEffects);

namespace {

using L10N::T::_;
using OwnerType = Shared::Estate::OwnerType;
using Currency = Shared::Economy::Currency;
using Role = Shared::Region::Role;

constexpr int CellTiles = EstateSystem::EstateGridSize;
constexpr int WindowCells = EstateSystem::EstateGridArrayLength;
constexpr double Day = 86'400;
constexpr float ZoomSeconds = 0.3f;
constexpr float NoticeSeconds = 3;
/// One tile: the player stops beside the cell's middle.
constexpr float DeclareStopDistance = 200;
constexpr int ResetWidgetWidth = 134;
constexpr int ResetLabelPadding = 20;
constexpr float ResetLabelSeconds = 0.5f;

// Null while the cost table isn't there; the callers then count with 0.
const Yaml::EstateCost* Costs() {
    const auto* costs = Yaml::CostsYaml::Instance();
    return costs ? &costs->Estate : nullptr;
}

// Upkeep per day for the whole estate. The table's figure is per cell and itself depends on the
// size: at 100 per cell for size 3 the result is 300. Without the table it is 0, which
// ExpandEstate takes as a reason to stop.
std::int64_t Daily(OwnerType type, int size) {
    const auto* costs = Costs();
    return costs ? costs->GetExtendingCost(type, size) * size : 0;
}

std::string Tstone(std::int64_t amount) {
    return CurrencyText::CurrencyFormat(amount, Currency::TStone);
}

// Adding half a cell before scaling gives the middle and not the corner: cell (3, 5) becomes (3.5,
// 5.5) times CellTiles, in tiles, and then a client position.
Vector3 CellCentre(Point2 cell) {
    return Terrain::Util::TilePositionToClientPosition((cell.ToVector2() + Vector2(0.5f)) *
                                                       static_cast<float>(CellTiles));
}

// The area's Tile is the cell's first tile, cell * CellTiles. The click handlers rely on this when
// they divide by CellTiles to get the same cell back.
std::shared_ptr<RectGridArea> MakeArea(Point2 cell, Color background) {
    auto area = std::make_shared<RectGridArea>();
    area->Tile = cell * CellTiles;
    area->Size = Point2(1, 1) * CellTiles;
    area->BgColor = background;
    area->TileOffset = GridAreaViewer::GetTileOffset();
    return area;
}

// Role::Invalid is not in the list, so opening to declare is also refused while no region is
// loaded.
bool MayDeclareOn(Role role) {
    return role == Role::Rural || role == Role::Urban || role == Role::Safehouse || role == Role::Personal;
}

} // namespace

void EstateGridGroup::OnAwake() {
    UIBase::OnAwake();
    PointerEvents::Get(_closeButton.Get())->Clicked.Add(this, [](Node*) { CloseAllUI(); });
    PointerEvents::Get(_backButton.Get())->Clicked.Add(this, [this](Node*) { Close(); });
    PointerEvents& touch = *PointerEvents::Get(_touchBox.Get());
    // Dragging over the touch box is handed to IgnoreUIDrag, and a plain click is what picks a
    // cell.
    touch.DragStarted.Add(this, [](Node*) { UIManager::IgnoreUIDrag(); });
    touch.Dragged.Add(this, [](Node*, Vector2) { UIManager::IgnoreUIDrag(); });
    touch.Clicked.Add(this, [this](Node*) { OnSelectGrid(); });
    _resetButton->Clicked.Add(this, &EstateGridGroup::OnReset);
}

// The grid needs an owner type or an estate to work on, so the overload without arguments is an
// error. The other overloads therefore call UIBase::Open by its full name.
bool EstateGridGroup::Open() {
    throw std::logic_error("The estate grid opens only to declare or to expand an estate");
}

void EstateGridGroup::Open(OwnerType ownerType, int largestSize) {
    if (IsOpened()) return;
    const Role role = GameManager::Region ? GameManager::Region->Role() : Role::Invalid;
    if (!MayDeclareOn(role)) {
        UIManager::SystemMsg(_("사유지를 선언할 수 없는 곳 입니다"), NoticeSeconds);
        return;
    }
    // The mode and its data are set before UIBase::Open, because the Refresh made on opening reads
    // them. Clearing _expandEstate drops the estate of an earlier expand session.
    _declareOwnerType = ownerType;
    _expandEstate = nullptr;
    _largestSize = largestSize;
    // (-1, -1) means that no cell is chosen yet. The cell the player stands on is preselected if
    // nobody holds it; otherwise the player picks one by touch.
    _selectedUnit = Point2(-1, -1);
    if (const PlayerBehavior* player = PlayerBehavior::LocalPlayer()) {
        const Point2 tile = player->CurrentTile();
        if (!EstateSystem::GetEstateInfo(tile)) _selectedUnit = tile / CellTiles;
    }
    UIBase::Open();
}

// Expanding has no check of the region's role, as the estate already exists. The owner type is set
// to Invalid here because the type now comes from the estate's licence.
void EstateGridGroup::Open(const EstatePtr& estate, int largestSize) {
    if (IsOpened() || !estate) return;
    _declareOwnerType = OwnerType::Invalid;
    _expandEstate = estate;
    _largestSize = largestSize;
    UIBase::Open();
}

// The listener is added only once the base class has agreed to open, so a refused opening leaves
// neither a listener nor a changed zoom behind.
bool EstateGridGroup::TryOpen() {
    if (!UIBase::TryOpen()) return false;
    Refresh();
    EstateSystem::Instance()->EstateGridUpdated.Add(this, &EstateGridGroup::OnUpdateEstateGrid);
    SetZoomOutMode(true);
    return true;
}

// Undoes what TryOpen did. The instance checks let the screen close even when the viewer or the
// estate system no longer exists.
bool EstateGridGroup::TryClose() {
    if (GridAreaViewer::HasInstance()) GridAreaViewer::Instance()->Hide();
    if (EstateSystem::HasInstance())
        EstateSystem::Instance()->EstateGridUpdated.Remove(this, &EstateGridGroup::OnUpdateEstateGrid);
    SetZoomOutMode(false);
    UIBase::TryClose();
    return true;
}

void EstateGridGroup::OnUpdateEstateGrid() {
    if (IsOpened()) Refresh();
}

// RefreshGrid must come first: in expand mode it may raise _largestSize, which RefreshSizeLabel
// then prints.
void EstateGridGroup::Refresh() {
    RefreshGrid();
    RefreshSizeLabel();
    RefreshCurrencyLabel();
    RefreshResetWidget();
}

// Null in declare mode. Several callers dereference the result directly, so they must know first
// that _expandEstate is set. The pointer leads into the estate and not to a copy.
const Messages::EstateLicense* EstateGridGroup::ExpandLicense() const {
    return _expandEstate ? &_expandEstate->License : nullptr;
}

std::string EstateGridGroup::CurrencyIcon(OwnerType type) const {
    if (type == OwnerType::ClanEstate || type == OwnerType::ClanWarphole) return "tstone_icon_clan";
    return CurrencyText::GetIcon(Currency::TStone);
}

// The touch box is active for declaring alone, where a tap on bare ground chooses a cell; in
// expand mode the choices are the buttons of the areas. The expand branch dereferences
// _expandEstate, so IsDeclareMode must hold whenever that is null.
void EstateGridGroup::RefreshGrid() {
    _touchBox->SetActive(IsDeclareMode());
    if (IsDeclareMode())
        RefreshDeclareGrid();
    else
        RefreshExpandGrid();
    if (GridAreaViewer::HasInstance()) {
        // Builds a new vector because the viewer takes pointers to the base type; the areas
        // themselves are shared with _areaList.
        std::vector<std::shared_ptr<GridAreaBase>> areas(_areaList.begin(), _areaList.end());
        GridAreaViewer::Instance()->Show(std::move(areas), GridAreaViewer::LayerType::Bottom, false);
    }
}

void EstateGridGroup::RefreshDeclareGrid() {
    _areaList.clear();
    // The viewer's tile offset, turned into cells, is the corner of the window of WindowCells by
    // WindowCells cells drawn below.
    const Point2 origin = GridAreaViewer::GetTileOffset() / CellTiles;
    const auto* constants = Yaml::Constants::Instance();
    const int* period =
        constants ? Collections::TryGet(constants->Estate.ActivationPeriod, _declareOwnerType) : nullptr;
    // 0 when the table has no entry for this owner type, which makes the price 0. The division by
    // Day below is done in double and then cut to whole days: 604,800 seconds give 7 days, so at a
    // daily cost of 50 for one cell the price is 350.
    const int activationSeconds = period ? *period : 0;
    // The table gives the period paid on declaring in seconds; the price is so many days of upkeep.
    const std::int64_t price = static_cast<std::int64_t>(activationSeconds / Day) *
                               (Costs() ? Costs()->GetExtendingCost(_declareOwnerType, 1) : 0);
    for (int x = 0; x < WindowCells; ++x) {
        for (int y = 0; y < WindowCells; ++y) {
            const Point2 cell = origin + Point2(x, y);
            // Looking up the first tile is enough, since estates hold whole cells.
            const bool taken = EstateSystem::GetEstateInfo(cell * CellTiles) != nullptr;
            auto area = MakeArea(cell, taken ? PresetColor::UILightRed : PresetColor::UILightGreen);
            // The chosen cell alone gets a button; its yellow replaces the red or green. With a
            // price of 0 the button shows the bare word without an amount.
            if (cell == _selectedUnit) {
                area->BgColor = PresetColor::UIYellow;
                area->ButtonStyle = PresetButton::Style::Solid;
                area->ButtonColor = Colors::White;
                area->OnSelect = {this, &EstateGridGroup::OnDeclareEstateClick};
                area->ButtonText =
                    price == 0 ? _("선언")
                               : _("선언 {0}", CurrencyText::CurrencyFormat(price, CurrencyIcon(_declareOwnerType), 1));
            }
            _areaList.push_back(std::move(area));
        }
    }
}

// AddExpandButtons clears _areaList and AddShrinkButtons appends to it, so they must run in this
// order. A personal estate gets no shrink buttons; it is given up through the reset button.
void EstateGridGroup::RefreshExpandGrid() {
    _unitSet.clear();
    _unitSet.insert(_expandEstate->Units.begin(), _expandEstate->Units.end());
    AddExpandButtons();
    if (ExpandLicense()->Type != OwnerType::PersonalPlayer) AddShrinkButtons();
}

// Collects the free neighbours of the estate's cells, each one once. For the cells (0,0), (1,0)
// and (1,1), the cell (0,1) touches two of them but is listed a single time. The result keeps the
// order in which the cells were found.
std::vector<Point2> EstateGridGroup::ExpandableUnits(const std::vector<Point2>& units, const CellSet& taken) {
    std::vector<Point2> candidates;
    const CellSet own(units.begin(), units.end());
    for (const Point2 unit : units) {
        for (const Point2 direction : Directions) {
            const Point2 next = unit + direction;
            if (own.contains(next) || taken.contains(next) || std::ranges::count(candidates, next) > 0) continue;
            candidates.push_back(next);
        }
    }
    return candidates;
}

void EstateGridGroup::AddExpandButtons() {
    const auto& license = *ExpandLicense();
    const int size = license.Size;
    // _largestSize is the size up to which growing again costs nothing. It follows the estate
    // upwards and never drops here, so cells given up in this session can be taken back for free.
    _largestSize = std::max(size, _largestSize);
    _areaList.clear();
    const std::string icon = CurrencyIcon(license.Type);
    std::string text;
    auto style = PresetButton::Style::Solid;
    Color color = Colors::White;
    // With size 3 and a largest size of 5 the next cell is free; with 5 of 5 the button shows the
    // table's price for expanding from size 5.
    if (size < _largestSize) {
        text = _("확장 {0}무료!", L10N::T::Format("[c][ffffff][icon={0}][-][/c]", icon));
    } else {
        text = CurrencyText::CurrencyFormat(Costs() ? Costs()->GetExpandingCost(license.Type, size) : 0, icon, 1);
    }
    // For a personal estate _largestSize is a hard limit and not a free allowance. At the limit
    // the buttons stay visible but say that expanding is impossible, and ExpandPersonalEstate
    // ignores the click.
    if (license.Type == OwnerType::PersonalPlayer) {
        if (size < _largestSize) {
            text = _("확장");
        } else {
            text = _("확장 불가");
            style = PresetButton::Style::Border;
            color = PresetColor::UILightRed;
        }
    }
    // Any estate's cell is taken, the player's own included.
    CellSet taken;
    for (const auto& estate : EstateSystem::Instance()->GetEstates())
        taken.insert(estate->Units.begin(), estate->Units.end());
    std::vector<Point2> units(_unitSet.begin(), _unitSet.end());
    for (const Point2 cell : ExpandableUnits(units, taken)) {
        // Asks by tile as well, so a cell that the lookup reports as held gets no button even if
        // it was missing from the collected units.
        if (EstateSystem::GetEstateInfo(cell * CellTiles)) continue;
        auto area = MakeArea(cell, Colors::White);
        area->ButtonText = text;
        area->ButtonStyle = style;
        area->ButtonColor = color;
        area->OnSelect = {this, &EstateGridGroup::OnExpandEstateClick};
        _areaList.push_back(std::move(area));
    }
}

// Finds the cells that can go without splitting the estate around them, by counting how often a
// walk round the eight neighbours leaves the estate. In the row (0,0), (1,0), (2,0) the middle
// cell has two separate runs and stays, while the end cells have one and may go. A lone cell
// counts 0 and passes, which makes giving up the last cell possible. The test looks at direct
// neighbours only, so a cell on a ring-shaped estate may be kept although a way round exists.
std::vector<Point2> EstateGridGroup::ShrinkableUnits(const CellSet& units) {
    // The eight neighbours as a ring: each direction, then the corner between it and the next.
    std::array<Point2, 8> ring;
    // This needs Directions to go round in order: two successive entries must be perpendicular for
    // their sum to be the corner between them.
    for (int i = 0; i < 4; ++i) {
        ring[2 * i] = Directions[i];
        ring[2 * i + 1] = Directions[i] + Directions[(i + 1) % 4];
    }
    std::vector<Point2> shrinkable;
    for (const Point2 unit : units) {
        // The ring wraps: a run of the estate that ends the walk joins the one it began with.
        int transitions = 0;
        bool previous = units.contains(unit + ring.back());
        for (const Point2 offset : ring) {
            const bool inside = units.contains(unit + offset);
            if (previous && !inside) ++transitions;
            previous = inside;
        }
        if (transitions <= 1) shrinkable.push_back(unit);
    }
    return shrinkable;
}

// Cells that fail the shrink test get no area at all, so the grid shows buttons just where a click
// has a meaning.
void EstateGridGroup::AddShrinkButtons() {
    for (const Point2 cell : ShrinkableUnits(_unitSet)) {
        auto area = MakeArea(cell, Colors::White);
        area->ButtonText = _("축소");
        area->ButtonStyle = PresetButton::Style::Border;
        area->ButtonColor = PresetColor::UILightRed;
        area->OnSelect = {this, &EstateGridGroup::OnShrinkEstateClick};
        _areaList.push_back(std::move(area));
    }
}

void EstateGridGroup::OnSelectGrid() {
    if (!IsDeclareMode()) return;
    // Goes from the last pointer position on the screen to the world and then to a tile, because
    // the touch box itself knows nothing of cells.
    const Vector3 client = MainCamera::ScreenPosToWorldPos(EventCamera::LastEventPosition());
    const Point2 tile(Terrain::Util::ClientPositionToTilePosition(client));
    if (const auto estate = EstateSystem::GetEstateInfo(tile)) {
        UIManager::SystemMsg(estate->OwnerType() == OwnerType::System ? _("사유지를 선언할 수 없는 곳입니다")
                                                                      : _("다른 사람의 사유지 입니다"),
                             NoticeSeconds);
        return;
    }
    // A second tap on the chosen cell changes nothing. For a new one the grid alone is redrawn,
    // since the labels don't depend on the choice.
    const Point2 cell = tile / CellTiles;
    if (cell == _selectedUnit) return;
    _selectedUnit = cell;
    RefreshGrid();
}

void EstateGridGroup::OnDeclareEstateClick(Point2 tile) {
    const Point2 cell = tile / CellTiles;
    // The type and cell are copied into the callbacks: the walk and the server's answer take time,
    // and by then the fields may belong to another session of this screen.
    const OwnerType type = _declareOwnerType;
    // Runs when the walk ends. The UI closes right after the request is sent, so the answer
    // normally finds this screen closed; its handler works from the captured values.
    const auto declare = [this, cell, type] {
        EstateSystem::Instance()->DeclareEstate(
            type, cell, {this, [this, cell, type](const Messages::EstateLicense& license) {
                             if (type == OwnerType::Player || type == OwnerType::PersonalPlayer)
                                 ShowPlayerEstateDeclareEffect(EstateEffectType::PrivateDeclare, cell);
                             else if (type == OwnerType::ClanEstate)
                                 ShowPlayerEstateDeclareEffect(EstateEffectType::ClanDeclare, cell);
                             OnSuccess(license);
                         }});
        CloseAllUI();
    };
    // Without a controller there is nobody to walk, so the declaration is sent at once.
    if (!PlayerController::HasInstance()) return declare();
    PlayerController::Instance()->MoveToPosition(CellCentre(cell), {this, declare}, DeclareStopDistance, false, false);
}

void EstateGridGroup::OnExpandEstateClick(Point2 tile) {
    if (!_expandEstate) return;
    if (ExpandLicense()->Type == OwnerType::PersonalPlayer)
        ExpandPersonalEstate(tile);
    else
        ExpandEstate(tile);
}

void EstateGridGroup::ExpandPersonalEstate(Point2 tile) {
    const auto& license = *ExpandLicense();
    // The buttons are shown at the limit too, so the limit has to be enforced here.
    if (license.Size >= _largestSize) return;
    const Point2 cell = tile / CellTiles;
    EstateSystem::ExpandEstate(license.EstateId, cell,
                               {this, [this, cell](const Messages::EstateLicense& changed) {
                                    ShowPlayerEstateDeclareEffect(EstateEffectType::PrivateExpand, cell);
                                    OnSuccess(changed);
                                }});
}

void EstateGridGroup::ExpandEstate(Point2 tile) {
    // A copy, so the figures in the dialog all stem from one state of the licence. Without a
    // deposit or its end time the dialog can't be worked out, and the click does nothing.
    const Messages::EstateLicense license = *ExpandLicense();
    if (!license.Deposit || !license.DepositRunsOutAt) return;
    const OwnerType type = license.Type;
    const int size = license.Size;
    const std::int64_t current = Daily(type, size), next = Daily(type, size + 1);
    // Also covers a missing cost table, for which Daily gives 0; next is a divisor below.
    if (next < 1) return;
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    const bool clan = type == OwnerType::ClanEstate;
    std::string main, note;
    if (type == OwnerType::Player) {
        main = _("사유지를 {0}칸으로 확장하시겠습니까?", size + 1);
        note = _("[icon=icon_make_alert] 확장 시 사유지 유지비가 늘어납니다.");
    } else if (clan) {
        main = _("부족 영토를 {0}칸으로 확장하시겠습니까?", size + 1);
        note = _("[icon=icon_make_alert] 확장 시 부족 영토 유지비가 늘어납니다.");
    }
    box->AddKeyValueInfo(_("1일 유지비"),
                         L10N::T::Format("{0} [preset=animation_arrow] <em>{1}</em>", Tstone(current), Tstone(next)));
    const double now = Connections::Frontend().GetPredictedServerTime();
    const auto& [amount, at] = *license.Deposit;
    // Seconds the remaining deposit will last at the new upkeep. With a deposit of 700 paid two
    // days ago, 100 per day now and 150 after expanding, 500 is left; 500 * 86,400 / 150 gives
    // 288,000 seconds, or 3 days and 8 hours.
    const double left = (amount - static_cast<double>(current) * (now - at) / Day) * Day / static_cast<double>(next);
    const std::string confirm =
        size < _largestSize ? _("확장 무료!")
                            : CurrencyText::ToCurrencyButtonText(
                                  _("확장"), Costs() ? Costs()->GetExpandingCost(type, size) : 0, Currency::TStone);
    if (clan)
        box->SetClanFund();
    else
        box->SetCurrencyInfo(Currency::TStone);
    // The rest must cover at least one day at the new rate. With 500 left and a new upkeep of 600
    // it would last 72,000 seconds, so the box explains this and offers nothing but cancel.
    if (left < Day) {
        const std::string sub =
            note +
            _("\n<alert>[icon=icon_make_alert] 예치금이 {0} 이상이어야 확장할 수 있습니다.</alert>", Tstone(next));
        box->Show(main, sub, MessageBox::OnSelect{this, [](int) {}}, {MessageBox::Button(_("취소"))});
        return;
    }
    // How much earlier the deposit ends than before. If it was to run out in 5 days, 432,000
    // seconds, and now lasts 288,000, the loss is 144,000 seconds or 40 hours. The line is left
    // out when nothing is lost.
    const double shortened = *license.DepositRunsOutAt - (now + left);
    const std::string sub =
        shortened > 0 ? note + _("\n[icon=icon_make_alert] 확장 시 유지비 상승으로 유효기간이 {0} 짧아집니다.",
                                 TimedeltaFormatter::Format(shortened, 2, "min"))
                      : note;
    // The cell and the estate's id are copied for the answer, which comes after this method has
    // returned.
    const Point2 cell = tile / CellTiles;
    const std::string estateId = license.EstateId;
    box->Show(main, sub,
              MessageBox::OnOkCancel{this,
                                     [this, estateId, cell, clan](bool confirmed) {
                                         if (!confirmed) return;
                                         EstateSystem::ExpandEstate(
                                             estateId, cell,
                                             {this, [this, cell, clan](const Messages::EstateLicense& changed) {
                                                  ShowPlayerEstateDeclareEffect(clan ? EstateEffectType::ClanExpand
                                                                                     : EstateEffectType::PrivateExpand,
                                                                                cell);
                                                  OnSuccess(changed);
                                              }});
                                     }},
              confirm);
}

// Asks before shrinking, and asks twice when the last cell is at stake, because that gives up the
// whole estate. The request itself sits in the shrink lambda, shared by both ways.
void EstateGridGroup::OnShrinkEstateClick(Point2 tile) {
    if (!_expandEstate) return;
    const auto& license = *ExpandLicense();
    const OwnerType type = license.Type;
    const int size = license.Size;
    const Point2 cell = tile / CellTiles;
    const bool clan = type == OwnerType::ClanEstate;
    // The captured pointer keeps this estate as the target even if _expandEstate changes while a
    // box is open.
    const EstatePtr estate = _expandEstate;
    const auto shrink = [this, estate, cell] {
        // Reads the licence again when the player confirms, so its size at that moment decides
        // between shrinking and removing, not the size the box was built with.
        const auto& now = estate->License;
        if (now.Size > 1) {
            EstateSystem::ShrinkEstate(now.EstateId, cell, {this, &EstateGridGroup::OnSuccess});
            const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
            // When the player is standing on the cell being given up, the whole UI closes;
            // otherwise the screen stays open for further changes.
            if (player && player->CurrentTile() / CellTiles == cell) CloseAllUI();
            return;
        }
        EstateSystem::RemoveEstate(now.EstateId);
        CloseAllUI();
    };
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    const std::string again = _("[icon=icon_make_alert] 축소 후 다시 확장할 때는 비용이 들지 않습니다.");
    const std::string refund =
        clan ? _("[icon=icon_make_alert] 최대 유효기한을 초과하는 부분의 예치금은 부족 자금으로 돌려받습니다.")
             : _("[icon=icon_make_alert] 최대 유효기한을 초과하는 부분의 예치금은 소지금으로 돌려받습니다.");
    const std::string nowAlert =
        _("<alert>[icon=icon_make_alert] 즉시 소유권을 잃게 되므로 건물을 미리 포장하는 것이 좋습니다.</alert>");
    if (size > 1) {
        const std::string main = clan ? _("부족 영토를 {0}칸으로 축소하시겠습니까?", size - 1)
                                      : _("사유지를 {0}칸으로 축소하시겠습니까?", size - 1);
        const std::string alert = clan ? _("<alert>[icon=icon_make_alert] 축소한 부족 영토의 소유권을 잃게 되므로, "
                                           "건물을 미리 포장하는 것이 좋습니다.</alert>")
                                       : _("<alert>[icon=icon_make_alert] 축소한 사유지의 소유권을 잃게 되므로, 건물을 "
                                           "미리 포장하는 것이 좋습니다.</alert>");
        box->AddKeyValueInfo(_("1일 유지비"),
                             L10N::T::Format("{0} [preset=animation_arrow] {1}", Tstone(Daily(type, size)),
                                             Tstone(Daily(type, size - 1))));
        box->Show(main, again + "\n" + refund + "\n" + alert,
                  MessageBox::OnOkCancel{this,
                                         [shrink](bool confirmed) {
                                             if (confirmed) shrink();
                                         }},
                  _("축소"), _("취소"));
        return;
    }
    // The last cell: the upkeep goes to 0, and confirming here merely leads to the second
    // question.
    box->AddKeyValueInfo(_("1일 유지비"),
                         L10N::T::Format("{0} [preset=animation_arrow] {1}", Tstone(Daily(type, size)), Tstone(0)));
    const std::string main =
        clan ? _("마지막 부족 영토 입니다. 정말 포기하시겠습니까?") : _("마지막 사유지 입니다. 정말 포기하시겠습니까?");
    const std::string giveUp = clan ? _("[icon=icon_make_alert] 부족 영토 포기 후 다시 확장할 때 비용이 들지 않습니다.")
                                    : _("[icon=icon_make_alert] 사유지 포기 후 다시 확장할 때 비용이 들지 않습니다.");
    box->Show(main, again + "\n" + refund + "\n" + nowAlert,
              MessageBox::OnOkCancel{this,
                                     [shrink, giveUp, nowAlert](bool confirmed) {
                                         if (!confirmed) return;
                                         // The box is fetched anew for the second question, and
                                         // without one nothing is removed.
                                         MessageBox* second = UIManager::GetMessageBox();
                                         if (!second) return;
                                         second->Show(_("모든 건물의 소유권을 잃습니다. 정말 포기하시겠습니까?"),
                                                      L10N::T::Format("{0}\n{1}", giveUp, nowAlert),
                                                      MessageBox::OnOkCancel{EstateSystem::Instance().Get(),
                                                                             [shrink](bool sure) {
                                                                                 if (sure) shrink();
                                                                             }});
                                     }},
              _("축소"), _("취소"));
}

void EstateGridGroup::OnReset() {
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    box->Show(
        _("개인섬을 초기화 합니다."),
        _("[icon=icon_make_alert] 개인섬 초기화는 하루에 한번만 가능합니다.\n[icon=icon_make_alert] 선택된 영역이 "
          "초기화 됩니다. 건물은 사라지지 않습니다."),
        MessageBox::OnOkCancel{this,
                               [this](bool confirmed) {
                                   // _expandEstate is tested at the answer and not when the box
                                   // opens, as the state may have changed in between.
                                   if (!confirmed || !_expandEstate) return;
                                   const std::string id = _expandEstate->Id;
                                   CloseAllUI();
                                   EstateSystem::RemoveEstate(id);
                               }},
        _("초기화"));
}

// Shared end of the declare, expand and shrink requests. Passes the new licence on to EstateGroup
// together with the owner type of the current estate, or with the declared type if there is no
// current one. Without an EstateGroup the news is dropped.
void EstateGridGroup::OnSuccess(const Messages::EstateLicense& license) {
    auto* estates = UIManager::FindScript<EstateGroup>();
    if (!estates) return;
    const auto& current = EstateSystem::Instance()->CurrentEstate();
    estates->NotifyEstateLicenseChanged(current ? current->OwnerType() : _declareOwnerType, license);
}

// The effect type is the index into _estateEffects, so the entries must follow the order of
// EstateEffectType. A type without an entry plays nothing. The sound and particle work without a
// player, the motion doesn't.
void EstateGridGroup::ShowPlayerEstateDeclareEffect(EstateEffectType type, Point2 cell) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= _estateEffects.size()) return;
    const EstateEffect& effect = _estateEffects[index];
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    for (const std::string& audio : effect.Audios) SoundManager::PostEvent(audio, player ? player->GetNode() : nullptr);
    if (!effect.Motion.empty() && player) player->PlayMotionForcely(effect.Motion);
    if (!effect.Particle.empty()) ParticleManager::Emit(effect.Particle, CellCentre(cell));
}

// In declare mode the size is shown as 0, since no cell is held yet. A largest size of 0 hides the
// widget.
void EstateGridGroup::RefreshSizeLabel() {
    const int size = _expandEstate ? ExpandLicense()->Size : 0;
    _sizeWidget->GetNode()->SetActive(_largestSize != 0);
    _sizeLabel->SetText(L10N::T::Format("{0} [FFFFFF7F]/ {1}[-]", size, _largestSize));
}

void EstateGridGroup::RefreshCurrencyLabel() {
    // The empty text is the default for owner types not handled below, and at the end it serves as
    // the sign to hide the icon.
    _currencyLabel->SetText(std::string());
    const OwnerType type = _expandEstate ? ExpandLicense()->Type : _declareOwnerType;
    if (type == OwnerType::Player || type == OwnerType::PersonalPlayer) {
        _currencyIcon->SetSprite(CurrencyText::GetIcon(Currency::TStone));
        _currencyLabel->SetText(
            CurrencyText::CurrencyFormat(WalletExtension::GetBalance(InventorySystem::Wallet(), Currency::TStone)));
    } else if (type == OwnerType::ClanEstate) {
        _currencyIcon->SetSprite("tstone_icon_clan");
        // 0 until the fund is known.
        _currencyLabel->SetText(CurrencyText::CurrencyFormat(0));
        // The fund is fetched and arrives later. The 0 set before it keeps the label from being
        // empty, so the icon is already visible while the answer is awaited.
        ClanSystem::GetClanFund({this, [this](const Messages::Costs& fund) {
                                     const auto found = fund._Costs.find(Currency::TStone);
                                     _currencyLabel->SetText(
                                         CurrencyText::CurrencyFormat(found == fund._Costs.end() ? 0 : found->second));
                                 }});
    }
    _currencyIcon->GetNode()->SetActive(!_currencyLabel->GetText().empty());
}

// Shows the reset button or a countdown to it, for personal estates alone.
void EstateGridGroup::RefreshResetWidget() {
    const bool shows = _expandEstate && ExpandLicense()->Type == OwnerType::PersonalPlayer;
    _resetWidget->GetNode()->SetActive(shows);
    if (!shows) return;
    // A licence without the time counts as 0, which lies far in the past, so the reset is ready at
    // once.
    const double removableAt = ExpandLicense()->RemovableAt.value_or(0);
    const double remaining = removableAt - Connections::Frontend().GetPredictedServerTime();
    const bool ready = remaining < 0;
    _resetButton->GetNode()->SetActive(ready);
    _resetLabel->GetNode()->SetActive(!ready);
    if (ready) {
        _resetWidget->SetWidth(ResetWidgetWidth);
    } else {
        // The label renews itself through this delegate: every half second while time is left,
        // with the rest held at 0 or above. The time is captured by value, so the countdown
        // doesn't depend on the licence staying alive.
        _resetLabel->SetText(SyncString::UpdateDelegate{
            this, [removableAt](std::string& text, float& period) {
                const double left = std::max(0.0, removableAt - Connections::Frontend().GetPredictedServerTime());
                text = _("<em>{0}</em> 후 초기화 가능", TimedeltaFormatter::ColonFormat(left));
                period = left > 0 ? ResetLabelSeconds : 0;
            }});
        // Measured after the text is set. A label 150 wide wants 170 and stretches the widget from
        // 134; a narrower one leaves the width alone.
        const int wanted = _resetLabel->Width() + ResetLabelPadding;
        if (_resetWidget->Width() < wanted) _resetWidget->SetWidth(wanted);
    }
    _resetWidget->ResetAnchors();
}

// Locks the camera at GridZoom while the grid is open and gives control back afterwards.
void EstateGridGroup::SetZoomOutMode(bool on) {
    // Ignoring a repeated call protects _prevZoom: a second "on" would store GridZoom as the zoom
    // to return to. It also makes "off" harmless when the zoom was never changed.
    if (on == _isZoomOut || !CameraController::HasInstance()) return;
    _isZoomOut = on;
    CameraController& camera = *CameraController::Instance();
    if (on) {
        // Must be read before the range is narrowed, as it is the zoom restored on closing.
        _prevZoom = camera.CurrentZoom();
        camera.ZoomRange(GridZoom, GridZoom, ZoomSeconds).Zoom(GridZoom, ZoomSeconds);
        camera.LockZoomControl(true);
    } else {
        // The range goes back to the camera's defaults and not to a remembered range; the zoom
        // itself returns to the remembered value.
        camera.ZoomRange(CameraController::DefaultMinZoom, CameraController::DefaultMaxZoom, ZoomSeconds)
            .Zoom(_prevZoom, ZoomSeconds);
        camera.LockZoomControl(false);
    }
}

} // namespace Tarvish
