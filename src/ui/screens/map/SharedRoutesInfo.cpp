/*
 * Fills the note from the leader's record, or hides it when there is no valid one; the text is set
 * before the anchors are reset, since they follow its width.
 */
#include "ui/screens/map/SharedRoutesInfo.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/text/L10N.h"
#include "engine/render/Texture.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(SharedRoutesInfo, _portraitTexture, _portraitMaskTexture, _info);

void SharedRoutesInfo::Set(const std::shared_ptr<const PlayerInfo>& player) {
    const bool shown = player && player->Valid;
    GetNode()->SetActive(shown);
    if (!shown) return;
    // The name is escaped because it stands inside markup: a bracket in it must show as a
    // character and not start a tag.
    _info->SetText(L10N::T::_("<em>{0}</em>\n님의 해도 공유중", EscapeMarkup(player->Name)));
    PortraitArgument portrait = player->GetPortraitArgument();
    portrait.Mask = _portraitMaskTexture;
    PortraitBuilder::Set(portrait, *_portraitTexture);
    // The name's length decides the note's width.
    for (UIRect* rect : GetNode()->GetAllInChildren<UIRect>()) rect->ResetAnchors();
}

} // namespace Tarvish
