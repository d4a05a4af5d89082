/*
 * Lays out a row of item icons cloned from a hidden template and animates it with the gauge's
 * timer. Items are collected first, then Set places them and records each icon's resting position;
 * DrawGauge works every frame's position out from that record, so the movement can't drift. The
 * clones are reused by later calls of Set until OnRunEnd destroys them, while the item list stays
 * until ClearItems.
 */
#include "ui/screens/crafting/ItemWindowProgressGauge.h"

#include "logic/items/ItemData.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ItemWindowProgressGauge, _nameLabel, _itemIcon, _ellipsis);

namespace {

constexpr float InfoSeconds = 5;
constexpr Vector2 InfoOffset{0, -20};
/// Room for the title and the row's own margins.
constexpr float ExtraHeight = 60;

void Show(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

} // namespace

// Appends to what is already held, so a new craft's list needs ClearItems first.
void ItemWindowProgressGauge::AddItems(const std::vector<std::shared_ptr<ItemData>>& items) {
    for (const auto& item : items) _items.push_back(item);
}

ItemWindowProgressGauge::IconItemPair ItemWindowProgressGauge::Make() {
    Node* copy = _itemIcon->GetNode()->Clone(_itemIcon->GetNode()->Parent());
    IconItemPair pair{.Icon = Ref(copy->Get<ItemIconTex>()), .Transform = Ref(copy)};
    // Upper and Plus are optional in the template; their references stay empty without them, and
    // users test before use.
    if (Node* upper = copy->Find("Upper")) pair.Upper = Ref(upper->Get<UISprite>());
    if (Node* plus = copy->Find("Plus")) pair.Plus = Ref(plus->Get<UISprite>());
    PointerEvents::Get(copy)->Pressed.Add(this, &ItemWindowProgressGauge::OnItemIconTouch);
    return pair;
}

// Grows the list up to the index. Growth can move the entries, so don't keep a returned reference
// across a call with a higher index.
ItemWindowProgressGauge::IconItemPair& ItemWindowProgressGauge::Get(int index) {
    while (static_cast<int>(_itemIconList.size()) <= index) _itemIconList.push_back(Make());
    return _itemIconList[index];
}

void ItemWindowProgressGauge::ShowItem(IconItemPair& pair, std::shared_ptr<const ItemData> item, Vector3 position) {
    pair.Item = std::move(item);
    pair.Position = position;
    pair.Transform->SetLocalPosition(position);
    pair.Transform->SetActive(true);
    if (pair.Plus) Show(pair.Plus->GetNode(), false);
    if (pair.Item)
        pair.Icon->SetIcon(*pair.Item);
    else
        pair.Icon->SetIcon(std::string("icon_question"));
}

void ItemWindowProgressGauge::Set(const std::string& title) {
    if (_items.empty()) return;
    _nameLabel->SetText(title);
    const int total = static_cast<int>(_items.size());
    const int shown = std::min(MaxItemCount, total);
    const Vector3 home = _itemIcon->GetNode()->LocalPosition();
    // Centres the row on the template: five icons start 4 * 130 / 2 = 260 to its left, a single
    // one exactly on it.
    const Vector3 first = home - Vector3{static_cast<float>(shown - 1) * IconWidth / 2, 0, 0};
    for (auto& pair : _itemIconList) Show(pair.Transform, false);
    Show(_ellipsis->GetNode(), false);
    for (int slot = 0; slot < shown; ++slot) {
        const Vector3 position = first + Vector3{IconWidth * static_cast<float>(slot), 0, 0};
        // With 8 items, slots 0 to 2 show items 0 to 2, slot 3 the ellipsis and slot 4 item 7.
        // Exactly 5 items fill the slots without an ellipsis.
        if (total > MaxItemCount && slot == shown - 2) {
            _ellipsis->GetNode()->SetLocalPosition(position);
            Show(_ellipsis->GetNode(), true);
            _ellipsis->SetAlpha(1);
            continue;
        }
        const bool last = total > MaxItemCount && slot == shown - 1;
        // ShowItem hides the icon's own plus; the next slot's turn switches it back on, so the
        // last icon ends without one.
        ShowItem(Get(slot), _items[last ? total - 1 : slot], position);
        // Between neighbouring icons; none on either side of the ellipsis.
        if (slot > 0 && !last && Get(slot - 1).Plus) Show(Get(slot - 1).Plus->GetNode(), true);
    }
    const float width = std::max(static_cast<float>(_nameLabel->Width()), static_cast<float>(shown) * IconWidth);
    if (UIWidget* widget = Widget()) {
        widget->SetWidth(static_cast<int>(std::ceil(width + 2 * HMargin)));
        widget->SetHeight(static_cast<int>(_nameLabel->Height() + _itemIcon->Height() + ExtraHeight));
    }
}

bool ItemWindowProgressGauge::EllipsisShown() const {
    return _ellipsis->GetNode()->IsActiveSelf();
}

void ItemWindowProgressGauge::InitGauge() {
    Show(_itemIcon->GetNode(), false);
    Show(_ellipsis->GetNode(), false);
}

void ItemWindowProgressGauge::DrawGauge(float ratio) {
    for (auto& pair : _itemIconList)
        if (pair.Upper) pair.Upper->SetFillAmount(std::clamp(ratio, 0.0f, 1.0f));
    const auto& timer = GetTimer();
    // Without a timer, 1 lies above GatherStart and keeps the icons at rest.
    const float remaining = timer ? timer->Duration() - (Logic::Timer::Timer::Now() - timer->Since) : 1;
    const bool gathering = remaining < GatherStart;
    // The plus signs vanish at 0.5 s left, but t stays 0 until 0.4 s. At 0.2 s it is 0.5: an icon
    // resting at x -260 stands at -130, half faded, and the ellipsis, faded by the square, is down
    // to 0.25.
    const float t = gathering ? std::clamp(1 - remaining / GatherSeconds, 0.0f, 1.0f) : 0;
    for (auto& pair : _itemIconList) {
        if (!pair.Transform || !pair.Transform->IsActiveSelf()) continue;
        if (pair.Plus) pair.Plus->SetAlpha(gathering ? 0 : 1);
        const Vector3 middle{0, pair.Position.y, 0};
        pair.Transform->SetLocalPosition(pair.Position + (middle - pair.Position) * t);
        pair.Icon->SetAlpha(1 - t);
    }
    _ellipsis->SetAlpha((1 - t) * (1 - t));
}

bool ItemWindowProgressGauge::EndedGauge(float time) {
    // Taking the minimum means the alpha can only fall. The factor 2 brings it to 0 at 0.5, just
    // when the return value turns true, so it has to change along with GatherStart.
    if (UIWidget* widget = Widget())
        widget->SetAlpha(std::min(widget->GetAlpha(), std::clamp(1 - 2 * time, 0.0f, 1.0f)));
    return time > GatherStart;
}

void ItemWindowProgressGauge::OnRunEnd() {
    for (auto& pair : _itemIconList)
        if (pair.Transform) pair.Transform->Destroy();
    // The entries refer to destroyed nodes now; with the list empty, the next Set clones new ones.
    _itemIconList.clear();
}

void ItemWindowProgressGauge::OnItemIconTouch(Node* pressed, bool isPressed) {
    if (!isPressed) return;
    const auto found =
        std::ranges::find_if(_itemIconList, [&](const IconItemPair& pair) { return pair.Transform.Get() == pressed; });
    // A question mark icon has no item, so touching it opens nothing.
    if (found == _itemIconList.end() || !found->Item) return;
    auto* card = PopupGroup::Take<ItemInfoTooltip>();
    if (!card) return;
    card->Set(found->Item);
    card->Show(found->Upper ? static_cast<UIWidget*>(found->Upper.Get()) : nullptr, InfoOffset, InfoSeconds);
}

} // namespace Tarvish
