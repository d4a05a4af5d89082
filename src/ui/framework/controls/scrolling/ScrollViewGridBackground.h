// A grid behind a scroll view that follows its content within one cell, so that a small picture looks endless.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

class UIScrollView;

class ScrollViewGridBackground : public Component {
    COMPONENT(ScrollViewGridBackground, Component)

public:
    /// The edges to which the cells are aligned.
    NESTED_ENUM(Horizontal, Left, Right);
    NESTED_ENUM(Vertical, Bottom, Top);

    /// `offset` is how far the content has scrolled already.
    void ResetGrid(Vector2 gridSize, Vector2 offset) { ResetGrid(gridSize, offset, _hPivot, _vPivot); }
    void ResetGrid(Vector2 gridSize, Vector2 offset, Horizontal horizontal, Vertical vertical);

private:
    void OnLateUpdate() override;
    void MakeContainer();
    Vector2 WithinCell(Vector2 distance) const;

    Ref<UIScrollView> _scrollView;
    Ref<UISprite> _bgSprite;
    Ref<UISprite> _separatorSprite;
    Vector2 _gridSize;
    Horizontal _hPivot = Horizontal::Left;
    Vertical _vPivot = Vertical::Top;

    Ref<UIPanel> _panel;
    Ref<Node> _container;
    ListObjectPool<UISprite> _separators;
    /// The container's position, and the panel's clip offset, at a whole number of cells.
    Vector2 _basePos;
    Vector2 _baseClip;
};

} // namespace Tarvish
