// Turns the world, which is drawn in plain daylight, into the hour and the weather.
// A row of the ramp is a time of day: its first texel is the light's colour, its last the haze that lifts shadows.
@shader Hidden/ColorGrading
@property texture _MainTex = white
@property texture _RampTex = white
// The tone curves, one a channel: a line and three bends, of the level after the contrast about the middle.
@property vector _ToneSlope = 1 1 1 0
@property vector _ToneBase = 0 0 0 0
@property vector _ToneKnee1 = 0 0 0 0
@property vector _ToneKnee2 = 0 0 0 0
@property vector _ToneKnee3 = 0 0 0 0
@property vector _ToneBend1 = 0 0 0 0
@property vector _ToneBend2 = 0 0 0 0
@property vector _ToneBend3 = 0 0 0 0
@property float _Contrast = 1
@property texture _OverlayTex = black
@property texture _LightMaskTex = black
@property float _NightEffect = 0
@property float _DirtFactor = 0.5
@property float _Cloudiness = 0
@property float _Atmosphere = 0
// The darkened edges of the night, laid over the result: rgb and strength, which is 0 when there are none. A few
// operations a pixel cost less here than the driver's megabyte for another program; by day they are left out.
@property color _VignettingColor = 0 0 0 0
// A cloud's shadow over the world, laid on before grading, in this colour, its alpha the strength. Under CLOUD_ON the
// lens's picture is a small one painted for the frame, with the cloud's shape in its green beside the lens's glow in its
// red: one read a pixel for both.
@property color _CloudColor = 0 0 0 0
// What the overlay camera drew over the world's depth, premultiplied, to be laid over the graded picture as it would
// have been drawn over it: so the grading can write the screen itself, sparing the copy.
@property texture _OverlayLayerTex = clear
// How far the world dims away from the player while they are inside a building, 0 to 1 as the look fades in.
@property float _IndoorEffect = 0
// The interface, drawn apart in the same way and laid over all of it: one read here costs far less than a blended pass
// over the screen, and the interface is drawn again only when it changes.
@property texture _InterfaceTex = clear
@keywords ATMOSPHERIC_ON PORTRAIT_ON LENS_ON NIGHT_ON LIGHT_MASK_ON CLOUD_ON OVERLAY_LAYER_ON INTERFACE_ON INDOOR_ON
@depth Always off
@cull off
uniform float _TimeFactor;
uniform vec4 _CameraTarget;
varying vec2 uv;
flat varying vec3 light;
flat varying vec3 haze;
flat varying float saturation;
// Values of the material that the fragment stage needs are handed on from the corners: on this rasteriser a uniform read
// at every pixel costs several times what a flat value does.
flat varying float darkening;
// The tone curves, worked out at each pixel: three reads of a table cost more here than their sums.
flat varying vec3 toneSlope, toneBase, toneKnee1, toneKnee2, toneKnee3, toneBend1, toneBend2, toneBend3;
// The level's share of the contrast, and what it adds.
flat varying vec2 contrast;
#ifndef NIGHT_ON
// By day the light, the saturation and the haze are the same at every pixel, so what they make of a colour is folded
// here: its share of itself and of its grey.
flat varying vec3 byColor, byGrey;
#endif
#ifdef LENS_ON
// The light that the lens's glow takes on, in its colour.
flat varying vec3 lensLight;
#endif
// Worked out at the corners, where it costs nothing: each is straight across the screen, so it interpolates exactly.
#if defined(NIGHT_ON) || defined(INDOOR_ON)
// From the player, in the screen's short side.
varying vec2 fromPlayer;
#endif
#ifdef INDOOR_ON
flat varying float indoor;
#endif
#ifdef NIGHT_ON
flat varying float nightEffect;
flat varying vec4 vignetting;
#endif
#ifdef CLOUD_ON
flat varying vec4 cloudColor;
#endif
#ifdef ATMOSPHERIC_ON
// How far the altitude's haze is laid over, which grows straight up the screen, and its colour.
varying float atmosphere;
flat varying vec3 atmosphereColor;
#endif

@vertex
const vec3 AltitudeHaze = vec3(0.80, 0.88, 0.96);
// How much the lens darkens its corners, at the distance of one from its middle.
const float LensDarkening = 0.75;
const vec3 OvercastLight = vec3(0.70, 0.75, 0.82);
const vec3 OvercastHaze = vec3(0.045, 0.055, 0.07);
// The colour of the lens's glow at its brightest: its picture holds only how strong it is.
const vec3 LensGlow = vec3(0.17, 0.14, 0.07) * 1.1;

