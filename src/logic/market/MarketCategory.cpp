/*
 * Builds each category text on first use and caches it, so changing Id afterwards has no effect on
 * a text already read.
 */
#include "logic/market/MarketCategory.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"

namespace Tarvish::Logic::Market {

const std::string& Category::Main::Key() const {
    // An Id of "tools" gives "#prototype_category_tools", which serves both the name and the icon
    // lookup.
    if (!_key) _key = L10N::T::Format("#prototype_category_{0}", Id);
    return *_key;
}

const std::string& Category::Main::Name() const {
    if (!_name) _name = LocalizeSystem::Get(Key());
    return *_name;
}

const std::string& Category::Main::Icon() const {
    if (!_icon) _icon = IconMap::Get(std::string_view(Key()));
    return *_icon;
}

const std::string& Category::Sub::Name() const {
    if (!_name) _name = LocalizeSystem::Get(L10N::T::Format("#prototype_sub_category_{0}", Id));
    return *_name;
}

} // namespace Tarvish::Logic::Market
