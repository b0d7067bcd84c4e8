#include "engine/core/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace {

struct Case {
    double value;
    const char* text;
};

TEST(NumberFormat, UpToTwoDecimals) {
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        // Plain amounts and the quotients behind the suffixed amounts.
        {5, "5"},
        {999, "999"},
        {999.999, "1000"},
        {1234 / 1000.0, "1.23"},
        {1500 / 1000.0, "1.5"},
        {999999 / 1000.0, "1000"},
        {123456789 / 1e6, "123.46"},
        {2.5e9 / 1e9, "2.5"},
        {1e15 / 1e15, "1"},
        {-1500, "-1500"},
        {-2000000, "-2000000"},
        {12.5, "12.5"},
        {3.10, "3.1"},
        {0.1 + 0.2, ".3"},
        // No digit before the point below one.
        {0.5, ".5"},
        {0.05, ".05"},
        {-0.25, "-.25"},
        // Rounding to zero gives nothing, with or without a sign.
        {0, ""},
        {-0.0, ""},
        {0.004, ""},
        {0.00499, ""},
        {-0.001, ""},
        {-0.004, ""},
        {1e-300, ""},
        // The double of 0.005 lies just above the half.
        {0.005, ".01"},
        {-0.005, "-.01"},
        // Exact halves go away from zero.
        {0.125, ".13"},
        {-0.125, "-.13"},
        {2.375, "2.38"},
        // Literals that look like halves are decided by the stored double.
        {1.005, "1"},     // 1.00499999999999989...
        {2.675, "2.67"},  // 2.67499999999999982...
        {9.995, "9.99"},  // 9.99499999999999921...
        {99.995, "100"},  // 99.99500000000000454...
        {0.995, ".99"},   // 0.99499999999999999...
        {1.115, "1.11"},  // 1.11499999999999999...
        {1.125, "1.13"},  // exact
        // Carries through every digit.
        {9.999, "10"},
        {-99.996, "-100"},
        // Large values keep every integer digit.
        {1e20, "100000000000000000000"},
        {123456789012.345, "123456789012.35"},
        {std::numeric_limits<double>::max(),
         "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058"
         "95586327668781715404589535143824642343213268894641827684675467035375169860499105765512"
         "82076245490090389328944075868508455133942304583236903222948165808559332123348274797826"
         "204144723168738177180919299881250404026184124858368"},
        {std::nan(""), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::FormatUpToTwoDecimals(c.value), c.text) << std::hexfloat << c.value;
}

TEST(NumberFormat, AtLeastTwoDigits) {
    const Case cases[] = {
        {0, "00"},
        {5, "05"},
        {9, "09"},
        {30, "30"},
        {59, "59"},
        {123, "123"},
        {-5, "-05"},
        {-123, "-123"},
        {1.4, "01"},
        {1.5, "02"},
        {2.5, "03"},
        {59.9999, "60"},
        {0.4, "00"},
        {-0.4, "00"},
        {-0.0, "00"},
        {-0.5, "-01"},
        {0.49999999999999994, "00"},
        {1e6, "1000000"},
        {std::nan(""), "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::FormatAtLeastTwoDigits(c.value), c.text) << c.value;
}

TEST(NumberFormat, PatternsByTheirText) {
    EXPECT_EQ(engine::FormatPattern(1.5, "#.##"), "1.5");
    EXPECT_EQ(engine::FormatPattern(1.5, "00"), "02");
    engine::LogCapture log;
    EXPECT_EQ(engine::FormatPattern(1.5, "0.000"), "1.5");
    EXPECT_TRUE(log.Contains("unknown pattern \"0.000\""));
}

}  // namespace
