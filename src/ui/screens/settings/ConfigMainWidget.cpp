// Pages and values. The rows are made in ConfigMainWidgetRows.cpp and placed in ConfigMainWidgetLayout.cpp.
#include "ui/screens/settings/ConfigMainWidget.h"

#include "app/settings/ConfigInstance.h"
#include "core/text/LocalizeSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/settings/SettingItem.h"
#include "ui/screens/settings/SettingTexts.h"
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
#include "ui/toolkit/scrolling/UIScrollView.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ConfigMainWidget, _nodeHeight, _minItemChildWidth, _widget, _scrollView, _rowHolder, _emptyWidget,
                 _bannerWidget, _rectLayout, _basePool, _labelBasePool, _togglePool, _sliderPool, _labelPool,
                 _textInputPool, _buttonPool, _tinyButtonPool, _switchPool, _checkBoxPool, _buttonBoxPool, _gridPool,
                 _dropdownPool);

namespace {

// Passes the setting along with its key, unlike OnButtonClick, which has only the key its button
// carries.
void NotifyActionOf(const ValueSetting& entry) {
    ConfigInstance::NotifyAction(entry.Key, &entry);
}

} // namespace

void ConfigMainWidget::OnAwake() {
    Node* holder = _rowHolder->GetNode();
    _basePool.Init({}, holder);

    // Both button pools share one handler, which finds out for itself which button was pressed.
    const auto listenToButton = [this](SelectableButton* button) { button->Clicked.Add(this, &OnButtonClick); };
    _buttonPool.Init({this, listenToButton});
    _tinyButtonPool.Init({this, listenToButton});
    // The box's setting is looked up at the press and not when the listener is added, because a
    // pooled box serves different settings as pages change.
    _buttonBoxPool.Init({this, [this](ButtonBoxWidget* box) {
                             box->Clicked.Add(this, [box] { NotifyActionOf(*box->GetValueSetting()); });
                         }});
    _textInputPool.Init({this, [this](TextInputOptionWidget* input) {
                             input->OnSubimt.Add(this, &ConfigMainWidget::TextInput_OnSubmit);
                         }});
    _bannerWidget->Clicked.Add(this, [this] { NotifyActionOf(*_bannerWidget->GetValueSetting()); });
}

// The category is remembered and the loading ring detached even when the settings have no such
// category. In that case the rows on show stay as they are. The check also guards
// SetCategoryWidgets, whose lookup with at() would throw for an unknown category.
void ConfigMainWidget::SetConfigLayout(const std::string& category) {
    _currentCategory = category;
    if (const PopupGroup* popups = UIManager::Popup()) popups->LoadingRing()->DetachFromWidget(_widget->GetNode());
    if (!ConfigInstance::Settings().contains(category)) return;
    ClearAllObjects();
    SetCategoryWidgets();
}

void ConfigMainWidget::Reposition() {
    // A language that is chosen but not yet applied shows in its row from what is held.
    SetConfigLayout(_currentCategory);
}

void ConfigMainWidget::ClearAllObjects() {
    const auto clear = [](auto&... pools) { (pools.Clear(), ...); };
    clear(_textInputPool, _basePool, _labelBasePool, _togglePool, _sliderPool, _labelPool, _buttonPool, _tinyButtonPool,
          _switchPool, _checkBoxPool, _buttonBoxPool, _dropdownPool);
    _bannerWidget->GetNode()->SetActive(false);
    // Grids are cleared last and apart from the other pools. Their children are first handed back
    // to the row holder, since a pooled row left under a grid would go wherever that grid is used
    // next.
    for (GridWidget* grid : _gridPool) grid->DetachAllChilds(_rowHolder->GetNode());
    _gridPool.Clear();
    // Without this FindItem would still find rows of the old page, whose widgets are back in their
    // pools.
    _settingItems.clear();
}

void ConfigMainWidget::SetCategoryWidgets() {
    // The rows are made for the width that the view has now. A page whose room changes after, as a full screen's does
    // upright when the menu's strip comes under it, lays its parts out again, its buttons above the strip.
    _rectLayout.UpdateOnSizeChange({this, [this] { UIUtility::UpdateAnchors(GetNode()); }});
    _rectLayout.UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());

    // The grid that following entries may join. A row whose contents are a grid with number 1
    // takes in the next entries as long as their GridNumber is 1. The first entry that does not
    // fit ends the run, and its own contents become the new grid, or null if they are none. A
    // later entry with number 1 does not go back to the earlier grid. Hidden entries are skipped
    // without ending the run.
    GridWidget* grid = nullptr;
    for (const Entry<Setting>& entry : ConfigInstance::Settings().at(_currentCategory)) {
        const Row item = entry->IsHidden() ? nullptr : AddItem(entry);
        if (!item) continue;
        // Texts come before values, so where a row's contents are a label, a value that is not
        // null has the last word.
        DoLocalize(*item);
        RefreshWidget(*item);
        const auto* valued = dynamic_cast<const ValueSetting*>(entry.get());
        if (grid && valued && valued->GridNumber == grid->GridNumber)
            grid->AddSettingItem(item);
        else
            grid = item->ContentsAs<GridWidget>();
    }
    // Placing waits until every row is made and has joined its grid.
    RepositionWidgets();
}

