// The rect that draws the widgets under it, batched into few draw calls, and that may clip them.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Bounds.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

class Texture;
class UIDrawCall;
class UIWidget;

/// ConstrainButDontClip gives a panel a rectangle of its own, to anchor and to scroll within, without clipping.
ENUM(Clipping, None, TextureMask, SoftClip = 3, ConstrainButDontClip);
/// Automatic follows the panels before; StartAt counts up from the panel's own number; Explicit uses only that.
ENUM(PanelRenderQueue, Automatic, StartAt, Explicit);

class UIPanel : public UIRect {
    COMPONENT(UIPanel, UIRect)

public:
    static constexpr int FirstRenderQueue = 3000;

    static inline Event<UIPanel&> OnPanelAdded;
    static inline Event<UIPanel&> OnPanelRemoved;
    /// Raised when every panel has made its draw calls ready for the frame.
    static inline Event<> FrameReady;

    Event<> OnDrawcallListUpdated;
    /// Raised after a frame in which some widget's geometry changed.
    Event<> OnGeometryUpdated;
    /// Raised after a frame in which widgets joined or left.
    Event<> OnWidgetsChanged;
    /// Raised when the clip offset or the base clip region changes.
    Event<UIPanel&> OnClipMove;
    Event<> OnClipRegionChanged;

    /// For lit shaders.
    bool GenerateNormals = false;
    /// The widgets never move within the panel, so that need not be checked.
    bool WidgetsAreStatic = false;
    /// False: while one of its scroll views is dragged, every widget counts as inside its region, so that none has to
    /// be found again as the content moves under the finger.
    bool CullWhileDragging = true;
    /// Each draw call of the default shader holds widgets of one texture: a widget joins the last call of its texture
    /// that it shares no pixel with any call after, and is drawn before them, which leaves the picture as it was. For
    /// panels redrawn frame after frame over much of the screen (the plates and bubbles over a crowd), where each
    /// pixel of a call reads every texture that the call holds.
    bool BatchesByTexture = false;
    /// Its widgets stand over figures in the world and move with them and the camera (the plates and bubbles): its
    /// draws are taken as changing from their first frame, rather than kept in the interface's picture until they
    /// have changed in a few frames in a row, each of which would draw that picture again.
    bool FollowsTheWorld = false;
    /// Constraining keeps content clear of a soft edge.
    bool SoftBorderPadding = true;
    PanelRenderQueue RenderQueue = PanelRenderQueue::Automatic;
    int StartingRenderQueue = FirstRenderQueue;
    int SortingOrder = 0;
    /// The alpha mask of TextureMask clipping.
    std::shared_ptr<Texture> ClipTexture;

    UIPanel();
    ~UIPanel() override;

    /// The enabled panels, in drawing order.
    static const std::vector<UIPanel*>& List();
    static int NextUnusedDepth();
    /// The nearest panel on or above the node; when there is none, an interface can be made around the node.
    static UIPanel* Find(Node* node, bool createIfMissing = false);
    /// Lays out, fills and batches every widget now. It runs by itself before each frame is drawn.
    static void UpdateAll();

    /// A panel that was given no depth has its parent panel's; equal depths are drawn in the order of the hierarchy.
    int GetDepth() const;
    void SetDepth(int depth);
    bool HasOwnDepth() const { return _depth.has_value(); }
    UIPanel* ParentPanel() const;
    void ParentHasChanged() override;

    float GetAlpha() const final { return _alpha; }
    void SetAlpha(float alpha) override;

    Clipping GetClipping() const { return _clipping; }
    void SetClipping(Clipping clipping);
    bool HasClipping() const { return _clipping == Clipping::TextureMask || _clipping == Clipping::SoftClip; }
    /// How many panels clip, from this one up.
    int ClipCount() const;
    /// Centre (x, y) and size (z, w) of the region before scrolling.
    Vector4 GetBaseClipRegion() const;
    void SetBaseClipRegion(const Vector4& region);
    /// The same with the clip offset.
    Vector4 FinalClipRegion() const;
    Vector2 GetClipOffset() const { return _clipOffset; }
    void SetClipOffset(Vector2 offset);
    /// Moves the node by the offset and the clip offset the other way, so that the region stays put.
    void ScrollBy(Vector3 offset);
    Vector2 GetClipSoftness() const { return _clipSoftness; }
    void SetClipSoftness(Vector2 softness) { _clipSoftness = softness; }
    /// The softness that content is kept clear of: none unless the edge is soft.
    Vector2 SoftEdge() const { return _clipping == Clipping::SoftClip ? _clipSoftness : Vector2(0); }

    /// The clip region; a panel without one is as large as the camera's view.
    Box2 LocalBox() const override;
    Vector2 GetViewSize() const { return GetSize(); }
    /// Here x and y are the region's centre.
    void SetRect(float x, float y, float width, float height) override;
    RectPlacement GetPlacement() const override;
    void SetPlacement(const RectPlacement& placement) override;
    /// The point that the clip rectangle hangs from the node by.
    Pivot PivotOfRegion() const;
    bool CanBeAnchored() const override { return _clipping != Clipping::None; }

    /// Whether the point survives this panel's clipping and that of the panels above.
    bool IsVisible(const Vector3& worldPosition) const;
    bool IsVisible(const UIWidget& widget) const;
    /// Whether the widget is drawn by this panel or clipped by it.
    bool Affects(const UIWidget& widget) const;

    /// The offset that brings that rectangle of the panel's space into its region.
    virtual Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max) const;
    /// Moves the node, at once or on a spring, until those bounds lie in the region; true when it has to move.
    bool ConstrainTargetToBounds(Node& target, const Bounds& bounds, bool immediate);
    bool ConstrainTargetToBounds(Node& target, bool immediate);

    /// In drawing order as of the last frame; an entry is null when its widget has left since.
    const std::vector<UIWidget*>& Widgets() const { return _widgets; }
    const std::vector<std::unique_ptr<UIDrawCall>>& DrawCalls() const { return _drawCalls; }
    /// Where the draw calls stand: the node's place, on a screen pixel.
    Vector3 DrawPosition() const;
    /// Orders the widgets again before the next frame.
    void SortWidgets() { _sortWidgets = true; }
    void RebuildAllDrawCalls();
    void Refresh();
    /// What the panels from this one up leave visible, in this one's space; nothing when none of them clips.
    std::optional<Box2> CumulativeClip() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAnchor(const AnchorPlaces& places) override;
    Box2 BoxForChildren() const override;

private:
    friend class UIWidget;

    static void InstallFrameStep();
    static void LayOutAll();
    static void PresentAll();

    void AddWidget(UIWidget& widget);
    void RemoveWidget(UIWidget& widget);
    void UpdateLayer();
    void UpdateWidgets(unsigned pass);
    bool IsBeingDragged() const;
    void FillDrawCalls();
    void DropDrawCalls();

    float _alpha = 1;
    std::optional<int> _depth;
    Clipping _clipping = Clipping::None;
    Vector4 _clipRange{0, 0, 300, 200};
    Vector2 _clipSoftness{4, 4};
    Vector2 _clipOffset{};

    std::vector<UIWidget*> _widgets;
    std::vector<std::unique_ptr<UIDrawCall>> _drawCalls;
    mutable Ref<UIPanel> _parentPanel;
    mutable bool _parentPanelFound = false;
    int _layer = -1;
    bool _sortWidgets = false;
    bool _rebuild = false;
};

} // namespace Tarvish
