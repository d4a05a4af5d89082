// Loading scenes and finding things in the one that is loaded.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

namespace Tarvish::Scene {

/// Replaces the scene with the children of the template "scenes/NAME" at the start of the next frame.
void Load(std::string name);
bool IsLoading();
const std::string& Name();

/// Raised with the scene's name when its objects have woken, before they start.
Event<const std::string&>& Loaded();
/// Raised when the old scene's objects are gone.
Event<const std::string&>& Unloaded();

/// The hidden node whose children are the roots. Only for searching.
Node& Top();

/// Among active nodes, woken or not.
template <class T>
T* Find(Inactive inactive = Inactive::Skip) {
    return Top().GetInChildren<T>(inactive);
}

template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    return Top().GetAllInChildren<T>(inactive);
}

/// The first active node of that name, or with that tag.
Node* FindNamed(std::string_view name);
Node* FindTagged(std::string_view tag);

/// Carries out a pending Load; the frame does this.
void FinishLoading();
/// Destroys everything, also what is kept across scenes: for quitting, and between tests. Not from inside a frame.
void Clear();

} // namespace Tarvish::Scene
