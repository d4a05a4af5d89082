/*
 * Draws a flat ring between an inner and an outer radius, with a wave that sweeps outward across
 * it. Show places the ring and marks both meshes as changed, and OnUpdate advances the wave and
 * rebuilds whatever is marked. The ring is rebuilt after Show, while the wave, on its own child
 * node, is rebuilt as it moves. Hide also switches the wave off, so ShowWave has to be called
 * again after a later Show.
 */
#include "ui/screens/combat/alerts/CatapultRangeView.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tarvish {
namespace {

constexpr const char* RingShader = "Tarvish/Unlit/Transparent";
constexpr float GroundLift = 5;

// The points lie in the horizontal plane around the node, starting on the x axis.
Vector3 OnRing(int index, float radius) {
    const float angle =
        static_cast<float>(index) / CatapultRangeView::VertexDevideCount * 2 * std::numbers::pi_v<float>;
    return {radius * std::cos(angle), 0, radius * std::sin(angle)};
}

/// Evaluates a curve over its own length at a share of the way; none when it has no length.
std::optional<float> Along(const Curve& curve, float ratio) {
    // The share is scaled to the curve's last key: half way along a curve that ends at 2 is
    // evaluated at 1.
    if (curve.Keys.empty() || curve.EndTime() <= 0) return std::nullopt;
    return curve.Evaluate(ratio * curve.EndTime());
}

} // namespace

DEFINE_COMPONENT(CatapultRangeView, _borderSize, _color, _borderAlpha, _backgroundAlpha, _waveSpeed, _waveSpeedCurve,
                 _waveAlphaCurve, _waveDelay, _waveAlpha, _waveSize);

void CatapultRangeView::OnAwake() {
    Singleton::OnAwake();
    Hide();
}

void CatapultRangeView::OnStart() {
    MakeMesh(*GetNode(), _mesh, Texture::Plain());
    if (!_waveAlpha.Keys.empty()) {
        // The wave gets a texture of its own because SetWaveTexture writes into it, which must not
        // happen to the shared plain one. It has one pixel for two units of wave width: a size of
        // 100 gives 50 pixels, and tiny sizes still give 1.
        _waveTexture = std::make_shared<Texture>(Image(std::max(1, static_cast<int>(_waveSize * 0.5f)), 1));
        SetWaveTexture();
    } else {
        _waveTexture = Texture::Plain();
    }
    MakeMesh(*Node::Create("Wave", GetNode()), _waveMesh, _waveTexture);
}

void CatapultRangeView::MakeMesh(Node& object, std::shared_ptr<Mesh>& mesh, std::shared_ptr<Texture> texture) {
    mesh = std::make_shared<Mesh>();
    mesh->Name = "catapult range";
    auto* renderer = object.GetOrAdd<MeshRenderer>();
    renderer->SetMesh(mesh);
    auto material = Material::Create(RingShader);
    material->SetMainTexture(std::move(texture));
    renderer->SetMaterials({material});
}

void CatapultRangeView::SetWaveTexture() {
    Image pixels = _waveTexture->Pixels();
    const int width = pixels.Width();
    for (int i = 0; i < width; ++i) {
        // Samples at the middle of the pixel: with 50 pixels the first reads the curve at 0.01 of
        // its length and the last at 0.99.
        const float at = (static_cast<float>(i) + 0.5f) / static_cast<float>(width) * _waveAlpha.EndTime();
        pixels.SetPixel(i, 0, {1, 1, 1, std::clamp(_waveAlpha.Evaluate(at), 0.f, 1.f)});
    }
    _waveTexture->SetPixels(std::move(pixels));
}

void CatapultRangeView::UpdateWaveTexture() {
    if (_waveTexture && _waveTexture != Texture::Plain() && !_waveAlpha.Keys.empty()) SetWaveTexture();
}

void CatapultRangeView::Show(Vector3 position, float innerRadius, float outerRadius) {
    // Just above the ground, so that the ground never hides it.
    GetNode()->SetPosition(position + Vector3(0, GroundLift, 0));
    _innerRadius = innerRadius;
    _outterRadius = outerRadius;
    _isChanged = _isWaveChanged = true;
    GetNode()->SetActive(true);
}

void CatapultRangeView::Hide() {
    _waveRatio = 0;
    _waveStartAt = _waveEndAt = 0;
    _waveEnabled = false;
    GetNode()->SetActive(false);
}

void CatapultRangeView::ShowWave(bool show) {
    // Repeating the current state changes nothing, so calling this while a wave runs does not
    // restart it. Switching off lets the running wave reach the edge and merely keeps the next
    // from starting.
    if (_waveEnabled == show) return;
    _waveEnabled = show;
    if (!show) return;
    _waveStartAt = _waveEndAt = _nextWaveStartAt = 0;
    _isWaveChanged = true;
}

