#include "world/sprites/SpriteManager.h"

#include "actors/player/PlayerBehavior.h"
#include "app/assets/AssetBundleManager.h"
#include "core/collections/Collections.h"
#include "engine/render/Material.h"
#include "world/sprites/Sprite.h"

namespace Tarvish {
namespace {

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
            byPath.emplace(info.SpriteCollectionPath, &info);
        }
    }
    for (const auto& [name, path] : _nameToPathList) {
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
    if (info && autoLoad && info->LoadStatus == SpriteCollectionInfo::Status::NotLoaded)
        LoadSpriteCollectionInfo(*info);
    return info;
}

SpriteObjectType SpriteManager::GetSpriteObjectType(const std::string& spriteName) {
    const SpriteCollectionInfo* info = GetSpriteCollectionInfo(spriteName, false);
    return info ? info->Kind : SpriteObjectType::Unspecified;
}

void SpriteManager::LoadSpriteCollectionInfo(SpriteCollectionInfo& info) {
    info.LoadStatus = SpriteCollectionInfo::Status::Loading;
    if (info.SpriteCollectionPath.empty()) return;
    const auto arrived = [this, &info](std::shared_ptr<Prefab> prefab) { OnCollectionArrived(info, prefab.get()); };
    AssetBundleManager::Instance()->RequestAsset<Prefab>(info.SpriteCollectionPath, {this, arrived});
}

void SpriteManager::OnCollectionArrived(SpriteCollectionInfo& info, const Prefab* prefab) {
    Node* holder = prefab ? prefab->Instantiate(GetNode()) : nullptr;
    SpriteCollection* collection = holder ? holder->Get<SpriteCollection>() : nullptr;
    if (!collection || collection->Definitions.empty()) {
        if (holder) holder->Destroy();
        info.LoadStatus = SpriteCollectionInfo::Status::NotLoaded;
        return;
    }

    info.SpriteCollectionData = collection;
    info.ShadowMaterial = WithShader(collection->Material, _shadowSpriteShader);
    info.AdditiveMaterial = WithShader(collection->Material, _additiveSpriteShader);
    if (info.ShadowMaterial)
        info.ShadowMaterial->SetColor("_ShadowColor", ShadowColor.WithAlpha(ShadowColor.a * _shadowStrength));
    info.LoadStatus = SpriteCollectionInfo::Status::Loaded;
    info.Loaded.Raise(info);
    SpriteCollectionLoaded.Raise();
}

void SpriteManager::SetShadowStrength(float strength) {
    _shadowStrength = strength;
    for (const SpriteGroup& group : _kSpriteGroupArray) {
        for (const SpriteCollectionInfo& info : group.SpriteCollectionInfoList) {
            if (info.ShadowMaterial)
                info.ShadowMaterial->SetColor("_ShadowColor", ShadowColor.WithAlpha(ShadowColor.a * strength));
        }
    }
}

Sprite* SpriteManager::CreateSprite(Node* parent, bool selectable) const {
    Node* node = (selectable ? NaturalObject : SpriteRenderingObject).Instantiate(parent);
    node->SetActive(false);
    return node->Add<Sprite>();
}

Sprite* SpriteManager::CreateSprite(SpriteObjectType kind, const std::string& spriteName) const {
    Sprite* sprite = CreateSprite(nullptr, false);
    sprite->SetSpriteByName(kind, spriteName);
    return sprite;
}

} // namespace Tarvish
