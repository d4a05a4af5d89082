#include "world/environment/OccluderVisibleManager.h"

#include "core/scene/LayerHelper.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "render/camera/MainCamera.h"
#include "world/sprites/Sprite.h"

namespace Tarvish {
namespace {

constexpr float AlphaPerSecond = 2;

/// The more rocks stand in the way, the fainter each must be.
float FadedAlpha(size_t count) {
    return std::max(0.3f, 0.55f - 0.05f * count);
}

/// Returns the alpha reached.
float FadeTowards(Sprite& sprite, float target) {
    const Color color = sprite.GetColor();
    const float alpha = MoveTowards(color.a, target, AlphaPerSecond * Time::Delta());
    sprite.SetColor(color.WithAlpha(alpha), false);
    return alpha;
}

/// A collider inside a structure, such as the box of its walls, blocks the view for the structure that it belongs to:
/// the nearest tagged object above it decides.
bool Blocks(const Node& hit) {
    for (const Node* node = &hit; node; node = node->Parent()) {
        if (!node->Tag.empty()) return node->Tag == OccluderVisibleManager::BlockableTag;
    }
    return false;
}

bool Holds(const std::vector<Ref<Sprite>>& sprites, const Sprite* sprite) {
    return std::ranges::find(sprites, sprite, &Ref<Sprite>::Get) != sprites.end();
}

} // namespace

DEFINE_COMPONENT(OccluderVisibleManager);

void OccluderVisibleManager::OnLateUpdate() {
    for (const Vector3& position : _rayCastPositions) Test(position);
    _rayCastPositions.clear();
    Fade();
}

void OccluderVisibleManager::Test(Vector3 position) {
    _isOccluded = false;
    const Ray ray = MainCamera::WorldToScreenRay(position);
    for (const PhysicsHit& hit : Physics::CastRay(ray, glm::distance(ray.Origin, position), LayerHelper::PropMask())) {
        const Node& node = *hit.Collider->GetNode();
        if (Sprite* sprite = node.Get<Sprite>()) {
            if (sprite->Kind() == SpriteObjectType::Rock) _becomeInvisibles.push_back(sprite);
        } else if (Blocks(node)) {
            _isOccluded = true;
        }
    }
}

void OccluderVisibleManager::Fade() {
    std::erase_if(_becomeVisibles, [this](Sprite* sprite) {
        // A pooled sprite may have become something else meanwhile.
        if (!sprite || sprite->Kind() != SpriteObjectType::Rock) return true;
        return !Holds(_becomeInvisibles, sprite) && FadeTowards(*sprite, 1) >= 1;
    });
    for (Sprite* sprite : _becomeInvisibles) {
        FadeTowards(*sprite, FadedAlpha(_becomeInvisibles.size()));
        if (!Holds(_becomeVisibles, sprite)) _becomeVisibles.push_back(sprite);
    }
    _becomeInvisibles.clear();
}

} // namespace Tarvish