void CatapultRangeView::OnUpdate() {
    const double now = Time::Now();
    // An end time of 0 means that no wave is running. The branches in turn advance a running wave,
    // end a finished one and set the pause before the next, and start a new one.
    if (_waveEndAt > 0 && now > _waveStartAt && now < _waveEndAt) {
        _waveRatio = static_cast<float>((now - _waveStartAt) / (_waveEndAt - _waveStartAt));
        _isWaveChanged = true;
    } else if (_waveEndAt > 0 && now >= _waveEndAt) {
        _waveRatio = 0;
        _waveStartAt = _waveEndAt = 0;
        _nextWaveStartAt = now + _waveDelay;
        _isWaveChanged = true;
    } else if (_waveEndAt == 0 && _waveEnabled && now > _nextWaveStartAt && _waveSpeed > 0) {
        _waveRatio = 0;
        _waveStartAt = now;
        // The wave travels its own width beyond the ring so that its tail also leaves. From 200 to
        // 1000 with a size of 100 and a speed of 300, that is 900 / 300 = 3 seconds.
        _waveEndAt = now + (_outterRadius - _innerRadius + _waveSize) / _waveSpeed;
        _isWaveChanged = true;
    }
    if (_isChanged) Refresh();
    if (_isWaveChanged) RefreshWave();
}

void CatapultRangeView::Refresh() {
    _isChanged = false;
    const float r1 = _innerRadius, r2 = _outterRadius, b = _borderSize;
    // Three bands: border, background, border. The radii where they meet appear twice, since a
    // vertex holds one colour and a shared one would blend the alphas across the bands. For 200 to
    // 1000 with a border of 10 they are 200, 210, 210, 990, 990 and 1000.
    const float radii[] = {r1, r1 + b, r1 + b, r2 - b, r2 - b, r2};
    const float alphas[] = {_borderAlpha, _borderAlpha, _backgroundAlpha, _backgroundAlpha, _borderAlpha, _borderAlpha};
    _verts.clear();
    _colors.clear();
    _tris.clear();
    for (int i = 0; i < VertexDevideCount; ++i) {
        for (int k = 0; k < 6; ++k) {
            _verts.push_back(OnRing(i, radii[k]));
            _colors.push_back(GetColor(alphas[k]));
        }
    }
    for (int i = 1; i <= VertexDevideCount; ++i) {
        // The modulo joins the last step to the first and closes the ring.
        const int a = 6 * (i - 1), c = 6 * (i % VertexDevideCount);
        for (int band = 0; band < 6; band += 2)
            _tris.insert(_tris.end(), {a + band, c + band, a + band + 1, c + band, c + band + 1, a + band + 1});
    }
    if (!_mesh) return;
    _mesh->Clear();
    _mesh->SetPositions(_verts);
    _mesh->SetColors(_colors);
    _mesh->SetTriangles(_tris);
}

void CatapultRangeView::RefreshWave() {
    _isWaveChanged = false;
    _waveVerts.clear();
    _waveCols.clear();
    _waveUvs.clear();
    _waveTris.clear();
    // At ratio 0 the lists stay empty, and the mesh update below then clears the wave from view
    // between sweeps.
    if (_waveRatio > 0) {
        const float r1 = _innerRadius, r2 = _outterRadius;
        const float p = Along(_waveSpeedCurve, _waveRatio).value_or(_waveRatio);
        const float front = std::clamp(r1 + (r2 + _waveSize - r1) * p, r1, r2 + _waveSize);
        const float tail = front - _waveSize;
        const float m = Along(_waveAlphaCurve, _waveRatio).value_or(1);
        const float size = _waveSize > 0 ? _waveSize : 1;
        // The wave is cut to the ring, and the texture is cut by the same share so that it slides
        // instead of squeezing. With a ring from 200 to 1000 and a size of 100, a front at 250 has
        // its tail at 150: it is drawn from 200 to 250 with u from 0.5 to 1. A front at 1050 is
        // drawn from 950 to 1000 with u from 0 to 0.5.
        const float u0 = tail > r1 ? 0 : (r1 - tail) / size;
        const float u1 = front < r2 ? 1 : 1 - (front - r2) / size;
        // The visible share of the wave caps its alpha, so it fades in at the inner edge and out
        // at the outer one.
        const Color color = GetColor(std::max(0.f, std::min(m, u1 - u0)));
        for (int i = 0; i < VertexDevideCount; ++i) {
            _waveVerts.push_back(OnRing(i, std::max(tail, r1)));
            _waveVerts.push_back(OnRing(i, std::min(front, r2)));
            _waveCols.insert(_waveCols.end(), {color, color});
            _waveUvs.insert(_waveUvs.end(), {{u0, 0}, {u1, 0}});
        }
        for (int i = 1; i <= VertexDevideCount; ++i) {
            const int a = 2 * (i - 1), c = 2 * (i % VertexDevideCount);
            _waveTris.insert(_waveTris.end(), {a, c, a + 1, c, c + 1, a + 1});
        }
    }
    if (!_waveMesh) return;
    _waveMesh->Clear();
    _waveMesh->SetPositions(_waveVerts);
    _waveMesh->SetColors(_waveCols);
    _waveMesh->SetUvs(0, _waveUvs);
    _waveMesh->SetTriangles(_waveTris);
}

} // namespace Tarvish
