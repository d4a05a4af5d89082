// How the mood section and the set section fill their rows and their notice alike.
#pragma once

#include "ui/screens/structures/interior/InteriorMood.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/text/UILabel.h"

#include <string>
#include <vector>

namespace Tarvish {

struct InteriorNotices {
    /// Shown over the rows while more than one is complete, so that none applies.
    std::string Mixed;
    /// Shown while the building's stat is too low for any.
    std::string Unavailable;
};

/// One row an entry; the notice names the one complete entry by `summary`. Returns true when more than one is
/// complete.
template <class Row, class Info, class Summary>
bool FillInteriorSection(ListObjectPool<Row>& rows, const std::vector<Info>& entries, bool unavailable, UIWidget& body,
                         UIWidget& current, UILabel& text, const InteriorNotices& notices, Summary summary) {
    int complete = 0;
    const Info* last = nullptr;
    rows.BeginLoad();
    for (const auto& entry : entries) {
        if (!rows.GetNext()->Set(entry)) continue;
        ++complete;
        last = &entry;
    }
    rows.EndLoad();

    current.GetNode()->SetActive(complete >= 1 || unavailable);
    if (complete == 1) {
        text.SetText(summary(*last));
    } else if (complete > 1) {
        text.SetText(notices.Mixed);
        for (Row* row : rows)
            if (row->IsComplete()) row->SetComplexity();
    } else if (unavailable) {
        text.SetText(notices.Unavailable);
    }
    if (rows.Count() >= 1 && !current.GetNode()->IsActiveSelf()) rows[0]->ShowDotLine(false);

    LayOutInteriorSection(body, current, text, std::vector<UIWidget*>(rows.begin(), rows.end()));
    return complete > 1;
}

} // namespace Tarvish
