// A rectangle that a panel draws: colour, pivot, size and depth. By itself it draws nothing and serves for layout.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "ui/toolkit/widgets/Pivot.h"
#include "ui/toolkit/widgets/UIGeometry.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <memory>
#include <optional>

namespace Tarvish {

class Material;
class Shader;
class Texture;
class UIDrawCall;
class UIPanel;

ENUM(AspectRatioSource, Free, BasedOnWidth, BasedOnHeight);

class UIWidget : public UIRect {
    COMPONENT(UIWidget, UIRect)

public:
    using Pivot = Tarvish::Pivot;
    using OnPostFillCallback = Callback<void(UIWidget& widget, int bufferOffset, UIGeometry::Arguments& arguments)>;

    static constexpr int SmallestSize = 2;

    /// Raised before the frame is drawn when the widget has moved or changed its size.
    Event<> OnChange;
    /// Called at the end of each fill, with the vertex at which the widget's main geometry begins.
    OnPostFillCallback OnPostFill;
    /// Called every frame with the material that draws the widget.
    Callback<void(Material&)> OnRender;
    /// Narrows the area in which the pointer hits the widget; it is given a world position.
    Callback<bool(Vector3)> HitCheck;
    /// Thins what the widget itself draws. Unlike the colour's alpha, it is not passed on to the children.
    float Opacity = 1;
    /// The widget is not drawn while off the screen, even when nothing clips it.
    bool HideIfOffScreen = false;
    AspectRatioSource KeepAspectRatio = AspectRatioSource::Free;
    /// Width by height.
    float AspectRatio = 1;
    /// When false, Geometry is written from outside, followed by MarkAsChanged.
    bool FillGeometry = true;
    UIGeometry Geometry;

    int Width() const { return Dimensions().x; }
    int Height() const { return Dimensions().y; }
    /// These two move the anchors of a stretched widget along, so that the new size lasts.
    void SetWidth(int width) { Resize(0, width); }
    void SetHeight(int height) { Resize(1, height); }
    void SetDimensions(int width, int height);
    void SetRect(float x, float y, float width, float height) override;
    RectPlacement GetPlacement() const override;
    void SetPlacement(const RectPlacement& placement) override;
    virtual int MinWidth() const { return SmallestSize; }
    virtual int MinHeight() const { return SmallestSize; }
    /// Left, bottom, right, top.
    virtual Vector4 Border() const { return {}; }
    virtual void MakePixelPerfect();

    Box2 LocalBox() const override;
    Vector2 LocalSize() const { return Dimensions(); }
    Vector3 LocalCenter() const { return {LocalBox().Center(), 0}; }
    Vector3 WorldCenter() const;
    Bounds CalculateBounds() const;
    Bounds CalculateBounds(const Node* relativeTo) const;

    Pivot GetPivot() const { return _pivot; }
    /// Moves the node so that the rectangle stays where it is.
    void SetPivot(Pivot pivot);
    /// Leaves the node where it is.
    void SetRawPivot(Pivot pivot);
    Vector2 PivotOffset() const { return PivotOffsetOf(_pivot); }
    /// From the rectangle's centre to the pivot.
    Vector2 PivotOffsetSize() const { return -LocalBox().Center(); }

    /// The drawn part of the rectangle as fractions (x0, y0, x1, y1).
    Vector4 GetDrawRegion() const { return _drawRegion; }
    void SetDrawRegion(const Vector4& region);
    virtual Box2 DrawingDimensions() const;

    const Color& GetColor() const { return _color; }
    virtual void SetColor(const Color& color);
    float GetAlpha() const final { return _color.a; }
    void SetAlpha(float alpha) override;
    /// The alpha that the widget is filled with: its own, times everything above it, as of the last frame drawn.
    float FinalAlpha() const { return _filledAlpha; }

