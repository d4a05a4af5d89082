/*
 * Turns the bytes of a glTF file into a Model in two halves. ParseGltf has tinygltf take the file
 * apart, leaving its pictures encoded and refusing side files from outside the model's folder.
 * Reader then places the scene's nodes, parents first, gives them meshes, materials and bones, and
 * last reads the clips. Meshes, materials and textures are kept by their numbers in the file, so
 * that nodes share them. What is read is mirrored in x on the way, which also turns the triangles'
 * winding, and a fault found on the way is thrown.
 */
#include "engine/render/model/GltfReader.h"

#include "engine/animation/AnimationClip.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/model/GltfAccessor.h"

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <map>
#include <numeric>
#include <stdexcept>

namespace Tarvish {
namespace {

// Used for primitives without a material, and for the file's materials whose `material` extra
// gives none.
constexpr const char* DefaultShader = "Tarvish/Lit";
/// Far deeper than a figure's bones go, and shallow enough that reading a model and making its nodes, each a call a
/// node, stay well within the stack: a file that a bundle brings may chain its nodes as long as its size allows.
constexpr int DeepestNode = 128;

// glTF is right-handed; mirroring x makes it ours while up and forward stay as they are.
Vector3 Mirrored(const Vector3& vector) {
    return {-vector.x, vector.y, vector.z};
}

// Mirroring x keeps a turn about x and reverses those about y and z: a quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707). The constructor takes w first, while glTF
// stores it last.
Quaternion MirroredRotation(const Vector4& xyzw) {
    return glm::normalize(Quaternion(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z));
}

// The right-hand mirror takes our coordinates to the file's and the left-hand one brings the
// result back. An offset of (2, 3, 4) becomes (-2, 3, 4), while the matrix's first diagonal
// element is negated twice and so stays.
Matrix4 Mirrored(const Matrix4& matrix) {
    Matrix4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

/// The vertex data of all the primitives of one mesh, which become its sub-meshes.
struct MeshData {
    // Its size is also the number that the next primitive's first vertex gets, so ReadPrimitive
    // takes it before adding to it.
    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;
    std::vector<Color> Colors;
    std::array<std::vector<Vector2>, Mesh::UvChannels> Uvs;
    // Whole numbers held as floats, which count through the skin's joints and not through the
    // file's nodes.
    std::vector<Vector4> Joints;
    std::vector<Vector4> Weights;
};

// Serves one reading: the file is held by reference and must outlive it, and Read moves the
// finished model out.
class Reader {
public:
    explicit Reader(const tinygltf::Model& file) : _file(file), _nodeIndices(file.nodes.size(), -1) {}

    // Renderers wait until the whole tree is placed, because a skin may name a joint that is
    // placed later than the node it bends. From then on Nodes no longer grows, so the reference
    // handed to ReadRenderer stays good.
    Model Read() {
        _model.Nodes.reserve(_file.nodes.size());
        _model.Clips.reserve(_file.animations.size());
        if (!_file.scenes.empty()) {
            // A file that names no default scene has -1 here and gets its first one. Nodes that
            // the scene does not reach keep -1 in _nodeIndices and are left out of the model.
            for (int root : _file.scenes.at(std::max(_file.defaultScene, 0)).nodes) ReadNode(root, -1);
        }
        for (size_t i = 0; i < _file.nodes.size(); ++i) {
            if (_nodeIndices[i] >= 0 && _file.nodes[i].mesh >= 0)
                ReadRenderer(_file.nodes[i], _model.Nodes[_nodeIndices[i]]);
        }
        for (const tinygltf::Animation& animation : _file.animations) _model.Clips.push_back(ReadClip(animation));
        return std::move(_model);
    }

private:
    // Adds the node before its children, so a parent's index is lower than theirs;
    // Model::BuildUnder needs that order to find the parent already made.
    void ReadNode(int index, int parent, int depth = 0) {
        const tinygltf::Node& source = _file.nodes.at(index);
        // The index is set before the children are read, so a node that is its own descendant is
        // caught here as well as one with two parents.
        if (_nodeIndices[index] >= 0) throw std::runtime_error("the nodes do not form a tree");
        // A root has depth 0, so a chain of 129 nodes is read and one of 130 is refused.
        if (depth > DeepestNode) throw std::runtime_error(Concat("the nodes nest deeper than ", DeepestNode));
        _nodeIndices[index] = static_cast<int>(_model.Nodes.size());
        ModelNode& node = _model.Nodes.emplace_back();
        node.Name = source.name;
        node.Parent = parent;
        ReadTransform(source, node);
        for (int child : source.children) ReadNode(child, _nodeIndices[index], depth + 1);
    }

    // A matrix is split into scale, rotation and position, which cannot hold a shear. Separate
    // values, where the file gives them, are written afterwards and win; what it lacks leaves the
    // node's field as it was.
    static void ReadTransform(const tinygltf::Node& source, ModelNode& node) {
        if (source.matrix.size() == 16) {
            const Matrix4 matrix = Mirrored(Matrix4(glm::make_mat4(source.matrix.data())));
            glm::mat3 axes(matrix);
            for (int i = 0; i < 3; ++i) {
                // A rotation cannot mirror, so a negative determinant goes into the x scale. With
                // axes of (-2, 0, 0), (0, 3, 0) and (0, 0, 4) the determinant is -24, the scale
                // becomes (-2, 3, 4), and dividing by it leaves the unit axes. The determinant is
                // taken at the first axis, before the division changes any.
                node.Scale[i] = glm::length(axes[i]) * (i == 0 && glm::determinant(axes) < 0 ? -1.f : 1.f);
                axes[i] /= node.Scale[i];
            }
            node.Rotation = glm::quat_cast(axes);
            node.Position = matrix[3];
        }
        if (source.translation.size() == 3)
            node.Position = Mirrored(Vector3(glm::make_vec3(source.translation.data())));
        if (source.rotation.size() == 4) node.Rotation = MirroredRotation(glm::make_vec4(source.rotation.data()));
        // Needs no mirroring: a scale lies on the matrix's diagonal, where the two mirrors cancel.
        if (source.scale.size() == 3) node.Scale = glm::make_vec3(source.scale.data());
    }

    void ReadRenderer(const tinygltf::Node& source, ModelNode& node) {
        const tinygltf::Mesh& mesh = _file.meshes.at(source.mesh);
        const tinygltf::Skin* skin = source.skin >= 0 ? &_file.skins.at(source.skin) : nullptr;
        // The skin is part of the key because bone weights and bind poses are stored in the mesh:
        // the same shape on another skin must be a mesh of its own. Nodes without a skin share the
        // one under -1.
        std::shared_ptr<Mesh>& shared = _meshes[{source.mesh, source.skin}];
        if (!shared) shared = ReadMesh(mesh, skin);
        node.Geometry = shared;
        node.Materials.reserve(mesh.primitives.size());
        if (skin) node.Bones.reserve(skin->joints.size());
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            // Primitives without a material have -1 here and so share a single default one. The
            // list gets one entry a primitive, in the order in which ReadMesh makes the
            // sub-meshes.
            std::shared_ptr<Material>& material = _materials[primitive.material];
            if (!material)
                material = primitive.material < 0 ? Material::Create(DefaultShader) : ReadMaterial(primitive.material);
            node.Materials.push_back(material);
        }
        for (int joint : skin ? skin->joints : std::vector<int>()) {
            // Bones keep the order of the skin's joints, since the bone numbers in the vertices
            // count through that list. A joint outside the scene has -1 and no node to follow.
            if (node.Bones.emplace_back(_nodeIndices.at(joint)) < 0)
                throw std::runtime_error("a joint is not in the scene");
        }
    }

    /// Appends a primitive's attribute, filling in for the primitives before it that lacked one.
    template <class T>
    void ReadAttribute(const tinygltf::Primitive& primitive, const std::string& name, size_t firstVertex,
                       std::vector<T>& values, float missing = 0) const {
        // An absent attribute leaves the list short; a later primitive that has it, or Padded at
        // the end, makes up the gap.
        const auto attribute = primitive.attributes.find(name);
        if (attribute == primitive.attributes.end()) return;
        const std::vector<T> read = ReadGltfArray<T>(_file, attribute->second, missing);
        // Brings the list to where this primitive's vertices begin. If a first primitive of 4
        // vertices had no colours and the second has 3, the list gets 4 white ones and then the 3
        // read, 7 in all.
        values.resize(firstVertex, Filler<T>());
        values.insert(values.end(), read.begin(), read.end());
    }

    // Joints and weights are plain vectors and get zeros: weights that add up to nothing, which
    // ReadSkin does not divide by.
    template <class T>
    static T Filler() {
        if constexpr (std::is_same_v<T, Color>)
            return {1, 1, 1, 1};
        else
            return T(0);
    }

    // Lengthens the list in place to one value a vertex. An empty one stays empty, which tells the
    // mesh that no primitive had the attribute.
    template <class T>
    static const std::vector<T>& Padded(std::vector<T>& values, size_t count) {
        if (!values.empty()) values.resize(count, Filler<T>());
        return values;
    }

    // Adds the primitive's vertices to those already in `data` and returns its triangles, numbered
    // through the whole mesh. Positions are read first, though `first` was taken before them, and
    // their growth gives this primitive's vertex count.
    std::vector<int> ReadPrimitive(const tinygltf::Primitive& primitive, MeshData& data) const {
        // A mode of -1 is tinygltf's mark for one that was not set, for which glTF means
        // triangles.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1)
            throw std::runtime_error("only triangle lists are supported");
        const size_t first = data.Positions.size();
        ReadAttribute(primitive, "POSITION", first, data.Positions);
        ReadAttribute(primitive, "NORMAL", first, data.Normals);
        // Colours without an alpha become opaque.
        ReadAttribute(primitive, "COLOR_0", first, data.Colors, 1);
        ReadAttribute(primitive, "JOINTS_0", first, data.Joints);
        ReadAttribute(primitive, "WEIGHTS_0", first, data.Weights);
        for (int channel = 0; channel < Mesh::UvChannels; ++channel)
            ReadAttribute(primitive, "TEXCOORD_" + std::to_string(channel), first, data.Uvs[channel]);

        // Without an index list the vertices are taken as they come, three a triangle: 0, 1, 2,
        // then 3, 4, 5.
        std::vector<float> corners(data.Positions.size() - first);
        const auto vertexCount = static_cast<float>(corners.size());
        std::iota(corners.begin(), corners.end(), 0.f);
        if (primitive.indices >= 0) corners = ReadGltfFloats(_file, primitive.indices, 1);
        // Checked before the numbers are made into integers. Written as what must hold, so that a
        // NaN from an accessor of floats is refused too.
        if (!std::ranges::all_of(corners, [&](float corner) { return corner >= 0 && corner < vertexCount; }))
            throw std::runtime_error("a triangle refers to a missing vertex");
        std::vector<int> indices;
        // Mirroring turns triangles inside out, so the second and third corners change places:
        // corners 0, 1, 2 with `first` at 10 give 10, 12, 11. One or two corners left over at the
        // end are dropped.
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            for (size_t corner : {i, i + 2, i + 1})
                indices.push_back(static_cast<int>(first) + static_cast<int>(corners[corner]));
        }
        return indices;
    }

