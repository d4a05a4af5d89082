// The emoticons and gestures with which players express themselves.
#pragma once

#include "core/shared/Purchaser.h"
#include "core/text/Gettext.h"
#include "data/util/Singleton.h"
#include "engine/base/OrderedMap.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct Emoticon {
    std::string Id;
    bool Default = false;
    bool Free = false;
    std::string Icon;
    SNAKE_FIELDS(Id, Default, Free, Icon)
};

struct Motion {
    std::vector<std::string> MotionNames; ///< Animation clips, of which one is picked at random.
    Gettext Name;
    bool Free = false;
    bool Available = false; ///< Can be bought.
    int PaybackMileage = 0;
    Shared::Purchaser::EmotionTier Tier{};
    SNAKE_FIELDS(MotionNames, Name, Free, Available, PaybackMileage, Tier)
};

struct Emotions : Util::Singleton<Emotions> {
    std::vector<Emoticon> Emoticons;
    OrderedMap<std::string, Motion> Motions;
    SNAKE_FIELDS(Emoticons, Motions)
};

} // namespace Tarvish::Yaml
