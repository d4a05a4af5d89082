// A run of a panel's widgets that is drawn as one mesh, with a material made for the panel's clipping.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Tarvish {

class Material;
class Mesh;
class MeshRenderer;
class Shader;
class Texture;
class UIPanel;
class UIWidget;

class UIDrawCall {
public:
    static constexpr std::string_view DefaultShaderName = "Tarvish/Tessel/Transparent";
    /// The default shader samples one of this many textures, so sprites and text need not be drawn apart. A run of
    /// more is split: each count is a program that the software driver keeps a megabyte or more for, and each pixel of
    /// a call samples all of the call's textures.
    static constexpr std::size_t TextureSlots = 4;
    /// A longer run is split, which also bounds what one changed widget costs to upload.
    static constexpr std::size_t MaxVertices = 65'000;

    /// The widgets of one draw call, and what they have in common.
    struct Batch {
        std::shared_ptr<Material> BaseMaterial;
        std::shared_ptr<Shader> CustomShader;
        std::vector<std::shared_ptr<Texture>> Textures;
        std::vector<UIWidget*> Widgets;
        /// For each widget, its texture's place in Textures.
        std::vector<uint8_t> Slots;
        std::size_t VertexCount = 0;

        /// False, changing nothing, when the widget cannot be drawn together with the others.
        bool TryAdd(UIWidget& widget);
        /// The same, but false too where the widget's texture is not the batch's only one.
        bool TryAddOfOneTexture(UIWidget& widget);
        bool operator==(const Batch&) const = default;
    };

    explicit UIDrawCall(UIPanel& panel);
    ~UIDrawCall();
    UIDrawCall(const UIDrawCall&) = delete;
    UIDrawCall& operator=(const UIDrawCall&) = delete;

    /// Uploads the batch, unless it is the one already held and none of its widgets has changed.
    void SetBatch(Batch batch);
    void SetDirty() { _dirty = true; }
    /// Has the drawn material copied from the widgets' own again.
    void MaterialChanged() { _rebuildMaterial = true; }
    /// Takes the panel's place, layer and clipping for this frame.
    void Present(int renderQueue);

    UIPanel& Panel() const { return _panel; }
    int WidgetCount() const { return static_cast<int>(_batch.Widgets.size()); }
    int RenderQueue() const;
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    const std::shared_ptr<Material>& DynamicMaterial() const { return _material; }
    MeshRenderer* Renderer() const;

    /// How often any draw call has uploaded its geometry; an idle screen leaves it alone.
    static std::size_t UploadCount();

private:
    void Upload();
    void RebuildMaterial();
    void SetClipping();
    /// Gives the mesh the bounds of what its panels leave visible of it, for culling and for whoever keeps what the
    /// interface drew.
    void ClipBounds();

    UIPanel& _panel;
    Batch _batch;
    std::vector<Ref<UIWidget>> _renderListeners;
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    Ref<MeshRenderer> _renderer;
    /// Of the vertices as uploaded, and as last clipped.
    Bounds _shapeBounds, _clippedBounds;
    bool _dirty = true;
    bool _rebuildMaterial = true;
};

} // namespace Tarvish
