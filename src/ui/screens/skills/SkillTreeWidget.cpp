/*
 * Lays out the levels of the given bundles as a grid, with a column for each step, a band for each
 * category level and arrows from each level to those that follow it. Set first assigns rows, then
 * places the levels in columns and feeds the arrows, lays out the bands and starts the gauge that
 * grows to the player's level. Selecting or scrolling only notes a request; OnLateUpdate carries
 * it out and keeps the depth panel and the gauge in line with the scroll offset. Positions derive
 * from the templates' places, which Init reads once.
 */
#include "ui/screens/skills/SkillTreeWidget.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "engine/base/Time.h"
#include "logic/skills/SkillSystem.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/effects/TweenColorRecover.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/skills/SkillLearningTag.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/PanelSpring.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Tarvish {

DEFINE_COMPONENT(SkillTreeItem, _nameLabel, _iconSprite, _skillLearningTag, _spLabel, _spLabelBg, _selectorObject,
                 _inner, _border, _learnedEffect, _animationPeriod, _option);
DEFINE_COMPONENT(SkillTreeDepthNode, _background, _label, _widget);
DEFINE_COMPONENT(SkillTreeDirectionSprite, _arrowSprite, _lineSprite, _beginMargin, _endMargin, _splitPosition,
                 _lineSize, _arrowSize, _emphasisColor, _normalColor);
DEFINE_COMPONENT(SkillTreeWidget, _mainContainer, _noSelect, _depthList, _depthPanel, _gaugeUpper, _skillNodes,
                 _directionSprite, _moreVScrollArrow, _moreHScrollArrow, _option);

using Logic::Skill::State;
using SkillNode = Logic::Skill::Node;

namespace {

constexpr float SpringStrength = 8;
constexpr float HintSeconds = 0.2f;

// The region's x and y are its centre and y grows upwards. A centre of (100, -50) with a view of
// 400 by 300 gives (-100, 100).
Vector2 TopLeftOf(const UIPanel& panel) {
    const Vector4 region = panel.GetBaseClipRegion();
    const Vector2 size = panel.GetViewSize();
    return {region.x - size.x / 2, region.y + size.y / 2};
}

bool Matches(const SkillNode& node, std::string_view bundleId, std::string_view subId, int level) {
    return node.Id() == bundleId && node.Sub() == subId && node.Level() == level;
}

} // namespace

// ---- An item ----

void SkillTreeItem::OnInit() {
    SelectableWidget::OnInit();
    SetClickSound(UISound::ClickType::ButtonMedium);
}

void SkillTreeItem::OnRefresh(State state) {
    SelectableWidget::OnRefresh(state);
    _selectorObject->SetActive(IsSelected());
}

void SkillTreeItem::Set(SkillNode* node) {
    Skill = node;
    // Forgets the state of the level shown before, so an item that is used again doesn't play the
    // learned effect for a level that was learned long ago.
    _prevState = Logic::Skill::State::None;
}

const SkillTreeItem::ColorSetStruct& SkillTreeItem::ColorsOf(Logic::Skill::State state) const {
    switch (state) {
    case Logic::Skill::State::Learned: return _option.Learned;
    case Logic::Skill::State::Learnable: return _option.Learnable;
    case Logic::Skill::State::NotEnoughSp: return _option.NotEnoughSp;
    case Logic::Skill::State::NoHaveParent: return _option.NoHaveParent;
    // Also catches every state without colours of its own.
    default: return _option.NotEnoughLv;
    }
}

// Gives the part its resting colour and starts or stops its pulse towards the animation colour.
// Equal colours would make a pulse nobody can see, so it is skipped unless always is set.
void SkillTreeItem::Paint(UIWidget& part, Color color, Color animation, bool animate, bool always) {
    part.SetColor(color);
    // A pulse that stops, whether this calls it off or the tree is put away in the middle of it, leaves the part in
    // its own colour rather than wherever the pulse had reached.
    auto* tween = part.GetNode()->Get<TweenColorRecover>();
    if (tween) tween->RecoverColor = color;
    if (animate && (always || color != animation)) {
        // The tween is added on the first pulse, so parts that never pulse don't carry one.
        tween = tween ? tween : part.GetNode()->Add<TweenColorRecover>();
        tween->RecoverColor = color;
        tween->From = color;
        tween->To = animation;
        tween->Duration = _animationPeriod;
        tween->Style = TweenStyle::PingPong;
        tween->ResetToBeginning();
        tween->PlayForward();
    } else if (tween) {
        tween->SetEnabled(false);
    }
}

