#include "ui/screens/building/BuildGridGroupBase.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/motions/MotionMap.h"
#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "engine/input/Input.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSlotContainer.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/explore/Region.h"
#include "logic/items/ItemIcon.h"
#include "logic/timers/PredictTimer.h"
#include "logic/timers/Timer.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <array>

namespace Tarvish {

DEFINE_COMPONENT(BuildGridGroupBase, _confirmGridSelectionButton, _cancelGridSelectionButton, _rotatePreviewButton,
                 _commentTitle, _commentWidget, _commentLabel, _buttonContainer, _refusalWidget, _refusalLabel);

namespace {

using L10N::T::_;
using State = BuildLocator::BuildGridState;

constexpr float MessageSeconds = 3;
constexpr float ZoomSeconds = 0.3f;
constexpr float DisabledAlpha = 0.5f;
// How long the word at the top takes to make way for the preview, or to come back.
constexpr float CommentFadeSeconds = 0.25f;
// How near the button group, with the reason under it, may come to the screen's edges, in interface units.
constexpr float EdgeGap = 16;
// The word at the top of the screen, which the group stays below.
constexpr float TopMargin = 60;
// The group stands a tenth of a tile off the preview's corner.
const Vector3 ButtonOffset{-20, 0, -20};

void SetAlpha(SelectableWidget& button, float alpha) {
    if (auto* widget = button.GetNode()->Get<UIWidget>()) widget->SetAlpha(alpha);
}

/// The gauges of occupying a site and of building on it, with the player's build motion.
void OnStartOccupyTimer(Logic::Timer::PredictTimer* timer) {
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(BuildSystem::Instance()->OccupiedBlueprintId());
    if (auto* gauge = Logic::Timer::Timer::Play<IconProgressGauge>(timer->GetTimer()))
        gauge->AddIcon(blueprint && !blueprint->Icon.empty() ? blueprint->Icon : std::string(ItemIcon::Unknown));
    const auto motion = MotionInfo::MotionMap::Instance().GetBuildMotion("Occupy", nullptr);
    if (!motion.Motion.empty()) timer->SetMotion(motion.Motion, motion.Equip);
}

void OnStartBuildTimer(Logic::Timer::PredictTimer* timer) {
    auto& slots = BuildSystem::Instance()->SlotContainer();
    Artifact* site = slots.Artifact.Get();
    const Building::Blueprint* blueprint = slots.Blueprint;
    if (site) {
        if (Node* marker = site->GetSiteDecoration()) marker->SetActive(false);
    }
    if (auto* gauge = Logic::Timer::Timer::Play<IconProgressGauge>(timer->GetTimer())) {
        if (site) gauge->SetTarget(site->GetNode(), site->InteractionPosition() - site->GetNode()->Position());
        if (blueprint && !blueprint->Icon.empty()) gauge->AddIcon(blueprint->Icon);
    }
    if (site) {
        if (auto* controller = Scene::Find<PlayerController>())
            controller->RotateToPosition(site->InteractionPosition());
    }
    const auto motion =
        MotionInfo::MotionMap::Instance().GetBuildMotion(blueprint ? blueprint->Id : std::string(), nullptr);
    if (!motion.Motion.empty()) timer->SetMotion(motion.Motion, motion.Equip);
}

void OnEndedBuildTimer(Logic::Timer::PredictTimer*) {
    Artifact* site = BuildSystem::Instance()->SlotContainer().Artifact.Get();
    if (Node* marker = site ? site->GetSiteDecoration() : nullptr) marker->SetActive(true);
}

/// A structure put up where the player stands would rise through them: they step off its footprint, to the nearest
/// tile that they can walk to without meeting a wall or anything standing, in the same room of a house. Where every
/// way is barred, they stay.
void StepOffFootprint(const BuildSystem::GridResult& result) {
    if (!PlayerController::HasInstance()) return;
    if (const auto aside = BuildSystem::AsideOfFootprint(result))
        PlayerController::Instance()->MoveToPosition(*aside, {}, PlayerController::DefaultArrivalDistance, true);
}

void SubscribeTimers(const Owner& owner) {
    auto system = BuildSystem::Instance();
    if (!system->OccupyTimer() || !system->BuildTimer()) return;
    system->OccupyTimer()->Started.Add(&owner, &OnStartOccupyTimer);
    system->BuildTimer()->Started.Add(&owner, &OnStartBuildTimer);
    system->BuildTimer()->Ended.Add(&owner, &OnEndedBuildTimer);
}

// The timers come with the main scene, after the screens are created.
const bool hooked = ScreenHooks::Add("BuildGridGroup", [](const Owner& owner) {
    if (!BuildSystem::HasInstance()) return;
    if (BuildSystem::Instance()->BuildTimer() || !GameManager::HasInstance()) return SubscribeTimers(owner);
    GameManager::Instance()->MainSceneLoaded.Add(&owner, [&owner] { SubscribeTimers(owner); });
});

} // namespace

BuildGridGroupBase* BuildGridGroupBase::Find() {
    return UIManager::FindScript<BuildGridGroupBase>();
}

const Node* BuildGridGroupBase::ShownButtons() {
    const BuildGridGroupBase* grid = Find();
    if (!grid || !grid->IsOpened() || !grid->IsVisible() || !grid->_buttonContainer) return nullptr;
    const Node* buttons = grid->_buttonContainer.Get();
    return buttons->IsActive() ? buttons : nullptr;
}

void BuildGridGroupBase::Open(const Building::Blueprint& blueprint,
                              Callback<void(const BuildSystem::GridResult&)> onConfirm) {
    Open(blueprint, std::nullopt, std::nullopt, true, std::nullopt, std::move(onConfirm));
}

void BuildGridGroupBase::Open(const Building::Blueprint& blueprint, std::optional<Point2> size,
                              std::optional<int> stories, bool hasRoof,
                              std::optional<Messages::ArtifactDisplay> display,
                              Callback<void(const BuildSystem::GridResult&)> onConfirm) {
    if (GameManager::Region && GameManager::Region->Role() == Shared::Region::Role::Tutorial) {
        UIManager::SystemMsg(_("펠로르에서는 건설을 할 수 없습니다."), MessageSeconds);
        return;
    }
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return;

    std::optional<TileRect> area;
    std::optional<int> floor;
    if (const int storey = player->Floor.Value(); storey != 0) {
        const TileObject* tile =
            TerrainBase::HasInstance() ? TerrainBase::Instance()->GetTileObject(player->CurrentTile()) : nullptr;
        const Artifact* building = tile ? tile->GetArtifact() : nullptr;
        if (!building) return;
        if (const auto top = building->Stories.Value(); top && storey >= *top) return;
        area = TileRect{building->WorldTile, building->Size};
        floor = storey;
    }

    BuildGridGroupBase* screen = Find();
    if (!screen) return;
    Arguments arguments;
    arguments.Args = BuildLocator::Arguments::MakeFrom(blueprint);
    arguments.Args.Display = std::move(display);
    arguments.Args.Size = size.value_or(blueprint.Size);
    arguments.Args.Area = area;
    arguments.Args.Floor = floor;
    arguments.Args.Stories = stories;
    arguments.Args.HasRoof = hasRoof;
    // Estates are the online world's: on an island of this machine or the local network nothing is protected by them.
    const std::string line = GameManager::ClusterMode == ClusterMode::Online ? screen->_comment : std::string();
    if (!screen->_commentTitle.empty() || !line.empty())
        arguments.Comment =
            L10N::T::Format(_("[size=32]{0}[/size]{1}[D9D9DB]{2}[-]"), screen->_commentTitle,
                            std::string(screen->_commentTitle.empty() || line.empty() ? "" : "\n"), line);
    arguments.WarningAreaInAndOut = _("실내외 경계에는 설치할 수 없습니다.");
    arguments.WarningEstateOut =
        _("정말 건물을 사유지 밖에 건설하시겠습니까?\n[size=24]<alert><alert_icon/> 부족 영토와 사유지 바깥에 배치된 "
          "건축물은 포장 시 비용이 발생합니다.</alert>[/size]");
    arguments.Confirmed = std::move(onConfirm);
    screen->Set(std::move(arguments));
    screen->UIBase::Open();
}

void BuildGridGroupBase::Open(Arguments arguments) {
    BuildGridGroupBase* screen = Find();
    if (!screen) return;
    screen->Set(std::move(arguments));
    screen->UIBase::Open();
}

void BuildGridGroupBase::Set(Arguments arguments) {
    _arguments = std::move(arguments);
    SetComment(_arguments.Comment);
    // A structure of a single direction never turns: a house takes its width and depth from the panel instead. Its
    // rotate button would do nothing.
    SetButtons(_arguments.Args.RotatableDirections > 1);
    BuildLocator::Instance()->SetArtifactBuildingMode(_arguments.Args);
}

void BuildGridGroupBase::SetComment(const std::string& text) {
    _commentWidget->GetNode()->SetActive(!text.empty());
    _commentMakesWay = false;
    TweenAlpha::Begin(_commentWidget->GetNode(), 0, 1);
    if (!text.empty()) _commentLabel->SetText(text);
}

void BuildGridGroupBase::SetButtons(bool rotatable) {
    _rotatePreviewButton->GetNode()->SetActive(rotatable);
}

void BuildGridGroupBase::OnStart() {
    UIBase::OnStart();
    for (SelectableWidget* button :
         {&*_confirmGridSelectionButton, &*_cancelGridSelectionButton, &*_rotatePreviewButton})
        button->SetClickSound(UISound::ClickType::InteractionMenuDefault);
    _confirmGridSelectionButton->Clicked.Add(this, &BuildGridGroupBase::ConfirmGridSelection_OnClick);
    _cancelGridSelectionButton->Clicked.Add(this, &BuildGridGroupBase::OnCanceled);
    _rotatePreviewButton->Clicked.Add(this, &BuildGridGroupBase::RotatePreview_OnClick);

    BuildLocator::Instance()->PreviewPositionUpdated.Add(this, &BuildGridGroupBase::BuildLocatorPreviewPositionUpdated);
    OnOpenSucceed.Add(this, [this] { SetZoomOutMode(true); });
    OnCloseSucceed.Add(this, [this] {
        SetZoomOutMode(false);
        if (BuildLocator::HasInstance()) BuildLocator::Instance()->ResetBuildingMode();
    });

    _buttonPositions = {_rotatePreviewButton->GetNode()->LocalPosition(),
                        _confirmGridSelectionButton->GetNode()->LocalPosition(),
                        _cancelGridSelectionButton->GetNode()->LocalPosition()};
    _comment = _("건물이 온전히 사유지 안에 있어야 보호를 받습니다.");
    _started = true;
}

void BuildGridGroupBase::OnDestroy() {
    if (_isZoomOut && CameraController::HasInstance()) CameraController::Instance()->LockZoomControl(false);
    UIBase::OnDestroy();
}

void BuildGridGroupBase::OnCanceled() {
    Close();
}

void BuildGridGroupBase::RotatePreview_OnClick() {
    BuildLocator::Instance()->RotatePreview();
}

void BuildGridGroupBase::ConfirmGridSelection_OnClick() {
    if (BuildLocator::IsAreaInAndOut) {
        if (!_arguments.WarningAreaInAndOut.empty())
            UIManager::SystemMsg(_arguments.WarningAreaInAndOut, MessageSeconds);
        return;
    }
    const auto ask = [this](const std::string& question) {
        UIManager::GetMessageBox()->Show(question, MessageBox::OnOkCancel{this, [this](bool confirmed) {
                                                                              if (confirmed) OnConfirm();
                                                                          }});
    };
    if (!_arguments.WarningEstateOut.empty() && BuildLocator::CurrentGridMaxState == State::Estate &&
        BuildLocator::CurrentGridMinState < State::Estate)
        return ask(_arguments.WarningEstateOut);
    const auto* blueprint = _arguments.Args.Blueprint;
    if (blueprint && blueprint->TimeLimited && GameManager::ClusterMode == ClusterMode::Online)
        return ask(_("유효기간 동안만 이용이 가능한 건축물입니다. 건설하시겠습니까?"));
    OnConfirm();
}

void BuildGridGroupBase::OnConfirm() {
    const BuildSystem::GridResult result = BuildLocator::Instance()->GetResult();
    // Keeps the screens of a developer who holds Control, to place one thing after another.
    if (!Debug::IsDebugBuild() || !Input::IsHeld(KeyCode::LeftControl)) UIBase::CloseAllUI();
    // First, so that a walk to the site that the confirmation starts takes its place; an item dropped on the tile
    // is no structure to step off.
    if (!_arguments.Args.Dump) StepOffFootprint(result);
    if (_arguments.Confirmed) _arguments.Confirmed(result);
}

void BuildGridGroupBase::SetZoomOutMode(bool enable) {
    if (_isZoomOut == enable || !CameraController::HasInstance()) return;
    _isZoomOut = enable;
    CameraController& camera = *CameraController::Instance();
    if (enable) {
        _prevZoom = camera.CurrentZoom();
        camera.ZoomRange(GridZoom, GridZoom, ZoomSeconds).Zoom(GridZoom, ZoomSeconds);
    } else {
        camera.ZoomRange(CameraController::DefaultMinZoom, CameraController::DefaultMaxZoom, ZoomSeconds)
            .Zoom(_prevZoom, ZoomSeconds);
    }
    camera.LockZoomControl(enable);
}

void BuildGridGroupBase::BuildLocatorPreviewPositionUpdated() {
    if (!_started) return;
    // What straddles a building's wall the tick refuses too, so it greys already, not only once it is tapped.
    const bool refused = BuildLocator::CurrentGridMinState == State::Invalid;
    const bool placeable = !refused && !BuildLocator::IsAreaInAndOut;
    SetAlpha(*_confirmGridSelectionButton, placeable ? 1 : DisabledAlpha);
    _confirmGridSelectionButton->SetDisabled(!placeable);
    // A greyed tick says why: what the grid itself refuses first, as it is the more telling.
    const std::string& why = refused ? BuildLocator::CurrentRefusal : _arguments.WarningAreaInAndOut;
    _refusalWidget->SetActive(!placeable && !why.empty());
    if (!placeable) _refusalLabel->SetText(why);
    if (!MainCamera::HasInstance()) return;

    const Vector3 corner = Terrain::Util::TilePositionToClientPosition(BuildLocator::Instance()->WorldTilePos);
    const Vector3 q = MainCamera::WorldToTesselPos(corner + ButtonOffset);
    const float s = MainCamera::TesselScale();
    const float halfWidth = s * float(Screen::Width()) / 2, halfHeight = s * float(Screen::Height()) / 2;
    // The buttons and the reason under them stay whole on the screen, however near its edge the preview stands.
    const Bounds drawn = TesselTools::CalculateRelativeWidgetBounds(_buttonContainer, _buttonContainer);
    const auto keep = [](float at, float low, float high) {
        return low > high ? (low + high) / 2 : std::clamp(at, low, high);
    };
    _buttonContainer->SetLocalPosition(
        {keep(q.x, -halfWidth + EdgeGap - drawn.Min.x, halfWidth - EdgeGap - drawn.Max.x),
         keep(q.y, -halfHeight + EdgeGap - drawn.Min.y, halfHeight - TopMargin - drawn.Max.y), q.z});
    ClearTheWayForThePreview();
}

namespace {

/// Where the points are drawn, in the screen's units about its centre.
template <typename Points>
Rect DrawnAround(const Points& points, const Matrix4& toWorld) {
    std::optional<Rect> drawn;
    for (const Vector3& point : points) {
        const Vector2 on(MainCamera::WorldToTesselPos(Vector3(toWorld * Vector4(point, 1))));
        drawn = drawn ? Rect::FromCorners(glm::min(drawn->Min(), on), glm::max(drawn->Max(), on))
                      : Rect::FromCorners(on, on);
    }
    return drawn.value_or(Rect{});
}

std::array<Vector3, 8> CornersOf(const Bounds& box) {
    std::array<Vector3, 8> corners;
    for (int corner = 0; corner < 8; ++corner)
        corners[static_cast<std::size_t>(corner)] = {(corner & 1) ? box.Max.x : box.Min.x,
                                                     (corner & 2) ? box.Max.y : box.Min.y,
                                                     (corner & 4) ? box.Max.z : box.Min.z};
    return corners;
}

} // namespace

bool BuildGridGroupBase::PreviewCovers(const Rect& area) {
    const Node* preview = BuildLocator::HasInstance() ? BuildLocator::Instance()->Preview() : nullptr;
    if (!preview || !MainCamera::HasInstance()) return false;
    for (const Renderer* renderer : preview->GetAllInChildren<Renderer>()) {
        if (!renderer->IsEnabled()) continue;
        if (!DrawnAround(CornersOf(renderer->WorldBounds()), Matrix4(1)).Overlaps(area)) continue;
        // A box about a mesh stands well above a roof's ridge on the screen: where it reaches the area, the mesh's
        // own points tell.
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        const Mesh* mesh = meshRenderer ? meshRenderer->GetMesh().get() : nullptr;
        if (!mesh || mesh->Positions().empty()) return true;
        if (DrawnAround(mesh->Positions(), renderer->GetNode()->LocalToWorld()).Overlaps(area)) return true;
    }
    return false;
}

void BuildGridGroupBase::OnLateUpdate() {
    // The preview is drawn elsewhere on the screen without moving on the world too: as the camera zooms out at the
    // start, and once its model has loaded.
    if (_started && IsOpened()) ClearTheWayForThePreview();
}

void BuildGridGroupBase::ClearTheWayForThePreview() {
    // The player may move the preview up under the word at the top of the screen: the word then fades away, so that
    // what is placed can be seen, and comes back once the preview has left it. Left half drawn over the world, a
    // faint box and its text would read as a fault. A roof that only reaches into the box's margin leaves it.
    Node* comment = _commentWidget->GetNode();
    if (!comment->IsActiveSelf()) return;
    const Bounds box = TesselTools::CalculateRelativeWidgetBounds(GetNode(), _commentLabel->GetNode());
    const Rect word = Rect::FromCorners(Vector2(box.Min), Vector2(box.Max));
    const bool makesWay = PreviewCovers(word);
    if (makesWay == _commentMakesWay) return;
    _commentMakesWay = makesWay;
    TweenAlpha::Begin(comment, CommentFadeSeconds, makesWay ? 0 : 1);
}

} // namespace Tarvish
