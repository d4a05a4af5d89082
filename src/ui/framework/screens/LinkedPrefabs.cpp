#include "ui/framework/screens/LinkedPrefabs.h"

#include "core/scene/LayerHelper.h"
#include "core/session/Host.h"
#include "core/text/Strings.h"
#include "engine/base/Guarded.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Stage.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/templates/TemplateOnce.h"
#include "engine/templates/TemplateSource.h"
#include "engine/templates/Templates.h"
#include "ui/framework/links/IUriInvokable.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/framework/screens/TemplateProbes.h"
#include "ui/framework/screens/UIManager.h"

#include <algorithm>
#include <map>
#include <set>

namespace Tarvish {

namespace {

constexpr std::string_view PcSuffix = "_PC";

constexpr std::string_view BuiltOnOpen = "on-open";

std::string_view LastPart(std::string_view prefab) {
    return prefab.substr(prefab.rfind('/') + 1);
}

/// Whatever its case. Menus ask after screens by name many times while the scene's screens are made, so this
/// allocates nothing; template names are ASCII.
bool EndsWithPcSuffix(std::string_view name) {
    const auto upper = [](char letter) { return letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter; };
    return name.size() >= PcSuffix.size() &&
           std::ranges::equal(name.substr(name.size() - PcSuffix.size()), PcSuffix, {}, upper);
}

// build="on-open" makes a screen the first time something looks for it, build="at-start" (the default) with its scene.
const bool registered = TemplateBuilder::AddAttribute("build", 0, [](TemplateBuilder&, Node&, std::string_view text) {
    if (text != BuiltOnOpen && text != "at-start")
        throw std::invalid_argument(Concat("build is \"at-start\" or \"", BuiltOnOpen, "\", not \"", text, "\""));
});

/// The templates of each list that Load left to be made on first open, whether they have been made since or not.
std::map<const LinkedPrefabs*, std::set<std::string, std::less<>>>& Waiting() {
    static std::map<const LinkedPrefabs*, std::set<std::string, std::less<>>> waiting;
    return waiting;
}

bool IsWaiting(const LinkedPrefabs& list, std::string_view prefab) {
    const auto found = Waiting().find(&list);
    return found != Waiting().end() && found->second.contains(prefab);
}

bool sourcesToLetGo = false;

/// A screen made on first open reads anew the bases that its templates extend, and they would be kept for as long as
/// the game runs, for a screen that may never be opened: they are let go of as the frame ends, when nothing is being
/// built from them.
void LetGoOfSourcesAsTheFrameEnds() {
    static const bool subscribed = [] {
        Frame::On(Frame::Phase::Present).Add(Forever(), [] {
            if (std::exchange(sourcesToLetGo, false)) Templates::LetGoOfSources();
        });
        return true;
    }();
    sourcesToLetGo = subscribed;
}

} // namespace

LinkedPrefabs::~LinkedPrefabs() {
    for (const auto& [prefab, probe] : _probes) {
        if (probe) probe->Destroy();
    }
    Waiting().erase(this);
}

void LinkedPrefabs::Load(Initializer initializer, const Condition& condition, Initializer late) {
    if (!_parent) return;
    _initializer = std::move(initializer);
    for (const std::string& prefab : _prefabs) {
        if (prefab.empty() || (condition && !condition(LastPart(prefab)))) continue;
        Node* screen = _parent->Find(GetUIPrefabName(prefab));
        if (!screen && IsBuiltOnOpen(prefab)) {
            Waiting()[this].insert(prefab);
            continue;
        }
        if (!screen) screen = AddChild(prefab, _parent);
        if (screen) InitializeObject(*screen);
    }
    // Those of another interface, say, whose originals a search by class built while the screens were being made.
    _loaded = true;
    _late = std::move(late);
    for (const std::string& prefab : _prefabs) {
        if (!prefab.empty()) Templates::LetGo(prefab);
    }
}

bool LinkedPrefabs::IsBuiltOnOpen(std::string_view prefab) {
    // A broken template is logged when it is made.
    std::string value;
    Guarded([&] { value = TemplateSource::RootValue(prefab, "build"); });
    return value == BuiltOnOpen;
}

std::string LinkedPrefabs::GetUIPrefabName(std::string_view prefab) {
    std::string_view name = LastPart(prefab);
    if (Host::Current().UsePCUI() && EndsWithPcSuffix(name)) name.remove_suffix(PcSuffix.size());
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

bool LinkedPrefabs::IsUnmade(const std::string& prefab) const {
    // What debug builds alone load is never made on demand either; one that Load left out otherwise is.
    return !prefab.empty() && UIManager::MayLoadScreen(LastPart(prefab)) && !_parent->Find(GetUIPrefabName(prefab));
}

Node* LinkedPrefabs::Make(const std::string& prefab) {
    // Its nested templates are set up with it, as while the screens are being created.
    const bool wasInitializing = std::exchange(UIManager::UIInitializing, true);
    Node* screen = AddChild(prefab, _parent);
    if (screen) InitializeObject(*screen);
    UIManager::UIInitializing = wasInitializing;
    if (!screen || !_loaded) return screen;
    // What those made with the scene went through before the player could reach them.
    IUIInitializable::InitAll(*screen);
    Stage::Get().RunStartsBelow(*screen);
    _late(*screen);
    LetGoOfSourcesAsTheFrameEnds();
    return screen;
}

Component* LinkedPrefabs::FindScript(std::type_index type, Finder find) {
    if (const auto cached = _cachedScript.find(type); cached != _cachedScript.end() && cached->second)
        return cached->second;
    if (!_parent) return nullptr;

    for (const Node* child : _parent->Children()) {
        if (Component* script = find(*child)) return _cachedScript[type] = script;
    }
    for (const std::string& prefab : _prefabs) {
        if (!IsUnmade(prefab)) continue;
        const Node* probe = ProbeOf(prefab);
        if (!probe) {
            // A root that a probe cannot stand for is looked at itself.
            const Node* original = Templates::Original(prefab);
            if (!original) continue;
            if (!find(*original)) {
                // Until the screens are made, the original waits to become the screen itself; after, nothing wants it.
                if (_loaded) Templates::LetGo(prefab);
                continue;
            }
        } else if (!find(*probe)) {
            continue;
        }
        Node* screen = Make(prefab);
        if (!screen) continue;
        return _cachedScript[type] = find(*screen);
    }
    return nullptr;
}

const Node* LinkedPrefabs::ProbeOf(const std::string& prefab) {
    if (const auto probed = _probes.find(prefab); probed != _probes.end()) return probed->second.Get();
    Node* probe = TemplateProbes::Make(prefab);
    _probes[prefab] = probe;
    return probe;
}

// By name, a screen is one that has been made or one that waits to be made on first open: those that Load left out
// for another reason are not the scene's.
Node* LinkedPrefabs::FindScreen(std::string_view name) {
    if (!_parent) return nullptr;
    if (Node* screen = _parent->Find(name)) return screen;
    for (const std::string& prefab : _prefabs) {
        if (GetUIPrefabName(prefab) == name && IsWaiting(*this, prefab) && IsUnmade(prefab)) return Make(prefab);
    }
    return nullptr;
}

bool LinkedPrefabs::HasScreen(std::string_view name) const {
    if (!_parent) return false;
    if (_parent->Find(name)) return true;
    return std::ranges::any_of(_prefabs, [&](const std::string& prefab) {
        return GetUIPrefabName(prefab) == name && IsWaiting(*this, prefab) && IsUnmade(prefab);
    });
}

const Node* LinkedPrefabs::Probe(std::string_view name) {
    if (!_parent) return nullptr;
    if (const Node* screen = _parent->Find(name)) return screen;
    for (const std::string& prefab : _prefabs) {
        if (GetUIPrefabName(prefab) == name && IsWaiting(*this, prefab) && IsUnmade(prefab)) return ProbeOf(prefab);
    }
    return nullptr;
}

IUriInvokable* LinkedPrefabs::FindUriInvoker(std::string_view key) {
    const std::string lower = Strings::ToLower(key);
    if (const auto found = _uriInvoker.find(lower); found != _uriInvoker.end() && found->second)
        return dynamic_cast<IUriInvokable*>(found->second.Get());
    if (!_parent || !_loaded) return nullptr;
    for (const std::string& prefab : _prefabs) {
        if (!IsWaiting(*this, prefab) || !IsUnmade(prefab)) continue;
        const Node* probe = ProbeOf(prefab);
        const auto* handler = probe ? probe->Get<IUriInvokable>() : nullptr;
        if (!handler || Strings::ToLower(handler->UriKey()) != lower) continue;
        if (Node* screen = Make(prefab)) return screen->Get<IUriInvokable>();
    }
    return nullptr;
}

std::vector<IUriInvokable*> LinkedPrefabs::GetUriInvokers() {
    if (_parent && _loaded) {
        for (const std::string& prefab : _prefabs) {
            if (IsWaiting(*this, prefab) && IsUnmade(prefab)) Make(prefab);
        }
    }
    std::vector<IUriInvokable*> handlers;
    for (const auto& [key, component] : _uriInvoker) {
        if (component) handlers.push_back(dynamic_cast<IUriInvokable*>(component.Get()));
    }
    return handlers;
}

} // namespace Tarvish
