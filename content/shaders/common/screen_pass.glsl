// Begins a pass that covers its target: state, a vertex stage and `uv`. The fragment stage follows the include.
@depth Always off
@cull off
varying vec2 uv;
@vertex
void main() {
    uv = aUv0.xy;
    gl_Position = ToClip(WorldPosition());
}
@fragment
