@shader Tarvish/Unlit/Additive
@queue 3000
@blend SrcAlpha One Zero One
@depth LessEqual off
@cull off
@include common/unlit.glsl
