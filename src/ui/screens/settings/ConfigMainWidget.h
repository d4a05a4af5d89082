// The body of the settings screen. It turns each visible entry of a page into a row with a control, out of pools, and
// hands every change to ConfigInstance at once; only a change of language waits for the screen to close.
#pragma once

#include "engine/base/OrderedMap.h"

#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

class BannerWidget;
class ButtonBoxWidget;
class CheckBoxWidget;
class DropdownWidget;
class GridWidget;
class JsonValue;
class LabelBaseWidget;
class SelectableButton;
class SliderWidget;
class SwitchWidget;
class TextInputOptionWidget;
class ToggleWidget;
class UILabel;
class UIScrollView;
struct DropdownSetting;
struct GridSetting;
struct Setting;
struct SettingItem;
struct SliderSetting;
struct ValueSetting;

class ConfigMainWidget : public Component {
    COMPONENT(ConfigMainWidget, Component)

public:
    using Row = std::shared_ptr<SettingItem>;

    /// Shows that page. One that the menu does not have leaves the rows as they are.
    void SetConfigLayout(const std::string& category);
    /// Builds the page again for the body's present size.
    void Reposition();
    /// Puts the languages chosen on this page into effect, which may ask the player first.
    void ApplyChangedLocale();

    /// Null when the page has no such row.
    Row FindItem(std::string_view key) const;
    /// Only shows the value.
    void SetValue(std::string_view key, const JsonValue& value);
    /// For the row of a switch.
    void EnableUIWidget(std::string_view key, bool enable);

    /// Shows the row's value in its control.
    static void RefreshWidget(const SettingItem& item);
    /// Puts a control at the right end of a row that wide, stretching those that stretch.
    void SetItemChild(const SettingItem& item, Node& control, int parentWidth, bool showLine) const;

protected:
    template <class Kind>
    using Entry = std::shared_ptr<Kind>;

    void OnAwake() override;
    virtual void ClearAllObjects();
    // These return null for an entry that cannot be shown.
    virtual Row AddToggle(const Entry<Setting>& entry, std::vector<std::string> options);
    virtual Row AddSlider(const Entry<SliderSetting>& entry);
    virtual Row AddSwitch(const Entry<ValueSetting>& entry);
    virtual Row AddDropdown(const Entry<DropdownSetting>& entry);
    virtual Row AddCheckBox(const Entry<ValueSetting>& entry);
    virtual std::string GetLocalizedText(std::string_view key) const;

    /// A captioned row around that control.
    Row MakeControlItem(const Entry<Setting>& entry, Component& control);
    Row MakeDropdownItem(const Entry<DropdownSetting>& entry, DropdownWidget& dropdown);

private:
    void SetCategoryWidgets();
    Row AddItem(const Entry<Setting>& entry);
    Row AddItemOfType(const Entry<Setting>& entry);
    Row MakeItem(const Entry<Setting>& entry);
    Row MakeItemWithLabelKey(const Entry<Setting>& entry);
    Row AddLocale(const Entry<Setting>& entry);
    Row AddLabel(const Entry<Setting>& entry);
    Row AddHeading(const Entry<ValueSetting>& entry);
    Row AddTextInput(const Entry<ValueSetting>& entry);
    Row AddButton(const Entry<Setting>& entry);
    Row AddAccountItem(const Entry<Setting>& entry);
    Row AddButtonBox(const Entry<ValueSetting>& entry);
    Row AddGrid(const Entry<GridSetting>& entry);
    Row ShowBanner(const Entry<ValueSetting>& entry);
    SelectableButton& TakeButton(ListObjectPool<SelectableButton>& pool, const SettingItem& item);
    void DoLocalize(const SettingItem& item) const;

    /// Applies and stores the value, and shows the one that was kept.
    template <class Value>
    void OnValueChanged(const std::string& key, Value value);
    void OnLocaleStepped(const std::string& key, const std::string& locale);
    void TextInput_OnSubmit(TextInputOptionWidget& input, const std::string& text);
    static void OnButtonClick();

    void RepositionWidgets();
    int RowWidth() const;

    int _nodeHeight = 64;
    /// The most room that a control takes in its row.
    int _minItemChildWidth = 360;
    Link<UIWidget> _widget;
    Link<UIScrollView> _scrollView;
    /// The rows hang from its top-left corner.
    Link<UIWidget> _rowHolder;
    /// Marks the end of the content.
    Link<UIWidget> _emptyWidget;
    Link<BannerWidget> _bannerWidget;
    RectLayout _rectLayout;

    ListObjectPool<UIWidget> _basePool;
    ListObjectPool<LabelBaseWidget> _labelBasePool;
    ListObjectPool<ToggleWidget> _togglePool;
    ListObjectPool<SliderWidget> _sliderPool;
    ListObjectPool<UILabel> _labelPool;
    ListObjectPool<TextInputOptionWidget> _textInputPool;
    ListObjectPool<SelectableButton> _buttonPool;
    ListObjectPool<SelectableButton> _tinyButtonPool;
    ListObjectPool<SwitchWidget> _switchPool;
    ListObjectPool<CheckBoxWidget> _checkBoxPool;
    ListObjectPool<ButtonBoxWidget> _buttonBoxPool;
    ListObjectPool<GridWidget> _gridPool;
    /// The mobile interface has no dropdowns.
    ListObjectPool<DropdownWidget> _dropdownPool;

    std::vector<Row> _settingItems;
    std::string _currentCategory;
    /// The languages chosen since the screen opened, by key, which apply when it closes: the page that shows their
    /// rows may have given way to another by then.
    OrderedMap<std::string, std::string> _heldLocales;
};

} // namespace Tarvish
