/*
 * Setters store the content and mark the tooltip as changed. FillData then writes it into the
 * labels and the pooled rows, and UpdateLayout measures those to size the frame, so it relies on
 * their being filled. The width is settled before the rows are stacked, because each row is laid
 * out to it, and the height follows from the stack.
 */
#include "ui/framework/popups/tooltips/InfoTooltip.h"

#include "app/platform/Platform.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "core/web/OutsideAddresses.h"
#include "engine/base/Strings.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(InfoTooltip, _gaugeLabelBase, _textLabelBase, _minWidth, _maxWidth, _widthWithMapsButton,
                 _interTitleSubtitleLength, _titleWidget, _noticeWidget, _infoWidget, _buttonWidget, _titleLabel,
                 _subTitleLabel, _noticeLabel, _titleInfoSeparator, _infoSeparators, _mapsButton, _button, _layout);

namespace {

constexpr const char* MapsTitle = L10N::T::N_("타르비시 맵스");

// Asks for the row's own flag. StackRows runs before the area of the rows is switched on, so the
// state of the parents must not count.
bool IsShown(const Ref<KeyLabelBase>& row) {
    return row->GetNode()->IsActiveSelf();
}

} // namespace

void InfoTooltip::OnAwake() {
    _infoSeparators.Init();
    // Calls through the member, so a callback given later takes effect without adding another
    // handler.
    _button->Clicked.Add(this, [this] { _onClickButton(); });
    _mapsButton->Clicked.Add(this, &InfoTooltip::OnClickMapsButton);
    _mapsButton->SetText(L10N::T::_(MapsTitle));
    UIExtension::Show(_gaugeLabelBase, false);
    UIExtension::Show(_textLabelBase, false);
}

void InfoTooltip::SetTitle(SyncString text) {
    _title = std::move(text);
    MarkAsChanged();
}

void InfoTooltip::SetSubtitle(SyncString text) {
    _subTitle = std::move(text);
    MarkAsChanged();
}

void InfoTooltip::SetNotice(const std::string& text) {
    UIExtension::Show(_noticeWidget, !text.empty());
    _noticeLabel->SetText(text);
    MarkAsChanged();
}

void InfoTooltip::SetButton(std::string text, std::string regionId, Callback<> onClick) {
    // Stored before the comparison below: the same text and region may come with a new action,
    // which needs no new layout.
    _onClickButton = std::move(onClick);
    if (text == _buttonText && regionId == _regionId) return;
    _buttonText = std::move(text);
    _regionId = std::move(regionId);
    UIExtension::Show(_mapsButton, !_regionId.empty());
    MarkAsChanged();
}

void InfoTooltip::SetInfo(int index, SyncString key, Content value) {
    // Rows have to be added in order, which leaves no gaps: with two rows, index 2 appends a third
    // and 3 does nothing.
    if (index < 0 || index > std::ssize(_infoList)) return;
    if (index == std::ssize(_infoList)) _infoList.emplace_back();
    _infoList[index] = {std::move(key), std::move(value)};
    MarkAsChanged();
}

void InfoTooltip::FillData() {
    _titleLabel->SetText(_title);
    _subTitleLabel->SetText(_subTitle);
    // The kind of value picks the template, text or gauge, and the static casts in the second
    // function rely on that same choice. A new kind of content needs a branch in both.
    UIUtility::DoPoolAsMethod(
        _infoLabels, _infoList, *_infoWidget->GetNode(),
        [this](const KeyValuePair& info) -> const KeyLabelBase* {
            if (std::holds_alternative<SyncString>(info.Value)) return _textLabelBase.Get();
            return _gaugeLabelBase.Get();
        },
        [](KeyLabelBase& row, const KeyValuePair& info, int) {
            if (const auto* text = std::get_if<SyncString>(&info.Value))
                static_cast<KeyValueLabel&>(row).Set(info.Key, *text);
            else
                static_cast<KeyGaugeLabel&>(row).Set(info.Key, std::get<KeyGaugeLabel::Gauge>(info.Value));
        });
    _button->SetText(_buttonText);
}

