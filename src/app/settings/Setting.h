// The entries of the settings menu, as "config_menu.json" and "config_menu_pc.json" describe them.
#pragma once

#include "app/platform/Platform.h"
#include "app/platform/VexaCountry.h"
#include "core/json/JsonValue.h"
#include "engine/reflect/Fields.h"

#include <string>
#include <vector>

namespace Tarvish {

ENUM(SettingType, Invalid, Toggle, Slider, TextLabel, Button, TextInput, Locale, Category, Grid, Switch, CheckBox,
     Account, ButtonBox, TinyButton, Banner, Dropdown);

/// The read-only texts that a label can show.
ENUM(PresetValue, Vexa, PlayerName, Facebook, GooglePlus);

struct Setting {
    virtual ~Setting() = default;

    std::string Key;
    SettingType Type = SettingType::Invalid;
    /// Release builds do not have it at all.
    bool DebugBuild = false;
    bool HideOnRelease = false;
    bool HideOnPrologue = false;
    bool HideOnOffline = false;
    // When not empty, it is shown only on those.
    std::vector<RuntimePlatform> Platform;
    std::vector<VexaCountry> Countries;
    std::vector<std::string> Locales;
    FIELDS(Type, DebugBuild, HideOnRelease, HideOnPrologue, HideOnOffline, Platform, Countries, Locales)

    bool IsHidden() const;
};

struct ValueSetting : Setting {
    /// A text, a slider's number, a switch's boolean, or a link's addresses by locale (and "default").
    JsonValue Value;
    std::string Default;
    /// Above 0, the `Number` of the grid that holds it.
    int GridNumber = 0;
    /// Replaces the key text "#config_KEY" as its label.
    std::string PrepareLabelText;
    /// Kept as the menu gives it; nothing reads it.
    bool Background = false;
    FIELDS_WITH_BASE(Setting, Value, Default, GridNumber, PrepareLabelText, Background)
};

/// One of several options.
struct ToggleSetting : ValueSetting {
    std::vector<std::string> Options;
    FIELDS_WITH_BASE(ValueSetting, Options)

    /// Whatever the case.
    bool Contains(std::string_view option) const;
};

struct DropdownSetting : ToggleSetting {
    bool ButtonClickClose = false;
    /// The settings screen has a list of its own for it.
    bool Custom = false;
    FIELDS_WITH_BASE(ToggleSetting, ButtonClickClose, Custom)
};

struct SliderSetting : ValueSetting {
    /// The minimum and the maximum.
    std::vector<float> Range;
    float Threshold = 0;
    bool ShowText = false;
    FIELDS_WITH_BASE(ValueSetting, Range, Threshold, ShowText)
};

struct LabelSetting : Setting {
    PresetValue Value = PresetValue::Vexa;
    FIELDS_WITH_BASE(Setting, Value)
};

struct GridSetting : Setting {
    int Number = 0;
    FIELDS_WITH_BASE(Setting, Number)
};

} // namespace Tarvish
