/*
 * Feeds the ribbon with base and tip pairs from one of two sources. Follow measures how far the
 * two nodes have moved and lays a segment when that is enough, filling the gap along a curve;
 * PlayBaked replays recorded samples around the character's root motion. Both end in AddSegment.
 * SetBaked must come before the trail starts, because the start takes over its start time and
 * records the root's position.
 */
#include "render/effects/PlaneTrail.h"

#include "actors/character/CharacterBehavior.h"
#include "core/maths/Curves.h"
#include "core/maths/Maths.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/math/Scalar.h"

namespace Tarvish {

DEFINE_COMPONENT(PlaneTrail, Option, TipTransform, _interpolate, _interpDeltaDistance);

void PlaneTrail::SetBaked(std::shared_ptr<const TrailBaker::TrailData> data, CharacterBehavior* character,
                          float pushBase, float startTime) {
    _bakedData = std::move(data);
    _character = character;
    _pushBase = pushBase;
    _startTime = _elapsedTime = startTime;
    _tipLocalPosition = TipTransform ? TipTransform->LocalPosition() : Vector3();
}

PlaneTrail::Edge PlaneTrail::CurrentEdge() const {
    return {GetNode()->Position(), (TipTransform ? TipTransform.Get() : GetNode())->Position()};
}

void PlaneTrail::OnTrailStarted() {
    _last = _beforeLast = CurrentEdge();
    // The start time serves one trail: it is reset to 0 here, so a following trail without a new
    // SetBaked begins at 0.
    _elapsedTime = std::exchange(_startTime, 0);
    _index = 0;
    _distanceMoved = 0;
    if (!_character) return;
    if (const Node* root = _character->RootMotionTransform()) _prevCenter = root->Position();
    AnimationPlayer* player = _character->Anim();
    _animationState = player ? player->State(_character->CurrentAnimClipName()) : nullptr;
}

void PlaneTrail::LayPoints(float deltaTime) {
    if (Option == FixOption::Baked)
        PlayBaked(deltaTime * (_animationState ? _animationState->Speed : 1));
    else
        Follow();
}

void PlaneTrail::Follow() {
    const Edge now = CurrentEdge();
    // The farther-moving end counts, so a swing that pivots about its base still lays segments.
    _distanceMoved += std::max(glm::distance(now.Base, _last.Base), glm::distance(now.Tip, _last.Tip));
    if (_distanceMoved > 0 && _distanceMoved >= MinVertexDistance) {
        if (_interpolate && CurrentTrailSize() > 1) AddSegmentsBefore(now);
        AddSegment(now);
        _distanceMoved = 0;
    }
    _beforeLast = std::exchange(_last, now);
}

void PlaneTrail::AddSegmentsBefore(const Edge& now) {
    // After a teleport there would be thousands, of which the ribbon keeps only the last few.
    const float spacing =
        std::max(_interpDeltaDistance > 0 ? _interpDeltaDistance : 1, _distanceMoved / static_cast<float>(MaxPoints));
    // With 35 units moved and a spacing of 10, segments fall at 10, 20 and 30. The end itself is
    // left to the caller, which adds it after these.
    for (float distance = spacing; distance < _distanceMoved; distance += spacing) {
        const auto along = [&](Vector3 Edge::* side) {
            // The curve needs a point beyond the present one, so the last step is repeated: from 4
            // to 6, the next is taken as 8.
            const Vector3 next = now.*side * 2.f - _last.*side;
            return Maths::CatmullRom(_beforeLast.*side, _last.*side, now.*side, next, distance / _distanceMoved);
        };
        AddSegment({along(&Edge::Base), along(&Edge::Tip)});
    }
}

void PlaneTrail::PlayBaked(float deltaTime) {
    const Node* root = _character ? _character->RootMotionTransform() : nullptr;
    if (!root || !_bakedData) return;
    const float frameStart = std::exchange(_elapsedTime, _elapsedTime + deltaTime);
    const Quaternion facing = _character->GetNode()->Rotation();
    // One frame may cover several samples, and the index persists between frames so that each is
    // laid once. Each gets the root position of its own moment: in a frame from 0.10 to 0.14, a
    // sample at 0.11 sits a quarter of the way along the root's move.
    for (; _index < _bakedData->Count() && _bakedData->Times[_index] <= _elapsedTime; ++_index) {
        const Vector3 center =
            Lerp(_prevCenter, root->Position(), InverseLerp(frameStart, _elapsedTime, _bakedData->Times[_index]));
        const Vector3 base = TrailBaker::GetBasePosition(_bakedData->PointAt(_index), facing, center);
        const Vector3 tip = TrailBaker::GetTipPosition(base, facing, _bakedData->RotationAt(_index), _tipLocalPosition);
        AddSegment({base + Normalized(tip - base) * _pushBase, tip});
    }
    // Kept as the start of the next frame's interpolation, so it must be updated only after the
    // samples are laid.
    _prevCenter = root->Position();
}

void PlaneTrail::AddSegment(Edge edge) {
    if (Option == FixOption::LessOverlap && CurrentTrailSize() > 0) {
        const Point& last = Points().back();
        // Moving the base to where the new edge's line meets the previous one keeps the two from
        // crossing. If there is no meeting point, the base stays as it was.
        edge.Base = Maths::LineLineIntersect(edge.Base, edge.Tip, last.Position, *last.Position2).value_or(edge.Base);
    }
    AddPoint(edge.Base, edge.Tip);
}

} // namespace Tarvish
