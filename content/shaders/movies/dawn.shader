// A story chapter's film: night gives way to dawn over the sea, the stars fade and the sun climbs behind a raft.
@shader Tarvish/Movies/Dawn
@property color _Night = 0.04 0.06 0.14 1
@property color _Dawn = 0.98 0.62 0.38 1
@property color _Sea = 0.05 0.16 0.24 1
@property float _Seconds = 10
@property float _MovieTime = 0
@depth Always off
@cull off
varying vec2 uv;

@vertex
void main() {
    uv = aUv0.xy;
    gl_Position = ToClip(WorldPosition());
}

@fragment
const float Horizon = 0.42;

float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float Stars(vec2 p) {
    vec2 cell = floor(p * vec2(160.0, 90.0));
    vec2 inside = fract(p * vec2(160.0, 90.0)) - 0.5;
    float star = step(0.985, Hash(cell));
    return star * smoothstep(0.18, 0.0, length(inside)) * (0.6 + 0.4 * sin(_MovieTime * 3.0 + Hash(cell) * 40.0));
}

// The raft: a low deck and a mast with a sail, rocking on the swell.
float Raft(vec2 p) {
    float rock = sin(_MovieTime * 1.2) * 0.004;
    vec2 q = p - vec2(0.62, Horizon - 0.012 + rock);
    float deck = step(abs(q.x), 0.045) * step(abs(q.y), 0.006);
    float mast = step(abs(q.x + 0.005), 0.002) * step(0.0, q.y) * step(q.y, 0.09);
    float sail = step(0.0, q.x + 0.003) * step(q.x, 0.04 - q.y * 0.35) * step(0.02, q.y) * step(q.y, 0.085);
    return max(deck, max(mast, sail));
}

void main() {
    float t = clamp(_MovieTime / _Seconds, 0.0, 1.0);
    float dawn = smoothstep(0.05, 0.9, t);
    vec2 sun = vec2(0.62, mix(Horizon - 0.08, Horizon + 0.16, dawn));
    float toSun = length((uv - sun) * vec2(1.78, 1.0));

    vec3 color;
    if (uv.y > Horizon) {
        float height = (uv.y - Horizon) / (1.0 - Horizon);
        vec3 low = mix(_Night.rgb * 1.6, _Dawn.rgb, dawn);
        vec3 high = mix(_Night.rgb, vec3(0.36, 0.52, 0.78), dawn * 0.9);
        color = mix(low, high, pow(height, 0.6));
        color += Stars(uv) * (1.0 - dawn) * height;
        color += vec3(1.0, 0.85, 0.6) * smoothstep(0.05, 0.0, toSun) * dawn;
        color += vec3(1.0, 0.6, 0.35) * 0.35 / (1.0 + toSun * toSun * 90.0) * dawn;
    } else {
        float depth = Horizon - uv.y;
        vec3 water = mix(_Sea.rgb * 0.5, _Sea.rgb + _Dawn.rgb * 0.12, dawn);
        float ripple = sin(uv.x * 220.0 / (0.2 + depth * 6.0) + _MovieTime * 1.4) * sin(uv.y * 640.0 - _MovieTime);
        float path = 1.0 / (1.0 + pow((uv.x - sun.x) / (0.02 + depth * 0.5), 2.0));
        color = water + vec3(1.0, 0.75, 0.5) * path * smoothstep(0.2, 0.9, ripple) * dawn * 0.8;
    }
    color = mix(color, vec3(0.02, 0.02, 0.03), Raft(uv));
    float fade = smoothstep(0.0, 0.08, t) * smoothstep(1.0, 0.92, t);
    fragColor = vec4(color * fade, 1.0);
}
