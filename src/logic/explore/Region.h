// An island as a server describes it, joined with its template from the tables.
#pragma once

#include "core/shared/Region.h"
#include "core/text/Gettext.h"
#include "engine/reflect/Fields.h"

#include <memory>
#include <string>

namespace Tarvish {

class Node;

namespace Messages {
struct Region;
}

namespace Yaml {
struct RegionTemplate;
}

/// An island inside the gateway's player document.
struct RegionJson {
    std::string Id;
    Gettext Name;
    std::string TemplateId;
    std::string TerrainId;
    double CreatedAt = 0;
    Shared::Region::Role Role = Shared::Region::Role::Invalid;
    SNAKE_FIELDS(Id, Name, TemplateId, TerrainId, CreatedAt, Role)
};

class Region {
public:
    std::string Id;
    std::string Name;
    std::string TemplateId;
    std::string TerrainId;
    /// In server seconds.
    double CreatedAt = 0;
    FIELDS(Id, Name, TemplateId, TerrainId, CreatedAt)

    explicit Region(Shared::Region::Role role = Shared::Region::Role::Invalid) : _role(role) {}
    explicit Region(const Messages::Region& region);
    explicit Region(const RegionJson& region);

    /// Stands for no region at all; compare with it by identity.
    static const std::shared_ptr<const Region>& UnknownRegion();

    /// Null when the tables do not have it.
    const Yaml::RegionTemplate* Template() const;
    /// What screens call it: the name that the server gave, else on the creative island that island's own, else the
    /// climate of its template (a local server names no island); empty when none of these is known.
    std::string ShownName() const;

    /// The role that the server gave, else the template's.
    Shared::Region::Role Role() const;
    int Level() const;
    Shared::Region::Biome MajorBiome() const;

    bool IsTutorial() const;
    bool IsSafeHouse() const;
    bool IsAfterSafeHouse() const;
    bool IsAfterRural() const;
    bool IsWarpRush() const;
    bool IsPvpIsland() const;
    /// By the role that the server gave, never the template's.
    bool IsUnstable() const;
    bool CanRevive() const;

    /// The server time at which it sinks; 0 without a template.
    double DestroyAt() const;
    /// Negative once that time has passed.
    double RemaingTime() const;
    /// Screens do not show how long it has left.
    bool LifespanInvisible() const;
    /// Less than an hour old.
    bool IsNew() const;

    std::string GetEmblem() const;
    /// The template of an emblem's icon, or that of the unknown one.
    static std::string GetEmblemIcon(std::string_view emblem);
    /// Replaces the parent's children by that icon.
    static Node* InstantiateIcon(Node* parent, std::string_view emblem);

private:
    bool IsInstanceTagged(std::string_view tag) const;

    Shared::Region::Role _role;
};

} // namespace Tarvish
