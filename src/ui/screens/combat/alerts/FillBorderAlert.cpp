/*
 * Builds the outline of a warning as pairs of outer and inner points, turns it into two meshes,
 * and recolours them as time passes. Init must come first, since it creates the meshes that the
 * rest writes to. SetArc or SetRect then runs BeginMakeMesh, the Fill helpers and EndMakeMesh; the
 * helpers append to the shared lists, so they must be called in order round the shape, clockwise
 * from above. Show sets the times, and each update derives the colours from them until the alert
 * switches its node off and raises Finished.
 */
#include "ui/screens/combat/alerts/FillBorderAlert.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "ui/screens/combat/alerts/AreaOfEffectVisualizer.h"

#include <cmath>
#include <numbers>

namespace Tarvish {

DEFINE_COMPONENT(FillBorderAlert);

namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>; // radians
constexpr float Radians = HalfTurn / 180;
/// About one outline point for this many units of edge.
constexpr float PointSpacing = 10;
constexpr float CornerStepDegrees = 20;
constexpr const char* AlertShader = "Tarvish/Unlit/Transparent";

// Angle 0 points along +y, which Add stores as z, and angles grow towards +x: 90 degrees gives (1,
// 0).
Vector2 Direction(float radians) {
    return {std::sin(radians), std::cos(radians)};
}
// In the default rounding mode a tie goes to the even number, so 4.5 becomes 4.
int Nearest(float value) {
    return static_cast<int>(std::nearbyint(value));
}
/// The fraction along a run of `count` points; a run of one point sits at its start.
float Along(int index, int count) {
    // The last point lands exactly on the end of the run, and the test keeps a single point from
    // dividing by zero.
    return count > 1 ? static_cast<float>(index) / (count - 1) : 0;
}

} // namespace

FillBorderAlert::FillBorderAlert() = default;
FillBorderAlert::~FillBorderAlert() = default;

// Works once; later calls leave the colours and texture as they are. The area sits on this node
// and the band on a child, because each needs its own material, and both follow the node when it
// moves or is switched off.
void FillBorderAlert::Init(Color background, Color border, std::shared_ptr<Texture> borderTexture) {
    if (_isInit) return;
    _isInit = true;
    _bgMesh = std::make_shared<Mesh>();
    _bgMesh->Name = "alert area";
    auto* area = GetNode()->Add<MeshRenderer>();
    area->SetMesh(_bgMesh);
    auto areaMaterial = Material::Create(AlertShader);
    areaMaterial->SetMainTexture(Texture::Plain());
    area->SetMaterials({areaMaterial});

    _fillMesh = std::make_shared<Mesh>();
    _fillMesh->Name = "alert band";
    Node* band = Node::Create("Band", GetNode());
    auto* bandRenderer = band->Add<MeshRenderer>();
    bandRenderer->SetMesh(_fillMesh);
    auto bandMaterial = Material::Create(AlertShader);
    bandMaterial->SetMainTexture(std::move(borderTexture));
    bandRenderer->SetMaterials({bandMaterial});
    _bgColor = background;
    _fillColor = border;
}

// Both lists grow together, so the same index in each is one cross-section of the band.
// EndMakeMesh relies on this.
void FillBorderAlert::Add(Vector2 outer, Vector2 inner) {
    _outter.emplace_back(outer.x, 0, outer.y);
    _inner.emplace_back(inner.x, 0, inner.y);
}

// Angles are in radians. The count is the arc length divided by the spacing: a full turn at radius
// 100 is 628 units long and gets 63 points, with the first and the last in the same place.
void FillBorderAlert::FillArc(float radius, float from, float to) {
    const int count = Nearest(radius * 2 * HalfTurn / PointSpacing * std::abs(from - to) / (2 * HalfTurn));
    for (int i = 0; i < count; ++i) {
        const Vector2 direction = Direction(from + (to - from) * Along(i, count));
        Add(direction * radius, direction * (radius - BorderSize));
    }
}