void SkillTreeItem::UpdateData() {
    if (!Skill) return;
    const auto state = Skill->GetState();
    const bool learnable = state == Logic::Skill::State::Learnable;
    _nameLabel->SetText(learnable ? L10N::T::Format("[icon=skill_up_arrow] {0}", Skill->Name) : Skill->Name);
    _iconSprite->SetSpriteName(Skill->Icon);
    _spLabel->GetNode()->SetActive(true);
    _spLabelBg->GetNode()->SetActive(true);
    // Levels that cost no skill points are labelled as automatic instead of showing a zero.
    _spLabel->SetText(Skill->SkillPoints < 1 ? L10N::T::_("AUTO")
                                             : L10N::T::Format("[sup]SP[/sup] {0}", Skill->SkillPoints));
    _skillLearningTag->Refresh(*Skill);
    const ColorSetStruct& colors = ColorsOf(state);
    const ColorSetStruct& pulse = _option.LearnableAnimation;
    Paint(*_inner, colors.Inner, pulse.Inner, learnable, false);
    Paint(*_border, colors.Border, pulse.Border, learnable, false);
    Paint(*_nameLabel, colors.Name, pulse.Name, learnable, false);
    // The one part that passes always, so a learnable level has a running pulse whatever its
    // colours are.
    Paint(*_spLabel, colors.Sp, pulse.Sp, learnable, true);
    Paint(*_spLabelBg, colors.SpBg, pulse.SpBg, learnable, false);
    Paint(*_iconSprite, colors.Icon, pulse.Icon, learnable, false);
    // Plays only on a change seen by this item, such as Learnable to Learned. The first update
    // after Set finds None in _prevState and stays quiet.
    if (_prevState != Logic::Skill::State::None && _prevState != state && state == Logic::Skill::State::Learned &&
        _learnedEffect)
        _learnedEffect->Play();
    _prevState = state;
}

// ---- A band ----

UIWidget& SkillTreeDepthNode::Widget() {
    if (!_widget) _widget = GetNode()->Get<UIWidget>();
    return *_widget;
}

void SkillTreeDepthNode::Set(int level, int width) {
    Lv = level;
    _label->SetText(LocalizeUtil::FormatLevel(level));
    Widget().SetWidth(width);
    // Undoes what scrolling and the gauge did to a band that is used again; GaugeAnimation turns
    // the background on once the gauge has passed the band.
    BgOffset(0);
    BackgroundEnable(false);
}

void SkillTreeDepthNode::BgOffset(float offset) {
    _background->LeftAnchor.Absolute = static_cast<int>(offset);
    _background->UpdateAnchors();
}

void SkillTreeDepthNode::BackgroundEnable(bool on) {
    _background->SetEnabled(on);
}

// ---- The arrows ----

void SkillTreeDirectionSprite::Clear() {
    _nodes.clear();
    MarkAsChanged();
}

// Stores the arrows as trees inside one vector: each node has the index of its first child and of
// its next sibling. Indexes are used because push_back may move the nodes. Adding (0,0) to (1,0)
// and then (0,0) to (1,1) gives a root 0 with Child 1, and node 1 with Sibling 2.
void SkillTreeDirectionSprite::Add(Point2 begin, Point2 end, SkillNode* node) {
    auto found = std::ranges::find_if(
        _nodes, [begin](const Node& each) { return each.Depth == begin.x && each.Row == begin.y; });
    int from = static_cast<int>(found - _nodes.begin());
    if (found == _nodes.end()) {
        // A starting cell that no arrow has reached yet becomes a root without a skill. Arrows
        // therefore have to be added from the base outwards, or a cell would be stored twice.
        _nodes.push_back({.Depth = begin.x, .Row = begin.y});
        from = static_cast<int>(_nodes.size()) - 1;
    }
    const int added = static_cast<int>(_nodes.size());
    _nodes.push_back({.Depth = end.x, .Row = end.y, .Skill = node, .Parent = from});
    if (_nodes[from].Child < 0) {
        _nodes[from].Child = added;
        return;
    }
    int last = _nodes[from].Child;
    while (_nodes[last].Sibling >= 0) last = _nodes[last].Sibling;
    _nodes[last].Sibling = added;
}

