#include "ui/screens/music/MusicKeyboard.h"

#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/screens/music/MusicKeyboardItem.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/tweens/PanelSpring.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(MusicKeyboard, _whites, _blacks, _scrollView, _spaceButton, _leftScrollButton, _rightScrollButton);

namespace {

constexpr int OctaveWhites = 7;
constexpr float ScrollStrength = 8;
constexpr float EdgeSlack = 0.5f;
/// Middle C, which the piano shows in the middle of its view whenever it opens.
constexpr int MiddleC = 60;

} // namespace

void MusicKeyboard::Init(int first, int last) {
    if (!std::exchange(_built, true)) {
        _leftScrollButton->Clicked.Add(this, [this] { ScrollKeyboard(-1); });
        _rightScrollButton->Clicked.Add(this, [this] { ScrollKeyboard(1); });
        PointerEvents::Get(_spaceButton->GetNode())->Pressed.Add(this, [this](Node*, bool pressed) {
            SpacePressed.Raise(pressed);
        });
        const auto hook = [this](MusicKeyboardItem* key) { key->Pressed.Add(this, &MusicKeyboard::OnPressKey); };
        _whites.Init({this, hook});
        _blacks.Init({this, hook});
    }
    _whites.Clear();
    _blacks.Clear();
    _min = first;
    _keyboards.clear();
    _whites.BeginLoad();
    _blacks.BeginLoad();
    for (int midi = first; midi <= last; ++midi) {
        const bool white = WhiteFlag[static_cast<std::size_t>(midi % 12)];
        MusicKeyboardItem* key = white ? _whites.GetNext() : _blacks.GetNext();
        key->GetNode()->SetActive(true);
        key->Initialize(midi);
        _keyboards.push_back(key);
    }
    _whites.EndLoad();
    _blacks.EndLoad();
    // Black keys lie over the white ones.
    for (MusicKeyboardItem* key : _blacks) key->GetNode()->SetSiblingIndex(key->GetNode()->Parent()->ChildCount() - 1);
    Reposition();
}

MusicKeyboardItem* MusicKeyboard::Key(int midi) const {
    const int index = midi - _min;
    if (index < 0 || index >= static_cast<int>(_keyboards.size())) return nullptr;
    return _keyboards[static_cast<std::size_t>(index)];
}

void MusicKeyboard::SelectKey(int midi, bool select) {
    if (MusicKeyboardItem* key = Key(midi)) key->Select(select);
}

void MusicKeyboard::ResetKeyboard() {
    for (MusicKeyboardItem* key : _keyboards) {
        if (key->IsPress() || key->IsSelect()) key->ResetState();
    }
}

void MusicKeyboard::ClearSelectedKeyboard() {
    for (MusicKeyboardItem* key : _keyboards) {
        if (key->IsSelect()) key->Select(false);
    }
}

void MusicKeyboard::Reposition() {
    const UIWidget& white = *_whites.BaseObject;
    Vector3 position = white.GetNode()->LocalPosition();
    const float half = std::floor(static_cast<float>(white.Width()) / 2);
    for (std::size_t i = 0; i < _keyboards.size(); ++i) {
        Node* node = _keyboards[i]->GetNode();
        node->SetLocalPosition({position.x, node->LocalPosition().y, 0});
        const bool bothWhite = i + 1 < _keyboards.size() &&
                               WhiteFlag[static_cast<std::size_t>(_keyboards[i]->Midi() % 12)] &&
                               WhiteFlag[static_cast<std::size_t>(_keyboards[i + 1]->Midi() % 12)];
        position.x += bothWhite ? 2 * half : half;
    }
    RememberRest();
}

