#include "render/shadows/StillShadows.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "world/terrain/TerrainBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace Tarvish {
namespace {

/// As the props' templates name it, so that this is the material that they share.
constexpr const char* PropShadow = "shader: Tarvish/World/PropShadow";
constexpr const char* StillShadow = "Tarvish/World/StillShadow";
constexpr const char* StillShadowInside = "Tarvish/World/StillShadowInside";
constexpr const char* ShadowColor = "_ShadowColor";
/// Towards the light that the sprites were painted in, as the shaders' `ToSun` (world/sun.glsl).
constexpr Vector3 ToSun{-0.6f, 0.8f, 0.03f};
/// The picture is drawn in blocks of so many texels a side, and only those that hold some shadow: those wholly in
/// shadow without reading it, so only the blocks along the shadows' edges read the picture.
constexpr int BlockTexels = 4;

enum class Block : uint8_t { Clear, Edge, Inside };

Vector2 OnGround(Vector3 point) {
    return {point.x - ToSun.x * point.y / ToSun.y, point.z - ToSun.z * point.y / ToSun.y};
}

bool CastsPropShadow(const Renderer& renderer, const Material* shadow) {
    const auto& materials = renderer.Materials();
    return std::ranges::any_of(materials, [&](const auto& material) { return material.get() == shadow; });
}

/// Where the corners of its box fall on the ground, along the sunlight.
Vector4 ReachOf(const Renderer& renderer) {
    const Bounds box = renderer.WorldBounds();
    Vector2 low = OnGround(box.Min), high = low;
    for (int corner = 1; corner < 8; ++corner) {
        const Vector2 point = OnGround({corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y,
                                        corner & 4 ? box.Max.z : box.Min.z});
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high};
}

std::pair<int, int> SquareOf(const Renderer& renderer) {
    const Vector3 middle = renderer.WorldBounds().Center();
    return {static_cast<int>(std::floor(middle.x / StillShadows::SquareSide)),
            static_cast<int>(std::floor(middle.z / StillShadows::SquareSide))};
}

/// Sets each texel whose middle lies in the triangle, a row at a time.
void Fill(Image& coverage, Vector2 origin, Vector2 a, Vector2 b, Vector2 c) {
    const auto texel = [&](Vector2 point) { return (point - origin) / GroundShadow::TexelSide - 0.5f; };
    const std::array<Vector2, 3> corners{texel(a), texel(b), texel(c)};
    if (std::max({corners[0].x, corners[1].x, corners[2].x}) < 0 ||
        std::min({corners[0].x, corners[1].x, corners[2].x}) > static_cast<float>(coverage.Width()))
        return;
    const float low = std::min({corners[0].y, corners[1].y, corners[2].y});
    const float high = std::max({corners[0].y, corners[1].y, corners[2].y});
    const int bottom = std::max(0, static_cast<int>(std::ceil(low)));
    const int top = std::min(coverage.Height() - 1, static_cast<int>(std::floor(high)));
    for (int y = bottom; y <= top; ++y) {
        const auto row = static_cast<float>(y);
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        for (int edge = 0; edge < 3; ++edge) {
            const Vector2 from = corners[edge], to = corners[(edge + 1) % 3];
            if ((row < from.y && row < to.y) || (row > from.y && row > to.y)) continue;
            const float x = from.y == to.y ? from.x : from.x + (to.x - from.x) * (row - from.y) / (to.y - from.y);
            left = std::min({left, x, from.y == to.y ? to.x : x});
            right = std::max({right, x, from.y == to.y ? to.x : x});
        }
        const int first = std::max(0, static_cast<int>(std::ceil(left)));
        const int last = std::min(coverage.Width() - 1, static_cast<int>(std::floor(right)));
        if (first <= last) std::fill(coverage.Row(y) + first, coverage.Row(y) + last + 1, uint8_t{255});
    }
}

/// What the block's pixels read of the picture: each blends the texels about it, so those beside the block count too.
Block KindOf(const Image& coverage, int blockX, int blockY) {
    const int x0 = std::max(0, blockX * BlockTexels - 1), y0 = std::max(0, blockY * BlockTexels - 1);
    const int x1 = std::min((blockX + 1) * BlockTexels + 1, coverage.Width());
    const int y1 = std::min((blockY + 1) * BlockTexels + 1, coverage.Height());
    bool any = false, all = true;
    for (int y = y0; y < y1; ++y) {
        for (const uint8_t* texel = coverage.Row(y) + x0; texel != coverage.Row(y) + x1; ++texel) {
            any = any || *texel != 0;
            all = all && *texel == 255;
        }
    }
    return all ? Block::Inside : any ? Block::Edge : Block::Clear;
}

/// A run of blocks of one kind, in blocks: from `X0` up to `X1` and from `Y0` up to `Y1`.
struct BlockRun {
    int X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;
    Block Kind = Block::Clear;
};

/// The blocks that hold shadow as few rectangles: the runs along each row, each joined to the one of the row before
/// when they span the same columns. The driver pays for every triangle, and the rasteriser for every pixel.
std::vector<BlockRun> RunsOf(const Image& coverage) {
    const int columns = (coverage.Width() + BlockTexels - 1) / BlockTexels;
    const int rows = (coverage.Height() + BlockTexels - 1) / BlockTexels;
    std::vector<BlockRun> runs, open, next;
    std::vector<Block> kinds(columns);
    for (int blockY = 0; blockY < rows; ++blockY) {
        for (int blockX = 0; blockX < columns; ++blockX) kinds[blockX] = KindOf(coverage, blockX, blockY);
        next.clear();
        for (int blockX = 0; blockX < columns; ++blockX) {
            if (kinds[blockX] == Block::Clear) continue;
            const int first = blockX;
            while (blockX + 1 < columns && kinds[blockX + 1] == kinds[first]) ++blockX;
            BlockRun run{.X0 = first, .X1 = blockX + 1, .Y0 = blockY, .Y1 = blockY + 1, .Kind = kinds[first]};
            const auto above = std::ranges::find_if(open, [&](const BlockRun& other) {
                return other.X0 == run.X0 && other.X1 == run.X1 && other.Kind == run.Kind;
            });
            if (above != open.end()) {
                run.Y0 = above->Y0;
                above->Kind = Block::Clear;
            }
            next.push_back(run);
        }
        for (const BlockRun& ended : open)
            if (ended.Kind != Block::Clear) runs.push_back(ended);
        std::swap(open, next);
    }
    runs.insert(runs.end(), open.begin(), open.end());
    return runs;
}

/// Quads over the rectangles of blocks that hold some shadow, a sub-mesh for each kind that there is: the blocks wholly
/// in shadow, then those along its edges.
std::pair<std::shared_ptr<Mesh>, std::vector<Block>> BlocksOf(const GroundShadow& shadow) {
    const Image& coverage = shadow.Coverage;
    const Vector2 size(static_cast<float>(coverage.Width()), static_cast<float>(coverage.Height()));
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::map<Block, std::vector<int>> indices;
    const auto corner = [&](int x, int y) {
        const Vector2 texel(static_cast<float>(std::min(x * BlockTexels, coverage.Width())),
                            static_cast<float>(std::min(y * BlockTexels, coverage.Height())));
        const Vector2 ground = shadow.Origin + texel * GroundShadow::TexelSide;
        positions.emplace_back(ground.x, 0, ground.y);
        uvs.push_back(texel / size);
    };
    for (const BlockRun& run : RunsOf(coverage)) {
        const int first = static_cast<int>(positions.size());
        corner(run.X0, run.Y0);
        corner(run.X1, run.Y0);
        corner(run.X1, run.Y1);
        corner(run.X0, run.Y1);
        indices[run.Kind].insert(indices[run.Kind].end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->Name = "still shadows";
    mesh->SetPositions(positions);
    mesh->SetUvs(0, uvs);
    std::vector<Block> kinds;
    for (const Block kind : {Block::Inside, Block::Edge}) {
        if (!indices.contains(kind)) continue;
        mesh->SetTriangles(indices[kind], static_cast<int>(kinds.size()));
        kinds.push_back(kind);
    }
    return {mesh, kinds};
}

} // namespace

void GroundShadow::AddFaces(const Mesh& mesh, const Matrix4& toWorld, std::vector<Vector2>& corners) {
    std::vector<Vector2> flattened;
    flattened.reserve(mesh.Positions().size());
    for (const Vector3& position : mesh.Positions()) flattened.push_back(OnGround(TransformPoint(toWorld, position)));
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<int>& indices = mesh.Triangles(subMesh);
        for (size_t first = 0; first + 2 < indices.size(); first += 3) {
            const Vector2 a = flattened[indices[first]], b = flattened[indices[first + 1]],
                          c = flattened[indices[first + 2]];
            // Front faces wind clockwise, seen from above as the camera sees the ground; those wound the other way
            // are turned from the sun, and the props' shadows cull them.
            if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0) corners.insert(corners.end(), {a, b, c});
        }
    }
}