    /// The order within the panel. A widget that was given no depth has its parent's, and equal depths are drawn in
    /// the order of the hierarchy. A child with a lower depth than such a parent is drawn just behind it.
    int GetDepth() const;
    virtual void SetDepth(int depth);
    bool HasOwnDepth() const { return _depth.has_value(); }
    int RaycastDepth();
    /// Its place among the widgets of its panel, as of the last frame drawn.
    std::size_t DrawOrder() const { return _indexInPanel; }

    /// Null draws the texture with GetShader.
    virtual std::shared_ptr<Material> GetMaterial() const { return nullptr; }
    virtual std::shared_ptr<Texture> GetMainTexture() const;
    /// Null is the material's shader, or else the default one.
    virtual std::shared_ptr<Shader> GetShader() const { return nullptr; }
    /// The widget is drawn with a copy of its material: call this after changing the material's values.
    void MaterialChanged();

    /// The panel that draws the widget, once it has joined one.
    UIPanel* Panel() const;
    UIDrawCall* DrawCall() const { return _drawCall; }
    /// A panel that draws the widget instead of the nearest one above it.
    UIPanel* GetDrawPanel() const;
    void SetDrawPanel(UIPanel* panel);
    /// Joins its panel now rather than before the next frame is drawn.
    UIPanel* CreatePanel();
    /// Leaves its panel; an enabled widget joins one again before the next frame is drawn.
    void RemoveFromPanel();
    void ParentHasChanged() override;

    /// Whether it was neither faded out nor clipped away when the last frame was drawn.
    bool IsVisible() const;
    bool HasVertices() const { return Geometry.HasVertices(); }
    void Invalidate(bool includeChildren) override;
    virtual void MarkAsChanged() { _changed = true; }
    void MarkAsMoved() { _movedEvent = true; }
    /// Subscribes to OnChange, and calls back at once when the widget has started.
    void AddOnChange(const Owner* owner, std::function<void()> callback);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnchor(const AnchorPlaces& places) override;

    /// Appends the widget's quads, coloured with FinalAlpha, and ends with FinishFill.
    virtual void OnFill(UIGeometry::Arguments& /*arguments*/) {}
    void FinishFill(int bufferOffset, UIGeometry::Arguments& arguments);
    virtual void OnSizeChanged() {}
    virtual void OnPivotChanged() {}
    /// Runs before the size is next read or the widget drawn, once RequestLayout was called.
    virtual void OnLayout() {}
    void RequestLayout() {
        _layoutPending = _changed = true;
        OutdateLayouts();
    }
    /// Has the panel call OnLayout when the clock reaches that time; 0 cancels.
    void RequestLayoutAt(double time) { _layoutTime = time; }
    /// Asks only for a new fill, where MarkAsChanged may mean more to a subclass.
    void RequestFill() { _changed = true; }

private:
    friend class UIDrawCall;
    friend class UIPanel;
    friend class WidgetOrder;

    static void PlaceWaitingWidgets();

    glm::ivec2 Dimensions() const;
    void Resize(int axis, int length);
    void StoreSize(glm::ivec2 size);
    void LeavePanel();
    bool UpdateLayoutStep();
    bool UpdateTransform(float pixelDensity);
    bool UpdateGeometry(unsigned pass);
    void Refill();

    Color _color = Colors::White;
    Pivot _pivot = Pivot::Center;
    int _width = 100;
    int _height = 100;
    std::optional<int> _depth;
    Vector4 _drawRegion{0, 0, 1, 1};
    Ref<UIPanel> _drawPanel;

    // The panel and the draw call clear these two when they let the widget go.
    UIPanel* _panel = nullptr;
    UIDrawCall* _drawCall = nullptr;
    std::size_t _indexInPanel = 0;
    bool _changed = true;
    bool _layoutPending = true;
    bool _movedEvent = true;
    bool _resized = true;
    bool _insideClip = true;
    bool _hadRenderCallback = false;
    double _layoutTime = 0;
    float _filledAlpha = 0;
    std::uint32_t _announcedTransform = 0;
    std::uint32_t _placedTransform = 0;
    Box2 _boxInPanel;
    Matrix4 _localToPanel{1};
};

} // namespace Tarvish
