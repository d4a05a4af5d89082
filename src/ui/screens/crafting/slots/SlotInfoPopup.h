// What a material slot takes, and where such items come from: its name, the lowest level, the accepted tags and
// materials, a line a source, and a button that searches the market for goods that fit.
#pragma once

#include "data/items/Sources.h"
#include "engine/base/Event.h"
#include "logic/items/TagFilter.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/layout/RectLayout.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class ItemSlot;
class Selectable;
class UILabel;
class UISpriteLabel;

/// One source, as a sentence that may link to recipes.
class SlotSourceItem : public UIWidget {
    COMPONENT(SlotSourceItem, UIWidget)

public:
    /// Returns the width that the line needs.
    int Set(const std::string& text, int widthLimit);
    /// The sentence of a source, or none for a kind that has none. Unknown ids show as they are.
    static std::optional<std::string> InfoText(const Yaml::SlotSourceInfo& source, int level);
    UISpriteLabel& Label() const { return *_textLabel; }

private:
    Link<UISpriteLabel> _textLabel;
    int _padding = 0;
    bool _isInit = false;
};

class SlotSourceWidget : public UIWidget {
    COMPONENT(SlotSourceWidget, UIWidget)

public:
    /// Returns the width of the widest line.
    int Set(const std::vector<Yaml::SlotSourceInfo>& sources, int level, int widthLimit);
    /// Stretches the lines over the widget's width and stacks them again.
    void FitWidth();
    const ListObjectPool<SlotSourceItem>& Lines() const { return _slotSources; }

private:
    static constexpr int LineInset = 60;

    Link<SlotSourceItem> _source;
    ListObjectPool<SlotSourceItem> _slotSources;
    bool _isInit = false;
};

/// The level, the materials and the tags, beside the market button.
class SlotInfoWidget : public UIWidget {
    COMPONENT(SlotInfoWidget, UIWidget)

public:
    static constexpr int Padding = 20;
    Event<> SearchClicked;

    /// Returns the width that it needs.
    int Set(const OrTagFilter* tags, const OrTagFilter* materials, int level, int maxWidth);
    bool IsSearchShown() const;

private:
    void Init();

    Link<UILabel> _levelLabel;
    Link<UILabel> _levelValueLabel;
    Link<UILabel> _materialLabel;
    Link<UILabel> _materialValueLabel;
    Link<UILabel> _tagLabel;
    Link<UILabel> _tagValueLabel;
    Link<Selectable> _searchButton;
    Link<UISpriteLabel> _searchLabel;
    Ref<UIWidget> _levelWidget;
    Ref<UIWidget> _materialWidget;
    Ref<UIWidget> _tagWidget;
    Ref<UIWidget> _buttonWidget;
    bool _isInit = false;
};

class SlotInfoPopup : public TooltipBase {
    COMPONENT(SlotInfoPopup, TooltipBase)

public:
    /// Stores what the next showing tells; either filter may be empty.
    SlotInfoPopup* Set(std::string name, int level, std::optional<OrTagFilter> tags,
                       std::optional<OrTagFilter> materials, std::vector<Yaml::SlotSourceInfo> sources);
    SlotInfoPopup* Set(const ItemSlot& slot);
    /// Shows the slot in the middle of the screen.
    static void Open(const ItemSlot& slot);

    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}

private:
    void OnStart() override;
    void FillData() override;
    void UpdateLayout() override;
    /// Always the middle of the screen.
    void UpdatePosition() override;
    void OnSearch();

    Link<UILabel> _titleLabel;
    Link<SlotInfoWidget> _infoWidget;
    Link<SlotSourceWidget> _sourceWidget;
    RectLayout _layout;
    int _minWidth = 0;
    int _maxWidth = 0;

    std::string _name;
    int _level = 0;
    std::optional<OrTagFilter> _tags;
    std::optional<OrTagFilter> _materials;
    std::vector<Yaml::SlotSourceInfo> _sourceInfos;
};

} // namespace Tarvish
