// The one texture of tribes' emblems: every emblem fetched from the gateway takes a cell of 32 by 32 pixels, and
// widgets show a cell through its part of the texture. It grows by 256 pixels, height first, and cells never move.
//
// What comes from the gateway is a stranger's file: it is bounded in bytes and size before it is decoded, and one that
// does not decode takes no cell. Only emblems that arrived are kept, so a tribe whose fetch failed is asked again.
#pragma once

#include "core/caching/AsyncCachedDictionary.h"
#include "core/maths/Point2.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {
class Texture;
}

namespace Tarvish::UI {

class EmblemAtlas : public Owner {
public:
    static constexpr int Unit = 256;
    static constexpr int EmblemSize = 32;
    /// No emblem file is larger than this, in bytes or on a side.
    static constexpr size_t MostEmblemBytes = 64 << 10;
    static constexpr int MostEmblemSide = 256;
    /// The cell of a tribe without an emblem.
    static constexpr Point2 NoEmblem{-1, -1};

    /// Makes a stand-in picture for a tribe whose file gave nothing: 32 by 32 colours, rows from the bottom.
    class IEmblemMaker {
    public:
        virtual ~IEmblemMaker() = default;
        virtual void Make(const std::string& id, Callback<void(std::vector<Color>)> onResult) = 0;
    };

    /// Gets a file's body, or null when there is none; the default asks the gateway.
    using Fetch = std::function<void(const std::string& url, Callback<void(const std::string* body)> onBody)>;

    explicit EmblemAtlas(std::unique_ptr<IEmblemMaker> defaultEmblemMaker = nullptr, Fetch fetch = {});
    ~EmblemAtlas();

    /// Answers once with the tribe's cell, or NoEmblem; at once for a tribe already fetched unless `refresh`.
    void Get(const std::string& key, Callback<void(Point2)> onResult = {}, bool refresh = false);
    Rect GetUvRect(Point2 pos) const;
    const std::shared_ptr<Tarvish::Texture>& Texture() const { return _texture; }
    /// The pixels that the atlas holds, as a measure of its memory.
    size_t Bytes() const;

    /// After the texture grew: every cell's part of it has changed.
    Event<> TextureResized;
    /// After a tribe's cell was drawn again.
    Event<Point2> ImageChanged;

private:
    void Request(const std::string& key, const Point2& cachedValue,
                 AsyncCachedDictionary<std::string, Point2>::Reply onResult);
    Point2 Add();
    /// None when the file is beyond the bounds or does not decode.
    static std::optional<std::vector<Color32>> Decode(std::string_view png);
    void SetImage(Point2 pos, std::span<const Color32> pixels);

    std::shared_ptr<Tarvish::Texture> _texture;
    AsyncCachedDictionary<std::string, Point2> _emblems;
    std::vector<int> _posList;
    std::unique_ptr<IEmblemMaker> _defaultEmblemMaker;
    Fetch _fetch;
};

} // namespace Tarvish::UI
