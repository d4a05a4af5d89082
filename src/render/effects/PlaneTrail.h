// The ribbon that a swung weapon leaves between this node and the weapon's tip.
#pragma once

#include "engine/render/renderers/RibbonRenderer.h"
#include "render/effects/TrailBaker.h"

namespace Tarvish {

class AnimationState;
class CharacterBehavior;

class PlaneTrail : public RibbonRenderer {
    COMPONENT(PlaneTrail, RibbonRenderer)
public:
    /// Follow the two nodes; the same, keeping the ribbon from folding over itself; or play a recorded swing.
    NESTED_ENUM(FixOption, None, LessOverlap, Baked);

    FixOption Option = FixOption::None;
    Ref<Node> TipTransform;

    /// For the next trail. `pushBase` moves the inner edge toward the tip.
    void SetBaked(std::shared_ptr<const TrailBaker::TrailData> data, CharacterBehavior* character, float pushBase,
                  float startTime);

private:
    struct Edge {
        Vector3 Base;
        Vector3 Tip;
    };

    void OnTrailStarted() override;
    void LayPoints(float deltaTime) override;
    Edge CurrentEdge() const;
    void Follow();
    void AddSegmentsBefore(const Edge& now);
    void PlayBaked(float deltaTime);
    void AddSegment(Edge edge);

    /// Whether to add segments along a curve, one for each so many units moved.
    bool _interpolate = true;
    float _interpDeltaDistance = 10;

    Edge _last;
    Edge _beforeLast;
    float _distanceMoved = 0;

    std::shared_ptr<const TrailBaker::TrailData> _bakedData;
    Ref<CharacterBehavior> _character;
    Ref<AnimationState> _animationState;
    float _pushBase = 0;
    float _startTime = 0;
    float _elapsedTime = 0;
    std::size_t _index = 0;
    Vector3 _prevCenter;
    Vector3 _tipLocalPosition;
};

} // namespace Tarvish
