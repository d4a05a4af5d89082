#include "ui/screens/pixelart/tools/DrawHistory.h"

#include "ui/screens/pixelart/tools/DrawExtension.h"

namespace Tarvish::UI {

void DrawHistory::Add(int x, int y, Color32 prev, Color32 next) {
    _list.resize(_cursor);
    _list.push_back({_sequence, x, y, prev, next});
    if (_list.size() > MostEntries) Trim();
    _cursor = static_cast<int>(_list.size());
    HistoryUpdated.Raise();
}

void DrawHistory::Trim() {
    // Up to the end of the step that holds the entry at TrimmedTo, so that whole steps go.
    const int step = _list[TrimmedTo].Sequence;
    size_t end = TrimmedTo;
    while (end < _list.size() && _list[end].Sequence == step) ++end;
    if (end == _list.size()) end = TrimmedTo;
    _list.erase(_list.begin(), _list.begin() + static_cast<std::ptrdiff_t>(end));
}

void DrawHistory::Undo(Image& canvas) {
    if (_cursor == 0) return;
    const int step = _list[_cursor - 1].Sequence;
    // Newest first, so that a pixel changed twice in the step gets its oldest colour back.
    for (int index = _cursor - 1; index >= 0 && _list[index].Sequence == step; --index) {
        DrawExtension::SetPixel(canvas, _list[index].X, _list[index].Y, _list[index].Prev);
        _cursor = index;
    }
    HistoryUpdated.Raise();
}

void DrawHistory::Redo(Image& canvas) {
    if (_cursor >= std::ssize(_list)) return;
    const int step = _list[_cursor].Sequence;
    while (_cursor < std::ssize(_list) && _list[_cursor].Sequence == step) {
        DrawExtension::SetPixel(canvas, _list[_cursor].X, _list[_cursor].Y, _list[_cursor].Next);
        ++_cursor;
    }
    HistoryUpdated.Raise();
}

void DrawHistory::Clear() {
    _sequence = 0;
    _cursor = 0;
    _list.clear();
    HistoryUpdated.Raise();
}

} // namespace Tarvish::UI
