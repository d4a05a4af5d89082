// The piano under the sheet: a key for each number of a range laid out as on a piano, scrolled an octave at a time,
// reporting what is pressed and the space control to the editor, and showing the notes that sound at the cursor.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <array>
#include <vector>

namespace Tarvish {

class MusicKeyboardItem;
class Selectable;
class UIScrollView;

class MusicKeyboard : public Component {
    COMPONENT(MusicKeyboard, Component)

public:
    static constexpr std::array<bool, 12> WhiteFlag = {true,  false, true,  false, true,  true,
                                                       false, true,  false, true,  false, true};

    Event<int, bool> KeyboardPressed;
    Event<bool> SpacePressed;
    /// While set, presses are ignored.
    bool Disable = false;

    void Init(int first, int last);
    void SelectKey(int midi, bool select);
    void ResetKeyboard();
    void ClearSelectedKeyboard();
    void ScrollKeyboard(int direction);

    const std::vector<MusicKeyboardItem*>& Keys() const { return _keyboards; }
    MusicKeyboardItem* Key(int midi) const;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void Reposition();
    void RememberRest();
    void OnPressKey(MusicKeyboardItem& key, bool pressed);

    ListObjectPool<MusicKeyboardItem> _whites;
    ListObjectPool<MusicKeyboardItem> _blacks;
    Link<UIScrollView> _scrollView;
    Link<Selectable> _spaceButton;
    Link<Selectable> _leftScrollButton;
    Link<Selectable> _rightScrollButton;

    int _min = 0;
    std::vector<MusicKeyboardItem*> _keyboards;
    std::vector<bool> _wholeKeys;
    float _centerPosX = 0;
    float _restWidth = 0;
    bool _built = false;
};

} // namespace Tarvish
