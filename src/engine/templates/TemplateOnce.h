// Making a template that a session needs once, such as a screen: it is built where it is to stand, and no original is
// kept to clone it from, which would hold a second copy of every node for as long as the program runs.
#pragma once

#include <string_view>

namespace Tarvish {

class Node;

namespace Templates {

/// As Instantiate, for a template wanted once: one that has an original already is given that original, which leaves
/// the cache.
Node* InstantiateOnce(std::string_view name, Node* parent = nullptr);
/// Destroys the original of a template that was built to be looked at, if there is one: one that will not be wanted
/// again. Another instance builds it anew.
void LetGo(std::string_view name);
/// Lets go of the XML kept to build templates from, once a burst of building is over: a base that others extend is
/// kept for the next of them, which after a scene's screens have been made may never come. The originals stay.
void LetGoOfSources();

} // namespace Templates
} // namespace Tarvish
