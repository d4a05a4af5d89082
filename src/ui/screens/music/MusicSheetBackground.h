// The grid behind the sheet: a stripe for every other semitone, a line at each C, a faint line every other term and
// a strong one at each beat. It is drawn one beat wider than the view and moved by whole beats as the view scrolls,
// so a few lines cover a score of any length.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {

class UIWidget;

class MusicSheetBackground : public Component {
    COMPONENT(MusicSheetBackground, Component)

public:
    void Init(int startMargin, int termWidth, int temperedHeight, int termCountPerGroup);
    /// The view's scroll offset: how far the content's left edge lies left of the view's.
    void SetOffset(Vector2 offset);

private:
    void OnChangeSize();

    ListObjectPool<UIWidget> _baseLines;
    ListObjectPool<UIWidget> _termLines;
    ListObjectPool<UIWidget> _octaveLines;
    ListObjectPool<UIWidget> _divisionLines;
    /// Whose size is the visible area.
    Link<UIWidget> _parentWidget;

    int _startMargin = 30;
    int _termWidth = 30;
    int _temperedHeight = 20;
    int _termCountPerGroup = 16;
    glm::ivec2 _size{};
    bool _isInit = false;
};

} // namespace Tarvish
