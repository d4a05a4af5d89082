@shader Tarvish/Particle/Additive
@blend SrcAlpha One Zero One
@include common/particle.glsl
