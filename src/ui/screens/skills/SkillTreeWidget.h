// The tree of one skill group: every level of every skill on a grid, left to right by the category level it needs,
// under one band a category level with a gauge of how far the player's category level reaches, joined by arrows
// from each level to those that follow from it. The player selects a level in it; it scrolls to what it is asked.
#pragma once

#include "core/maths/Point2.h"
#include "engine/base/Event.h"
#include "engine/scene/Routine.h"
#include "logic/skills/SkillTree.h"
#include "ui/framework/controls/scrolling/EmptyBoxScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/effects/sprites/CustomFillSprite.h"
#include "ui/toolkit/ListObjectPool.h"

#include <stack>
#include <vector>

namespace Tarvish {

// Declared by name only, which is enough for members that reach these types through Link or Ref; a
// source file that uses their members needs the full headers.
class AnimationWidget;
class SkillLearningTag;
class TweenerPlayer;
class UILabel;
class UIPanel;
class UISprite;
class UISpriteLabel;

/// One level of one skill in the tree.
class SkillTreeItem : public SelectableWidget {
    COMPONENT(SkillTreeItem, SelectableWidget)

public:
    // Each colour starts white and keeps that value if nothing sets it. The members are named
    // twice, here and in FIELDS, so a new colour has to be added in both places to be handled like
    // the rest.
    struct ColorSetStruct {
        Color Inner = Colors::White;
        Color Border = Colors::White;
        Color Icon = Colors::White;
        Color Sp = Colors::White;
        Color SpBg = Colors::White;
        Color Name = Colors::White;
        FIELDS(Inner, Border, Icon, Sp, SpBg, Name)
    };
    struct Option {
        ColorSetStruct Learned, Learnable, LearnableAnimation, NotEnoughSp, NotEnoughLv, NoHaveParent;
        FIELDS(Learned, Learnable, LearnableAnimation, NotEnoughSp, NotEnoughLv, NoHaveParent)
    };

    // Null before a node is given. As a raw pointer it does not keep the node alive, so the node
    // has to outlast its use here.
    Logic::Skill::Node* Skill = nullptr;
    int Depth = 0;

    void Set(Logic::Skill::Node* node);
    void UpdateData();
    const ColorSetStruct& ColorsOf(Logic::Skill::State state) const;

protected:
    void OnInit() override;
    // This State is the control's own; the state of the skill is a different type, written out as
    // Logic::Skill::State throughout this class.
    void OnRefresh(State state) override;

private:
    // The two colours and the two flags stand side by side with equal types, so swapped arguments
    // still compile.
    void Paint(UIWidget& part, Color color, Color animation, bool animate, bool always);

    Link<UISpriteLabel> _nameLabel;
    Link<UISprite> _iconSprite;
    Link<SkillLearningTag> _skillLearningTag;
    Link<UILabel> _spLabel;
    Link<UIWidget> _spLabelBg;
    // A scene node, unlike Skill above, which is a Logic::Skill::Node.
    Link<Node> _selectorObject;
    Link<UIWidget> _inner;
    Link<UIWidget> _border;
    Ref<TweenerPlayer> _learnedEffect;
    float _animationPeriod = 0.8f;
    Option _option;
    Logic::Skill::State _prevState = Logic::Skill::State::None;
};

/// The header band of one category level over its columns.
class SkillTreeDepthNode : public Component {
    COMPONENT(SkillTreeDepthNode, Component)

public:
    int Lv = 0;

    void Set(int level, int width);
    void BgOffset(float offset);
    void BackgroundEnable(bool on);
    UIWidget& Widget();

private:
    Link<UISprite> _background;
    Link<UILabel> _label;
    Ref<UIWidget> _widget;
};

/// The arrows between the levels, drawn as quads of one widget.
class SkillTreeDirectionSprite : public CustomFillSprite {
    COMPONENT(SkillTreeDirectionSprite, CustomFillSprite)

public:
    // Inside this class the plain name Node means this struct and hides the scene's Tarvish::Node;
    // the skill's node has to be written Logic::Skill::Node.
    struct Node {
        int Depth = 0;
        int Row = 0;
        Logic::Skill::Node* Skill = nullptr;
        // The links are ints, not pointers, so they do not dangle when _nodes grows and moves its
        // elements. A link that has not been set is -1, which must not be used as an index.
        int Parent = -1;
        int Sibling = -1;
        int Child = -1;
    };

    void Clear();
    void Add(Point2 begin, Point2 end, Logic::Skill::Node* node);
    void Draw(Vector2 basePosition, Point2 nodeSize);
    // Refers to the live list: pointers to its elements can dangle once the list changes.
    const std::vector<Node>& Nodes() const { return _nodes; }
    /// How many quads the last fill drew, and in which colours; what a test reads.
    std::vector<Color> DrawnColors;

protected:
    void OnFill(UIGeometry::Arguments& arguments) override;

private:
    void Line(UIGeometry::Arguments& arguments, Vector2 at, Vector2 size, Vector2 pivot, Color color);
    void Arrow(UIGeometry::Arguments& arguments, Vector2 tip, Color color);
    void FillNode(UIGeometry::Arguments& arguments, const Node& parent);
    // Takes a float so that points between columns can be asked for: with a base x of 10 and a
    // node width of 100, column 1.5 gives 160.
    float X(float column) const { return _basePosition.x + _nodeSize.x * column; }
    // Rows are subtracted because they count downwards while y grows upwards: with a base y of 0
    // and a node height of 120, row 2 lies at -240.
    float Y(float row) const { return _basePosition.y - _nodeSize.y * row; }

