// A portrait composed into a cell of a shared picture, as it is: its colour and its alpha, which the widgets that show
// the cell then blend as any picture's.
@shader Hidden/PortraitFace
@depth Always off
@cull off
@include characters/portrait.glsl
varying vec2 uv;

@vertex
void main() {
    uv = aUv0.xy;
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() { fragColor = Portrait(uv); }
