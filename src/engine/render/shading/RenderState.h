// How a shader pass blends, culls and uses the depth and stencil buffers.
#pragma once

#include "engine/render/shading/PropertyId.h"

namespace Tarvish {

// The numbers are what a material or a global stores to drive a state written as [_Property].
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};
enum class Comparison { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOperation { Keep, Zero, Replace, Increment, Decrement, Invert };
enum class CullFaces { Off, Front, Back };

/// One setting of a pass: a constant, or the value of a property when it names one.
struct StateValue {
    StateValue(auto constant) : Constant(static_cast<int>(constant)) {}

    int Constant = 0;
    PropertyId Property;
};

struct RenderState {
    static constexpr int RgbChannels = 0b0111;
    static constexpr int AlphaChannel = 0b1000;

    StateValue Source = BlendFactor::One;
    StateValue Destination = BlendFactor::Zero;
    StateValue SourceAlpha = BlendFactor::One;
    StateValue DestinationAlpha = BlendFactor::Zero;
    StateValue DepthTest = Comparison::LessEqual;
    StateValue DepthWrite = true;
    StateValue Cull = CullFaces::Back;
    StateValue ColorMask = RgbChannels | AlphaChannel;
    StateValue StencilReference = 0;
    StateValue StencilTest = Comparison::Disabled;
    StateValue StencilPass = StencilOperation::Keep;
    float OffsetFactor = 0;
    float OffsetUnits = 0;
};

} // namespace Tarvish
