#include "ui/screens/building/ArtifactAddonController.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/model/ModelComponent.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "audio/SoundManager.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "logic/building/BuildSystem.h"
#include "net/messages/structures/Artifacts.h"
#include "render/camera/MainCamera.h"
#include "render/particles/ParticleManager.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/PreviewMaterial.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/Pointer.h"
#include "world/terrain/Util.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ArtifactAddonController, _touchBox, _placeParticle, _placeSound, _previewMaterial);

namespace {

using Shared::Etc::Direction;

constexpr float TileSize = Terrain::Util::SingleTileSize;
constexpr float StoreyHeight = 200;
const Color PulseLow{0.5f, 0.5f, 0.5f, 1};

int SlotsPerFloor(Point2 size) {
    return 2 * (size.x + size.y);
}

} // namespace

ArtifactAddonController::ArtifactAddonController()
    : _addonPreview(&ModelComponent::InvalidModel()), _wallPreview(&ModelComponent::InvalidModel()),
      _replacement(&ModelComponent::InvalidModel()) {}

ArtifactAddonController::~ArtifactAddonController() = default;

void ArtifactAddonController::OnAwake() {
    // Its own copy, so that the pulse tinting it leaves whatever else names the same shader as it is.
    if (_previewMaterial) _previewMaterial = _previewMaterial->Clone();
}

void ArtifactAddonController::OnEnable() {
    EventCamera::Pressed.Add(this, &ArtifactAddonController::OnPressed);
    EventCamera::Dragged.Add(this, &ArtifactAddonController::OnDragged);
}

void ArtifactAddonController::OnDisable() {
    EventCamera::Pressed.Remove(this, &ArtifactAddonController::OnPressed);
    EventCamera::Dragged.Remove(this, &ArtifactAddonController::OnDragged);
}

ModularArtifact* ArtifactAddonController::Modular() const {
    return _artifact ? _artifact->GetArtifactComponent<ModularArtifact>() : nullptr;
}

Artifact* ArtifactAddonController::GetArtifact() const {
    return _artifact.Get();
}

Vector3 ArtifactAddonController::StructurePosition() const {
    return _artifact ? _artifact->GetNode()->Position() : Vector3(0);
}

void ArtifactAddonController::SetArtifact(ModularArtifact* modular) {
    UnselectAddon();
    _preview.reset();
    _artifact = modular ? modular->Artifact.Get() : nullptr;
    _modifyAddons = {};
    _originalAddons = {};
    IsModified = false;
    if (!modular) return;
    _modifyAddons.Set(&modular->GetAddons());
    _originalAddons.Set(&modular->GetAddons());
    BuildSystem::GetAddons(*modular, {this, [this](const Messages::AddOns& reply) {
                                          if (!Modular()) return;
                                          for (const auto& [slot, item] : reply._AddOns) {
                                              for (ModularAddons* addons : {&_modifyAddons, &_originalAddons}) {
                                                  if (const ModularAddon* addon = addons->Get(slot)) {
                                                      ModularAddon withItem = *addon;
                                                      withItem.Item = item;
                                                      addons->Set(slot, withItem);
                                                  }
                                              }
                                          }
                                      }});
}

int ArtifactAddonController::CurrentFloor() const {
    const ModularArtifact* building = Modular();
    if (!building) return 0;
    const auto& stories = _artifact->Stories.Value();
    const bool roof = !_artifact->HasRoof.Value().has_value() || *_artifact->HasRoof.Value();
    const int top = std::max(0, stories.value_or(0) + (roof ? 1 : 0) - 2);
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return std::min(player ? int(player->Floor.Value()) : 0, top);
}

