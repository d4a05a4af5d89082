// Makes the row of each kind of entry, and carries its control's changes to the settings.
#include "ui/screens/settings/ConfigMainWidget.h"

#include "app/settings/ConfigInstance.h"
#include "core/text/LocalizeSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/screens/settings/SettingItem.h"
#include "ui/screens/settings/controls/BannerWidget.h"
#include "ui/screens/settings/controls/ButtonBoxWidget.h"
#include "ui/screens/settings/controls/CheckBoxWidget.h"
#include "ui/screens/settings/controls/DropdownWidget.h"
#include "ui/screens/settings/controls/GridWidget.h"
#include "ui/screens/settings/controls/LabelBaseWidget.h"
#include "ui/screens/settings/controls/SliderWidget.h"
#include "ui/screens/settings/controls/SwitchWidget.h"
#include "ui/screens/settings/controls/TextInputOptionWidget.h"
#include "ui/screens/settings/controls/ToggleWidget.h"

#include <algorithm>

namespace Tarvish {

namespace {

using Row = ConfigMainWidget::Row;

constexpr float LabelShare = 0.6f;
constexpr std::string_view TextLocaleKey = "locale";
constexpr std::string_view VoiceLocaleKey = "voice_locale";

// Pins the control to all four sides of the row instead of giving it a size of its own. A positive
// inset raises the bottom edge and lowers the top edge by the same amount.
void Stretch(Component& control, const SettingItem& item, int inset = 0) {
    control.GetNode()->SetParent(item.GameObj());
    control.GetNode()->Get<UIWidget>()->SetAnchor(item.GameObj(), 0, inset, 0, -inset);
}

/// A pooled control still has the handler of the row that it served last.
template <class Signal, class Handler>
void Rebind(Signal& event, const Owner* owner, Handler handler) {
    event.RemoveAll(owner);
    event.Add(owner, std::move(handler));
}

} // namespace

template <class Value>
void ConfigMainWidget::OnValueChanged(const std::string& key, Value value) {
    SetValue(key, ConfigInstance::ChangeValue(key, std::move(value)));
}

Row ConfigMainWidget::AddItem(const Entry<Setting>& entry) {
    using enum SettingType;
    const SettingType type = entry->Type;
    // An entry whose key already has a row gets that row back, so a second slider with the same
    // key is not built. The four kinds excluded here skip the lookup and go to AddItemOfType each
    // time.
    const bool sharesRow = type != Toggle && type != Locale && type != Dropdown && type != Banner;
    const Row item = sharesRow ? FindItem(entry->Key) : nullptr;
    return item ? item : AddItemOfType(entry);
}

Row ConfigMainWidget::AddItemOfType(const Entry<Setting>& entry) {
    // Returns null when Type and the entry's class disagree, before any control leaves a pool. The
    // call through a member pointer still dispatches virtually, so a derived class's AddSlider or
    // AddSwitch is the one that runs.
    const auto as = [&]<class Kind>(Row (ConfigMainWidget::*add)(const Entry<Kind>&)) {
        const auto kind = std::dynamic_pointer_cast<Kind>(entry);
        return kind ? (this->*add)(kind) : nullptr;
    };
    switch (entry->Type) {
    case SettingType::Toggle: {
        const auto toggle = std::dynamic_pointer_cast<ToggleSetting>(entry);
        return toggle ? AddToggle(entry, toggle->Options) : nullptr;
    }
    case SettingType::Slider: return as(&ConfigMainWidget::AddSlider);
    case SettingType::TextLabel: return dynamic_cast<LabelSetting*>(entry.get()) ? AddLabel(entry) : nullptr;
    case SettingType::Button:
    case SettingType::TinyButton: return AddButton(entry);
    case SettingType::TextInput: return as(&ConfigMainWidget::AddTextInput);
    case SettingType::Locale: return AddLocale(entry);
    case SettingType::Category: return as(&ConfigMainWidget::AddHeading);
    case SettingType::Grid: return as(&ConfigMainWidget::AddGrid);
    case SettingType::Switch: return as(&ConfigMainWidget::AddSwitch);
    case SettingType::CheckBox: return as(&ConfigMainWidget::AddCheckBox);
    case SettingType::Account: return AddAccountItem(entry);
    case SettingType::ButtonBox: return as(&ConfigMainWidget::AddButtonBox);
    case SettingType::Banner: return as(&ConfigMainWidget::ShowBanner);
    case SettingType::Dropdown: return as(&ConfigMainWidget::AddDropdown);
    default: return nullptr;
    }
}

Row ConfigMainWidget::MakeItem(const Entry<Setting>& entry) {
    // Checks that can refuse an entry have to come before this call: the row joins _settingItems
    // here, and returning null afterwards would leave it on the page. The list's order is also the
    // order in which RepositionWidgets places the rows. Position and size are set afresh because
    // the widget may have served another row.
    UIWidget* widget = _basePool.Add();
    widget->GetNode()->Name = entry->Key;
    widget->GetNode()->SetLocalPosition({});
    widget->SetDimensions(RowWidth(), _nodeHeight);

    const Row item = std::make_shared<SettingItem>(SettingItem{.Setting = entry, .Widget = widget});
    if (const auto* valued = dynamic_cast<const ValueSetting*>(entry.get())) item->Value = valued->Value;
    _settingItems.push_back(item);
    return item;
}

Row ConfigMainWidget::MakeItemWithLabelKey(const Entry<Setting>& entry) {
    const Row item = MakeItem(entry);
    LabelBaseWidget& caption = *_labelBasePool.Add();
    Stretch(caption, *item);
    caption.ShowBg(entry->Type == SettingType::Category);
    item->Label = caption.Label();
    // SetItemChild subtracts this width to find the room for the control, so it must be set first:
    // a row of 1000 gives the caption 600 and leaves 400.
    item->Label->SetWidth(static_cast<int>(RowWidth() * LabelShare));
    item->BgLine = caption.BgLine();
    item->ShowBgLine(true);
    return item;
}

Row ConfigMainWidget::MakeControlItem(const Entry<Setting>& entry, Component& control) {
    const Row item = MakeItemWithLabelKey(entry);
    control.GetNode()->SetParent(item->GameObj());
    item->Contents = &control;
    SetItemChild(*item, *control.GetNode(), RowWidth(), true);
    return item;
}

Row ConfigMainWidget::AddHeading(const Entry<ValueSetting>& entry) {
    const Row item = MakeItemWithLabelKey(entry);
    item->ShowBgLine(false);
    return item;
}

Row ConfigMainWidget::AddToggle(const Entry<Setting>& entry, std::vector<std::string> options) {
    // Refused before a toggle is taken, so that no pooled control is left without a row.
    if (options.empty()) return nullptr;
    ToggleWidget& toggle = *_togglePool.Add();
    const Row item = MakeControlItem(entry, toggle);
    toggle.Parent = item;
    toggle.SetOptions(std::move(options));
    // The handler holds the entry, not the row, and passes its key on. A locale takes a path of
    // its own because it has to wait in _heldLocales instead of going to ConfigInstance.
    Rebind(toggle.ValueChanged, this, [this, entry](const std::string& option) {
        if (entry->Type == SettingType::Locale) return OnLocaleStepped(entry->Key, option);
        OnValueChanged(entry->Key, option);
    });
    return item;
}

Row ConfigMainWidget::AddLocale(const Entry<Setting>& entry) {
    // A key other than "locale" is treated as the voice language.
    const bool isText = entry->Key == TextLocaleKey;
    const std::string& active = isText ? LocalizeSystem::Locale() : LocalizeSystem::VoiceLocale();
    // This vector is the method's own, so adding the active language does not touch the lists of
    // LocalizeSystem. It also means that the options are not empty, so AddToggle does not refuse
    // them and item can be used without a null check.
    std::vector locales = isText ? LocalizeSystem::TranslatedLocales() : LocalizeSystem::AvailableVoiceLocales();
    // The device's language may be active without having been translated.
    if (std::ranges::count(locales, active) == 0) locales.push_back(active);
    const Row item = AddToggle(entry, std::move(locales));
    // A choice still held wins over the active language: with "en" active and "fr" held, a row
    // built again after a change of page shows "fr".
    const auto held = _heldLocales.find(entry->Key);
    item->Value = held == _heldLocales.end() ? active : held->second;
    return item;
}

void ConfigMainWidget::OnLocaleStepped(const std::string& key, const std::string& locale) {
    _heldLocales[key] = locale;
    SetValue(key, locale);
    // The voice follows the text language, not the reverse, and only if its row is on the page and
    // voices exist for that locale. Stepping the text to "fr" then holds "fr" under both keys;
    // otherwise the voice choice stays as it was.
    if (key == TextLocaleKey && FindItem(VoiceLocaleKey) &&
        std::ranges::count(LocalizeSystem::AvailableVoiceLocales(), locale) > 0) {
        _heldLocales[std::string(VoiceLocaleKey)] = locale;
        SetValue(VoiceLocaleKey, locale);
    }
}

Row ConfigMainWidget::AddSlider(const Entry<SliderSetting>& entry) {
    const std::vector<float>& range = entry->Range;
    // The range needs two numbers, the lower one first: {0, 1} passes, while {5} and {1, 1} are
    // refused. Initialize takes them the other way round, upper bound first.
    if (range.size() < 2 || range[0] >= range[1]) return nullptr;
    SliderWidget& slider = *_sliderPool.Add();
    slider.Initialize(range[1], range[0], entry->Threshold, entry->ShowText,
                      {this, [this, entry](float value) { OnValueChanged(entry->Key, value); }});
    return MakeControlItem(entry, slider);
}

Row ConfigMainWidget::AddSwitch(const Entry<ValueSetting>& entry) {
    SwitchWidget& onOff = *_switchPool.Add();
    // A pooled switch may still be disabled from the row that it served last.
    onOff.SetSwitchEnabled(true);
    onOff.SetValue(entry->Value.AsBool(), false, true);
    Rebind(onOff.ValueChanged, this, [this, entry](bool value) { OnValueChanged(entry->Key, value); });
    return MakeControlItem(entry, onOff);
}

Row ConfigMainWidget::AddCheckBox(const Entry<ValueSetting>& entry) {
    CheckBoxWidget& box = *_checkBoxPool.Add();
    box.SetValue(entry->Value.AsBool(), false);
    Rebind(box.ValueChanged, this, [this, entry](bool value) { OnValueChanged(entry->Key, value); });
    return MakeControlItem(entry, box);
}

Row ConfigMainWidget::AddDropdown(const Entry<DropdownSetting>& entry) {
    if (entry->Options.empty() || !_dropdownPool.BaseObject) return nullptr;
    return MakeDropdownItem(entry, *_dropdownPool.Add());
}

// The caller supplies the dropdown, so one from outside _dropdownPool can get the same row and
// handler.
Row ConfigMainWidget::MakeDropdownItem(const Entry<DropdownSetting>& entry, DropdownWidget& dropdown) {
    const Row item = MakeControlItem(entry, dropdown);
    dropdown.Init(entry, entry->Options, entry->ButtonClickClose);
    item->Value = entry->Value;
    Rebind(dropdown.ValueSelected, this,
           [this, entry](const std::string& option) { OnValueChanged(entry->Key, option); });
    return item;
}

Row ConfigMainWidget::AddLabel(const Entry<Setting>& entry) {
    const Row item = MakeControlItem(entry, *_labelPool.Add());
    // AddAccountItem also comes here, with an entry that need not be a LabelSetting; the row then
    // keeps the value that MakeItem gave it.
    if (const auto* label = dynamic_cast<const LabelSetting*>(entry.get()))
        item->Value = ConfigInstance::GetPresetValue(label->Value);
    return item;
}

Row ConfigMainWidget::AddTextInput(const Entry<ValueSetting>& entry) {
    TextInputOptionWidget& input = *_textInputPool.Add();
    // TextInput_OnSubmit reaches the setting's key through Parent, so it has to be set before a
    // text is submitted.
    return input.Parent = MakeControlItem(entry, input);
}

void ConfigMainWidget::TextInput_OnSubmit(TextInputOptionWidget& input, const std::string& text) {
    OnValueChanged(input.Parent->Key(), text);
}

SelectableButton& ConfigMainWidget::TakeButton(ListObjectPool<SelectableButton>& pool, const SettingItem& item) {
    SelectableButton& button = *pool.Add();
    button.Value = item.Key();
    // The tiny height comes from the pool's BaseObject, since a button already used has been
    // anchored to a row. With _nodeHeight at 64 and a height of 44, the inset is 10 above and
    // below; a full button gets 0.
    const int height = &pool == &_tinyButtonPool ? pool.BaseObject->Widget()->Height() : _nodeHeight;
    Stretch(button, item, (_nodeHeight - height) / 2);
    return button;
}

Row ConfigMainWidget::AddButton(const Entry<Setting>& entry) {
    const Row item = MakeItem(entry);
    item->Contents = &TakeButton(entry->Type == SettingType::TinyButton ? _tinyButtonPool : _buttonPool, *item);
    return item;
}

Row ConfigMainWidget::AddAccountItem(const Entry<Setting>& entry) {
    const Row item = AddLabel(entry);
    // The label stays in Contents and the button goes to SubContent. The button covers the row's
    // whole width until PlaceAccountParts narrows it to the right end.
    item->SubContent = &TakeButton(_tinyButtonPool, *item);
    return item;
}

Row ConfigMainWidget::AddButtonBox(const Entry<ValueSetting>& entry) {
    const Row item = MakeItemWithLabelKey(entry);
    ButtonBoxWidget& box = *_buttonBoxPool.Add();
    box.SetValueSetting(entry);
    Stretch(box, *item);
    item->Contents = &box;
    return item;
}

Row ConfigMainWidget::AddGrid(const Entry<GridSetting>& entry) {
    // The row has no caption and gives the grid its place in _settingItems. RepositionWidgets
    // finds the grid through Contents and has it lay itself out before the row's height is
    // counted.
    const Row item = MakeItem(entry);
    GridWidget& grid = *_gridPool.Add();
    grid.Init(entry->Number);
    grid.GetNode()->SetParent(item->GameObj());
    grid.GetNode()->SetLocalPosition({});
    grid.Widget()->SetWidth(RowWidth());
    item->Contents = &grid;
    return item;
}

Row ConfigMainWidget::ShowBanner(const Entry<ValueSetting>& entry) {
    _bannerWidget->GetNode()->SetActive(true);
    _bannerWidget->SetValueSetting(entry);
    // Null here means that there is no row to place, not that the entry was refused: the banner is
    // a single widget outside _settingItems.
    return nullptr;
}

} // namespace Tarvish
