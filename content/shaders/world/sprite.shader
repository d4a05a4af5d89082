// Standing sprites; their textures are multiplied by alpha. Trees and shrubs thin out around a player they hide.
@shader Tarvish/World/Sprite
@queue 3000
@property texture _MainTex = white
// 0 for trees, 1 for shrubs: one program thins out both, each by its own measures.
@property float _ShrubCovering = 0
@keywords COVERING GROUND_COVER
@blend One OneMinusSrcAlpha
@depth LessEqual off
@cull off
@stencil 1 [_SpriteStencilComp] Keep
@batching on
@include world/breeze.glsl
uniform vec4 _CameraTarget;
uniform float _ZoomRatio, _AspectRatio, _FullyTransparentArea;
uniform float _TreesCoveringFactor, _ShrubsCoveringFactor, _ShrubsMinTransparency;
varying vec2 uv;
// The same over a sprite, so not interpolated.
flat varying vec4 tint;
#ifdef COVERING
// From the player in screen heights at zoom 1, times how fast the sprite clears with distance.
varying vec2 fromPlayer;
// How much the sprite may thin out, by how surely it stands in front of the player (x), and the clear area's reach, in
// the measure of the above (y): the same over the sprite.
flat varying vec2 covering;
#endif

@vertex
#ifdef COVERING
const float BodyAboveFeet = 0.1;

vec2 FromPlayer(vec4 clip) {
    vec2 viewport = clip.xy / clip.w * 0.5 + 0.5;
    return (viewport - _CameraTarget.xy) * vec2(uScreenSize.x / uScreenSize.y, 1.0) * _ZoomRatio;
}
#endif

void main() {
    uv = aUv0.xy;
    tint = vec4(aColor.rgb, 1.0) * aColor.a;
    vec3 position = SwayingPosition();
#ifdef GROUND_COVER
    // A patch is a picture of tufts near and far. Slid along the view to ankle height, it hides feet and nothing more.
    vec3 view = position - uCameraPosition;
    position += view * (16.0 - position.y) / view.y;
#endif
    gl_Position = ToClip(position);
#ifdef COVERING
    float nearer = -BodyAboveFeet - FromPlayer(ToClip(ObjectOrigin())).y;
    float hasPlayer = step(0.001, dot(_CameraTarget.xy, _CameraTarget.xy));
    float factor = mix(_TreesCoveringFactor, _ShrubsCoveringFactor, _ShrubCovering);
    float least = mix(0.16, _ShrubsMinTransparency, _ShrubCovering);
    fromPlayer = FromPlayer(gl_Position) * vec2(_AspectRatio, 1.0) * factor;
    covering = vec2(smoothstep(-0.01, 0.03, nearer) * hasPlayer * (1.0 - least), _FullyTransparentArea * factor);
#endif
}

@fragment
void main() {
    fragColor = texture(_MainTex, uv) * tint;
#ifdef COVERING
    fragColor *= 1.0 - covering.x * (1.0 - smoothstep(0.0, 1.0, length(fromPlayer) - covering.y));
#endif
}