int ArtifactAddonController::TouchedSlot(Vector2 screenPosition) const {
    const ModularArtifact* building = Modular();
    if (!building || !MainCamera::HasInstance()) return -1;
    const Ray ray = MainCamera::Instance()->ScreenPointToRay(screenPosition);
    const Point2 size = _artifact->Size;
    const float w = float(size.x) * TileSize, d = float(size.y) * TileSize;
    const Vector3 o = StructurePosition();
    const int floor = CurrentFloor();
    const float band = float(floor) * StoreyHeight;

    const struct {
        Vector3 Normal, Point;
        Direction Side;
    } planes[] = {{{1, 0, 0}, o, Direction::SouthWest},
                  {{0, 0, 1}, o + Vector3(w, 0, 0), Direction::SouthEast},
                  {{-1, 0, 0}, o + Vector3(w, 0, d), Direction::NorthEast},
                  {{0, 0, -1}, o + Vector3(0, 0, d), Direction::NorthWest}};
    float best = std::numeric_limits<float>::max();
    std::optional<std::pair<Point2, Direction>> found;
    for (const auto& plane : planes) {
        const auto distance = ray.DistanceToPlane(plane.Point, plane.Normal);
        if (!distance) continue;
        const Vector3 p = ray.PointAt(*distance);
        if (p.y < band || p.y >= band + StoreyHeight) continue;
        const float closeness = std::abs(p.y - (band + StoreyHeight / 2));
        if (closeness >= best) continue;
        const int x = int(std::lround(p.x - o.x)), z = int(std::lround(p.z - o.z));
        if (x < 0 || x > int(w) || z < 0 || z > int(d)) continue;
        Point2 tile{x / int(TileSize), z / int(TileSize)};
        if (plane.Side == Direction::NorthEast) --tile.x;
        if (plane.Side == Direction::NorthWest) --tile.y;
        found = {tile, plane.Side};
        best = closeness;
    }
    if (!found) return -1;
    const int slot = building->WallPosToIndex(found->first, found->second);
    return slot < 0 ? -1 : slot + floor * SlotsPerFloor(size);
}

// ---- Picking up ----

void ArtifactAddonController::SelectAddon(const ModularAddon& addon) {
    if (IsSelectAddon()) return;
    SelectModularAddon(addon);
    AttachPreveiwToWall(-1);
}

void ArtifactAddonController::SelectModularAddon(const ModularAddon& addon) {
    UnselectAddon();
    SelectedAddon = addon;
    _needPreviewUpdate = true;
    AddonSelected.Raise(&*SelectedAddon);
}

void ArtifactAddonController::SelectWallAddon(int index) {
    if (IsSelectAddon()) return;
    const ModularAddon* addon = _modifyAddons.Get(index);
    if (!addon) return;
    SelectModularAddon(*addon);
    SetPrevIndex(index);
    AttachPreveiwToWall(index);
}

void ArtifactAddonController::SetPrevIndex(int index) {
    ShowWalls(_originWalls);
    _prevIndex = index;
    ModularArtifact* building = Modular();
    if (index < 0 || !building) return;
    const auto at = ModularArtifact::WallIndexToPos(index, _artifact->Size);
    _originWalls = building->GetWallModels(at.Floor, at.Tile, at.Direction);
    for (IModelHandle* wall : _originWalls) wall->SetActive(false);
}

void ArtifactAddonController::ShowWalls(std::vector<IModelHandle*>& walls) {
    for (IModelHandle* wall : walls) wall->SetActive(true);
    walls.clear();
}

IModelHandle& ArtifactAddonController::PreviewModel() const {
    return _addonPreview->IsNull() ? *_wallPreview : *_addonPreview;
}

ModelComponent* ArtifactAddonController::Preview() {
    if (!_artifact) return nullptr;
    if (!_preview) {
        _preview = std::make_unique<ModelComponent>(_artifact->GetNode(), 0);
        _preview->ModelLoaded.Add(this, &ArtifactAddonController::OnPreviewLoaded);
    }
    return _preview.get();
}

// What is held is drawn as a ghost, so that it never reads as an add-on that already hangs on the house.
void ArtifactAddonController::OnPreviewLoaded(IModelHandle& model) {
    if (_previewMaterial && model.GetObject()) UsePreviewMaterial(*model.GetObject(), _previewMaterial);
}

void ArtifactAddonController::LoadPreview(const ModularAddon* addon) {
    _addonPreview = _wallPreview = _replacement = &ModelComponent::InvalidModel();
    ModelComponent* preview = Preview();
    ModularArtifact* building = Modular();
    if (!preview || !building) return;
    if (!addon) return preview->Clear();
    const std::string wall = building->GetModel(ModularArtifact::Wall).value_or("");
    preview->BeginLoad();
    _addonPreview = &preview->Load("preview_addon", addon->IsEmptyDoor() ? wall : addon->ModelKey, {}, PreviewKey);
    if (!addon->IsEmptyDoor()) _wallPreview = &preview->Load("preview_wall", wall, addon->GetWallPostfix(), PreviewKey);
    if (_prevIndex < 0) {
        preview->GetCategory(ReplacementKey, true)->Clear();
    } else if (!addon->IsEmptyDoor()) {
        const auto [position, angle] = ModularArtifact::GetWallPosition(_prevIndex, _artifact->Size);
        _replacement = &preview->Load("wall", wall, {}, ReplacementKey);
        _replacement->SetPosition(position).SetAngle(angle);
    }
    preview->EndLoad();
    for (IModelHandle* model : {_addonPreview, _wallPreview, _replacement}) model->SetActive(false);
}

