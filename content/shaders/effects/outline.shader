// The rim of a selected structure or prop.
@shader Tarvish/Custom/Outline
@include common/outline_rim.glsl
