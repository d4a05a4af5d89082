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

// How far p lies from the segment a-b, and how far along it the nearest point is.
vec2 Segment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return vec2(length(pa - ba * h), h);
}

// A palm's silhouette, where x and y have one scale: a trunk that bends as it rises and tapers, under a crown of
// fronds that arch out and droop, each widest near its stem.
float Palm(vec2 p, vec2 foot, float height, float lean) {
    const float Pixel = 2.0 / 900.0;
    vec2 top = foot + vec2(lean, height);
    if (abs(p.x - top.x) > height * 0.9 || p.y < foot.y - Pixel || p.y > top.y + height * 0.4) return 0.0;
    float shape = 0.0;
    vec2 last = foot;
    for (int i = 1; i <= 6; ++i) {
        float s = float(i) / 6.0;
        vec2 next = foot + vec2(lean * s * s, height * s);
        vec2 near = Segment(p, last, next);
        float width = height * (0.05 - 0.022 * (float(i - 1) + near.y) / 6.0);
        shape = max(shape, smoothstep(width + Pixel, width, near.x));
        last = next;
    }
    for (int leaf = 0; leaf < 8; ++leaf) {
        float angle = 0.05 + float(leaf) * 0.436;
        vec2 spread = vec2(cos(angle) * 1.1, sin(angle) * 0.6 + 0.25);
        float reach = height * (0.62 + 0.12 * sin(float(leaf) * 2.3));
        last = top;
        for (int k = 1; k <= 5; ++k) {
            float s = float(k) / 5.0;
            vec2 next = top + spread * reach * s - vec2(0.0, reach * s * s);
            vec2 near = Segment(p, last, next);
            float along = (float(k - 1) + near.y) / 5.0;
            float width = height * 0.055 * pow(sin(3.14159 * min(1.0, 0.12 + along)), 0.8) * (1.0 - 0.55 * along);
            shape = max(shape, smoothstep(width + Pixel, width, near.x));
            last = next;
        }
    }
    return shape;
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

    // The island, dark against the dawn, with two palms: in the storm's dark there is nothing of it to see.
    if (dawn > 0.0) {
        float ridge = Horizon + 0.07 * exp(-pow((uv.x - 0.3) * 7.0, 2.0))
                    + 0.035 * exp(-pow((uv.x - 0.42) * 11.0, 2.0));
        float island = step(uv.y, ridge) * step(Horizon - 0.004, uv.y);
        vec2 square = vec2(uv.x * 16.0 / 9.0, uv.y);
        float palms = max(Palm(square, vec2(0.268 * 16.0 / 9.0, Horizon + 0.055), 0.15, 0.035),
                          Palm(square, vec2(0.345 * 16.0 / 9.0, Horizon + 0.045), 0.105, -0.03));
        color = mix(color, vec3(0.16, 0.14, 0.16), max(island, palms) * dawn);
    }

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
