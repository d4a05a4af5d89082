/*
 * Gives a character either flattened clones of its skinned meshes or a blob that is loaded on
 * request. The list of renderers is kept through a change of option, so that the clones can be
 * made from it again after they were cleared. An option update and the blob's arrival both end by
 * applying the character's visibility to whatever exists by then.
 */
#include "render/shadows/PlaneShadows.h"

#include "actors/player/PlayerBehavior.h"
#include "app/assets/AssetBundleManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include <algorithm>

namespace Tarvish {
namespace {

constexpr float DefaultHeight = 200;
/// The shader lifts the flattened figure this far off its plane, and a little more.
constexpr float FlatShadowPadding = 4;

bool IsLocalPlayer(const Node& node) {
    return PlayerBehavior::LocalPlayer() && PlayerBehavior::LocalPlayer()->GetNode() == &node;
}

} // namespace

DEFINE_COMPONENT(PlaneShadows);

void PlaneShadows::OnStart() {
    // Forced because the option starts as Simple: a character that wants Simple would otherwise
    // see no change and not ask for its blob.
    RefreshOption(true);
    Base::OnStart();
    PlaneShadowManager::OptionChanged.Add(this, [this] { RefreshOption(); });
}

void PlaneShadows::RefreshOption(bool force) {
    const ShadowOption wanted = IsLocalPlayer(*GetNode()) ? ShadowOption::Normal : PlaneShadowManager::Option();
    if (force || wanted != _option) OnOptionUpdated(std::exchange(_option, wanted), wanted);
}

void PlaneShadows::OnOptionUpdated(ShadowOption previous, ShadowOption current) {
    if (previous != current) Clear();
    if (current == ShadowOption::Normal)
        CloneMeshes();
    else if (!_simpleShadow)
        RequestBlob();
    RefreshVisiblility();
}

void PlaneShadows::Clear() {
    _meshCloner.RemoveAll();
    if (_simpleShadow) _simpleShadow->DestroyNow();
}

void PlaneShadows::RefreshVisiblility() {
    _meshCloner.SetVisible(IsVisible());
    if (_simpleShadow) _simpleShadow->SetActive(IsVisible());
}

void PlaneShadows::CloneMeshes() {
    if (!PlaneShadowManager::HasInstance()) return; // A scene without one, such as the title's, has no ground.
    // Culled where the shadow falls, not around the figure: a shadow that lies outside the view costs its whole
    // figure's vertices all the same.
    _meshCloner.Flattening = PlaneShadowManager::Instance()->ProjectionMatrix();
    _meshCloner.BoundsPadding = FlatShadowPadding;
    _meshCloner.DrawsSilhouettes = true;
    const std::vector<SkinnedMeshRenderer*> renderers(_skinnedMeshRenderers.begin(), _skinnedMeshRenderers.end());
    _meshCloner.Add(*GetNode(), renderers, PlaneShadowManager::Instance()->GetMaterial());
}

void PlaneShadows::RequestBlob() {
    const auto arrived = [this](std::shared_ptr<Prefab> prefab) {
        // By the time the prefab arrives the option may have changed, or an earlier request may
        // have placed a blob, as after a quick switch to Normal and back.
        if (!prefab || _option != ShadowOption::Simple || _simpleShadow) return;
        if (Node* blob = prefab->Instantiate(GetNode())) PlaceBlob(*blob);
    };
    AssetBundleManager::Instance()->RequestAsset<Prefab>(SimpleShadowPath, {this, arrived});
}

void PlaneShadows::PlaceBlob(Node& blob) {
    const auto* capsule = GetNode()->Get<CapsuleCollider>();
    // The blob is a child, so the node's own scale is divided out: a capsule of height 180 on a
    // node scaled by 2 gives 90, which shows as 180.
    const float size = (capsule ? capsule->Height : DefaultHeight) / GetNode()->LocalScale().x;
    blob.SetLocal({}, FromEuler({90, 0, 0}), {size, size, 1});
    blob.SetLayerRecursively(GetNode()->Layer);
    _simpleShadow = &blob;
    RefreshVisiblility();
}

void PlaneShadows::Add(MeshCloner::Renderers renderers) {
    // Entries whose renderer is gone are dropped, and so are those about to be added again, which
    // would otherwise be listed twice.
    std::erase_if(_skinnedMeshRenderers, [&](const Ref<SkinnedMeshRenderer>& known) {
        return !known || std::ranges::count(renderers, known.Get()) > 0;
    });
    _skinnedMeshRenderers.insert(_skinnedMeshRenderers.end(), renderers.begin(), renderers.end());
    // Until OnStart the option is still Simple, so renderers added earlier are only recorded, and
    // OnStart clones them if Normal is wanted.
    if (_option == ShadowOption::Normal) CloneMeshes();
}

void PlaneShadows::Remove(MeshCloner::Renderers renderers) {
    _meshCloner.Remove(renderers);
    std::erase_if(_skinnedMeshRenderers,
                  [&](const auto& known) { return std::ranges::count(renderers, known.Get()) > 0; });
}

} // namespace Tarvish
