// Shows particle effects in the world: loads their templates on first use, pools the instances, and hands out ids.
// An id that has been stopped, reused or could not load is harmless everywhere.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/base/Callback.h"
#include "render/particles/ParticleType.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace Tarvish {

class ParticleHelper;
class ParticlePool;

struct ParticleEmitParam {
    std::string Path;
    /// With a chase target, the offset from it.
    Vector3 Position;
    /// All zero keeps the template's.
    Vector3 Scale;
    Quaternion Rotation;
    Ref<Node> FollowingParent;
    bool UseLocalPosition = false;
    bool ComeForwardToCamera = false;
    bool GroundDecal = false;
    /// It is followed only while there is a parent too.
    Ref<Node> ChasingTarget;
    bool Reusable = true;
    /// Whether a full pool may take back its oldest busy instance for this one.
    bool Limit = true;
};

class ParticleManager : public Singleton<ParticleManager> {
    COMPONENT(ParticleManager, Singleton)
public:
    static constexpr int InvalidId = 0;
    static constexpr float GroundDecalHeight = 5;
    static constexpr float TowardCameraDistance = 500;

    // These return InvalidId for an empty path.
    static int Emit(std::string_view path, Vector3 position, Quaternion rotation = {}, Vector3 scale = {});
    /// At an object or its bone of that name; following it, or left where it was.
    static int Emit(Node* object, std::string_view path, std::string_view boneName = {}, bool follow = true);
    /// As a child of the parent, at a local position.
    static int EmitFollow(std::string_view path, Node* parent, Vector3 position = {}, Quaternion rotation = {});
    static int DoEmit(const ParticleEmitParam& param);

    /// Unless immediately, the particles in flight finish their lives.
    static void Stop(int id, bool immediately = false);
    static void Cache(std::string_view path);

    ParticleManager();
    ~ParticleManager() override;

    /// From how many instances on the pool reuses busy ones; 0 for never.
    void SetPoolSize(std::string_view path, unsigned count);
    Node* GetParticleIfLoaded(int id) const;
    /// Runs the action with the instance, now or when it has loaded.
    void RegisterAction(int id, Callback<void(Node*)> action);
    /// For an instance that was disabled away from its pool, to which it returns with the next update.
    void RegisterDisabled(ParticleHelper& helper);
    /// How many ids are loading or showing.
    std::size_t LiveCount() const { return _particles.size(); }

private:
    struct ParticleObject {
        bool IsLoaded = false;
        Ref<Node> Particle;
        std::vector<Callback<void(Node*)>> Loaded;
    };

    void OnAwake() override;
    void OnUpdate() override;

    ParticlePool& GetOrCreateParticlePool(std::string_view path);
    void LoadTemplate(std::string_view path, std::function<void(ParticlePool&)> done);
    int EmitParticle(const ParticleEmitParam& param);
    void EmitParticleInternal(int id, ParticlePool& pool, const ParticleEmitParam& param);
    void Place(Node& instance, const ParticleEmitParam& param) const;

    std::map<std::string, std::unique_ptr<ParticlePool>, std::less<>> _particlePoolDict;
    std::unordered_map<int, ParticleObject> _particles;
    std::vector<Ref<ParticleHelper>> _disabledParticles;
};

} // namespace Tarvish