// Only stores the measures and looks up the sprites; the lines themselves are made in OnFill after
// the widget is marked as changed. A sprite that isn't found leaves its part undrawn.
void SkillTreeDirectionSprite::Draw(Vector2 basePosition, Point2 nodeSize) {
    _basePosition = basePosition;
    _nodeSize = nodeSize;
    auto* sprites = UISpriteManager::Instance();
    _arrow = sprites ? sprites->GetSprite(_arrowSprite) : nullptr;
    _line = sprites ? sprites->GetSprite(_lineSprite) : nullptr;
    MarkAsChanged();
}

void SkillTreeDirectionSprite::Line(UIGeometry::Arguments& arguments, Vector2 at, Vector2 size, Vector2 pivot,
                                    Color color) {
    // Drops pieces that the margins leave without length, such as a stretch whose split lies right
    // at its start.
    if (!_line || size.x <= 0 || size.y <= 0) return;
    color.a *= FinalAlpha();
    DrawSprite(arguments, {.Sprite = _line, .Position = at, .Size = size, .Color = color, .Pivot = pivot});
    DrawnColors.push_back(color);
}

void SkillTreeDirectionSprite::Arrow(UIGeometry::Arguments& arguments, Vector2 tip, Color color) {
    if (!_arrow) return;
    color.a *= FinalAlpha();
    // The picture points left; turned about its tip, it points at the level that follows.
    DrawSprite(
        arguments,
        {.Sprite = _arrow, .Position = tip, .Size = _arrowSize, .Color = color, .Pivot = {0, 0.5f}, .Angle = 180});
    DrawnColors.push_back(color);
}

// Walks each tree depth first with its own stack. The sibling is pushed before the child, so a
// whole branch is finished before the next one starts. Nodes without children have no arrows to
// draw and are passed over.
void SkillTreeDirectionSprite::OnFill(UIGeometry::Arguments& arguments) {
    DrawnColors.clear();
    for (size_t i = 0; i < _nodes.size(); ++i) {
        if (_nodes[i].Parent >= 0) continue;
        _stack.push(static_cast<int>(i));
        while (!_stack.empty()) {
            const Node& visited = _nodes[_stack.top()];
            _stack.pop();
            if (visited.Sibling >= 0) _stack.push(visited.Sibling);
            if (visited.Child >= 0) {
                _stack.push(visited.Child);
                FillNode(arguments, visited);
            }
        }
    }
}

void SkillTreeDirectionSprite::FillNode(UIGeometry::Arguments& arguments, const Node& parent) {
    const float half = _lineSize / 2;
    const float arrow = _arrowSize.x;
    const Vector2 start{X(parent.Depth + _beginMargin), Y(parent.Row)};
    const float split = X(parent.Depth + _splitPosition);
    const auto endOf = [this](const Node& child) { return Vector2{X(child.Depth - (1 - _endMargin)), Y(child.Row)}; };
    const auto learned = [](const Node& child) { return child.Skill && child.Skill->GetState() == State::Learned; };
    std::vector<const Node*> children;
    for (int child = parent.Child; child >= 0; child = _nodes[child].Sibling) children.push_back(&_nodes[child]);

    if (children.size() == 1) {
        const Node& child = *children.front();
        const Vector2 end = endOf(child);
        const Color color = learned(child) ? _emphasisColor : _normalColor;
        if (child.Row == parent.Row) {
            Line(arguments, start, {end.x - start.x - arrow, _lineSize}, {0, 0.5f}, color);
        } else {
            Line(arguments, start, {split - start.x - half, _lineSize}, {0, 0.5f}, color);
            // Rows go down while y falls, hence start minus end. The extra line width fills both
            // corners: with rows 100 apart and a line of 4, the bar is 104 high, from 2 above the
            // parent's line to 2 below the child's.
            Line(arguments, {split, start.y + half}, {_lineSize, start.y - end.y + _lineSize}, {0.5f, 1}, color);
            Line(arguments, {end.x - arrow, end.y}, {end.x - split - arrow - half, _lineSize}, {1, 0.5f}, color);
        }
        Arrow(arguments, end, color);
        return;
    }
    // Several children share the stretch up to the split and one upright bar, and each has its own
    // branch and arrow. The upright is emphasised down to the lowest learned child; -1 means that
    // none is learned.
    int deepest = parent.Row, deepestLearned = -1;
    for (const Node* child : children) {
        const Vector2 end = endOf(*child);
        const Color color = learned(*child) ? _emphasisColor : _normalColor;
        Line(arguments, {end.x - arrow, end.y}, {end.x - split - arrow - half, _lineSize}, {1, 0.5f}, color);
        Arrow(arguments, end, color);
        deepest = std::max(deepest, child->Row);
        if (learned(*child)) deepestLearned = std::max(deepestLearned, child->Row);
    }
    Line(arguments, start, {split - start.x - half, _lineSize}, {0, 0.5f},
         deepestLearned >= 0 ? _emphasisColor : _normalColor);
    const float height = static_cast<float>(_nodeSize.y);
    if (deepestLearned < 0) {
        Line(arguments, {split, Y(parent.Row) + half}, {_lineSize, _lineSize + height * (deepest - parent.Row)},
             {0.5f, 1}, _normalColor);
        return;
    }
    Line(arguments, {split, Y(parent.Row) + half}, {_lineSize, _lineSize + height * (deepestLearned - parent.Row)},
         {0.5f, 1}, _emphasisColor);
    // Hangs from its lower end and grows upwards. With a parent in row 0, the lowest learned child
    // in row 1 and the lowest child in row 2, rows of 100 and a line of 4, both bars are 104 high
    // and overlap by 4 at row 1, which leaves no gap.
    Line(arguments, {split, Y(deepest) - half}, {_lineSize, _lineSize + height * (deepest - deepestLearned)}, {0.5f, 0},
         _normalColor);
}

