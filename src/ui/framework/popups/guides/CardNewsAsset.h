// A short illustrated explanation, as the file UI/CardNews/NAME.json holds it.
#pragma once

#include "engine/reflect/Fields.h"

#include <string>
#include <vector>

namespace Tarvish {

struct CardNewsAsset {
    struct Card {
        /// The path of a picture that is drawn 1024 by 432; a narrower screen shows its middle.
        std::string Texture;
        /// These two are source texts.
        std::string Subject;
        std::string Explain;
        FIELDS(Texture, Subject, Explain)
    };

    std::vector<Card> Cards;
    FIELDS(Cards)
};

} // namespace Tarvish
