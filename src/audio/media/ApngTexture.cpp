/*
 * Shows and plays a list of frames. The Set overloads all end in the one that takes ImageStructs,
 * which draws each picture on a canvas of common size and keeps the results in _frames. OnUpdate
 * drives PlayRoutine, which counts down a frame's delay and then the cross-fade, if there is one,
 * before Advance moves on. Frames reach the screen through SetFrame, by way of the widget or the
 * material that Init picked, and another component may call it too while this one is disabled.
 */
#include "audio/media/ApngTexture.h"

#include "engine/base/Time.h"
#include "engine/render/AnimatedPng.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <xxhash.h>

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ApngTexture, TextureWidth, TextureHeight, Background, TransitionPeriod);

namespace {

constexpr const char* MeshShader = "Tarvish/Custom/BlendingTexture";
const PropertyId MainTex("_MainTex");
const PropertyId BlendTex("_BlendTex");
const PropertyId Ratio("_Ratio");
const PropertyId BgColor("_BgColor");

/// The picture's part `uv` at `width` by `height`, by its nearest pixels, as pixel art wants.
Image Resample(const Image& source, Rect uv, int width, int height) {
    Image result(width, height, Color(0, 0, 0, 0));
    if (source.IsEmpty()) return result;
    for (int y = 0; y < height; ++y) {
        // Samples at pixel centres: from a source 4 high to a result 2 high, with the whole
        // picture as `uv`, row 0 reads 0.25 * 4 = 1 and row 1 reads 0.75 * 4 = 3. The clamp
        // repeats the edge pixels where `uv` reaches outside.
        const int sourceY = std::clamp(static_cast<int>((uv.Y + (y + 0.5f) / height * uv.Height) * source.Height()), 0,
                                       source.Height() - 1);
        for (int x = 0; x < width; ++x) {
            const int sourceX = std::clamp(static_cast<int>((uv.X + (x + 0.5f) / width * uv.Width) * source.Width()), 0,
                                           source.Width() - 1);
            result.SetPixel(x, y, source.Pixel(sourceX, sourceY));
        }
    }
    return result;
}

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

/// The same for the same frames, delays and pixels: a caller may hand over a picture that it decoded again.
std::uint64_t Digest(const AnimatedPng& picture) {
    XXH3_state_t* state = XXH3_createState();
    XXH3_64bits_reset(state);
    for (const AnimatedPng::Frame& frame : picture.Frames) {
        const Image& image = frame.Picture;
        // The size counts too, so 2 by 8 and 4 by 4 pixels with the same bytes give different
        // input.
        const int size[] = {image.Width(), image.Height(), image.BytesPerPixel()};
        XXH3_64bits_update(state, size, sizeof size);
        XXH3_64bits_update(state, &frame.Seconds, sizeof frame.Seconds);
        // Reads all rows in one go from the first, which relies on them lying back to back in
        // memory.
        if (!image.IsEmpty())
            XXH3_64bits_update(state, image.Row(0),
                               static_cast<size_t>(image.Width()) * image.Height() * image.BytesPerPixel());
    }
    const std::uint64_t digest = XXH3_64bits_digest(state);
    XXH3_freeState(state);
    return digest;
}

} // namespace

// Picks the output once, on the first Set. A widget wins over a mesh, and only without a widget is
// there a material.
void ApngTexture::Init() {
    if (std::exchange(_isInit, true)) return;
    _textureWidget = GetNode()->Get<UITexture>();
    _meshRenderer = GetNode()->Get<MeshRenderer>();
    if (_textureWidget) {
        _isUITexture = true;
        return;
    }
    const auto shared = _meshRenderer ? _meshRenderer->SharedMaterial() : nullptr;
    // A clone keeps the settings made for the blending shader without changing other users of the
    // shared material.
    _material = shared && shared->GetShader() && shared->GetShader()->Name() == MeshShader
                    ? shared->Clone()
                    : Material::Create(MeshShader);
    // Brings in a colour that was given before there was a material to take it.
    _material->SetMainColor(_color);
    if (_meshRenderer) _meshRenderer->SetSharedMaterial(_material);
}

void ApngTexture::Set(const AnimatedPng& picture) {
    const std::uint64_t digest = Digest(picture);
    if (_image == digest) return;
    std::vector<ImageStruct> images;
    // The codec hands over every frame as the whole canvas shows it.
    for (const auto& frame : picture.Frames)
        images.push_back({std::make_shared<Texture>(frame.Picture), picture.IsAnimated() ? frame.Seconds : 0});
    Set(images);
    // Stored last, because the Set above clears it.
    _image = digest;
}

