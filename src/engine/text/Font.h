// A dynamic font: glyphs of installed typefaces, rendered on demand into one atlas texture.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tarvish {

class Texture;
class Typeface;

/// Edges are in pixels from the pen, which stands on the baseline; y is up.
struct FontGlyph {
    int MinX = 0;
    int MinY = 0;
    int MaxX = 0;
    int MaxY = 0;
    float Advance = 0;
    /// Where the glyph lies in the atlas, upright.
    Rect Uv;
};

class Font {
public:
    static constexpr int MaxSize = 512;

    /// Each character comes from the first of the named typefaces that has it, else from the built-in fallbacks
    /// (which cover Korean and Latin). A name is a font file's name without its extension.
    static std::shared_ptr<Font> Create(std::vector<std::string> names = {});
    static std::vector<std::string> InstalledNames();
    /// Raised when a font has dropped its glyphs (its atlas was full, or its names changed): texts drawn with it
    /// must be built again. It is raised between frames, never in the middle of GetGlyph.
    static Event<Font&>& AtlasRebuilt();

    explicit Font(std::vector<std::string> names);
    ~Font();

    /// Null for a control character and for one that no typeface has. Valid until the next call.
    const FontGlyph* GetGlyph(char32_t character, int size);
    /// How many characters it remembers at each size, whether it has them or not.
    size_t RememberedCount() const { return _glyphs.size(); }
    /// Other players' text may hold any number of characters that no typeface has, which take no room in the atlas:
    /// past this many, those are forgotten.
    static constexpr int MostMissingRemembered = 4096;
    /// Samples as white with the glyphs' coverage in alpha. It is the same texture for the font's whole life.
    const std::shared_ptr<Texture>& Atlas() const { return _atlas; }

    const std::vector<std::string>& Names() const { return _names; }
    void SetNames(std::vector<std::string> names);

    /// Makes room in the fonts whose atlas has filled up: a taller atlas keeps the glyphs it has, a wider one starts
    /// afresh. It runs at the start of every frame.
    static void RebuildFullAtlases();

private:
    struct Shelf {
        int Y = 0;
        int Height = 0;
        int UsedWidth = 0;
    };

    std::optional<FontGlyph> Render(char32_t character, int size);
    Shelf* FindRoom(int width, int height);
    void OpenTypefaces();
    /// Doubles the atlas's height, as often as the shelf that found no room needs, keeping its glyphs; false when
    /// that would make it higher than wide, or a glyph is wider than it.
    bool Grow();
    void Rebuild(int atlasWidth, int atlasHeight);

    std::vector<std::string> _names;
    std::vector<std::shared_ptr<Typeface>> _typefaces;
    std::shared_ptr<Texture> _atlas;
    std::vector<Shelf> _shelves;
    std::unordered_map<uint64_t, std::optional<FontGlyph>> _glyphs;
    /// Of _glyphs, those that no typeface has.
    int _missing = 0;
    bool _full = false;
    /// How far down the shelves would reach with the one that last found no room.
    int _heightWanted = 0;
};

} // namespace Tarvish
