/*
 * Simulates a chain of points by Verlet integration and copies them to the bones. Init must come
 * first: it stores the two attachment points, lays the bones out between them and fills the old
 * positions. In each UpdateBones the ends are pinned, then every step lets the inner points fall
 * and pulls neighbours back to their spacing. Speed is not stored but follows from the difference
 * between current and old positions.
 */
#include "actors/model/props/Rope.h"

#include "engine/base/Time.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"

namespace Tarvish {
namespace {

constexpr float TimeInterval = 0.03f;
constexpr int MostIterations = 3;
/// In world units, which are centimetres.
constexpr Vector3 Gravity{0, -981, 0};

} // namespace

DEFINE_COMPONENT(Rope, _bones, _velocityGain, _gravityGain, _groundYLimit, _solveIteration);

void Rope::Init(Node* start, Node* end, float length, float thickness) {
    // UpdateBones relies on this check: it takes the first and last bone without asking, and goes
    // ahead only once the attachment points are set.
    if (_bones.empty() || !start || !end) return;
    _attachmentStart = start;
    _attachmentEnd = end;
    _length = length;
    _solveIteration = std::min(_solveIteration, MostIterations);
    _renderer = GetNode()->GetInChildren<SkinnedMeshRenderer>();
    if (thickness > 0) GetNode()->SetLocalScale(Vector3(thickness));

    _oldPositions.clear();
    for (const auto& bone : _bones) {
        // Uses the count before this bone is added: four bones start at 0, 0.25, 0.5 and 0.75 of
        // the way. The first update pins the last one to the end.
        const float share = static_cast<float>(_oldPositions.size()) / static_cast<float>(_bones.size());
        bone->SetPosition(_oldPositions.emplace_back(glm::mix(start->Position(), end->Position(), share)));
    }
}

void Rope::UpdateBones() {
    if (!_renderer || !_attachmentStart || !_attachmentEnd) return;
    // Bones may be each other's parents, so they are only moved once all their places are known.
    std::vector<Vector3> positions;
    for (const auto& bone : _bones) positions.push_back(bone->Position());
    positions.front() = _oldPositions.front() = _attachmentStart->Position();
    positions.back() = _oldPositions.back() = _attachmentEnd->Position();

    // A frame of 0.016 s gives one step and one of 0.07 s gives three. A rope out of sight gets a
    // single step however long the frame was.
    const int steps = 1 + (_renderer->IsVisible() ? static_cast<int>(Time::Delta() / TimeInterval) : 0);
    for (int step = 0; step < steps; ++step) {
        Integrate(positions);
        for (int round = 0; round < _solveIteration; ++round) SolveConstraints(positions);
    }
    for (std::size_t index = 0; index < _bones.size(); ++index) _bones[index]->SetPosition(positions[index]);
}

void Rope::Integrate(std::vector<Vector3>& positions) {
    const Vector3 fall = Gravity * _gravityGain * TimeInterval * TimeInterval;
    for (std::size_t index = 1; index + 1 < positions.size(); ++index) {
        Vector3& position = positions[index];
        // The exchange hands back the position before last and stores the present one for the next
        // step.
        const Vector3 lastMove = position - std::exchange(_oldPositions[index], position);
        position += fall - _velocityGain * lastMove;
        position.y = std::max(position.y, _groundYLimit);
    }
}

void Rope::SolveConstraints(std::vector<Vector3>& positions) const {
    const std::size_t last = positions.size() - 1;
    for (std::size_t index = 0; index < last; ++index) {
        const Vector3 delta = positions[index + 1] - positions[index];
        // A length of 100 over five bones makes links of 25. Neighbours 35 apart have an excess of
        // 10: each moves by 5, or the free one by all 10 if the other is a pinned end. A single
        // bone has no links, so nothing is divided by zero.
        const Vector3 excess = delta - Normalized(delta) * _length / static_cast<float>(last);
        const bool firstMoves = index > 0;
        const bool secondMoves = index + 1 < last;
        const float share = firstMoves && secondMoves ? 0.5f : 1.0f;
        if (firstMoves) positions[index] += excess * share;
        if (secondMoves) positions[index + 1] -= excess * share;
    }
}

} // namespace Tarvish