    /// A mesh's `extras.shadow` names the mesh that its shadow draws instead of it, and `extras.lower_detail` one of
    /// the same sub-meshes that is drawn where it is small, both on the same skin. Of their own extras only the
    /// `lower_detail` is followed: the shadow's, a still coarser shadow for where it is small, and the lower detail's,
    /// a still coarser shape for where it is smaller still, whose own names one for where it is tiny.
    std::shared_ptr<Mesh> ReadMesh(const tinygltf::Mesh& source, const tinygltf::Skin* skin,
                                   bool withCoarser = true) const {
        auto mesh = std::make_shared<Mesh>();
        mesh->Name = source.name;
        // The extra counts by being there; its value is not looked at.
        mesh->BlendsBackwards = source.extras.Has("laid_highest_first");
        MeshData data;
        for (const tinygltf::Primitive& primitive : source.primitives)
            mesh->SetTriangles(ReadPrimitive(primitive, data), mesh->SubMeshCount());

        const size_t count = data.Positions.size();
        // Normals take the same mirroring as positions, since a mirror is its own inverse and
        // transpose.
        for (std::vector<Vector3>* vectors : {&data.Positions, &data.Normals}) {
            for (Vector3& vector : *vectors) vector = Mirrored(vector);
        }
        mesh->SetPositions(data.Positions);
        mesh->SetNormals(Padded(data.Normals, count));
        mesh->SetColors(Padded(data.Colors, count));
        for (int channel = 0; channel < Mesh::UvChannels; ++channel) {
            // glTF counts v down from the top of the picture and we count it up from the bottom:
            // 0.25 becomes 0.75.
            for (Vector2& uv : data.Uvs[channel]) uv.y = 1 - uv.y;
            mesh->SetUvs(channel, Padded(data.Uvs[channel], count));
        }
        if (data.Normals.empty()) mesh->ComputeNormals();
        if (skin) ReadSkin(*skin, data, *mesh);
        // Meshes read through ReadCoarser come with this off. Were it on for them, two meshes that
        // name each other would call ReadMesh without end.
        if (withCoarser) {
            mesh->ShadowShape = ReadCoarser(source, "shadow", skin);
            if (mesh->ShadowShape)
                mesh->ShadowShape->LowerDetail = ReadCoarser(Coarser(source, "shadow"), "lower_detail", skin);
            // Each step names another mesh of the file, so a chain longer than the file's meshes goes round.
            const tinygltf::Mesh* named = &source;
            // Steps down together with `named`: that one goes through the file's meshes, this one
            // through those made from them.
            Mesh* finer = mesh.get();
            for (size_t level = 0; named->extras.Has("lower_detail"); ++level) {
                // In a file of three meshes a chain without repeats has at most two steps. Where A
                // names B and B names A, levels 0 to 2 are read and level 3 throws.
                if (level >= _file.meshes.size()) throw std::runtime_error("a mesh's lower details go round");
                finer->LowerDetail = ReadCoarser(*named, "lower_detail", skin);
                named = &Coarser(*named, "lower_detail");
                finer = finer->LowerDetail.get();
            }
            for (const Mesh* lower = mesh->LowerDetail.get(); lower; lower = lower->LowerDetail.get()) {
                if (lower->SubMeshCount() != mesh->SubMeshCount())
                    throw std::runtime_error("a mesh's lower detail has other sub-meshes");
            }
        }
        return mesh;
    }

