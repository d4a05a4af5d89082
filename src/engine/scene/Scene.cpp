/*
 * Holds the current scene's name and at most one requested load. Load only records the name;
 * FinishLoading later swaps the stage's roots and raises the events around that, while the
 * searches walk whatever roots the stage has now.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Stage.h"
#include "engine/templates/Templates.h"

#include <optional>

namespace Tarvish::Scene {
namespace {

std::string current;
std::optional<std::string> requested;

Node* FindActive(const Node& parent, std::string Node::* member, std::string_view value) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node* child = parent.Child(i);
        // An inactive node hides everything below it too.
        if (!child->IsActive()) continue;
        if (child->*member == value) return child;
        if (Node* found = FindActive(*child, member, value)) return found;
    }
    return nullptr;
}

} // namespace

void Load(std::string name) {
    requested = std::move(name);
}

bool IsLoading() {
    return requested.has_value();
}

const std::string& Name() {
    return current;
}

Event<const std::string&>& Loaded() {
    static Event<const std::string&> loaded;
    return loaded;
}

Event<const std::string&>& Unloaded() {
    static Event<const std::string&> unloaded;
    return unloaded;
}

Node& Top() {
    return Stage::Get().Roots();
}

Node* FindNamed(std::string_view name) {
    return FindActive(Top(), &Node::Name, name);
}

Node* FindTagged(std::string_view tag) {
    return FindActive(Top(), &Node::Tag, tag);
}

void FinishLoading() {
    if (!requested) return;
    // Taken out first, so that a Load called by a handler or a waking object stays pending for the
    // next time.
    const std::string name = *std::exchange(requested, std::nullopt);
    const Node* original = Templates::Original("scenes/" + name);
    if (!original) return;
    Stage::Get().DestroySceneRoots();
    if (!current.empty()) Unloaded().Raise(current);
    // Set before the new objects wake, so that Name already answers with their scene.
    current = name;
    Stage::Get().AddRoots(*original);
    Loaded().Raise(name);
}

void Clear() {
    Stage::Get().DestroyEverything();
    Routines::StopAll();
    // Comes after the destruction, during which objects may still have asked for a load.
    requested.reset();
    current.clear();
}

} // namespace Tarvish::Scene