    std::string _arrowSprite;
    std::string _lineSprite;
    float _beginMargin = 0.35f;
    float _endMargin = 0.35f;
    float _splitPosition = 0.5f;
    float _lineSize = 4;
    Vector2 _arrowSize{12, 14};
    Color _emphasisColor = Colors::White;
    Color _normalColor = Colors::White;

    // Separate from the sprite names above, and null until resolved; neither pointer owns its
    // data.
    const UISpriteData* _arrow = nullptr;
    const UISpriteData* _line = nullptr;
    std::vector<Node> _nodes;
    std::stack<int> _stack;
    // X and Y read these two. With the default zero _nodeSize each cell falls on the base
    // position, so both have to be set before coordinates are worked out.
    Vector2 _basePosition{};
    Point2 _nodeSize{};
};

// Shows one grid through three parts that have to agree on cell positions: pooled items for the
// levels, pooled bands for the headers and a single sprite for the arrows.
class SkillTreeWidget : public EmptyBoxScrollView {
    COMPONENT(SkillTreeWidget, EmptyBoxScrollView)

public:
    struct LayoutOption {
        float VerticalDistance = 120;
        int GaugeHeadSize = 0;
        int GaugeAnimationSpeed = 600;
        FIELDS(VerticalDistance, GaugeHeadSize, GaugeAnimationSpeed)
    };

    Event<Logic::Skill::Node*> SkillSelected;

    void Set(const std::vector<Logic::Skill::Bundle*>& bundles);
    void Hide();
    void UpdateData();
    // Needs all three parts of the key, as FindSkill and ScrollTo do, because each level of a
    // skill has its own item. The views own no text, so an implementation that keeps them past the
    // call has to copy them.
    void SelectSkill(std::string_view bundleId, std::string_view subId, int level);
    SkillTreeItem* FindSkill(std::string_view bundleId, std::string_view subId, int level) const;
    void ScrollTo(std::string_view bundleId, std::string_view subId, int level);
    void UpdateScrollMovement();
    // A click on the tree itself takes the same path as a selection, with null for no skill, so
    // OnSelectSkill has to accept null.
    void OnClick() { OnSelectSkill(nullptr); }

    // Gives the base class the columns alone: a grid 12 wide and 5 high answers 12. NodeCount
    // gives both directions.
    int GetNodeCount() override { return _nodeCount.x; }
    Point2 NodeCount() const { return _nodeCount; }
    const ListObjectPool<SkillTreeItem>& Items() const { return _skillNodes; }
    const ListObjectPool<SkillTreeDepthNode>& Bands() const { return _depthList; }
    // Dereferences the link without a test, so it may be called only once the sprite is bound.
    SkillTreeDirectionSprite& Directions() const { return *_directionSprite; }
    int GaugeWidth() const { return _gaugeWidth; }
    bool IsShown() const { return _isShow; }
    /// The cell of an item.
    Point2 CellOf(const SkillTreeItem& item) const;

protected:
    // The horizontal extent only, matching the columns that GetNodeCount reports.
    float Size() override { return static_cast<float>(_nodesSize.x); }
    float OnUpdateLayout(bool instant) override;
    void OnLateUpdate() override;

private:
    void Init();
    void MakeSkillTree(const std::vector<Logic::Skill::Bundle*>& bundles);
    void LayOutBands();
    Routine GaugeAnimation();
    void SyncGauge(int length);
    void OnSelectSkill(Logic::Skill::Node* node);
    void OnClickItem();
    void ScrollToNode(SkillTreeItem* item);
    void UpdateHintArrows();
    void PlaceItem(SkillTreeItem& item, Point2 cell);

    Link<Tarvish::Node> _mainContainer;
    Link<Tarvish::Node> _noSelect;
    ListObjectPool<SkillTreeDepthNode> _depthList;
    Link<UIPanel> _depthPanel;
    Link<UIWidget> _gaugeUpper;
    ListObjectPool<SkillTreeItem> _skillNodes;
    Link<SkillTreeDirectionSprite> _directionSprite;
    Ref<UIWidget> _moreVScrollArrow;
    Ref<UIWidget> _moreHScrollArrow;
    LayoutOption _option;

    float _scrollOffset = -1;
    Vector3 _templatePos{};
    Vector3 _baseIconPos{};
    Vector2 _viewTopLeft{};
    Vector2 _depthTopLeft{};
    float _contentsPadding = 0;
    Vector3 _baseDepthPos{};
    Vector2 _baseDepthOffset{};
    Vector3 _baseGaugePos{};
    int _gaugeWidth = 0;
    bool _isGaugeAnimation = false;
    // Refers to an item, not to a skill: Set can give the same item another node, so this alone
    // does not identify what was selected.
    Ref<SkillTreeItem> _selected;
    Shared::Skill::Category _category = Shared::Skill::Category::Invalid;
    bool _isShow = false;
    bool _checkScollTo = false;
    Ref<SkillTreeItem> _scrollToNode;
    bool _isVisibleVScrollArrow = false;
    bool _isVisibleHScrollArrow = false;
    // Not to be confused with _nodeCount: this is the extent that Size reports, the other a number
    // of cells.
    Point2 _nodesSize{};
    Point2 _nodeCount{};
    RoutineHandle _gaugeAnimation;
    bool _isInit = false;
};

} // namespace Tarvish