    std::shared_ptr<Mesh> ReadCoarser(const tinygltf::Mesh& source, const std::string& key,
                                      const tinygltf::Skin* skin) const {
        if (!source.extras.Has(key)) return nullptr;
        return ReadMesh(Coarser(source, key), skin, false);
    }

    /// The mesh that the extra names, which must be there.
    const tinygltf::Mesh& Coarser(const tinygltf::Mesh& source, const std::string& key) const {
        // tinygltf gives an empty value for a missing key, which is no integer and is refused with
        // the rest. The type is asked first, before the number is taken out.
        const tinygltf::Value& index = source.extras.Get(key);
        if (!index.IsInt() || index.Get<int>() < 0 || index.Get<int>() >= std::ssize(_file.meshes))
            throw std::runtime_error("a mesh's " + key + " is not one of the meshes");
        return _file.meshes[index.Get<int>()];
    }

    // Gives each vertex up to four bones with weights, and each joint the matrix that takes the
    // mesh's space to the joint's own at rest.
    void ReadSkin(const tinygltf::Skin& skin, MeshData& data, Mesh& mesh) const {
        if (skin.joints.empty() || skin.joints.size() > Mesh::MaxBones)
            throw std::runtime_error("a skin must have 1 to " + std::to_string(Mesh::MaxBones) + " joints");
        std::vector<Matrix4> bindPoses;
        if (skin.inverseBindMatrices >= 0) bindPoses = ReadGltfArray<Matrix4>(_file, skin.inverseBindMatrices);
        // Joints without a matrix get the identity, as glTF has it for a skin that gives none, and
        // surplus matrices are cut off, so there is one for each joint.
        bindPoses.resize(skin.joints.size(), Matrix4(1));
        for (Matrix4& pose : bindPoses) pose = Mirrored(pose);

        std::vector<BoneWeights> weights(data.Positions.size());
        // Vertices beyond the shortest of the lists keep the weights that BoneWeights starts with.
        for (size_t vertex = 0; vertex < std::min({weights.size(), data.Joints.size(), data.Weights.size()});
             ++vertex) {
            // Scaled to add up to 1: four weights of 0.5 have a total of 2 and become 0.25 each. A
            // total of zero is left alone, as dividing by it would give NaNs.
            const float total = glm::dot(data.Weights[vertex], Vector4(1));
            if (total > 0) weights[vertex].Weights = data.Weights[vertex] / total;
            for (int i = 0; i < 4; ++i) {
                const float joint = data.Joints[vertex][i];
                // Refuses a NaN as well, and looks at all four joints, even those of no weight.
                // The cast to a byte below counts on Mesh::MaxBones being at most 256.
                if (!(joint >= 0 && joint < static_cast<float>(skin.joints.size())))
                    throw std::runtime_error("a vertex refers to a missing joint");
                weights[vertex].Bones[i] = static_cast<uint8_t>(joint);
            }
        }
        mesh.SetSkin(std::move(weights), std::move(bindPoses));
    }

