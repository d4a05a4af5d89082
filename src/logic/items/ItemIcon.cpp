/*
 * Builds an icon either from an item record, with the prototype table to fall back on, or from a
 * preset, whose icon and colours are taken directly.
 */
#include "logic/items/ItemIcon.h"

#include "data/items/PrototypePreset.h"
#include "data/items/Prototypes.h"
#include "net/messages/items/Items.h"

namespace Tarvish {

ItemIcon ItemIcon::From(const Messages::Item& record) {
    ItemIcon icon{.Sub = record.SubIcon.value_or(""),
                  .Colors =
                      ItemColor(record.ColorR.value_or(""), record.ColorG.value_or(""), record.ColorB.value_or(""))};
    const Yaml::Prototype* prototype = Yaml::PrototypeYaml::GetItemPrototype(record.Prototype, record.Level);
    // When the record has no icon, a null prototype gives the unknown one, while a prototype that
    // is found passes on its Icon even if that is empty.
    icon.Main = !record.Icon.empty() ? record.Icon : prototype ? prototype->Icon : Unknown;
    // A record that tells no colours of its own has its prototype's, as a reward without colours has.
    if (!icon.Colors.HasValue() && prototype &&
        !(prototype->ColorR.empty() && prototype->ColorG.empty() && prototype->ColorB.empty()))
        icon.Colors = ItemColor::FromTableKeys(prototype->ColorR, prototype->ColorG, prototype->ColorB);
    return icon;
}

ItemIcon ItemIcon::From(const Yaml::PrototypePreset& preset) {
    return {.Main = preset.Icon, .Colors = ItemColor(preset.ColorR, preset.ColorG, preset.ColorB)};
}

} // namespace Tarvish
