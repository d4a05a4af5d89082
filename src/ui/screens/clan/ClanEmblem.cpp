/*
 * Shows an emblem in two steps: the old picture is hidden at once, and the reply with the atlas
 * cell then chooses between the picture and the empty sign.
 */
#include "ui/screens/clan/ClanEmblem.h"

#include "engine/scene/Node.h"
#include "logic/clan/ClanSystem.h"
#include "ui/screens/social/emblems/EmblemAtlas.h"
#include "ui/screens/social/emblems/EmblemTexture.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanEmblem, _texture, _noEmblem, _blankWhileLoading);

void ClanEmblem::Show(const std::string& clanId, bool refresh) {
    _clanId = clanId;
    _texture->GetNode()->SetActive(false);
    _noEmblem->SetActive(clanId.empty() || !_blankWhileLoading);
    if (clanId.empty()) return;
    ClanSystem::GetEmblem(clanId,
                          {this,
                           [this, clanId](Point2 cell) {
                               // Show may have been called for another tribe meanwhile; without
                               // this check a slow reply would put the wrong emblem in the frame.
                               if (_clanId != clanId) return;
                               EmblemAtlas* atlas = ClanSystem::EmblemAtlas();
                               // A negative coordinate means no emblem, and so does a missing
                               // atlas.
                               const bool has = atlas && cell.x >= 0 && cell.y >= 0;
                               _noEmblem->SetActive(!has);
                               _texture->GetNode()->SetActive(has);
                               if (has) EmblemTexture::Set(_texture.Get(), *atlas, cell);
                           }},
                          refresh);
}

} // namespace Tarvish::UI
