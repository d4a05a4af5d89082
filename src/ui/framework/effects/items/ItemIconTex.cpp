/*
 * Draws an item's picture over a shadow, coloured by up to three dyes, with an optional small
 * sprite in a corner and a flickering glitch. The SetIcon overloads all lead to the one that takes
 * an ItemIcon, which stores the colours and looks up both pictures. OnUpdate then switches between
 * calm and glitch, and OnFill builds the quads from that state. Pictures from a mask atlas pass
 * their dyes to the shader in extra uv channels; others are tinted with the average of the three.
 */
#include "ui/framework/effects/items/ItemIconTex.h"

#include "core/colors/ColorTableLoader.h"
#include "data/items/Prototypes.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Shader.h"
#include "logic/items/ItemData.h"
#include "net/messages/shop/Rewards.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

#include <algorithm>
#include <limits>

namespace Tarvish {
namespace {

/// The shader that marks a mask atlas, and the one that dyes its pictures.
constexpr std::string_view MaskAtlasShader = "Tarvish/Tessel/RGBMax";
constexpr std::string_view RGBMaskShader = "Tarvish/Tessel/RGBMask";
constexpr int FirstDyeChannel = 1;
constexpr std::array<Color, 3> Primaries{Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1}};

constexpr Color ShadowColor{0, 0, 0, 0.6f};
constexpr Vector2 ShadowOffset{2, -2};
constexpr int SubIconSize = 24;

// Seconds that a calm phase and a burst last, each drawn at random between its two limits.
constexpr float StableMin = 0.3f;
constexpr float StableMax = 1;
constexpr float GlitchMin = 0.05f;
constexpr float GlitchMax = 0.1f;
constexpr std::size_t DivideCount = 5;
// As shares of the icon's size.
constexpr float PositionGlitchPower = 0.1f;
constexpr float ColorGlitchPower = 0.15f;
constexpr float GhostAlpha = 1.f / 3;

} // namespace

DEFINE_COMPONENT(ItemIconTex, HideShadow, _subIconSprite);

void ItemIconTex::SetIcon(const ItemIcon& icon, bool glitch) {
    _colors = {icon.Colors[0], icon.Colors[1], icon.Colors[2]};
    SetPicture(icon.Main);
    SetSubIcon(icon.Sub);
    // Only a change resets the phase, so setting an icon again does not restart the timer.
    // Switching the glitch off must also end a running burst, because OnUpdate no longer does so.
    if (std::exchange(_glitchEnable, glitch) != glitch) GlitchEffectOn(false);
}

void ItemIconTex::SetIcon(const ItemData& item) {
    SetIcon(item.Icon, item.Unstable);
}

void ItemIconTex::SetIcon(const std::string& prototypeId, int level) {
    const Yaml::Prototype* prototype = Yaml::PrototypeYaml::GetItemPrototype(prototypeId, level);
    if (!prototype) return SetIcon(ItemIcon());
    SetIcon(prototype->Icon, prototype->ColorR, prototype->ColorG, prototype->ColorB);
}

void ItemIconTex::SetIcon(const Messages::RewardItem& reward) {
    const std::string red = reward.ColorR.value_or("");
    const std::string green = reward.ColorG.value_or("");
    const std::string blue = reward.ColorB.value_or("");
    const Yaml::Prototype* prototype = Yaml::PrototypeYaml::GetItemPrototype(reward.PrototypeId, reward.Level);
    // One given colour is enough to leave the prototype's colour tables aside, even for the
    // channels that the reward does not give.
    if (!prototype || (red.empty() && green.empty() && blue.empty())) return SetIcon(reward.PrototypeId, reward.Level);
    SetIcon(prototype->Icon, ItemColor(red, green, blue));
}

void ItemIconTex::SetIcon(const std::string& icon, const std::string& subIcon) {
    SetIcon(ItemIcon{icon, subIcon, {}});
}

void ItemIconTex::SetIcon(const std::string& icon, const ItemColor& colors) {
    SetIcon(ItemIcon{icon, {}, colors});
}

void ItemIconTex::SetIcon(const std::string& icon, std::string_view rTable, std::string_view gTable,
                          std::string_view bTable) {
    SetIcon(icon, {}, rTable, gTable, bTable);
}

