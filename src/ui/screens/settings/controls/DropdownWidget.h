// Shows the option that a setting has, and on a click the list of all its options.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

class QScrollView;
class UILabel;
struct ValueSetting;

/// A pick changes nothing by itself: the owner answers ValueSelected with SetValue.
class DropdownWidget : public SelectableWidget {
    COMPONENT(DropdownWidget, SelectableWidget)

public:
    static constexpr float MaxVisibleNodeCount = 10.5f;

    /// With the option, not its displayed text.
    Event<const std::string&> ValueSelected;
    bool IsCloseOnClick = false;
    std::vector<std::string> Options;

    using SelectableWidget::Init;
    virtual void Init(std::shared_ptr<ValueSetting> entry, std::vector<std::string> options, bool closeOnClick);
    /// Writes the entry's value, and shows it.
    void SetValue(const std::string& value);
    /// That of the entry's value among the options; -1 when it is none of them.
    int Index() const;

    void Open(bool open);
    bool IsOpened() const;

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The displayed text of an option.
    virtual std::string Localize(const std::string& option) const;

private:
    void UpdateTitle();
    void Reposition();
    void SetCurrentButtonSelected();
    void OnClickButton(int index);
    void OnTouchScreen(Node* pressed);

    Link<QScrollView> _scrollView;
    Link<UILabel> _title;
    /// The open list, and the area that it keeps within.
    Link<UIWidget> _container;
    Ref<UIWidget> _containerAnchorTarget;
    /// Between the control and its list.
    int _titleButtonPadding = 0;

    std::shared_ptr<ValueSetting> _setting;
};

} // namespace Tarvish
