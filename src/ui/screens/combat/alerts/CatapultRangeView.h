// The reach of the catapult that the local player mans, on the ground round it: a ring from the least to the
// greatest range with a bright band on each edge, and, while the catapult stands ready, a wave running outwards.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"

#include <memory>
#include <vector>

namespace Tarvish {

// Declared only by name, because the header holds these types through shared_ptr alone; a source
// file that uses their members must include their headers.
class Mesh;
class Texture;

// The ring and the wave have separate vertex, colour and triangle lists and separate meshes, so
// that either can be rebuilt without touching the other.
class CatapultRangeView : public Singleton<CatapultRangeView> {
    COMPONENT(CatapultRangeView, Singleton)

public:
    static constexpr int VertexDevideCount = 90;

    void Show(Vector3 position, float innerRadius, float outerRadius);
    void Hide();
    void ShowWave(bool show);
    void UpdateWaveTexture();
    // Takes red, green and blue from _color and puts the argument in place of its alpha, so
    // _color.a has no effect on the result.
    Color GetColor(float alpha) const { return {_color.r, _color.g, _color.b, alpha}; }

    // Reads the node's own switch and says nothing of the wave, which has a flag of its own.
    bool IsShown() const { return GetNode()->IsActiveSelf(); }
    float WaveRatio() const { return _waveRatio; }
    // This and the list getters below return the members themselves, not copies: a caller sees
    // later changes and must not keep the reference longer than the view lives.
    const std::vector<Vector3>& RingVertices() const { return _verts; }
    const std::vector<Color>& RingColors() const { return _colors; }
    const std::vector<int>& RingTriangles() const { return _tris; }
    const std::vector<Vector3>& WaveVertices() const { return _waveVerts; }
    const std::vector<Color>& WaveColors() const { return _waveCols; }

private:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void MakeMesh(Node& object, std::shared_ptr<Mesh>& mesh, std::shared_ptr<Texture> texture);
    void SetWaveTexture();
    void Refresh();
    void RefreshWave();

    float _borderSize = 0;
    Color _color = Colors::White;
    float _borderAlpha = 1;
    float _backgroundAlpha = 0.1f;
    float _waveSpeed = 0;
    Curve _waveSpeedCurve;
    Curve _waveAlphaCurve;
    float _waveDelay = 0;
    Curve _waveAlpha;
    float _waveSize = 0;

    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Texture> _waveTexture;
    std::shared_ptr<Mesh> _waveMesh;
    float _outterRadius = 0;
    float _innerRadius = 0;
    float _waveRatio = 0;
    // The three times are doubles, since a float loses fractions of a second once a clock value
    // grows large.
    double _waveStartAt = 0;
    double _waveEndAt = 0;
    double _nextWaveStartAt = 0;
    bool _waveEnabled = false;
    bool _isChanged = false;
    bool _isWaveChanged = false;
    std::vector<Vector3> _verts;
    std::vector<Color> _colors;
    std::vector<int> _tris;
    std::vector<Vector3> _waveVerts;
    std::vector<Color> _waveCols;
    std::vector<Vector2> _waveUvs;
    std::vector<int> _waveTris;
};

} // namespace Tarvish
