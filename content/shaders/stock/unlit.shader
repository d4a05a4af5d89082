@shader Tarvish/Unlit
@include common/unlit.glsl
