// The ghost in which a structure or an add-on that is still being placed is drawn: its solid parts in one flat
// material, so that what is held never reads as what already stands.
#pragma once

#include <memory>

namespace Tarvish {

class Material;
class Node;

/// The solid mesh renderers under a preview model draw with the preview's one material instead of all of theirs; the
/// others (glass, water, glows, sprites) keep what they have.
void UsePreviewMaterial(Node& object, const std::shared_ptr<Material>& preview);

} // namespace Tarvish
