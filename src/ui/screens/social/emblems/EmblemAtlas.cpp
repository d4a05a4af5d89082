/*
 * Packs tribes' emblems into one texture and answers each tribe's key with its cell. Get goes
 * through the caching dictionary, which calls Request when it has to fetch; the body is decoded,
 * or a picture is asked of the default maker, and the pixels are drawn into the tribe's old cell
 * or a new one from Add. Growth replaces the texture object, so users of it must take the texture
 * and their rectangles again on TextureResized. _posList holds the number of cells taken in each
 * column and must agree with what has been drawn.
 */
#include "ui/screens/social/emblems/EmblemAtlas.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/web/Http.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "ui/framework/utility/Pictures.h"

#include <cstring>

namespace Tarvish::UI {
namespace {

// Cells touch with no gap between them, so smooth filtering or mipmaps would mix in the edges of
// neighbouring emblems.
constexpr TextureSampling AtlasSampling{.Filter = TextureFilter::Point, .Wrap = TextureWrap::Clamp, .Mipmaps = false};

void FetchFromGateway(const std::string& url, Callback<void(const std::string* body)> onBody) {
    const auto answer = [onBody](const std::string* body, const HttpClient::Response&) {
        if (onBody) onBody(body);
    };
    Http::Request(url, {Forever(), answer}, Http::SmallAnswer({}, false, EmblemAtlas::MostEmblemBytes));
}

} // namespace

// Starts with one unit of 256 by 256, room for 8 by 8 cells. An empty fetch is replaced by the
// gateway's.
EmblemAtlas::EmblemAtlas(std::unique_ptr<IEmblemMaker> defaultEmblemMaker, Fetch fetch)
    : _texture(std::make_shared<Tarvish::Texture>(Image(Unit, Unit), AtlasSampling)),
      _emblems([this](const std::string& key, const Point2& cached, auto reply) { Request(key, cached, reply); }),
      _defaultEmblemMaker(std::move(defaultEmblemMaker)), _fetch(fetch ? std::move(fetch) : FetchFromGateway) {
    _emblems.InvalidKey = "";
    _emblems.EmptyValue = NoEmblem;
    // A tribe whose fetch failed is asked again the next time.
    _emblems.IsAnswer = [](const Point2& cell) { return cell.x >= 0 && cell.y >= 0; };
}

EmblemAtlas::~EmblemAtlas() = default;

void EmblemAtlas::Get(const std::string& key, Callback<void(Point2)> onResult, bool refresh) {
    _emblems.Request(key,
                     {this,
                      [onResult](const Point2& cell) {
                          if (onResult) onResult(cell);
                      }},
                     refresh);
}

// Cell {2, 1} in a 256 by 512 texture gives x 0.25, y 0.0625, width 0.125 and height 0.0625. The
// result holds only for the current texture size, and pos must be a real cell, not NoEmblem.
Rect EmblemAtlas::GetUvRect(Point2 pos) const {
    const float width = static_cast<float>(_texture->Width()), height = static_cast<float>(_texture->Height());
    return {EmblemSize * pos.x / width, EmblemSize * pos.y / height, EmblemSize / width, EmblemSize / height};
}

// Four bytes a pixel: 262144 for the first 256 by 256.
size_t EmblemAtlas::Bytes() const {
    return static_cast<size_t>(_texture->Width()) * _texture->Height() * 4;
}

std::optional<std::vector<Color32>> EmblemAtlas::Decode(std::string_view png) {
    if (png.empty() || png.size() > MostEmblemBytes) return std::nullopt;
    // Reads the dimensions alone first, because a small compressed file can declare a picture that
    // would take a great deal of memory to decode.
    const auto size = Image::ReadSize(png);
    if (!size || size->Width < 1 || size->Height < 1 || size->Width > MostEmblemSide || size->Height > MostEmblemSide)
        return std::nullopt;
    auto image = Image::Decode(png);
    if (!image || image->PixelFormat() != Image::Format::Rgba) return std::nullopt;
    // Any other size within the bounds, such as 64 by 64, is scaled to fit the cell.
    if (image->Width() != EmblemSize || image->Height() != EmblemSize) {
        const Tarvish::Texture read(std::move(*image));
        return UIUtility::ResizeTexturePixels(read, EmblemSize, EmblemSize);
    }
    std::vector<Color32> pixels(static_cast<size_t>(EmblemSize) * EmblemSize);
    for (int y = 0; y < EmblemSize; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * EmblemSize], image->Row(y), EmblemSize * 4);
    return pixels;
}

