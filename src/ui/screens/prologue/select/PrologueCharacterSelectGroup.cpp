/*
 * Adds the touch screen's two buttons and the line of skills to the shared card. The second button
 * is a copy of the first, made on waking, and clicks on them go to the base class's handlers for
 * another look and for cancelling. Their colours are stored in each button's container by
 * SetUpButton and read back by OnTouchButtons, so the set-up has to come first.
 */
#include "core/text/L10N.h"
#include "data/player/Jobs.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/layout/SimpleContainer.h"
#include "ui/screens/prologue/select/PrologueCharacterSelectGroupBase.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(PrologueCharacterSelectGroup, _categoryTitleLabel, _changeCostumeBtn);

namespace {

constexpr std::array<const char*, 3> TintedSprites{"BG", "Icon", "LabelBG"};

} // namespace

void PrologueCharacterSelectGroup::OnAwake() {
    PrologueCharacterSelectGroupBase::OnAwake();
    Node* original = _changeCostumeBtn->GetNode();
    // Copied before either button is set up, so that each then gets its own text, icon and
    // listeners.
    _cancelBtn = TesselTools::AddChild(original->Parent(), original)->Get<SimpleContainer>();
    _cancelBtn->GetNode()->Name = "Cancel";

    // Read before the original moves, as both buttons are placed from it. With a height of 80 one
    // goes up 40 and the other down 40, so they meet at the old centre without overlapping.
    const Vector3 place = original->LocalPosition();
    const float height = static_cast<float>(original->Get<UIWidget>()->Height());
    original->SetLocalPosition(place + Vector3(0, height * 0.5f, 0));
    _cancelBtn->GetNode()->SetLocalPosition(place - Vector3(0, height * 0.5f, 0));

    SetUpButton(*_changeCostumeBtn, L10N::T::_("외형 변경"), "icon_changelook");
    SetUpButton(*_cancelBtn, L10N::T::_("다른 캐릭터"), "icon_back");
    PointerEvents::Get(_changeCostumeBtn->GetNode())->Clicked.Add(this, [this](Node*) { OnChangeCharacterCostume(); });
    PointerEvents::Get(_cancelBtn->GetNode())->Clicked.Add(this, [this](Node*) { OnCancelSelectCharacter(); });
    // Gives both buttons the released colour, since no press event has yet tinted them.
    OnTouchButtons(_changeCostumeBtn->GetNode(), false);
    OnTouchButtons(_cancelBtn->GetNode(), false);
}

void PrologueCharacterSelectGroup::SetUpButton(SimpleContainer& button, const std::string& text,
                                               const std::string& icon) {
    button.Set("Color", PresetColor::UIWhite);
    button.Set("SelectColor", PresetColor::UIYellow);
    // The label and the icon are optional: a container without one of them still gets its colours
    // and its press listener.
    if (auto* label = button.Get<UILabel>("Label")) label->SetText(text);
    if (auto* sprite = button.Get<UISprite>("Icon")) {
        sprite->SetSpriteName(icon);
        // The size is taken from the current sprite, so the name must be set first.
        sprite->MakePixelPerfect();
    }
    Node* node = button.GetNode();
    PointerEvents::Get(node)->Pressed.Add(this, [node](Node*, bool pressed) { OnTouchButtons(node, pressed); });
}

void PrologueCharacterSelectGroup::OnTouchButtons(Node* button, bool pressed) {
    auto* container = button ? button->Get<SimpleContainer>() : nullptr;
    if (!container) return;
    // The colour comes from the button's own container, so one function serves both buttons. A
    // sprite that the container lacks is skipped below.
    const Color color = container->GetValue<Color>(pressed ? "SelectColor" : "Color");
    for (const char* name : TintedSprites)
        if (auto* sprite = container->Get<UISprite>(name)) sprite->SetColor(color);
}

void PrologueCharacterSelectGroup::OnSetSelectCharacterInfo(const Yaml::Job* record) {
    // A job without a record clears the line, so that the previous passenger's skills do not stay
    // on the card.
    if (!record) return _categoryTitleLabel->SetText("");
    // The format is applied once per skill, so each icon stands right before its own level and
    // name.
    _categoryTitleLabel->SetText(record->category_levels.empty() ? L10N::T::_("스킬 없음")
                                                                 : SkillLine(*record, "[icon={0}:1.5] "));
}

} // namespace Tarvish
