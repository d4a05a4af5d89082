// One patch of grass, puddle, shrub, rock or tree: its picture with shadow, glow, collider and particle effect.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "world/sprites/SpriteCollection.h"
#include "world/sprites/SpriteObjectType.h"

namespace Tarvish {

class NaturalSpriteObject;
struct SpriteCollectionInfo;
class SpritePool;
class SpriteView;

class Sprite : public Component {
    COMPONENT(Sprite, Component)
public:
    /// Sprites stand turned by this angle, to face the camera.
    static constexpr float FacingYaw = 45;

    /// The ratios pick a value from each of the definition's ranges.
    struct TransformParams {
        float ScaleRatio = 0;
        float YawRatio = 0;
        /// Local x and z.
        Vector2 Position;
        float BrightnessRatio = 0;
    };

    Event<> TransformUpdated;

    /// Shows it at once, or when its collection has loaded. False for the kind Unspecified.
    bool SetSpriteByName(SpriteObjectType kind, const std::string& name, bool allowAdditive = true,
                         const std::string& particle = {});
    /// Runs it at once, or when the sprite has been built, unless it is hidden or renamed before that.
    void WhenShown(Callback<> callback);
    /// Tries again, if it is waiting for its collection.
    void CheckLoaded();
    void Hide();
    /// Hides it and hands it back to its pool, if it has one.
    void Release();

    /// They take effect when it is next named, or by UpdateTransform.
    void SetTransformParams(const TransformParams& params) { _params = params; }
    void UpdateTransform();
    Quaternion InitialRotation() const { return _initialRotation; }

    SpriteObjectType Kind() const { return _kind; }
    /// One with nothing set until it has been built.
    const SpriteDefinition& GetSpriteDefinition() const;
    ColliderSizeType SpriteColliderSize() const { return GetSpriteDefinition().SpriteColliderSize; }
    bool IsSwayable() const { return GetSpriteDefinition().IsSwayable; }
    bool IsShakable() const { return GetSpriteDefinition().IsShakable; }
    const std::string& StumpName() const { return GetSpriteDefinition().StumpName; }
    /// In its node's space. Only rocks have depth.
    Bounds GetSpriteBounds() const;
    /// Null for a sprite that cannot be picked.
    NaturalSpriteObject* GetNaturalObject() const;

    /// Whether a ray that hit its box meets a transparent texel of its picture there, so that the pointer passes
    /// through to what lies behind. False when that cannot be told. With a `slack` (world units on the picture's
    /// plane), a point that near a drawn texel counts as drawn, so that a thin thing can still be touched.
    bool IsTransparentAt(Vector3 worldPoint, Vector3 rayDirection, float slack = 0) const;

    Color GetColor() const;
    void SetColor(Color color, bool applyToShadow);
    /// Of the shadow too.
    void SetAlpha(float alpha);

    std::vector<Vector3> GetBaseVertices() const { return GetSpriteDefinition().Vertices(); }
    std::vector<Vector3> GetMeshVertices() const;
    void SetMeshVertices(const std::vector<Vector3>& vertices);

private:
    friend class SpritePool;

    SpriteView& View() const;
    SpriteView* CreateCopy(const char* name) const;
    void Rebuild();
    void OffsetPuddleWaves();
    void RefreshShadow(const SpriteCollectionInfo& info);
    void RefreshAdditive(const SpriteCollectionInfo& info);
    void RefreshCollider();
    void RestartParticle();
    void StopParticle();
    Vector3 InteractionOffset() const;

    SpriteObjectType _kind = SpriteObjectType::Unspecified;
    std::string _spriteName, _particleName;
    bool _hasShadow = false, _hasAdditive = false;
    TransformParams _params;

    bool _isWaiting = false;
    Callback<> _whenShown;
    /// Belongs to the collection, which lasts as long as the scene.
    const SpriteDefinition* _definition = nullptr;
    Ref<SpriteView> _shadowSprite, _additiveSprite;
    Quaternion _initialRotation;
    int _particleId = 0;
    Ref<SpritePool> _pool;
};

} // namespace Tarvish
