/*
 * Turns what happens to a building (the local player steps on, changes floor, crosses a trigger
 * zone, construction moves on) into a visible state for the models and a verdict on whether the
 * player is indoors. Entering and crossing a zone only raise dirty flags, which `Update` settles:
 * visible state first, then the inside check, so a state chosen by that check reaches the models
 * on the next frame. Leaving is settled at once, except for the models. Neighbours marked as
 * obstructions and tiles marked as indoors are state outside this object, so removal has to undo
 * both.
 */
#include "actors/structures/modular/EnterableArtifact.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/model/ModelComponent.h"
#include "core/scene/Collisions.h"
#include "core/scene/LayerHelper.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "render/camera/MainCamera.h"
#include "world/environment/OccluderVisibleManager.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {
namespace {

// World units along one side of a tile; the colliders use it for the height of a storey as well.
constexpr float TileSide = 200;
/// A ray stops this short of the building, so as not to meet the building itself.
constexpr float ObstructionSlack = 100;
/// Below this an alpha is as good as reached.
constexpr float AlphaEpsilon = 0.001f;

} // namespace

int EnterableArtifact::Stories() const {
    return Artifact->Stories.Value().value_or(1);
}

bool EnterableArtifact::HasRoof() const {
    return Artifact->HasRoof.Value().value_or(true);
}

void EnterableArtifact::ArtifactPlaced() {
    CheckTilesIndoor();
}

// The node's origin is a corner of the footprint, hence the centre at half its size. The margin is
// split between two sides: 2 by 3 tiles give a box 500 by 700 centred on (200, 300), which reaches
// 50 past each edge.
void EnterableArtifact::OnUpdateCollider() {
    constexpr float Margin = 100;
    const float width = Size().x * TileSide, depth = Size().y * TileSide;
    // The 1 keeps the box from going flat when both the height and the storey count are 0.
    const float storeys = static_cast<float>(std::max({1, Artifact->Height(), Stories()})) * TileSide;
    // The roof stands above the storeys, and a gable higher the wider the building is: as tall as its models draw it.
    const float height = std::max(storeys, DrawnTop());
    Artifact->CreateCollider({width + Margin, height, depth + Margin}, {width / 2, height / 2, depth / 2});
}

// Inactive parts count too, so the box does not shrink while the roof or an upper floor is hidden.
// With no renderers the result is 0, and the caller's storey height wins.
float EnterableArtifact::DrawnTop() const {
    const float foot = Artifact->GetNode()->Position().y;
    float top = 0;
    for (const MeshRenderer* part : Artifact->GetNode()->GetAllInChildren<MeshRenderer>(Inactive::Include))
        top = std::max(top, part->WorldBounds().Max.y - foot);
    return top;
}

// The tag changes at once, the models at the next `UpdateVisibleState`. Setting the same state
// again still asks for that pass.
void EnterableArtifact::SetVisible(VisibleState state) {
    Visible = state;
    // Opened up for the player inside, or for the view into the building the player is in, it hides no one.
    Artifact->GetNode()->Tag = state == VisibleState::Normal ? OccluderVisibleManager::BlockableTag : "";
    MarkVisibleDirty();
}

void EnterableArtifact::OnUpdateBuildState() {
    using State = Tarvish::Artifact::BuildingState;
    if (Artifact->BuildState() == State::Built || Artifact->BuildState() == State::Remodeling)
        MakeBuiltCollider();
    else
        RemoveBuiltCollider();
    CheckTilesIndoor();
}

void EnterableArtifact::MakeBuiltCollider() {
    // Further updates in the same state must not stack a second box.
    if (_builtCollider) return;
    // A node of its own, so that the structure's trigger keeps its box.
    Node* holder = Node::Create("BuiltCollider", Artifact->GetNode());
    auto* box = holder->Add<BoxCollider>();
    // For 2 by 3 tiles and a height of 1 this is 400 by 200 by 600. With the centre at half of
    // that, the box starts at the node's origin.
    box->Size = Vector3(Size().x, Artifact->Height(), Size().y) * TileSide;
    box->Center = box->Size * 0.5f;
    box->ShapeChanged();
    _builtCollider = box;
}

void EnterableArtifact::RemoveBuiltCollider() {
    // The box has a holder node of its own, so the node goes and not just the component. The
    // reference is cleared after it, so that a later build can make a new one.
    if (_builtCollider) _builtCollider->GetNode()->Destroy();
    _builtCollider = nullptr;
}

void EnterableArtifact::OnRemoved() {
    ClearViewObstructions();
    RemoveBuiltCollider();
    SetTilesIndoor(false);
}