std::string ConfigMainWidget::GetLocalizedText(std::string_view key) const {
    return LocalizeSystem::Get(key);
}

void ConfigMainWidget::DoLocalize(const SettingItem& item) const {
    if (item.Label) {
        const auto* valued = dynamic_cast<const ValueSetting*>(item.Setting.get());
        // A label text prepared on the setting itself takes precedence over the localized name.
        const bool isPrepared = valued && !valued->PrepareLabelText.empty();
        item.Label->SetText(isPrepared ? valued->PrepareLabelText
                                       : GetLocalizedText(SettingTexts::NameKey(item.Key())));
    }
    if (auto* button = item.ContentsAs<SelectableButton>())
        button->SetText(GetLocalizedText(SettingTexts::ButtonKey(item.Key())));
    // A row with a button as its sub-content must have a label as its contents, since the label is
    // used without a check. It shows the login type, and the button appears only for a guest
    // login.
    if (auto* link = dynamic_cast<SelectableButton*>(item.SubContent.Get())) {
        item.ContentsAs<UILabel>()->SetText(Platform::Instance().LoginTypeDescription());
        link->SetText(GetLocalizedText(SettingTexts::ButtonKey(item.Key())));
        link->GetNode()->SetActive(Platform::Instance().IsLoginTypeGuest());
    }
}

// Searches only the rows of the page on show, and gives null for a key that has none there.
ConfigMainWidget::Row ConfigMainWidget::FindItem(std::string_view key) const {
    const auto found = std::ranges::find(_settingItems, key, &SettingItem::Key);
    return found != _settingItems.end() ? *found : nullptr;
}

// Changes only what the row holds and shows, and does not pass the value on to ConfigInstance. A
// key without a row on this page is ignored.
void ConfigMainWidget::SetValue(std::string_view key, const JsonValue& value) {
    if (const Row item = FindItem(key)) {
        item->Value = value;
        RefreshWidget(*item);
    }
}

void ConfigMainWidget::RefreshWidget(const SettingItem& item) {
    const JsonValue& value = item.Value;
    if (auto* toggle = item.ContentsAs<ToggleWidget>()) toggle->OnLocalize(item.Type());
    if (auto* slider = item.ContentsAs<SliderWidget>()) slider->SetValue(static_cast<float>(value.AsDouble()), false);
    if (auto* input = item.ContentsAs<TextInputOptionWidget>()) input->SetValue(value.AsString());
    // The toggle, slider and text input above are refreshed even for a null value. The controls
    // below keep what they show until there is a value.
    if (value.IsNull()) return;
    if (auto* label = item.ContentsAs<UILabel>()) label->SetText(value.AsString());
    if (auto* onOff = item.ContentsAs<SwitchWidget>()) onOff->SetValue(value.AsBool(), false, false);
    if (auto* box = item.ContentsAs<CheckBoxWidget>()) box->SetValue(value.AsBool(), false);
    if (auto* dropdown = item.ContentsAs<DropdownWidget>()) dropdown->SetValue(value.AsString());
}

void ConfigMainWidget::EnableUIWidget(std::string_view key, bool enable) {
    const Row item = FindItem(key);
    // Acts on switches only: a missing row or another kind of control is left alone.
    if (auto* onOff = item ? item->ContentsAs<SwitchWidget>() : nullptr) onOff->SetSwitchEnabled(enable);
}

void ConfigMainWidget::ApplyChangedLocale() {
    // The held choices are taken out before any is applied, so a change that leads back here finds
    // none left to apply twice. The row then shows what ChangeValue returns, which need not be the
    // locale that was asked for.
    for (const auto& [key, locale] : std::exchange(_heldLocales, {}))
        SetValue(key, ConfigInstance::ChangeValue(key, locale));
}

void ConfigMainWidget::OnButtonClick() {
    // The pressed button is the current selectable, and its Value is the key of the action.
    // Anything else that is current is ignored.
    if (const auto* button = dynamic_cast<const SelectableButton*>(Selectable::Current.Get()))
        ConfigInstance::NotifyAction(std::string(button->Value));
}

} // namespace Tarvish
