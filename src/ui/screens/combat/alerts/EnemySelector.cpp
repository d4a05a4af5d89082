/*
 * Draws arrows on the ground between two targets and reuses the ones that have gone out. A target
 * change from the combat system, or a call to SetTarget, ends in SetTargetImpl, which finds or
 * clones an arrow and calls its Show. Show fixes the start time and both ends, and from then on
 * Place works out the whole state from the current time alone and hands the length to Draw. An
 * arrow switches its own node off when it is done, and that switch is what marks it as free for
 * the next target.
 */
#include "ui/screens/combat/alerts/EnemySelector.h"

#include "actors/ObjectManager.h"
#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "logic/combat/CombatSystem.h"
#include "net/messages/combat/Combat.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(EnemySelectorArrow, _selectTime, _endDelay, _arrowTailChaseDelay, _halfWidth, _headLength, _color);
DEFINE_COMPONENT(EnemySelector, _arrowBase);

namespace {

/// Above the ground, and below the warnings.
constexpr float Lift = 2;

// Replaces a followed structure by a fixed position. The returned target has no Transform, so it
// stays valid after the structure is gone; any other target passes through unchanged.
EnemySelectorArrow::Target Anchored(EnemySelectorArrow::Target target) {
    // A structure stays where it stands: its arrow keeps pointing there even when it goes.
    if (const Node* object = target.Transform.Get())
        if (const auto* artifact = object->Get<Artifact>()) return {.Position = artifact->InteractionPosition()};
    return target;
}

} // namespace

// Restarts the arrow from zero length, also when it has been used before. The mesh and its
// material are made on the first call only, and must exist before Place, which ends in Draw.
void EnemySelectorArrow::Show(Target start, Target end) {
    _enableTime = Time::Now();
    _start = Anchored(std::move(start));
    _end = Anchored(std::move(end));
    if (!_mesh) {
        _mesh = std::make_shared<Mesh>();
        _mesh->Name = "target arrow";
        auto* renderer = GetNode()->GetOrAdd<MeshRenderer>();
        renderer->SetMesh(_mesh);
        auto material = Material::Create("Tarvish/Unlit/Transparent");
        material->SetMainTexture(Texture::Plain());
        renderer->SetMaterials({material});
    }
    GetNode()->SetActive(true);
    // Places the arrow at once, so that it does not appear with the shape of its last use. If an
    // end is already invalid, this switches the node off again.
    Place(_enableTime);
}

void EnemySelectorArrow::Place(double now) {
    // A followed object can disappear while the arrow shows. At() would then dereference an empty
    // Transform, so this test has to come first.
    if (!_start.IsValid() || !_end.IsValid()) {
        GetNode()->SetActive(false);
        return;
    }
    const double grown = _enableTime + _selectTime;
    double growth = 1;
    if (now < grown) {
        growth = (now - _enableTime) / _selectTime;
    } else if (now >= grown + _endDelay) {
        GetNode()->SetActive(false);
        return;
    }
    Vector3 start = _start.At();
    Vector3 end = _end.At();
    // Heights are dropped so that the arrow lies flat and its length is the ground distance; Lift
    // is added again when the node is placed.
    start.y = end.y = 0;
    Vector3 tail = start;
    if (_arrowTailChaseDelay > 0) {
        // The share of the way that the tail has covered: 0 until the arrow is full grown, then
        // rising at the speed of the growth. With a select time of 0.3 and a chase delay of 0.25
        // the time stops counting 0.15 s after the growth, so the tail halts at 0.15 / 0.3,
        // halfway.
        const double chase =
            std::clamp((std::min(now, grown + _arrowTailChaseDelay - 0.1) - grown) / _selectTime, 0.0, 1.0);
        tail = start + (end - start) * static_cast<float>(chase);
    }
    const Vector3 span = end - tail;
    _tail = tail;
    GetNode()->SetPosition(tail + Vector3(0, Lift, 0));
    // Measured from +z towards +x, because Draw lays the arrow along +z: a span of (5, 0, 0) gives
    // 90 degrees.
    const float yaw = glm::degrees(std::atan2(span.x, span.z));
    GetNode()->SetRotation(glm::angleAxis(glm::radians(yaw), Vector3(0, 1, 0)));
    Draw(static_cast<float>(growth) * glm::length(span));
}

void EnemySelectorArrow::Draw(float length) {
    _length = length;
    // An arrow shorter than its head is all head: at length 30 the head is 30 and the shaft 0, at
    // length 100 they are 48 and 52.
    const float head = std::min(_headLength, length);
    const float shaft = length - head;
    // Along +z from the tail: a shaft, then a head twice as wide.
    const std::vector<Vector3> points = {
        {-_halfWidth, 0, 0},         {_halfWidth, 0, 0},         {_halfWidth, 0, shaft}, {-_halfWidth, 0, shaft},
        {-2 * _halfWidth, 0, shaft}, {2 * _halfWidth, 0, shaft}, {0, 0, length}};
    std::vector<Color> colors(points.size(), _color);
    // Only the two tail corners are paler, so the shaft fades in from the tail to the full colour
    // at the head.
    colors[0].a = colors[1].a = _color.a * 0.3f;
    _mesh->Clear();
    _mesh->SetPositions(points);
    _mesh->SetColors(colors);
    // Two triangles for the shaft and one for the head, all wound the same way.
    _mesh->SetTriangles({0, 3, 2, 0, 2, 1, 4, 6, 5});
}

void EnemySelector::OnStart() {
    _arrowBase->GetNode()->SetActive(false);
    // The template is also the first arrow of the pool, so a single target needs no clone.
    _arrows.emplace_back(_arrowBase.Get());
    if (GameManager::ClusterMode == ClusterMode::Online)
        CombatSystem::Instance()->TargetChanged.Add(this, &EnemySelector::OnTargetChanged);
}

// Does nothing when there is no selector, so callers need not check for one.
void EnemySelector::SetTarget(EnemySelectorArrow::Target start, EnemySelectorArrow::Target end) {
    if (HasInstance()) Instance()->SetTargetImpl(std::move(start), std::move(end));
}

// Takes the first arrow whose node is off and clones the template only when all are in use. The
// list therefore grows to the largest number shown at once.
void EnemySelector::SetTargetImpl(EnemySelectorArrow::Target start, EnemySelectorArrow::Target end) {
    EnemySelectorArrow* free = nullptr;
    for (const auto& arrow : _arrows)
        if (arrow && !arrow->GetNode()->IsActiveSelf()) {
            free = arrow.Get();
            break;
        }
    if (!free) {
        free = _arrowBase->GetNode()->Clone(_arrowBase->GetNode()->Parent())->Get<EnemySelectorArrow>();
        _arrows.emplace_back(free);
    }
    free->Show(std::move(start), std::move(end));
}

int EnemySelector::ShowingCount() const {
    return static_cast<int>(
        std::ranges::count_if(_arrows, [](const auto& arrow) { return arrow && arrow->GetNode()->IsActiveSelf(); }));
}

// Either object may be unknown on this client, and then no arrow is drawn. Both ends are passed as
// objects to follow; Show pins those that are structures.
void EnemySelector::OnTargetChanged(const Messages::TargetChanged& changed) {
    if (changed.EntityId == GameManager::PlayerId) return;
    Node* chooser = ObjectManager::FindObject(changed.EntityId);
    Node* target = ObjectManager::FindObject(changed.TargetId);
    if (!chooser || !target) return;
    SetTargetImpl({.Transform = chooser}, {.Transform = target});
}

} // namespace Tarvish
