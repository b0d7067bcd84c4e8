#pragma once
// A label. With rich text on (the default) its colour tags become colour runs; the
// label's colour is the colour outside any tag. The runs are parsed once per change.
// The content version changes only when what the label shows changes (text, colour,
// size, weight, layout settings or effects), so a backend can keep its rendering.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    bool RichText() const { return richText_; }
    void SetRichText(bool on);
    // In canvas units.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    FontWeight Weight() const { return weight_; }
    void SetWeight(FontWeight weight);
    HAlign HorizontalAlignment() const { return hAlign_; }
    VAlign VerticalAlignment() const { return vAlign_; }
    void SetAlignment(HAlign h, VAlign v);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool on);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    const std::vector<TextRun>& Runs() const;
    // What the player reads: the text without its tags.
    std::string PlainText() const;

    std::uint64_t CacheKey() const { return cacheKey_; }
    std::uint64_t ContentVersion() const { return version_; }

    // The runs carry the label's colours; the command's colour is the tint on top of
    // them (pressed state, canvas-group alpha), so fades keep the version.
    void Emit(const UiElement& at, DrawList& out) override;

protected:
    void OnColorChanged() override { Changed(); }

private:
    void Changed();
    template <class T>
    void Update(T& field, T value);

    std::string text_;
    bool richText_ = true;
    float fontSize_ = 40;
    FontWeight weight_ = FontWeight::Regular;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Middle;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    std::uint64_t cacheKey_;
    std::uint64_t version_ = 1;
    mutable std::vector<TextRun> runs_;
    mutable bool runsValid_ = false;
    std::uint64_t effectsHash_ = 0;
};

}  // namespace engine
