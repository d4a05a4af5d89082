#include "app/settings/PersonalIslandDump.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "net/Connections.h"
#include "net/messages/Developer.h"

namespace Tarvish::PersonalIslandDump {
namespace {

void OnDumped(const Messages::DumpedPersonalIsland& island) {
    const std::string outcome = Save(island) ? L10N::T::_("개인섬 기록이 완료되었습니다.")
                                             : L10N::T::_("개인섬을 기록하지 못했습니다. 저장 공간을 확인해 주세요.");
    // TODO(screens): UIManager::SystemMsg(outcome);
}

} // namespace

void Request() {
    // TODO(social-popups): show the DumpPersonalIslandPopup, and hide it on any reply.
    Connections::Frontend()
        .Send(Messages::RequestDumpedPersonalIsland{.PlayerEntityId = GameManager::PlayerId})
        .On<Messages::DumpedPersonalIsland>(Forever(), &OnDumped);
}

bool Save(const Messages::DumpedPersonalIsland& island) {
    // TODO(offline): write the world and player contexts.
    return false;
}

} // namespace Tarvish::PersonalIslandDump
