/*
 * Builds one natural object on its node from a named sprite definition, and answers questions
 * about its picture. Naming a sprite stores the request and calls Rebuild, which either finishes
 * the whole object or, while the collection is missing, only marks it as waiting for CheckLoaded
 * to try again. A null definition means that nothing is built, and the methods that need one check
 * for it or are reached only from Rebuild. The shadow and glow are child nodes, made when first
 * needed and then reused.
 */
#include "world/sprites/Sprite.h"

#include "actors/naturals/NaturalSpriteObject.h"
#include "actors/naturals/TreeComponent.h"
#include "core/scene/LayerHelper.h"
#include "engine/base/Random.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "render/particles/ParticleManager.h"
#include "world/sprites/AdditiveSpriteModifier.h"
#include "world/sprites/SpriteManager.h"
#include "world/sprites/SpritePool.h"
#include "world/sprites/SpriteView.h"

namespace Tarvish {
namespace {

/// Sprites are defined at twice their size, and stretched by as much as the camera's pitch shortens them.
constexpr Vector2 StandingScale{0.5f, 0.61f};
constexpr Vector2 LyingScale{0.5f, 0.83f};
constexpr float PuddleHeight = 30;
constexpr float MaxRoll = 60;
constexpr float RockColliderSizeZ = 100;
/// Where the shadow of a point at height 1 falls, in a standing sprite's own space.
constexpr Vector3 ShadowReach{0.72f, 0, 0.4f};
constexpr float TreeInteractionHeight = 150, InteractionHeight = 50;

} // namespace

DEFINE_COMPONENT(Sprite);

bool Sprite::SetSpriteByName(SpriteObjectType kind, const std::string& name, bool allowAdditive,
                             const std::string& particle) {
    _kind = kind;
    const SpriteGroup* group = SpriteManager::Instance()->GetKSpriteGroup(kind);
    if (!group) return false;

    _spriteName = name;
    _particleName = particle;
    _hasShadow = group->HasShadow;
    _hasAdditive = allowAdditive && group->HasAdditive;
    // A callback left from the previous name must not run for the new one. This has to come before
    // Rebuild, which may run whatever is stored.
    _whenShown = {};
    if (NaturalSpriteObject* natural = GetNaturalObject()) natural->ChooseBehaviour(kind);
    Rebuild();
    return true;
}

// Only one callback is held: a second one given during the wait replaces the first. A sprite that
// is not waiting runs it at once, even if it is hidden.
void Sprite::WhenShown(Callback<> callback) {
    if (_isWaiting)
        _whenShown = std::move(callback);
    else
        callback();
}

void Sprite::CheckLoaded() {
    if (_isWaiting) Rebuild();
}

void Sprite::Hide() {
    // Without this, a collection that loads later would bring the hidden sprite back through
    // CheckLoaded.
    _isWaiting = false;
    _definition = nullptr;
    StopParticle();
    GetNode()->SetActive(false);
}

void Sprite::Release() {
    if (_pool)
        _pool->Release(this);
    else
        Hide();
}

// Asking for the collection also starts its loading. Until it is there nothing on the node is
// touched, so a sprite that is renamed while visible keeps its old picture for the time being. A
// name that belongs to no collection waits too.
void Sprite::Rebuild() {
    const SpriteCollectionInfo* info = SpriteManager::Instance()->GetSpriteCollectionInfo(_spriteName, true);
    _isWaiting = !info || !info->SpriteCollectionData;
    if (_isWaiting) return;

    const SpriteCollection& collection = *info->SpriteCollectionData;
    _definition = collection.Find(_spriteName);
    // An unknown name within a loaded collection shows the first definition. There is always one,
    // because the manager turns away collections without definitions.
    if (!_definition) _definition = &collection.Definitions.front();
    View().Show(*_definition, collection.Material, info->PlainMaterial);
    if (_kind == SpriteObjectType::Puddle) OffsetPuddleWaves();
    RefreshShadow(*info);
    RefreshAdditive(*info);
    // The transform comes before the collider and the interaction offset, since both read the
    // node's scale.
    UpdateTransform();
    RefreshCollider();
    GetNode()->SetActive(true);
    RestartParticle();
    if (NaturalSpriteObject* natural = GetNaturalObject()) natural->InteractionOffset = InteractionOffset();
    // The callback is taken out of the member before it runs, so if it names the sprite anew, the
    // nested Rebuild does not run it a second time.
    std::exchange(_whenShown, {})();
}

SpriteView& Sprite::View() const {
    return *GetNode()->GetOrAdd<SpriteView>();
}

// The copy is a child of this node, so it moves, scales and hides with the sprite. The template
// must already carry a SpriteView.
SpriteView* Sprite::CreateCopy(const char* name) const {
    Node* copy = SpriteManager::Instance()->SpriteRenderingObject.Instantiate(GetNode());
    copy->Name = name;
    return copy->Get<SpriteView>();
}

// Gives each puddle a random patch, 0.8 by 0.5, in the second UV channel, so that neighbours do
// not ripple alike. The four corners follow the order of the definition's points: left then right,
// from the bottom up.
void Sprite::OffsetPuddleWaves() {
    const Vector2 corner(Random::Value(), Random::Value());
    std::vector<Vector2> uvs = {corner, corner + Vector2(0.8f, 0), corner + Vector2(0, 0.5f),
                                corner + Vector2(0.8f, 0.5f)};
    // The list must have one entry for each point of the mesh.
    uvs.resize(_definition->Positions.size());
    View().GetMesh()->SetUvs(1, uvs);
}

void Sprite::RefreshShadow(const SpriteCollectionInfo& info) {
    if (_hasShadow && !_shadowSprite) _shadowSprite = CreateCopy("Shadow");
    // A shadow made for an earlier name is kept but switched off when the new kind has none.
    if (_shadowSprite) _shadowSprite->GetNode()->SetActive(_hasShadow);
    if (!_hasShadow) return;

    _shadowSprite->Show(*_definition, info.ShadowMaterial);
    // The shader lays it on the ground, so that is where it must be looked for when culling.
    Bounds onGround;
    // A point at (1, 2) lands at (1 + 2 * 0.72, 0, 2 * 0.4) = (2.44, 0, 0.8).
    for (const Vector2& point : _definition->Positions)
        onGround.Include(Vector3(point.x, 0, 0) + ShadowReach * point.y);
    _shadowSprite->GetMesh()->SetLocalBounds(onGround);
}

// The glow is a definition of its own in the same collection, named after the sprite with "_light"
// added. Where there is none, a glow left from an earlier name is hidden.
void Sprite::RefreshAdditive(const SpriteCollectionInfo& info) {
    const SpriteDefinition* glow = _hasAdditive ? info.SpriteCollectionData->Find(_spriteName + "_light") : nullptr;
    if (glow && !_additiveSprite) {
        _additiveSprite = CreateCopy("Additive");
        _additiveSprite->GetNode()->Layer = LayerHelper::OverlayLayer();
    }
    if (_additiveSprite) _additiveSprite->GetNode()->SetActive(glow != nullptr);
    if (!glow) return;

    _additiveSprite->Show(*glow, info.AdditiveMaterial);
    _additiveSprite->GetNode()->GetOrAdd<AdditiveSpriteModifier>()->Initialize(_additiveSprite);
}

void Sprite::RefreshCollider() {
    auto* collider = GetNode()->Get<BoxCollider>();
    if (!collider) return;
    const Bounds bounds = GetSpriteBounds();
    collider->Center = bounds.Center();
    collider->Size = bounds.Size();
    // Only rocks block; the others merely report contact.
    collider->IsTrigger = _kind != SpriteObjectType::Rock;
    collider->ShapeChanged();
    collider->SetEnabled(true);
    // The height is that of the stretched picture: 200 units at size ratio 1 give 200 * 0.61 =
    // 122.
    if (auto* tree = GetNode()->Get<TreeComponent>()) tree->SpriteHeight = bounds.Size().y * GetNode()->LocalScale().y;
}

void Sprite::RestartParticle() {
    StopParticle();
    _particleId = ParticleManager::EmitFollow(_particleName, GetNode());
}

void Sprite::StopParticle() {
    // The id goes back to 0, which stands for no effect, so stopping twice does nothing.
    if (_particleId != 0) ParticleManager::Stop(std::exchange(_particleId, 0), true);
}

// The attach point is scaled like the node but turned only by the facing angle, so a random roll
// does not move it. Sprites without such a point use a fixed height above their base.
Vector3 Sprite::InteractionOffset() const {
    const auto point = _definition->AttachPoints.find("Interaction");
    if (point != _definition->AttachPoints.end())
        return AngleAxis(FacingYaw, Axis::Up) * (Vector3(point->second, 0) * GetNode()->WorldScale());
    return Axis::Up * (_kind == SpriteObjectType::Tree ? TreeInteractionHeight : InteractionHeight);
}

// Does nothing before the sprite is built; Rebuild then applies the stored parameters. It also
// sets the colour afresh, which replaces one given through SetColor.
void Sprite::UpdateTransform() {
    if (!_definition) return;
    const bool lies = _kind == SpriteObjectType::Puddle;
    const float brightness = Lerp(_definition->MinBrightness, _definition->MaxBrightness, _params.BrightnessRatio);
    View().SetColor(
        {brightness, brightness, brightness, IsGrassLike(_kind) ? SpriteManager::Instance()->GrassAlpha : 1});

    const float size = Lerp(_definition->MinSizeRatio, _definition->MaxSizeRatio, _params.ScaleRatio);
    // YawRatio 0.25 gives -60 + 0.25 * 120 = -30 degrees. Despite its name, the ratio turns the
    // picture within its own plane.
    const float roll = _definition->RandomYaw >= 1 ? Lerp(-MaxRoll, MaxRoll, _params.YawRatio) : 0;
    _initialRotation = FromEuler({lies ? 90 : 0, FacingYaw, roll});
    GetNode()->SetLocalPosition({_params.Position.x, lies ? PuddleHeight : 0, _params.Position.y});
    GetNode()->SetLocalScale({(lies ? LyingScale : StandingScale) * size, 1});
    GetNode()->SetRotation(_initialRotation);
    TransformUpdated.Raise();
}

bool Sprite::IsTransparentAt(Vector3 worldPoint, Vector3 rayDirection, float slack) const {
    if (!_definition || _definition->Positions.size() < 3 || _definition->Uvs.size() < 3) return false;
    const auto material = GetNode()->Get<SpriteView>() ? GetNode()->Get<SpriteView>()->SharedMaterial() : nullptr;
    const auto texture = material ? material->MainTexture() : nullptr;
    if (!texture || texture->Width() < 1 || texture->Height() < 1) return false;
    // Onto the picture's plane, along the ray.
    Vector3 local = GetNode()->ToLocal(worldPoint);
    // The w of 0 keeps the node's position out of it, as this is a direction and not a point.
    const Vector3 direction = Vector3(GetNode()->WorldToLocal() * glm::vec4(rayDirection, 0));
    // A hit at (2, 3, 10) with direction (0.5, 0, -1) slides to (7, 3, 0).
    if (local.z != 0 && direction.z != 0) local -= direction * (local.z / direction.z);
    // The picture is laid on the sprite's strips without distortion: the first three points give the whole map.
    const auto& p = _definition->Positions;
    const auto& uv = _definition->Uvs;
    const Vector2 a = p[1] - p[0], b = p[2] - p[0];
    const float determinant = a.x * b.y - a.y * b.x;
    // Three points on one line span no plane, so the map cannot be solved.
    if (std::abs(determinant) < 1e-6f) return false;
    const auto clearAt = [&](Vector2 point) {
        const Vector2 d = point - p[0];
        // Solves d = s * a + t * b. With a = (100, 0), b = (0, 200) and d = (50, 50), the
        // determinant is 20000, s is 0.5 and t is 0.25.
        const float s = (d.x * b.y - d.y * b.x) / determinant, t = (a.x * d.y - a.y * d.x) / determinant;
        const Vector2 at = uv[0] + (uv[1] - uv[0]) * s + (uv[2] - uv[0]) * t;
        if (at.x < 0 || at.x > 1 || at.y < 0 || at.y > 1) return true;
        // A coordinate of exactly 1 would give an index one past the last texel, hence the clamp.
        const int x = std::clamp(static_cast<int>(at.x * texture->Width()), 0, texture->Width() - 1);
        const int y = std::clamp(static_cast<int>(at.y * texture->Height()), 0, texture->Height() - 1);
        return texture->IsClearAt(x, y);
    };
    if (!clearAt(Vector2(local))) return false;
    const Vector3 scale = GetNode()->WorldScale();
    // Turns the slack into the picture's own units for each axis: 5 world units at scale 0.5 reach
    // 10. The rings are thus ellipses here and circles in the world.
    const Vector2 reach(scale.x != 0 ? slack / std::abs(scale.x) : 0, scale.y != 0 ? slack / std::abs(scale.y) : 0);
    if (reach.x <= 0 && reach.y <= 0) return true;
    // Around the point, on two rings: near and at the slack's edge.
    for (const float part : {0.5f, 1.0f}) {
        for (int step = 0; step < 8; ++step) {
            // Eight steps of 45 degrees, in radians, make the full circle.
            const float angle = static_cast<float>(step) * 0.785398f;
            if (!clearAt(Vector2(local) + part * reach * Vector2(std::cos(angle), std::sin(angle)))) return false;
        }
    }
    return true;
}

// Before the sprite is built this returns a shared empty definition, so the getters in the header
// need no null check.
const SpriteDefinition& Sprite::GetSpriteDefinition() const {
    static const SpriteDefinition none;
    return _definition ? *_definition : none;
}

Bounds Sprite::GetSpriteBounds() const {
    const Bounds flat = GetSpriteDefinition().GetBounds();
    return Bounds::Around(flat.Center(),
                          flat.Size() + Axis::Forward * (_kind == SpriteObjectType::Rock ? RockColliderSizeZ : 0));
}

NaturalSpriteObject* Sprite::GetNaturalObject() const {
    return GetNode()->Get<NaturalSpriteObject>();
}

Color Sprite::GetColor() const {
    return View().GetColor();
}

// The glow is left out, because its modifier sets its colour on every update.
void Sprite::SetColor(Color color, bool applyToShadow) {
    View().SetColor(color);
    if (applyToShadow && _shadowSprite) _shadowSprite->SetColor(color);
}

void Sprite::SetAlpha(float alpha) {
    SetColor(GetColor().WithAlpha(alpha), true);
}

std::vector<Vector3> Sprite::GetMeshVertices() const {
    return _definition ? View().GetMesh()->Positions() : std::vector<Vector3>();
}

void Sprite::SetMeshVertices(const std::vector<Vector3>& vertices) {
    // A list of the wrong length is ignored, since the mesh's triangles index the definition's
    // points.
    if (_definition && vertices.size() == _definition->Positions.size()) View().GetMesh()->SetPositions(vertices);
}

} // namespace Tarvish