// ---- The tree ----

void SkillTreeWidget::Init() {
    if (_isInit) return;
    _isInit = true;
    _skillNodes.Init({this, [this](SkillTreeItem* item) { item->Clicked.Add(this, &SkillTreeWidget::OnClickItem); }});
    _depthList.Init();
    _templatePos = _skillNodes.BaseObject->GetNode()->LocalPosition();
    UIUtility::UpdateAnchors(_mainContainer.Get());
    _baseDepthPos = _depthPanel->GetNode()->LocalPosition();
    _baseDepthOffset = _depthPanel->GetClipOffset();
    _baseGaugePos = _gaugeUpper->GetNode()->LocalPosition();
    _nodesSize = {_depthList.BaseObject->Widget().Width(), static_cast<int>(_option.VerticalDistance)};
    // The gap above the first row: the template's centre lies half a row below it. A template at y
    // -70 with rows of 100 leaves 20.
    _contentsPadding = std::abs(_templatePos.y) - _nodesSize.y / 2.f;
    if (_moreVScrollArrow) _moreVScrollArrow->SetAlpha(0);
    if (_moreHScrollArrow) _moreHScrollArrow->SetAlpha(0);
}

void SkillTreeWidget::PlaceItem(SkillTreeItem& item, Point2 cell) {
    item.GetNode()->SetLocalPosition(_baseIconPos + Vector3(static_cast<float>(cell.x * _nodesSize.x),
                                                            -static_cast<float>(cell.y * _nodesSize.y), 0));
}

// The inverse of PlaceItem. Rounding takes up small float errors, and the lower bound of 1
// prevents a division by zero. With cells of 120 by 100, an offset of (240, -100) is cell (2, 1).
Point2 SkillTreeWidget::CellOf(const SkillTreeItem& item) const {
    const Vector3 offset = item.GetNode()->LocalPosition() - _baseIconPos;
    return {static_cast<int>(std::lround(offset.x / std::max(1, _nodesSize.x))),
            static_cast<int>(std::lround(-offset.y / std::max(1, _nodesSize.y)))};
}

