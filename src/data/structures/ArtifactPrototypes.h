// The kinds of placed structure: footprint, placement rules and behaviour components.
#pragma once

#include "core/shared/Building.h"
#include "core/shared/Region.h"
#include "data/util/SingletonDict.h"
#include "engine/base/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct Blueprint;

/// How a structure shows on the map.
struct IndicatorData {
    bool active = false;
    std::string icon;
    std::string color;
    int size = 0;
    float visible_zoom = 0;
    FIELDS(active, icon, color, size, visible_zoom)
};

struct ScribbleCanvasStruct {
    int width = 0;
    int height = 0;
    int frame = 0; ///< The most frames that a drawing may have.
    FIELDS(width, height, frame)
};

/// A surface that can be written or drawn on.
struct ScribbleType {
    bool text = false;
    ScribbleCanvasStruct canvas;
    FIELDS(text, canvas)
};

struct ArtifactPrototype {
    std::string name; ///< The id of the blueprint that builds it.
    std::string icon;
    bool permanent = false;
    int rotatable_directions = 0;
    std::vector<int> size; ///< Tiles along x, then y.
    int height = 0;
    bool interior_set_effect = false;
    bool is_size_variable = false;
    std::vector<Shared::Region::Biome> biomes; ///< Where it may stand; empty for anywhere.
    std::optional<float> depth_min;
    std::optional<float> depth_max;
    std::vector<std::string> components;
    std::vector<std::string> client_only_components;
    std::optional<IndicatorData> indicator;
    Shared::Building::Exclusive exclusive{};
    bool exterior = false;
    bool interior = false;
    bool transparent_site = false;
    std::optional<ScribbleType> scribble;
    int repair_requirement = 0;
    std::vector<std::vector<int>> unoccupiable_tiles; ///< [x, y] offsets of the footprint that stay free.
    std::vector<std::vector<int>> effect_tiles;
    bool time_limited = false;
    bool is_craft = false; ///< Offered on the creative island.
    std::vector<std::string> musics;
    std::string gender; ///< Of a mannequin: "male" or "female".
    float bound_radius = 0;
    /// The tags that the structure carries, by level: what a recipe that needs a workbench looks for.
    OrderedMap<std::string, int> tags;
    FIELDS(Keyed("__name__", name), icon, permanent, rotatable_directions, size, height, interior_set_effect,
           is_size_variable, biomes, depth_min, depth_max, components, client_only_components, indicator, exclusive,
           exterior, interior, transparent_site, scribble, repair_requirement, unoccupiable_tiles, effect_tiles,
           time_limited, is_craft, musics, gender, bound_radius, tags)

    /// Looks in both lists of components.
    bool HasComponent(std::string_view component) const;
};

/// By entity type.
struct ArtifactPrototypeDict : Util::SingletonDict<ArtifactPrototypeDict, int, ArtifactPrototype> {
    static const Blueprint* GetBlueprint(int entityType);
    static const ArtifactPrototype* FindByBlueprint(std::string_view blueprintId);
};

} // namespace Tarvish::Yaml
