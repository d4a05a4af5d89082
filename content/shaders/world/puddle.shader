// A sprite that lies flat and shimmers. Its second UV is its own piece of the wave texture.
@shader Tarvish/World/Puddle
@queue 2690
@property texture _MainTex = white
@property texture _WaveTex = gray
@blend One OneMinusSrcAlpha
@depth LessEqual off
@cull off
@batching on
varying vec4 uvs;
varying vec4 tint;

@vertex
void main() {
    uvs = vec4(aUv0.xy, aUv1.xy * 0.4 + uTime * 0.015);
    tint = vec4(aColor.rgb, 1.0) * aColor.a;
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() {
    vec4 color = texture(_MainTex, uvs.xy);
    color.rgb += texture(_WaveTex, uvs.zw).r * 0.2 * smoothstep(0.35, 0.55, color.b);
    fragColor = color * tint;
}
