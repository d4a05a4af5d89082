// Reads a series of memos: every memo of it, those not yet collected drawn too small to read.
#pragma once

#include "engine/scene/Component.h"
#include "logic/memos/MemoSystem.h"

namespace Tarvish {

class QScrollView;
class UILabel;
class UIWidget;

/// One memo of the series.
class EncyclopediaSubMemoTextNode : public Component {
    COMPONENT(EncyclopediaSubMemoTextNode, Component)

public:
    static constexpr int InvisibleMemoFontSize = 4;

    void Set(MemoSystem::MemoType memoType, int memoId, float number, bool available);

private:
    Link<UILabel> _textLabel;
    Ref<UIWidget> _widget;
    int _defaultFontSize = 0;
    Vector2 _defaultSpacing;
    bool _isInit = false;
};

class EncyclopediaSubMemoViewer : public Component {
    COMPONENT(EncyclopediaSubMemoViewer, Component)

public:
    using MemoType = MemoSystem::MemoType;

    void Show(MemoType type, const Submemo& memo, int initMemo);
    void Hide();
    MemoType CurrentType() const { return _type; }
    bool IsOpen() const { return _isOpen; }

private:
    Link<UILabel> _titleLabel;
    Link<QScrollView> _scollList;
    MemoType _type = MemoType::Invalid;
    bool _isOpen = false;
};

} // namespace Tarvish
