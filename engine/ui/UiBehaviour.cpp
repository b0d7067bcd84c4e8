#include "engine/ui/UiBehaviour.h"

#include <memory>

namespace engine {

const UiParts& RebuildUiParts(const SceneObject& object) {
    auto* summary = static_cast<UiParts*>(object.Summary());
    if (!summary) {
        auto made = std::make_unique<UiParts>();
        summary = made.get();
        object.SetSummary(std::move(made));
    }
    summary->stamp = object.ComponentsStamp();
    summary->parts.clear();
    summary->roles = 0;
    for (auto& c : object.Components()) {
        if (c->AsRectTransform())
            summary->parts.push_back({c.get(), nullptr, UiRole::None});
        else if (UiBehaviour* ui = c->AsUiBehaviour()) {
            summary->parts.push_back({c.get(), ui, ui->Role()});
            summary->roles |= 1u << unsigned(ui->Role());
        }
    }
    return *summary;
}

}  // namespace engine
