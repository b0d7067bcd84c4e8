#pragma once
// The compact stored text of a list of shared records, byte for byte what ToJson writes,
// written again only for the elements that changed. A big record list saved often
// (the roster on every event outcome) mostly comes back with one element changed or
// none: each element keeps its text beside a private copy of what it was written from
// (see Mirror.h), and an element still deep-equal to the copy at its place reuses it.
// Only the last list's elements are kept.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/Fields.h"
#include "engine/serial/Mirror.h"

namespace engine {

template <class E>
class ListTextMemo {
public:
    // Valid until the next call.
    std::string_view Text(const std::vector<std::shared_ptr<E>>& list) {
        try {
            return Update(list);
        } catch (...) {
            // A copy brought up to date whose text was not: nothing of it can be trusted.
            entries_.clear();
            text_.clear();
            throw;
        }
    }

private:
    static constexpr std::size_t kNowhere = SIZE_MAX;

    struct Entry {
        std::shared_ptr<E> copy;
        std::string text;  // empty until written: no element is written as nothing
    };

    std::string_view Update(const std::vector<std::shared_ptr<E>>& list) {
        const bool written = !text_.empty();
        const std::size_t before = written ? entries_.size() : 0;
        if (entries_.size() > list.size()) entries_.resize(list.size());
        // The text is joined again from the first element whose text changed length
        // (or from where the list's length changed); up to there, each changed text
        // is put in place of the old one.
        std::size_t rejoinFrom =
            written && list.size() == before ? kNowhere : std::min(before, list.size());
        std::size_t at = 1;  // where element i's text starts in text_
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i == entries_.size()) entries_.emplace_back();
            Entry& entry = entries_[i];
            if (!Mirror(entry.copy, list[i]) || entry.text.empty()) {
                const std::size_t oldSize = entry.text.size();
                JsonWriter w;
                w.Reserve(oldSize + oldSize / 8);
                WriteValue(w, list[i]);
                entry.text = w.Take();
                if (i < rejoinFrom && i < before && entry.text.size() == oldSize)
                    std::memcpy(text_.data() + at, entry.text.data(), oldSize);
                else
                    rejoinFrom = std::min(rejoinFrom, i);
            }
            at += entry.text.size() + 1;
        }
        if (rejoinFrom == kNowhere) return text_;
        // As the writer joins the elements of a list in the compact form.
        text_.reserve(std::max<std::size_t>(at, 2));
        if (rejoinFrom == 0) {
            text_.assign(1, '[');
        } else {
            std::size_t keep = 1;
            for (std::size_t i = 0; i < rejoinFrom; ++i) keep += entries_[i].text.size() + 1;
            text_.resize(keep - 1);
        }
        for (std::size_t i = rejoinFrom; i < entries_.size(); ++i) {
            if (i) text_ += ',';
            text_ += entries_[i].text;
        }
        text_ += ']';
        return text_;
    }

    std::vector<Entry> entries_;
    std::string text_;
};

}  // namespace engine
