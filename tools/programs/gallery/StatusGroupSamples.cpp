// The effects behind a grouped status icon: a drink running out, a pass with a daily reward, and one without end.
#include "Samples.h"

#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "net/Connections.h"
#include "ui/screens/hud/status/StatusEffectGroupPopup.h"

namespace Tarvish::Gallery {

namespace {

using L10N::T::_;

void ShowGroup(Node& node) {
    Yaml::Util::Loader::Load();
    const double now = Connections::Frontend().GetPredictedServerTime();
    Logic::StatusEffect tea("herb_tea", _("약초차"), _("따뜻한 약초차가 몸을 풀어 줍니다."), "icon_effect_herb_tea");
    tea.Since = now - 200;
    tea.Until = now + 100;
    Logic::StatusEffect pass("voyager_pass", _("항해자 패키지"), _("날마다 지도와 부활 이용권을 받습니다."),
                             "icon_effect_voyager_pass");
    pass.Since = now - 86400;
    pass.Until = now + 6 * 86400;
    pass.DailyContents = Messages::DailyContents{.ReceiveAt = 32400, .ValidUntil = now + 6 * 86400};
    Logic::StatusEffect fed("well_fed", _("든든함"), _("배가 불러 몸에 힘이 납니다."), "icon_effect_well_fed");
    auto& popup = *node.Get<StatusEffectGroupPopup>();
    popup.Set({tea, pass, fed});
    popup.Show();
}

const bool registered = AddSample("Popup/StatusEffectGroupPopup", ShowGroup);

} // namespace

} // namespace Tarvish::Gallery