// Pivot says where the line lies within the band: at 1 it is the outer edge and the band reaches
// 40 to the right of the direction of travel, at 0 it is the inner edge and the band reaches 40 to
// the left.
void FillBorderAlert::FillLine(Vector2 from, Vector2 to, float pivot) {
    const Vector2 span = to - from;
    const float length = glm::length(span);
    const int count = Nearest(length / PointSpacing);
    // A line of 5 units or less rounds to no points, and leaving here also avoids dividing by a
    // zero length.
    if (count < 1 || length <= 0) return;
    const Vector2 normal = Vector2(span.y, -span.x) / length;
    for (int i = 0; i < count; ++i) {
        const Vector2 at = from + span * Along(i, count);
        Add(at - normal * BorderSize * (1 - pivot), at + normal * BorderSize * pivot);
    }
}

// Adds only the points between the two ends, which the neighbouring runs supply. A quarter turn
// gives 90 / 20 = 4.5, rounded to 4, so there are points at 22.5, 45 and 67.5 degrees. With
// isInner the inner point stays fixed while the outer one turns round it; otherwise the roles are
// swapped.
void FillBorderAlert::FillCorner(Vector2 at, float startDegrees, float endDegrees, bool isInner) {
    const int count = Nearest(std::abs(endDegrees - startDegrees) / CornerStepDegrees);
    for (int i = 1; i < count; ++i) {
        const float degrees = startDegrees + (endDegrees - startDegrees) * static_cast<float>(i) / count;
        const Vector2 round = at + Direction(degrees * Radians) * BorderSize;
        if (isInner)
            Add(round, at);
        else
            Add(at, round);
    }
}

// Empties everything from the shape before, since an alert is used again for other shapes.
void FillBorderAlert::BeginMakeMesh() {
    for (auto* list : {&_bgVerts, &_fillVerts, &_outter, &_inner}) list->clear();
    _bgCols.clear();
    _fillCols.clear();
    _bgTris.clear();
    _fillTris.clear();
    _fillUvs.clear();
    _bgMesh->Clear();
    _fillMesh->Clear();
}

// Angles are in degrees and the shape is centred on the origin. The runs go along the arc from
// start to end, then back through the centre.
void FillBorderAlert::MakeRadiusMesh(float radius, float startAngle, float endAngle) {
    BeginMakeMesh();
    const float sweep = std::abs(startAngle - endAngle);
    const float inner = radius - BorderSize;
    // A full circle has no straight sides or corners, so the given angles do not matter.
    if (sweep >= 360) {
        FillArc(radius, 0, 2 * HalfTurn);
    } else if (inner <= BorderSize) {
        // Too small for rounded corners (the corner would not fit inside the band): a plain slice to the centre.
        FillArc(radius, startAngle * Radians, endAngle * Radians);
        // Pivot 1 on the way in and out puts the band inside the slice, to the right of the
        // travel.
        FillLine(Direction(endAngle * Radians) * radius, {}, 1);
        FillLine({}, Direction(startAngle * Radians) * radius, 1);
    } else {
        // The angle that brings the corner's centre 40 units away from the straight side, so that
        // the rounding touches both side and arc. For radius 240, inner is 200 and the shift is
        // asin(0.2), about 11.5 degrees. The branch above keeps the argument of asin below 1.
        const float shift = std::asin(BorderSize / inner);
        const float start = startAngle * Radians + shift;
        const float end = endAngle * Radians - shift;
        const Vector2 first = Direction(start) * inner;
        const Vector2 last = Direction(end) * inner;
        FillCorner(first, startAngle - 90, start / Radians, true);
        FillArc(radius, start, end);
        FillCorner(last, end / Radians, endAngle + 90, true);
        // Beyond half a turn the slice bends inwards at its centre, so there the outer point stays
        // fixed and the inner one turns.
        if (sweep > 180) {
            FillLine(Direction(endAngle * Radians) * inner, {}, 1);
            FillCorner({}, endAngle - 90, startAngle + 90, false);
            FillLine({}, Direction(startAngle * Radians) * inner, 1);
        } else {
            const float middle = (startAngle + endAngle) / 2 * Radians;
            // The point on the bisector that is 40 units from both sides: for a sweep of 90
            // degrees it lies 40 / sin 45, about 56.6, from the centre. The lines to and from it
            // carry the inner edge, hence pivot 0.
            const Vector2 meet = Direction(middle) * (BorderSize / std::sin(sweep / 2 * Radians));
            FillLine(last, meet, 0);
            FillCorner(meet, endAngle + 90, startAngle + 270, true);
            FillLine(meet, first, 0);
        }
    }
    EndMakeMesh();
}

