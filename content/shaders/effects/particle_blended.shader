@shader Tarvish/Particle/Blended
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@include common/particle.glsl
