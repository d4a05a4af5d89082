@shader Tarvish/Unlit/Transparent
@queue 3000
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@depth LessEqual off
@cull off
@include common/unlit.glsl
