// The light that the sprites were painted in: from the upper left of the screen, a little behind the viewer.
const vec3 ToSun = vec3(-0.6, 0.8, 0.03);

// Where a point's shadow falls on the ground.
vec3 CastOnGround(vec3 point) { return vec3(point.x, 0.0, point.z) - vec3(ToSun.x, 0.0, ToSun.z) * point.y / ToSun.y; }
