// How the shop shows one entry of a commodity's contents.
#pragma once

#include "core/text/Gettext.h"
#include "engine/reflect/Fields.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {
class FormatValue;
}

namespace Tarvish::Yaml {

struct ItemContent;
struct ModularArtifactContent;
struct MoneyContent;
struct PrototypePreset;
struct StatusEffectsContent;
struct VoucherContent;

/// The table may set any part. The shop copies the description and has `FillDefaultData` complete it from its entry,
/// which also fills placeholders such as "{count}" from the entry's fields.
struct ContentDescription {
    std::string IconDescription; ///< The small text on the icon.
    Gettext Name;
    Gettext Text;
    std::vector<std::string> IconColors;
    std::string SourceKey; ///< The entry's `key`, or a motion id.
    std::string Icon;
    bool OnlyPopup = false; ///< Left out of the commodity's row of icons.
    std::string Motion;
    SNAKE_FIELDS(IconDescription, Name, Text, IconColors, SourceKey, Icon, OnlyPopup)

    void FillDefaultData(const ItemContent& entry);
    void FillDefaultData(const MoneyContent& entry);
    void FillDefaultData(const StatusEffectsContent& entry);
    void FillDefaultData(const ModularArtifactContent& entry);
    void FillDefaultData(const VoucherContent& entry);
    void FillDefaultData(const std::string& motionId);

    /// Starts fetching the preview of an item entry, once. Copies of the description share it.
    void Load() const;
    /// False from the time an item entry is described until its preview has come or failed to.
    bool IsLoaded() const;
    const PrototypePreset* Preview() const;

    /// `Name` and `Text`; where they are unset, the previewed item's name and badges.
    std::string GetName() const;
    std::string GetText() const;

private:
    struct ItemPreview;

    void FillPlaceholders(const FormatValue& entry);
    void SetDefaults(const std::string& icon, const std::string& name);

    std::shared_ptr<ItemPreview> _preview;
};

} // namespace Tarvish::Yaml
