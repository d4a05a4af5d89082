/*
 * Turns a character's looks into a PortraitArgument, and an argument into what a widget draws. Set
 * is where the paths part: a preset becomes a sprite cut from its atlas, and any other face
 * becomes a material, cloned from the loaded one for a widget without a material and updated in
 * place after that. The loaded material is never written to, because it supplies the default
 * tints. Without a builder instance, arguments can still be made, but no face material can.
 */
#include "actors/portraits/PortraitBuilder.h"

#include "core/collections/Collections.h"
#include "core/colors/ColorExtensions.h"
#include "core/colors/ColorTableLoader.h"
#include "core/scene/QUtility.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "net/messages/players/Appearance.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UISpriteManager.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <random>

namespace Tarvish {
namespace {

constexpr int NoBackground = -1;

/// Writes only the values that differ, and remembers whether there were any.
class MaterialEdit {
public:
    explicit MaterialEdit(Material& material) : _material(material) {}

    void SetTexture(PropertyId id, const std::shared_ptr<Texture>& texture) {
        if (Differs(_material.GetTexture(id), texture)) _material.SetTexture(id, texture);
    }
    void SetColor(PropertyId id, Color color) {
        if (Differs(_material.GetColor(id), color)) _material.SetColor(id, color);
    }
    void SetFloat(PropertyId id, float value) {
        if (Differs(_material.GetFloat(id), value)) _material.SetFloat(id, value);
    }
    void SetTiling(PropertyId id, Vector2 scale, Vector2 offset) {
        if (Differs(_material.TextureScale(id), scale)) _material.SetTextureScale(id, scale);
        if (Differs(_material.TextureOffset(id), offset)) _material.SetTextureOffset(id, offset);
    }
    bool HasChanged() const { return _changed; }

private:
    // The flag only accumulates, so an equal value written after a different one does not hide the
    // change.
    bool Differs(const auto& current, const auto& wanted) {
        _changed |= current != wanted;
        return current != wanted;
    }

