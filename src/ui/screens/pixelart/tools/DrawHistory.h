// The undo history of the pixel-art editor: every changed pixel, grouped into the steps that undo and redo take whole.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"

#include <vector>

namespace Tarvish {
class Image;
}

namespace Tarvish::UI {

class DrawHistory {
public:
    /// More than this many entries are trimmed to about half, in whole steps where they can be.
    static constexpr size_t MostEntries = 8192, TrimmedTo = 4096;

    struct Item {
        int Sequence = 0;
        int X = 0, Y = 0;
        Color32 Prev, Next;
    };

    /// After every change of the history.
    Event<> HistoryUpdated;

    /// Drops whatever could have been redone.
    void Add(int x, int y, Color32 prev, Color32 next);
    /// Sets the pixels of the last step back. The caller's picture is uploaded at its next draw.
    void Undo(Image& canvas);
    void Redo(Image& canvas);
    void Clear();
    /// The next entry starts a step of its own.
    void FinishSequence() { ++_sequence; }

    bool HasHistory() const { return !_list.empty(); }
    bool CanUndo() const { return _cursor > 0; }
    bool CanRedo() const { return _cursor < std::ssize(_list); }
    int Cursor() const { return _cursor; }
    const std::vector<Item>& Entries() const { return _list; }

private:
    void Trim();

    int _sequence = 0;
    int _cursor = 0;
    std::vector<Item> _list;
};

} // namespace Tarvish::UI
