// One warning on the ground: a translucent area (a circle, a pie slice or a rectangle with rounded corners) inside a
// band whose two lit segments grow as they travel round it, until the whole band is lit at the moment of impact.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Tarvish {

class Mesh;
class Texture;

class FillBorderAlert : public Component {
    COMPONENT(FillBorderAlert, Component)

public:
    static constexpr float FadeIn = 0.3f;
    static constexpr float FadeOut = 0.3f;
    /// The width of the band, and the radius of its rounded corners.
    static constexpr float BorderSize = 40;
    static constexpr int PointCount = 2;
    /// The lit segments go round the band once in this many seconds.
    static constexpr float TravelSeconds = 5;

    FillBorderAlert();
    ~FillBorderAlert() override;

    /// Raised when it has ended and its object is switched off.
    Event<FillBorderAlert&> Finished;
    int Id = -1;

    void Init(Color background, Color border, std::shared_ptr<Texture> borderTexture);
    void SetArc(Vector3 position, float radius, float startAngle, float endAngle);
    void SetRect(Vector3 position, float width, float height, float angle);
    void Show(double startAt, double finishAt, double showAt, double hideAt);
    void Stop(float delay);

    const std::vector<Vector3>& Outer() const { return _outter; }
    const std::vector<Vector3>& Inner() const { return _inner; }
    const std::vector<Color>& FillColors() const { return _fillCols; }
    double HideAt() const { return _hideAt; }

    void MakeRadiusMesh(float radius, float startAngle, float endAngle);
    void MakeRectMesh(float width, float height, float angle);
    void UpdateColors(double now);

private:
    void OnUpdate() override;
    void OnDisable() override;
    void BeginMakeMesh();
    void EndMakeMesh();
    void FillArc(float radius, float from, float to);
    void FillLine(Vector2 from, Vector2 to, float pivot);
    void FillCorner(Vector2 at, float startDegrees, float endDegrees, bool isInner);
    void Add(Vector2 outer, Vector2 inner);

    std::shared_ptr<Mesh> _bgMesh;
    std::shared_ptr<Mesh> _fillMesh;
    std::vector<Vector3> _bgVerts;
    std::vector<Color> _bgCols;
    std::vector<int> _bgTris;
    std::vector<Vector3> _fillVerts;
    std::vector<Vector2> _fillUvs;
    std::vector<Color> _fillCols;
    std::vector<int> _fillTris;
    std::vector<Vector3> _outter;
    std::vector<Vector3> _inner;
    Color _bgColor;
    Color _fillColor;
    double _startAt = 0;
    double _finishAt = 0;
    double _showAt = 0;
    double _hideAt = 0;
    /// The background's alpha as its mesh holds it: it changes only while the alert fades.
    float _meshBgAlpha = -1;
    bool _isInit = false;
};

} // namespace Tarvish
