/*
 * Gives toggle, slider, switch, check box and dropdown rows a background that shares the control's
 * state, and keeps the rows of the window's mode and resolution in step with ConfigInstance. The
 * Add overrides let the base class build the row and pass it to AddHoverBg, which hands a null row
 * straight back. Backgrounds have a pool of their own, which ClearAllObjects empties along with
 * the base class's objects. The resolution dropdown is a single widget outside the pools, switched
 * on by AddDropdown and off on clearing.
 */
#include "ui/screens/settings/ConfigMainWidget_PC.h"

#include "app/settings/ConfigInstance.h"
#include "core/scene/QUtility.h"
#include "core/text/Strings.h"
#include "ui/framework/controls/selectables/SelectableStateSync.h"
#include "ui/screens/settings/SettingItem.h"
#include "ui/screens/settings/controls/DropdownResolutionWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ConfigMainWidget_PC, _hoverBgPool, _hoverPadding, _dropdownResolution);

namespace {

using Row = ConfigMainWidget::Row;

constexpr std::string_view ScreenModeKey = "screen_mode";
constexpr float FirstRefreshSeconds = 0.1f;

void SetSelectablesSync(const Node& control, SelectableStateSync& sync, bool controlOnly) {
    if (controlOnly)
        sync.AddTarget(control.Get<SelectableWidget>());
    else
        sync.AddTargets(control.GetAllInChildren<SelectableWidget>());
}

} // namespace

void ConfigMainWidget_PC::OnAwake() {
    ConfigMainWidget::OnAwake();
    ConfigInstance::ValueChanged.Add(this, &ConfigMainWidget_PC::OnSettingChanged);
}

void ConfigMainWidget_PC::OnEnable() {
    // The flag is set before the call is scheduled, because switching the node off and on enables
    // this component again; without it, each refresh would schedule another.
    if (std::exchange(_init, true)) return;
    // Whatever fits itself on being enabled does so once more, now that the screen has its place.
    const auto enableAgain = [node = Ref(GetNode())] {
        node->SetActive(false);
        node->SetActive(true);
    };
    QUtility::DelayedCall(this, enableAgain, FirstRefreshSeconds);
}

void ConfigMainWidget_PC::ClearAllObjects() {
    ConfigMainWidget::ClearAllObjects();
    // Targets are dropped before the backgrounds return to the pool, or a reused one would still
    // share its state with the controls of its former row.
    for (const UIWidget* background : _hoverBgPool) {
        if (auto* sync = background->GetNode()->Get<SelectableStateSync>()) sync->ClearTargets();
    }
    _hoverBgPool.Clear();
    _dropdownResolution->GetNode()->SetActive(false);
}

Row ConfigMainWidget_PC::AddToggle(const Entry<Setting>& entry, std::vector<std::string> options) {
    return AddHoverBg(ConfigMainWidget::AddToggle(entry, std::move(options)));
}

Row ConfigMainWidget_PC::AddSlider(const Entry<SliderSetting>& entry) {
    return AddHoverBg(ConfigMainWidget::AddSlider(entry));
}

Row ConfigMainWidget_PC::AddSwitch(const Entry<ValueSetting>& entry) {
    return AddHoverBg(ConfigMainWidget::AddSwitch(entry));
}

Row ConfigMainWidget_PC::AddCheckBox(const Entry<ValueSetting>& entry) {
    return AddHoverBg(ConfigMainWidget::AddCheckBox(entry));
}

Row ConfigMainWidget_PC::AddDropdown(const Entry<DropdownSetting>& entry) {
    if (!entry->Custom || entry->Key != DropdownResolutionWidget::ResolutionKey)
        return AddHoverBg(ConfigMainWidget::AddDropdown(entry), true);
    _dropdownResolution->GetNode()->SetActive(true);
    return AddHoverBg(MakeDropdownItem(entry, *_dropdownResolution), true);
}

Row ConfigMainWidget_PC::AddHoverBg(Row item, bool controlOnly) {
    if (!item) return nullptr;
    UIWidget& background = *_hoverBgPool.Add();
    Node& node = *background.GetNode();
    node.SetParent(item->GameObj());
    node.SetSiblingIndex(0);
    // A padding of 4 keeps the background 4 inside the row on each side.
    background.SetAnchor(item->GameObj(), _hoverPadding, _hoverPadding, -_hoverPadding, -_hoverPadding);
    if (auto* sync = node.Get<SelectableStateSync>()) {
        sync->AddTarget(&node);
        SetSelectablesSync(*item->Contents->GetNode(), *sync, controlOnly);
    }
    return item;
}

std::string ConfigMainWidget_PC::GetLocalizedText(std::string_view key) const {
    const std::string text = ConfigMainWidget::GetLocalizedText(key);
    // In "[icon=gear] Sound", icon is 0 and end is 10, which leaves "Sound" once trimmed. A tag
    // without its closing bracket leaves the whole text, trimmed.
    const std::size_t icon = text.find("[icon=");
    if (icon == std::string::npos) return text;
    const std::size_t end = text.find(']', icon);
    return std::string(Strings::Trim(std::string_view(text).substr(end == std::string::npos ? 0 : end + 1)));
}

void ConfigMainWidget_PC::OnSettingChanged(const std::string& key) {
    if (key != ScreenModeKey && key != DropdownResolutionWidget::ResolutionKey) return;
    // SetValue only changes what the row shows, so following the setting here does not write it
    // again.
    if (const ValueSetting* entry = ConfigInstance::Find(key)) SetValue(key, entry->Value);
}

} // namespace Tarvish