void ItemIconTex::SetIcon(const std::string& icon, const std::string& subIcon, std::string_view rTable,
                          std::string_view gTable, std::string_view bTable) {
    // Drawn once and kept until the widget is disabled, so that repeated calls pass on the same
    // seed. It is an optional, so a drawn 0 counts as a seed as well.
    if (!_randomSeed) _randomSeed = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    SetIcon(ItemIcon{icon, subIcon, MakeFromTableKey(rTable, gTable, bTable, _randomSeed)});
}

ItemColor ItemIconTex::MakeFromTableKey(std::string_view rTable, std::string_view gTable, std::string_view bTable,
                                        std::optional<int> randomSeed) {
    return ItemColor::FromTableKeys(rTable, gTable, bTable, randomSeed);
}

void ItemIconTex::SetPicture(const std::string& icon) {
    _icon = icon;
    UISpriteManager* sprites = UISpriteManager::Instance();
    const auto found = sprites ? sprites->TryGet(icon) : std::nullopt;
    // For an unknown name the widget is only switched off, and the last picture's texture, uv and
    // shader stay. The next known name switches it on and replaces them all.
    SetEnabled(found.has_value());
    if (!found) return;

    const Box2 uv = found->Atlas->UvOf(*found->Data);
    SetUvRect(Rect::FromCorners(uv.Min, uv.Max));
    _iconRect = found->Data->VisiblePart();
    _padding = found->Data->PaddingVector();
    _isRGBMask = found->Atlas->ShaderName == MaskAtlasShader;
    SetMainTexture(found->Atlas->Texture);
    // Set in both cases, since the widget may still hold the dye shader of the picture before.
    SetShader(_isRGBMask ? Shader::Find(RGBMaskShader) : nullptr);
    MarkAsChanged();
}

// The child is made when first needed and reused for later names. A name without a sprite destroys
// its node and clears the pointer, so that the next known name builds a new one.
void ItemIconTex::SetSubIcon(const std::string& icon) {
    UISpriteManager* sprites = UISpriteManager::Instance();
    if (!sprites || !sprites->GetSprite(icon)) {
        if (_subIconSprite) TesselTools::Destroy(_subIconSprite->GetNode());
        _subIconSprite = nullptr;
        return;
    }
    if (!_subIconSprite) {
        _subIconSprite = TesselTools::AddChild<UISprite>(GetNode());
        _subIconSprite->SetFit(Sprites::Fit::FitInside);
        _subIconSprite->SetDepth(GetDepth() + 1);
        _subIconSprite->UpdateAnchorsOn = AnchorUpdate::OnChange;
        // Pairs of a share and an offset for left, bottom, right and top: the left side lies 24
        // inside the right edge and the top 24 above the bottom edge, which gives a square in the
        // lower right corner.
        _subIconSprite->SetAnchor(GetNode(), 1.f, -SubIconSize, 0.f, 0, 1.f, 0, 0.f, SubIconSize);
    }
    _subIconSprite->SetSpriteName(icon);
}

void ItemIconTex::OnDisable() {
    UITexture::OnDisable();
    _randomSeed.reset();
}

void ItemIconTex::GlitchEffectOn(bool on) {
    _glitchEffectOn = on;
    _timer = on ? Random::Range(GlitchMin, GlitchMax) : Random::Range(StableMin, StableMax);
    // The bands are drawn at random in OnFill, so this redraw at each switch is what brings them
    // up and takes them away.
    MarkAsChanged();
}

void ItemIconTex::OnUpdate() {
    if (!_glitchEnable) return;
    if (_timer > 0)
        _timer -= Time::Delta();
    else
        GlitchEffectOn(!_glitchEffectOn);
}

// The one quad that a plain texture would draw.
std::optional<ItemIconTex::Quad> ItemIconTex::FittedQuad() {
    if (!GetMainTexture()) return std::nullopt;
    UIGeometry plain;
    const Box2 uv{GetUvRect().Min(), GetUvRect().Max()};
    // The base class fits the picture into a scratch geometry, so that shadow, bands and ghosts
    // can all be derived from its result.
    Fill(plain, uv, uv);
    if (!plain.HasVertices()) return std::nullopt;
    // Vertices 0 and 2 are opposite corners, which is enough to describe an upright quad.
    return Quad{{plain.Verts[0], plain.Verts[2]}, {plain.Uvs[0], plain.Uvs[2]}};
}