void EmblemAtlas::Request(const std::string& key, const Point2& cachedValue,
                          AsyncCachedDictionary<std::string, Point2>::Reply onResult) {
    // A new tribe comes with the dictionary's default; only a cell that it keeps is the tribe's.
    const Point2* kept = _emblems.TryGetCachedValue(key);
    // True only for a tribe that already owns a cell, as on a refresh. Its picture is then redrawn
    // in place, so the cells that widgets hold stay right and no second one is used up.
    const bool hadCell = kept && kept->x >= 0 && kept->y >= 0 && *kept == cachedValue;
    const std::string url =
        L10N::T::Format("{0}/clans/{1}/emblem.png", GameManager::GatewayUrl, HttpClient::Escape(key));
    _fetch(url, {this, [this, url, key, cachedValue, hadCell, onResult](const std::string* body) {
                     const auto pixels = body ? Decode(*body) : std::nullopt;
                     // An empty body is a tribe without an emblem; any other that is no picture is the gateway's fault.
                     if (body && !body->empty() && !pixels) Http::CouldNotRead("GET", url);
                     if (pixels) {
                         const Point2 cell = hadCell ? cachedValue : Add();
                         // The pixels go in before the reply, so whoever receives the cell can
                         // show it at once. ImageChanged is raised only for a redrawn cell, as a
                         // new one has no earlier viewers.
                         SetImage(cell, *pixels);
                         onResult(key, cell);
                         if (hadCell) ImageChanged.Raise(cell);
                         return;
                     }
                     // Reached for a missing, empty or unreadable body alike.
                     if (!_defaultEmblemMaker) return onResult(key, NoEmblem);
                     _defaultEmblemMaker->Make(
                         key, {this, [this, key, cachedValue, hadCell, onResult](std::vector<Color> made) {
                                   // Anything but 1024 colours is refused before a cell is taken,
                                   // since SetImage reads exactly that many.
                                   if (made.size() != static_cast<size_t>(EmblemSize) * EmblemSize)
                                       return onResult(key, NoEmblem);
                                   std::vector<Color32> bytes;
                                   for (const Color& color : made) bytes.push_back(ToColor32(color));
                                   const Point2 cell = hadCell ? cachedValue : Add();
                                   SetImage(cell, bytes);
                                   onResult(key, cell);
                                   if (hadCell) ImageChanged.Raise(cell);
                               }});
                 }});
}

// Fills columns from the left, each from row 0: in the first texture the first eight emblems take
// {0, 0} to {0, 7} and the ninth {1, 0}.
Point2 EmblemAtlas::Add() {
    const int width = _texture->Width(), height = _texture->Height();
    const int rows = height / EmblemSize, columns = width / EmblemSize;
    for (int column = 0; column < columns; ++column) {
        // A column not yet in the list has no cells taken. Columns open in order, so the first
        // such column is always the next entry to append.
        const int used = column < std::ssize(_posList) ? _posList[column] : 0;
        if (used >= rows) continue;
        if (column == std::ssize(_posList))
            _posList.push_back(1);
        else
            ++_posList[column];
        return {column, used};
    }
    // Full: grow, keeping every pixel where it was.
    const Image& before = _texture->Pixels();
    Point2 cell;
    Image grown;
    // Grows the height when the sides are equal, otherwise the width. After 64 emblems 256 by 256
    // becomes 256 by 512 and the next cell is {0, 8}; after 128 it becomes 512 by 512 and the next
    // is {8, 0}.
    if (width < height) {
        grown = Image(width + Unit, height);
        cell = {static_cast<int>(_posList.size()), 0};
        _posList.push_back(1);
    } else {
        grown = Image(width, height + Unit);
        cell = {0, _posList[0]++};
    }
    // Copies by rows because the row length may have changed. It has to finish before the texture
    // is replaced, as `before` refers to the old one's pixels.
    for (int y = 0; y < height; ++y) std::memcpy(grown.Row(y), before.Row(y), static_cast<size_t>(width) * 4);
    _texture = std::make_shared<Tarvish::Texture>(std::move(grown), AtlasSampling);
    TextureResized.Raise();
    return cell;
}

// Needs a cell inside the texture and 1024 pixels. For cell {2, 1} it edits rows 32 to 63 and
// writes 128 bytes in each, starting 256 bytes in.
void EmblemAtlas::SetImage(Point2 pos, std::span<const Color32> pixels) {
    Image& atlas = _texture->EditRows(pos.y * EmblemSize, EmblemSize);
    for (int y = 0; y < EmblemSize; ++y)
        std::memcpy(atlas.Row(pos.y * EmblemSize + y) + static_cast<size_t>(pos.x) * EmblemSize * 4,
                    &pixels[static_cast<size_t>(y) * EmblemSize], EmblemSize * 4);
}

} // namespace Tarvish::UI
