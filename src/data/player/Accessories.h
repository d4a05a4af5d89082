// The banners and other accessories that a character can wear.
#pragma once

#include "core/shared/Display.h"
#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

#include <string>

namespace Tarvish::Yaml {

struct Accessory {
    std::string Id;
    std::string Model;
    Gettext Name;
    Gettext Description;
    Shared::Display::AccessoryType Type{};
    SNAKE_FIELDS(Id, Model, Name, Description, Type)
};

struct Accessories : Util::SingletonDict<Accessories, std::string, Accessory> {};

} // namespace Tarvish::Yaml
