// A nine-texel Gaussian along one direction, in five filtered reads.
#ifdef FRAGMENT_STAGE
vec4 Blur(sampler2D picture, vec2 at, vec2 texels) {
    vec2 stride = texels / vec2(textureSize(picture, 0));
    return texture(picture, at) * 0.2270
         + (texture(picture, at + stride * 1.3846) + texture(picture, at - stride * 1.3846)) * 0.3162
         + (texture(picture, at + stride * 3.2308) + texture(picture, at - stride * 3.2308)) * 0.0703;
}
#endif
