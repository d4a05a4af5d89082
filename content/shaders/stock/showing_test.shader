@shader Hidden/ShowingTest
// A box that draws nothing: a query counts whether any of its pixels would pass the depth of what was drawn before.
// Only the faces turned to the camera, which cover the box.
@colormask none
@depth LessEqual off
@cull back
@vertex
void main() {
    gl_Position = ToClip(WorldPosition());
}
@fragment
void main() {
    fragColor = vec4(0.0);
}
