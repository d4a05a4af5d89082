// The steady breeze under the gusts. A sprite's second UV carries how far it bends, as a share of its height.
#ifdef VERTEX_STAGE
vec3 SwayingPosition() {
    vec3 position = WorldPosition();
    vec3 origin = ObjectOrigin();
    float phase = uTime * 1.4 - origin.x * 0.004 - origin.z * 0.0013;
    float sway = sin(phase) + 0.4 * sin(phase * 2.3 + origin.z * 0.05 + position.y * 0.012);
    return position + uCameraRight * sway * aUv1.x * max(position.y - origin.y, 0.0);
}
#endif
