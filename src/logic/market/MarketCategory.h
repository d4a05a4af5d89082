// A main item category of the market and the sub-categories under it, named from the item prototypes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Logic::Market {

struct Category {
    class Main {
    public:
        explicit Main(std::string id) : Id(std::move(id)) {}
        std::string Id;
        const std::string& Key() const;
        const std::string& Name() const;
        const std::string& Icon() const;

    private:
        mutable std::optional<std::string> _key, _name, _icon;
    };

    class Sub {
    public:
        explicit Sub(std::string id) : Id(std::move(id)) {}
        std::string Id;
        const std::string& Name() const;

    private:
        mutable std::optional<std::string> _name;
    };

    Main MainCategory;
    std::vector<Sub> Subs;
};

} // namespace Tarvish::Logic::Market
