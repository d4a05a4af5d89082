/*
 * Decides what a link in chat may do. Open hands a link that IsChatUri accepts straight to the
 * screens, asks before opening a target with a web host, and drops the rest; TargetOf extracts a
 * target from a link record.
 */
#include "ui/screens/chat/ChatLinks.h"

#include "core/web/Urls.h"

#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "ui/framework/controls/text/ParamsDictionary.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <algorithm>
#include <cstdint>

namespace Tarvish::ChatLinks {

bool IsChatUri(std::string_view link) {
    for (const std::string_view prefix : {ClanJoinPrefix, MusicImportPrefix}) {
        if (!link.starts_with(prefix)) continue;
        // An id of ab-12 passes; an empty one, or a/b, does not.
        const std::string_view id = link.substr(prefix.size());
        // A tribe's or a sheet's id, and nothing that could reach further into the screen's paths or arguments.
        return !id.empty() && std::ranges::all_of(id, [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
        });
    }
    return false;
}

std::string TargetOf(std::string_view link) {
    if (const auto params = ParamsDictionary::MakeParams(link)) return params->Get("link");
    return std::string(link);
}

Vector2 PinPoint(Point2 tile) {
    // The cast wraps the upper half of the range: 32767 stays, 65535 becomes -1.
    return {static_cast<std::int16_t>(tile.x), static_cast<std::int16_t>(tile.y)};
}

void Open(const std::string& target) {
    if (IsChatUri(target)) return UIUtility::OpenUri({}, target);
    const std::string host = Urls::HostOf(target);
    if (host.empty() || !UIManager::HasInstance()) return;
    // The host is escaped because it comes from the message, and the target is copied because the
    // answer may arrive after Open has returned.
    UIManager::GetMessageBox()->Show(
        L10N::T::_("다른 사람이 보낸 주소입니다. {0} 사이트를 브라우저로 여시겠습니까?", EscapeMarkup(host)),
        MessageBox::OnOkCancel{Forever(), [target](bool confirmed) {
                                   if (confirmed) Platform::Instance().ShowWeb({}, target);
                               }});
}

} // namespace Tarvish::ChatLinks
