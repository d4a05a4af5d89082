/*
 * Shows a title over a scrolling column of paragraphs, with the UI blurred behind it while it is
 * open. The texts given beforehand are kept across hiding, and each fill rebuilds the column from
 * them.
 */
#include "ui/framework/popups/lists/SimpleTextListPopup.h"

#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/effects/blur/BlurController.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(SimpleTextListPopup, _titleLabel, Keyed("list", _qScrollView));

namespace {

constexpr const char* BlurKey = "TextListPopup";

} // namespace

void SimpleTextListPopup::OnAwake() {
    // Relative to the parent, the panel spans its middle 70 percent across and 80 percent in
    // height.
    Widget().SetAnchor(GetNode()->Parent(), 0.15f, 0.1f, 0.85f, 0.9f);
}

void SimpleTextListPopup::Set(std::string title, std::vector<std::string> list) {
    _title = std::move(title);
    _textList = std::move(list);
}

void SimpleTextListPopup::FillData() {
    // The paragraphs wrap at the width that the screen has now.
    UIUtility::UpdateAnchors(GetNode());
    _titleLabel->SetText(_title);
    ListObjectPool<>& nodes = _qScrollView->Nodes;
    nodes.Clear();
    for (const std::string& text : _textList) {
        Node& node = *nodes.Add();
        const Ref label = UIExtension::FindComponent<UILabel>(node, "Label");
        label->SetText(text);
        // The label's offset from the top is kept below it too: a text 90 high with an offset of
        // 15 makes a node of 120. The text must be set before its height is read.
        node.Get<UIWidget>()->SetHeight(label->Height() + 2 * std::abs(label->TopAnchor.Absolute));
    }
}

void SimpleTextListPopup::UpdateLayout() {
    _qScrollView->ResetPosition();
    UIUtility::UpdateAnchors(GetNode());
}

void SimpleTextListPopup::OnShow() {
    TooltipBase::OnShow();
    BlurController::BlurOn(BlurKey, BlurController::Mask::UI);
}

void SimpleTextListPopup::OnHide() {
    TooltipBase::OnHide();
    BlurController::BlurOff(BlurKey);
}

} // namespace Tarvish
