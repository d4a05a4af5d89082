// The film after the train: a white flash, a stormy night at sea with rain and lightning, the storm passing, and an
// island rising out of the dawn. _Pace runs it faster for a shorter cut.
@shader Tarvish/Movies/Wreck
@property float _MovieTime = 0
@property float _Pace = 1
@property float _Length = 16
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

// Rolling waves in flat bands, coarser towards the viewer.
float Waves(vec2 p, float t, float storm) {
    float h = sin(p.x * 9.0 + t * 1.7) * 0.5 + sin(p.x * 23.0 - t * 2.3 + p.y * 40.0) * 0.25;
    return h * (0.4 + storm);
}

void main() {
    float t = _MovieTime * _Pace;
    float storm = 1.0 - smoothstep(5.0, 10.0, t);
    float dawn = smoothstep(6.0, 12.0, t);

    // Sky: storm clouds give way to a warm dawn.
    vec3 night = mix(vec3(0.05, 0.07, 0.11), vec3(0.11, 0.13, 0.19), uv.y);
    vec3 morning = mix(vec3(1.0, 0.72, 0.45), vec3(0.42, 0.62, 0.82), smoothstep(Horizon, 1.0, uv.y));
    vec3 sky = mix(night, morning, dawn);
    float clouds = sin(uv.x * 6.0 + t * 0.3) * sin(uv.x * 2.3 - t * 0.17 + uv.y * 5.0);
    sky = mix(sky, sky * 0.55, storm * smoothstep(-0.2, 0.6, clouds) * step(Horizon, uv.y));

    // The sun's disc at dawn.
    vec2 fromSun = (uv - vec2(0.68, Horizon + 0.06 + dawn * 0.05)) * vec2(16.0, 9.0);
    sky += vec3(1.0, 0.85, 0.55) * dawn * smoothstep(0.75, 0.6, length(fromSun));

    vec3 color = sky;
    if (uv.y < Horizon) {
        float depth = Horizon - uv.y;
        float band = floor(Waves(vec2(uv.x, uv.y), t, storm) * 4.0 + depth * 30.0);
        vec3 deep = mix(vec3(0.03, 0.06, 0.09), vec3(0.16, 0.36, 0.5), dawn);
        vec3 crest = mix(vec3(0.12, 0.17, 0.22), vec3(0.95, 0.72, 0.5), dawn);
        color = mix(deep, crest, fract(band * 0.37) * 0.35 * (1.0 - depth * 1.5));
        // The sun's path on the water.
        color += vec3(1.0, 0.8, 0.5) * dawn * 0.5 / (1.0 + pow(abs(uv.x - 0.68) / (0.02 + depth * 0.25), 2.0));
    }

    // The island, dark against the dawn, with two palms.
    float ridge = Horizon + 0.07 * exp(-pow((uv.x - 0.3) * 7.0, 2.0)) + 0.035 * exp(-pow((uv.x - 0.42) * 11.0, 2.0));
    float island = step(uv.y, ridge) * step(Horizon - 0.004, uv.y) * dawn;
    float trunk = step(abs(uv.x - 0.27 - (uv.y - Horizon) * 0.2), 0.002) * step(uv.y, Horizon + 0.13)
                * step(Horizon + 0.05, uv.y);
    vec2 top = uv - vec2(0.296, Horizon + 0.13);
    float crown = 0.0;
    for (int leaf = 0; leaf < 5; ++leaf) {
        float angle = 0.5 + float(leaf) * 0.55;
        vec2 along = vec2(cos(angle), sin(angle) * 0.6 - 0.25);
        vec2 off = top - along * 0.018;
        crown = max(crown, smoothstep(1.0, 0.8, length(vec2(dot(off, normalize(along)) / 0.022,
                                                            dot(off, vec2(-along.y, along.x)) / 0.004))));
    }
    color = mix(color, vec3(0.16, 0.14, 0.16), max(island, (trunk + crown) * dawn));

    // Rain and lightning while the storm lasts.
    vec2 streak = vec2(uv.x * 320.0 + uv.y * 60.0, uv.y * 40.0 + t * 30.0);
    float rain = step(0.97, Hash(floor(streak))) * storm;
    color = mix(color, vec3(0.7, 0.76, 0.85), rain * 0.35);
    float strike = step(0.82, fract(sin(floor(t * 2.5) * 12.9898) * 437.585)) * storm;
    color += vec3(0.55, 0.6, 0.75) * strike * (0.4 + 0.6 * uv.y);

    // White at the start, black at the end.
    color = mix(color, vec3(1.0), 1.0 - smoothstep(0.0, 1.5, t));
    color *= 1.0 - smoothstep(_Length - 1.5, _Length, t);
    fragColor = vec4(color, 1.0);
}
