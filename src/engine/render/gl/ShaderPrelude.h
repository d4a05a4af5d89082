// Turns a pass of a shader file into complete GLSL, with the declarations and helpers that every shader is given.
#pragma once

#include "engine/render/shading/ShaderSource.h"

#include <cstdint>
#include <string>

namespace Tarvish {

enum class ShaderStage { Vertex, Fragment };

std::string ComposeShaderStage(const ShaderSource& source, int pass, uint32_t variant, ShaderStage stage);

} // namespace Tarvish
