/*
 * Picks one entry of the data list for the current locale or country and puts it on the node's
 * widget. The look the widget had before its first change is recorded as an entry of the same
 * kind, so a return to the default goes through the same applying step as any other entry. With an
 * empty list nothing is recorded or changed.
 */
#include "ui/toolkit/widgets/UILocalizeWidget.h"

#include "core/session/Host.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(UILocalizeWidget, DataList, UseCountry);

void UILocalizeWidget::OnLocalize() {
    const std::string locale(LocalizeSystem::Locale());
    const int country = Host::Current().Country();
    if (DataList.empty()) return;
    // Taken once, before anything is applied; a later reading would record an already changed
    // look.
    if (!_authored) _authored = Authored();
    // Back to the authored look, for a language changed back to the one it was made for.
    if (UseCountry ? country == DefaultCountry : locale == DefaultLocale) return Apply(*_authored);
    // The search skips the fallback entry, and the check for an empty list makes begin() + 1
    // valid. An entry with the locales ja_JP,zh_TW matches zh_TW.
    const auto match = std::find_if(DataList.begin() + 1, DataList.end(), [&](const LocalizeData& data) {
        return UseCountry ? data.Country == country : Strings::ContainsIgnoreCase(data.Locale, locale);
    });
    Apply(match == DataList.end() ? DataList.front() : *match);
}

LocalizeData UILocalizeWidget::Authored() const {
    LocalizeData authored{.Disabled = !GetNode()->IsActiveSelf()};
    const UIWidget* widget = GetNode()->Get<UIWidget>();
    if (!widget) return authored;
    if (const auto* sprite = dynamic_cast<const UISprite*>(widget)) authored.Sprite = sprite->GetSpriteName();
    if (const auto* texture = dynamic_cast<const UITexture*>(widget)) {
        authored.Texture = texture->GetMainTexture();
        authored.Material = texture->GetMaterial();
    }
    authored.Width = widget->Width();
    authored.Height = widget->Height();
    return authored;
}

// A sprite name wins over a texture. A widget of the wrong type returns before its size and
// visibility are touched.
void UILocalizeWidget::Apply(const LocalizeData& data) {
    UIWidget* widget = GetNode()->Get<UIWidget>();
    if (!data.Sprite.empty()) {
        auto* sprite = dynamic_cast<UISprite*>(widget);
        if (!sprite) return;
        sprite->SetSpriteName(data.Sprite);
    } else if (data.Texture || data.Material) {
        auto* texture = dynamic_cast<UITexture*>(widget);
        if (!texture) return;
        texture->SetMaterial(data.Material);
        texture->SetMainTexture(data.Texture);
    }
    if (!widget) return;
    if (data.Width != 0) widget->SetWidth(data.Width);
    if (data.Height != 0) widget->SetHeight(data.Height);
    GetNode()->SetActive(!data.Disabled);
}

} // namespace Tarvish
