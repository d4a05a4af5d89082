// The series of a server memo type, each with how many of its memos are collected; a tap opens one.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/memos/MemoSystem.h"

namespace Tarvish {

class QScrollView;
class UILabel;

/// One series of the list.
class EncyclopediaSubMemoNode : public Component {
    COMPONENT(EncyclopediaSubMemoNode, Component)

public:
    void Set(MemoSystem::MemoType type, const Submemo& memo);
    MemoSystem::MemoType CurrentType() const { return _type; }
    const Submemo& Memo() const { return _memo; }

private:
    Link<UILabel> _titleLable;
    MemoSystem::MemoType _type = MemoSystem::MemoType::Invalid;
    Submemo _memo;
};

class EncyclopediaSubMemoList : public Component {
    COMPONENT(EncyclopediaSubMemoList, Component)

public:
    using MemoType = MemoSystem::MemoType;

    Event<MemoType, const Submemo&> SubMemoClicked;

    void Show(MemoType type, int initIndex);
    void Hide();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMemoCollected(MemoType type, int index);

    Link<QScrollView> _scrollList;
    bool _isInit = false;
    MemoType _type = MemoType::Invalid;
};

} // namespace Tarvish
