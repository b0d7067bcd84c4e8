/*
 * Reads the markup from front to back in one pass and stops at the first fault. Fault is the loop:
 * it looks at what follows an opening bracket, and keeps the open elements on a stack that closing
 * tags must match in reverse order. The helpers share the position p_ and move it past what they
 * read, while At turns a position into a line for the message. Nesting, quoting and the root
 * element are checked, not whether element or attribute names mean something in SVG.
 */
#include "tools/validate/SvgText.h"

#include <vector>

namespace tools {

namespace {

// Good for one call of Fault, which uses up the position. The text is just viewed, so it must
// outlive the object.
class Markup {
public:
    explicit Markup(std::string_view text) : t_(text) {}

    std::string Fault() {
        bool rootSeen = false;
        while (p_ < t_.size()) {
            if (t_[p_] != '<') {
                if (!IsSpace(t_[p_]) && open_.empty()) return At("text outside the <svg> element");
                ++p_;
                continue;
            }
            // Comments and CDATA must be tested before other declarations, which start with the
            // same two characters: a comment would otherwise end at the first closing bracket
            // inside it.
            if (Starts("<?")) {
                if (!SkipPast("?>")) return At("a <? ... ?> that is never closed");
            } else if (Starts("<!--")) {
                if (!SkipPast("-->")) return At("a comment that is never closed");
            } else if (Starts("<![CDATA[")) {
                if (!SkipPast("]]>")) return At("a CDATA section that is never closed");
            } else if (Starts("<!")) {
                if (!SkipPast(">")) return At("a declaration that is never closed");
            } else if (Starts("</")) {
                const std::size_t start = p_;
                p_ += 2;
                const std::string name = Name();
                SkipSpace();
                if (p_ >= t_.size() || t_[p_] != '>') return At("the closing tag </" + name + "> is cut off", start);
                ++p_;
                if (open_.empty()) return At("</" + name + "> closes nothing", start);
                if (open_.back() != name) return At("<" + open_.back() + "> is closed by </" + name + ">", start);
                open_.pop_back();
            } else {
                const std::size_t start = p_;
                ++p_;
                const std::string name = Name();
                if (name.empty()) return At("a < that starts no tag", start);
                // An empty stack means the top level, so this is the root or a second element
                // beside it. rootSeen is needed because a self-closed or finished root leaves
                // nothing on the stack.
                if (open_.empty()) {
                    if (rootSeen) return At("a second element after the <svg> element", start);
                    if (name != "svg") return At("the root element is <" + name + ">, not <svg>", start);
                    rootSeen = true;
                }
                bool selfClosing = false;
                if (std::string fault = Attributes(selfClosing); !fault.empty()) return At(fault, start);
                if (!selfClosing) open_.push_back(name);
            }
        }
        if (!rootSeen) return "no <svg> element";
        if (!open_.empty()) return "the file ends inside <" + open_.back() + ">: it is cut off";
        return "";
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    // Near the end of the text compare sees just the shorter rest, which is unequal, so no length
    // check is needed; p_ must not lie past the end.
    bool Starts(std::string_view s) const { return t_.compare(p_, s.size(), s) == 0; }
    bool SkipPast(std::string_view end) {
        const std::size_t at = t_.find(end, p_);
        if (at == std::string_view::npos) return false;
        p_ = at + end.size();
        return true;
    }
    void SkipSpace() {
        while (p_ < t_.size() && IsSpace(t_[p_])) ++p_;
    }
    std::string Name() {
        const std::size_t start = p_;
        while (p_ < t_.size() && !IsSpace(t_[p_]) && t_[p_] != '>' && t_[p_] != '/' && t_[p_] != '=' &&
               t_[p_] != '<')
            ++p_;
        return std::string(t_.substr(start, p_ - start));
    }
    // name="value" pairs up to > or />.
    std::string Attributes(bool& selfClosing) {
        while (true) {
            SkipSpace();
            if (p_ >= t_.size()) return "a tag that is cut off";
            if (t_[p_] == '>') {
                ++p_;
                return "";
            }
            if (Starts("/>")) {
                p_ += 2;
                selfClosing = true;
                return "";
            }
            const std::string name = Name();
            // A slash without a closing bracket right after it also ends up here, as Name stops at
            // it and returns nothing.
            if (name.empty()) return "a broken attribute";
            SkipSpace();
            if (p_ >= t_.size()) return "a tag that is cut off";
            if (p_ >= t_.size() || t_[p_] != '=') return "the attribute " + name + " has no value";
            ++p_;
            SkipSpace();
            if (p_ >= t_.size() || (t_[p_] != '"' && t_[p_] != '\'')) return "the attribute " + name + " is not quoted";
            const char quote = t_[p_++];
            // The value is jumped over unread, so brackets and slashes inside the quotes do not
            // end the tag.
            const std::size_t end = t_.find(quote, p_);
            if (end == std::string_view::npos) return "the attribute " + name + " is never closed";
            p_ = end + 1;
        }
    }
    std::string At(const std::string& what, std::size_t where = std::string_view::npos) const {
        if (where == std::string_view::npos) where = p_;
        int line = 1;
        for (std::size_t i = 0; i < where && i < t_.size(); ++i) line += t_[i] == '\n';
        return "line " + std::to_string(line) + ": " + what;
    }

    std::string_view t_;
    std::size_t p_ = 0;
    std::vector<std::string> open_;
};

}  // namespace

std::string SvgTextFault(std::string_view text) { return Markup(text).Fault(); }

}  // namespace tools
