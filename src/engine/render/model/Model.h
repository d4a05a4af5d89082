// A glTF file, read once: a tree of nodes with their meshes, materials and skins, and animation clips.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

struct AnimationClip;
class Material;
class Mesh;
class Node;

struct ModelNode {
    std::string Name;
    int Parent = -1; ///< Always an earlier node, or -1.
    Vector3 Position{0};
    Quaternion Rotation{1, 0, 0, 0};
    Vector3 Scale{1};
    std::shared_ptr<Mesh> Geometry;
    std::vector<std::shared_ptr<Material>> Materials;
    std::vector<int> Bones;
};

class Model {
public:
    /// A .glb or .gltf of the content, whatever extension is written; one instance is shared by all who load it.
    /// Logs an error and returns null when it is missing or faulty.
    static std::shared_ptr<Model> Load(std::string_view path);
    /// As Load, but throws.
    static std::shared_ptr<Model> Require(std::string_view path);
    static bool Exists(std::string_view path);
    /// Starts parsing the file on the worker pool, so that the first Load of it only makes the model; a file that is
    /// loaded already, or missing, is left alone.
    static void ReadAhead(std::string_view path);
    /// Lets go of the files parsed ahead that nobody has loaded: a parsed file holds several times what its model
    /// does. A later load of one parses it then.
    static void DropReadAheads();
    /// The files parsed ahead, or being parsed, that wait for their first load.
    static int ReadAheadCount();
    /// How many files have been read into models, which are kept for as long as the program runs.
    static int LoadedCount();
    /// The GL objects that the meshes of those models hold, each made when the mesh is first drawn.
    static int LoadedGpuObjects();

    /// A new node named after the file, holding what BuildUnder makes.
    Node* Instantiate(Node* parent = nullptr) const;
    /// A sleeping instance, to look at or to clone.
    const Node& Original() const;
    /// Makes the file's nodes below `root`, on its layer, each mesh with a MeshRenderer or a SkinnedMeshRenderer.
    /// When the file has clips they are added to the root's AnimationPlayer, which is made if need be.
    /// In a template, `<Node model="models/x">` does this.
    void BuildUnder(Node& root) const;

    /// By the name of the mesh or of its node; the first mesh for an empty name. Null when there is none.
    std::shared_ptr<Mesh> FindMesh(std::string_view name) const;
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;

    std::string Name;
    std::vector<ModelNode> Nodes;
    std::vector<std::shared_ptr<AnimationClip>> Clips;

private:
    mutable Ref<Node> _original;
};

} // namespace Tarvish
