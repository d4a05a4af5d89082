// The title's film: clouds drift, the sea glitters and mirrors the island, the palms sway and the fire flickers.
// It is drawn in two bands, the sky above the horizon and the sea below it, each reading only the pictures that it
// shows: a software rasteriser works through every branch of a shader for every pixel, and the pictures' reads are most
// of the film's cost.
@shader Tarvish/Movies/Seascape
@property texture _Sky = black
@property texture _Clouds = clear
@property texture _Island = clear
@property texture _Shore = clear
@property color _Tint = 1 1 1 1
@property color _FireGlow = 0 0 0 1
@property float _CloudSpeed = 0.0025
@property float _MovieTime = 0
varying vec2 uv;

// Where the pictures have things.
const float Horizon = 0.4;
const float Waterline = 0.31;
const float SunX = 0.199;
const vec2 Fire = vec2(0.1344, 0.165);

#ifdef VERTEX_STAGE
// A film fills its frame; each band squeezes the frame's quad between its edges.
void DrawBand(float bottom, float top) {
    uv = vec2(aUv0.x, mix(bottom, top, aUv0.y));
    gl_Position = ToClip(vec3(uv, 0.0));
}
#endif

#ifdef FRAGMENT_STAGE
vec3 Over(vec3 ground, vec4 layer) {
    return mix(ground, layer.rgb, layer.a);
}

// Dashes of light in rows, which widen towards the viewer. From 0 to 1.
float Glints(float depth) {
    float rows = 64.0 * sqrt(depth / Horizon);
    float row = floor(rows);
    float phase = fract(row * 0.618) * 40.0;
    float x = (uv.x - 0.5) / (0.004 + depth * 0.06);
    float crest = sin(x + phase + _MovieTime * 0.5) * sin(x * 0.37 - phase * 1.7 - _MovieTime * 0.35);
    return smoothstep(0.0, 0.14, crest - 0.3 - abs(fract(rows) - 0.5) * 2.2);
}

vec3 Sea(vec3 water) {
    float depth = Horizon - uv.y;
    if (uv.y < Waterline) {
        float ripple = sin(uv.y * 520.0 + _MovieTime * 1.3) + sin(uv.y * 190.0 - _MovieTime * 0.8);
        vec2 mirrored = vec2(uv.x + ripple * (0.001 + (Waterline - uv.y) * 0.02), Waterline + (Waterline - uv.y) * 1.5);
        vec4 island = texture(_Island, mirrored);
        water = mix(water, island.rgb * vec3(0.42, 0.55, 0.68), island.a * 0.5);
    }
    float fromSun = (uv.x - SunX) / (0.04 + depth * 0.3);
    float sunlight = 1.0 / (1.0 + fromSun * fromSun * fromSun * fromSun);
    return mix(water, mix(vec3(0.85, 0.72, 0.75), vec3(1.0, 0.93, 0.72), sunlight), Glints(depth) * (0.12 + sunlight * 0.7));
}

// The island, the shore in front of it and the fire's glow, over the sky or the sea.
vec4 InFront(vec3 color) {
    color = Over(color, texture(_Island, uv));
    vec2 fromFire = (uv - Fire) * vec2(16.0, 9.0);
    float nearFire = 1.0 / (1.0 + dot(fromFire, fromFire) * 5.0);
    float sway = max(uv.y - 0.33, 0.0) * 0.009 * sin(_MovieTime * 0.9 + uv.x * 14.0);
    float flame = smoothstep(0.55, 0.9, nearFire) * max(fromFire.y + 0.12, 0.0) * sin(_MovieTime * 9.0 - uv.y * 160.0);
    color = Over(color, texture(_Shore, uv + vec2(sway + flame * 0.006, 0.0)));
    color += _FireGlow.rgb * nearFire * (0.85 + 0.15 * sin(_MovieTime * 11.0) * sin(_MovieTime * 4.3));
    return vec4(color * _Tint.rgb, 1.0);
}
#endif

@pass
@depth Always off
@cull off
@vertex
void main() {
    DrawBand(Horizon, 1.0);
}
@fragment
void main() {
    vec3 sky = texture(_Sky, uv).rgb;
    fragColor = InFront(Over(sky, texture(_Clouds, vec2(fract(uv.x - _MovieTime * _CloudSpeed), uv.y))));
}

@pass
@depth Always off
@cull off
@vertex
void main() {
    DrawBand(0.0, Horizon);
}
@fragment
void main() {
    fragColor = InFront(Sea(texture(_Sky, uv).rgb));
}
