// Clipping by panels, for every shader that draws widgets. Declare `@keywords CLIP1 CLIP2 CLIP3 CLIP4 CLIP_TEX`, call
// PassPanelPosition(aPosition.xy) in the vertex stage and multiply the fragment's alpha by ClipAlpha().

// A range takes a point to -1..1 inside its region: xy is added after scaling by zw.
// Its arguments are the edge's sharpness (xy) and the sine and cosine of the turn into the region's panel (zw).
uniform vec4 _ClipRange0, _ClipRange1, _ClipRange2, _ClipRange3;
uniform vec4 _ClipArgs0, _ClipArgs1, _ClipArgs2, _ClipArgs3;
#ifdef CLIP_TEX
uniform sampler2D _ClipTex;
// Where the point lies on the mask, from -1 to 1.
varying vec2 onClipMask;
#endif

// Where the point lies in each region, which changes straight across a widget and so is worked out at its corners, and
// the region's sharpness, handed on as it is: on this rasteriser a uniform read at every pixel costs far more.
#if defined(CLIP1) || defined(CLIP2) || defined(CLIP3) || defined(CLIP4)
varying vec2 inRegion0;
flat varying vec2 sharpness0;
#endif
#if defined(CLIP2) || defined(CLIP3) || defined(CLIP4)
varying vec2 inRegion1;
flat varying vec2 sharpness1;
#endif
#if defined(CLIP3) || defined(CLIP4)
varying vec2 inRegion2;
flat varying vec2 sharpness2;
#endif
#ifdef CLIP4
varying vec2 inRegion3;
flat varying vec2 sharpness3;
#endif

#ifdef VERTEX_STAGE
vec2 InRegion(vec2 point, vec4 range, vec4 args) {
    vec2 turned = vec2(point.x * args.w - point.y * args.z, point.x * args.z + point.y * args.w);
    return turned * range.zw + range.xy;
}

void PassPanelPosition(vec2 point) {
#ifdef CLIP_TEX
    onClipMask = point * _ClipRange0.zw + _ClipRange0.xy;
#endif
#if defined(CLIP1) || defined(CLIP2) || defined(CLIP3) || defined(CLIP4)
    inRegion0 = InRegion(point, _ClipRange0, _ClipArgs0);
    sharpness0 = _ClipArgs0.xy;
#endif
#if defined(CLIP2) || defined(CLIP3) || defined(CLIP4)
    inRegion1 = InRegion(point, _ClipRange1, _ClipArgs1);
    sharpness1 = _ClipArgs1.xy;
#endif
#if defined(CLIP3) || defined(CLIP4)
    inRegion2 = InRegion(point, _ClipRange2, _ClipArgs2);
    sharpness2 = _ClipArgs2.xy;
#endif
#ifdef CLIP4
    inRegion3 = InRegion(point, _ClipRange3, _ClipArgs3);
    sharpness3 = _ClipArgs3.xy;
#endif
}
#else
float RegionAlpha(vec2 inRegion, vec2 sharpness) {
    vec2 inside = (1.0 - abs(inRegion)) * sharpness;
    return clamp(min(inside.x, inside.y), 0.0, 1.0);
}

float ClipAlpha() {
    float alpha = 1.0;
#ifdef CLIP_TEX
    alpha = texture(_ClipTex, onClipMask * 0.5 + 0.5).a * step(max(abs(onClipMask.x), abs(onClipMask.y)), 1.0);
#endif
#if defined(CLIP1) || defined(CLIP2) || defined(CLIP3) || defined(CLIP4)
    alpha = RegionAlpha(inRegion0, sharpness0);
#endif
#if defined(CLIP2) || defined(CLIP3) || defined(CLIP4)
    alpha = min(alpha, RegionAlpha(inRegion1, sharpness1));
#endif
#if defined(CLIP3) || defined(CLIP4)
    alpha = min(alpha, RegionAlpha(inRegion2, sharpness2));
#endif
#ifdef CLIP4
    alpha = min(alpha, RegionAlpha(inRegion3, sharpness3));
#endif
    return alpha;
}
#endif