GroundShadow GroundShadow::Of(const std::vector<Vector2>& corners, Vector2 origin, int side) {
    GroundShadow shadow{.Origin = origin, .Coverage = Image(side, side, Image::Format::Coverage)};
    for (size_t first = 0; first + 2 < corners.size(); first += 3)
        Fill(shadow.Coverage, origin, corners[first], corners[first + 1], corners[first + 2]);
    return shadow;
}

bool GroundShadow::IsEmpty() const {
    for (int y = 0; y < Coverage.Height(); ++y) {
        const uint8_t* row = Coverage.Row(y);
        if (std::any_of(row, row + Coverage.Width(), [](uint8_t texel) { return texel != 0; })) return false;
    }
    return true;
}

bool GroundShadow::Covers(Vector2 ground) const {
    const Vector2 texel = glm::floor((ground - Origin) / TexelSide);
    if (texel.x < 0 || texel.y < 0 || texel.x >= static_cast<float>(Coverage.Width()) ||
        texel.y >= static_cast<float>(Coverage.Height()))
        return false;
    return Coverage.Row(static_cast<int>(texel.y))[static_cast<int>(texel.x)] != 0;
}

DEFINE_COMPONENT(StillShadows);

int StillShadows::LaidDown() const {
    return static_cast<int>(std::ranges::count_if(_casters, [](const auto& entry) { return entry.second.LaidDown; }));
}

