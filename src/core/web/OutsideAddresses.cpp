#include "core/web/OutsideAddresses.h"

#include "core/files/AppData.h"
#include "core/json/Json.h"

namespace Tarvish {

OutsideAddresses OutsideAddresses::Current() {
    const std::string text = AppData::ReadAllBytes("addresses.json").value_or("");
    return Json::Read<OutsideAddresses>(text, true).value_or(OutsideAddresses());
}

} // namespace Tarvish
