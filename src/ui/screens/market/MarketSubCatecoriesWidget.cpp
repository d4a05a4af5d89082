/*
 * Fills a scroll list with an entry for the whole main category followed by its sub-categories,
 * and tells listeners which one is picked. SetCategory rebuilds the entries and their click
 * handlers. A click looks the category up again by the stored main id and hands the result to
 * Choose, which moves the highlight before it raises the event.
 */
#include "ui/screens/market/MarketSubCatecoriesWidget.h"

#include "core/text/L10N.h"
#include "logic/market/MarketSystem.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(MarketSubCatecoriesWidget, _titleWidget, _titleText, _scrollView, _noData);

using Logic::Market::Category;

void MarketSubCatecoriesWidget::Deactivate() {
    _titleWidget->SetActive(false);
    _scrollView->GetNode()->SetActive(false);
    _noData->SetActive(true);
}

void MarketSubCatecoriesWidget::SetCategory(const Category::Main* main, bool isSelected, const Category::Sub* current) {
    const Category* category = main ? MarketSystem::Instance()->FindCategory(main->Id) : nullptr;
    if (!category) return Deactivate();
    _mainId = category->MainCategory.Id;
    _titleWidget->SetActive(true);
    _scrollView->GetNode()->SetActive(true);
    _noData->SetActive(false);
    _titleText->SetText(category->MainCategory.Name());

    auto& nodes = _scrollView->Nodes;
    nodes.Init();
    // Three sub-categories make four nodes: node 0 stands for all of them, and node i shows Subs[i
    // - 1].
    nodes.Set(static_cast<int>(category->Subs.size()) + 1);
    for (int i = 0; i < nodes.Count(); ++i) {
        const Category::Sub* sub = i == 0 ? nullptr : &category->Subs[i - 1];
        Node& node = *nodes[i];
        if (auto* text = node.Find("Text") ? node.Find("Text")->Get<UILabel>() : nullptr)
            text->SetText(sub ? sub->Name() : L10N::T::_("전체보기"));
        auto* selectable = node.Get<Selectable>();
        if (!selectable) continue;
        // Without isSelected no entry is lit; with it, a null current lights entry 0.
        selectable->SetSelected(isSelected && (sub ? current && current->Id == sub->Id : !current));
        // Handlers from an earlier call must go, or a node that is used again would answer one
        // click several times.
        selectable->Clicked.Clear();
        // The handler keeps a copy of the id, not the pointer, so it does not depend on Subs
        // staying in place until the click.
        const std::string subId = sub ? sub->Id : "";
        selectable->Clicked.Add(this, [this, i, subId] {
            const Category* held = MarketSystem::Instance()->FindCategory(_mainId);
            if (!held) return;
            const Category::Sub* chosen = nullptr;
            for (const auto& s : held->Subs) {
                if (s.Id == subId) chosen = &s;
            }
            // An empty id is the entry for all and passes null on; an id that is no longer found
            // ends here, leaving the highlight and the listeners alone.
            if (!subId.empty() && !chosen) return;
            Choose(i, chosen);
        });
    }
    _scrollView->ResetPosition();
}

void MarketSubCatecoriesWidget::Choose(int index, const Category::Sub* sub) {
    auto& nodes = _scrollView->Nodes;
    for (int i = 0; i < nodes.Count(); ++i) {
        if (auto* selectable = nodes[i]->Get<Selectable>()) selectable->SetSelected(i == index);
    }
    SubCategorySelected.Raise(sub);
}

} // namespace Tarvish