int StillShadows::Pictures() const {
    return static_cast<int>(
        std::ranges::count_if(_squares, [](const auto& entry) { return entry.second.Drawn.Get() != nullptr; }));
}

void StillShadows::OnLateUpdate() {
    // While the land is still being laid the props draw their own shadows: a square laid meanwhile would only hold
    // back the island's first frame.
    if (TerrainBase::HasInstance() && !TerrainBase::Instance()->IsReady()) return;
    if (!_shadow) _shadow = Material::Load(PropShadow);
    if (!_shadow) return;
    if (!_inside) _inside = Material::Create(StillShadowInside);
    ++_frame;
    const double now = Time::Now();
    _followed = 0;
    const std::vector<Renderer*>& all = Renderer::All();
    _order.resize(all.size(), nullptr);
    _atPlace.resize(all.size(), nullptr);
    for (size_t place = 0; place < all.size(); ++place) {
        Renderer* renderer = all[place];
        Caster*& known = _atPlace[place];
        // Another renderer where it was, or another object of the same address.
        if (std::exchange(_order[place], renderer) != renderer || (known && known->Alive.Get() != renderer))
            known = nullptr;
        if (!CastsPropShadow(*renderer, _shadow.get())) continue;
        auto* meshRenderer = known ? static_cast<MeshRenderer*>(renderer) : dynamic_cast<MeshRenderer*>(renderer);
        if (meshRenderer) known = Follow(*meshRenderer, known, now);
    }
    // Those disabled or gone since: there are some only when fewer were followed than are known.
    if (_followed != _casters.size()) {
        for (auto entry = _casters.begin(); entry != _casters.end();) {
            if (entry->second.SeenAt == _frame) {
                ++entry;
                continue;
            }
            if (entry->second.InSquare) Leave(entry->first, entry->second);
            entry = _casters.erase(entry);
        }
        // The places' props are looked up again.
        _order.clear();
        _atPlace.clear();
    }
    const Color color = _shadow->GetColor(ShadowColor);
    if (_inside->GetColor(ShadowColor) != color) _inside->SetColor(ShadowColor, color);
    Square* next = nullptr;
    for (auto entry = _squares.begin(); entry != _squares.end();) {
        Square& square = entry->second;
        if (now - square.SeenAt > KeptSeconds) {
            Forget(square);
            entry = _squares.erase(entry);
            continue;
        }
        if (square.Look && square.Look->GetColor(ShadowColor) != color) square.Look->SetColor(ShadowColor, color);
        // A shadow left behind by what moved or went is mended before one that is drawn by its own prop meanwhile.
        if (square.Lost ? !next || !next->Lost : square.Changed && !next) next = &square;
        ++entry;
    }
    // One a frame, since laying a square's shadows down takes a few milliseconds.
    if (next) Redraw(*next);
}

