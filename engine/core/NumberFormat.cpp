#include "engine/core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Rounded {
    bool negative = false;
    std::string integer;   // no leading zeros; empty for zero
    std::string fraction;  // exactly `decimals` digits
};

// Rounds |value| to `decimals` places (half away from zero) on its exact decimal expansion.
Rounded RoundExact(double value, int decimals) {
    Rounded out;
    out.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    // Well below half of the last place: zero, without printing a thousand digits.
    if (magnitude < 0.4 * std::pow(10.0, -decimals)) {
        out.fraction.assign(decimals, '0');
        return out;
    }
    // A double is M * 2^(e-53) with an integer M, so 53 - e fraction digits write it exactly.
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const int precision = std::max(decimals + 1, 53 - exponent);
    char buffer[512];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                   std::chars_format::fixed, precision);
    if (ec != std::errc()) {  // cannot happen: 309 integer and 64 fraction digits at most
        out.fraction.assign(decimals, '0');
        return out;
    }
    std::string_view text(buffer, end - buffer);
    const auto point = text.find('.');
    std::string digits(text.substr(0, point));
    digits.append(text.substr(point + 1, decimals));
    if (text[point + 1 + decimals] >= '5') {
        int i = int(digits.size()) - 1;
        for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        if (i >= 0)
            ++digits[i];
        else
            digits.insert(digits.begin(), '1');
    }
    out.fraction = digits.substr(digits.size() - decimals);
    out.integer = digits.substr(0, digits.size() - decimals);
    out.integer.erase(0, out.integer.find_first_not_of('0'));
    return out;
}

bool NonFinite(double value, std::string& out) {
    if (std::isnan(value))
        out = "NaN";
    else if (std::isinf(value))
        out = value < 0 ? "-Infinity" : "Infinity";
    else
        return false;
    return true;
}

}  // namespace

std::string FormatUpToTwoDecimals(double value) {
    std::string out;
    if (NonFinite(value, out)) return out;
    Rounded r = RoundExact(value, 2);
    r.fraction.erase(r.fraction.find_last_not_of('0') + 1);
    if (r.integer.empty() && r.fraction.empty()) return out;
    if (r.negative) out += '-';
    out += r.integer;
    if (!r.fraction.empty()) out += '.' + r.fraction;
    return out;
}

std::string FormatAtLeastTwoDigits(double value) {
    std::string out;
    if (NonFinite(value, out)) return out;
    Rounded r = RoundExact(value, 0);
    if (r.negative && !r.integer.empty()) out += '-';
    if (r.integer.size() < 2) out.append(2 - r.integer.size(), '0');
    out += r.integer;
    return out;
}

std::string FormatPattern(double value, std::string_view pattern) {
    if (pattern == "00") return FormatAtLeastTwoDigits(value);
    if (pattern != "#.##")
        Log::Error("number format: unknown pattern \"" + std::string(pattern) +
                   "\"; written as #.##");
    return FormatUpToTwoDecimals(value);
}

}  // namespace engine
