// Knows which collection holds each sprite, loads collections when they are first needed, and makes sprites.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/templates/Templates.h"
#include "world/sprites/SpriteCollectionInfo.h"

#include <unordered_map>

namespace Tarvish {

class Camera;
class Prefab;
class Renderer;
class Sprite;

class SpriteManager : public Singleton<SpriteManager> {
    COMPONENT(SpriteManager, Singleton)
public:
    struct NameToPath {
        std::string Name, Path;
        FIELDS(Name, Path)
    };

    Event<> SpriteCollectionLoaded;

    /// The templates of a sprite that can be picked, and of a plain one.
    TemplateRef NaturalObject, SpriteRenderingObject;
    Color ShadowColor = Colors::Clear;
    float GrassAlpha = 0.9f;

    /// The glow pulses between two levels, which are higher from one hour to the other.
    float AdditiveBeginTime = 20, AdditiveEndTime = 5;
    float AdditiveFrequency = 1;
    float AdditiveMinInDay = 0, AdditiveMaxInDay = 0.5f;
    float AdditiveMinInNight = 0.3f, AdditiveMaxInNight = 1;

    /// How a shrub shakes when somebody pushes through it.
    float BushWhackAmplitude = 0.17f, BushWhackFrequency = 15;

    /// Null for Unspecified; throws for what is no kind.
    const SpriteGroup* GetKSpriteGroup(SpriteObjectType kind) const;
    /// Null for an unknown name. The collection may not have loaded yet.
    SpriteCollectionInfo* GetSpriteCollectionInfo(const std::string& spriteName, bool autoLoad);
    SpriteObjectType GetSpriteObjectType(const std::string& spriteName);

    /// Scales the shadows' opacity, for those loaded later too: 1 under a clear sky.
    void SetShadowStrength(float strength);

    /// Whether the sprite shader's thinning out around the player, as the material asks for it, may change a pixel of
    /// the renderer in the camera's view; false only where it surely does not.
    bool MayThinOut(const Renderer& renderer, const Material& material, const Camera& camera) const;

    /// Hidden until it is given a name.
    Sprite* CreateSprite(Node* parent, bool selectable) const;
    Sprite* CreateSprite(SpriteObjectType kind, const std::string& spriteName) const;

private:
    void OnAwake() override;
    void OnStart() override;

    void FillCollectionMap();
    void LoadSpriteCollectionInfo(SpriteCollectionInfo& info);
    void OnCollectionArrived(SpriteCollectionInfo& info, const Prefab* prefab);

    /// The shape of the gap that trees and shrubs leave around a player behind them; the sprite shader reads these.
    float AspectRatio = 5, FullyTransparentArea = 0.11f;
    float TreesCoveringFactor = 17, ShrubsCoveringFactor = 25, ShrubsMinTransparency = 0.5f;

    /// By kind.
    std::vector<SpriteGroup> _kSpriteGroupArray;
    std::string _shadowSpriteShader, _additiveSpriteShader;
    std::vector<NameToPath> _nameToPathList;
    std::unordered_map<std::string, SpriteCollectionInfo*> _collectionMap;
    float _shadowStrength = 1;
};

} // namespace Tarvish
