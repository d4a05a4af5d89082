// What recipes, blueprints, tools and storages ask of an item: any of these tags, each at least at a level.
#pragma once

#include "engine/base/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

class TagFilterBase {
public:
    /// One entry: a tag id and its least level. Entries order by id alone.
    struct Tag {
        std::string Id;
        int Level = 0;
        std::string GetName() const;
        bool operator<(const Tag& other) const { return Id < other.Id; }
    };

    virtual ~TagFilterBase() = default;
    virtual int Count() const = 0;
    virtual std::string GetName() const = 0;
    virtual int RequiredLevel() const = 0;
    virtual std::vector<std::string> GetIdArray() const = 0;
    virtual std::string FirstElementId() const = 0;
};

class SingularTagFilter final : public TagFilterBase {
public:
    SingularTagFilter(std::string id, int level) : Id(std::move(id)), _level(level) {}

    std::string Id;

    int Count() const override { return Id.empty() ? 0 : 1; }
    std::string GetName() const override;
    int RequiredLevel() const override { return _level; }
    std::vector<std::string> GetIdArray() const override { return {Id}; }
    std::string FirstElementId() const override { return Id; }

private:
    int _level = 0;
};

class OrTagFilter final : public TagFilterBase {
public:
    OrTagFilter() = default;
    /// Sorted by id.
    explicit OrTagFilter(std::vector<Tag> tags);
    /// Empty for a map that holds nothing but "bare_hands"; sorted by id.
    explicit OrTagFilter(const OrderedMap<std::string, int>* levels);
    /// In the order given.
    OrTagFilter(const std::vector<std::string>& ids, int level);
    OrTagFilter(std::string id, int level) : Tags{{std::move(id), level}} {}

    std::vector<Tag> Tags;

    int Count() const override { return static_cast<int>(Tags.size()); }
    int Length() const { return Count(); }
    const Tag& operator[](std::size_t index) const { return Tags[index]; }
    /// The names with their levels.
    std::string GetName() const override;
    int RequiredLevel() const override { return Tags.empty() ? 0 : Tags.front().Level; }
    std::vector<std::string> GetIdArray() const override;
    std::string FirstElementId() const override { return Tags.empty() ? "" : Tags.front().Id; }

    static int GetLevelFromFirstTag(const OrTagFilter* tags, const OrTagFilter* materials);

    bool operator==(const OrTagFilter& other) const;
};

struct TagFilterComparer {
    bool operator()(const TagFilterBase* x, const TagFilterBase* y) const { return CheckEqual(x, y); }
    std::size_t Hash(const TagFilterBase& filter) const { return std::hash<std::string>()(filter.GetName()); }

    /// A null filter equals an empty one.
    static bool CheckEqual(const TagFilterBase* x, const TagFilterBase* y);
};

} // namespace Tarvish
