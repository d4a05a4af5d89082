// The attribute locations that meshes and the shaders' prelude agree on.
#pragma once

namespace Tarvish::VertexAttribute {

enum : unsigned { Position, Normal, Tangent, Color, FirstUv, Origin = FirstUv + 6, Bones, Weights, Count };

} // namespace Tarvish::VertexAttribute
