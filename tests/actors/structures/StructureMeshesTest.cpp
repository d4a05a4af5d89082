#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <regex>

namespace Tarvish {
namespace {

/// Meshes that show their foot: a building's inside is shaded by the inner faces of its box, so its floor is seen
/// from above, and a catapult's arm tilts as it throws.
constexpr std::array<std::string_view, 2> ShowingTheirFoot{"structures/Prop/module/roof/module_indoor_mask",
                                                           "structures/Prop/facility/defence/turret_catapult_01_arm"};
/// Below this a triangle covers no pixel, and a height is on the model's foot.
constexpr float Tiny = 1e-3f;

std::vector<std::string> StructureMeshes() {
    std::vector<std::string> names;
    for (std::string name : Content::List("structures/Prop", ".glb")) {
        name.resize(name.size() - std::string_view(".glb").size());
        if (!name.ends_with("_clips")) names.push_back(name);
    }
    return names;
}

struct Triangle {
    std::array<Vector3, 3> Corners;
    Vector3 Normal;
    Color Paint;

    Vector3 Middle() const { return (Corners[0] + Corners[1] + Corners[2]) / 3.0f; }
    /// A point in the triangle's plane lies inside it.
    bool Holds(const Vector3& point) const {
        for (int i = 0; i < 3; ++i) {
            const Vector3 edge = Corners[(i + 1) % 3] - Corners[i];
            if (glm::dot(glm::cross(edge, point - Corners[i]), Normal) < -Tiny) return false;
        }
        return true;
    }
    bool HasCorner(const Vector3& point) const {
        return std::ranges::any_of(Corners, [&](const Vector3& corner) { return glm::distance(corner, point) < Tiny; });
    }
    /// Turned round in the same plane and paint.
    bool Faces(const Triangle& other) const {
        return glm::dot(Normal, other.Normal) < -0.99f && Paint == other.Paint &&
               std::abs(glm::dot(Normal, other.Corners[0] - Corners[0])) < Tiny;
    }
};

/// The same face turned round, in the same paint, however the two are cut into triangles: every corner is one of
/// theirs, and the middle lies in one of them.
bool Doubled(const Triangle& face, const std::vector<Triangle>& faces) {
    std::vector<const Triangle*> facing;
    for (const Triangle& other : faces)
        if (other.Faces(face)) facing.push_back(&other);
    return std::ranges::all_of(face.Corners,
                               [&](const Vector3& corner) {
                                   return std::ranges::any_of(
                                       facing, [&](const Triangle* other) { return other->HasCorner(corner); });
                               }) &&
           std::ranges::any_of(facing, [&](const Triangle* other) { return other->Holds(face.Middle()); });
}

/// What is wrong with a mesh that every camera sees from above and that casts its shadow by its faces turned to the
/// sun: faces that cover no pixel, faces on the ground looking down, and a roof's faces doubled the other way round
/// in the same paint, which are only drawn again behind the near side and lay the widest shadows twice. (Where two
/// pieces touch, such faces are hidden too, but a wall that fades to half shows them.)
std::string UnseenFaces(std::string_view name, const Mesh& mesh) {
    const auto& positions = mesh.Positions();
    const auto& colors = mesh.Colors();
    const bool isRoof = name.starts_with("structures/Prop/module/roof/roof_");
    const bool showsItsFoot = std::ranges::find(ShowingTheirFoot, name) != ShowingTheirFoot.end();
    std::vector<Triangle> faces;
    int empty = 0, onGround = 0, doubled = 0;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<int>& indices = mesh.Triangles(subMesh);
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::array corners{positions[indices[i]], positions[indices[i + 1]], positions[indices[i + 2]]};
            const Vector3 across = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
            if (glm::length(across) < Tiny) {
                ++empty;
                continue;
            }
            const Triangle face{corners, glm::normalize(across), colors.empty() ? Color{} : colors[indices[i]]};
            const bool onFoot = std::ranges::all_of(corners, [](const Vector3& p) { return p.y < Tiny; });
            if (onFoot && face.Normal.y < -0.99f && !showsItsFoot) ++onGround;
            if (isRoof && Doubled(face, faces)) ++doubled;
            faces.push_back(face);
        }
    }
    if (empty + onGround + doubled == 0) return "";
    return std::string(name) + ": " + std::to_string(empty) + " without area, " + std::to_string(onGround) +
           " on the ground looking down, " + std::to_string(doubled) + " doubled the other way round\n";
}