void ArtifactAddonController::AttachPreveiwToWall(int index) {
    if (_needPreviewUpdate) {
        LoadPreview(SelectedAddon ? &*SelectedAddon : nullptr);
        _needPreviewUpdate = false;
    }
    if (SelectIndex >= 0 && index == SelectIndex) return;
    ShowWalls(_selectedPlaceWalls);
    SelectIndex = index;
    if (index < 0) return AttachPreveiwToPoint();

    ModularArtifact* building = Modular();
    if (!building || !SelectedAddon) return;
    const auto at = ModularArtifact::WallIndexToPos(index, _artifact->Size);
    if (index != _prevIndex) _selectedPlaceWalls = building->GetWallModels(at.Floor, at.Tile, at.Direction);
    const auto [position, angle] = ModularArtifact::GetWallPosition(at.Floor, at.Tile, at.Direction);
    _addonPreview->SetActive(!SelectedAddon->IsEmptyDoor());
    _addonPreview->SetPosition(position).SetAngle(SelectedAddon->GetAngle(at.Direction));
    _wallPreview->SetActive(true);
    _wallPreview->SetPosition(position).SetAngle(angle);
    for (IModelHandle* wall : _selectedPlaceWalls) wall->SetActive(false);
    _replacement->SetActive(_prevIndex >= 0 && index != _prevIndex && !_originWalls.empty());
}

void ArtifactAddonController::AttachPreveiwToPoint() {
    if (!_artifact || !MainCamera::HasInstance()) return;
    const Vector2 screen = EventCamera::LastEventPosition();
    const Vector3 point = MainCamera::ScreenPosToWorldPos(screen) - StructurePosition();
    _selectedPlaceWalls.clear();
    _addonPreview->SetActive(true);
    _wallPreview->SetActive(_addonPreview->IsNull());
    _replacement->SetActive(true);
    _addonPreview->SetPosition(point).SetAngle(Vector3(0));
    _wallPreview->SetPosition(point).SetAngle(Vector3(0));
}

// ---- Letting go ----

void ArtifactAddonController::Rebuild() {
    ModularArtifact* building = Modular();
    if (!building) return;
    // The rebuild makes the walls' models anew: what was hidden of the old ones is gone with them.
    _originWalls.clear();
    _selectedPlaceWalls.clear();
    building->UpdateWalls(_modifyAddons);
}

const Messages::Item* ArtifactAddonController::GetModifyAddonItem(int index) const {
    if (index < 0) return SelectedAddon && SelectedAddon->Item ? &*SelectedAddon->Item : nullptr;
    const ModularAddon* addon = _modifyAddons.Get(index);
    return addon && addon->Item ? &*addon->Item : nullptr;
}

void ArtifactAddonController::RemoveAddon(int index) {
    const Messages::Item* item = GetModifyAddonItem(index);
    _unselectItem = item ? std::optional(*item) : std::nullopt;
    if (ModelComponent* preview = Preview()) preview->GetCategory(ReplacementKey, true)->Clear();
    _replacement = &ModelComponent::InvalidModel();
    if (index >= 0 && _modifyAddons.Get(index)) {
        _modifyAddons.Remove(index);
        Rebuild();
        IsModified = true;
    }
    if (_unselectItem) OnAddonRemove.Raise(*_unselectItem);
}

void ArtifactAddonController::ConfirmAddon() {
    if (!SelectedAddon) return;
    const int from = _prevIndex, to = SelectIndex;
    std::optional<ModularAddon> replaced;
    if (from < 0) {
        ModularAddon placed = *SelectedAddon;
        placed.Index = to;
        replaced = _modifyAddons.Set(to, placed);
    } else {
        _modifyAddons.Move(from, to);
    }
    IModelHandle& model = PreviewModel();
    const Vector3 where = model.GetPosition() + (_artifact ? StructurePosition() : Vector3(0));
    const Vector3 angle = model.GetAngle();
    Rebuild();
    if (to != from) {
        if (!_placeParticle.empty()) ParticleManager::Emit(_placeParticle, where, FromEuler(angle));
        if (!_placeSound.empty()) SoundManager::PlayEvent(_placeSound, SoundPosition::Fix(where));
        IsModified = true;
    }
    if (from < 0) {
        if (SelectedAddon->Item) AddonPlaced.Raise(*SelectedAddon->Item);
        if (replaced) {
            const Vector3 local = where - StructurePosition();
            _prevIndex = -1;
            LoadPreview(&*replaced);
            _unselectItem = replaced->Item;
            for (IModelHandle* preview : {_addonPreview, _wallPreview}) {
                preview->SetPosition(local).SetAngle(angle);
                preview->SetActive(true);
            }
            if (_unselectItem) {
                OnAddonRemove.Raise(*_unselectItem);
                return;
            }
        }
    } else if (to != from) {
        AddonMoved.Raise(from, to);
    }
    UnselectAddon();
}

