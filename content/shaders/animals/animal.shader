@shader Tarvish/LitSphere/Animal
// Fur, hide and feathers. _Color tints and fades (its alpha thins the body out in a screen-door pattern, which needs
// no blending); _SubColor, grey at rest, warms the body with tension; _Transition turns it to its death texture
// (TRANSITION_ON, the only picture it reads: a hide is its colours alone); a lootable carcass glows at the rim.
@property color _Color = 1 1 1 1
@property color _SubColor = 0.5 0.5 0.5 1
@property texture _LitSphereTex = white
@property texture _TransTex = gray
@property float _Transition = 0
@property color _RimLightColor = 0 0 0 0
@property float _DamageRatio = 0
@property color _GroundAmbient = 0.5 0.5 0.4 1
@property float _RotAngle = 0
@property float _Wetness = 0
// The most that the prologue's rain wets it: none unless its material allows some.
@property float _MaxWetness = 0
@keywords _RIMLIGHT_ON _ANIMALAGING_ON TRANSITION_ON
@include characters/lit_sphere.glsl
#ifdef TRANSITION_ON
varying vec2 uv;
#endif
#ifdef _RIMLIGHT_ON
varying vec3 rim;
#endif
// The fade and the turn to death, the same over the body: a material's value read at every pixel costs far more.
flat varying vec2 fadeAndTransition;
@vertex
void main() {
    vec3 normal = WorldNormal();
    vec3 light = LitSphereLight(_LitSphereTex, normal, _GroundAmbient.rgb, _RotAngle, _Wetness);
    vec3 color = aColor.rgb * _Color.rgb * (_SubColor.rgb * 2.0) * light;
#if defined(_ANIMALAGING_ON)
    color = mix(color, vec3(dot(color, vec3(0.3, 0.59, 0.11))) * vec3(0.95, 0.9, 0.85), 0.5 * _DamageRatio);
#endif
    PassColor(color);
#if defined(_RIMLIGHT_ON)
    vec3 toCamera = normalize(uCameraPosition - WorldPosition());
    float edge = 1.0 - clamp(dot(normalize(normal), toCamera), 0.0, 1.0);
    rim = _RimLightColor.rgb * edge * edge * edge * (_RimLightColor.a / 10.0);
#endif
    fadeAndTransition = vec2(_Color.a, clamp(_Transition, 0.0, 1.0));
#ifdef TRANSITION_ON
    uv = aUv0.xy;
#endif
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    float fade = fadeAndTransition.x;
    if (fade < 0.999) {
        // A 4 x 4 ordered pattern: more holes as the body fades.
        ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
        int index = (cell.x ^ cell.y) * 4 + cell.y;
        float threshold = (float((index * 7) & 15) + 0.5) / 16.0;
        if (fade <= threshold) discard;
    }
    vec3 color = PassedColor();
#ifdef TRANSITION_ON
    vec3 dead = texture(_TransTex, uv).rgb * dot(color, vec3(0.3, 0.59, 0.11)) * 1.6;
    color = mix(color, dead, fadeAndTransition.y);
#endif
#ifdef _RIMLIGHT_ON
    color += rim;
#endif
    fragColor = vec4(color, 1.0);
}
