// The asset test scene's light: a sun-like main light and a second light, worked out per vertex, which loses nothing
// on flat-shaded models; and up to four point lights from the scene's light handler, per pixel, so that they pool on
// the broad ground too.
@shader Tarvish/AssetTest/Lit
@property color _Color = 1 1 1 1
@property texture _MainTex = white
varying vec2 uv;
varying vec3 base;
varying vec3 shade;
varying vec3 place;
varying vec3 facing;
uniform vec4 _AssetMainLightDir, _AssetMainLightColor, _AssetSubLightDir, _AssetSubLightColor;
uniform vec4 _AssetPointLight0, _AssetPointLight1, _AssetPointLight2, _AssetPointLight3;
uniform vec4 _AssetPointColor0, _AssetPointColor1, _AssetPointColor2, _AssetPointColor3;

@vertex
const vec3 SkyColor = vec3(0.16, 0.18, 0.24);
const vec3 GroundColor = vec3(0.1, 0.09, 0.08);

void main() {
    place = WorldPosition();
    facing = WorldNormal();
    vec3 light = mix(GroundColor, SkyColor, facing.y * 0.5 + 0.5);
    light += _AssetMainLightColor.rgb * max(dot(facing, _AssetMainLightDir.xyz), 0.0);
    light += _AssetSubLightColor.rgb * max(dot(facing, _AssetSubLightDir.xyz), 0.0);
    base = aColor.rgb * _Color.rgb;
    shade = base * light;
    uv = TransformUv(aUv0.xy, _MainTexTransform);
    gl_Position = ToClip(place);
}

@fragment
// A point light's place and reach (w), and its colour: it fades to nothing at its reach.
vec3 PointLight(vec3 normal, vec4 light, vec4 color) {
    if (light.w <= 0.0) return vec3(0.0);
    vec3 toLight = light.xyz - place;
    float falloff = clamp(1.0 - length(toLight) / light.w, 0.0, 1.0);
    return color.rgb * falloff * falloff * max(dot(normal, normalize(toLight)), 0.15);
}

void main() {
    vec3 normal = normalize(facing);
    vec3 points = PointLight(normal, _AssetPointLight0, _AssetPointColor0) +
                  PointLight(normal, _AssetPointLight1, _AssetPointColor1) +
                  PointLight(normal, _AssetPointLight2, _AssetPointColor2) +
                  PointLight(normal, _AssetPointLight3, _AssetPointColor3);
    fragColor = vec4(texture(_MainTex, uv).rgb * (shade + base * points), 1.0);
}