TEST(StructureMeshes, SendNoFaceThatNoCameraSees) {
    const std::vector<std::string> names = StructureMeshes();
    ASSERT_GT(names.size(), 100u) << "the structures' meshes are baked";
    std::string found;
    for (const std::string& name : names) {
        const std::shared_ptr<Mesh> mesh = Mesh::Load(name);
        ASSERT_TRUE(mesh) << name;
        found += UnseenFaces(name, *mesh);
    }
    EXPECT_EQ(found, "");
}

// Every camera looks down on a structure, so what lies higher covers what lies under it: drawn first, it has the
// rasteriser turn the pixels under it away by their depth rather than shade them twice. A site drew its rim's slab
// whole and then its lighter middle over it.
TEST(StructureMeshes, LayWhatLiesHigherFirst) {
    std::string found;
    for (const std::string& name : StructureMeshes()) {
        if (std::ranges::find(ShowingTheirFoot, name) != ShowingTheirFoot.end()) continue;
        const std::shared_ptr<Mesh> mesh = Mesh::Load(name);
        ASSERT_TRUE(mesh) << name;
        const auto& positions = mesh->Positions();
        float lastHeight = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i + 2 < mesh->Triangles(0).size(); i += 3) {
            const std::vector<int>& indices = mesh->Triangles(0);
            const std::array corners{positions[indices[i]], positions[indices[i + 1]], positions[indices[i + 2]]};
            const Vector3 across = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
            // A level face that looks up, which no level face before it may lie under.
            const float height = corners[0].y;
            const bool level = std::abs(corners[1].y - height) < Tiny && std::abs(corners[2].y - height) < Tiny;
            if (glm::length(across) < Tiny || !level || across.y <= 0) continue;
            if (height > lastHeight + Tiny) {
                found += Concat(name, ": a face at ", height, " after one at ", lastHeight, "\n");
                break;
            }
            lastHeight = height;
        }
    }
    EXPECT_EQ(found, "");
}

// A house's floors and the fields stood as raised plates, which hid the feet of whoever stood on them and the foot of
// what grows there; what one walks across now lies all but flush with the ground it is laid on.
TEST(StructureMeshes, WhatOneWalksOnHidesNoFeet) {
    const std::pair<std::string_view, float> underfoot[] = {{"module/tile/tile_plank_1f", 4},
                                                            {"module/tile/tile_stone_1f", 4},
                                                            // The soil, and the low frame round it.
                                                            {"farming/field_small", 10},
                                                            {"farming/field_large", 10}};
    for (const auto& [name, highest] : underfoot) {
        const std::shared_ptr<Mesh> mesh = Mesh::Load(Concat("structures/Prop/", name));
        ASSERT_TRUE(mesh) << name;
        float top = 0;
        for (const Vector3& corner : mesh->Positions()) top = std::max(top, corner.y);
        EXPECT_LE(top, highest + Tiny) << name;
        EXPECT_GT(top, 0) << name;
    }
}

/// The top of what a resting player sits on: a chair's seat, a log by the fire.
constexpr float SeatLow = 38, SeatHigh = 56;

// A campfire's rests sat the player on the air beside it: each spot has a log under it now.
TEST(StructureMeshes, AFiresRestingSpotsHaveSomethingToSitOn) {
    for (const std::string_view name : {"Prop/facility/campfire", "Prop/facility/campfire_burning"}) {
        const std::string model = Content::Read(Concat("Models/", name, ".xml")).value_or("");
        const std::shared_ptr<Mesh> mesh = Mesh::Load(Concat("structures/", name));
        ASSERT_TRUE(mesh) << name;
        const std::regex spot(R"re(name="Attachment_Player_Rest_\d+" position="(\S+) (\S+) (\S+)")re");
        int spots = 0;
        for (auto found = std::sregex_iterator(model.begin(), model.end(), spot); found != std::sregex_iterator();
             ++found, ++spots) {
            const Vector2 at(std::stof((*found)[1]), std::stof((*found)[3]));
            // Corners at a seat's height close behind or before the spot, on its left and on its right.
            const auto side = [&](float sign) {
                return std::ranges::any_of(mesh->Positions(), [&](const Vector3& corner) {
                    return corner.y >= SeatLow && corner.y <= SeatHigh && std::abs(corner.z - at.y) < 40 &&
                           (corner.x - at.x) * sign > 0;
                });
            };
            EXPECT_TRUE(side(-1) && side(1)) << name << " at " << at.x << ", " << at.y;
        }
        EXPECT_EQ(spots, 2) << name;
    }
}

} // namespace
} // namespace Tarvish
