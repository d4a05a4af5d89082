// Draws a character's skinned meshes a second time with another material, for an outline, a shadow or a highlight.
#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Tarvish {

class Material;
class SkinnedMeshRenderer;

class MeshCloner {
public:
    using Renderers = std::span<SkinnedMeshRenderer* const>;

    /// The skinned renderers below, also those that are switched off for now, but for the copies that any cloner has
    /// made.
    static std::vector<SkinnedMeshRenderer*> FindSources(const Node& root);

    /// The copies lie below `parent`. All of them, the earlier ones too, are drawn with the material.
    void Add(Node& parent, Renderers renderers, std::shared_ptr<Material> material);
    void Remove(Renderers renderers);
    void RemoveAll();
    /// Takes over the sources' meshes, bones and whether they are active.
    void RefreshModel(bool updateMaterial = false);
    void SetVisible(bool visible);
    /// For the copies made from now on.
    void OverrideRenderLayer(int layer) { _renderLayer = layer; }

    /// How far beyond their sources the copies reach.
    float BoundsPadding = 0;
    /// For copies that their material flattens onto a plane with this projection.
    std::optional<Matrix4> Flattening;
    /// For shadows: each copy draws the silhouette of what its source draws (of its mesh's shadow shape, if it has
    /// one), in one draw with the material, which must cull back faces.
    bool DrawsSilhouettes = false;

private:
    struct RenderSet {
        Ref<SkinnedMeshRenderer> Origin;
        Ref<SkinnedMeshRenderer> Clone;
        bool OriginActive = false;
    };

    SkinnedMeshRenderer* MakeClone(Node& parent, const SkinnedMeshRenderer& origin) const;
    static void Discard(const RenderSet& set);

    std::vector<RenderSet> _renderSets;
    std::shared_ptr<Material> _sourceMaterial;
    std::optional<int> _renderLayer;
    bool _visible = true;
};

} // namespace Tarvish
