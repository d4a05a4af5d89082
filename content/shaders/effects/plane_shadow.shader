// A model's silhouette flattened onto the ground along the light. The stencil lets each pixel darken only once. Laid
// flat, the faces of a closed part that are turned to the light already cover its whole shadow, so the others are
// culled; a silhouette's open parts have faces both ways.
@shader Tarvish/Custom/PlaneShadow
@queue 2810
@property color _ShadowColor = 0.05 0.11 0.2 0.32
@blend SrcAlpha OneMinusSrcAlpha Zero One
@depth LessEqual off
@cull back
@stencil 128 NotEqual Replace
uniform mat4 _projectionMatrix;
uniform vec4 _planeNormal;
varying float height;
// The same over the whole shadow, so handed on from the corners rather than read at every pixel.
flat varying vec4 shadowColor;
@vertex
const float Lift = 1.5;

void main() {
    vec3 world = WorldPosition();
    height = dot(world, _planeNormal.xyz);
    shadowColor = _ShadowColor;
    vec4 flattened = _projectionMatrix * vec4(world, 1.0);
    gl_Position = ToClip(flattened.xyz / flattened.w + _planeNormal.xyz * Lift);
}
@fragment
void main() {
    // What is under water casts nothing.
    if (height < -4.0)
        discard;
    fragColor = shadowColor;
}