Color ItemIconTex::Tint() const {
    // Dyes of pure red, green and blue average to a grey of a third; three white ones leave the
    // widget's colour as it is. A mask picture gets its dyes in AddDyes instead.
    return _isRGBMask ? GetColor() : GetColor() * (_colors[0] + _colors[1] + _colors[2]) * (1.f / 3);
}

void ItemIconTex::OnFill(UIGeometry::Arguments& arguments) {
    const std::optional<Quad> quad = FittedQuad();
    if (!quad) return;
    const int offset = arguments.VertexCount();
    // Squared, since the shadow shows through a fading icon and would make it look heavier than its neighbours.
    const float alpha = FinalAlpha() * FinalAlpha();
    // Added first, to lie beneath the icon. At a final alpha of 0.5 the squared value is 0.25, and
    // the shadow gets 0.6 * 0.25 = 0.15.
    if (!HideShadow)
        arguments.AddQuad(quad->Area.Moved(ShadowOffset), quad->Uv, ShadowColor.WithAlpha(ShadowColor.a * alpha));
    if (_glitchEffectOn)
        DrawGlitch(*quad, Tint().WithAlpha(alpha), arguments);
    else
        arguments.AddQuad(quad->Area, quad->Uv, Tint().WithAlpha(alpha));
    // Must follow all the quads, because it fills the dye channels up to the number of vertices
    // present by then.
    if (_isRGBMask) AddDyes(arguments);
    FinishFill(offset, arguments);
}

// Bands that have jumped sideways, each over a red, a green and a blue ghost of itself.
void ItemIconTex::DrawGlitch(const Quad& whole, Color color, UIGeometry::Arguments& arguments) const {
    std::array<float, DivideCount + 1> edges{};
    // The first edge stays 0 and the last is 1, so four random cuts make five bands. Cuts such as
    // 0.6, 0.2, 0.9 and 0.35 must be sorted before neighbours can bound a band.
    std::generate(edges.begin() + 1, edges.end() - 1, Random::Value);
    edges.back() = 1;
    std::ranges::sort(edges);

    std::array<Quad, DivideCount> bands;
    for (std::size_t band = 0; band < DivideCount; ++band) {
        // What is pushed over the edge of the icon is lost.
        const auto shifted = [&](float shift) {
            // A jump of 0.1 gives the area from 0.1 to 1, and the opposite shift gives the uv from
            // 0 to 0.9. Both are 0.9 wide, so the picture is cut off and not squeezed.
            return Box2{{std::max(shift, 0.f), edges[band]}, {1 + std::min(shift, 0.f), edges[band + 1]}};
        };
        const float jump = Random::Range(-PositionGlitchPower, PositionGlitchPower);
        bands[band] = {whole.Area.Part(shifted(jump)), whole.Uv.Part(shifted(-jump))};
    }

    // One shift for each colour, shared by all bands, so that a ghost moves as a whole.
    std::array<Vector2, Primaries.size()> ghostShifts;
    for (Vector2& shift : ghostShifts)
        shift = Vector2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)} * whole.Area.Size() * ColorGlitchPower;
    for (const Quad& band : bands) {
        for (std::size_t ghost = 0; ghost < Primaries.size(); ++ghost)
            arguments.AddQuad(band.Area.Moved(ghostShifts[ghost]), band.Uv, Primaries[ghost].WithAlpha(GhostAlpha));
    }
    // In a loop of its own, so that no ghost covers a neighbouring band.
    for (const Quad& band : bands) arguments.AddQuad(band.Area, band.Uv, color);
}

void ItemIconTex::AddDyes(UIGeometry::Arguments& arguments) const {
    for (int channel = 0; channel < ItemColor::MaxCount; ++channel) {
        // Names that begin with an underscore ignore the stored colours.
        const Color dye = _icon.starts_with('_') ? Primaries[channel] : _colors[channel];
        // Resizing gives the dye only to entries that are not there yet; vertices that already had
        // one keep it. The shadow's vertices are included, since the channels must match the
        // vertices in number.
        arguments.ExtentionUvs.GetVector3Uvs(FirstDyeChannel + channel)
            .resize(arguments.Verts.size(), {dye.r, dye.g, dye.b});
    }
}

} // namespace Tarvish
