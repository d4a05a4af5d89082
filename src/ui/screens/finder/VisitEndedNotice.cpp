#include "ui/screens/finder/VisitEndedNotice.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"

#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(VisitEndedNotice);

void VisitEndedNotice::Show(MessageBox& box, const std::string& reason) {
    const bool neverBegan = std::exchange(NeverBegan, false);
    box.Show(neverBegan ? L10N::T::_("방문을 시작하지 못해 내 섬으로 돌아왔습니다.")
                        : L10N::T::_("방문이 끝나 내 섬으로 돌아왔습니다."),
             reason);
}

void VisitEndedNotice::OnUpdate() {
    if (GameManager::VisitEndedMsg.empty() || !GameManager::IsMainScene() || !GameManager::IsReady) return;
    // Behind the curtain the box would wait unseen.
    if (GameManager::IsVisiting() || UIManager::IsLoadingCurtain()) return;
    MessageBox* box = UIManager::GetMessageBox();
    if (!box || box->IsShow()) return;
    // The reason may hold a host's words, which the title has already escaped.
    Show(*box, std::exchange(GameManager::VisitEndedMsg, {}));
}

} // namespace Tarvish