void EnterableArtifact::PostInit(const std::string&, Point2, Shared::Etc::Rotation, Point2) {
    // Run before the handler is added, so the first value does not mark the inside check by
    // itself.
    RooftopCheck();
    _isRooftop.Changed.Add(this, [this](bool) { MarkInsideDirty(); });
}

void EnterableArtifact::OnPlayerEnter() {
    PlayerEntered = true;
    MarkInsideDirty();
    RooftopCheck();
    if (Artifact) ArtifactManager::ShowArtifactInteriorMsg(*Artifact, Artifact->ArtifactState, false);
}

void EnterableArtifact::OnPlayerExit() {
    PlayerEntered = false;
    // The state must be normal before `CheckObstructions` below, which then clears the marked
    // neighbours and stops. Likewise `_isPlayerInside` must be false before the music is
    // refreshed, which reads it.
    SetVisible(VisibleState::Normal);
    _isPlayerInside = false;
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) player->SetIsIndoor(false);
    CheckObstructions();
    RefreshInteriorsMusicSwitch();
    ArtifactManager::HideArtifactInteriorMsg();
}

void EnterableArtifact::OnPlayerFloorChange() {
    RooftopCheck();
}

void EnterableArtifact::RooftopCheck() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Floors count from 0: in a roofless building of 3 storeys, floor 2 is the rooftop. With a
    // single storey, floor 0 already is, so nobody counts as inside there.
    _isRooftop = !HasRoof() && player && player->Floor.Value() + 1 == Stories();
}

void EnterableArtifact::SetGodModeTarget(bool target) {
    if (_isGodModeTarget == target) return;
    _isGodModeTarget = target;
    // At once: the editor takes the roof off in the same frame, and whatever stands inside must be there under it.
    UpdateVisibleState();
}

void EnterableArtifact::OnTriggerEnter(TriggerFlag flags) {
    _triggerFlag = _triggerFlag | flags;
    MarkInsideDirty();
}

void EnterableArtifact::OnTriggerExit(TriggerFlag flags) {
    // Clears the given bits and leaves the others standing.
    _triggerFlag = static_cast<TriggerFlag>(static_cast<int>(_triggerFlag) & ~static_cast<int>(flags));
    MarkInsideDirty();
}

void EnterableArtifact::Update() {
    // Each flag is lowered before its call, so a mark made during the call is kept for the next
    // frame instead of being wiped afterwards.
    if (std::exchange(_isDirtyVisible, false)) UpdateVisibleState();
    if (std::exchange(_isDirtyInside, false)) CheckPlayerInside();
}

void EnterableArtifact::CheckPlayerInside() {
    const bool inside =
        PlayerEntered && !CheckTriggerFlag(TriggerFlag::NotInside) && !_isRooftop.Value() && Artifact->BuildCompleted();
    // A building without walls still opens up for the player under it, but the player does not
    // count as indoors: `_isPlayerInside` also needs `HasWall`.
    if (inside) {
        SetVisible(VisibleState::PlayerInside);
        _isPlayerInside = HasWall();
    } else {
        _isPlayerInside = false;
        // A building that another marked as in the way keeps that mark.
        if (Visible == VisibleState::PlayerInside) SetVisible(VisibleState::Normal);
    }
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) player->SetIsIndoor(_isPlayerInside);
    CheckObstructions();
    RefreshInteriorsMusicSwitch();
}

void EnterableArtifact::ClearViewObstructions() {
    for (const Ref<Tarvish::Artifact>& building : _viewObstructions) {
        if (auto* part = building ? building->GetArtifactComponent<EnterableArtifact>() : nullptr)
            part->SetVisible(VisibleState::Normal);
    }
    _viewObstructions.clear();
}

void EnterableArtifact::AddViewObstructions(Tarvish::Artifact* structure) {
    auto* part = structure ? structure->GetArtifactComponent<EnterableArtifact>() : nullptr;
    // Several rays often hit the same building, which is listed once. The building itself is left
    // out, or its own state would turn from player inside to obstruction.
    if (!part || part == this ||
        std::ranges::any_of(_viewObstructions, [&](const auto& listed) { return listed.Get() == structure; }))
        return;
    part->SetVisible(VisibleState::Obstruction);
    _viewObstructions.emplace_back(structure);
}

