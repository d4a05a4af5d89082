// Facts about one thing on the map: a title, a notice, rows of texts and gauges, and buttons.
#pragma once

#include "ui/framework/controls/keys/KeyGaugeLabel.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <string>
#include <variant>

namespace Tarvish {

class KeyValueLabel;

/// Its setters also work while it is shown. Hiding forgets all but the notice and the region.
class InfoTooltip : public TooltipBase {
    COMPONENT(InfoTooltip, TooltipBase)

public:
    using Content = std::variant<SyncString, KeyGaugeLabel::Gauge>;

    void SetTitle(SyncString text);
    void SetSubtitle(SyncString text);
    void SetNotice(const std::string& text);
    /// With no text there is no action button, and with no region no button for its web map.
    void SetButton(std::string text, std::string regionId, Callback<> onClick);
    /// Replaces that row, or appends one if the index is their number. Any other index is ignored.
    void SetInfo(int index, SyncString key, Content value);

    SelectableButton* Button() const { return _button; }

private:
    struct KeyValuePair {
        SyncString Key;
        Content Value;
    };

    void OnAwake() override;
    void OnHide() override;
    void FillData() override;
    void UpdateLayout() override;

    void FitTitleArea();
    int PreferredWidth();
    /// Returns their height.
    int StackRows(int width);
    void OnClickMapsButton();

    /// The templates of the rows; they lie outside the area of the rows.
    Link<KeyGaugeLabel> _gaugeLabelBase;
    Link<KeyValueLabel> _textLabelBase;
    int _minWidth = 0;
    /// Of a row.
    int _maxWidth = 0;
    int _widthWithMapsButton = 0;
    int _interTitleSubtitleLength = 10;
    Link<UIWidget> _titleWidget;
    Link<UIWidget> _noticeWidget;
    /// The rows hang down from its pivot.
    Link<UIWidget> _infoWidget;
    Link<UIWidget> _buttonWidget;
    Link<UILabel> _titleLabel;
    Link<UILabel> _subTitleLabel;
    Link<UILabel> _noticeLabel;
    Link<Node> _titleInfoSeparator;
    ListObjectPool<UISprite> _infoSeparators;
    Link<SelectableButton> _mapsButton;
    Link<SelectableButton> _button;
    RectLayout _layout;

    /// The first so many show _infoList.
    std::vector<Ref<KeyLabelBase>> _infoLabels;
    std::vector<KeyValuePair> _infoList;
    SyncString _title;
    SyncString _subTitle;
    std::string _buttonText;
    Callback<> _onClickButton;
    std::string _regionId;
};

} // namespace Tarvish
