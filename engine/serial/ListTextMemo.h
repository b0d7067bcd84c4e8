#pragma once
// The compact stored text of a list of shared records, byte for byte what ToJson writes,
// written again only for the elements that changed. A big record list saved often
// (the roster on every event outcome) mostly comes back with one element changed or
// none: each element keeps its text beside a private copy of what it was written from
// (see Mirror.h), and an element still deep-equal to the copy at its place reuses it.
// Only the last list's elements are kept.
#include <cstddef>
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
    struct Entry {
        std::shared_ptr<E> copy;
        std::string text;  // empty until written: no element is written as nothing
    };

    std::string_view Update(const std::vector<std::shared_ptr<E>>& list) {
        bool changed = text_.empty() || entries_.size() != list.size();
        if (entries_.size() > list.size()) entries_.resize(list.size());
        std::size_t bytes = 2 + list.size();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i == entries_.size()) entries_.emplace_back();
            Entry& entry = entries_[i];
            if (!Mirror(entry.copy, list[i]) || entry.text.empty()) {
                JsonWriter w;
                w.Reserve(entry.text.size() + entry.text.size() / 8);
                WriteValue(w, list[i]);
                entry.text = w.Take();
                changed = true;
            }
            bytes += entry.text.size();
        }
        if (!changed) return text_;
        // As the writer joins the elements of a list in the compact form.
        text_.clear();
        text_.reserve(bytes);
        text_ += '[';
        for (std::size_t i = 0; i < entries_.size(); ++i) {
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
