/*
 * Breaks coloured text runs into lines and places them as pieces with an x offset and a line
 * number. Tokenize splits the runs into words, spaces and hard breaks; LineBreaker fills lines
 * from these, and LayoutText then merges, measures and aligns each line. Every token carries its
 * run's index, which is how a piece finds its way back to its run's style.
 */
#include "engine/backend/sdl/TextLayout.h"

#include <algorithm>

namespace engine::sdl {
namespace {

struct Token {
    enum class Kind { Word, Space, Break };
    Kind kind;
    std::size_t run;
    std::string text;
};

// Words are the stretches between spaces; a colour change inside a word keeps it one word.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (char c : runs[r].text) {
            Token::Kind kind = c == '\n'                 ? Token::Kind::Break
                               : (c == ' ' || c == '\t') ? Token::Kind::Space
                                                         : Token::Kind::Word;
            if (kind == Token::Kind::Break) {
                tokens.push_back({kind, r, {}});
                continue;
            }
            char ch = c == '\t' ? ' ' : c;
            // Tokens grow only within one run: "re" followed by "d x" gives the words "re" and
            // "d", a space and "x". LayoutText joins the first two again as one word.
            if (!tokens.empty() && tokens.back().kind == kind && tokens.back().run == r)
                tokens.back().text += ch;
            else
                tokens.push_back({kind, r, std::string(1, ch)});
        }
    }
    return tokens;
}

// One UTF-8 sequence starting at `i`.
std::size_t CodepointLength(const std::string& s, std::size_t i) {
    // Counts the continuation bytes that follow, so a two-byte letter gives 2. The result is at
    // least 1 even for malformed text, which keeps Letters moving forward.
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

using Line = std::vector<Token>;

// lines_ holds at least one line from the start, so back() is valid until Take moves the lines
// out; call that last.
class LineBreaker {
public:
    LineBreaker(const MeasureText& measure, bool wrap, float wrapWidth)
        : measure_(measure), wrap_(wrap), wrapWidth_(wrapWidth) {
        lines_.emplace_back();
    }

    void Break() {
        lines_.emplace_back();
        width_ = 0;
        pending_.clear();
        pendingWidth_ = 0;
    }

    // Spaces wait here until the next word is known to fit; a line break drops them.
    void Space(const Token& token) {
        pending_.push_back(token);
        pendingWidth_ += measure_(token.text);
    }

    void Word(const std::vector<Token>& word) {
        float wordWidth = 0;
        for (const auto& t : word) wordWidth += measure_(t.text);
        // With 60 used, 5 of spaces and a word of 40, 105 exceeds a wrap width of 100 and the word
        // starts a new line. An empty line accepts any word, which avoids leaving a blank line
        // before a wide one.
        bool fits = !wrap_ || lines_.back().empty() ||
                    width_ + pendingWidth_ + wordWidth <= wrapWidth_ + kSlack;
        if (!fits) {
            Break();
        } else {
            Append(pending_, pendingWidth_);
            pending_.clear();
            pendingWidth_ = 0;
        }
        if (wrap_ && lines_.back().empty() && wordWidth > wrapWidth_ + kSlack)
            Letters(word);
        else
            Append(word, wordWidth);
    }

    std::vector<Line> Take() { return std::move(lines_); }

private:
    // Absorbs float rounding, so a word exactly as wide as the box still fits.
    static constexpr float kSlack = 0.01f;

    void Append(const std::vector<Token>& tokens, float width) {
        lines_.back().insert(lines_.back().end(), tokens.begin(), tokens.end());
        width_ += width;
    }

    // A word wider than the box: as many letters per line as fit, at least one.
    void Letters(const std::vector<Token>& word) {
        for (const auto& t : word) {
            // With a wrap width of 25 and letters 10 wide, "abcde" becomes "ab", "cd" and "e". The
            // last line stays open, so the next word may follow the "e".
            for (std::size_t i = 0; i < t.text.size();) {
                std::size_t n = CodepointLength(t.text, i);
                std::string letter = t.text.substr(i, n);
                float w = measure_(letter);
                if (!lines_.back().empty() && width_ + w > wrapWidth_ + kSlack) Break();
                Line& line = lines_.back();
                if (!line.empty() && line.back().run == t.run)
                    line.back().text += letter;
                else
                    line.push_back({Token::Kind::Word, t.run, letter});
                width_ += w;
                i += n;
            }
        }
    }

    const MeasureText& measure_;
    bool wrap_;
    float wrapWidth_;
    std::vector<Line> lines_;
    float width_ = 0;
    std::vector<Token> pending_;
    float pendingWidth_ = 0;
};

}  // namespace

TextBlock LayoutText(const std::vector<TextRun>& runs, const MeasureText& measure, bool wrap,
                     float wrapWidth, HAlign align) {
    TextBlock block;
    std::vector<Token> tokens = Tokenize(runs);
    if (tokens.empty()) return block;

    LineBreaker breaker(measure, wrap, std::max(0.f, wrapWidth));
    for (std::size_t i = 0; i < tokens.size();) {
        if (tokens[i].kind == Token::Kind::Break) {
            breaker.Break();
            ++i;
        } else if (tokens[i].kind == Token::Kind::Space) {
            breaker.Space(tokens[i]);
            ++i;
        } else {
            std::vector<Token> word;
            while (i < tokens.size() && tokens[i].kind == Token::Kind::Word)
                word.push_back(tokens[i++]);
            breaker.Word(word);
        }
    }
    std::vector<Line> lines = breaker.Take();

    // Each line becomes one piece per run; spaces at a line's end do not count for alignment.
    std::vector<std::vector<LaidOutPiece>> linePieces(lines.size());
    std::vector<float> lineWidths(lines.size(), 0.f);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        Line& line = lines[l];
        while (!line.empty() && line.back().kind == Token::Kind::Space) line.pop_back();
        for (const auto& t : line) {
            auto& pieces = linePieces[l];
            if (!pieces.empty() && pieces.back().run == t.run)
                pieces.back().text += t.text;
            else
                pieces.push_back({t.run, t.text, 0, int(l)});
        }
        for (auto& p : linePieces[l]) {
            p.x = lineWidths[l];
            // Measured again on the merged text rather than summed from tokens, because a joined
            // string can differ in width from its parts.
            lineWidths[l] += measure(p.text);
        }
    }
    float widest = lines.empty() ? 0 : *std::max_element(lineWidths.begin(), lineWidths.end());
    // When wrapping, lines align within the box asked for; otherwise within the widest line.
    block.width = wrap ? std::max(0.f, wrapWidth) : widest;
    block.lineCount = int(lines.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // In a block of 100 a line of 60 shifts by 20 when centred and 40 when right-aligned. A
        // line wider than the box gets a negative offset.
        float offset = align == HAlign::Left     ? 0.f
                       : align == HAlign::Center ? (block.width - lineWidths[l]) / 2
                                                 : block.width - lineWidths[l];
        for (auto& p : linePieces[l]) {
            p.x += offset;
            block.pieces.push_back(std::move(p));
        }
    }
    return block;
}

}  // namespace engine::sdl
