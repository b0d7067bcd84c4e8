#pragma once
// A small writer of SVG drawings: the shapes the balance plot needs, with coordinates in
// pixels from the top left.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tools {

class SvgWriter {
public:
    SvgWriter(double width, double height);

    void Rect(double x, double y, double w, double h, std::string_view fill, std::string_view stroke = "none");
    // `dash`: an SVG dash array ("4 3"), empty for a solid line.
    void Line(double x1, double y1, double x2, double y2, std::string_view stroke, double width = 1,
              std::string_view dash = {});
    void Polyline(const std::vector<std::pair<double, double>>& points, std::string_view stroke, double width);
    void Circle(double cx, double cy, double r, std::string_view fill);
    // `anchor`: start, middle or end; `rotate`: degrees about (x, y).
    void Text(double x, double y, std::string_view text, double size, std::string_view anchor = "start",
              std::string_view fill = "#222", double rotate = 0);

    // The whole document.
    std::string Finish() const;

private:
    double width_;
    double height_;
    std::string body_;
};

// Text made safe inside an SVG element or attribute.
std::string SvgEscape(std::string_view text);

}  // namespace tools
