// The inside of a building while the player is in it, shaded from the ceiling (height 1) down to the floor. Its mask
// and its light differ only by _Shape, so that one program draws both. The shade's strength is the colour's alpha times
// x + y * depth + z * depth * depth, the depth running from 0 at the ceiling to 1 at the floor; w is 0 for a shade
// that lays the colour over with that strength as its alpha, and 1 for a light that is white turned towards the
// colour by that strength, for multiplying. Each shader declares both, _Color before _Shape.
@depth LessEqual off
@cull front
varying float depth;
// The same over the whole room, so worked out at the corners rather than at every pixel: the pixel is base + slope *
// strength, and the strength's weights already hold the colour's alpha.
flat varying vec4 base;
flat varying vec4 slope;
flat varying vec3 weights;

@vertex
void main() {
    base = mix(vec4(_Color.rgb, 0.0), vec4(1.0), _Shape.w);
    slope = mix(vec4(0.0, 0.0, 0.0, 1.0), vec4(_Color.rgb - 1.0, 0.0), _Shape.w);
    weights = _Shape.xyz * _Color.a;
    depth = 1.0 - clamp(aPosition.y + 0.5, 0.0, 1.0);
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() {
    fragColor = base + slope * (weights.x + depth * (weights.y + depth * weights.z));
}
