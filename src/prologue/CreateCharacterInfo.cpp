/*
 * Flattens the choices of the creation screen into text fields: the job goes as its enum number,
 * the display as JSON made from its ModelInfo.
 */
#include "prologue/CreateCharacterInfo.h"

#include "core/json/Json.h"
#include "net/ModelInfo.h"

namespace Tarvish {

HttpClient::Fields CreateCharacterInfo::ToForm(int slotIndex) const {
    return {{"region_id", "0"},
            {"gender", IsMale ? "male" : "female"},
            {"name", Name},
            {"region", Region},
            {"job", std::to_string(static_cast<int>(Job))},
            {"slot", std::to_string(slotIndex)},
            {"model_info", Json::Write(ModelInfo::Of(Display))}};
}

} // namespace Tarvish