    // The `material` extra may name one of the engine's own materials, to be used in place of what
    // the file describes. The file's tint and picture are laid over it where they are given.
    std::shared_ptr<Material> ReadMaterial(int index) {
        const tinygltf::Material& source = _file.materials.at(index);
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        const Vector4 tint =
            surface.baseColorFactor.size() == 4 ? Vector4(glm::make_vec4(surface.baseColorFactor.data())) : Vector4(1);
        std::shared_ptr<Material> material;
        if (source.extras.Has("material")) material = Material::Load(source.extras.Get("material").Get<std::string>());
        // With nothing to change, the loaded material itself is handed out. Otherwise it is cloned
        // first, so that this model's tint and picture do not reach others who use it.
        if (material && tint == Vector4(1) && surface.baseColorTexture.index < 0) return material;

        material = material ? material->Clone() : Material::Create(DefaultShader);
        material->Name = source.name;
        if (tint != Vector4(1)) material->SetMainColor({tint.r, tint.g, tint.b, tint.a});
        if (surface.baseColorTexture.index >= 0) material->SetMainTexture(ReadTexture(surface.baseColorTexture.index));
        return material;
    }

    std::shared_ptr<Texture> ReadTexture(int index) {
        // A reference into the map, filled further down, so that materials with the same texture
        // share it; a throw before that leaves it null.
        std::shared_ptr<Texture>& texture = _textures[index];
        if (texture) return texture;
        const tinygltf::Texture& source = _file.textures.at(index);
        const tinygltf::Image& picture = _file.images.at(source.source);
        // The parser kept the picture's bytes as they were in the file (see KeepImageEncoded), so
        // they are decoded here, and for textures in use only.
        std::optional<Image> image =
            Image::Decode({reinterpret_cast<const char*>(picture.image.data()), picture.image.size()});
        if (!image) throw std::runtime_error("the picture '" + picture.name + picture.uri + "' cannot be read");
        // A texture without a sampler gets tinygltf's default one, which repeats and names no
        // filter.
        const tinygltf::Sampler sampler = source.sampler >= 0 ? _file.samplers.at(source.sampler) : tinygltf::Sampler();
        texture = std::make_shared<Texture>(std::move(*image));
        texture->Name = picture.name;
        if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) texture->Sampling.Filter = TextureFilter::Point;
        if (sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE)
            texture->Sampling.Wrap =
                sampler.wrapS == TINYGLTF_TEXTURE_WRAP_REPEAT ? TextureWrap::Repeat : TextureWrap::Mirror;
        return texture;
    }

