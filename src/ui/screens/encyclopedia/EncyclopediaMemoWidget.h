// Reads one memo of a type, and pages through the type's collected memos.
#pragma once

#include "engine/scene/Component.h"
#include "logic/memos/MemoSystem.h"

#include <vector>

namespace Tarvish {

class UILabel;

class EncyclopediaMemoWidget : public Component {
    COMPONENT(EncyclopediaMemoWidget, Component)

public:
    using MemoType = MemoSystem::MemoType;

    void ShowMemos(MemoType type, int index);
    void Hide();
    bool IsOpen() const { return _isOpen; }
    MemoType CurrentType() const { return _type; }
    /// The memo index at the page shown; -1 for none.
    int Index() const;

private:
    void ShowPosition(int position);
    void OnScreenResized();

    Link<UILabel> _titleLabel;
    Link<UILabel> _memoLabel;
    Link<UILabel> _pageLabel;
    Link<UILabel> _indexLabel;
    Link<Node> _nextButton;
    Link<Node> _prevButton;
    int _currentIndex = 0;
    std::vector<int> _memoList;
    bool _isInit = false;
    bool _isOpen = false;
    MemoType _type = MemoType::Invalid;
};

} // namespace Tarvish