void MusicKeyboard::RememberRest() {
    _scrollView->InvalidateBounds();
    _scrollView->ResetPosition();
    // The view rests with middle C in its middle, or as near as the piano's ends allow; the arrows step an octave
    // from there.
    if (const MusicKeyboardItem* middle = Key(MiddleC)) {
        const UIPanel& panel = *_scrollView->Panel();
        const float halfView = panel.GetBaseClipRegion().z / 2;
        const float viewMiddle = panel.GetBaseClipRegion().x + panel.GetClipOffset().x;
        const Bounds bounds = _scrollView->GetBounds();
        const float lowest = bounds.Min.x + halfView;
        const float highest = std::max(lowest, bounds.Max.x - halfView);
        const float aim =
            std::clamp(middle->GetNode()->LocalPosition().x + middle->LocalBox().Center().x, lowest, highest);
        _scrollView->MoveRelative({viewMiddle - aim, 0, 0});
    }
    _centerPosX = _scrollView->GetNode()->LocalPosition().x;
    _restWidth = _scrollView->Panel()->GetBaseClipRegion().z;
}

void MusicKeyboard::OnEnable() {
    if (_built) RememberRest();
}

void MusicKeyboard::ScrollKeyboard(int direction) {
    const float octave = OctaveWhites * static_cast<float>(_whites.BaseObject->Width());
    const float x = _scrollView->GetNode()->LocalPosition().x;
    const float octaves = std::nearbyint((x - _centerPosX) / octave); // halves go to the even number
    float target = _centerPosX + (octaves - static_cast<float>(direction)) * octave;
    const Bounds bounds = _scrollView->GetBounds();
    // The panel's position and its clip offset add up to the same, so the view's middle lies at `origin - x`.
    const UIPanel& panel = *_scrollView->Panel();
    const float halfView = panel.GetBaseClipRegion().z / 2;
    const float origin = panel.GetBaseClipRegion().x + panel.GetClipOffset().x + x;
    const float lowest = bounds.Min.x + halfView;
    const float highest = std::max(lowest, bounds.Max.x - halfView);
    target = origin - std::clamp(origin - target, lowest, highest);
    Vector3 aim = _scrollView->GetNode()->LocalPosition();
    aim.x = target;
    PanelSpring::Begin(_scrollView->GetNode(), aim, ScrollStrength);
}

void MusicKeyboard::OnLateUpdate() {
    // The view may take its final width after the piano was laid out (the screen's insets settle a frame later):
    // a piano still at rest is centred again.
    const auto* spring = _scrollView->GetNode()->Get<PanelSpring>();
    if (_built && _scrollView->Panel()->GetBaseClipRegion().z != _restWidth &&
        _scrollView->GetNode()->LocalPosition().x == _centerPosX && !_scrollView->IsPressed() &&
        (!spring || !spring->IsEnabled()))
        RememberRest();
    // A key that the view's edge cuts is left out, and so is a black key beside a white one left out, so that the
    // piano ends on whole keys wherever it comes to rest.
    const Vector4 clip = _scrollView->Panel()->FinalClipRegion();
    const float left = clip.x - clip.z / 2 - EdgeSlack;
    const float right = clip.x + clip.z / 2 + EdgeSlack;
    _wholeKeys.resize(_keyboards.size());
    for (std::size_t i = 0; i < _keyboards.size(); ++i) {
        const float x = _keyboards[i]->GetNode()->LocalPosition().x;
        const Box2 box = _keyboards[i]->LocalBox();
        _wholeKeys[i] = x + box.Min.x >= left && x + box.Max.x <= right;
    }
    for (std::size_t i = 0; i < _keyboards.size(); ++i) {
        MusicKeyboardItem& key = *_keyboards[i];
        bool shown = _wholeKeys[i];
        if (!WhiteFlag[static_cast<std::size_t>(key.Midi() % 12)])
            shown = shown && i > 0 && _wholeKeys[i - 1] && i + 1 < _keyboards.size() && _wholeKeys[i + 1];
        if ((key.GetAlpha() > 0) != shown) key.SetAlpha(shown ? 1.f : 0.f);
    }
}

void MusicKeyboard::OnPressKey(MusicKeyboardItem& key, bool pressed) {
    if (Disable) return;
    if (pressed && key.GetAlpha() == 0) return;
    key.Press(pressed);
    KeyboardPressed.Raise(key.Midi(), pressed);
}

} // namespace Tarvish