StillShadows::Caster* StillShadows::Follow(MeshRenderer& renderer, Caster* known, double now) {
    const std::shared_ptr<Mesh>& mesh = renderer.GetMesh();
    if (!mesh || mesh->IsSkinned()) return nullptr;
    Caster& caster = known ? *known : _casters[&renderer];
    if (caster.Alive.Get() != &renderer) {
        if (caster.InSquare) Leave(&renderer, caster);
        caster = {.Alive = &renderer};
    }
    caster.SeenAt = _frame;
    ++_followed;
    // The place's version tells cheaply that the node has not moved; one that was only set again where it stood has
    // not moved either.
    const Node& node = *renderer.GetNode();
    const bool placed = caster.Place == node.PlaceVersion();
    caster.Place = node.PlaceVersion();
    if (caster.Shape != mesh.get() || caster.Revision != mesh->Revision() ||
        (!placed && caster.ToWorld != node.LocalToWorld())) {
        if (caster.InSquare) Leave(&renderer, caster);
        caster.Shape = mesh.get();
        caster.Revision = mesh->Revision();
        caster.ToWorld = node.LocalToWorld();
        caster.StillSince = now;
    }
    const bool visible = renderer.IsVisible();
    if (!caster.InSquare && now - caster.StillSince >= StillSeconds) {
        const auto at = SquareOf(renderer);
        // A square out of view is laid down again only once one of its props comes into view.
        if (_squares.contains(at) || visible) {
            _squares[at].Casters.push_back(&renderer);
            caster.Square = at;
            caster.Reach = ReachOf(renderer);
            caster.InSquare = true;
            MarkAround(at, now, false);
        }
    }
    if (!caster.InSquare) return &caster;
    if (caster.LaidDown) renderer.DrawnElsewhere = _shadow.get();
    // Its shadow may fall into the squares beside its own, which must then be laid down too: once a frame for all the
    // props of a square.
    if (!visible) return &caster;
    Square& home = _squares[caster.Square];
    if (std::exchange(home.MarkedAt, _frame) != _frame) MarkAround(caster.Square, now, std::nullopt);
    return &caster;
}

void StillShadows::MarkAround(std::pair<int, int> at, double now, std::optional<bool> lost) {
    for (int x = at.first - 1; x <= at.first + 1; ++x) {
        for (int z = at.second - 1; z <= at.second + 1; ++z) {
            const auto [found, made] = _squares.try_emplace({x, z});
            Square& square = found->second;
            square.SeenAt = std::max(square.SeenAt, now);
            if (made || !lost) continue;
            (*lost ? square.Lost : square.Changed) = true;
        }
    }
}

void StillShadows::Leave(Renderer* renderer, Caster& caster) {
    Square& square = _squares[caster.Square];
    std::erase(square.Casters, renderer);
    if (caster.LaidDown && caster.Alive) renderer->DrawnElsewhere = nullptr;
    // The squares beside it may hold its shadow too, laid down or not.
    MarkAround(caster.Square, square.SeenAt, true);
    caster.InSquare = caster.LaidDown = false;
}

