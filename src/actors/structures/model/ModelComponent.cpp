/*
 * Keeps a tree of named categories holding prefab models that are addressed by key. A load creates
 * or reuses a Model, requests its prefab and returns a handle at once; values set on the handle
 * are stored and applied when the object arrives. A model's look combines its own values with
 * those of the nodes above it, so changing a node's look re-applies it to the models below. Load
 * and unload notices climb from the model's node to the root, and a node raises LoadCompleted when
 * nothing beneath it is pending.
 */
#include "actors/structures/model/ModelComponent.h"

#include "actors/structures/ArtifactUtil.h"
#include "app/assets/Asset.h"
#include "app/assets/AssetBundleManager.h"
#include "data/structures/ArtifactModels.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/math/Scalar.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "render/materials/RendererProxy.h"
#include "render/shadows/PlaneShadowManager.h"

#include <cstdlib>
#include <stdexcept>

namespace Tarvish {
namespace {

bool HasAsset() {
    return AssetBundleManager::HasInstance() || AssetBundleManager::Exist();
}

// Being [[noreturn]], it lets the overrides that must return a value end without a return
// statement.
[[noreturn]] void NotOnANode(const char* operation) {
    throw std::logic_error(Concat(operation, " is not implemented on a category of models"));
}

} // namespace

// ---- Model ----

ModelComponent::Model& ModelComponent::InvalidModel() {
    // It has no Key, so IsNull() is true, which tells it from a real model, and its state stays
    // None, so GetObject() gives null.
    static Model invalid;
    return invalid;
}

ModelComponent::Model::~Model() {
    if (_object) _object->Destroy();
}

// Null until the load has succeeded. The Apply methods rely on this: before arrival they do
// nothing, and Refresh replays the stored values later.
Node* ModelComponent::Model::GetObject() const {
    return State == LoadState::Success ? _object.Get() : nullptr;
}

ModelComponent::IModel& ModelComponent::Model::SetActive(bool active) {
    _isActive = active;
    ApplyVisible();
    return *this;
}

ModelComponent::IModel& ModelComponent::Model::SetPosition(Vector3 position) {
    _position = position;
    ApplyTransform();
    return *this;
}

ModelComponent::IModel& ModelComponent::Model::SetScale(Vector3 scale) {
    _scale = scale;
    ApplyTransform();
    return *this;
}

ModelComponent::IModel& ModelComponent::Model::SetAngle(Vector3 degrees) {
    _angle = degrees;
    ApplyTransform();
    return *this;
}

ModelComponent::IModel& ModelComponent::Model::SetColor(Color color) {
    _color = color;
    ApplyLook();
    return *this;
}

ModelComponent::IModel& ModelComponent::Model::SetDamaged(float amount) {
    _damaged = amount;
    ApplyLook();
    return *this;
}

ModelComponent::IModel& ModelComponent::Model::SetPatternTex(const std::string& name) {
    _patternTexPath = name;
    // An empty name drops the model's own pattern, so ApplyLook falls back to the one inherited
    // from its nodes.
    if (name.empty()) {
        _patternTex = nullptr;
        ApplyLook();
        return *this;
    }
    if (!HasAsset()) return *this;
    AssetBundleManager::Instance()->RequestAsset<Texture>(GetPatternTexturePath(name),
                                                          {this, [this, name](std::shared_ptr<Texture> texture) {
                                                               // A reply for a name replaced in the meantime is
                                                               // ignored: after "a" and then "b", the late texture
                                                               // of "a" changes nothing. Until "b" arrives the
                                                               // earlier pattern stays on.
                                                               if (_patternTexPath != name) return;
                                                               _patternTex = std::move(texture);
                                                               ApplyLook();
                                                           }});
    return *this;
}

void ModelComponent::Model::LoadResource() {
    // Only a model in state None starts a request, so asking again while it is loading, loaded or
    // failed does nothing. LoadModel puts the state back to None when the path changes.
    if (State != LoadState::None || IsNull()) return;
    State = LoadState::Loading;
    // ModelPath may change while the request is under way, so the callback compares against this
    // copy.
    const std::string requested = ModelPath;
    if (!HasAsset()) return OnArrived(requested, nullptr);
    AssetBundleManager::Instance()->RequestAsset<Prefab>(
        requested, {this, [this, requested](std::shared_ptr<Prefab> prefab) {
                        Node* object = nullptr;
                        // Instantiates only if the node still exists and this very path is still
                        // wanted. Otherwise the object stays null and OnArrived sorts out whether
                        // that is a failure or a stale reply.
                        if (prefab && Parent->Parent && State == LoadState::Loading && requested == ModelPath) {
                            object = prefab->Instantiate(Parent->Parent.Get());
                            if (!object) {
                                Log::Error(Concat("Asset instantiation failed: ", requested));
                                State = LoadState::Fail;
                                Parent->OnAssetLoaded(*this);
                                return;
                            }
                        }
                        OnArrived(requested, object);
                    }});
}

void ModelComponent::Model::OnArrived(const std::string& requested, Node* object) {
    // The parent node is gone or the model has moved on to another path, so the reply is dropped
    // without a notice and the state of the newer request stays untouched.
    if (!Parent->Parent || !requested.ends_with(ModelPath)) {
        if (object) object->Destroy();
        return;
    }
    if (State == LoadState::Unload) {
        if (object) object->Destroy();
        Parent->OnAssetLoaded(*this);
        return;
    }
    // A failure is announced through OnAssetLoaded too, since otherwise the node would not check
    // for completion. Listeners of ModelLoaded can recognise it by a null GetObject().
    if (!object) {
        State = LoadState::Fail;
        Parent->OnAssetLoaded(*this);
        return;
    }
    // Success has to be set before Refresh, because GetObject() returns null in any other state.
    // The proxy must also know the new renderers by then, or the look would not reach them. The
    // notice goes out last, when the object is fully set up.
    State = LoadState::Success;
    if (_object) _object->Destroy();
    _object = object;
    if (!_rendererProxy) _rendererProxy = std::make_shared<RendererProxy>();
    _rendererProxy->UpdateRenderers(*object, false, true);
    object->Name = Concat(Parent->_namePrefix, *Key);
    object->SetLayerRecursively(Parent->Parent->Layer);
    Refresh();
    PlaneShadowManager::ExpandBound(*object);
    Parent->OnAssetLoaded(*this);
}

void ModelComponent::Model::UnloadResource() {
    // Only a model that had an object reports its unloading; one still loading or failed goes
    // quietly. The state is already Unload when listeners run.
    const bool hadObject = _object.Get() != nullptr;
    if (hadObject) {
        _object->SetActive(false);
        _object->Destroy();
        _object = nullptr;
    }
    State = LoadState::Unload;
    if (hadObject) Parent->OnAssetUnloaded(*this);
}

void ModelComponent::Model::Refresh() {
    ApplyVisible();
    ApplyTransform();
    ApplyLook();
}

void ModelComponent::Model::ApplyVisible() {
    if (Node* object = GetObject()) object->SetActive(_isActive && Parent->EffectiveActive());
}

void ModelComponent::Model::ApplyTransform() {
    if (Node* object = GetObject()) object->SetLocal(_position, FromEuler(_angle), _scale);
}

// Tints multiply, the larger damage wins (own 0.3 under a node with 0.5 shows 0.5), and the
// model's own pattern goes before an inherited one. The outline comes from the nodes alone.
void ModelComponent::Model::ApplyLook() {
    if (!GetObject() || !_rendererProxy) return;
    _rendererProxy->SetColor(_color * Parent->EffectiveColor());
    _rendererProxy->SetOutline(Parent->EffectiveOutline());
    _rendererProxy->SetPatternTex(_patternTex ? _patternTex : Parent->EffectivePattern());
    _rendererProxy->SetDamaged(std::max(_damaged, Parent->EffectiveDamaged()));
}

// ---- The tree ----

ModelComponent::ModelComponent(Node* parent, int randomSeed) : Parent(parent), _randomSeed(randomSeed) {}

// Subscribes the parent to the child's notices, which is how they climb to the root. The name
// prefix grows level by level, so model "0,0" in category "tile/0" names its object "tile/0/0,0".
// The random seed is not passed on and stays 0 in a category.
ModelComponent::ModelComponent(ModelComponent& parent, std::string category)
    : Parent(parent.Parent), Category(category), ParentComponent(&parent),
      _namePrefix(Concat(parent._namePrefix, category, "/")) {
    ModelLoaded.Add(&parent, [&parent](IModel& model) { parent.OnAssetLoaded(model); });
    ModelUnloaded.Add(&parent, [&parent](IModel& model) { parent.OnAssetUnloaded(model); });
}

ModelComponent::~ModelComponent() {
    // Lapse first, so that the models going now tell nobody.
    LapseCallbacks();
    // Each model owns its own prefab and texture requests, so these have to lapse separately.
    // Destroying the tree raises no unload notices; call Clear() first where listeners need them.
    for (auto& model : _components) model->LapseCallbacks();
}

ModelComponent* ModelComponent::GetCategory(const std::string& category, bool make) {
    if (category.empty()) return this;
    // A path such as "wall/0/South" walks down one name at a time.
    if (const auto slash = category.find('/'); slash != std::string::npos) {
        ModelComponent* first = GetCategory(category.substr(0, slash), make);
        return first ? first->GetCategory(category.substr(slash + 1), make) : nullptr;
    }
    for (auto& child : _childs) {
        if (child->Category == category) return child.get();
    }
    if (!make) return nullptr;
    // Children are held by pointer, so a returned category stays valid while others are added,
    // until Reset or the destruction of its parent.
    return _childs.emplace_back(std::make_unique<ModelComponent>(*this, category)).get();
}

int ModelComponent::IndexOf(const std::string& key) const {
    for (int index = 0; index < Count(); ++index) {
        if (_components[index]->Key == key) return index;
    }
    return -1;
}

int ModelComponent::CategoryIndexOf(const std::string& category) const {
    for (int index = 0; index < ChildCount(); ++index) {
        if (_childs[index]->Category == category) return index;
    }
    return -1;
}

// The file is picked with the seed of the node that Load is called on, not that of the category it
// lands in. An unknown model key becomes an empty path, which unloads whatever stood under `key`.
ModelComponent::IModel& ModelComponent::Load(const std::string& key, const std::string& modelKey,
                                             const std::string& modelPostfix, const std::string& category) {
    return PathLoad(key, GetAssetPath(modelKey, modelPostfix, _randomSeed).value_or(""), category, false);
}

ModelComponent::IModel& ModelComponent::PathLoad(const std::string& key, const std::string& modelPath,
                                                 const std::string& category, bool isFullPath) {
    // The category is created even when the path turns out to be empty.
    ModelComponent& node = *GetCategory(category, true);
    const std::string path = modelPath.empty() || isFullPath ? modelPath : ArtifactUtil::GetAssetDirectory(modelPath);
    return node.LoadModel(key, path);
}

ModelComponent::IModel& ModelComponent::LoadModel(const std::string& key, const std::string& modelPath) {
    if (modelPath.empty()) {
        UnloadModel(key);
        return InvalidModel();
    }
    const int index = IndexOf(key);
    if (index >= 0) {
        Model& model = *_components[index];
        // A new path discards the old object but keeps the Model, so position, tint and the other
        // stored values carry over to the next object. With the same path a loaded object is kept
        // and a failed one is not tried again.
        if (model.ModelPath != modelPath) model.UnloadResource();
        if (model.State == LoadState::Unload) {
            model.ModelPath = modelPath;
            model.State = LoadState::None;
        }
        // Marks the model as asked for, so that EndLoad keeps it.
        model.IsValidFlag = true;
        model.LoadResource();
        return model;
    }
    auto& model = *_components.emplace_back(std::make_unique<Model>());
    // Parent and Key must be set before LoadResource, which refuses a model without a key and
    // reports to the parent, possibly at once.
    model.Parent = this;
    model.Key = key;
    model.ModelPath = modelPath;
    model.IsValidFlag = true;
    model.LoadResource();
    return model;
}

void ModelComponent::UnloadModel(const std::string& key) {
    const int index = IndexOf(key);
    if (index < 0) return;
    // Taken out of the list before unloading, so listeners of the unload notice no longer find it,
    // while the local pointer keeps the model alive until they are done.
    std::unique_ptr<Model> model = std::move(_components[index]);
    _components.erase(_components.begin() + index);
    model->UnloadResource();
}

void ModelComponent::Unload(const std::string& key) {
    UnloadModel(key);
}

void ModelComponent::Unload(const std::string& category, const std::string& key) {
    if (ModelComponent* node = GetCategory(category, false)) node->UnloadModel(key);
}

ModelComponent::IModel& ModelComponent::GetModel(const std::string& key) {
    // Lookups pass `make` as false, so asking for something absent creates no category.
    if (ModelComponent* node = key.empty() ? nullptr : GetCategory(key, false)) return *node;
    const int index = IndexOf(key);
    if (index >= 0) return *_components[index];
    // A path may end in a model's key within its category, as "pillar/South".
    const auto last = key.rfind('/');
    return last == std::string::npos ? InvalidModel() : GetModel(key.substr(0, last), key.substr(last + 1));
}

ModelComponent::IModel& ModelComponent::GetModel(const std::string& category, const std::string& key) {
    ModelComponent* node = GetCategory(category, false);
    const int index = node ? node->IndexOf(key) : -1;
    return index >= 0 ? static_cast<IModel&>(*node->_components[index]) : InvalidModel();
}

// Until EndLoad, _isSetting holds back LoadCompleted, even if models arrive in between. Categories
// made after this call need no marking, as LoadModel flags their models itself.
void ModelComponent::BeginLoad() {
    _isSetting = true;
    for (auto& model : _components) model->IsValidFlag = false;
    for (auto& child : _childs) child->BeginLoad();
}

void ModelComponent::EndLoad() {
    // Counts down because UnloadModel erases the entry, which shifts only the entries already
    // visited.
    for (int index = Count() - 1; index >= 0; --index) {
        if (!_components[index]->IsValidFlag) UnloadModel(*_components[index]->Key);
    }
    for (auto& child : _childs) child->EndLoad();
    // Cleared only after the children have finished, so this node cannot report completion
    // halfway. The check that follows raises LoadCompleted at once if nothing is pending, even for
    // an empty tree.
    _isSetting = false;
    CheckLoadComplete();
}

void ModelComponent::Clear() {
    _isSetting = false;
    // The list is emptied before the models unload, so listeners see a node without them. The
    // categories themselves remain, and LoadCompleted is not raised.
    auto models = std::move(_components);
    _components.clear();
    for (auto& model : models) model->UnloadResource();
    for (auto& child : _childs) child->Clear();
}

// Clear runs while the categories still exist, so their models are unloaded with notices.
// Afterwards the node is a root under the new parent; its seed, tint, pattern and other look
// values are kept.
void ModelComponent::Reset(Node* parent) {
    Clear();
    _childs.clear();
    Parent = parent;
    Category.reset();
    ParentComponent = nullptr;
    _namePrefix.clear();
}

bool ModelComponent::IsSetting() const {
    return _isSetting || std::ranges::any_of(_childs, [](const auto& child) { return child->IsSetting(); });
}

bool ModelComponent::IsLoading(bool& success) const {
    bool loading = false;
    for (const auto& model : _components) {
        if (model->State == LoadState::None || model->State == LoadState::Loading) loading = true;
        if (model->State == LoadState::Fail) success = false;
    }
    // The child is asked first: with `loading` on the left, the short circuit would skip it and
    // miss its failures. `success` is only ever turned false, so the caller must start it as true.
    for (const auto& child : _childs) loading = child->IsLoading(success) || loading;
    return loading;
}

void ModelComponent::OnAssetLoaded(IModel& model) {
    // Raising this first lets the nodes above react before this node checks its own completion.
    ModelLoaded.Raise(model);
    CheckLoadComplete();
}

void ModelComponent::OnAssetUnloaded(IModel& model) {
    ModelUnloaded.Raise(model);
    Unloaded.Raise();
}

// Runs after each arrival, so a single load outside a batch raises LoadCompleted again when it
// ends.
void ModelComponent::CheckLoadComplete() {
    bool success = true;
    if (IsSetting() || IsLoading(success)) return;
    LoadCompleted.Raise(success);
}

std::optional<std::string> ModelComponent::GetAssetPath(const std::string& modelKey, const std::string& sub,
                                                        int randomSeed) {
    const Yaml::ArtifactModel* model = modelKey.empty() ? nullptr : Yaml::ArtifactModelDict::Get(modelKey);
    if (!model || model->file_names.empty()) return std::nullopt;
    // The seed is widened before taking its absolute value, so the lowest int does not overflow.
    // Seed −5 with three files gives 5 % 3 = 2, the third file.
    const auto magnitude = static_cast<size_t>(std::llabs(static_cast<long long>(randomSeed)));
    std::string file = model->file_names[magnitude % model->file_names.size()];
    if (!sub.empty()) file = Concat(file, "_", sub);
    return Concat(model->path, "/", file, ".prefab");
}

std::optional<std::string> ModelComponent::GetPreviewAssetPath(const std::string& modelKey, int randomSeed) {
    const Yaml::ArtifactModel* model = modelKey.empty() ? nullptr : Yaml::ArtifactModelDict::Get(modelKey);
    if (!model || model->file_names.empty()) return std::nullopt;
    const std::string& file = model->file_names[static_cast<size_t>(randomSeed) % model->file_names.size()];
    return Concat(model->path, "/preview/preview_", file, ".prefab");
}

std::string ModelComponent::GetPatternTexturePath(const std::string& name) {
    return Concat("Models/Prop/pattern/", name, ".psd");
}

// ---- The look of a node ----

template <class F>
void ModelComponent::ForEachModel(F&& visit) {
    for (auto& model : _components) visit(*model);
    for (auto& child : _childs) child->ForEachModel(visit);
}

// Positions are left out, since a node has none that its models could inherit.
void ModelComponent::RefreshLooks() {
    ForEachModel([](Model& model) {
        model.ApplyVisible();
        model.ApplyLook();
    });
}

ModelComponent::IModel& ModelComponent::SetActive(bool active) {
    if (_active == active) return *this;
    _active = active;
    RefreshLooks();
    return *this;
}

ModelComponent::IModel& ModelComponent::SetColor(Color color) {
    if (_color == color) return *this;
    _color = color;
    MaterialPropertyChanged.Raise();
    RefreshLooks();
    return *this;
}

void ModelComponent::SetOutlineColor(Color color) {
    if (_outlineColor == color) return;
    _outlineColor = color;
    RefreshLooks();
}

void ModelComponent::SetMaterialsToBeShared(SharedMaterials& shared) {
    ForEachModel([&](Model& model) {
        // A model gets its proxy when its object first arrives, so models that have not loaded yet
        // are passed over.
        if (model._rendererProxy) model._rendererProxy->SetMaterialsToBeShared(shared);
    });
}

void ModelComponent::SetMaterialsToBeShared(SharedMaterials& shared, const std::string& apartKey,
                                            SharedMaterials& apart) {
    ForEachModel([&](Model& model) {
        // Only the key is compared, so models with that key in different categories below this
        // node all get `apart`.
        if (model._rendererProxy) model._rendererProxy->SetMaterialsToBeShared(model.Key == apartKey ? apart : shared);
    });
}

ModelComponent::IModel& ModelComponent::SetDamaged(float amount) {
    if (Approximately(_damaged, amount)) return *this;
    _damaged = amount;
    MaterialPropertyChanged.Raise();
    RefreshLooks();
    return *this;
}

ModelComponent::IModel& ModelComponent::SetPatternTex(const std::string& name) {
    if (name == _patternTexKey) return *this;
    _patternTexKey = name;
    if (name.empty()) {
        SetPatternTex(std::shared_ptr<Texture>());
        return *this;
    }
    if (!HasAsset()) return *this;
    AssetBundleManager::Instance()->RequestAsset<Texture>(GetPatternTexturePath(name),
                                                          {this, [this](std::shared_ptr<Texture> texture) {
                                                               // A texture that could not be loaded leaves the
                                                               // previous pattern in place.
                                                               if (texture) SetPatternTex(std::move(texture));
                                                           }});
    return *this;
}

void ModelComponent::SetPatternTex(std::shared_ptr<Texture> texture) {
    if (texture == _patternTex) return;
    _patternTex = std::move(texture);
    RefreshLooks();
}

bool ModelComponent::HasPatternTex() const {
    std::set<std::string> keys;
    GetPatternCategory(keys);
    return !keys.empty();
}

// Gathers the keys of loaded models whose renderers take a pattern; equal keys in different
// categories count once.
void ModelComponent::GetPatternCategory(std::set<std::string>& keys) const {
    for (const auto& model : _components) {
        if (model->GetObject() && model->_rendererProxy && model->_rendererProxy->HasPatternTex())
            keys.insert(*model->Key);
    }
    for (const auto& child : _childs) child->GetPatternCategory(keys);
}

bool ModelComponent::EffectiveActive() const {
    return _active && (!ParentComponent || ParentComponent->EffectiveActive());
}

Color ModelComponent::EffectiveColor() const {
    return ParentComponent ? _color * ParentComponent->EffectiveColor() : _color;
}

// The topmost node with an outline wins over those below, unlike patterns, where the nearest node
// wins. {0, 0, 0, 0} stands for no outline.
Color ModelComponent::EffectiveOutline() const {
    const Color above = ParentComponent ? ParentComponent->EffectiveOutline() : Color{0, 0, 0, 0};
    return above != Color{0, 0, 0, 0} ? above : _outlineColor;
}

float ModelComponent::EffectiveDamaged() const {
    return std::max(_damaged, ParentComponent ? ParentComponent->EffectiveDamaged() : 0.0f);
}

std::shared_ptr<Texture> ModelComponent::EffectivePattern() const {
    if (_patternTex) return _patternTex;
    return ParentComponent ? ParentComponent->EffectivePattern() : nullptr;
}

ModelComponent::IModel& ModelComponent::SetPosition(Vector3) {
    NotOnANode("SetPosition");
}
Vector3 ModelComponent::GetPosition() const {
    NotOnANode("GetPosition");
}
ModelComponent::IModel& ModelComponent::SetScale(Vector3) {
    NotOnANode("SetScale");
}
Vector3 ModelComponent::GetScale() const {
    NotOnANode("GetScale");
}
ModelComponent::IModel& ModelComponent::SetAngle(Vector3) {
    NotOnANode("SetAngle");
}
Vector3 ModelComponent::GetAngle() const {
    NotOnANode("GetAngle");
}
// Throws instead of returning null. GetModel(key) may hand back a category, so its result can be
// asked for an object or a position only when the key is known to name a model.
Node* ModelComponent::GetObject() const {
    NotOnANode("GetObject");
}

} // namespace Tarvish
