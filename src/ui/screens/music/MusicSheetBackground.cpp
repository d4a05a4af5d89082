/*
 * Covers the view with pooled stripes and lines, and imitates an endless grid by moving the whole
 * node in steps of one beat. Init stores the measures and fills the pools, a change of the parent
 * widget's size lays the lines out again, and SetOffset, which MusicSheet calls on scrolling, only
 * shifts the finished grid. The measures must be positive, as the layout divides by them.
 */
#include "ui/screens/music/MusicSheetBackground.h"

#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(MusicSheetBackground, _baseLines, _termLines, _octaveLines, _divisionLines, _parentWidget);

namespace {

constexpr int Rows = 87;
constexpr int OctaveRows = 12;

void Place(UIWidget& line, float x, float y, int width, int height) {
    line.SetDimensions(width, height);
    line.GetNode()->SetLocalPosition({x, y, 0});
}

} // namespace

void MusicSheetBackground::Init(int startMargin, int termWidth, int temperedHeight, int termCountPerGroup) {
    _startMargin = startMargin;
    _termWidth = termWidth;
    _temperedHeight = temperedHeight;
    _termCountPerGroup = termCountPerGroup;
    if (!std::exchange(_isInit, true)) {
        for (auto* pool : {&_baseLines, &_termLines, &_octaveLines, &_divisionLines}) {
            pool->UseBase = true;
            pool->Init();
            pool->Clear();
        }
        _parentWidget->AddOnChange(this, [this] { OnChangeSize(); });
    }
    OnChangeSize();
}

void MusicSheetBackground::OnChangeSize() {
    const glm::ivec2 size{_parentWidget->Width(), _parentWidget->Height()};
    if (size == _size) return;
    _size = size;
    // Both divisions round up, and one beat is added for the part of a beat that the grid lags
    // behind the scroll. A view of 1000 with terms of 30 and 16 terms a beat gives 34 terms, 3
    // beats and 4 * 16 = 64 columns, 1920 wide.
    const int terms = (size.x + _termWidth - 1) / _termWidth;
    const int groups = (terms + _termCountPerGroup - 1) / _termCountPerGroup;
    const int count = _termCountPerGroup * (groups + 1);
    const int width = _termWidth * count;
    const int height = Rows * _temperedHeight;
    const float bottom = -static_cast<float>(height) / 2;
    const auto left = static_cast<float>(_startMargin);

    // Lines lie left-aligned on their position: the templates' pivots are left for rows and centre for columns.
    _baseLines.BeginLoad();
    _octaveLines.BeginLoad();
    for (int row = 0; row < Rows; ++row) {
        const float y = bottom + static_cast<float>(row * _temperedHeight);
        if (row % 2 == 0)
            Place(*_baseLines.GetNext(), left, y + static_cast<float>(_temperedHeight) / 2 + 1, width,
                  2 * _temperedHeight / 2);
        if (row % OctaveRows == 0) Place(*_octaveLines.GetNext(), left, y + 1, width, 2);
    }
    _baseLines.EndLoad();
    _octaveLines.EndLoad();
    _termLines.BeginLoad();
    _divisionLines.BeginLoad();
    for (int column = 0; column < count; ++column) {
        const float x = left + static_cast<float>(column * _termWidth);
        // The beat is tested first because its column is even as well and would otherwise get a
        // faint line. Of 64 columns 4 get a strong line, 28 a faint one and the odd ones none.
        if (column % _termCountPerGroup == 0)
            Place(*_divisionLines.GetNext(), x, 0, 2, height);
        else if (column % 2 == 0)
            Place(*_termLines.GetNext(), x, 0, 1, height);
    }
    _termLines.EndLoad();
    _divisionLines.EndLoad();
}

void MusicSheetBackground::SetOffset(Vector2 offset) {
    // The grid moves with the notes, and jumps back a beat whenever it has moved a whole one past the margin before
    // its first line: jumping sooner would leave the view's left edge without lines.
    const float beat = static_cast<float>(_termCountPerGroup * _termWidth);
    // With a margin of 30 and a beat of 480, an offset of 500 gives a shift of 0, and 510 gives
    // 480.
    const float shift = std::floor(std::max(0.0f, offset.x - static_cast<float>(_startMargin)) / beat) * beat;
    GetNode()->SetLocalPosition({shift, GetNode()->LocalPosition().y, 0});
}

} // namespace Tarvish