void StillShadows::Redraw(Square& square) {
    const auto at = std::ranges::find_if(_squares, [&](const auto& entry) { return &entry.second == &square; })->first;
    const Vector2 origin = Vector2(static_cast<float>(at.first), static_cast<float>(at.second)) * SquareSide;
    std::vector<Vector2> corners;
    for (int x = at.first - 1; x <= at.first + 1; ++x) {
        for (int z = at.second - 1; z <= at.second + 1; ++z) {
            const auto around = _squares.find({x, z});
            if (around == _squares.end()) continue;
            for (Renderer* renderer : around->second.Casters) {
                const Caster& caster = _casters.at(renderer);
                const bool reaches = caster.Reach.z >= origin.x && caster.Reach.x <= origin.x + SquareSide &&
                                     caster.Reach.w >= origin.y && caster.Reach.y <= origin.y + SquareSide;
                if (reaches) GroundShadow::AddFaces(*caster.Shape, caster.ToWorld, corners);
            }
        }
    }
    GroundShadow shadow = GroundShadow::Of(corners, origin, SquareTexels);
    square.Changed = square.Lost = false;
    ++_redrawn;
    LayDownAround(at);
    if (shadow.IsEmpty()) {
        if (Node* drawn = square.Drawn) drawn->Destroy();
        square.Drawn = nullptr;
        return;
    }
    if (!square.Drawn) {
        square.Drawn = Node::Create("Still shadows", GetNode());
        square.Drawn->Layer = LayerNamed("Prop");
        square.Look = Material::Create(StillShadow);
        square.Look->SetColor(ShadowColor, _shadow->GetColor(ShadowColor));
    }
    auto* drawn = square.Drawn->GetOrAdd<MeshRenderer>();
    drawn->CastsShadow = false;
    const auto [blocks, kinds] = BlocksOf(shadow);
    drawn->SetMesh(blocks);
    square.Look->SetMainTexture(
        std::make_shared<Texture>(std::move(shadow.Coverage), TextureSampling{.Filter = TextureFilter::Linear}));
    std::vector<std::shared_ptr<Material>> looks;
    for (const Block kind : kinds) looks.push_back(kind == Block::Inside ? _inside : square.Look);
    drawn->SetMaterials(looks);
}

bool StillShadows::IsSettled(std::pair<int, int> at) const {
    for (int x = at.first - 1; x <= at.first + 1; ++x) {
        for (int z = at.second - 1; z <= at.second + 1; ++z) {
            const auto found = _squares.find({x, z});
            if (found == _squares.end() || found->second.Changed || found->second.Lost) return false;
        }
    }
    return true;
}

void StillShadows::LayDownAround(std::pair<int, int> at) {
    for (int x = at.first - 1; x <= at.first + 1; ++x) {
        for (int z = at.second - 1; z <= at.second + 1; ++z) {
            const auto around = _squares.find({x, z});
            if (around == _squares.end() || !IsSettled(around->first)) continue;
            for (Renderer* renderer : around->second.Casters) {
                _casters.at(renderer).LaidDown = true;
                renderer->DrawnElsewhere = _shadow.get();
            }
        }
    }
}

void StillShadows::Forget(Square& square) {
    for (Renderer* renderer : square.Casters) {
        Caster& caster = _casters.at(renderer);
        if (caster.LaidDown) renderer->DrawnElsewhere = nullptr;
        caster.InSquare = caster.LaidDown = false;
    }
    if (Node* drawn = square.Drawn) drawn->Destroy();
}

void StillShadows::OnDisable() {
    for (auto& [renderer, caster] : _casters) {
        if (Renderer* alive = caster.Alive; alive && caster.LaidDown) alive->DrawnElsewhere = nullptr;
    }
    for (auto& [at, square] : _squares) {
        if (Node* drawn = square.Drawn) drawn->Destroy();
    }
    _casters.clear();
    _squares.clear();
    _order.clear();
    _atPlace.clear();
}

} // namespace Tarvish