// Needs at least one bundle, which Set checks. Rows are settled for all skills first, as the
// columns depend on the order of levels across the whole tree.
void SkillTreeWidget::MakeSkillTree(const std::vector<Logic::Skill::Bundle*>& bundles) {
    _isShow = true;
    _mainContainer->SetActive(true);
    _noSelect->SetActive(false);
    Init();
    _category = bundles.front()->Category;
    // The item template stands where the first cell's centre lies from the view's top-left corner.
    UpdateViewSize();
    _viewTopLeft = GetBasePosition() + Vector2(0, ViewSize().y / 2);
    _depthTopLeft = TopLeftOf(*_depthPanel);
    _baseIconPos = _templatePos + Vector3(_viewTopLeft, 0);

    struct Entry {
        SkillNode* Node = nullptr;
        Logic::Skill::Bundle* Bundle = nullptr;
        bool IsBase = false;
        int Row = 0;
        int Column = 0;
        int PreviousColumn = 0;
    };
    std::vector<Entry> entries;
    for (auto* bundle : bundles) {
        for (auto* skill : bundle->AllSkills()) {
            // One entry per skill, starting at its first level. The skills of a bundle stay next
            // to each other, which the loop that shifts columns below relies on.
            if (auto* first = skill->Get(1)) entries.push_back({first, bundle, skill->IsBase()});
        }
    }
    const int count = static_cast<int>(entries.size());
    const auto firstLevel = [](const Entry& entry) { return entry.Node->CategoryLevel; };
    const auto lastLevel = [](const Entry& entry) {
        auto& skill = entry.Node->Parent();
        return skill.Get(skill.MaxLevel())->CategoryLevel;
    };
    std::vector<int> endLevel(count, 0);
    std::vector<bool> used(count, false);
    for (int i = 0; i < count; ++i) {
        if (i == 0) {
            entries[0].Row = 0;
            endLevel[0] = lastLevel(entries[0]);
            used[0] = true;
            continue;
        }
        const int n = firstLevel(entries[i]), z = lastLevel(entries[i]);
        // Row i is free at worst, because no earlier entry sits in a row beyond its own index. A
        // gap below the previous entry is taken first.
        int candidate = i;
        for (int row = entries[i - 1].Row + 1; row < i; ++row) {
            if (!used[row]) {
                candidate = row;
                break;
            }
        }
        if (entries[i].IsBase) {
            for (int row = 0; row < candidate; ++row) {
                // A base skill may move up into a row whose last level ends strictly before its
                // own first. If the row ends at 10 and the skill begins at 15, they fall into
                // different bands and can't overlap; with equal levels they could.
                if (endLevel[row] < n) {
                    candidate = row;
                    endLevel[row] = z;
                    break;
                }
            }
        } else {
            const auto* base = entries[i].Bundle->Base.get();
            if (base && base->MaxLevel() == 1 && entries[i - 1].Node == base->Get(1) && endLevel[i - 1] <= n) {
                candidate = entries[i - 1].Row;
                endLevel[candidate] = z;
            }
        }
        entries[i].Row = candidate;
        used[candidate] = true;
        endLevel[candidate] = std::max(endLevel[candidate], z);
    }

    // The cell of each bundle's first base level. As long as it is missing, the bundle's other
    // skills aren't eligible, so their arrows always have a start.
    std::map<Logic::Skill::Bundle*, std::optional<Point2>> anchors;
    _skillNodes.BeginLoad();
    _depthList.BeginLoad();
    _directionSprite->Clear();
    _nodeCount = {0, 0};
    int bandStart = 0;
    std::optional<int> bandLevel;
    const auto widest = [&entries] {
        int e = 0;
        for (const auto& entry : entries) e = std::max(e, entry.Column);
        return e;
    };
    // Ends a band at the furthest column in use and moves every entry there, so the next band
    // begins on a clean edge. With a start of 0, a widest column of 2 and columns of 120, the band
    // is 240 wide and the next one starts at column 2.
    const auto closeBand = [&](int level) {
        const int e = widest();
        _depthList.GetNext()->Set(level, (e - bandStart) * _nodesSize.x);
        _nodeCount.x += e - bandStart;
        for (auto& entry : entries) entry.Column = e;
        bandStart = e;
    };
    // Each pass places the eligible level with the lowest category level, the leftmost on a tie.
    // It ends when no eligible entry has a level left.
    while (true) {
        Entry* winner = nullptr;
        for (auto& entry : entries) {
            if (!entry.Node) continue;
            const bool eligible = (entry.IsBase && entry.Node->Level() == 1) || anchors[entry.Bundle].has_value();
            if (!eligible) continue;
            if (!winner || entry.Node->CategoryLevel < winner->Node->CategoryLevel ||
                (entry.Node->CategoryLevel == winner->Node->CategoryLevel && entry.Column < winner->Column))
                winner = &entry;
        }
        if (!winner) break;
        const int level = winner->Node->CategoryLevel;
        if (!bandLevel) bandLevel = level;
        // Only a higher level closes the band. A lower one, from a skill that became eligible
        // late, joins the band that is open.
        if (*bandLevel < level) {
            closeBand(*bandLevel);
            bandLevel = level;
        }
        const Point2 cell{winner->Column, winner->Row};
        auto* item = _skillNodes.GetNext();
        item->Set(winner->Node);
        item->Depth = cell.x;
        item->SetSelected(false);
        PlaceItem(*item, cell);
        _nodeCount.y = std::max(_nodeCount.y, cell.y + 1);
        if (winner->IsBase && winner->Node->Level() == 1) {
            anchors[winner->Bundle] = cell;
            // Starts the bundle's other skills one column to the right of the base. Only entries
            // after it are moved, so the base has to come first in its bundle.
            for (auto* next = winner + 1; next != entries.data() + count && next->Bundle == winner->Bundle; ++next)
                next->Column = cell.x + 1;
        } else if (winner->Node->Level() == 1) {
            _directionSprite->Add(*anchors[winner->Bundle], cell, winner->Node);
        } else {
            _directionSprite->Add({winner->PreviousColumn, winner->Row}, cell, winner->Node);
        }
        // Kept apart from Column, since closing a band may move that further on. A level in column
        // 0 followed by one in column 3 still needs its arrow to start at 0.
        winner->PreviousColumn = winner->Column;
        ++winner->Column;
        winner->Node = winner->Node->Parent().Get(winner->Node->Level() + 1);
    }
    // The loop closes a band only when a higher level turns up, so the last one is closed here.
    const int e = widest();
    if (e > bandStart && bandLevel) {
        _depthList.GetNext()->Set(*bandLevel, (e - bandStart) * _nodesSize.x);
        _nodeCount.x += e - bandStart;
    }
    _skillNodes.EndLoad();
    _depthList.EndLoad();
    ResetPosition();
}

