// The rim of a selected structure, prop or figure, hidden where anything stands before it.
@shader Tarvish/Custom/Outline
@include common/outline_rim.glsl
