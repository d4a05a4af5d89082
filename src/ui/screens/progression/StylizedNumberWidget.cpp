/*
 * Formats a number with its group separators and gives each character a pooled sprite, working
 * from the last character to the first. The sprites are then laid out in a row, and the tweens
 * found on them are started again together. InitPool has to come before any use of the pool, so
 * both OnAwake and Set call it.
 */
#include "ui/screens/progression/StylizedNumberWidget.h"

#include "core/text/L10N.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/tweens/Tween.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(StylizedNumberWidget, _sprite, _margin, _iconKeys);

namespace {

constexpr std::string_view DotSprite = "num_big_dot";
constexpr std::string_view CommaSprite = "num_big_comma";

} // namespace

void StylizedNumberWidget::OnAwake() {
    UIWidget::OnAwake();
    InitPool();
}

void StylizedNumberWidget::InitPool() {
    // Set may come before OnAwake, so whichever is first prepares the pool and the other finds it
    // ready.
    if (std::exchange(_poolReady, true)) return;
    _list.BaseObject = _sprite.Get();
    _list.UseBase = true;
    _list.Init();
    _list.Clear();
    // The template serves as the first character, whose depth Set writes, so its own depth is read
    // once, before that.
    _initialDepth = _sprite->GetDepth();
}

void StylizedNumberWidget::Set(long long value) {
    InitPool();
    const std::string text = L10N::T::Format("{0:N0}", value);
    std::vector<Tween*> tweens;
    _list.BeginLoad();
    int index = 0;
    // Index 0 is the last character: 1234 with a comma separator gives 4, 3, 2, comma, 1, at
    // depths from _initialDepth to _initialDepth + 4.
    for (auto character = text.rbegin(); character != text.rend(); ++character, ++index) {
        UISprite* sprite = _list.GetNext();
        if (*character == '.')
            sprite->SetSprite(DotSprite);
        else if (*character >= '0' && *character <= '9')
            sprite->SetSprite(_iconKeys.at(*character - '0'));
        else
            sprite->SetSprite(CommaSprite);
        sprite->SetDepth(_initialDepth + index);
        sprite->MakePixelPerfect();
        for (Tween* tween : sprite->GetNode()->GetAll<Tween>()) tweens.push_back(tween);
    }
    _list.EndLoad();
    UIUtility::WidgetsReposition(_list, Vector2(-1, 0), Vector2(0, 0), _margin, 0.5f);
    for (Tween* tween : tweens) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

std::vector<std::string> StylizedNumberWidget::SpriteNames() const {
    std::vector<std::string> names;
    for (const UISprite* sprite : _list) names.push_back(sprite->GetSpriteName());
    return names;
}

} // namespace Tarvish
