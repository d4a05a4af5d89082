/*
 * Draws two tiled bands that scroll together, and decides when they show and in which colour.
 * CombatEffect hears of changes in the combat mode and the battle view, and UpdateState picks the
 * colour and starts a fade. CombatStateEffect moves the bands each frame; while a timer runs it
 * also shortens their coloured layer, which uncovers the shadow layer beneath.
 */
#include "ui/screens/combat/CombatEffect.h"

#include "app/GameManager.h"
#include "logic/combat/CombatSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(CombatStateEffect, _baseSprite, _speed);
DEFINE_COMPONENT(CombatEffect, _stateEffect);

namespace {

constexpr Color FightRed{145 / 255.f, 27 / 255.f, 27 / 255.f, 1};
constexpr Color BandShadow{0, 0, 0, 100 / 255.f};

} // namespace

// Clones the template twice under a new parent. Moving the parent moves both layers, while the
// coloured one, a depth higher, can shrink on its own.
CombatStateEffect::SpriteSet CombatStateEffect::MakeSet(const char* name, bool flipped) {
    Node* parent = Node::Create(name, GetNode());
    SpriteSet set{.Parent = parent};
    set.Background = _baseSprite->GetNode()->Clone(parent)->Get<UISprite>();
    set.Base = _baseSprite->GetNode()->Clone(parent)->Get<UISprite>();
    for (UISprite* sprite : {set.Background.Get(), set.Base.Get()}) {
        sprite->GetNode()->SetLocalPosition({});
        sprite->GetNode()->SetActive(true);
        if (flipped) sprite->SetFlip(Sprites::Flip::Vertically);
    }
    set.Base->SetDepth(_baseSprite->GetDepth() + 1);
    set.Background->SetColor(BandShadow);
    return set;
}

void CombatStateEffect::OnAwake() {
    _top = MakeSet("Top", true);
    _bottom = MakeSet("Bottom", false);
    // Hidden only after both sets are cloned from it; UpdateSize still reads the tile's size from
    // it.
    _baseSprite->GetNode()->SetActive(false);
    UIManager::AddOnScreenResized(this, [this] { OnScreenResize(); });
}

void CombatStateEffect::OnEnable() {
    UpdateSize();
    ResetTimer();
}

void CombatStateEffect::SetColor(Color color) {
    _top.Base->SetColor(color);
    _bottom.Base->SetColor(color);
}

void CombatStateEffect::UpdateSize() {
    const float width = static_cast<float>(UIManager::ScreenWidth());
    const float height = static_cast<float>(UIManager::ScreenHeight());
    _tileSize = {_baseSprite->Width(), _baseSprite->Height()};
    // One tile wider than the screen, so that shifting by up to a tile uncovers no edge.
    const int bandWidth = static_cast<int>(width + _tileSize.x);
    for (SpriteSet* set : {&_top, &_bottom}) {
        set->Base->SetWidth(bandWidth);
        set->Background->SetWidth(bandWidth);
    }
    const float y = height / 2 - _tileSize.y / 2;
    // With a screen of 1000 and a tile of 100 the band is 1100 wide and its centre starts at -50:
    // it spans -600 to 500, and a full tile of scroll would make that -500 to 600.
    _top.BasePosition = {-_tileSize.x - width / 2 + bandWidth / 2.0f, y, 0};
    _bottom.BasePosition = {_top.BasePosition.x, -y, 0};
    UpdateTimer();
    UpdatePosition();
}

void CombatStateEffect::OnUpdate() {
    // The timer goes first because UpdatePosition advances _ratio after using it; this way width
    // and position share one value in a frame.
    UpdateTimer();
    UpdatePosition();
}

void CombatStateEffect::UpdatePosition() {
    for (SpriteSet* set : {&_top, &_bottom})
        set->Parent->SetLocalPosition(set->BasePosition + Vector3(_tileSize.x * _ratio, 0, 0));
    // Falling back from 1 to 0 moves the band by exactly one tile, which the repeating pattern
    // hides.
    _ratio = std::fmod(_ratio + Time::Delta() * _speed, 1.0f);
}

void CombatStateEffect::UpdateTimer() {
    if (_timerDuration <= 0) return;
    const float t = static_cast<float>((Time::Now() - _timerBegin) / _timerDuration);
    if (t <= 1) {
        const float full = static_cast<float>(_top.Background->Width()) - _tileSize.x;
        // With a band of 1100, a tile of 100, half the time gone and a ratio of 0.25, this is 500
        // + 75 = 575.
        const int width = static_cast<int>((1 - t) * full + _tileSize.x * (1 - _ratio));
        _top.Base->SetWidth(width);
        _bottom.Base->SetWidth(width);
        return;
    }
    // Only the shadow is left after this, until ResetTimer enables the coloured layer again.
    _top.Base->SetEnabled(false);
    _bottom.Base->SetEnabled(false);
    _timerDuration = 0;
}

void CombatStateEffect::ResetTimer() {
    _timerDuration = 0;
    for (SpriteSet* set : {&_top, &_bottom}) {
        set->Base->GetNode()->SetLocalPosition({});
        // The background keeps the full width that UpdateSize gave it, which is why OnEnable calls
        // UpdateSize before this.
        set->Base->SetWidth(_top.Background->Width());
        set->Base->SetEnabled(true);
    }
}

void CombatStateEffect::StartTimer(float duration) {
    _timerBegin = Time::Now();
    _timerDuration = duration;
}

void CombatEffect::OnStart() {
    GetNode()->SetActive(false);
    SetAlpha(0, false);
    if (GameManager::IsPrologueMode) return;
    CombatSystem::Instance()->ChangedCombatMode.Add(this, [this](bool inCombat) {
        UpdateState();
        if (inCombat) _stateEffect->ResetTimer();
    });
    if (auto* screen = GetNode()->GetInParents<CombatGroup>())
        screen->BattleViewChanged.Add(this, [this](CombatGroup::BattleViewMode) { UpdateState(); });
}

void CombatEffect::UpdateState() {
    const auto* screen = GetNode()->GetInParents<CombatGroup>();
    const auto view = screen ? screen->BattleView : CombatGroup::BattleViewMode::Normal;
    Color color;
    // The combat mode outweighs the view, so a fight in the normal view is red too.
    if (view == CombatGroup::BattleViewMode::Mount || CombatSystem::Instance()->CombatMode()) {
        color = FightRed;
    } else if (view == CombatGroup::BattleViewMode::Battle) {
        color = PresetColor::UIYellow;
    } else {
        if (_showEffect) {
            DeactiveWhenFadeout = true;
            SetAlpha(0);
        }
        _showEffect = false;
        return;
    }
    _stateEffect->SetColor(color);
    // A band already on show just changes its colour, without fading in again.
    if (!_showEffect) {
        GetNode()->SetActive(true);
        SetAlpha(1);
        _showEffect = true;
    }
}

} // namespace Tarvish
