// The menu and its values. What the buttons do is in MenuActions.cpp.
#include "app/settings/ConfigInstance.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "app/platform/DeviceInfo.h"
#include "app/settings/Setting.h"
#include "app/settings/SettingEffects.h"
#include "core/formatting/Format.h"
#include "core/json/Json.h"
#include "core/logging/Debug.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "ui/framework/display/OrientationController.h"
#include "ui/toolkit/scrolling/UIScrollView.h"

namespace Tarvish::ConfigInstance {
namespace {

// MuteAll and UnMuteAll walk these keys. Each needs an entry in the float effects of
// SettingEffects.cpp, because a key without one is passed over silently and its sound would go on
// playing.
constexpr std::string_view VolumeKeys[] = {"sfx_volume", "ambience_volume", "bgm_volume", "midi_volume"};
// The effects of these write to the main camera's own node, so a new camera has to be given them
// again.
constexpr std::string_view PostProcessingKeys[] = {"chromatic_aberration"};
/// The server keeps this one.
constexpr std::string_view ServerKeptKey = "permit_conversation";
/// Its options are whatever the monitor offers.
constexpr std::string_view WindowSizeKey = "resolution_pc";
constexpr std::string_view OrientationKey = "orientation";
constexpr float PCScrollWheelFactor = 0.4f;

// Owns every entry of the menu. The pointers that Find returns point into it and dangle once
// LoadFromJson clears it, unless a copy of the shared pointer is held.
OrderedMap<std::string, Page> pages;

// The constant exists for its initializer, which registers the handler at program start; the comma
// operator makes the result true. Whoever listens to ValueChanged has to subscribe again after a
// reset.
[[maybe_unused]] const bool dropsSubscribersAtReset =
    (GameManager::Reset.Add(Forever(), [] { ValueChanged.Clear(); }), true);

enum class ValueKind { None, Text, Float, Bool };

// Picks the type in which a setting is read, applied and stored, so moving a setting type to
// another kind changes how its stored value is read. For None nothing is loaded, which lets a
// Banner or ButtonBox keep the Value that the menu file gave it, such as the addresses of a link.
ValueKind KindOf(SettingType type) {
    using enum SettingType;
    if (type == Toggle || type == TextInput || type == Locale || type == Category || type == Dropdown)
        return ValueKind::Text;
    if (type == Switch || type == CheckBox) return ValueKind::Bool;
    return type == Slider ? ValueKind::Float : ValueKind::None;
}

// The key "fps" is stored as "option:fps". Renaming a key in the menu therefore leaves the
// player's stored choice behind under the old name.
std::string GetSaveKey(std::string_view key) {
    return Concat("option:", key);
}

template <class Record>
std::shared_ptr<Record> ReadAs(const JsonValue& entry) {
    std::optional<Record> record = Json::Read<Record>(entry);
    return record ? std::make_shared<Record>(std::move(*record)) : nullptr;
}

// The record made here has to fit the casts made later: StoredText casts Toggle and Dropdown
// entries to ToggleSetting without a check. A type name that is not recognized falls back to
// Invalid and gives null, as does an entry that cannot be read, and LoadFromJson skips both.
std::shared_ptr<Setting> ReadEntry(const JsonValue& entry) {
    using enum SettingType;
    switch (ToEnum(entry["Type"].GetString(), Invalid)) {
    case Invalid: return nullptr;
    case Toggle:
    case Locale: return ReadAs<ToggleSetting>(entry);
    case Dropdown: return ReadAs<DropdownSetting>(entry);
    case Slider: return ReadAs<SliderSetting>(entry);
    case TextLabel: return ReadAs<LabelSetting>(entry);
    case Grid: return ReadAs<GridSetting>(entry);
    case TextInput:
    case Category:
    case Switch:
    case CheckBox:
    case ButtonBox:
    case Banner: return ReadAs<ValueSetting>(entry);
    // Button, Account and TinyButton end here. They carry no value, so Find does not return them.
    default: return ReadAs<Setting>(entry);
    }
}

// Rebuilds the pages from the menu file, replacing all earlier entries. The values still have to
// be loaded afterwards, which Initialize does.
void LoadFromJson() {
    pages.clear();
    const char* resource = Platform::Instance().UsePCUI() ? "config_menu_pc" : "config_menu";
    const JsonValue menu = Json::ReadFromFile<JsonValue>(resource).value_or(JsonValue());
    for (const auto& [name, entries] : menu.Members()) {
        Page& page = pages[name];
        for (const auto& [key, entry] : entries.Members()) {
            const std::shared_ptr<Setting> setting = ReadEntry(entry);
            if (!setting || (setting->DebugBuild && !Debug::IsDebugBuild())) continue;
            // The key is the member's name in the file and not one of the reflected fields, so it
            // has to be set by hand.
            setting->Key = key;
            page.push_back(setting);
        }
    }
    // This has to follow the loop, since Find searches the finished pages, and precede the loading
    // of values. With "low" erased, a stored "low" no longer counts as an option and StoredText
    // answers with the default.
    auto* resolution = dynamic_cast<ToggleSetting*>(Find("resolution"));
    if (resolution && !DeviceInfo::IsLowResolutionAllowed()) std::erase(resolution->Options, "low");
}

// Until the player chooses one, the orientation is the shape the screen has, which a window opened on an upright
// display need not share with the menu's default.
std::string DefaultText(const ValueSetting& setting) {
    if (setting.Key == OrientationKey) return std::string(EnumName(OrientationController::PresentShape()));
    return setting.Default;
}

// For a Toggle or Dropdown, a missing choice or one that is no longer offered gives the default.
// The other text settings read as an empty string when nothing is stored, and their default is not
// consulted; ChangeLocale is prepared for such an empty locale.
std::string StoredText(const ValueSetting& setting) {
    const bool hasOptions = setting.Type == SettingType::Toggle || setting.Type == SettingType::Dropdown;
    const std::string stored = Preferences::GetString(GetSaveKey(setting.Key), hasOptions ? DefaultText(setting) : "");
    // The order of the tests matters: the cast is valid only for entries with options, which the
    // first test has settled by then. The window size is accepted as stored because its options do
    // not come from the menu file.
    const bool isValid =
        !hasOptions || setting.Key == WindowSizeKey || static_cast<const ToggleSetting&>(setting).Contains(stored);
    return isValid ? stored : DefaultText(setting);
}

// Only a stored 1 counts as on; any other number reads as false. The default goes in as 1 or 0.
bool StoredBool(std::string_view key, bool defaultValue) {
    return Preferences::GetInt(GetSaveKey(key), defaultValue) == 1;
}

// Passes false for `save`, so that loading does not write defaults into the preferences and the
// orientation is not treated as the player's own choice.
void LoadConfigValue(const ValueSetting& setting) {
    const std::string& key = setting.Key;
    switch (KindOf(setting.Type)) {
    case ValueKind::Text: ChangeValue(key, StoredText(setting), false); break;
    case ValueKind::Float:
        ChangeValue(key, Preferences::GetFloat(GetSaveKey(key), Strings::ToFloat(setting.Default)), false);
        break;
    case ValueKind::Bool:
        ChangeValue(key, StoredBool(key, Strings::TryBool(setting.Default).value_or(false)), false);
        break;
    case ValueKind::None: break;
    }
}

// The cast passes over entries that share the key but carry no value, so the search goes on to a
// later one that does.
ValueSetting* FindIn(const Page& page, std::string_view key) {
    for (const std::shared_ptr<Setting>& setting : page) {
        auto* valued = setting->Key == key ? dynamic_cast<ValueSetting*>(setting.get()) : nullptr;
        if (valued) return valued;
    }
    return nullptr;
}

// A key may stand on several pages, and the first valued entry of each is set. ValueChanged is
// raised once per such page, so a key on two pages reaches its subscribers twice. An unknown key
// does nothing. Handlers must not call Initialize, which would clear the map while it is being
// walked here.
void SetValue(std::string_view key, const JsonValue& value) {
    for (const auto& [name, page] : pages) {
        if (ValueSetting* setting = FindIn(page, key)) {
            setting->Value = value;
            ValueChanged.Raise(setting->Key);
        }
    }
}

// No conversion is made: a setting that holds a string gives null when a boolean is asked for, and
// GetValue then answers with its default. The pointer leads into the setting itself, so use it
// before the value is set again.
const JsonValue* ValueOfKind(std::string_view key, JsonValue::Kind kind) {
    const ValueSetting* setting = Find(key);
    return setting && setting->Value.GetKind() == kind ? &setting->Value : nullptr;
}

} // namespace

void Initialize() {
    LoadFromJson();
    // With no locale active, the stored one is simply set instead of being put to the player as a change.
    LocalizeSystem::Unload();
    // Applying a value changes entries but not the map or its pages, so the loops stay valid while
    // ChangeValue runs inside them.
    for (const auto& [name, page] : pages) {
        for (const std::shared_ptr<Setting>& setting : page) {
            if (const auto* valued = dynamic_cast<const ValueSetting*>(setting.get())) LoadConfigValue(*valued);
        }
    }
    UIScrollView::FixedScrollWheelFactor = Platform::Instance().UsePCUI() ? PCScrollWheelFactor : 0;
}

const OrderedMap<std::string, Page>& Settings() {
    return pages;
}

ValueSetting* Find(std::string_view key) {
    for (const auto& [name, page] : pages) {
        if (ValueSetting* setting = FindIn(page, key)) return setting;
    }
    return nullptr;
}

template <>
bool GetValue(std::string_view key, bool defaultValue) {
    const JsonValue* value = ValueOfKind(key, JsonValue::Kind::Boolean);
    return value ? value->AsBool() : defaultValue;
}

template <>
float GetValue(std::string_view key, float defaultValue) {
    const JsonValue* value = ValueOfKind(key, JsonValue::Kind::Float);
    return value ? static_cast<float>(value->AsDouble()) : defaultValue;
}

template <>
std::string GetValue(std::string_view key, std::string defaultValue) {
    const JsonValue* value = ValueOfKind(key, JsonValue::Kind::String);
    return value ? value->AsString() : defaultValue;
}

// The effect comes first because it decides which value is kept. An unknown resolution comes back
// as the default's name, and a locale that the player is still being asked about comes back as the
// active one; that result, not the argument, is shown and stored.
std::string ChangeValue(std::string_view key, std::string value, bool save) {
    value = SettingEffects::Apply(key, value, save);
    SetValue(key, value);
    if (save) Preferences::SetString(GetSaveKey(key), value);
    return value;
}

float ChangeValue(std::string_view key, float value, bool save) {
    SettingEffects::Apply(key, value);
    SetValue(key, value);
    if (save) Preferences::SetFloat(GetSaveKey(key), value);
    return value;
}

bool ChangeValue(std::string_view key, bool value, bool save) {
    SettingEffects::Apply(key, value);
    SetValue(key, value);
    // The other booleans are stored here; this one is left to the server, so that no local copy
    // can disagree with it.
    if (save && key != ServerKeptKey) Preferences::SetBool(GetSaveKey(key), value);
    return value;
}

// Runs the effect with the value already in the menu and stores nothing, though ValueChanged is
// raised again. An unknown key counts as None and is ignored.
void RefreshValue(std::string_view key) {
    const ValueSetting* setting = Find(key);
    switch (setting ? KindOf(setting->Type) : ValueKind::None) {
    case ValueKind::Text: ChangeValue(key, GetValue<std::string>(key), false); break;
    case ValueKind::Float: ChangeValue(key, GetValue<float>(key), false); break;
    case ValueKind::Bool: ChangeValue(key, GetValue<bool>(key), false); break;
    case ValueKind::None: break;
    }
}

// Skips the effect on purpose. LocaleChange calls this after it has set the locale, and
// ChangeValue would lead back into ChangeLocale.
void UpdateValue(std::string_view key, std::string value) {
    SetValue(key, value);
    Preferences::SetString(GetSaveKey(key), value);
}

std::string GetPresetValue(PresetValue preset) {
    const Platform& platform = Platform::Instance();
    switch (preset) {
    case PresetValue::Vexa:
        if (!Debug::IsDebugBuild()) return platform.Vexa();
        return Strings::Format("{0} (EntityId: {1})", platform.Vexa(), GameManager::PlayerId);
    case PresetValue::PlayerName: return PlayerBehavior::LocalPlayer() ? PlayerBehavior::LocalPlayer()->PlayerName : "";
    case PresetValue::Facebook: return FormatValue(platform.IsConnectFacebook()).ToString();
    case PresetValue::GooglePlus: return FormatValue(platform.IsConnectGooglePlus()).ToString();
    }
    return {};
}

// Calls the effects directly, so the menu keeps its values, nothing is stored and ValueChanged is
// not raised. UnMuteAll relies on this to restore the volumes.
void MuteAll() {
    for (const std::string_view key : VolumeKeys) SettingEffects::Apply(key, 0.0f);
}

// Reads the volumes from the menu, so one that was changed while muted is the one that returns. A
// key that the menu lacks reads as 0 and stays silent.
void UnMuteAll() {
    for (const std::string_view key : VolumeKeys) SettingEffects::Apply(key, GetValue<float>(key));
}

void UpdatePostProcessingSettings() {
    for (const std::string_view key : PostProcessingKeys) RefreshValue(key);
}

} // namespace Tarvish::ConfigInstance
