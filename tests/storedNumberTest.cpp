/*
 * Holds readStoredNumber to the results of juce::String::getDoubleValue, bit for bit, on a fixed
 * list of texts and then on 20000 generated ones. Exponents of many digits are left out of that
 * comparison and get fixed expected values in the last test. The tests judge through sameNumber,
 * so a lost minus on a zero or an error in the last bit fails.
 */
#include "storedNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace
{
// Same bits, or both NaN: tells 0.0 from -0.0 and every rounding apart.
::testing::AssertionResult sameNumber (double actual, double expected)
{
    // NaN is tested apart because its bits may differ between two readers, while memcmp is needed
    // because == takes 0.0 and -0.0 for equal.
    if ((std::isnan (actual) && std::isnan (expected)) || std::memcmp (&actual, &expected, sizeof (double)) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << juce::String (actual, 20) << ", expected " << juce::String (expected, 20);
}
}

// What JUCE's reader gives for these texts is what stored files and hosts
// have always got; none of them has an exponent long enough to overflow it.
TEST (StoredNumber, readsTextAsJuceDoes)
{
    const char* const texts[] = {
        "0.5", "0.0", "1.0", "0.04904904961585999", "100", "-3", "+2.5", " 0.5", "\t\n 7", "0.5abc", "12,5",
        "-0", "-0.0", "0", "00012", ".5", "-.5", "5.", ".", "-", "+", "", "abc", "e5", "1e5", "1E-5", "1e+3",
        "1e", "1e-", "1ex", "2.5e3.7", "1.2.3", "--1", "+-1", "nan", "NaN", "-nan", "nanx", "na", "inf", "-INF",
        "infinity", "in", "1e308", "1.7976931348623157e308", "1e309", "1e310", "-1e400", "4.9e-324", "1e-307",
        "1e-308", "1e-309", "2.2250738585072014e-308", "123456789012345678", "1234567890123456789",
        "12345678901234567890123", "0.123456789012345678901", "0.0000000000000000001",
        "0.00000000000000000012345", "99999999999999999999e-5", "3.14159265358979323846264338",
        "1e0000000005", "0.000001", "0e400", "0.0e400", "-0e-400", "5e-324", "1e-400", "\xc2\xa0" "1", "1\xe2\x80\x83",
    };

    for (const auto* text : texts)
        EXPECT_TRUE (sameNumber (readStoredNumber (juce::String::fromUTF8 (text)), juce::String::fromUTF8 (text).getDoubleValue()))
            << '"' << text << '"';
}

TEST (StoredNumber, readsGeneratedNumbersAsJuceDoes)
{
    // The seed is fixed, so each run builds the same texts and a failure can be repeated.
    std::mt19937 random (12);
    const auto pick = [&random] (const char* from) { return from[random() % std::strlen (from)]; };
    // Gives 0 to most digits, so a text may lack its integer part, its fraction or the digits
    // after its e. Zero is listed four times among 13 characters, which makes leading and trailing
    // zeros frequent.
    const auto digits = [&] (int most)
    {
        std::string s;
        for (int n = (int) (random() % (unsigned) (most + 1)); n > 0; --n)
            s += pick ("0000123456789");
        return s;
    };

    for (int run = 0; run < 20000; ++run)
    {
        std::string text;
        if (random() % 4 == 0)
            text += pick (" \t\n");
        if (random() % 3 == 0)
            text += pick ("+-");
        text += digits (24);
        if (random() % 2 == 0)
            text += "." + digits (24);
        // Exponents of at most four digits, which JUCE's reader takes safely.
        if (random() % 2 == 0)
            text += std::string (1, pick ("eE")) + (random() % 2 == 0 ? std::string (1, pick ("+-")) : "") + digits (4);
        // One more character may end the number early, add a second point or leave a bare e or
        // sign at the end.
        if (random() % 4 == 0)
            text += pick ("x.e-5 ");

        EXPECT_TRUE (sameNumber (readStoredNumber (text), juce::String (text).getDoubleValue())) << '"' << text << '"';
    }
}

TEST (StoredNumber, anExponentOfManyDigitsReadsAsZeroOrInfinity)
{
    const auto infinity = std::numeric_limits<double>::infinity();
    struct Case { const char* text; double expected; };
    // 2147483648 and -2147483649 lie just outside a 32-bit int; the longer exponents do not fit 64
    // bits or, at the end, any built-in integer.
    const Case cases[] = { { "1e99999999999", infinity }, { "-1e99999999999", -infinity },
                           { "1e-99999999999", 0.0 }, { "-1e-99999999999", -0.0 },
                           { "0.5e2147483648", infinity }, { "7e-2147483649", 0.0 },
                           { "1e99999999999999999999999999999999999", infinity } };

    for (const auto& c : cases)
        EXPECT_TRUE (sameNumber (readStoredNumber (c.text), c.expected)) << '"' << c.text << '"';

    // Integer digits beyond the first 18 count as an exponent too.
    EXPECT_TRUE (sameNumber (readStoredNumber ("1" + std::string (400, '0')), infinity));
    EXPECT_TRUE (sameNumber (readStoredNumber ("-" + std::string (5000, '9')), -infinity));
    // 1 and 400 zeros make 1e400, beyond a double, but e-395 brings it back to 1e5. The digit
    // count and the written exponent must be added before the range is judged.
    EXPECT_TRUE (sameNumber (readStoredNumber ("1" + std::string (400, '0') + "e-395"), 1e5));
}
