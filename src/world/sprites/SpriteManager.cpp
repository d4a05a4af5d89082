/*
 * Maps sprite names to collections, loads each collection when it is first needed, and prepares
 * the materials its sprites share. OnAwake builds the name map from the configured groups;
 * GetSpriteCollectionInfo starts a load, and OnCollectionArrived completes it and raises the
 * events. The map and pending loads hold pointers into the group lists, so those lists must not be
 * resized after OnAwake. MayThinOut stands apart: it repeats the sprite shader's measure to tell
 * whether a renderer could be thinned out in front of the player.
 */
#include "world/sprites/SpriteManager.h"

#include "actors/player/PlayerBehavior.h"
#include "app/assets/AssetBundleManager.h"
#include "core/collections/Collections.h"
#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "world/sprites/Sprite.h"

namespace Tarvish {
namespace {

const PropertyId Covering = "COVERING";

/// The sprite shader's measures of its thinning out, which it does wherever a body part is hidden near the player.
constexpr float BodyAboveFeet = 0.1f, NearestInFront = -0.01f, LeastThinTree = 0.16f;
/// What rounding could move on the way, and how far the breeze and a shake may bend a sprite, as a share of its
/// height.
constexpr float Margin = 0.002f, MostBend = 0.1f;

std::shared_ptr<Material> WithShader(const std::shared_ptr<Material>& base, const std::string& shader) {
    if (!base) return nullptr;
    const auto material = Material::Create(shader);
    material->CopyPropertiesFrom(*base);
    return material;
}

} // namespace

DEFINE_COMPONENT(SpriteManager, NaturalObject, SpriteRenderingObject, ShadowColor, GrassAlpha, AdditiveBeginTime,
                 AdditiveEndTime, AdditiveFrequency, AdditiveMinInDay, AdditiveMaxInDay, AdditiveMinInNight,
                 AdditiveMaxInNight, BushWhackAmplitude, BushWhackFrequency, AspectRatio, FullyTransparentArea,
                 TreesCoveringFactor, ShrubsCoveringFactor, ShrubsMinTransparency, _kSpriteGroupArray,
                 _shadowSpriteShader, _additiveSpriteShader, _nameToPathList);

void SpriteManager::OnAwake() {
    // Every kind below TypeCount gets a group, if only an empty one, so that GetKSpriteGroup can
    // index by kind.
    _kSpriteGroupArray.resize(size_t(SpriteObjectType::TypeCount));
    FillCollectionMap();

    PropertyValues& globals = ShaderGlobals();
    globals.SetFloat("_AspectRatio", AspectRatio);
    globals.SetFloat("_FullyTransparentArea", FullyTransparentArea);
    globals.SetFloat("_TreesCoveringFactor", TreesCoveringFactor);
    globals.SetFloat("_ShrubsCoveringFactor", ShrubsCoveringFactor);
    globals.SetFloat("_ShrubsMinTransparency", ShrubsMinTransparency);
}

void SpriteManager::OnStart() {
    if (!PlayerBehavior::LocalPlayer()) return;
    PlayerBehavior::LocalPlayer()->IsIndoorChanged.Add(this, [] {
        constexpr float StencilNotEqual = 6, StencilDisabled = 0;
        const bool isIndoor = PlayerBehavior::LocalPlayer()->IsIndoor();
        ShaderGlobals().SetFloat("_SpriteStencilComp", isIndoor ? StencilNotEqual : StencilDisabled);
    });
}

void SpriteManager::FillCollectionMap() {
    std::unordered_map<std::string, SpriteCollectionInfo*> byPath;
    for (size_t kind = 0; kind < _kSpriteGroupArray.size(); ++kind) {
        for (SpriteCollectionInfo& info : _kSpriteGroupArray[kind].SpriteCollectionInfoList) {
            info.Kind = SpriteObjectType(kind);
            // If two groups list the same path, the first keeps it, and names with that path take
            // the first group's kind.
            byPath.emplace(info.SpriteCollectionPath, &info);
        }
    }
    for (const auto& [name, path] : _nameToPathList) {
        // A name whose path no group lists stays out of the map, and lookups for it give null.
        if (SpriteCollectionInfo* info = Collections::Get(byPath, path)) _collectionMap[name] = info;
    }
}

const SpriteGroup* SpriteManager::GetKSpriteGroup(SpriteObjectType kind) const {
    if (kind == SpriteObjectType::Unspecified) return nullptr;
    if (size_t(kind) >= _kSpriteGroupArray.size()) throw std::out_of_range("SpriteGroupArray out of index");
    return &_kSpriteGroupArray[size_t(kind)];
}

SpriteCollectionInfo* SpriteManager::GetSpriteCollectionInfo(const std::string& spriteName, bool autoLoad) {
    SpriteCollectionInfo* info = Collections::Get(_collectionMap, spriteName);
    // Only NotLoaded starts a request, so many sprites can ask for the same collection while it is
    // on its way.
    if (info && autoLoad && info->LoadStatus == SpriteCollectionInfo::Status::NotLoaded)
        LoadSpriteCollectionInfo(*info);
    return info;
}

SpriteObjectType SpriteManager::GetSpriteObjectType(const std::string& spriteName) {
    // Asking for the kind must not trigger a load.
    const SpriteCollectionInfo* info = GetSpriteCollectionInfo(spriteName, false);
    return info ? info->Kind : SpriteObjectType::Unspecified;
}

void SpriteManager::LoadSpriteCollectionInfo(SpriteCollectionInfo& info) {
    // Set before the request, so that an asset delivered during the call itself is not marked as
    // loading afterwards. An empty path stays in this state and is not tried again.
    info.LoadStatus = SpriteCollectionInfo::Status::Loading;
    if (info.SpriteCollectionPath.empty()) return;
    const auto arrived = [this, &info](std::shared_ptr<Prefab> prefab) { OnCollectionArrived(info, prefab.get()); };
    AssetBundleManager::Instance()->RequestAsset<Prefab>(info.SpriteCollectionPath, {this, arrived});
}

void SpriteManager::OnCollectionArrived(SpriteCollectionInfo& info, const Prefab* prefab) {
    Node* holder = prefab ? prefab->Instantiate(GetNode()) : nullptr;
    SpriteCollection* collection = holder ? holder->Get<SpriteCollection>() : nullptr;
    // A template without a collection, or with an empty one, counts as a failed load. The status
    // goes back to NotLoaded, so the next sprite that asks tries again, and no event is raised.
    if (!collection || collection->Definitions.empty()) {
        if (holder) holder->Destroy();
        info.LoadStatus = SpriteCollectionInfo::Status::NotLoaded;
        return;
    }

    info.SpriteCollectionData = collection;
    if (collection->Material && collection->Material->HasKeyword(Covering)) {
        // The clone leaves the collection's own material as it is, with the keyword still on.
        info.PlainMaterial = collection->Material->Clone();
        info.PlainMaterial->SetKeyword(Covering, false);
    }
    info.ShadowMaterial = WithShader(collection->Material, _shadowSpriteShader);
    info.AdditiveMaterial = WithShader(collection->Material, _additiveSpriteShader);
    if (info.ShadowMaterial)
        info.ShadowMaterial->SetColor("_ShadowColor", ShadowColor.WithAlpha(ShadowColor.a * _shadowStrength));
    // The data, materials and status must all be in place before the events, since listeners may
    // build sprites from them at once.
    info.LoadStatus = SpriteCollectionInfo::Status::Loaded;
    info.Loaded.Raise(info);
    SpriteCollectionLoaded.Raise();
}

void SpriteManager::SetShadowStrength(float strength) {
    _shadowStrength = strength;
    for (const SpriteGroup& group : _kSpriteGroupArray) {
        for (const SpriteCollectionInfo& info : group.SpriteCollectionInfoList) {
            // Works from ShadowColor and not from the material's present colour, so repeated calls
            // do not add up: alpha 0.5 at strength 0.4 is 0.2 each time.
            if (info.ShadowMaterial)
                info.ShadowMaterial->SetColor("_ShadowColor", ShadowColor.WithAlpha(ShadowColor.a * strength));
        }
    }
}

// Leans towards true: it says no only when the measure rules thinning out, and yes whenever a
// point lies behind the camera and cannot be projected.
bool SpriteManager::MayThinOut(const Renderer& renderer, const Material& material, const Camera& camera) const {
    static const PropertyId cameraTargetId = "_CameraTarget", zoomRatioId = "_ZoomRatio", shrubId = "_ShrubCovering";
    const PropertyValues& globals = ShaderGlobals();
    const Vector2 target(globals.GetVector(cameraTargetId));
    // The shader thins out nothing while no player is followed.
    if (glm::dot(target, target) < 0.001f - Margin) return false;
    const float zoomRatio = globals.GetFloat(zoomRatioId);
    const float shrub = material.GetFloat(shrubId);
    const float factor = Lerp(TreesCoveringFactor, ShrubsCoveringFactor, shrub);
    const float least = Lerp(LeastThinTree, ShrubsMinTransparency, shrub);
    // A least opacity of 1 means that thinning would change nothing.
    if (least >= 1) return false;

    // Only what stands in front of the player thins out.
    const Vector3 origin = camera.WorldToViewport(renderer.GetNode()->Position());
    if (origin.z <= 0) return true;
    // At zoom ratio 1 this lets through only sprites whose origin lies more than 0.088 below the
    // target in the viewport: 0.2 below gives -0.1 + 0.2 = 0.1, which passes, while level with it
    // gives -0.1, which does not.
    if (-BodyAboveFeet - (origin.y - target.y) * zoomRatio <= NearestInFront - Margin) return false;

    // And only as near the player as the clear area reaches, with a soft edge of 1, in the shader's measure.
    const Bounds bounds = renderer.WorldBounds();
    const float bend = bounds.Size().y * MostBend;
    // The bend is added on both sides of each axis: a sprite 2 high grows by 0.2 each way.
    const Bounds bent = Bounds::Around(bounds.Center(), bounds.Size() + Vector3(bend) * 2.0f);
    const Rect pixels = camera.PixelRect();
    const Vector2 scale =
        Vector2(pixels.Size().x / std::max(pixels.Size().y, 1.0f) * AspectRatio, 1) * zoomRatio * factor;
    Vector2 nearest(std::numeric_limits<float>::max()), farthest(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the minimum or maximum on x, y and z: corner 5 is
        // maximum x, minimum y, maximum z.
        const Vector3 point = bent.Min + bent.Size() * Vector3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        const Vector3 viewport = camera.WorldToViewport(point);
        if (viewport.z <= 0) return true;
        const Vector2 fromPlayer = (Vector2(viewport) - target) * scale;
        nearest = glm::min(nearest, fromPlayer);
        farthest = glm::max(farthest, fromPlayer);
    }
    // The distance on each axis from the player to the rectangle, and 0 where the rectangle spans
    // the player: from 0.5 to 2 gives 0.5, from -3 to -1 gives 1, from -1 to 2 gives 0.
    const Vector2 gap = glm::max(glm::max(nearest, -farthest), Vector2(0));
    // With a clear area of 0.5 and a factor of 2, anything nearer than 1 + 1.002 = 2.002 may thin
    // out.
    return glm::length(gap) - FullyTransparentArea * factor < 1 + Margin;
}

Sprite* SpriteManager::CreateSprite(Node* parent, bool selectable) const {
    Node* node = (selectable ? NaturalObject : SpriteRenderingObject).Instantiate(parent);
    // The node stays inactive until Rebuild has something to show.
    node->SetActive(false);
    return node->Add<Sprite>();
}

Sprite* SpriteManager::CreateSprite(SpriteObjectType kind, const std::string& spriteName) const {
    Sprite* sprite = CreateSprite(nullptr, false);
    // The sprite is returned even if its collection is still loading; it then appears once
    // CheckLoaded succeeds.
    sprite->SetSpriteByName(kind, spriteName);
    return sprite;
}

} // namespace Tarvish
