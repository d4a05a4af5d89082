// Frosted glass. _Backdrop is what lies under the widget, which BlurTexture blurs by _Size just before this draws.
@shader Tarvish/Tessel/Frosted
@queue 3000
@property texture _Backdrop = clear
@property color _TintColor = 1 1 1 1
@property float _Size = 3
@property float _Vibrancy = 0
@keywords CLIP1 CLIP2 CLIP3 CLIP4 CLIP_TEX
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@depth Always off
@cull off
@include ui/clip.glsl
varying vec2 onScreen;
varying vec4 tint;

@vertex
void main() {
    // The backdrop is small, and so never quite sharp: a slight blur is shown by letting the original through.
    tint = aColor * _TintColor * vec4(1.0, 1.0, 1.0, min(_Size, 1.0));
    PassPanelPosition(aPosition.xy);
    gl_Position = ToClip(WorldPosition());
    onScreen = gl_Position.xy / gl_Position.w * 0.5 + 0.5;
}

@fragment
void main() {
    vec3 backdrop = texture(_Backdrop, onScreen).rgb;
    vec3 gray = vec3(dot(backdrop, vec3(0.299, 0.587, 0.114)));
    fragColor = vec4(mix(gray, backdrop, 1.0 + _Vibrancy), ClipAlpha()) * tint;
}
