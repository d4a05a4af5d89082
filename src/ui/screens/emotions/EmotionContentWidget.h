// One section of a favourites page: a title over a grid of star cells, a line in place of the grid while it is empty,
// and perhaps a button beside it.
#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <functional>
#include <string>
#include <vector>

namespace Tarvish {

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
    /// Lays the cells out in rows that fill the section; returns one cell's size with its margins.
    Vector2 UpdateLayoutItems();
    /// A line in place of the empty grid.
    void SetBlank(const std::string& text);
    void ActivateButton(const std::string& text, Callback<> clicked);
    int Count() const { return _subjectItems.Count(); }

private:
    void Init();
    void SetTitle(const std::string& title);
    void HideExtras();

    Ref<UILabel> _titleLabel;
    Link<UIWidget> _contentWidget;
    /// Between the cells, and around them.
    Vector2 _padding{8, 8};
    ListObjectPool<> _subjectItems;
    Ref<UILabel> _blankText;
    Ref<SelectableButton> _button;
};

} // namespace Tarvish