void EnterableArtifact::CheckObstructions() {
    // The list is rebuilt from nothing, so a building that no longer stands in the way gets its
    // normal state back.
    ClearViewObstructions();
    if (Visible != VisibleState::PlayerInside || !MainCamera::HasInstance()) return;
    // Along the footprint's two edges from its origin corner, whatever stands between the camera and the building
    // hides it.
    const Vector3 origin = Terrain::Util::TilePositionToClientPosition(WorldTile(), false);
    const Vector3 camera = MainCamera::Instance()->GetNode()->Position();
    const Point2 size = Size();
    // A footprint of 2 by 3 gives six points: x at 0, 200 and 400, then z at 200, 400 and 600. The
    // shared corner is taken once.
    for (int i = 0; i <= size.x + size.y; ++i) {
        const Vector3 point =
            i <= size.x ? origin + Vector3(i * TileSide, 0, 0) : origin + Vector3(0, 0, (i - size.x) * TileSide);
        const float distance = glm::distance(camera, point) - ObstructionSlack;
        if (distance <= 0) continue;
        const Ray ray{camera, Normalized(point - camera)};
        for (const PhysicsHit& hit : Collisions::RayCast(ray, distance, LayerHelper::PropMask()))
            AddViewObstructions(hit.Collider->GetNode()->GetInParents<Tarvish::Artifact>());
    }
}

void EnterableArtifact::RefreshInteriorsMusicSwitch() {
    if (const auto* interiors = Artifact->GetInteriors()) {
        for (const Ref<Tarvish::Artifact>& structure : *interiors) {
            if (structure) structure->RefreshMusicSwitch(!LocalPlayerIsInHere());
        }
    }
}

void EnterableArtifact::CheckTilesIndoor() {
    SetTilesIndoor(Artifact->BuildCompleted() && HasWall());
}

void EnterableArtifact::SetTilesIndoor(bool indoor) {
    if (!TerrainBase::HasInstance()) return;
    for (int y = 0; y < Size().y; ++y) {
        for (int x = 0; x < Size().x; ++x) {
            TileObject* tile = TerrainBase::Instance()->GetTileObject(WorldTile() + Point2(x, y));
            // A footprint tile that another building holds keeps its own mark.
            if (tile && tile->GetArtifact() == Artifact.Get()) tile->IsIndoor = indoor;
        }
    }
}

// ---- Fades ----

void EnterableArtifact::AlphaTweenArtifactComponent(const std::string& name, float alpha, float duration) {
    const auto entry =
        std::ranges::find_if(_alphaTweenList, [&](const AlphaTweenStruct& tween) { return tween.Model == name; });
    ModelComponent::IModel& model = Models().GetModel(name);
    if (model.IsNull()) {
        if (entry != _alphaTweenList.end()) _alphaTweenList.erase(entry);
        return;
    }
    const Color current = model.GetColor();
    // With no time to fade, or nothing left to fade, the alpha is set outright and a running fade
    // of that name is dropped, since it would overwrite the value on its next step.
    if (duration <= 0 || std::abs(current.a - alpha) < AlphaEpsilon) {
        model.SetColor({current.r, current.g, current.b, alpha});
        if (entry != _alphaTweenList.end()) _alphaTweenList.erase(entry);
        return;
    }
    const double now = Time::Now();
    // A fade that is turned round halfway starts from the alpha reached, such as 0.5, and takes
    // the full duration from there. Each name has one entry, so the new fade replaces the old.
    const AlphaTweenStruct tween{name, current.a, alpha, now, now + duration};
    if (entry != _alphaTweenList.end())
        *entry = tween;
    else
        _alphaTweenList.push_back(tween);
    // One routine steps the whole list, so a second fade joins the running one.
    if (!_alphaTweenRoutine.IsRunning() && Artifact && Artifact->IsActiveAndEnabled())
        _alphaTweenRoutine = Artifact->StartRoutine(PlayAlphaTweens());
}

Routine EnterableArtifact::PlayAlphaTweens() {
    while (!_alphaTweenList.empty()) {
        co_await NextFrame();
        UpdateAlphaTween();
    }
}

void EnterableArtifact::UpdateAlphaTween() {
    const double now = Time::Now();
    // Backwards, so that erasing an entry does not shift one still to be visited.
    for (auto tween = _alphaTweenList.size(); tween-- > 0;) {
        const AlphaTweenStruct& entry = _alphaTweenList[tween];
        ModelComponent::IModel& model = Models().GetModel(entry.Model);
        const Color color = model.GetColor();
        const bool over = model.IsNull() || now > entry.EndAt;
        // A quarter of the way through a fade from 1 to 0, `t` is 0.25 and the alpha 0.75. Past
        // the end `t` is held at 1, so the last step lands on the end alpha.
        const float t = over ? 1 : static_cast<float>((now - entry.StartAt) / (entry.EndAt - entry.StartAt));
        if (!model.IsNull())
            model.SetColor({color.r, color.g, color.b, entry.StartAlpha + (entry.EndAlpha - entry.StartAlpha) * t});
        if (over) _alphaTweenList.erase(_alphaTweenList.begin() + static_cast<std::ptrdiff_t>(tween));
    }
}

} // namespace Tarvish
