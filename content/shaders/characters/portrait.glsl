// A portrait's face dyed in a character's colours over its background. The mask's red is skin and its blue hair; its
// green is the eyes below _GMaskRatio and the lips above it.
@property texture _MainTex = clear
@property texture _MaskTex = black
@property texture _BgTex = white
@property texture _FilterTex = white
@property color _SkinColor = 1 1 1 1
@property color _HairColor = 1 1 1 1
@property color _EyeColor = 1 1 1 1
@property color _LipColor = 1 1 1 1
@property color _BgColor = 1 1 1 1
@property float _GMaskRatio = 0.5

#ifndef VERTEX_STAGE
// Its colour, not multiplied by its alpha.
vec4 Portrait(vec2 uv) {
    vec4 face = texture(_MainTex, uv);
    vec3 mask = texture(_MaskTex, uv).rgb;
    float eye = max(_GMaskRatio - mask.g, 0.0) / _GMaskRatio;
    float lip = max(mask.g - _GMaskRatio, 0.0) / (1.0 - _GMaskRatio);
    vec3 dye = mask.r * _SkinColor.rgb + mask.b * _HairColor.rgb + eye * _EyeColor.rgb + lip * _LipColor.rgb;
    dye += max(1.0 - mask.r - mask.b - eye - lip, 0.0);

    vec4 background = texture(_BgTex, uv) * _BgColor;
    float alpha = mix(background.a, 1.0, face.a);
    vec3 color = mix(background.rgb * background.a, face.rgb * dye, face.a) / max(alpha, 0.001);
    return vec4(color, alpha * texture(_FilterTex, TransformUv(uv, _FilterTexTransform)).a);
}
#endif
