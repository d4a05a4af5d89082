/*
 * Gathers widgets into batches that can share a material, merges their geometry into one mesh in
 * panel space and sets up the renderer that shows it. A batch is filled with TryAdd and handed to
 * SetBatch, which uploads only on a change; Present then runs for each frame and brings material,
 * clipping, bounds and node up to date. Present makes the material, so there is none before its
 * first call. Two flags carry requests from one step to the next: one forces an upload, the other
 * a new material.
 */
#include "ui/toolkit/widgets/UIDrawCall.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <array>

namespace Tarvish {
namespace {

// The mesh's texture coordinate channel that carries each vertex's texture slot when the default
// shader is used.
constexpr int SlotChannel = 1;
// Clipping panels that count at once, the drawing panel included. Ancestors beyond the fourth
// clipping one are left out.
constexpr std::size_t ClipLevels = 4;
// Stands in for half the region divided by the softness where the softness is zero and the
// division impossible.
constexpr float HardEdge = 1000;

struct Properties {
    std::array<PropertyId, UIDrawCall::TextureSlots> Textures{"_MainTex", "_Tex1", "_Tex2", "_Tex3"};
    std::array<PropertyId, ClipLevels> ClipRange{"_ClipRange0", "_ClipRange1", "_ClipRange2", "_ClipRange3"};
    std::array<PropertyId, ClipLevels> ClipArgs{"_ClipArgs0", "_ClipArgs1", "_ClipArgs2", "_ClipArgs3"};
    std::array<PropertyId, ClipLevels> ClipKeywords{"CLIP1", "CLIP2", "CLIP3", "CLIP4"};
    PropertyId MaskKeyword = "CLIP_TEX";
    /// For each count of textures past the first, the default shader's keyword that samples only those.
    std::array<PropertyId, UIDrawCall::TextureSlots - 1> TextureKeywords{"TEXTURES2", "TEXTURES3", "TEXTURES4"};
    PropertyId MaskTexture = "_ClipTex";
};

// The ids are made on the first call, not at program start, and shared by all draw calls.
const Properties& Ids() {
    static const Properties ids;
    return ids;
}

std::size_t uploadCount = 0;

// Compares exactly. A matrix that is off by a rounding error merely takes the longer way through
// the full product, so a miss costs time and not correctness.
bool OnlyTranslates(const Matrix4& matrix) {
    return matrix[0] == Vector4(1, 0, 0, 0) && matrix[1] == Vector4(0, 1, 0, 0) && matrix[2] == Vector4(0, 0, 1, 0) &&
           matrix[3].w == 1;
}

// Gives the material the region of `clipping` as seen from the space of `drawing`.
void SetClipRegion(Material& material, std::size_t level, const UIPanel& drawing, const UIPanel& clipping) {
    const Matrix4 toClipping = NodeSpace::Between(*drawing.GetNode(), clipping.GetNode());
    // The lengths of the two axes are the scale between the panels. The lower limits here and on
    // the half size keep the divisions below from meeting zero.
    const Vector2 scale = glm::max(Vector2(glm::length(toClipping[0]), glm::length(toClipping[1])), 1e-6f);
    const Box2 region = clipping.LocalBox();
    const Vector2 half = glm::max(region.Size() * 0.5f, 1e-3f);
    // Offset and scale in halves of the region, measured from its centre. With a region 200 wide
    // centred on 0, the drawing panel's origin at 50 and no scaling or turn, they are 0.5 and
    // 0.01: a vertex at 50 gives 50 * 0.01 + 0.5 = 1, the region's edge.
    material.SetVector(Ids().ClipRange[level],
                       Vector4((Vector2(toClipping[3]) - region.Center()) / half, scale / half));

    const Vector2 softness = clipping.GetClipSoftness();
    const Vector2 turn = Vector2(toClipping[0]) / scale.x;
    // Half a width of 100 with a softness of 20 gives 5. The last two numbers are the sine and
    // cosine of the turn between the panels, 0 and 1 when there is none.
    material.SetVector(Ids().ClipArgs[level], Vector4(softness.x > 0 ? half.x / softness.x : HardEdge,
                                                      softness.y > 0 ? half.y / softness.y : HardEdge, turn.y, turn.x));
}

} // namespace

bool UIDrawCall::Batch::TryAdd(UIWidget& widget) {
    auto material = widget.GetMaterial();
    auto shader = widget.GetShader();
    auto texture = widget.GetMainTexture();
    const std::size_t vertices = widget.Geometry.Verts.size();
    // A texture not yet held gets the index one past the end. A null texture takes a slot like any
    // other.
    const auto slot = static_cast<std::size_t>(std::ranges::find(Textures, texture) - Textures.begin());
    // The first widget is accepted whatever its size, so a single widget may exceed MaxVertices.
    if (Widgets.empty()) {
        BaseMaterial = std::move(material);
        // Only the default shader reads the slots, so a batch with its own material or shader
        // holds one texture: a second would get slot 1 and is refused. Otherwise a fifth texture,
        // with slot 4, is the first to be refused.
        CustomShader = std::move(shader);
    } else if (material != BaseMaterial || shader != CustomShader || VertexCount + vertices >= MaxVertices ||
               slot >= (material || shader ? 1 : TextureSlots)) {
        return false;
    }
    if (slot == Textures.size()) Textures.push_back(std::move(texture));
    Widgets.push_back(&widget);
    Slots.push_back(static_cast<uint8_t>(slot));
    VertexCount += vertices;
    return true;
}

bool UIDrawCall::Batch::TryAddOfOneTexture(UIWidget& widget) {
    if (!Widgets.empty() && (Textures.size() != 1 || Textures.front() != widget.GetMainTexture())) return false;
    return TryAdd(widget);
}

UIDrawCall::UIDrawCall(UIPanel& panel) : _panel(panel), _mesh(std::make_shared<Mesh>()) {
    _mesh->Name = "[Tessel] Mesh";
    // Not under the panel, whose children belong to its screen; and it lives as long as the panel says.
    Node* node = Node::Create("Draw call");
    node->KeepAcrossScenes();
    _renderer = node->Add<MeshRenderer>();
    _renderer->SetMesh(_mesh);
}

// The node may already be gone, which the reference shows. Disabling the renderer first stops the
// drawing whenever the destruction takes effect.
UIDrawCall::~UIDrawCall() {
    if (!_renderer) return;
    _renderer->SetEnabled(false);
    _renderer->GetNode()->Destroy();
}

MeshRenderer* UIDrawCall::Renderer() const {
    return _renderer.Get();
}
int UIDrawCall::RenderQueue() const {
    return _material ? _material->Queue() : 0;
}
std::size_t UIDrawCall::UploadCount() {
    return uploadCount;
}

void UIDrawCall::SetBatch(Batch batch) {
    // Listeners and back pointers are renewed even for an unchanged batch, as a widget can gain or
    // lose its callback without the batch differing.
    _renderListeners.clear();
    for (UIWidget* widget : batch.Widgets) {
        widget->_drawCall = this;
        if (widget->OnRender) _renderListeners.emplace_back(widget);
    }
    // The comparison sees the same widgets, not what their geometry holds. A widget whose vertices
    // changed in place therefore needs SetDirty to be uploaded again.
    if (!_dirty && batch == _batch) return;
    // Must come before the move, while the old batch is still there to compare. The `|=` keeps a
    // request that MaterialChanged made earlier.
    _rebuildMaterial |= batch.BaseMaterial != _batch.BaseMaterial || batch.CustomShader != _batch.CustomShader ||
                        batch.Textures != _batch.Textures;
    _batch = std::move(batch);
    _dirty = false;
    // The batch's plain widget pointers are followed here, straight after they were handed over.
    // Present later reaches widgets only through the references in the listener list.
    Upload();
}

void UIDrawCall::Upload() {
    // Shared by all draw calls, so that its lists seldom have to grow.
    static UIGeometry all;
    // The list is static, so two uploads must never run at the same time.
    all.Clear();
    const bool usesSlots = !_batch.BaseMaterial && !_batch.CustomShader;
    std::vector<Vector2>& slots = all.ExtentionUvs.GetVector2Uvs(SlotChannel);
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;

    for (std::size_t index = 0; index < _batch.Widgets.size(); ++index) {
        const UIGeometry& geometry = _batch.Widgets[index]->Geometry;
        const Matrix4& matrix = _batch.Widgets[index]->_localToPanel;
        const std::size_t first = all.Verts.size();
        const std::size_t end = first + geometry.Verts.size();
        if (OnlyTranslates(matrix)) {
            // Most widgets are only moved within their panel: the same sums without the matrix.
            const Vector3 shift(matrix[3]);
            for (const Vector3& vertex : geometry.Verts) all.Verts.push_back(vertex + shift);
        } else {
            for (const Vector3& vertex : geometry.Verts) all.Verts.emplace_back(matrix * Vector4(vertex, 1));
        }
        all.Uvs.insert(all.Uvs.end(), geometry.Uvs.begin(), geometry.Uvs.end());
        all.Cols.insert(all.Cols.end(), geometry.Cols.begin(), geometry.Cols.end());
        // Resizing writes only the new entries: with 8 vertices before and 4 added, entries 8 to
        // 11 get this widget's slot.
        if (usesSlots)
            slots.resize(end, Vector2(_batch.Slots[index], 0));
        else
            all.ExtentionUvs.Fill(geometry.ExtentionUvs, first, end - first);
        if (!_panel.GenerateNormals) continue;
        // One normal and one tangent serve the whole widget: against its z axis and along its x
        // axis.
        normals.resize(end, glm::normalize(Vector3(-matrix[2])));
        tangents.resize(end, Vector4(glm::normalize(Vector3(matrix[0])), -1));
    }

    _mesh->Clear();
    _mesh->SetPositions(all.Verts);
    _mesh->SetUvs(0, all.Uvs);
    _mesh->SetColors(all.Cols);
    _mesh->SetNormals(normals);
    _mesh->SetTangents(tangents);
    all.ExtentionUvs.FillMesh(*_mesh);
    // Every four vertices in a row become a quad, so each widget must supply its vertices in
    // fours.
    _mesh->SetQuadTriangles();
    _shapeBounds = _mesh->LocalBounds();
    // The new mesh has its full bounds again, and ClipBounds compares with what the mesh holds.
    _clippedBounds = _shapeBounds;
    ++uploadCount;
}

void UIDrawCall::Present(int renderQueue) {
    if (!_renderer) return;
    // The flag starts out true, so the first call makes the material that the next line uses.
    // Clipping follows because a new material has none of it yet.
    if (std::exchange(_rebuildMaterial, false)) RebuildMaterial();
    _material->SetQueue(renderQueue);
    SetClipping();
    ClipBounds();

    _renderer->SortingOrder = _panel.SortingOrder;
    _renderer->FollowsTheWorld = _panel.FollowsTheWorld;
    Node& node = *_renderer->GetNode();
    const Node& panelNode = *_panel.GetNode();
    node.Layer = panelNode.Layer;
    node.SetLocalPosition(_panel.DrawPosition());
    // The node does not stand under the panel, so the panel's world rotation and scale are copied
    // into it.
    node.SetLocalRotation(panelNode.Rotation());
    node.SetLocalScale(panelNode.WorldScale());

    // Callbacks come last and can override anything set above. Both checks are needed, as a widget
    // may have died or dropped its callback since SetBatch.
    for (const Ref<UIWidget>& widget : _renderListeners)
        if (widget && widget->OnRender) widget->OnRender(*_material);
}

void UIDrawCall::RebuildMaterial() {
    if (_batch.BaseMaterial) {
        // A copy, so that the queue, textures and clipping set here do not reach the widgets' own
        // material.
        _material = _batch.BaseMaterial->Clone();
        if (_batch.CustomShader) _material->SetShader(_batch.CustomShader);
    } else {
        _material = Material::Create(_batch.CustomShader ? _batch.CustomShader : Shader::Find(DefaultShaderName));
    }
    _material->Name = "[Tessel] " + _material->Name;
    for (std::size_t slot = 0; slot < _batch.Textures.size(); ++slot)
        _material->SetTexture(Ids().Textures[slot], _batch.Textures[slot]);
    if (!_batch.BaseMaterial && !_batch.CustomShader) {
        // With three textures only TEXTURES3 is on; with one, or none, all three keywords are off.
        for (std::size_t count = 2; count <= TextureSlots; ++count)
            _material->SetKeyword(Ids().TextureKeywords[count - 2], count == _batch.Textures.size());
    }
    _renderer->SetSharedMaterial(_material);
}

void UIDrawCall::ClipBounds() {
    // The draw call stands on a whole pixel, which may be a little off the panel's own place.
    constexpr float Margin = 2;
    Bounds clipped = _shapeBounds;
    if (const std::optional<Box2> visible = _panel.CumulativeClip()) {
        clipped.Min = glm::max(clipped.Min, Vector3(visible->Min - Margin, clipped.Min.z));
        // The outer maximum keeps the box from turning inside out. For a mesh from 0 to 10 and a
        // view from 100 to 200, both ends become 98, an empty box.
        clipped.Max = glm::max(clipped.Min, glm::min(clipped.Max, Vector3(visible->Max + Margin, clipped.Max.z)));
    }
    if (clipped.Min == _clippedBounds.Min && clipped.Max == _clippedBounds.Max) return;
    _clippedBounds = clipped;
    _mesh->SetLocalBounds(clipped);
}

void UIDrawCall::SetClipping() {
    const bool masked = _panel.GetClipping() == Clipping::TextureMask;
    std::size_t levels = 0;
    // Goes from the panel up through its ancestors, so level 0 is the nearest one that clips.
    // Those without clipping use up no level.
    for (const UIPanel* panel = &_panel; panel && levels < (masked ? 1 : ClipLevels); panel = panel->ParentPanel())
        if (panel->HasClipping()) SetClipRegion(*_material, levels++, _panel, *panel);
    // A panel that clips nothing draws as one clipped by a region that takes in everything. Each set of keywords is a
    // shader program of its own, which costs the software driver a megabyte or more; the region's few sums cost little.
    if (!masked && levels == 0) {
        _material->SetVector(Ids().ClipRange[0], Vector4(0));
        _material->SetVector(Ids().ClipArgs[0], Vector4(HardEdge, HardEdge, 0, 1));
        levels = 1;
    }

    _material->SetKeyword(Ids().MaskKeyword, masked);
    if (masked) _material->SetTexture(Ids().MaskTexture, _panel.ClipTexture);
    // One keyword at most is on: two levels turn on CLIP2 alone, and a mask none. The rest are
    // switched off explicitly, because the material lasts from frame to frame while the levels may
    // change.
    for (std::size_t level = 0; level < ClipLevels; ++level)
        _material->SetKeyword(Ids().ClipKeywords[level], !masked && level + 1 == levels);
}

} // namespace Tarvish
