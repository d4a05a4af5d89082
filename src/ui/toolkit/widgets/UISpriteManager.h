// Finds a sprite by its name among all of the interface's atlases, or else among the preset widgets.
#pragma once

#include "ui/toolkit/ResourceSingleton.h"
#include "ui/toolkit/widgets/SpriteAtlas.h"

#include <map>
#include <optional>

namespace Tarvish {

class UIWidget;

class UISpriteManager : public ResourceSingleton<UISpriteManager> {
public:
    static constexpr auto ResourcePath = "sprite_manager";

    enum class Status { None, Loading, Ready, Failed };

    /// The atlas keeps the record alive.
    struct Item {
        std::shared_ptr<SpriteAtlas> Atlas;
        const UISpriteData* Data = nullptr;
    };

    /// Those that every interface needs, and those that only some do.
    std::vector<std::string> DefaultAtlases;
    std::vector<std::string> AssetAtlases;
    Status LoadingStatus = Status::None;

    /// Reads all atlases again; the first look-up does it by itself.
    void Load();
    /// Reads them unless that is done, so that their pictures begin decoding before anything looks a sprite up.
    void LoadAhead();
    /// Its sprites replace earlier ones of the same names.
    void AddAtlas(const std::shared_ptr<SpriteAtlas>& atlas);

    std::optional<Item> TryGet(std::string_view name);
    const UISpriteData* GetSprite(std::string_view name);
    /// The root widget of the template "PresetSprites/KEY", to be cloned; null when there is none.
    const UIWidget* TryGetPreset(std::string_view key) const;

    static bool IsUnnecessaryAtlas(bool isPcInterface, std::string_view path);

    SNAKE_FIELDS(DefaultAtlases, AssetAtlases)

private:
    std::map<std::string, Item, std::less<>> _spriteDictionary;
};

} // namespace Tarvish
