// The painted portraits of the story's characters: a material and the part of it that shows each.
#pragma once

#include "engine/math/Rect.h"
#include "ui/toolkit/ResourceSingleton.h"

#include <optional>

namespace Tarvish {

class Material;

class PortraitMap : public ResourceSingleton<PortraitMap> {
public:
    static constexpr auto ResourcePath = "portrait_map";

    struct Picture {
        std::shared_ptr<Tarvish::Material> Material;
        Rect Uv;
    };

    /// Of two entries with one id or key, the later counts.
    static std::optional<Picture> TryGet(std::string_view id);

private:
    struct PortraitMaterial {
        std::string Key;
        std::shared_ptr<Tarvish::Material> Material;

        FIELDS(Key, Material)
    };
    struct Portrait {
        std::string Id;
        /// The key of a material.
        std::string Material;
        Tarvish::Rect Rect{0, 0, 1, 1};

        FIELDS(Id, Material, Rect)
    };

    std::vector<PortraitMaterial> _materials;
    std::vector<Portrait> _portraits;

public:
    FIELDS(_materials, _portraits)
};

} // namespace Tarvish