    template <class T>
    void ReadKeys(const tinygltf::AnimationSampler& sampler, KeyFrames<T>& keys, auto convert) const {
        // Read as four floats whatever the track holds; a position or scale has 0 as its fourth,
        // which `convert` drops.
        const std::vector<Vector4> values = ReadGltfArray<Vector4>(_file, sampler.output);
        keys.Times = ReadGltfFloats(_file, sampler.input, 1);
        keys.Stepped = sampler.interpolation == "STEP";
        // A spline stores each value between two tangents; we join the values with straight lines.
        const size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        keys.Values.clear();
        // Clips are kept as long as their figures stand: room grown by doubling would be held with them.
        keys.Values.reserve(keys.Times.size());
        // The value sits in the middle of its group: for a spline key 2 is at 2 * 3 + 1 = 7,
        // between the tangents at 6 and 8, and otherwise at 2 * 1 + 0 = 2. An output list shorter
        // than the times throws at `at`.
        for (size_t key = 0; key < keys.Times.size(); ++key)
            keys.Values.push_back(convert(values.at(key * stride + stride / 2)));
    }

    // Gathers the channels by the node they move, so that its positions, rotations and scales make
    // one track. The track holds the node's name and not its number.
    std::shared_ptr<AnimationClip> ReadClip(const tinygltf::Animation& source) const {
        auto clip = std::make_shared<AnimationClip>();
        clip->Name = source.name;
        if (source.extras.Has("loop") && source.extras.Get("loop").Get<bool>()) clip->Wrap = WrapMode::Loop;
        std::map<int, AnimationTrack> tracks;
        for (const tinygltf::AnimationChannel& channel : source.channels) {
            const tinygltf::AnimationSampler& sampler = source.samplers.at(channel.sampler);
            AnimationTrack& track = tracks[channel.target_node];
            track.NodeName = _file.nodes.at(channel.target_node).name;
            if (channel.target_path == "translation")
                ReadKeys(sampler, track.Positions, [](const Vector4& value) { return Mirrored(Vector3(value)); });
            else if (channel.target_path == "rotation")
                ReadKeys(sampler, track.Rotations, MirroredRotation);
            else if (channel.target_path == "scale")
                ReadKeys(sampler, track.Scales, [](const Vector4& value) { return Vector3(value); });
        }
        clip->Tracks.reserve(tracks.size());
        for (auto& [node, track] : tracks) {
            // glTF has key times ascend, so the last of a list is its latest, and the clip is as
            // long as the latest of them all.
            for (const std::vector<float>* times :
                 {&track.Positions.Times, &track.Rotations.Times, &track.Scales.Times})
                clip->Length = std::max(clip->Length, times->empty() ? 0 : times->back());
            clip->Tracks.push_back(std::move(track));
        }
        return clip;
    }