float SkillTreeWidget::OnUpdateLayout(bool instant) {
    const float length = EmptyBoxScrollView::OnUpdateLayout(instant);
    // The arrows' widget spans the content, which makes the content as tall as the rows need.
    Node& lines = *_directionSprite->GetNode();
    _directionSprite->SetPivot(Pivot::TopLeft);
    lines.SetLocalPosition(Vector3(_viewTopLeft, 0));
    _directionSprite->SetDimensions(std::max(1, _nodeCount.x * _nodesSize.x),
                                    std::max(1, static_cast<int>(_contentsPadding) + _nodeCount.y * _nodesSize.y));
    return length;
}

void SkillTreeWidget::LayOutBands() {
    const int playerLevel = SkillSystem::Instance()->GetCategoryLevel(_category);
    int sum = 0, previous = 0;
    std::optional<int> gauge;
    const float height = static_cast<float>(GetNode()->Get<UIWidget>() ? GetNode()->Get<UIWidget>()->Height() : 0);
    int left = 0;
    for (const auto& band : _depthList) {
        // Edge to edge from the left, their tops at the top of the depth panel.
        band->Widget().SetHeight(static_cast<int>(height));
        band->Widget().SetPivot(Pivot::TopLeft);
        band->GetNode()->SetLocalPosition({_depthTopLeft.x + static_cast<float>(left), _depthTopLeft.y, 0});
        left += band->Widget().Width();
        if (gauge) continue;
        if (band->Lv > playerLevel) {
            // Places the player's level between the band before and this one. With bands for 10
            // and 20, each 240 wide, level 15 gives 240 + 5 / 10 * 240 = 360. The divisor can't be
            // zero, as previous never exceeds the player's level here.
            gauge = sum + static_cast<int>(static_cast<float>(playerLevel - previous) / (band->Lv - previous) *
                                           band->Widget().Width());
            continue;
        }
        sum += band->Widget().Width();
        previous = band->Lv;
    }
    // Without a band above the player's level, the gauge covers them all.
    _gaugeWidth = _option.GaugeHeadSize + gauge.value_or(sum);
    ScrollView().MovementType = UIScrollView::Movement::Unrestricted;
    ResetPosition();
    // Makes the next OnLateUpdate take the view as moved, so the depth panel and the hint arrows
    // are placed anew.
    _scrollOffset = -1;
}

// Grows the gauge a little each frame and lights a band once its right edge is passed, at most one
// per frame. While it runs, the flag keeps OnLateUpdate from setting the full width. The last step
// uses the exact width, not the overshot length.
Routine SkillTreeWidget::GaugeAnimation() {
    float length = static_cast<float>(_option.GaugeHeadSize);
    int index = 0, sum = 0;
    _isGaugeAnimation = true;
    while (true) {
        length += _option.GaugeAnimationSpeed * Time::Delta();
        if (index < _depthList.Count() && static_cast<int>(length) - sum >= _depthList[index]->Widget().Width()) {
            _depthList[index]->BackgroundEnable(true);
            sum += _depthList[index]->Widget().Width();
            ++index;
        }
        if (length > _gaugeWidth) {
            SyncGauge(_gaugeWidth);
            _isGaugeAnimation = false;
            co_return;
        }
        SyncGauge(static_cast<int>(length));
        co_await NextFrame();
    }
}

