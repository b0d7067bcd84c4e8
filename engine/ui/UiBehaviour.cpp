/*
 * Builds an object's cached list of rectangles and UI behaviours, stamped so that UiPartsOf
 * rebuilds it only when the component stamp differs.
 */
#include "engine/ui/UiBehaviour.h"

#include <memory>

namespace engine {

void UiParts::Clear() {
    count_ = 0;
    roles = 0;
    more_.clear();
}

void UiParts::Add(const Part& part) {
    if (count_ < kKept) {
        kept_[count_] = part;
    } else {
        // The fourth part first copies the three kept ones over, because Parts() returns a single
        // contiguous span.
        if (count_ == kKept) more_.assign(kept_.begin(), kept_.end());
        more_.push_back(part);
    }
    ++count_;
    // A rectangle has no role, so it must not set the bit for None.
    if (!part.rect) roles |= 1u << unsigned(part.role);
}

const UiParts& RebuildUiParts(const SceneObject& object) {
    auto* summary = static_cast<UiParts*>(object.Summary());
    if (!summary) {
        auto made = std::make_unique<UiParts>();
        summary = made.get();
        object.SetSummary(std::move(made));
    }
    summary->stamp = object.ComponentsStamp();
    summary->Clear();
    for (auto& c : object.Components()) {
        if (c->AsRectTransform())
            summary->Add({c.get(), UiRole::None, true});
        else if (UiBehaviour* ui = c->AsUiBehaviour())
            summary->Add({ui, ui->Role(), false});
    }
    return *summary;
}

}  // namespace engine