void InfoTooltip::UpdateLayout() {
    FitTitleArea();
    const int width = PreferredWidth();
    const int rowsHeight = StackRows(width);
    // No rows means a height of 0, and the area is then switched off instead of being sized.
    if (UIExtension::SetActiveAnd(*_infoWidget->GetNode(), rowsHeight != 0)) _infoWidget->SetHeight(rowsHeight);
    UIExtension::Show(_buttonWidget, !_buttonText.empty());
    // The line under the title appears only if rows or the action button follow it.
    _titleInfoSeparator->SetActive(rowsHeight != 0 || !_buttonText.empty());
    _layout.UpdateLayout(width, 0);
    UIUtility::UpdateAnchors(GetNode());
}

void InfoTooltip::FitTitleArea() {
    // The title's distance from the top serves as the margin below as well. A title 30 high, 12
    // from the top, gives 54; a subtitle of 20 with a gap of 10 makes it 84.
    const auto margin = static_cast<int>(std::abs(UIUtility::GetPosition(*_titleLabel, {0, 1}).y));
    int height = _titleLabel->Height() + 2 * margin;
    if (UIExtension::SetActiveAnd(*_subTitleLabel->GetNode(), _subTitle.HasText()))
        height += _subTitleLabel->Height() + _interTitleSubtitleLength;
    _titleWidget->SetHeight(height);
}

int InfoTooltip::PreferredWidth() {
    // With the maps button the width is fixed, and neither title nor rows are measured.
    if (!_regionId.empty()) return _widthWithMapsButton;
    const float titleMargins = 2 * UIUtility::GetPosition(*_titleLabel, {0, 0}).x;
    float width = std::max(_titleLabel->GetWidth() + titleMargins, static_cast<float>(_minWidth));
    for (const auto& row : _infoLabels) {
        // The maximum is passed to the rows alone; a long title or button text can still make the
        // tooltip wider.
        if (IsShown(row)) width = std::max(width, row->GetPreferredSize(_maxWidth).x);
    }
    if (!_buttonText.empty()) {
        const UIWidget& button = *_button->Widget();
        // An inset from the right is a negative offset, so subtracting adds it: 20 and -20 give
        // 40.
        const int margins = button.LeftAnchor.Absolute - button.RightAnchor.Absolute;
        width = std::max(width, static_cast<float>(_button->GetPreferredSize().x + margins));
    }
    return static_cast<int>(std::ceil(width));
}

// Hangs the rows downwards from 0, with a separator where each later row begins. Rows of 30 and 20
// sit at 0 and -30, the separator lies at -30, and the result is 50.
int InfoTooltip::StackRows(int width) {
    constexpr Vector2 TopMiddle{0.5f, 1};
    int height = 0;
    _infoSeparators.BeginLoad();
    for (const auto& row : _infoLabels) {
        // The rows in use come first in the pool, so the first hidden one ends the stack.
        if (!IsShown(row)) break;
        if (height > 0) {
            UISprite& separator = *_infoSeparators.GetNext();
            separator.GetNode()->SetLocalPosition(Vector3(0, -height, 0));
            separator.SetWidth(width);
        }
        // Comes before the height is read, since the layout at this width may change it.
        row->UpdateLayout(width);
        UIUtility::SetPosition(row->Widget(), Vector2(0, -height), TopMiddle);
        height += row->Widget().Height();
    }
    _infoSeparators.EndLoad();
    return height;
}

void InfoTooltip::OnClickMapsButton() {
    const std::string site = OutsideAddresses::Current().MapsSite;
    if (site.empty()) return;
    Platform::Instance().ShowWeb(L10N::T::_(MapsTitle), Concat(site, "/", Debug::IsDebugBuild() ? "" : _regionId));
}

void InfoTooltip::OnHide() {
    TooltipBase::OnHide();
    _title = {};
    _subTitle = {};
    _infoList.clear();
    _buttonText.clear();
    _onClickButton = {};
}

} // namespace Tarvish
