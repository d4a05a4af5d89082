/*
 * Keeps pairs of a source renderer and its copy, and brings the copies up to date on request. Add
 * makes the missing copies, and RefreshModel then gives them mesh, bones and materials; nothing
 * here follows the sources by itself, so a change to a source shows only after the next
 * RefreshModel. Visibility combines the cloner's own switch with the source's state at that
 * refresh.
 */
#include "render/materials/MeshCloner.h"

#include "engine/render/Mesh.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include <algorithm>

namespace Tarvish {
namespace {

// Marks the node of each copy. Without it, a second cloner on the same character would copy the
// first one's copies.
constexpr auto CloneTag = "MeshClone";

} // namespace

std::vector<SkinnedMeshRenderer*> MeshCloner::FindSources(const Node& root) {
    std::vector<SkinnedMeshRenderer*> renderers = root.GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include);
    std::erase_if(renderers, [](const SkinnedMeshRenderer* renderer) { return renderer->GetNode()->Tag == CloneTag; });
    return renderers;
}

// Null and already known renderers are skipped. An empty list is useful too: it only hands the new
// material to the copies already there, as Outline does.
void MeshCloner::Add(Node& parent, Renderers renderers, std::shared_ptr<Material> material) {
    _sourceMaterial = std::move(material);
    for (SkinnedMeshRenderer* renderer : renderers) {
        const bool known =
            std::ranges::any_of(_renderSets, [&](const RenderSet& set) { return set.Origin == renderer; });
        if (renderer && !known) _renderSets.push_back({renderer, MakeClone(parent, *renderer)});
    }
    RefreshModel(true);
}

// The copy has no mesh, bones or material yet; RefreshModel must follow.
SkinnedMeshRenderer* MeshCloner::MakeClone(Node& parent, const SkinnedMeshRenderer& origin) const {
    const Node& source = *origin.GetNode();
    Node* node = Node::Create(source.Name + " clone", &parent);
    node->Tag = CloneTag;
    node->Layer = _renderLayer.value_or(node->Layer);
    node->SetPosition(source.Position());
    node->SetRotation(source.Rotation());
    node->SetLocalScale(source.LocalScale());
    auto* clone = node->Add<SkinnedMeshRenderer>();
    clone->CastsShadow = false;
    clone->BoundsPadding = BoundsPadding;
    clone->Flattening = Flattening;
    clone->FinerDetail = !DrawsSilhouettes && origin.FinerDetail;
    return clone;
}

void MeshCloner::Discard(const RenderSet& set) {
    if (set.Clone) set.Clone->GetNode()->DestroyNow();
}

void MeshCloner::Remove(Renderers renderers) {
    std::erase_if(_renderSets, [&](const RenderSet& set) {
        const bool leaving = std::ranges::count(renderers, set.Origin.Get()) > 0;
        if (leaving) Discard(set);
        return leaving;
    });
}

void MeshCloner::RemoveAll() {
    // The list is emptied before the first copy is destroyed, so nothing that runs meanwhile finds
    // a half-destroyed set in it.
    for (const RenderSet& set : std::exchange(_renderSets, {})) Discard(set);
}

void MeshCloner::RefreshModel(bool updateMaterial) {
    // A source that is gone reads as null, so removing the null renderer drops its set and copy.
    // This must come before the loop, which dereferences each Origin.
    SkinnedMeshRenderer* const destroyed = nullptr;
    Remove({&destroyed, 1});
    for (RenderSet& set : _renderSets) {
        if (!set.Clone) continue;
        const std::shared_ptr<Mesh>& mesh = set.Origin->GetMesh();
        const size_t drawn = std::max<size_t>(set.Origin->Materials().size(), 1);
        // A material beyond the sub-meshes draws the whole mesh again, which adds nothing to a silhouette.
        set.Clone->SetMesh(DrawsSilhouettes && mesh ? mesh->ShadowSilhouette(static_cast<int>(drawn)) : mesh);
        set.Clone->Bones = set.Origin->Bones;
        set.Clone->RootBone = set.Origin->RootBone;
        // A silhouette, as a shadow, keeps the coarsest detail its size allows; any other copy draws as its origin.
        set.Clone->FinerDetail = !DrawsSilhouettes && set.Origin->FinerDetail;
        // A source with three materials gets the material three times, a silhouette once.
        if (updateMaterial) set.Clone->SetMaterials(std::vector(DrawsSilhouettes ? 1 : drawn, _sourceMaterial));
        set.OriginActive = set.Origin->GetNode()->IsActive();
    }
    // Applies the switch to new copies as well, so those made while hidden stay hidden.
    SetVisible(_visible);
}

void MeshCloner::SetVisible(bool visible) {
    _visible = visible;
    for (const RenderSet& set : _renderSets) {
        if (set.Clone) set.Clone->GetNode()->SetActive(set.OriginActive && visible);
    }
}

} // namespace Tarvish
