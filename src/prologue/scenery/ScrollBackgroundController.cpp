/*
 * Keeps one endless routine, Scroll, that gathers the blocks under the node's first child, moves
 * them on each tick and then has ApplyColours write the current colours to the materials.
 * PlayTunnelEffect runs a second routine beside it, which touches no material itself: it switches
 * the tree groups and changes the shared _cur colours, which Scroll picks up on its next pass. A
 * fade therefore shows only while Scroll is running.
 */
#include "prologue/scenery/ScrollBackgroundController.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ScrollBackgroundController, _speed, _blockSize, _dayBGColor, _dayTreeColor, _nightBGColor,
                 _nightTreeColor, _treeGroupsNormal, _treeGroupsThunder, _godRays);

namespace {

/// Often enough for the eye, seldom enough for the frame.
constexpr float Tick = 0.03f;

// Fast at first, then slowing: half the time gives 0.75 of the way.
float EaseOut(float ratio) {
    return 1 - (1 - ratio) * (1 - ratio);
}

void Tint(Node& node, const Color& color) {
    for (Renderer* renderer : node.GetAllInChildren<Renderer>(Inactive::Include))
        if (const auto material = renderer->OwnMaterial()) material->SetMainColor(color);
}

} // namespace

// fmod keeps the sign of z - distance, so a negative position stays negative and drops whole
// lengths of the bound. With blocks at 0, -2000 and -4000 the bound is -6000; a step of 9000 takes
// the last from -4000 to -13000, which wraps to -1000.
float ScrollBackgroundController::Scrolled(float z, float distance, float bound) {
    return std::fmod(z - distance, bound);
}

void ScrollBackgroundController::OnStart() {
    StartRoutine(Scroll());
}

Routine ScrollBackgroundController::Scroll() {
    _curBGColor = _dayBGColor;
    _curTreeColor = _dayTreeColor;
    SetTreeVisible(true, false);
    // Without a child the routine ends here, and nothing is moved or tinted.
    if (GetNode()->ChildCount() == 0) co_return;
    for (Node* block : GetNode()->Child(0)->Children()) _objects.emplace_back(block);
    // Highest z first, so back() is the block with the lowest z, and the bound lies one block
    // length beyond it.
    std::ranges::stable_sort(_objects, std::greater{}, [](const Ref<Node>& block) { return block->LocalPosition().z; });
    _bound = _objects.empty() ? -_blockSize : _objects.back()->LocalPosition().z - _blockSize;

    double previous = Time::Now();
    while (true) {
        co_await Seconds(Tick);
        // Uses the time that really passed, as the wait can overrun Tick.
        const float distance = static_cast<float>(Time::Now() - previous) * _speed;
        previous = Time::Now();
        for (const Ref<Node>& block : _objects) {
            if (!block) continue;
            Vector3 position = block->LocalPosition();
            position.z = Scrolled(position.z, distance, _bound);
            block->SetLocalPosition(position);
        }
        ApplyColours();
    }
}

void ScrollBackgroundController::ApplyColours() {
    for (const Ref<Node>& block : _objects) {
        if (!block) continue;
        if (Renderer* renderer = block->Get<Renderer>())
            if (const auto material = renderer->OwnMaterial()) material->SetMainColor(_curBGColor);
    }
    for (const Link<Node>& ray : _godRays)
        if (ray) Tint(*ray, _curGodRayColor);
    for (const Link<Node>& group : _treeGroupsNormal)
        if (group) Tint(*group, _curTreeColor);
}

void ScrollBackgroundController::SetTreeVisible(bool normal, bool thunder) {
    for (const Link<Node>& group : _treeGroupsNormal)
        if (group) group->SetActive(normal);
    for (const Link<Node>& group : _treeGroupsThunder)
        if (group) group->SetActive(thunder);
}

void ScrollBackgroundController::PlayTunnelEffect(float delay, float fadeTime, float duration) {
    // Two of these routines at once would write the same colours, so the earlier one is stopped
    // first.
    _tunnel.Stop();
    _tunnel = StartRoutine(TunnelColours(delay, fadeTime, duration));
}

Routine ScrollBackgroundController::TunnelColours(float delay, float fadeTime, float duration) {
    _curBGColor = _dayBGColor;
    _curTreeColor = _dayTreeColor;
    _curGodRayColor = Colors::White;
    co_await Seconds(delay);

    SetTreeVisible(false, false);
    const double fadeStart = Time::Now();
    // A fadeTime of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < fadeTime; elapsed = static_cast<float>(Time::Now() - fadeStart)) {
        const float f = EaseOut(elapsed / fadeTime);
        _curBGColor = Lerp(_dayBGColor, Colors::Clear, f);
        _curGodRayColor = Lerp(_dayTreeColor, Colors::Clear, f);
        co_await NextFrame();
    }
    _curBGColor = _curGodRayColor = Colors::Clear;
    // The duration counts from the start of the fade: a fade of 1 s and a duration of 3 s leave 2
    // s to wait.
    co_await Seconds(std::max(0.f, duration - static_cast<float>(Time::Now() - fadeStart)));

    SetTreeVisible(true, false);
    const double nightStart = Time::Now();
    for (float elapsed = 0; elapsed < fadeTime; elapsed = static_cast<float>(Time::Now() - nightStart)) {
        const float f = EaseOut(elapsed / fadeTime);
        _curBGColor = Lerp(Colors::Clear, _nightBGColor, f);
        _curGodRayColor = Lerp(Colors::Clear, _nightTreeColor, f);
        co_await NextFrame();
    }
    _curBGColor = _nightBGColor;
    _curGodRayColor = _nightTreeColor;
}

} // namespace Tarvish
