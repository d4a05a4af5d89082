// Lays the shadows of the props that stand still (structures, landmarks, rocks and the like) on the ground once, as a
// picture of where they fall for each square of the ground that is in view, in place of drawing every prop's mesh a
// second time each frame flattened onto the ground: a built-up island's shadows overlap many times over, and the
// software rasteriser paid for every layer. A prop that moves (a door, a gate, one being placed) draws its own shadow
// until it has stood still for a moment again.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tarvish {

class Material;
class Mesh;
class MeshRenderer;
class Node;
class Renderer;
class Texture;

/// Where the faces of props fall on the ground along the sunlight, as a coverage picture over part of the ground:
/// texel (i, j) stands for the square of `TexelSide` from `Origin + (i, j) * TexelSide`, x and z.
struct GroundShadow {
    static constexpr float TexelSide = 4;

    Vector2 Origin{0};
    Image Coverage;

    /// The faces of a mesh, as `toWorld` places it, that are turned to the sun, flattened onto the ground: these
    /// cover all that a closed model shades, as the props' own shadows draw it.
    static void AddFaces(const Mesh& mesh, const Matrix4& toWorld, std::vector<Vector2>& corners);
    /// The picture of those corners, three a face, over a square of `side` texels from `origin`.
    static GroundShadow Of(const std::vector<Vector2>& corners, Vector2 origin, int side);
    bool Covers(Vector2 ground) const;
    bool IsEmpty() const;
};

class StillShadows : public Component {
    COMPONENT(StillShadows, Component)
public:
    /// How long a prop stands still before its shadow is laid down with the others.
    static constexpr double StillSeconds = 0.5;
    /// The side of a square of the ground whose shadows are laid down together, in one picture. The squares' pictures
    /// do not overlap: each holds what falls on it of the shadows of its own props and of those beside it.
    static constexpr float SquareSide = 1024;
    static constexpr int SquareTexels = static_cast<int>(SquareSide / GroundShadow::TexelSide);
    /// How long a square keeps its picture with none of its props, nor of the squares beside it, in view.
    static constexpr double KeptSeconds = 2;

    /// The props whose shadows are laid down now, of those that cast them.
    int LaidDown() const;
    /// The squares of the ground on which a picture of shadows is drawn, each in two draws at most: where it is wholly
    /// in shadow, and along the shadows' edges.
    int Pictures() const;
    /// How often a square's shadows have been laid down.
    int Redrawn() const { return _redrawn; }

private:
    struct Caster {
        /// Another renderer may come to stand where a destroyed one was.
        Ref<Renderer> Alive;
        const Mesh* Shape = nullptr;
        uint64_t Revision = 0;
        /// The node's place version when `ToWorld` was last found to be its place.
        uint32_t Place = 0;
        Matrix4 ToWorld{1};
        /// The ground that its shadow may reach: the lowest x and z, then the highest.
        Vector4 Reach{0};
        double StillSince = 0;
        std::pair<int, int> Square;
        /// Among its square's, once it has stood still long enough.
        bool InSquare = false;
        /// In the pictures of its square and those beside it, and not drawn by its own renderer.
        bool LaidDown = false;
        int SeenAt = 0;
    };
    struct Square {
        std::vector<Renderer*> Casters;
        /// When a prop of its own or of a square beside it was last in view.
        double SeenAt = 0;
        /// The frame in which one of its props in view last marked the squares about it as seen.
        int MarkedAt = 0;
        /// Its picture leaves out some of its props, which draw their own shadows meanwhile.
        bool Changed = true;
        /// Its picture holds the shadow of something that has moved or gone.
        bool Lost = false;
        /// None while no shadow falls on it.
        Ref<Node> Drawn;
        std::shared_ptr<Material> Look;
    };

    void OnLateUpdate() override;
    /// Each prop draws its own shadow again.
    void OnDisable() override;
    /// Follows a prop that casts, `known` when it was at the same place among the renderers last frame: the one
    /// followed, or none when it casts no still shadow.
    Caster* Follow(MeshRenderer& renderer, Caster* known, double now);
    void Leave(Renderer* renderer, Caster& caster);
    /// Keeps the squares about one, making those that are not there; and marks them changed, or holding a shadow of
    /// something that has moved or gone (`lost`), unless that is none.
    void MarkAround(std::pair<int, int> at, double now, std::optional<bool> lost);
    void Redraw(Square& square);
    /// Whether the pictures of the squares about one hold all that its props cast.
    bool IsSettled(std::pair<int, int> at) const;
    /// The props of the squares about one whose shadows are all in the pictures now leave them to those.
    void LayDownAround(std::pair<int, int> at);
    void Forget(Square& square);

    std::shared_ptr<Material> _shadow;
    /// Where a square's picture is wholly in shadow, which it need not be read for: one for all the squares.
    std::shared_ptr<Material> _inside;
    std::unordered_map<Renderer*, Caster> _casters;
    std::map<std::pair<int, int>, Square> _squares;
    int _frame = 0;
    /// The props followed this frame.
    size_t _followed = 0;
    /// The renderers as they stood last frame, and the prop followed at each place among them: while a place holds
    /// the same renderer, its prop is found without looking it up.
    std::vector<Renderer*> _order;
    std::vector<Caster*> _atPlace;
    int _redrawn = 0;
};

} // namespace Tarvish
