#include "logic/items/ItemIcon.h"

#include "data/items/PrototypePreset.h"
#include "data/items/Prototypes.h"
#include "net/messages/items/Items.h"

namespace Tarvish {

ItemIcon ItemIcon::From(const Messages::Item& record) {
    ItemIcon icon{.Sub = record.SubIcon.value_or(""),
                  .Colors =
                      ItemColor(record.ColorR.value_or(""), record.ColorG.value_or(""), record.ColorB.value_or(""))};
    if (!record.Icon.empty()) {
        icon.Main = record.Icon;
    } else {
        const Yaml::Prototype* prototype = Yaml::PrototypeYaml::GetItemPrototype(record.Prototype, record.Level);
        icon.Main = prototype ? prototype->Icon : Unknown;
    }
    return icon;
}

ItemIcon ItemIcon::From(const Yaml::PrototypePreset& preset) {
    return {.Main = preset.Icon, .Colors = ItemColor(preset.ColorR, preset.ColorG, preset.ColorB)};
}

} // namespace Tarvish
