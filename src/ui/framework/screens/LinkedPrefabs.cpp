#include "ui/framework/screens/LinkedPrefabs.h"

#include "core/scene/LayerHelper.h"
#include "core/session/Host.h"
#include "core/text/Strings.h"
#include "engine/scene/Stage.h"
#include "engine/templates/TemplateOnce.h"
#include "engine/templates/Templates.h"
#include "ui/framework/links/IUriInvokable.h"
#include "ui/framework/screens/UIManager.h"

#include <algorithm>

namespace Tarvish {

namespace {

constexpr std::string_view PcSuffix = "_PC";

std::string_view LastPart(std::string_view prefab) {
    return prefab.substr(prefab.rfind('/') + 1);
}

} // namespace

LinkedPrefabs::~LinkedPrefabs() {
    for (const auto& [prefab, probe] : _probes) {
        if (probe) probe->Destroy();
    }
}

void LinkedPrefabs::Load(Initializer initializer, const Condition& condition) {
    if (!_parent) return;
    _initializer = std::move(initializer);
    for (const std::string& prefab : _prefabs) {
        if (prefab.empty() || (condition && !condition(LastPart(prefab)))) continue;
        Node* screen = _parent->Find(GetUIPrefabName(prefab));
        if (!screen) screen = AddChild(prefab, _parent);
        if (screen) InitializeObject(*screen);
    }
    // Those of another interface, say, whose originals a search by class built while the screens were being made.
    _loaded = true;
    for (const std::string& prefab : _prefabs) {
        if (!prefab.empty()) Templates::LetGo(prefab);
    }
}

std::string LinkedPrefabs::GetUIPrefabName(std::string_view prefab) {
    std::string_view name = LastPart(prefab);
    if (Host::Current().UsePCUI() && Strings::ToUpper(name).ends_with(PcSuffix)) name.remove_suffix(PcSuffix.size());
    return std::string(name);
}

Node* LinkedPrefabs::AddChild(std::string_view prefab, Node* parent) {
    Node* screen = Templates::InstantiateOnce(prefab, parent);
    if (!screen) return nullptr;
    screen->Name = GetUIPrefabName(prefab);
    if (parent && screen->Layer == LayerHelper::DefaultLayer()) screen->SetLayerRecursively(parent->Layer);
    screen->SetActive(true);
    return screen;
}

void LinkedPrefabs::InitializeObject(Node& screen) {
    auto* handler = screen.Get<IUriInvokable>();
    if (handler && !handler->UriKey().empty())
        _uriInvoker[Strings::ToLower(handler->UriKey())] = dynamic_cast<Component*>(handler);
    _initializer(screen);
}

Component* LinkedPrefabs::FindScript(std::type_index type, Finder find) {
    if (const auto cached = _cachedScript.find(type); cached != _cachedScript.end()) return cached->second;
    if (!_parent) return nullptr;

    for (const Node* child : _parent->Children()) {
        if (Component* script = find(*child)) return _cachedScript[type] = script;
    }
    for (const std::string& prefab : _prefabs) {
        // What debug builds alone load is never made on demand either.
        if (prefab.empty() || !UIManager::MayLoadScreen(LastPart(prefab))) continue;
        const auto probed = _probes.find(prefab);
        const Node* probe = probed != _probes.end() ? probed->second.Get() : nullptr;
        if (!probe) {
            const Node* original = Templates::Original(prefab);
            if (!original) continue;
            probe = ProbeOf(prefab, *original);
            // A root that a probe cannot stand for is looked at itself.
            if (!probe && !find(*original)) continue;
            // Until the screens are made, the original waits to become the screen itself; after, nothing wants it.
            if (probe && _loaded && !find(*original)) Templates::LetGo(prefab);
        }
        if (probe && !find(*probe)) continue;
        Node* screen = AddChild(prefab, _parent);
        if (!screen) continue;
        InitializeObject(*screen);
        return _cachedScript[type] = find(*screen);
    }
    return nullptr;
}

const Node* LinkedPrefabs::ProbeOf(const std::string& prefab, const Node& original) {
    const auto& components = original.Components();
    if (std::ranges::any_of(components, [](const auto& component) { return component->GetType().IsAbstract(); }))
        return nullptr;
    Node* probe = Node::Create(std::string(LastPart(prefab)), &Stage::Get().Shelf());
    for (const auto& component : components) probe->Add(component->GetType().Create());
    _probes[prefab] = probe;
    return probe;
}

IUriInvokable* LinkedPrefabs::FindUriInvoker(std::string_view key) const {
    const auto found = _uriInvoker.find(Strings::ToLower(key));
    return found == _uriInvoker.end() ? nullptr : dynamic_cast<IUriInvokable*>(found->second.Get());
}

std::vector<IUriInvokable*> LinkedPrefabs::GetUriInvokers() const {
    std::vector<IUriInvokable*> handlers;
    for (const auto& [key, component] : _uriInvoker) {
        if (component) handlers.push_back(dynamic_cast<IUriInvokable*>(component.Get()));
    }
    return handlers;
}

} // namespace Tarvish
