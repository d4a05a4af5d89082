/*
 * Places and sizes widgets by their pivots, converts positions between node spaces, and does small
 * jobs on tweens, labels and links. SetPosition, GetPosition and Resize all rest on
 * GetLocalPosition, which measures a pivot from the widget's own origin. The proportional sprite
 * resizers go through ScalePicture, which multiplies the picture's own size by a single factor and
 * so keeps its shape. No state is kept between calls.
 */
#include "ui/framework/utility/UIUtility.h"

#include "app/platform/Platform.h"
#include "core/text/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Scalar.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/links/UriParser.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish::UIUtility {

namespace {

void WalkAnchors(Node& node) {
    // A child may be anchored to its parent's edges, so the parent's rectangle has to be settled
    // before the walk goes down.
    if (auto* rect = node.Get<UIRect>()) rect->UpdateAnchors();
    for (int i = 0; i < node.ChildCount(); ++i) WalkAnchors(*node.Child(i));
}

/// In the interface's units, with its padding; a square without a picture.
Vector2 PictureSize(const UISprite& sprite) {
    const UISpriteData* data = sprite.GetAtlasSprite();
    // A side of zero pixels is raised to one, since the resizers divide by the result.
    return data ? glm::max(Vector2(data->FullSize()), 1.0f) * sprite.PixelSize() : Vector2(1);
}

void ScalePicture(UISprite& sprite, float scale) {
    const Vector2 size = PictureSize(sprite) * scale;
    sprite.SetDimensions(RoundToInt(size.x), RoundToInt(size.y));
}

} // namespace

void UpdateAnchors(Node* target) {
    if (target) WalkAnchors(*target);
}

void SetPosition(UIWidget& widget, Vector2 position, Vector2 pivot) {
    // The node's position is that of the widget's own pivot, so the offset from there to the
    // wanted pivot is taken off.
    const Vector2 origin = position - GetLocalPosition(widget, pivot);
    widget.GetNode()->SetLocalPosition({origin, widget.GetNode()->LocalPosition().z});
}

Vector2 GetPosition(const UIWidget& widget, Vector2 pivot) {
    // Measuring settles pending anchors, which may move the node.
    const Vector2 local = GetLocalPosition(widget, pivot);
    return Vector2(widget.GetNode()->LocalPosition()) + local;
}

Vector2 GetLocalPosition(const UIWidget& widget, Vector2 pivot) {
    // For a 100 by 40 widget whose own pivot is its centre, the pivot (0, 1) gives (-0.5, 0.5)
    // times the size, which is (-50, 20).
    return (pivot - widget.PivotOffset()) * widget.LocalSize();
}

void Resize(UIWidget& widget, glm::ivec2 size, Vector2 pivot) {
    // The pivot's offset from the node depends on the size, so its place has to be read before the
    // size changes.
    const Vector2 position = GetPosition(widget, pivot);
    widget.SetDimensions(size.x, size.y);
    SetPosition(widget, position, pivot);
}

float GetSize(Vector2 size, Vector2 direction) {
    return std::abs(glm::dot(size, direction));
}

float GetBreadth(Vector2 size, Vector2 direction) {
    // Swapping the components turns a direction along one axis into one along the other: (0, -1)
    // becomes (-1, 0), which picks the width.
    return GetSize(size, {direction.y, direction.x});
}

bool IsVisibleWidget(const UIWidget* widget) {
    if (!widget || !widget->GetNode()->IsActiveSelf()) return false;
    if (widget->GetAlpha() > 0) return true;
    // A widget at zero alpha still counts while a tween player or an alpha tween on its node is
    // enabled, so the layouts already give it room.
    if (const auto* player = widget->GetNode()->Get<TweenerPlayer>(); player && player->IsEnabled()) return true;
    const auto* fade = widget->GetNode()->Get<TweenAlpha>();
    return fade && fade->IsEnabled();
}

Vector2 PanelInnerSize(const UIPanel& panel) {
    return panel.GetSize() - (panel.SoftBorderPadding ? panel.SoftEdge() * 2.0f : Vector2(0));
}

UIWidget* SetScrollViewInvisibleBox(UIScrollView* scrollView, UIWidget* box) {
    const UIPanel* panel = scrollView ? scrollView->GetNode()->Get<UIPanel>() : nullptr;
    if (!panel) return nullptr;
    // Off during the reset below, so that a box of the old size is not among the active content at
    // that point.
    if (box) box->GetNode()->SetActive(false);
    // The view is enabled just for the reset, then returned to the state the caller had it in.
    const bool wasEnabled = scrollView->IsEnabled();
    scrollView->SetEnabled(true);
    scrollView->ResetPosition();
    scrollView->SetEnabled(wasEnabled);

    if (!box) box = TesselTools::AddChild<UIWidget>(scrollView->GetNode());
    const glm::ivec2 size = PanelInnerSize(*panel);
    box->GetNode()->SetActive(true);
    box->GetNode()->SetLocalPosition({Vector2(panel->FinalClipRegion()), 0});
    box->SetDimensions(size.x, size.y);
    box->SetDepth(0);
    return box;
}

