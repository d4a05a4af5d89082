/*
 * Loads each model file once and builds scene nodes from it. Require looks in Loaded by the file's
 * cache key, and for a new file takes the parse that ReadAhead may have begun on the worker pool,
 * or else parses it there and then. BuildUnder turns the model's flat list into nodes with
 * renderers and an animation player. The maps have no lock, so the functions that use them must
 * stay on one thread; the pool's task touches neither.
 */
#include "engine/render/model/Model.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Strings.h"
#include "engine/base/WorkerPool.h"
#include "engine/io/Content.h"
#include "engine/render/AssetLoading.h"
#include "engine/render/Mesh.h"
#include "engine/render/model/GltfReader.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Stage.h"
#include "engine/templates/TemplateBuilder.h"

#include <algorithm>
#include <future>
#include <map>
#include <unordered_set>
#include <utility>

namespace Tarvish {
namespace {

constexpr int BeforeOtherShorthands = -100;

std::optional<std::string> FindFile(std::string_view path) {
    return FindAssetFile(path, {".glb", ".gltf"});
}

// The attribute is added only if the first registration returns true.
const bool registered = RegisterAssetParser<Model>(Model::Require) &&
                        TemplateBuilder::AddAttribute("model", BeforeOtherShorthands,
                                                      [](TemplateBuilder&, Node& node, std::string_view path) {
                                                          Model::Require(path)->BuildUnder(node);
                                                      });

// Needs the nodes of the whole model, since a bone may come after the node it bends.
void AddRenderer(const ModelNode& source, Node& node, const std::vector<Node*>& nodes) {
    MeshRenderer* renderer = nullptr;
    if (source.Bones.empty()) {
        renderer = node.Add<MeshRenderer>();
    } else {
        auto* skinned = node.Add<SkinnedMeshRenderer>();
        for (const int bone : source.Bones) skinned->Bones.emplace_back(nodes[bone]);
        // Parents come before their children in the model, so the lowest index is a joint that
        // lies under none of the others.
        skinned->RootBone = nodes[std::ranges::min(source.Bones)];
        renderer = skinned;
    }
    renderer->SetMesh(source.Geometry);
    renderer->SetMaterials(source.Materials);
}

// Made on first use, so it is ready whenever it is asked for during start-up. An entry is null
// while its model is read, and stays so if that fails.
std::map<std::string, std::shared_ptr<Model>>& Loaded() {
    static std::map<std::string, std::shared_ptr<Model>> loaded;
    return loaded;
}

/// A file being parsed ahead, and the content's layout when it began: one written since is read again.
struct Parse {
    std::future<std::shared_ptr<const ParsedGltf>> Result;
    uint64_t Layout = 0;
};

/// By the files' cache keys.
std::map<std::string, Parse>& Parsing() {
    static std::map<std::string, Parse> parsing;
    return parsing;
}

} // namespace

std::shared_ptr<Model> Model::Require(std::string_view path) {
    const std::optional<std::string> name = FindFile(path);
    if (!name) throw MissingAsset("model", path);
    const std::filesystem::path file = AssetCacheKey(*name);
    // The entry is made before the file is read. A throw leaves it null, and the next call tries
    // again.
    std::shared_ptr<Model>& model = Loaded()[file];
    if (!model) {
        std::future<std::shared_ptr<const ParsedGltf>> parsed;
        if (const auto ahead = Parsing().find(file); ahead != Parsing().end()) {
            // A parse begun at layout 4 is of no use once the layout is 5. It is erased either
            // way, and without it the file is read afresh below.
            if (ahead->second.Layout == Content::Layout()) parsed = std::move(ahead->second.Result);
            Parsing().erase(ahead);
        }
        AtPlace(*name, [&] {
            std::shared_ptr<const ParsedGltf> ahead;
            try {
                // Waits for the worker if it is not done, and throws here what the parse threw
                // there, so that AtPlace covers both ways of reading.
                if (parsed.valid()) ahead = parsed.get();
            } catch (const std::future_error&) {
                // The pool was stopped before it came to it.
            }
            model = std::make_shared<Model>(ahead ? ReadGltf(*ahead)
                                                  : ReadGltf(Content::Read(*name).value(), file.parent_path()));
        });
        model->Name = file.stem();
    }
    return model;
}

void Model::ReadAhead(std::string_view path) {
    const std::optional<std::string> name = FindFile(path);
    if (!name) return;
    const std::filesystem::path file = AssetCacheKey(*name);
    // An entry left null by a failed reading counts as loaded here, so such a file is not parsed
    // ahead again.
    if (Loaded().contains(file) || Parsing().contains(file)) return;
    // The task gets copies of the name and folder, as it may run after this function has returned.
    // A fault in the file stays in the future until Require asks for the result.
    Parsing()[file] = {.Result = WorkerPool::Shared().Run([name = *name, folder = file.parent_path()] {
                           return ParseGltf(Content::Read(name).value_or(""), folder);
                       }),
                       .Layout = Content::Layout()};
}

// The map is emptied first and its old contents waited for. Unlike get, wait does not throw what a
// parse threw.
void Model::DropReadAheads() {
    // Waited for, so that no parse outlives the content it reads.
    for (auto& [file, parse] : std::exchange(Parsing(), {})) parse.Result.wait();
}

// Includes finished parses that Require has not taken yet.
int Model::ReadAheadCount() {
    return static_cast<int>(Parsing().size());
}

int Model::LoadedCount() {
    return static_cast<int>(std::ranges::count_if(Loaded(), [](const auto& entry) { return entry.second != nullptr; }));
}

int Model::LoadedGpuObjects() {
    // One set serves all the calls, so that a mesh shared by nodes can be recognised.
    std::unordered_set<const Mesh*> counted;
    int count = 0;
    for (const auto& [file, model] : Loaded()) {
        if (!model) continue;
        for (const ModelNode& node : model->Nodes)
            if (node.Geometry) count += node.Geometry->GpuObjects(counted);
    }
    return count;
}

std::shared_ptr<Model> Model::Load(std::string_view path) {
    return LoadOrLog(Require, path);
}

bool Model::Exists(std::string_view path) {
    return FindFile(path).has_value();
}

Node* Model::Instantiate(Node* parent) const {
    Node* root = Node::Create(Name, parent);
    BuildUnder(*root);
    return root;
}

// Built on the stage's shelf when first asked for, and kept for later calls.
const Node& Model::Original() const {
    if (!_original) _original = Instantiate(&Stage::Get().Shelf());
    return *_original;
}

// Making the nodes in one pass relies on parents standing before their children in Nodes.
// Renderers follow in a second pass, when the bones they point to exist.
void Model::BuildUnder(Node& root) const {
    std::vector<Node*> nodes;
    for (const ModelNode& source : Nodes) {
        nodes.push_back(Node::Create(source.Name, source.Parent < 0 ? &root : nodes[source.Parent]));
        nodes.back()->SetLocal(source.Position, source.Rotation, source.Scale);
    }
    for (size_t i = 0; i < Nodes.size(); ++i) {
        if (Nodes[i].Geometry) AddRenderer(Nodes[i], *nodes[i], nodes);
    }
    // A model without clips adds no player, and a root that already has one gets the clips added
    // to it.
    for (const std::shared_ptr<AnimationClip>& clip : Clips) root.GetOrAdd<AnimationPlayer>()->AddClip(clip);
}

// Takes the first node with a mesh where either the node or the mesh has the name; an empty name
// fits the first mesh there is.
std::shared_ptr<Mesh> Model::FindMesh(std::string_view name) const {
    const auto found = std::ranges::find_if(Nodes, [&](const ModelNode& node) {
        return node.Geometry && (name.empty() || node.Name == name || node.Geometry->Name == name);
    });
    return found == Nodes.end() ? nullptr : found->Geometry;
}

// The first clip of exactly that name, or null.
std::shared_ptr<AnimationClip> Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &AnimationClip::Name);
    return found == Clips.end() ? nullptr : *found;
}

} // namespace Tarvish
