// The general text tooltip: a title line, a body, or both, as wide as they need within limits. A tap closes it.
#pragma once

#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/layout/RectLayout.h"
#include "ui/toolkit/text/SyncString.h"

namespace Tarvish {

class KeyValueLabel;
class UILabel;

class WidgetTooltipControl : public TooltipBase {
    COMPONENT(WidgetTooltipControl, TooltipBase)

public:
    /// A `maxWidth` of 0 is the width of the safe area.
    void Set(std::string title, std::string text, int maxWidth = 0, int minWidth = 0);
    void Set(SyncString title, SyncString subtitle, SyncString text, int maxWidth = 0, int minWidth = 0);

    bool HasTitle() const { return _title.HasText() || _subtitle.HasText(); }
    bool HasText() const { return _text.HasText(); }
    bool DragLock() const override { return true; }

private:
    void OnAwake() override { SoundType = UISound::GroupType::NoSound; }
    void FillData() override;
    void UpdateLayout() override;
    void OnClickWidget() override { Hide(); }
    int ContentWidth();

    Link<KeyValueLabel> _titleLabel;
    Link<UIWidget> _spaceWidget;
    Link<UILabel> _textLabel;
    RectLayout _layout;

    SyncString _title;
    SyncString _subtitle;
    SyncString _text;
    int _maxWidth = 0;
    int _minWidth = 0;
};

} // namespace Tarvish