// A negative offset means the tree is pulled past its start: the gauge stays in place and widens
// to cover the gap, so a length of 300 at -40 becomes 340. Otherwise it moves left with the
// content.
void SkillTreeWidget::SyncGauge(int length) {
    const float offset = _scrollOffset;
    if (offset < 0) {
        _gaugeUpper->GetNode()->SetLocalPosition(_baseGaugePos);
        _gaugeUpper->SetWidth(std::max(1, length - static_cast<int>(offset)));
    } else {
        _gaugeUpper->GetNode()->SetLocalPosition(_baseGaugePos - Vector3(offset, 0, 0));
        _gaugeUpper->SetWidth(std::max(1, length));
    }
}

// The order matters: the bands must exist before they are laid out, and the gauge's width must be
// known before its routine starts. A routine still running is stopped, or two would set the same
// gauge.
void SkillTreeWidget::Set(const std::vector<Logic::Skill::Bundle*>& bundles) {
    if (bundles.empty()) return Hide();
    MakeSkillTree(bundles);
    LayOutBands();
    _gaugeAnimation.Stop();
    _gaugeAnimation = StartRoutine(GaugeAnimation());
    UpdateData();
    OnSelectSkill(nullptr);
}

void SkillTreeWidget::Hide() {
    _isShow = false;
    _mainContainer->SetActive(false);
    _noSelect->SetActive(true);
    OnSelectSkill(nullptr);
}

void SkillTreeWidget::UpdateData() {
    for (const auto& item : _skillNodes) item->UpdateData();
    // The arrows' widget has its top-left corner at the view's.
    _directionSprite->Draw(Vector2(_baseIconPos) - _viewTopLeft, _nodesSize);
}

SkillTreeItem* SkillTreeWidget::FindSkill(std::string_view bundleId, std::string_view subId, int level) const {
    for (const auto& item : _skillNodes) {
        if (item->Skill && Matches(*item->Skill, bundleId, subId, level)) return item;
    }
    return nullptr;
}

// An unknown level clears the selection.
void SkillTreeWidget::SelectSkill(std::string_view bundleId, std::string_view subId, int level) {
    auto* item = FindSkill(bundleId, subId, level);
    OnSelectSkill(item ? item->Skill : nullptr);
}

void SkillTreeWidget::ScrollTo(std::string_view bundleId, std::string_view subId, int level) {
    if (auto* item = FindSkill(bundleId, subId, level)) {
        // Only notes the item; OnLateUpdate does the scrolling. The selection stays as it is.
        _checkScollTo = true;
        _scrollToNode = item;
    }
}

void SkillTreeWidget::OnClickItem() {
    auto* clicked = Selectable::Current ? Selectable::Current->GetNode()->Get<SkillTreeItem>() : nullptr;
    if (clicked) OnSelectSkill(clicked->Skill);
}

void SkillTreeWidget::OnSelectSkill(SkillNode* node) {
    _selected = nullptr;
    for (const auto& item : _skillNodes) {
        // Works as a toggle: choosing the selected level again clears it and raises the event with
        // null. Callers that want to keep a selection have to check first.
        const bool select = node && item->Skill == node && !item->IsSelected();
        item->SetSelected(select);
        if (select) _selected = item;
    }
    _checkScollTo = true;
    if (_selected) _scrollToNode = _selected.Get();
    SkillSelected.Raise(_selected ? _selected->Skill : nullptr);
}

void SkillTreeWidget::UpdateScrollMovement() {
    const float viewHeight = ViewSize().y;
    const float contentHeight = _contentsPadding + _nodeCount.y * _nodesSize.y;
    // Rounds against vertical scrolling, so a fraction of a pixel doesn't enable it: a view of
    // 499.6 and content of 500.4 both become 500, and the tree only moves sideways.
    ScrollView().MovementType = std::ceil(viewHeight) < std::floor(contentHeight) ? UIScrollView::Movement::Unrestricted
                                                                                  : UIScrollView::Movement::Horizontal;
}

