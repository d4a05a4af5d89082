// A tab that shows a text, an icon, or a name with a value.
#pragma once

#include "ui/framework/controls/tabs/TabWidget.h"
#include "ui/toolkit/text/SyncString.h"

namespace Tarvish {

class KeyValueLabel;
class UILabel;

class HorizontalTabWidget : public TabWidget {
    COMPONENT(HorizontalTabWidget, TabWidget)

public:
    void SetText(SyncString text);
    void SetText(SyncString key, SyncString value);
    void SetIcon(std::string_view icon);
    /// Only for a tab that shows a name with a value.
    void SetValue(SyncString value);

    /// A width; a limit of 0 is none.
    int GetPreferredSize(int limitSize = 0);
    /// Takes that width, or with 0 the preferred one.
    void UpdateLayout(int size);

private:
    void ShowOnly(const Component* content);

    Link<KeyValueLabel> _keyValueLabel;
    Link<UILabel> _singleText;
    Link<UISprite> _iconSprite;
};

} // namespace Tarvish
