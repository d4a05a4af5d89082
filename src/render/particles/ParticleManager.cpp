/*
 * Answers a request with an id at once, and shows the instance as soon as its template is there.
 * EmitParticle opens a record for the id, and LoadTemplate then leads to EmitParticleInternal,
 * which takes an instance from the pool or makes a separate one, places it and enables it. The
 * record in _particles keeps an id valid: stopping, reusing or disabling a pooled effect erases
 * it, and later calls with that id find nothing. Disabled pooled instances wait in
 * _disabledParticles until OnUpdate returns them.
 */
#include "render/particles/ParticleManager.h"

#include "app/assets/AssetBundleManager.h"
#include "core/scene/QUtility.h"
#include "render/camera/MainCamera.h"
#include "render/particles/Billboard.h"
#include "render/particles/ChasingParticleUpdater.h"
#include "render/particles/ParticleController.h"
#include "render/particles/ParticleHelper.h"
#include "render/particles/ParticlePool.h"

namespace Tarvish {
namespace {

/// A herd in the shallows needs more ripples than a pool usually holds.
constexpr unsigned HerdRipplePoolSize = 30;
constexpr std::string_view HerdRipples[] = {"Particle/FX_WaterRipple_standing_pellor_s.prefab",
                                            "Particle/FX_WaterRipple_standing_pellor.prefab"};

int GenerateId() {
    // Counting starts after InvalidId, so the first id is 1 and 0 is left to mean none.
    static int last = ParticleManager::InvalidId;
    return ++last;
}

Node* MainCameraNode() {
    return MainCamera::HasInstance() ? MainCamera::Instance()->GetNode() : nullptr;
}

} // namespace

DEFINE_COMPONENT(ParticleManager);

ParticleManager::ParticleManager() = default;
ParticleManager::~ParticleManager() = default;

void ParticleManager::OnAwake() {
    Billboard::CameraTransformProvider = MainCameraNode;
    // This creates the pools but loads no template; the first emission or Cache does that.
    for (const std::string_view path : HerdRipples) SetPoolSize(path, HerdRipplePoolSize);
}

int ParticleManager::Emit(std::string_view path, Vector3 position, Quaternion rotation, Vector3 scale) {
    return DoEmit({.Path = std::string(path), .Position = position, .Scale = scale, .Rotation = rotation});
}

int ParticleManager::Emit(Node* object, std::string_view path, std::string_view boneName, bool follow) {
    if (!object) return InvalidId;
    Node* bone = boneName.empty() ? nullptr : QUtility::FindObjectByName(object, boneName);
    // A name that matches no bone falls back to the object itself.
    Node* anchor = bone ? bone : object;
    return follow ? EmitFollow(path, anchor) : Emit(path, anchor->Position());
}

int ParticleManager::EmitFollow(std::string_view path, Node* parent, Vector3 position, Quaternion rotation) {
    return DoEmit({.Path = std::string(path),
                   .Position = position,
                   .Rotation = rotation,
                   .FollowingParent = parent,
                   .UseLocalPosition = true});
}

int ParticleManager::DoEmit(const ParticleEmitParam& param) {
    ParticleManager* manager = param.Path.empty() ? nullptr : Instance().Get();
    return manager ? manager->EmitParticle(param) : InvalidId;
}

void ParticleManager::Stop(int id, bool immediately) {
    if (!HasInstance()) return;
    // An id that is still loading needs only to be forgotten: its load then makes nothing.
    const auto stopped = Instance()->_particles.extract(id);
    // An unknown id, or one whose instance is gone, gives null here as well.
    Node* instance = stopped ? stopped.mapped().Particle.Get() : nullptr;
    if (!instance) return;
    if (auto* helper = instance->Get<ParticleHelper>())
        helper->Stop(immediately);
    else
        instance->Destroy();
}

void ParticleManager::Cache(std::string_view path) {
    // A scene's other objects may wake, and preload, before its manager does.
    ParticleManager* manager = HasInstance() ? Instance().Get() : Scene::Find<ParticleManager>();
    if (path.empty() || !manager) return;
    // The flag is set as it is read, so repeated calls for one path ask for its template once.
    if (!std::exchange(manager->GetOrCreateParticlePool(path).WasPreloaded, true))
        manager->LoadTemplate(path, [](auto&) {});
}

void ParticleManager::SetPoolSize(std::string_view path, unsigned count) {
    GetOrCreateParticlePool(path).MaxCount = count;
}

Node* ParticleManager::GetParticleIfLoaded(int id) const {
    const auto found = _particles.find(id);
    return found == _particles.end() ? nullptr : found->second.Particle.Get();
}

void ParticleManager::RegisterAction(int id, Callback<void(Node*)> action) {
    const auto found = _particles.find(id);
    if (found == _particles.end()) return;
    // EmitParticleInternal runs the queued actions. If the load fails or the id is stopped first,
    // they are dropped with the record and do not run.
    if (!found->second.IsLoaded)
        found->second.Loaded.push_back(std::move(action));
    else if (Node* instance = found->second.Particle)
        action(instance);
}

void ParticleManager::RegisterDisabled(ParticleHelper& helper) {
    // The id ends here, although the instance goes back to its folder only with the next update.
    _particles.erase(helper.Id);
    _disabledParticles.emplace_back(&helper);
}

void ParticleManager::OnUpdate() {
    // The list is emptied before the walk, so a helper registered meanwhile waits for the next
    // update and does not change the vector being read.
    for (const Ref<ParticleHelper>& helper : std::exchange(_disabledParticles, {})) {
        // A helper taken for a new effect since it was disabled has lost its mark in ReturnToPool;
        // returning it once more would hide that new effect.
        if (helper && helper->WillBeReturned()) helper->ReturnToPool();
    }
}

ParticlePool& ParticleManager::GetOrCreateParticlePool(std::string_view path) {
    auto found = _particlePoolDict.find(path);
    if (found == _particlePoolDict.end())
        found =
            _particlePoolDict.emplace(path, std::make_unique<ParticlePool>(*Node::Create(std::string(path), GetNode())))
                .first;
    return *found->second;
}

// Calls done at once if the template is there, otherwise when the request ends, and then the
// template may still be null. Callers must allow for both.
void ParticleManager::LoadTemplate(std::string_view path, std::function<void(ParticlePool&)> done) {
    ParticlePool& pool = GetOrCreateParticlePool(path);
    if (pool.Template) return done(pool);
    // The reference to the pool stays valid while the request runs, because each pool sits behind
    // its own pointer and none is removed from the dictionary.
    AssetBundleManager::Instance()->RequestAsset<Prefab>(path, {this, [&pool, done](std::shared_ptr<Prefab> loaded) {
                                                                    // Several requests for one path can be under way
                                                                    // together; the first template to arrive serves them
                                                                    // all.
                                                                    if (!pool.Template)
                                                                        pool.Template = std::move(loaded);
                                                                    done(pool);
                                                                }});
}

int ParticleManager::EmitParticle(const ParticleEmitParam& param) {
    const int id = GenerateId();
    // The record must exist before LoadTemplate, which runs the lambda before it returns if the
    // template is already there; otherwise the contains check would fail and nothing would show.
    _particles[id] = {};
    // The captured parent becomes null if its node goes during the load, and hadParent tells that
    // from a request that named no parent.
    LoadTemplate(param.Path, [this, id, param, hadParent = param.FollowingParent != nullptr](ParticlePool& pool) {
        // With its parent gone, a local position would put the effect somewhere near the origin.
        if (!pool.Template || (hadParent && !param.FollowingParent)) _particles.erase(id);
        if (_particles.contains(id)) EmitParticleInternal(id, pool, param);
    });
    return id;
}

void ParticleManager::EmitParticleInternal(int id, ParticlePool& pool, const ParticleEmitParam& param) {
    ParticleHelper* helper = param.Reusable ? pool.Take(param.Limit) : nullptr;
    // If the pool gives nothing for a reusable effect, the emission fails and its id is erased
    // below.
    Node* instance = helper ? helper->GetNode() : param.Reusable ? nullptr : pool.Template->Instantiate();
    // The helper's earlier id must stop naming this instance: if it served 7 and is taken for 9,
    // it now holds 9 and record 7 goes, so stopping 7 cannot end the new effect. A new helper
    // holds 0, which has no record.
    if (helper) _particles.erase(std::exchange(helper->Id, id));
    if (!instance) return void(_particles.erase(id));

    // It is placed while inactive, so that what its template does on enabling starts from the right place.
    instance->SetActive(false);
    Place(*instance, param);
    if (helper)
        helper->Play();
    else
        instance->SetActive(true);

    // Looked up only now, since what runs on enabling may have ended this id.
    const auto record = _particles.find(id);
    if (record == _particles.end()) return;
    record->second.IsLoaded = true;
    record->second.Particle = instance;
    // The actions are moved out first, so one that stops this effect, and so erases the record,
    // does not destroy the list being walked.
    for (const auto& action : std::exchange(record->second.Loaded, {})) action(instance);
}

void ParticleManager::Place(Node& instance, const ParticleEmitParam& param) const {
    if (param.FollowingParent) instance.SetParent(param.FollowingParent);
    if (param.Scale != Vector3()) instance.SetLocalScale(param.Scale);
    instance.SetLocalRotation(param.Rotation);
    // Chase places the instance itself, with Position as the offset, so the rules below are
    // skipped.
    if (param.ChasingTarget)
        return instance.GetOrAdd<ChasingParticleUpdater>()->Chase(param.ChasingTarget, param.Position,
                                                                  param.GroundDecal);

    Vector3 position = param.Position;
    // A controller applies its own rule on enabling. Applying the one here too could move an
    // effect toward the camera twice, by 1000 in place of 500.
    if (!instance.Get<ParticleController>()) {
        if (param.GroundDecal)
            position.y = GroundDecalHeight;
        else if (param.ComeForwardToCamera && MainCameraNode())
            position -= MainCameraNode()->Forward() * TowardCameraDistance;
    }
    if (param.FollowingParent && param.UseLocalPosition)
        instance.SetLocalPosition(position);
    else
        instance.SetPosition(position);
}

} // namespace Tarvish
