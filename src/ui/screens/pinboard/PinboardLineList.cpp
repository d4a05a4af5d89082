/*
 * Turns the contents of a read board into pooled lines and stacks them in a scroll view. Refresh
 * fills the lines and only sets a flag; the next OnLateUpdate does the stacking, once the heights
 * are known. A line whose height changes later sets the same flag, so several changes in a frame
 * cost one pass. Apart from that, the container's bottom edge follows the keyboard while the
 * component is enabled.
 */
#include "ui/screens/pinboard/PinboardLineList.h"

#include "logic/input/KeyboardHeightChecker.h"
#include "ui/framework/display/ScreenInfo.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/pinboard/PinboardLine.h"
#include "ui/screens/social/PlayerInfoPopup.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(PinboardLineList, _scrollViewContainer, _scrollView, _pinboardLines, _lineColors);

void PinboardLineList::Init() {
    if (std::exchange(_initialized, true)) return;
    _pinboardLines.Init({this, [this](PinboardLine* line) {
                             line->Init();
                             line->NameLabelClicked.Add(
                                 this, [](const std::string& entityId) { PlayerInfoPopup::RequestShow(entityId); });
                             line->HeightChanged.Add(this, [this] { _updatePosition = true; });
                         }});
}

void PinboardLineList::Clear() {
    Init();
    _lineColorIndex = 0;
    _scrollView->ResetPosition();
    _pinboardLines.Clear();
}

// Consecutive contents with the same Id share a line: writers A, A, B, A give three lines, the
// last A having its own. An empty content is skipped before the comparison, so it neither makes a
// line nor ends a run.
void PinboardLineList::Refresh(const std::optional<ReadPinboard>& board) {
    Init();
    _pinboardLines.BeginLoad();
    PinboardLine* current = nullptr;
    if (board) {
        const int width = _scrollViewContainer->Width();
        for (const PinboardContent& content : board->Contents) {
            if (content.Content.empty()) continue;
            if (!current || current->EntityId != content.Id) {
                current = _pinboardLines.GetNext();
                current->GetNode()->SetActive(true);
                const Color color = _lineColors.empty() ? Color{0, 0, 0, 0} : _lineColors[_lineColorIndex];
                // This must precede AddContent: a line from the pool may still hold its earlier
                // text, and new messages would be appended to that.
                current->Clear(width, color);
                // With two colours the index runs 0, 1, 0. The check also keeps an empty list from
                // causing a remainder by zero.
                if (!_lineColors.empty()) _lineColorIndex = (_lineColorIndex + 1) % std::ssize(_lineColors);
            }
            current->AddContent(content.Content, content.Id, content.RadioId.Name, content.At);
        }
    }
    _pinboardLines.EndLoad();
    _updatePosition = true;
}

void PinboardLineList::OnLateUpdate() {
    if (!std::exchange(_updatePosition, false)) return;
    float offset = 0;
    // Stacks from the last line upwards, each placed at the sum of its own height and those below
    // it. Heights 60, 40 and 80 give y 180, 120 and 80, so the first line ends up on top.
    for (int index = _pinboardLines.Count() - 1; index >= 0; --index) {
        PinboardLine& line = *_pinboardLines[index];
        offset += static_cast<float>(line.Height());
        line.GetNode()->SetLocalPosition(Vector3(line.GetNode()->LocalPosition().x, offset, 0));
    }
    // The column's extent changed: the view measures it again and shows its top.
    _scrollView->InvalidateBounds();
    _scrollView->ResetPosition();
}

void PinboardLineList::OnEnable() {
    KeyboardHeightChecker::KeyboardHeightUpdated.Add(this, &PinboardLineList::OnKeyboardHeight);
    // The height may have changed while this was disabled and not listening, so the current one is
    // applied at once.
    OnKeyboardHeight(KeyboardHeightChecker::Height);
}

void PinboardLineList::OnDisable() {
    KeyboardHeightChecker::KeyboardHeightUpdated.Remove(this, &PinboardLineList::OnKeyboardHeight);
}

void PinboardLineList::OnKeyboardHeight(int height) {
    int offset = 0;
    if (height >= 1) {
        const int position = static_cast<int>(_scrollViewContainer->GetNode()->Position().y);
        // Only the part of the keyboard that reaches above the container's position counts,
        // measured from the screen's bottom edge. With a keyboard of 500, y at -100 and a screen
        // height of 1000, that is 500 + 100 - 500 = 100. A negative result becomes 0, as does a
        // closed keyboard.
        offset = std::max(0, height - position - ScreenInfo::GetCurrentScreenSize().Height / 2);
    }
    _scrollViewContainer->BottomAnchor.Absolute = offset;
    UIUtility::UpdateAnchors(_scrollViewContainer->GetNode());
    _scrollView->ResetPosition();
}

} // namespace Tarvish