    Material& _material;
    bool _changed = false;
};

std::shared_ptr<Texture> LoadIfNamed(const std::string& path) {
    return path.empty() ? nullptr : Texture::Load(path);
}

} // namespace

PortraitArgument PortraitBuilder::MakeArgument(int type, int background, Color backgroundColor, bool male,
                                               PortraitEmotion emotion, Color skin, Color hair, Color eye, Color lip) {
    const auto mask = Instance() ? LoadIfNamed(Instance()->_defaultMask) : nullptr;
    // The values follow the order of PortraitArgument's members, where the background's colour
    // comes after the lips. Swapped colours would still compile.
    return {type, background, male, emotion, skin, hair, eye, lip, backgroundColor, mask, Vector2(1)};
}

PortraitArgument PortraitBuilder::MakeArgument(const Messages::PlayerDisplay& display, const std::string& entityId,
                                               bool isMale) {
    if (const std::string icon = display.PortraitIcon.value_or(""); !icon.empty()) return {.Preset = icon};
    const auto parse = [](const std::optional<std::string>& hex) { return Strings::ToColor(hex.value_or("")); };
    Argument argument = MakeArgument(display.Portrait, display.PortraitBg, parse(display.PortraitBgColor), isMale,
                                     PortraitEmotion::Normal, parse(display.SkinColor), parse(display.HairColor),
                                     parse(display.EyeColor), parse(display.LipColor));
    // Runs last because it tests the background and the colour that the display supplied.
    FillEmptyBackground(entityId, argument.Background, argument.BgColor);
    return argument;
}

// One key drives the type and all the tints, so a speaker needs nothing stored to keep the same
// face. The background is given outright and not derived.
PortraitArgument PortraitBuilder::MakeRandomArgument(bool isMale, int key) {
    using namespace ColorTableLoader;
    const int type = Instance() ? Instance()->GetRandomPortraitType(isMale, key) : 0;
    return MakeArgument(type, 0, Colors::White, isMale, PortraitEmotion::Normal, GetRandom(SkinFile, key),
                        GetRandom(HairFile, key), GetRandom(EyeFile, key),
                        GetRandom(isMale ? LipMaleFile : LipFemaleFile, key));
}

void PortraitBuilder::FillEmptyBackground(const std::string& entityId, int& background, Color& backgroundColor) {
    // One missing value replaces both: a chosen background with a clear colour is derived anew as
    // well.
    if (background != NoBackground && backgroundColor != Colors::Clear) return;
    // The standard fixes the numbers of both, so every device derives the same background.
    const std::vector<unsigned char> bytes(entityId.begin(), entityId.end());
    // The bytes are unsigned because the sign of char differs between platforms, and a negative
    // value would seed the generator differently for ids beyond ASCII.
    std::seed_seq seed(bytes.begin(), bytes.end());
    std::mt19937 generator(seed);
    // The first number picks the background and the second the colour; swapping the draws, or
    // changing the number of backgrounds, changes what existing ids get. The minimum of 1 avoids a
    // division by zero when there are no backgrounds.
    background = static_cast<int>(generator() % std::max(Instance() ? Instance()->GetPortraitBgCount() : 0, 1));
    backgroundColor = Color::FromRgb(static_cast<std::uint32_t>(generator()));
}

std::vector<int> PortraitBuilder::TypesWearing(bool male, std::string_view hair,
                                               std::optional<std::string_view> beard) const {
    std::vector<int> types;
    const auto& groups = GroupsOf(male);
    for (int type = 0; type < static_cast<int>(groups.size()); ++type) {
        // An empty style also stands for an unknown one, so asking for it matches no type instead
        // of all the unknown ones.
        if (hair.empty() || groups[type].Hair != hair) continue;
        // An empty beard differs from one not given: it matches only the types whose beard is
        // empty.
        if (!beard || groups[type].Beard == *beard) types.push_back(type);
    }
    return types;
}

std::string_view PortraitBuilder::StyleOf(std::string_view model, std::string_view kind) {
    // The last occurrence counts, so a folder that contains the kind does not mislead the search.
    const std::size_t at = model.rfind(kind);
    if (at == std::string_view::npos) return {};
    const std::string_view style = model.substr(at + kind.size());
    // "spiky_01" is cut at the underscore to "spiky"; without a separator the whole rest is the
    // style. The result is a view into `model` and must not outlive its text.
    return style.substr(0, style.find_first_of("_."));
}

int PortraitBuilder::GetRandomPortraitType(bool male, int hashKey) const {
    return QUtility::GetRandomHashRange(0, GetPortraitCount(male), hashKey);
}

PortraitBuilder::Face PortraitBuilder::GetTexture(int type, bool isMale, PortraitEmotion emotion) const {
    // None and Count are members of the enum but have no textures.
    if (emotion < PortraitEmotion::Normal || emotion >= PortraitEmotion::Count) {
        Log::Error(Concat(EnumName(emotion), " portrait type is invalid"));
        return {};
    }
    const auto& groups = GroupsOf(isMale);
    // Must come before the clamp, whose upper bound would be -1, below its lower bound, and that
    // is undefined.
    if (groups.empty()) return {};
    // With 12 faces, type 40 becomes 11 and type -3 becomes 0.
    const auto& group = groups[std::clamp(type, 0, GetPortraitCount(isMale) - 1)];
    // A face may list fewer emotions than the enum has; the missing ones give an empty Face.
    const auto* paths = Collections::TryGet(group.Textures, static_cast<int>(emotion));
    return paths ? Face{LoadIfNamed(paths->Ramped), LoadIfNamed(paths->Mask), paths->GMaskRatio} : Face();
}

std::shared_ptr<Texture> PortraitBuilder::GetBgTexture(int index) const {
    // A background that has not been chosen, -1, shows the first one.
    return LoadIfNamed(Collections::Get(_bgTextures, std::max(index, 0)));
}

std::shared_ptr<Material> PortraitBuilder::CreateMaterial(const Argument& argument) {
    const auto original = Instance() ? Material::Load(Instance()->_portraitMaterial) : nullptr;
    if (!original || !argument.Preset.empty()) return nullptr;
    // Cloned so that one portrait's colours reach neither the others nor the defaults.
    auto material = original->Clone();
    RefreshPortraitMaterial(*material, argument);
    return material;
}

bool PortraitBuilder::RefreshPortraitMaterial(Material& material, const Argument& argument) {
    const PortraitBuilder* builder = Instance();
    const auto defaults = builder ? Material::Load(builder->_portraitMaterial) : nullptr;
    // False here means that nothing could be done, which Set treats like nothing having changed.
    if (!defaults) return false;

    MaterialEdit edit(material);
    const Face face = builder->GetTexture(argument.Type, argument.Male, argument.Emotion);
    edit.SetTexture("_MainTex", face.Ramped);
    edit.SetTexture("_MaskTex", face.Mask);
    edit.SetFloat("_GMaskRatio", face.GMaskRatio);
    edit.SetTexture("_BgTex", builder->GetBgTexture(argument.Background));
    edit.SetColor("_BgColor", argument.BgColor);
    edit.SetTexture("_FilterTex", argument.Mask);
    edit.SetTiling("_FilterTex", argument.MaskScale, argument.MaskOffset);

    const std::pair<PropertyId, Color> tints[] = {{"_SkinColor", argument.Skin},
                                                  {"_HairColor", argument.Hair},
                                                  {"_EyeColor", argument.Eye},
                                                  {"_LipColor", argument.Lip}};
    // The default is written again each time, so a material that had red hair and now gets a clear
    // colour returns to the default instead of staying red. The background's colour is not in this
    // list, so a clear one stays clear.
    for (const auto& [id, color] : tints) edit.SetColor(id, color == Colors::Clear ? defaults->GetColor(id) : color);
    return edit.HasChanged();
}

void PortraitBuilder::Set(const Argument& argument, UITexture& widget) {
    if (!argument.Preset.empty()) return SetPresetPortrait(widget, argument.Preset);
    // The portrait's own shader dyes the face; a shader the widget was given would draw it undyed.
    widget.SetShader(nullptr);
    // The rectangles are reset only for a widget without a material, because SetPresetPortrait and
    // PortraitAtlas::Show, which narrow them, also drop the material.
    if (!widget.GetMaterial()) {
        // If this yields null, the widget still has no material, and the next Set tries again.
        widget.SetMaterial(CreateMaterial(argument));
        // A preset before it has left the widget showing a corner of an atlas.
        widget.SetUvRect({0, 0, 1, 1});
        widget.SetDrawRegion({0, 0, 1, 1});
    } else if (!RefreshPortraitMaterial(*widget.GetMaterial(), argument)) {
        // An unchanged face spares the panel the rebuilding of all its draw calls.
        return;
    }
    // The face's textures are in the material; a main texture would be left from a preset or the
    // atlas.
    widget.SetMainTexture(nullptr);
    if (UIPanel* panel = widget.Panel()) panel->RebuildAllDrawCalls();
}

void PortraitBuilder::SetPresetPortrait(UITexture& widget, std::string_view preset) {
    const auto found = UISpriteManager::Instance() ? UISpriteManager::Instance()->TryGet(preset) : std::nullopt;
    widget.SetMaterial(nullptr);
    widget.SetMainTexture(found ? found->Atlas->Texture : nullptr);
    // An unknown preset leaves the widget without a picture, not with its previous one.
    if (!found) return;

    const UISpriteData& sprite = *found->Data;
    const Vector2 atlas(found->Atlas->Texture->Width(), found->Atlas->Texture->Height());
    const Vector2 size(sprite.Width, sprite.Height);
    // Sprites count Y from the top of the atlas, texture coordinates from the bottom. In an atlas
    // of 400 by 200, a sprite of 50 by 80 at (100, 20) has its corner at (100, 200 - 20 - 80) /
    // (400, 200) = (0.25, 0.5).
    const Vector2 corner = Vector2(sprite.X, atlas.y - static_cast<float>(sprite.Y) - size.y) / atlas;
    widget.SetUvRect({corner.x, corner.y, size.x / atlas.x, size.y / atlas.y});

    const Vector2 margin(sprite.PaddingVector());
    const Vector2 full(sprite.FullSize());
    // The region is the share of the full size that the sprite's own pixels fill: a margin of (10,
    // 5) and a size of (50, 80) in a full size of (100, 100) give (0.1, 0.05) to (0.6, 0.85).
    widget.SetDrawRegion(Vector4(margin / full, (margin + size) / full));
}

} // namespace Tarvish