void SkillTreeWidget::OnLateUpdate() {
    if (!_isShow) return;
    const float offset = CurrentOffset();
    const bool moved = offset != _scrollOffset;
    if (moved) {
        _scrollOffset = offset;
        // Moving the panel left and its clip right by the same amount keeps the window in place
        // while the bands slide beneath it.
        _depthPanel->GetNode()->SetLocalPosition(_baseDepthPos - Vector3(offset, 0, 0));
        _depthPanel->SetClipOffset(_baseDepthOffset + Vector2(offset, 0));
        if (offset < 0 && _depthList.Count() > 0) _depthList[0]->BgOffset(offset);
        if (!_isGaugeAnimation) SyncGauge(_gaugeWidth);
    }
    const bool scrolled = _checkScollTo;
    if (_checkScollTo) {
        // A request is served once and then cleared, so the player can scroll away afterwards.
        ScrollToNode(_scrollToNode.Get());
        _checkScollTo = false;
        _scrollToNode = nullptr;
    }
    if (scrolled || moved) UpdateHintArrows();
}

void SkillTreeWidget::ScrollToNode(SkillTreeItem* item) {
    UIPanel& panel = Panel();
    const Vector3 position = panel.GetNode()->LocalPosition();
    const float vertical = position.y;
    const float viewHeight = ViewSize().y;
    if (!item) {
        Reposition(false, true);
        const float contentHeight = _contentsPadding + _nodeCount.y * _nodesSize.y;
        // Pulls the tree back if empty space shows below it. With a view of 500, content of 800
        // and a scroll of 400, the lower edge is 100 too far, so the spring goes to 300.
        if (vertical > 0 && viewHeight + vertical > contentHeight) {
            ScrollView().Press(false);
            PanelSpring::Begin(panel.GetNode(), position - Vector3(0, viewHeight + vertical - contentHeight, 0),
                               SpringStrength);
        }
        return;
    }
    MoveToVisibleArea(item->Depth, false);
    const auto* itemWidget = item->Widget();
    // From the content's top edge, downwards negative.
    const float top =
        item->GetNode()->LocalPosition().y + (itemWidget ? itemWidget->LocalBox().Max.y : 0) - _viewTopLeft.y;
    const float itemHeight = itemWidget ? static_cast<float>(itemWidget->Height()) : 0;
    // Moves just far enough to show the whole item with the padding kept. With padding 20, top
    // -100 and a scroll of 150, the target is 80, which leaves the item 20 below the view's upper
    // edge. An item already in view needs no move.
    float target = vertical;
    if (_contentsPadding + vertical > -top)
        target = vertical - (top + _contentsPadding + vertical);
    else if (vertical + viewHeight - _contentsPadding < itemHeight - top)
        target = vertical - (vertical + viewHeight - _contentsPadding - (itemHeight - top));
    if (target == vertical) return;
    auto* spring = panel.GetNode()->Get<PanelSpring>();
    // A sideways move may have just started on the same panel. Its goal is kept, as the new spring
    // would otherwise stop it half-way.
    const float x = spring && spring->IsEnabled() ? spring->Target.x : position.x;
    PanelSpring::Begin(panel.GetNode(), {x, target, position.z}, SpringStrength);
}

void SkillTreeWidget::UpdateHintArrows() {
    const float vertical = Panel().GetNode()->LocalPosition().y;
    const float contentHeight = _contentsPadding + _nodeCount.y * _nodesSize.y;
    // The half row of slack hides the arrow shortly before the end. With padding 20, a view of
    // 500, rows of 100 and content of 720, it goes at a scroll of 150.
    const bool below = _contentsPadding + ViewSize().y + vertical < contentHeight - _nodesSize.y / 2.f;
    const bool right = CurrentOffset() < MaxOffset() - _nodesSize.x / 2.f;
    const auto fade = [](UIWidget* arrow, bool& state, bool wanted) {
        // The remembered state keeps a fade from being started again on every scrolled frame.
        if (!arrow || state == wanted) return;
        state = wanted;
        TweenAlpha::Begin(arrow->GetNode(), HintSeconds, wanted ? 1.f : 0.f);
    };
    fade(_moreVScrollArrow.Get(), _isVisibleVScrollArrow, below);
    fade(_moreHScrollArrow.Get(), _isVisibleHScrollArrow, right);
}

} // namespace Tarvish
