// The grid of a memo type's collected memos, by number; a tap opens one.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/memos/MemoSystem.h"

namespace Tarvish {

class QGridScrollView;
class UILabel;

class EncyclopediaMemoList : public Component {
    COMPONENT(EncyclopediaMemoList, Component)

public:
    using MemoType = MemoSystem::MemoType;

    Event<MemoType, int> MemoSelected;

    /// Scrolls to the memo of that index, when it is there; -1 for none.
    void ShowAvailableMemoes(MemoType type, int initIndex);
    void Hide();

private:
    Link<UILabel> _titleLabel;
    Link<UILabel> _memoCountLabel;
    Link<QGridScrollView> _memoList;
    Link<Node> _noData;
    MemoType _type = MemoType::Invalid;
    bool _isInit = false;
};

} // namespace Tarvish