void ApngTexture::Set(const std::vector<ImageStruct>& images) {
    Init();
    _image.reset();
    // An empty list leaves the old frames on show, but with their digest gone the next picture is
    // laid out anew.
    if (images.empty()) return;
    // A side left at 0 grows to the largest picture: 64 by 32 and 48 by 48 give a canvas of 64 by
    // 48.
    int width = TextureWidth, height = TextureHeight;
    for (const ImageStruct& image : images) {
        if (TextureWidth == 0) width = std::max(width, image.Texture->Width());
        if (TextureHeight == 0) height = std::max(height, image.Texture->Height());
    }
    _frames.clear();
    for (const ImageStruct& image : images) {
        // On a canvas 100 wide, a Rect with X 0.25 and Width 0.5 gives a block 50 wide from column
        // 25. A block has at least one pixel, and what passes the right or top edge is cut off.
        const int w = std::max(1, Round(width * image.Rect.Width)), h = std::max(1, Round(height * image.Rect.Height));
        const Image block = Resample(image.Texture->Pixels(), {0, 0, 1, 1}, w, h);
        Image canvas(width, height, Color(0, 0, 0, 0));
        const int left = Round(width * image.Rect.X), bottom = Round(height * image.Rect.Y);
        for (int y = 0; y < h && bottom + y < height; ++y)
            for (int x = 0; x < w && left + x < width; ++x) canvas.SetPixel(left + x, bottom + y, block.Pixel(x, y));
        auto texture = std::make_shared<Texture>(
            std::move(canvas), TextureSampling{.Filter = TextureFilter::Point, .Wrap = TextureWrap::Clamp});
        // The place is now part of the canvas, so the stored frame covers the whole of it.
        _frames.push_back({std::move(texture), image.Duration, {0, 0, 1, 1}});
    }
    _frameIndex = 0;
    _isTransition = false;
    // Refreshes because _index may already be 0 from the earlier frames, whose texture would
    // otherwise stay bound.
    SetFrame(0, true);
}

void ApngTexture::Set(const std::vector<std::shared_ptr<Texture>>& textures, float seconds) {
    std::vector<ImageStruct> images;
    for (const auto& texture : textures) images.push_back({texture, seconds});
    Set(images);
}

void ApngTexture::Set(std::shared_ptr<Texture> texture, Rect uv) {
    if (uv.X != 0 || uv.Y != 0 || uv.Width != 1 || uv.Height != 1) {
        const int w = std::max(1, Round(texture->Width() * uv.Width));
        const int h = std::max(1, Round(texture->Height() * uv.Height));
        texture = std::make_shared<Texture>(Resample(texture->Pixels(), uv, w, h));
    }
    Set(std::vector<ImageStruct>{{std::move(texture), 0}});
}

void ApngTexture::SetMaterialFrame(Material& material, int index, int next) const {
    material.SetTexture(MainTex, _frames[index].Texture);
    material.SetTexture(BlendTex, _frames[next].Texture);
    material.SetColor(BgColor, Background);
}

void ApngTexture::SetFrame(float frame, bool refresh) {
    const int count = FrameLength();
    if (count == 0) return;
    const float whole = std::floor(frame);
    // Wraps both ways: with 4 frames, 5 gives 1, and -0.25 has the floor -1, which gives 3 with a
    // ratio of 0.75.
    const int index = ((static_cast<int>(whole) % count) + count) % count;
    _ratio = frame - whole;
    if (_isUITexture) {
        // An interface texture cuts from frame to frame.
        if (refresh || index != _index) _textureWidget->SetMainTexture(_frames[index].Texture);
        _index = index;
        return;
    }
    if (refresh || index != _index) {
        _index = index;
        SetMaterialFrame(*_material, index, (index + 1) % count);
    }
    _material->SetFloat(Ratio, _ratio);
}

void ApngTexture::SetColor(const Color& color) {
    if (color == _color) return;
    _color = color;
    if (_isUITexture && _textureWidget)
        _textureWidget->SetColor(color);
    else if (_material)
        _material->SetMainColor(color);
}

bool ApngTexture::IsVisible() const {
    if (_textureWidget) return _textureWidget->GetNode()->IsActive() && _textureWidget->FinalAlpha() > 0;
    return _meshRenderer && _meshRenderer->IsVisible();
}

void ApngTexture::OnUpdate() {
    PlayRoutine(Time::Delta());
}

void ApngTexture::PlayRoutine(float deltaTime) {
    if (FrameLength() < 2) return;
    if (_isTransition) {
        _transitionTimer -= deltaTime;
        if (_transitionTimer <= 0) return Advance();
    } else {
        if (_nextFrameTimer > 0) _nextFrameTimer -= deltaTime;
        if (_nextFrameTimer <= 0) {
            if (TransitionPeriod <= 0) return Advance();
            _isTransition = true;
            _transitionTimer = TransitionPeriod + _nextFrameTimer;
        }
    }
    // With a period of 0.5 and 0.1 left, the frame is 0.8 of the way to the next. Out of sight
    // only this drawing is skipped, while the timers run on. Advance sets the timer to 0, so
    // nothing is divided while a frame just stands.
    if (_transitionTimer > 0 && IsVisible())
        SetFrame(static_cast<float>(_frameIndex) + 1 - std::clamp(_transitionTimer / TransitionPeriod, 0.0f, 1.0f));
}

void ApngTexture::Advance() {
    _frameIndex = (_frameIndex + 1) % FrameLength();
    _isTransition = false;
    _transitionTimer = 0;
    SetFrame(static_cast<float>(_frameIndex));
    // Adds to what is left instead of replacing it: without a cross-fade, a timer at -0.02 and a
    // delay of 0.1 leave 0.08, so late updates don't slow the picture down.
    _nextFrameTimer += _frames[_frameIndex].Duration;
}

} // namespace Tarvish
