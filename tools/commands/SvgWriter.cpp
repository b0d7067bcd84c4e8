/*
 * Builds an SVG document as text. Each drawing call appends its element to body_, and Finish wraps
 * the collected elements in the header and the closing tag, so the picture is painted in the order
 * of the calls. Finish changes nothing and may be called again after more drawing. Only the
 * content of Text is escaped; colours, anchors and dash patterns are written as given and must
 * already be valid attribute values.
 */
#include "tools/commands/SvgWriter.h"

#include <cstdio>

namespace tools {

namespace {

// Two decimals are finer than a pixel and keep the file small.
std::string Num(double v) {
    char out[32];
    // The two decimals guarantee a point in the text, so stripping zeros stops there: 100.00
    // becomes "100." and then "100", while 12.50 becomes "12.5".
    std::snprintf(out, sizeof out, "%.2f", v);
    std::string s = out;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // A tiny negative such as -0.001 is printed as -0.00 and stripped to "-0", which is turned
    // into a plain zero.
    return s == "-0" ? "0" : s;
}

}  // namespace

std::string SvgEscape(std::string_view text) {
    std::string out;
    // Working through the source character by character means the ampersands written by a
    // replacement are not escaped again: "A & B" becomes "A &amp; B".
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

SvgWriter::SvgWriter(double width, double height) : width_(width), height_(height) {}

void SvgWriter::Rect(double x, double y, double w, double h, std::string_view fill, std::string_view stroke) {
    body_ += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) +
             "\" fill=\"" + std::string(fill) + "\" stroke=\"" + std::string(stroke) + "\"/>\n";
}

void SvgWriter::Line(double x1, double y1, double x2, double y2, std::string_view stroke, double width,
                     std::string_view dash) {
    body_ += "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) +
             "\" stroke=\"" + std::string(stroke) + "\" stroke-width=\"" + Num(width) + "\"";
    // Without the attribute the line is solid; "3 3" draws three units and leaves three out.
    if (!dash.empty()) body_ += " stroke-dasharray=\"" + std::string(dash) + "\"";
    body_ += "/>\n";
}

void SvgWriter::Polyline(const std::vector<std::pair<double, double>>& points, std::string_view stroke,
                         double width) {
    // No points, no element.
    if (points.empty()) return;
    // SVG fills a polyline's shape with black unless told otherwise, hence the explicit "none".
    body_ += "<polyline fill=\"none\" stroke=\"" + std::string(stroke) + "\" stroke-width=\"" + Num(width) +
             "\" stroke-linejoin=\"round\" points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points are separated by a space and their coordinates by a comma, as in "70,390
        // 75.5,388.25".
        if (i) body_ += ' ';
        body_ += Num(points[i].first) + "," + Num(points[i].second);
    }
    body_ += "\"/>\n";
}

void SvgWriter::Circle(double cx, double cy, double r, std::string_view fill) {
    body_ += "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\" fill=\"" +
             std::string(fill) + "\"/>\n";
}

void SvgWriter::Text(double x, double y, std::string_view text, double size, std::string_view anchor,
                     std::string_view fill, double rotate) {
    // The anchor says which part of the text sits at x (start, middle or end), and y is its
    // baseline.
    body_ += "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"" + Num(size) + "\" text-anchor=\"" +
             std::string(anchor) + "\" fill=\"" + std::string(fill) + "\"";
    // The rotation turns about (x, y) itself, so the text stays attached to its anchor point;
    // without that centre it would swing around the picture's corner.
    if (rotate != 0) body_ += " transform=\"rotate(" + Num(rotate) + " " + Num(x) + " " + Num(y) + ")\"";
    body_ += ">" + SvgEscape(text) + "</text>\n";
}

std::string SvgWriter::Finish() const {
    // The viewBox has the same size as the picture, so one drawing unit is one pixel at its
    // natural size.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           Num(width_) + "\" height=\"" + Num(height_) + "\" viewBox=\"0 0 " + Num(width_) + " " + Num(height_) +
           "\" font-family=\"sans-serif\">\n" + body_ + "</svg>\n";
}

}  // namespace tools
