/*
 * Gathers key-and-value pairs until Refresh turns them into rows, measures the rows, and shifts
 * them so that the keys end on one vertical line.
 */
#include "ui/screens/messagebox/MessageBoxInfoWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(MessageBoxInfoWidget, _infos);

namespace {

constexpr int RowHeight = 53;
constexpr int Padding = 35;
constexpr int FirstRowDrop = 44;

} // namespace

void MessageBoxInfoWidget::Init() {
    _infos.Clear();
}

void MessageBoxInfoWidget::Refresh() {
    // Emptying the list here keeps these rows from showing up again at the next refresh.
    const auto texts = std::exchange(_texts, {});
    const int count = static_cast<int>(texts.size());
    _infos.Set(count);
    GetNode()->SetActive(count > 0);
    if (count == 0) return;

    float keyWidth = 0;
    float rowWidth = 0;
    for (int row = 0; row < count; ++row) {
        _infos[row]->Set(texts[row].first, texts[row].second);
        keyWidth = std::max(keyWidth, _infos[row]->KeyWidth);
        rowWidth = std::max(rowWidth, _infos[row]->TotalWidth);
    }

    SetHeight(RowHeight * count + Padding);
    const Box2 box = LocalBox();
    // The widest key plus the widest row decide the line: with the centre at 0, a widest row of
    // 210 and a widest key of 100, keys end at -5, and a key 60 wide begins at -65.
    const float keysEnd = box.Center().x - rowWidth / 2 + keyWidth;
    for (int row = 0; row < count; ++row) {
        const float y = box.Max.y - FirstRowDrop - RowHeight * row;
        _infos[row]->GetNode()->SetLocalPosition({keysEnd - _infos[row]->KeyWidth, y, 0});
    }
}

} // namespace Tarvish
