/*
 * Stacks widgets in one list, `_widgets`, and has UIUtility place them from the top down. Set
 * fills the title, the comment and the rows, with spacers between them; rows and spacers come from
 * two pools that OnStart prepares, so it has to run before Set. OnHide empties the pools and the
 * list together, since the list holds bare pointers, pooled widgets among them.
 */
#include "ui/framework/popups/tooltips/KeyValueTooltip.h"

#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(KeyValueTooltip, _titleWidget, _titleLabel, _commentWidget, _commentLabel, _spaceWidget,
                 _keyValueLabel);

namespace {

constexpr int TitlePadding = 20;

} // namespace

void KeyValueTooltip::OnStart() {
    TooltipBase::OnStart();
    _spaceWidgets.BaseObject = _spaceWidget.Get();
    _spaceWidgets.UseBase = true;
    _spaceWidgets.Init();
    _keyValueLabels.BaseObject = _keyValueLabel.Get();
    _keyValueLabels.UseBase = true;
    _keyValueLabels.Init();
}

void KeyValueTooltip::AddSpace(int height) {
    UIWidget* space = _spaceWidgets.GetNext();
    space->SetHeight(height);
    _widgets.push_back(space);
}

void KeyValueTooltip::Set(const std::string& title, const std::string& comment,
                          const std::optional<Pairs>& keyValuePairs, int width) {
    auto* popup = GetNode()->Get<UIWidget>();
    popup->SetWidth(width);
    _spaceWidgets.BeginLoad();
    _titleLabel->SetText(title);
    // The text is set first, since the height comes from its printed size: a title 24 high gives a
    // widget of 24 + 20 = 44.
    _titleWidget->SetHeight(static_cast<int>(_titleLabel->PrintedSize().y) + TitlePadding);
    _widgets.push_back(_titleWidget.Get());
    if (comment.empty()) {
        _commentLabel->GetNode()->SetActive(false);
    } else {
        AddSpace(LabelMargin);
        _commentLabel->GetNode()->SetActive(true);
        _commentLabel->SetText(comment);
        _commentWidget->SetHeight(static_cast<int>(_commentLabel->PrintedSize().y));
        _widgets.push_back(_commentWidget.Get());
        AddSpace(LabelMargin);
    }
    AddSpace(LabelMargin);
    _keyValueLabels.BeginLoad();
    // No pairs at all leave one more space than an empty list does: without a comment, three of 10
    // after the title against two.
    if (keyValuePairs) {
        for (const auto& [key, value] : *keyValuePairs) {
            KeyValueLabel* row = _keyValueLabels.GetNext();
            row->Set(key, value);
            // The title's padding serves as the margin on both sides: a width of 400 leaves 360
            // for the row.
            row->UpdateLayout(width - 2 * TitlePadding);
            _widgets.push_back(row->GetNode()->Get<UIWidget>());
            AddSpace(LabelMargin);
        }
    } else {
        AddSpace(LabelMargin);
    }
    _keyValueLabels.EndLoad();
    AddSpace(LabelMargin);
    // Only now, since each AddSpace above takes its widget from this pool's current load.
    _spaceWidgets.EndLoad();
    const float length = UIUtility::WidgetsReposition(_widgets, Vector2(0, -1), Vector2(0, 0), 0, 0, true);
    popup->SetHeight(static_cast<int>(length));
    UIUtility::UpdateAnchors(GetNode());
}

void KeyValueTooltip::OnHide() {
    TooltipBase::OnHide();
    _spaceWidgets.Clear();
    _keyValueLabels.Clear();
    _widgets.clear();
}

} // namespace Tarvish
