/*
 * Draws the bot runs as one SVG picture. BalancePlotSvg first finds the longest run, which fixes a
 * time scale shared by the three panels, then scales each panel to its own series and draws grid,
 * milestone medians and run lines in that order. SVG paints later elements over earlier ones, so
 * the order of the calls decides what stays visible. The labels and the legend come last; a run's
 * colour follows from its index in `reports`, which ties its lines to its legend row.
 */
#include "tools/commands/BalancePlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/commands/SvgWriter.h"

namespace tools {

namespace {

constexpr double kWidth = 1100;
constexpr double kLeft = 70;
constexpr double kRight = 190;   // room for the legend
constexpr double kHeader = 160;  // room for the milestone labels
constexpr double kPanel = 230;
constexpr double kGap = 34;
constexpr double kBottom = 50;
constexpr double kLabelRoom = 11;  // milestones closer than this share one label

constexpr const char* kColours[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd",
                                    "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22", "#17becf"};

// A pointer to member picks the sample field, so one loop can draw every panel.
struct Series {
    const char* title;
    double ReportSample::*value;
};
constexpr Series kSeries[] = {
    {"Cash", &ReportSample::cash},
    {"Enrolment", &ReportSample::enrolment},
    {"Prestige", &ReportSample::prestige},
};

// The value of a run's series at game time t, between the samples around it.
double ValueAt(const std::vector<ReportSample>& samples, double ReportSample::*value, double t) {
    // The binary search needs samples sorted by time and finds the first one at or after t.
    auto after = std::lower_bound(samples.begin(), samples.end(), t,
                                  [](const ReportSample& s, double time) { return s.time < time; });
    // Times outside the samples take the nearest end value, which also keeps `after - 1` from
    // stepping before the first sample. The vector must not be empty; the caller skips runs
    // without samples.
    if (after == samples.begin()) return samples.front().*value;
    if (after == samples.end()) return samples.back().*value;
    const ReportSample& a = *(after - 1);
    const ReportSample& b = *after;
    // With cash 100 at time 10 and 300 at time 20, t = 15 gives f = 0.5 and the value 200.
    const double f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 0;
    return a.*value + (b.*value - a.*value) * f;
}

std::string Legend(const BotReport& report) {
    std::string out = "seed " + std::to_string(report.seed);
    if (!report.policy.empty()) out += " " + report.policy;
    return out;
}

}  // namespace

double NiceStep(double range, int count) {
    // Written as a negation so that NaN is caught too. The caller divides by the step and loops
    // with it, so it must be above zero.
    if (!(range > 0) || count < 1) return 1;
    const double raw = range / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // Nearness is judged by ratio, through logarithms, not by difference. For range 16 and count
    // 5, raw is 3.2 and power 1: 5 is 1.56 times raw while 2 is 1.6 times below it, so the step is
    // 5.
    double best = power;
    for (double m : {2.0, 5.0, 10.0})
        if (std::fabs(std::log(m * power / raw)) < std::fabs(std::log(best / raw))) best = m * power;
    return best;
}

std::string ShortAmount(double v) {
    // The unit is chosen by absolute value, so -2500 becomes -2.5K; %g drops the trailing zeros.
    const double a = std::fabs(v);
    char out[32];
    if (a >= 1e6)
        std::snprintf(out, sizeof out, "%gM", v / 1e6);
    else if (a >= 1e3)
        std::snprintf(out, sizeof out, "%gK", v / 1e3);
    else
        std::snprintf(out, sizeof out, "%g", v);
    return out;
}

std::string BalancePlotSvg(const std::vector<BotReport>& reports, const std::vector<MilestoneRow>& milestones) {
    const double plotWidth = kWidth - kLeft - kRight;
    const double height = kHeader + 3 * kPanel + 2 * kGap + kBottom;
    SvgWriter svg(kWidth, height);
    svg.Rect(0, 0, kWidth, height, "#ffffff");

    // Starting at one minute keeps X from dividing by zero when there are no reports or only empty
    // ones.
    double end = 60;
    for (const BotReport& r : reports) {
        end = std::max(end, r.gameSeconds);
        // The samples may run past the stated game time; the last one counts as the latest, which
        // again relies on time order.
        if (!r.samples.empty()) end = std::max(end, r.samples.back().time);
    }
    const double minutes = end / 60;
    const double xStep = NiceStep(minutes, 10);
    // Maps game seconds to a horizontal position: with end = 600, second 300 lands at 70 + 0.5 *
    // 840 = 490.
    auto X = [&](double seconds) { return kLeft + seconds / end * plotWidth; };

    for (int p = 0; p < 3; ++p) {
        const Series& series = kSeries[p];
        const double top = kHeader + p * (kPanel + kGap);
        // Both limits start at zero, so the zero line is part of every panel, and values below
        // zero extend it downwards.
        double low = 0, high = 0;
        for (const BotReport& r : reports)
            for (const ReportSample& s : r.samples) {
                low = std::min(low, s.*series.value);
                high = std::max(high, s.*series.value);
            }
        // A series that stays at zero would leave no range, and Y would divide by zero.
        if (high - low <= 0) high = low + 1;
        const double yStep = NiceStep(high - low, 5);
        // Widening to whole steps puts grid lines on both edges. Cash from 0 to 4300 gives a step
        // of 1000 and a panel from 0 to 5000.
        low = std::floor(low / yStep) * yStep;
        high = std::ceil(high / yStep) * yStep;
        // SVG's y grows downwards, so the value is subtracted: `low` lies on the bottom edge and
        // `high` on the top one.
        auto Y = [&](double v) { return top + kPanel - (v - low) / (high - low) * kPanel; };

        svg.Rect(kLeft, top, plotWidth, kPanel, "#fafafa", "#999");
        // The half step of slack keeps the top line when repeated addition leaves v slightly above
        // `high`.
        for (double v = low; v <= high + yStep / 2; v += yStep) {
            svg.Line(kLeft, Y(v), kLeft + plotWidth, Y(v), "#e4e4e4");
            svg.Text(kLeft - 6, Y(v) + 4, ShortAmount(v), 11, "end", "#444");
        }
        // The axis counts minutes while X takes seconds, hence the factor 60. The tiny slack keeps
        // a last mark that rounding pushed just past the end.
        for (double m = 0; m <= minutes + 1e-9; m += xStep) {
            svg.Line(X(m * 60), top, X(m * 60), top + kPanel, "#eeeeee");
            svg.Text(X(m * 60), top + kPanel + 14, ShortAmount(m), 11, "middle", "#444");
        }
        svg.Text(kLeft + 6, top + 16, series.title, 14, "start", "#222");

        // Milestones: a dashed line at each median; every run's own times as dots.
        for (const MilestoneRow& m : milestones)
            if (m.reached > 0) svg.Line(X(m.median), top, X(m.median), top + kPanel, "#b0b0b0", 1, "3 3");
        for (std::size_t i = 0; i < reports.size(); ++i) {
            const BotReport& r = reports[i];
            // ValueAt cannot work without samples. The skipped run still uses up its index, so the
            // other runs keep the colours the legend shows.
            if (r.samples.empty()) continue;
            // The colours repeat after ten runs.
            const char* colour = kColours[i % std::size(kColours)];
            std::vector<std::pair<double, double>> points;
            for (const ReportSample& s : r.samples) points.emplace_back(X(s.time), Y(s.*series.value));
            svg.Polyline(points, colour, 1.5);
            // A milestone holds only a time, so its height is interpolated from the samples; the
            // dot therefore lies on the run's line. Milestones not reached have no time and get no
            // dot.
            for (const auto& [name, at] : r.milestones)
                if (at) svg.Circle(X(*at), Y(ValueAt(r.samples, series.value, *at)), 2.5, colour);
        }
    }
    svg.Text(kLeft + plotWidth / 2, height - 12, "game minutes", 12, "middle", "#444");

    // Milestone labels above the panels, upright; neighbours too close share one label.
    std::vector<const MilestoneRow*> shown;
    for (const MilestoneRow& m : milestones)
        if (m.reached > 0) shown.push_back(&m);
    // The rows come in the order of the reports, but the grouping below compares each label only
    // with those that follow, so they must run from left to right. Equal medians keep their table
    // order.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const MilestoneRow* a, const MilestoneRow* b) { return a->median < b->median; });
    for (std::size_t i = 0; i < shown.size();) {
        const double x = X(shown[i]->median);
        std::string label = shown[i]->name;
        std::size_t j = i + 1;
        // The distance is measured from the first label of the group, not from the previous one:
        // at 100, 108 and 113 the first two share a label and the third starts its own.
        for (; j < shown.size() && X(shown[j]->median) - x < kLabelRoom; ++j) label += ", " + shown[j]->name;
        // Cutting to 23 characters and adding three dots keeps the label within 26, so that it
        // fits the header.
        if (label.size() > 26) label = label.substr(0, 23) + "...";
        svg.Line(x, kHeader - 6, x, kHeader, "#888");
        // Turned by -90 degrees about its own start, the text runs upwards from just above the
        // panels.
        svg.Text(x + 3, kHeader - 8, label, 10, "start", "#333", -90);
        i = j;
    }

    // The legend: one colour per run.
    const double legendX = kLeft + plotWidth + 18;
    svg.Text(legendX, kHeader + 4, std::to_string(reports.size()) + (reports.size() == 1 ? " run" : " runs"), 12,
             "start", "#222");
    // At most 30 rows are listed; the last sits at y = 706, clear of the notes at the bottom. The
    // heading above still gives the full number of runs.
    for (std::size_t i = 0; i < reports.size() && i < 30; ++i) {
        const double y = kHeader + 24 + 18 * static_cast<double>(i);
        svg.Line(legendX, y - 4, legendX + 22, y - 4, kColours[i % std::size(kColours)], 3);
        svg.Text(legendX + 28, y, Legend(reports[i]), 11, "start", "#333");
    }
    svg.Text(legendX, height - 40, "dots: each run's milestones", 10, "start", "#666");
    svg.Text(legendX, height - 26, "dashed: their medians", 10, "start", "#666");
    return svg.Finish();
}

}  // namespace tools