void ArtifactAddonController::UnselectAddon() {
    if (_isUnselectAnimation) {
        _unselectEndTime = Time::Now();
        AnimationStep();
        return;
    }
    SetPrevIndex(-1);
    SelectIndex = -1;
    const bool held = SelectedAddon.has_value();
    SelectedAddon.reset();
    if (_preview) _preview->Clear();
    ShowWalls(_selectedPlaceWalls);
    _originWalls.clear();
    _addonPreview = _wallPreview = _replacement = &ModelComponent::InvalidModel();
    if (held) AddonSelected.Raise(nullptr);
}

void ArtifactAddonController::UnselectAnimation(Vector3 uiPosition) {
    if (!_artifact) return;
    _unselectBeginWorldPos = PreviewModel().GetPosition() + StructurePosition();
    _unselectEndWorldPos = MainCamera::TesselPosToWorldPos(uiPosition);
    _unselectBeginTime = Time::Now();
    _unselectEndTime = _unselectBeginTime + glm::distance(_unselectBeginWorldPos, _unselectEndWorldPos) / ReturnSpeed;
    _isUnselectAnimation = true;
}

void ArtifactAddonController::AnimationStep() {
    if (!_isUnselectAnimation || !_artifact) return;
    const double span = _unselectEndTime - _unselectBeginTime;
    const float t = span > 0 ? float((Time::Now() - _unselectBeginTime) / span) : 1;
    const Vector3 v = _unselectEndWorldPos - _unselectBeginWorldPos;
    Vector3 side = glm::length(Vector2(v.x, v.z)) > 0 ? glm::normalize(Vector3(-v.z, 0, v.x)) : Vector3(0);
    if (v.x < v.z) side = -side;
    const float along = std::clamp(t, 0.0f, 1.0f);
    const Vector3 point = glm::mix(_unselectBeginWorldPos, _unselectEndWorldPos, along) - StructurePosition() +
                          side * (1 - (2 * along - 1) * (2 * along - 1)) * glm::length(v) * 0.1f;
    _addonPreview->SetPosition(point);
    _wallPreview->SetPosition(point);
    if (t < 1) return;
    _isUnselectAnimation = false;
    if (auto item = std::exchange(_unselectItem, std::nullopt)) AddonRemoved.Raise(*item);
    UnselectAddon();
}

void ArtifactAddonController::OnUpdate() {
    if (IsSelectAddon() && _preview) {
        const float pulse = (std::cos(2 * float(M_PI) * float(std::fmod(Time::Now(), 1.0))) + 1) / 2;
        const Color color = SelectIndex < 0 ? Colors::White : PulseLow + (Colors::White - PulseLow) * pulse;
        _preview->GetCategory(PreviewKey, true)->SetColor(color);
    }
    if (_isUnselectAnimation) AnimationStep();
}

// ---- The pointer ----

void ArtifactAddonController::OnPressed(Node* node, bool pressed) {
    if (!_artifact || !_touchBox || node != _touchBox.Get()) {
        if (!pressed && IsSelectAddon() && !_isUnselectAnimation) {
            // A release anywhere else drops what is in hand just the same.
        } else {
            return;
        }
    }
    if (pressed) {
        const int slot = TouchedSlot(EventCamera::LastEventPosition());
        if (slot >= 0) SelectWallAddon(slot);
        return;
    }
    if (!IsSelectAddon() || _isUnselectAnimation) return;
    if (Pointer::IsReleaseCancelled()) return PutBack();
    if (SelectIndex < 0) {
        RemoveAddon(_prevIndex);
        if (!_unselectItem) UnselectAddon();
    } else {
        ConfirmAddon();
    }
}

// What was in hand when the game lost the focus goes back where it was taken from: to its wall, or to the strip.
void ArtifactAddonController::PutBack() {
    if (_prevIndex < 0) return UnselectAddon();
    SelectIndex = _prevIndex;
    ConfirmAddon();
}

void ArtifactAddonController::OnDragged(Node* node, Vector2) {
    if (IsSelectAddon() && !_isUnselectAnimation) {
        AttachPreveiwToWall(TouchedSlot(EventCamera::LastEventPosition()));
    } else if (_touchBox && node == _touchBox.Get()) {
        UIManager::SetCurrentUITouchEvent(false);
    }
}

} // namespace Tarvish