void main() {
    uv = aUv0.xy;
    light = texture(_RampTex, vec2(0.0, _TimeFactor)).rgb;
    haze = texture(_RampTex, vec2(1.0, _TimeFactor)).rgb;
    // A night that is forced on by day (after a death, in a story) has no row of its own in the ramp.
    light = min(light, mix(vec3(1.0), texture(_RampTex, vec2(0.0)).rgb, _NightEffect * _NightEffect));
    float overcast = _Cloudiness * (1.0 - 0.6 * _NightEffect);
    light = mix(light, mix(light, vec3(light.g), 0.6) * OvercastLight, overcast);
    haze = mix(haze, OvercastHaze, overcast);
    saturation = (1.0 - 0.4 * _Cloudiness) * (1.0 - 0.5 * _NightEffect);
#ifndef NIGHT_ON
    byColor = saturation * light * (1.0 - haze);
    byGrey = (1.0 - saturation) * light * (1.0 - haze);
#endif
#ifdef LENS_ON
    lensLight = light * (1.0 - max(_NightEffect, _Cloudiness)) * LensGlow;
#endif
    darkening = LensDarkening * _DirtFactor;
    toneSlope = _ToneSlope.rgb;
    toneBase = _ToneBase.rgb;
    toneKnee1 = _ToneKnee1.rgb;
    toneKnee2 = _ToneKnee2.rgb;
    toneKnee3 = _ToneKnee3.rgb;
    toneBend1 = _ToneBend1.rgb;
    toneBend2 = _ToneBend2.rgb;
    toneBend3 = _ToneBend3.rgb;
    contrast = vec2(_Contrast / 255.0, 0.5 - 0.5 * _Contrast);
#if defined(NIGHT_ON) || defined(INDOOR_ON)
    fromPlayer = (uv - _CameraTarget.xy) * uScreenSize / min(uScreenSize.x, uScreenSize.y);
#endif
#ifdef INDOOR_ON
    indoor = _IndoorEffect;
#endif
#ifdef NIGHT_ON
    nightEffect = _NightEffect;
    vignetting = _VignettingColor;
#endif
#ifdef CLOUD_ON
    cloudColor = _CloudColor;
#endif
#ifdef ATMOSPHERIC_ON
    atmosphere = _Atmosphere * (0.12 + 0.25 * uv.y);
    atmosphereColor = AltitudeHaze * light;
#endif
    gl_Position = ToClip(WorldPosition());
}

@fragment
const vec3 Luma = vec3(0.299, 0.587, 0.114);
const vec3 NearPlayerLight = vec3(0.62, 0.60, 0.58);
// What is left of the world's light far from the player indoors.
const vec3 IndoorDimmed = vec3(0.45, 0.42, 0.42);

// As a table of 256 levels would hold the curves, the contrast before them: each level is read at its step and the
// result kept to the level below.
vec3 Tone(vec3 color) {
    vec3 x = clamp(clamp(floor(color * 256.0), 0.0, 255.0) * contrast.x + contrast.y, 0.0, 1.0);
    vec3 toned = toneSlope * x + toneBase + toneBend1 * max(x - toneKnee1, 0.0) + toneBend2 * max(x - toneKnee2, 0.0) +
                 toneBend3 * max(x - toneKnee3, 0.0);
    return floor(clamp(toned, 0.0, 1.0) * 255.0) / 255.0;
}

void main() {
    vec3 color = texture(_MainTex, uv).rgb;
#if defined(LENS_ON) || defined(CLOUD_ON)
    // The lens's glow (red), which is black at night and under a full overcast, and then not read; and the cloud's
    // shape (green) when its shadow is laid on.
#ifdef PORTRAIT_ON
    vec2 lens = vec2(1.0 - uv.y, 1.0 - uv.x);
#else
    vec2 lens = uv;
#endif
    vec2 lensAndCloud = texture(_OverlayTex, lens).rg;
#endif
#ifdef CLOUD_ON
    // As the cloud's quad would blend over the world.
    color = mix(color, cloudColor.rgb, cloudColor.a * lensAndCloud.g);
#endif
#ifdef NIGHT_ON
    vec3 lit = light;
    float vividness = saturation;
    // The eye adapts around the player, lamps light their masks, and what glows by itself stays bright.
    float near = max(1.0 - dot(fromPlayer, fromPlayer) * 3.2, 0.0);
    vec3 lamps = NearPlayerLight * near * near * 0.45 + clamp((color.r - color.b) * 4.0 - 2.4, 0.0, 1.0) * color.r;
#ifdef LIGHT_MASK_ON
    lamps += texture(_LightMaskTex, uv).rgb;
#endif
    lamps = min(lamps, 1.0) * nightEffect;
    lit += (1.1 - lit) * lamps;
    vividness += (1.0 - vividness) * lamps.r;
    color = mix(vec3(dot(color, Luma)), color, vividness) * lit;
    color += haze * (1.0 - color);
#else
    // As the saturation, the light and then the haze would make it.
    color = color * byColor + dot(color, Luma) * byGrey + haze;
#endif
#ifdef LENS_ON
    color += lensAndCloud.r * lensLight * (1.0 - color);
#endif
    // The lens darkens toward its corners, by the cube of the distance from its middle: worked out rather than read
    // from a picture, since a read costs more than this. It is the same on a turned screen, and 0 without the lens.
    vec2 fromMiddle = uv - 0.5;
    float offMiddle = dot(fromMiddle, fromMiddle);
    color *= 1.0 - darkening * offMiddle * sqrt(offMiddle);
#ifdef ATMOSPHERIC_ON
    color = mix(color, atmosphereColor, atmosphere);
#endif
    vec3 graded = Tone(color);
#ifdef INDOOR_ON
    // Inside a building the room around the player keeps its light and the world beyond it dims.
    graded *= mix(vec3(1.0), IndoorDimmed, smoothstep(0.35, 0.9, length(fromPlayer)) * indoor);
#endif
#ifdef NIGHT_ON
    // As the vignetting pass would blend it over the graded picture. Only nights have it.
    graded = mix(graded, vignetting.rgb, vignetting.a * smoothstep(0.08, 0.5, offMiddle));
#endif
#ifdef OVERLAY_LAYER_ON
    vec4 laid = texture(_OverlayLayerTex, uv);
    graded = min(graded * (1.0 - laid.a) + laid.rgb, 1.0);
#endif
#ifdef INTERFACE_ON
    vec4 shown = texture(_InterfaceTex, uv);
    graded = min(graded * (1.0 - shown.a) + shown.rgb, 1.0);
#endif
    fragColor = vec4(graded, 1.0);
}
