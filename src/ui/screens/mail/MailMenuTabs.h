// The tabs of the mail screen, one a category, each with the count of its mails; three are sub-tabs.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/mail/Mail.h"

namespace Tarvish {

class QScrollView;
class Selectable;
class UILabel;
class UIScrollView;

class MailMenuTab : public Component {
    COMPONENT(MailMenuTab, Component)

public:
    void Init(Logic::Mail::CategoryType category);
    void SetCount(int count);
    void SetSelected(bool selected);
    Selectable& Button() const { return *_button; }
    /// A sub-tab's caption follows its mark; a tab of its own starts where the mark would stand.
    void PlaceCaption();

private:
    Link<Selectable> _button;
    Link<UILabel> _categoryLabel;
    Link<UILabel> _countLabel;
    Link<Node> _subCategorySymbol;
};

class MailMenuTabs : public Component {
    COMPONENT(MailMenuTabs, Component)

public:
    using CategoryType = Logic::Mail::CategoryType;

    Event<CategoryType> Selected;

    void Init();
    void SelectTab(int index);
    void UpdateMailCount();
    /// A row that scrolls sideways in portrait, a column that scrolls down otherwise.
    void UpdatePortraitMode(bool isPortraitMode);
    CategoryType SelectedCategory() const { return _selectedCategory; }

private:
    MailMenuTab* Tab(int index) const;

    Link<QScrollView> _tabsScroll;
    bool _isInit = false;
    CategoryType _selectedCategory = CategoryType::All;
};

} // namespace Tarvish