    const tinygltf::Model& _file;
    Model _model;
    std::vector<int> _nodeIndices; ///< From the file's numbering to the model's.
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> _meshes;
    std::map<int, std::shared_ptr<Material>> _materials;
    std::map<int, std::shared_ptr<Texture>> _textures;
};

/// Whether a file that the model names lies in its folder, where its parts are kept: a name that leads out of it, as a
/// host's bundle may give one, would read whatever the visitor keeps there, or wait for ever on a pipe.
bool LiesBeside(const std::string& path, const std::filesystem::path& folder) {
    // Both paths are resolved to where they really lead, through links and `..`, before they are
    // compared: a link in the folder that points out of it is judged by its target.
    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    if (error || folder.empty()) return false;
    const std::filesystem::path file = std::filesystem::canonical(path, error);
    if (error || !std::filesystem::is_regular_file(file, error)) return false;
    // Compared part by part: in the folder /a/m the file /a/m/t/x.png becomes t/x.png and passes,
    // while /a/mm/x.png becomes ../mm/x.png and is refused.
    const std::filesystem::path inside = file.lexically_relative(root);
    return !inside.empty() && *inside.begin() != "..";
}

// The callbacks get the folder back through `user_data`, which points at the caller's path: that
// must live until the parser is done. The const taken off here is put back in both lambdas.
tinygltf::FsCallbacks FilesBeside(const std::filesystem::path& folder) {
    return {
        .FileExists = [](const std::string& path,
                         void* folder) { return LiesBeside(path, *static_cast<const std::filesystem::path*>(folder)); },
        .ExpandFilePath = tinygltf::ExpandFilePath,
        .ReadWholeFile =
            [](std::vector<unsigned char>* bytes, std::string* error, const std::string& path, void* folder) {
                if (LiesBeside(path, *static_cast<const std::filesystem::path*>(folder)))
                    return tinygltf::ReadWholeFile(bytes, error, path, nullptr);
                if (error) *error += "the file '" + path + "' does not lie beside the model\n";
                return false;
            },
        .WriteWholeFile = nullptr,
        .user_data = const_cast<std::filesystem::path*>(&folder)};
}

// Takes the place of tinygltf's own decoding, so that parsing just copies the bytes. ReadTexture
// decodes them later.
bool KeepImageEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                      int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

} // namespace

struct ParsedGltf {
    tinygltf::Model File;
};

std::shared_ptr<const ParsedGltf> ParseGltf(std::string_view bytes, const std::filesystem::path& folder) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepImageEncoded, nullptr);
    parser.SetFsCallbacks(FilesBeside(folder));
    auto parsed = std::make_shared<ParsedGltf>();
    std::string error;
    std::string warning;
    const auto size = static_cast<unsigned>(bytes.size());
    // The binary form begins with these four bytes; anything else is read as JSON text.
    const bool read =
        bytes.starts_with("glTF")
            ? parser.LoadBinaryFromMemory(&parsed->File, &error, &warning,
                                          reinterpret_cast<const unsigned char*>(bytes.data()), size, folder)
            : parser.LoadASCIIFromString(&parsed->File, &error, &warning, bytes.data(), size, folder);
    if (!read) throw std::runtime_error(error);
    return parsed;
}

// Leaves `parsed` unchanged, and the model keeps nothing that points into it.
Model ReadGltf(const ParsedGltf& parsed) {
    return Reader(parsed.File).Read();
}

Model ReadGltf(std::string_view bytes, const std::filesystem::path& folder) {
    return ReadGltf(*ParseGltf(bytes, folder));
}

} // namespace Tarvish
