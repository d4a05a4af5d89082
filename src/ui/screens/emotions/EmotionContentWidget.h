// One section of a favourites page's scrolling list: a title over a grid of star cells that fills the list's width and
// is as tall as its rows, a line in place of the grid while it is empty, and perhaps a button beside the title.
#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <functional>
#include <string>
#include <vector>

namespace Tarvish {

class QScrollViewBase;
class SelectableButton;
class UILabel;
class UIWidget;

class EmotionContentWidget : public Component {
    COMPONENT(EmotionContentWidget, Component)

public:
    /// One cell of the template's kind for each entry, which `initialize` binds.
    template <class Widget, class Data>
    void SetGrids(const std::string& categoryTitle, const std::vector<Data>& data,
                  const std::function<void(Widget&, const Data&)>& initialize) {
        Init();
        SetTitle(categoryTitle);
        _subjectItems.BeginLoad();
        for (const Data& entry : data) initialize(*_subjectItems.GetNext()->template Get<Widget>(), entry);
        _subjectItems.EndLoad();
        HideExtras();
    }
    /// Lays the cells out in rows across the list's width and makes the section as tall as they are; returns one
    /// cell's size with its margins (the template's without cells).
    Vector2 UpdateLayoutItems();
    /// A line in place of the empty grid, in a section as tall as its title and the content height given.
    void SetBlank(const std::string& text, float targetContentHeight);
    void ActivateButton(const std::string& text, Callback<> clicked);
    int Count() const { return _subjectItems.Count(); }

private:
    void Init();
    void SetTitle(const std::string& title);
    void HideExtras();

    /// Height of everything above the grid.
    float TitleHeight() const;

    /// The list the section lies in, whose width it takes.
    QScrollViewBase& ParentScrollView() const;

    Ref<UILabel> _titleLabel;
    Link<UIWidget> _contentWidget;
    /// Between the cells, and around them.
    Vector2 _padding{8, 8};
    ListObjectPool<> _subjectItems;
    Ref<UILabel> _blankText;
    Ref<SelectableButton> _button;
};

} // namespace Tarvish
