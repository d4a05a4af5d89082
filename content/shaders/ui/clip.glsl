// Clipping by panels, for every shader that draws widgets. Declare `@keywords CLIP1 CLIP2 CLIP3 CLIP4 CLIP_TEX`, set
// panelPosition to aPosition.xy in the vertex stage and multiply the fragment's alpha by ClipAlpha(panelPosition).
varying vec2 panelPosition;

// A range takes a point to -1..1 inside its region: xy is added after scaling by zw.
// Its arguments are the edge's sharpness (xy) and the sine and cosine of the turn into the region's panel (zw).
uniform vec4 _ClipRange0, _ClipRange1, _ClipRange2, _ClipRange3;
uniform vec4 _ClipArgs0, _ClipArgs1, _ClipArgs2, _ClipArgs3;
#ifdef CLIP_TEX
uniform sampler2D _ClipTex;
#endif

float RegionAlpha(vec2 point, vec4 range, vec4 args) {
    vec2 turned = vec2(point.x * args.w - point.y * args.z, point.x * args.z + point.y * args.w);
    vec2 inside = (1.0 - abs(turned * range.zw + range.xy)) * args.xy;
    return clamp(min(inside.x, inside.y), 0.0, 1.0);
}

float ClipAlpha(vec2 point) {
    float alpha = 1.0;
#ifdef CLIP_TEX
    vec2 onMask = point * _ClipRange0.zw + _ClipRange0.xy;
    alpha = texture(_ClipTex, onMask * 0.5 + 0.5).a * step(max(abs(onMask.x), abs(onMask.y)), 1.0);
#endif
#if defined(CLIP1) || defined(CLIP2) || defined(CLIP3) || defined(CLIP4)
    alpha = RegionAlpha(point, _ClipRange0, _ClipArgs0);
#endif
#if defined(CLIP2) || defined(CLIP3) || defined(CLIP4)
    alpha = min(alpha, RegionAlpha(point, _ClipRange1, _ClipArgs1));
#endif
#if defined(CLIP3) || defined(CLIP4)
    alpha = min(alpha, RegionAlpha(point, _ClipRange2, _ClipArgs2));
#endif
#ifdef CLIP4
    alpha = min(alpha, RegionAlpha(point, _ClipRange3, _ClipArgs3));
#endif
    return alpha;
}
