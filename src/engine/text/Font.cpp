#include "engine/text/Font.h"

#include "engine/base/Log.h"
#include "engine/reflect/FieldText.h"
#include "engine/reflect/TypeOf.h"
#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"
#include "engine/text/Typeface.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace Tarvish {
namespace {

constexpr int FirstAtlasSide = 1024;
/// The atlas starts this high and doubles its height as its shelves reach the bottom, up to its width: what most fonts
/// show fills a small part of it, and the driver's copy is as large as the atlas.
constexpr int FirstAtlasHeight = 256;
constexpr int LargestAtlasSide = 4096;
constexpr int Padding = 2; // Keeps a filtered glyph clear of its neighbours.
constexpr int ShelfStep = 4;
constexpr const char* FallbackNames[] = {"NanumBarunGothic", "NanumGothic", "DejaVuSans"};

std::vector<Font*>& FullFonts() {
    static auto* fonts = new std::vector<Font*>; // Outlives the fonts that other statics hold.
    return *fonts;
}

const bool registered = [] {
    Frame::On(Frame::Phase::Input).Add(Forever(), &Font::RebuildFullAtlases);
    // In a template a font is its names; equal texts share one.
    return Reflect::RegisterParser<std::shared_ptr<Font>>([](std::string_view text) {
        static std::map<std::string, std::shared_ptr<Font>> shared;
        std::shared_ptr<Font>& font = shared[std::string(text)];
        if (!font) font = Font::Create(Reflect::ParseText<std::vector<std::string>>(text));
        return font;
    });
}();

bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7f && character < 0xa0);
}

} // namespace

std::shared_ptr<Font> Font::Create(std::vector<std::string> names) {
    return std::make_shared<Font>(std::move(names));
}

std::vector<std::string> Font::InstalledNames() {
    return Typeface::InstalledNames();
}

Event<Font&>& Font::AtlasRebuilt() {
    static Event<Font&> rebuilt;
    return rebuilt;
}

Font::Font(std::vector<std::string> names)
    : _names(std::move(names)), _atlas(std::make_shared<Texture>(Image(1, 1, Image::Format::Coverage))) {
    _atlas->Name = "Font atlas";
    OpenTypefaces();
}

Font::~Font() {
    std::erase(FullFonts(), this);
}

void Font::OpenTypefaces() {
    std::vector<std::string> names = _names;
    names.insert(names.end(), std::begin(FallbackNames), std::end(FallbackNames));
    _typefaces.clear();
    for (const std::string& name : names) {
        if (std::shared_ptr<Typeface> typeface = Typeface::Find(name)) _typefaces.push_back(std::move(typeface));
    }
    if (_typefaces.empty()) Log::Error("No font is installed: the game needs the package fonts-nanum");
}

void Font::SetNames(std::vector<std::string> names) {
    if (names == _names) return;
    _names = std::move(names);
    OpenTypefaces();
    Rebuild(_atlas->Width(), _atlas->Height());
}

const FontGlyph* Font::GetGlyph(char32_t character, int size) {
    if (size < 1 || IsControl(character)) return nullptr;
    size = std::min(size, MaxSize);
    const auto [entry, isNew] = _glyphs.try_emplace(static_cast<uint64_t>(size) << 32 | character);
    if (isNew) entry->second = Render(character, size);
    if (entry->second) return &*entry->second;
    if (isNew && ++_missing > MostMissingRemembered) {
        std::erase_if(_glyphs, [](const auto& glyph) { return !glyph.second; });
        _missing = 0;
    }
    return nullptr;
}