Vector3 ToRootPosition(const Node& node) {
    // A node without a parent gives the zero vector, whatever its own position.
    return node.Parent() ? ToRootPosition(*node.Parent(), node.LocalPosition()) : Vector3();
}

Vector3 ToRootPosition(const Node& parent, Vector3 position) {
    const auto* root = parent.GetInParents<UIRoot>();
    return TransformPoint(NodeSpace::Between(parent, root ? root->GetNode() : nullptr), position);
}

bool IsWidgetContainsMousePointer(const UIWidget* widget) {
    return widget && widget->LocalBox().Contains(NodeSpace::FromScreen(*widget->GetNode(), Input::MousePosition()));
}

Vector2 MouseBeside(const Node& node) {
    // A node without a parent measures the mouse in its own space instead.
    return NodeSpace::FromScreen(node.Parent() ? *node.Parent() : node, Input::MousePosition());
}

UIWidget* GetChildSprite(UILabel* label, std::string_view key) {
    // Null and labels of any other class both come out of the cast as null, and so give no widget.
    const auto* rich = dynamic_cast<UISpriteLabel*>(label);
    return rich ? rich->GetChildWidget(key) : nullptr;
}

UIWidget* GetChildSprite(UILabel* label, int index) {
    const auto* rich = dynamic_cast<UISpriteLabel*>(label);
    return rich ? rich->GetChildWidget(index) : nullptr;
}

void ResizeToSquare(UISprite& sprite) {
    ResizeToSquare(sprite, std::max(sprite.Width(), sprite.Height()));
}

void ResizeToSquare(UISprite& sprite, int length) {
    const Vector2 size = PictureSize(sprite);
    // A 200 by 100 picture with a length of 50 gets the factor 0.25 and becomes 50 by 25. A length
    // of 0 takes the factor 1.
    ScalePicture(sprite, length == 0 ? 1 : length / std::max(size.x, size.y));
}

void ResizeWidth(UISprite& sprite, int width) {
    ScalePicture(sprite, width / PictureSize(sprite).x);
}

float WidgetHeight(const Node* node) {
    const auto* widget = node ? node->Get<UIWidget>() : nullptr;
    return widget ? static_cast<float>(widget->Height()) : 0;
}

float WidgetWidth(const Node* node) {
    const auto* widget = node ? node->Get<UIWidget>() : nullptr;
    return widget ? static_cast<float>(widget->Width()) : 0;
}

void ResizeHeight(UISprite& sprite, int height) {
    ScalePicture(sprite, height / PictureSize(sprite).y);
}

void FitSliced(UISprite& sprite, glm::ivec2 size) {
    if (sprite.GetSpriteType() == Sprites::Type::Simple) return sprite.SetDimensions(size.x, size.y);
    // A size of 100 by 10 for a 40 by 20 picture makes the sprite 100 by 20 and scales it by 0.5
    // in height. On an axis where the wanted size is large enough, the scale is 1.
    const glm::ivec2 whole = glm::max(size, glm::ivec2(PictureSize(sprite)));
    sprite.SetDimensions(whole.x, whole.y);
    sprite.GetNode()->SetLocalScale({Vector2(size) / Vector2(whole), 1});
}

void ReplayTweens(const Node& node) {
    for (Tween* tween : node.GetAll<Tween>()) {
        // The direction is set before the reset, so the reset already finds a tween that runs
        // forwards.
        tween->PlayForward();
        tween->ResetToBeginning();
    }
}

void SyncTweener(Tween* tweener, float offset) {
    // A duration of zero has no cycle to keep in step with, and it is a divisor below.
    if (!tweener || tweener->Duration <= 0) return;
    // The clock alone decides the phase, which is why tweens of equal duration and offset agree.
    // The remainder is taken over two durations, a full trip there and back. With a duration of 2
    // and a clock at 6.5 it is 2.5, so turns is 1.25: a ping-pong tween is on its way back at
    // 0.75, and a repeating one is at 0.25.
    const auto cycle = static_cast<float>(std::fmod(Time::Now() + offset, 2.0 * tweener->Duration));
    // A negative offset can make the remainder negative; Repeat brings it back into the range from
    // 0 to 2.
    const float turns = Repeat(cycle / tweener->Duration, 2);
    const bool pingPong = tweener->Style == TweenStyle::PingPong;
    tweener->Play(!pingPong || turns <= 1);
    tweener->SetFactor(pingPong ? PingPong(turns, 1) : Repeat(turns, 1));
}

bool IsUrl(std::string_view text) {
    return Strings::StartsWithIgnoreCase(text, "http://") || Strings::StartsWithIgnoreCase(text, "https://");
}

void OpenUri(const std::string& title, const std::string& link) {
    // A screen link that arrives before the UI manager exists is dropped. The prefix is cut off
    // before the parser gets the rest.
    if (IsUrl(link))
        Platform::Instance().ShowWeb(title, link);
    else if (link.starts_with(UriParser::Prefix) && UIManager::HasInstance())
        UriParser::OpenUri(UIManager::Instance().Get(), link.substr(UriParser::Prefix.size()));
}

} // namespace Tarvish::UIUtility
