// The light on characters: a picture of a lit ball looked up by the view-space normal, plus the ground's and the
// sky's colour. It is worked out per vertex, which loses nothing on flat-shaded figures.
uniform vec4 _SkyAmbient;

// A figure's flat faces share their corners with their neighbours, and those corners are marked (aUv1.x is 1): such a
// face takes its colour from the one corner that carries it, the last of each of its triangles. Shaded faces keep
// corners of their own, unmarked, and blend their colours across. Models without the mark are all blended.
flat varying vec3 faceColor;
varying vec3 cornerColor;
#ifdef VERTEX_STAGE
void PassColor(vec3 color) {
    faceColor = color * aUv1.x;
    cornerColor = color * (1.0 - aUv1.x);
}
#else
vec3 PassedColor() { return faceColor + cornerColor; }
#endif

vec3 LitSphereLight(sampler2D sphere, vec3 worldNormal, vec3 groundAmbient, float rotation, float wetness) {
    vec3 normal = normalize(worldNormal);
    vec2 onSphere = vec2(dot(normal, uCameraRight.xyz), dot(normal, uCameraUp.xyz));
    // Tests of the values rather than keywords: a figure turned towards a lamp, or wet, and one that is not draw with
    // one program, and the vertex stage pays a comparison for it.
    if (rotation != 0.0) onSphere = mat2(cos(rotation), -sin(rotation), sin(rotation), cos(rotation)) * onSphere;
    vec3 light = textureLod(sphere, onSphere * 0.49 + 0.5, 0.0).rgb;
    light += 0.16 * mix(groundAmbient, _SkyAmbient.rgb, normal.y * 0.5 + 0.5) * (1.25 - light.g);
    if (wetness > 0.0) {
        float gleam = smoothstep(0.45, 0.1, distance(onSphere, vec2(-0.3, 0.45)));
        light = light * (1.0 - 0.22 * wetness) + 0.45 * gleam * wetness;
    }
    return light;
}