// Width runs along the direction of the angle and height across it, with the origin in the middle.
// The corners go clockwise from back left, which keeps the inside on the right for FillLine.
void FillBorderAlert::MakeRectMesh(float width, float height, float angle) {
    BeginMakeMesh();
    const float radians = angle * Radians;
    const Vector2 forward = Direction(radians);
    const Vector2 right(forward.y, -forward.x);
    const Vector2 corners[] = {
        -forward * width / 2.0f - right * height / 2.0f, forward * width / 2.0f - right * height / 2.0f,
        forward * width / 2.0f + right * height / 2.0f, -forward * width / 2.0f + right * height / 2.0f};
    for (int i = 0; i < 4; ++i) {
        const Vector2 from = corners[i];
        const Vector2 to = corners[(i + 1) % 4];
        const Vector2 along = glm::normalize(to - from);
        FillLine(from + along * BorderSize, to - along * BorderSize, 1);
        // The corner's centre is 40 units in from both sides. For the first side at angle 0 the
        // outer point turns from -90, facing left, to 0, facing forward.
        FillCorner(to - along * BorderSize + Vector2(along.y, -along.x) * BorderSize,
                   static_cast<float>(i - 1) * 90 + angle, static_cast<float>(i) * 90 + angle, true);
    }
    EndMakeMesh();
}

void FillBorderAlert::EndMakeMesh() {
    const int count = static_cast<int>(_outter.size());
    if (count == 0) return;
    Vector3 middle{};
    for (const Vector3& point : _outter) middle += point;
    // Vertex 0 is the mean of the outer points and the hub of the triangle fan; outline point i is
    // therefore vertex i + 1.
    _bgVerts.push_back(middle / static_cast<float>(count));
    for (const Vector3& point : _outter) _bgVerts.push_back(point);
    _bgCols.assign(_bgVerts.size(), _bgColor);
    for (int i = 0; i < count; ++i) {
        _bgTris.insert(_bgTris.end(), {0, (i + 1) % count + 1, i + 1});
        _fillVerts.push_back(_inner[i]);
        _fillVerts.push_back(_outter[i]);
        _fillUvs.emplace_back(0, 0);
        _fillUvs.emplace_back(1, 0);
        // Each outline point has two band vertices, inner at 2i and outer at 2i + 1. After the
        // last point the index wraps to 0, which closes the band.
        const int next = ((i + 1) % count) * PointCount;
        _fillTris.insert(_fillTris.end(), {2 * i, next, 2 * i + 1, next, next + 1, 2 * i + 1});
    }
    _fillCols.assign(_fillVerts.size(), _fillColor);
    _bgMesh->SetPositions(_bgVerts);
    _bgMesh->SetColors(_bgCols);
    _meshBgAlpha = _bgColor.a;
    _bgMesh->SetTriangles(_bgTris);
    _fillMesh->SetPositions(_fillVerts);
    _fillMesh->SetUvs(0, _fillUvs);
    _fillMesh->SetColors(_fillCols);
    _fillMesh->SetTriangles(_fillTris);
}

