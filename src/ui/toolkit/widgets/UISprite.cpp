/*
 * Turns a sprite name into either atlas data, which it draws itself, or an instance of a preset
 * widget kept as a child. LookUp stores the atlas and the data, and the getters run it on first
 * use through GetAtlasSprite. RefreshAtlasSprite repeats it and then brings the preset into line,
 * so it has to follow any change of name.
 */
#include "ui/toolkit/widgets/UISprite.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

namespace Tarvish {

DEFINE_COMPONENT(UISprite, _sprite, _uvRect, _shader, _linkedObject, _linkedName);

void UISprite::SetSprite(std::string_view name, std::string_view fallback) {
    if (name == _sprite) return;
    UISpriteManager* sprites = UISpriteManager::Instance();
    // Without a manager nothing can be checked, and the name is kept as given. The fallback itself
    // is not checked.
    const bool unknown = !fallback.empty() && !name.empty() && sprites && !sprites->TryGet(name);
    _sprite = unknown ? fallback : name;
    RefreshAtlasSprite();
}

void UISprite::RefreshAtlasSprite() {
    // Must come first, since UpdatePreset reads the data found here.
    LookUp();
    UpdatePreset();
    MarkAsChanged();
}

void UISprite::LookUp() const {
    UISpriteManager* sprites = _sprite.empty() ? nullptr : UISpriteManager::Instance();
    const auto item = (sprites ? sprites->TryGet(_sprite) : std::nullopt).value_or(UISpriteManager::Item{});
    // A failed search clears the atlas and data of the former name, and still counts as looked up,
    // so the getters do not repeat it.
    _atlas = item.Atlas;
    _data = item.Data;
    _lookedUp = true;
}

void UISprite::UpdatePreset() {
    // An instance made for this name stays, so refreshing or enabling again does not rebuild it.
    if (_linkedObject && _linkedName == _sprite) return;
    if (_linkedObject) TesselTools::Destroy(_linkedObject->GetNode());
    _linkedObject = nullptr;
    // A picture in an atlas goes before a preset of the same name.
    const UISpriteManager* sprites = _data || _sprite.empty() ? nullptr : UISpriteManager::Instance();
    const UIWidget* preset = sprites ? sprites->TryGetPreset(_sprite) : nullptr;
    if (!preset) return;

    _linkedName = _sprite;
    Node* instance = TesselTools::AddChild(GetNode(), preset->GetNode());
    _linkedObject = instance->Get<UIWidget>();
    _linkedObject->UpdateAnchorsOn = AnchorUpdate::OnChange;
    _linkedObject->SetAnchor(GetNode(), 0, 0, 0, 0);
    // White leaves the preset its own colour.
    if (GetColor() != Colors::White) _linkedObject->SetColor(GetColor().WithAlpha(1));
    // Depths in the preset are relative to this sprite: 2 under a sprite at 10 becomes 12.
    // Inactive widgets are included, as they may be shown later.
    for (UIWidget* widget : instance->GetAllInChildren<UIWidget>(Inactive::Include))
        if (widget->HasOwnDepth()) widget->SetDepth(widget->GetDepth() + GetDepth());
}

const UISpriteData* UISprite::GetAtlasSprite() const {
    if (!_lookedUp) LookUp();
    return _data;
}

const SpriteAtlas* UISprite::Atlas() const {
    return GetAtlasSprite() ? _atlas.get() : nullptr;
}

void UISprite::OnEnable() {
    UIBasicSprite::OnEnable();
    // A name without data is tried again at each enabling.
    if (!_data) RefreshAtlasSprite();
}

void UISprite::SetColor(const Color& color) {
    // The alpha reaches the preset as it does any child.
    if (_linkedObject) _linkedObject->SetColor(color.WithAlpha(1));
    UIBasicSprite::SetColor(color);
}

Vector4 UISprite::Border() const {
    const UISpriteData* sprite = GetAtlasSprite();
    if (!sprite) return {};
    const Vector2 size(sprite->Width, sprite->Height);
    // The cropped part is taken off the border: with width 100, a left border of 20 and the drawn
    // part starting at 0.1, 10 remain. From 0.2 on it is 0, never negative.
    return glm::max(sprite->BorderVector() - Vector4(size * _uvRect.Min(), size * (1.f - _uvRect.Max())), 0.f);
}

Vector4 UISprite::Padding() const {
    return GetAtlasSprite() ? _data->PaddingVector() : Vector4();
}
float UISprite::PixelSize() const {
    return Atlas() ? _atlas->PixelSize : 1;
}
bool UISprite::PremultipliedAlpha() const {
    return Atlas() && _atlas->Premultiplied;
}
std::shared_ptr<Texture> UISprite::GetMainTexture() const {
    return Atlas() ? _atlas->Texture : nullptr;
}

std::shared_ptr<Shader> UISprite::GetShader() const {
    // A shader set on the sprite comes first, then the one the atlas names, then the premultiplied
    // one if the atlas needs it.
    if (!_shader && Atlas() && !_atlas->ShaderName.empty()) return Shader::Find(_atlas->ShaderName);
    return _shader || !PremultipliedAlpha() ? _shader : Shader::Find("Tarvish/Tessel/Premultiplied");
}

Box2 UISprite::DrawingDimensions() const {
    return GetAtlasSprite() ? PaddedArea(_data->FullSize()) : UIBasicSprite::DrawingDimensions();
}

void UISprite::MakePixelPerfect() {
    if (!GetAtlasSprite()) return;
    UIBasicSprite::MakePixelPerfect();
    TakePictureSize(_data->FullSize());
}

LinkLayoutOption UISprite::UpdateLayout(const TextBuilder&, int size) {
    const glm::ivec2 picture = GetAtlasSprite() ? _data->FullSize() : glm::ivec2(1);
    // A 64 by 32 picture at size 30 becomes 60 by 30. Without a picture it is a square, and a
    // picture of no height gets width 0 instead of a division by zero.
    SetDimensions(picture.y == 0 ? 0 : picture.x * size / picture.y, size);
    return {};
}

Box2 UISprite::UvOf(const UISpriteData& sprite) const {
    return Atlas() ? _atlas->UvOf(sprite) : Box2();
}

void UISprite::OnFill(UIGeometry::Arguments& arguments) {
    if (!GetAtlasSprite()) return;
    const Box2 outer = UvOf(*_data).Part({_uvRect.Min(), _uvRect.Max()});
    const Vector2 size(_atlas->Texture->Width(), _atlas->Texture->Height());
    // Borders are in pixels and the corners in texture coordinates, so they are divided by the
    // size of the whole texture, not of the sprite.
    const Vector4 border = Border() / Vector4(size, size);
    // Taken before Fill, so that FinishFill knows where this sprite's vertices begin.
    const int offset = arguments.VertexCount();
    Fill(arguments, outer, {outer.Min + Vector2(border.x, border.y), outer.Max - Vector2(border.z, border.w)});
    FinishFill(offset, arguments);
}

} // namespace Tarvish