std::optional<FontGlyph> Font::Render(char32_t character, int size) {
    std::optional<Typeface::Bitmap> bitmap;
    for (auto typeface = _typefaces.begin(); !bitmap && typeface != _typefaces.end(); ++typeface)
        bitmap = (*typeface)->Render(character, size);
    if (!bitmap) return std::nullopt;

    FontGlyph glyph{
        bitmap->Left, bitmap->Top - bitmap->Height, bitmap->Left + bitmap->Width, bitmap->Top, bitmap->Advance, {}};
    if (bitmap->Width == 0 || bitmap->Height == 0) return glyph;
    // The atlas takes its room with the first glyph that shows: a font that only measures, or is only named by a
    // template whose text is never drawn, keeps none.
    if (_atlas->Width() < FirstAtlasSide)
        _atlas->SetPixels(Image(FirstAtlasSide, FirstAtlasHeight, Image::Format::Coverage));
    Shelf* shelf = FindRoom(bitmap->Width + Padding, bitmap->Height + Padding);
    if (!shelf) {
        // It measures correctly but stays blank until the atlas has grown or is rebuilt.
        if (!std::exchange(_full, true)) FullFonts().push_back(this);
        return glyph;
    }

    const int x = std::exchange(shelf->UsedWidth, shelf->UsedWidth + bitmap->Width + Padding);
    Image& pixels = _atlas->EditRows(shelf->Y, bitmap->Height);
    for (int row = 0; row < bitmap->Height; ++row) {
        std::memcpy(pixels.Row(shelf->Y + bitmap->Height - 1 - row) + x, bitmap->Coverage + row * bitmap->Pitch,
                    bitmap->Width);
    }
    const float across = 1.f / static_cast<float>(pixels.Width()), down = 1.f / static_cast<float>(pixels.Height());
    glyph.Uv = Rect{x * across, shelf->Y * down, bitmap->Width * across, bitmap->Height * down};
    return glyph;
}

Font::Shelf* Font::FindRoom(int width, int height) {
    const int side = _atlas->Width();
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.Height == shelfHeight && shelf.UsedWidth + width <= side) return &shelf;
    }
    const int y = _shelves.empty() ? Padding : _shelves.back().Y + _shelves.back().Height;
    _heightWanted = std::max(_heightWanted, y + shelfHeight);
    if (y + shelfHeight > _atlas->Height() || Padding + width > side) return nullptr;
    return &_shelves.emplace_back(Shelf{y, shelfHeight, Padding});
}

bool Font::Grow() {
    const int width = _atlas->Width(), height = _atlas->Height();
    int grown = height;
    while (grown < _heightWanted && grown < width) grown *= 2;
    if (grown == height || _heightWanted > std::min(grown, width)) return false;
    Image pixels(width, grown, Image::Format::Coverage);
    const Image& kept = _atlas->Pixels();
    std::memcpy(pixels.Row(0), kept.Row(0), static_cast<size_t>(width) * height);
    // The glyphs keep their place, which is a smaller share of the taller atlas; those that found no room are
    // rendered again when next asked for.
    const float shrink = static_cast<float>(height) / static_cast<float>(grown);
    for (auto entry = _glyphs.begin(); entry != _glyphs.end();) {
        std::optional<FontGlyph>& glyph = entry->second;
        const bool shows = glyph && glyph->MaxX > glyph->MinX && glyph->MaxY > glyph->MinY;
        if (shows && glyph->Uv.Width == 0) {
            entry = _glyphs.erase(entry);
            continue;
        }
        if (glyph) {
            glyph->Uv.Y *= shrink;
            glyph->Uv.Height *= shrink;
        }
        ++entry;
    }
    _atlas->SetPixels(std::move(pixels));
    _full = false;
    AtlasRebuilt().Raise(*this);
    return true;
}

void Font::Rebuild(int atlasWidth, int atlasHeight) {
    _full = false;
    std::erase(FullFonts(), this);
    _glyphs.clear();
    _missing = 0;
    _shelves.clear();
    _heightWanted = 0;
    _atlas->SetPixels(Image(atlasWidth, atlasHeight, Image::Format::Coverage));
    AtlasRebuilt().Raise(*this);
}

void Font::RebuildFullAtlases() {
    // Bounded, because a listener may fill an atlas again at once.
    for (size_t count = FullFonts().size(); count > 0 && !FullFonts().empty(); --count) {
        Font& font = *FullFonts().front();
        std::erase(FullFonts(), &font);
        if (font.Grow()) continue;
        const int side = std::min(font._atlas->Width() * 2, LargestAtlasSide);
        font.Rebuild(side, side);
    }
}

} // namespace Tarvish