void FillBorderAlert::SetArc(Vector3 position, float radius, float startAngle, float endAngle) {
    MakeRadiusMesh(radius, startAngle, endAngle);
    // The mesh is built round the origin, so moving the node is enough to place it or shift it
    // later.
    GetNode()->SetPosition(position);
}

void FillBorderAlert::SetRect(Vector3 position, float width, float height, float angle) {
    MakeRectMesh(width, height, angle);
    GetNode()->SetPosition(position);
}

void FillBorderAlert::Show(double startAt, double finishAt, double showAt, double hideAt) {
    GetNode()->SetActive(true);
    _startAt = startAt;
    _finishAt = finishAt;
    _showAt = showAt;
    _hideAt = hideAt;
    // Colours the alert for the current time at once, as the meshes still hold the full colours
    // from EndMakeMesh.
    OnUpdate();
}

void FillBorderAlert::Stop(float delay) {
    if (delay > 0) {
        // A delayed stop can only bring the end forward: with the end at 10 and the time at 8, a
        // delay of 1 makes it 9, while a delay of 5 changes nothing. The fade still follows.
        // Without a delay the alert goes out at once, with no fade.
        _hideAt = std::min(AreaOfEffectVisualizer::Now() + delay, _hideAt);
        return;
    }
    GetNode()->SetActive(false);
}

void FillBorderAlert::OnDisable() {
    Finished.Raise(*this);
}

void FillBorderAlert::OnUpdate() {
    if (!_isInit) return;
    const double now = AreaOfEffectVisualizer::Now();
    if (now > _hideAt + FadeOut) {
        Stop(0);
        return;
    }
    UpdateColors(now);
    // The area is one even colour, so it is uploaded only when its alpha has changed; the band's
    // lit part moves and is uploaded each time.
    if (!_bgCols.empty() && _bgCols.front().a != _meshBgAlpha) {
        _bgMesh->SetColors(_bgCols);
        _meshBgAlpha = _bgCols.front().a;
    }
    _fillMesh->SetColors(_fillCols);
}

void FillBorderAlert::UpdateColors(double now) {
    const int count = static_cast<int>(_inner.size());
    const Color unlit(_fillColor.r, _fillColor.g, _fillColor.b, 0);
    std::fill(_fillCols.begin(), _fillCols.end(), unlit);
    const double span = _finishAt - _startAt;
    // Not limited to 0 and 1: before the start it is negative and lights nothing. With no time
    // between start and impact it jumps from 0 to 1.
    const double progress = span > 0 ? (now - _startAt) / span : (now >= _finishAt ? 1 : 0);
    const double travel = std::fmod(now / TravelSeconds, 1.0);
    for (int segment = 0; segment < 2 && count > 0; ++segment) {
        // Two segments start half the outline apart. With 100 points, travel 0.4 and progress 0.5
        // they cover 40 to 64 and 90 to 114, the latter wrapping round to 14; at progress 1 each
        // covers half, and the band is full.
        const double from = (travel + segment * 0.5) * count;
        const int first = static_cast<int>(std::ceil(from));
        // Past the impact a segment would go round more than once; once lights every point.
        const int last = std::min(first + count, static_cast<int>(std::ceil(from + progress * count * 0.5)));
        for (int j = first; j < last; ++j) {
            const int point = j % count;
            _fillCols[2 * point] = _fillColor;
            _fillCols[2 * point + 1] = _fillColor;
        }
    }
    double fade = 1;
    if (now > _hideAt)
        fade = 1 - (now - _hideAt) / FadeOut;
    else if (now < _showAt + FadeIn)
        fade = (now - _showAt) / FadeIn;
    const float alpha = static_cast<float>(fade);
    // Set from the base colour and not scaled in place, so that fading does not build up from one
    // update to the next. The band can be scaled because it was refilled above.
    for (Color& color : _bgCols) color = Color(_bgColor.r, _bgColor.g, _bgColor.b, alpha * _bgColor.a);
    for (Color& color : _fillCols) color.a *= alpha;
}

} // namespace Tarvish
