/*
 * Copies the number at the start of a text into a small buffer in a form std::from_chars accepts,
 * then leaves the conversion to that. Surplus digits and the written exponent are merged into one
 * exponent, which is checked against the range of double before it is written back. The words nan
 * and inf return early, without the conversion.
 */
#include "storedNumber.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstdint>
#include <limits>

namespace
{
bool isSpace (char c) { return c == ' ' || (c >= 9 && c <= 13); }
bool isDigit (char c) { return c >= '0' && c <= '9'; }
bool isLetter (char c, char lower) { return c == lower || c == lower - 'a' + 'A'; }
}

double readStoredNumber (const juce::String& text)
{
    constexpr auto infinity = std::numeric_limits<double>::infinity();
    constexpr int maxSignificantDigits = 18;
    constexpr std::int64_t exponentLimit = 1000000000;

    const char* p = text.toRawUTF8();
    while (isSpace (*p))
        ++p;

    // A sign, at most 18 digits with a point, "e", a sign and three digits.
    char digits[maxSignificantDigits + 8] {};
    int length = 0;

    bool negative = false;
    if (*p == '-')
    {
        negative = true;
        digits[length++] = '-';
        ++p;
    }
    else if (*p == '+')
    {
        ++p;
    }

    if (isLetter (*p, 'n'))
        return isLetter (p[1], 'a') && isLetter (p[2], 'n') ? std::numeric_limits<double>::quiet_NaN() : 0.0;

    if (isLetter (*p, 'i'))
        return isLetter (p[1], 'n') && isLetter (p[2], 'f') ? (negative ? -infinity : infinity) : 0.0;

    int significantDigits = 0;
    std::int64_t extraExponent = 0;
    bool pointFound = false, leadingZeros = false;

    for (;; ++p)
    {
        if (isDigit (*p))
        {
            // Digits past the eighteenth are dropped, not rounded, and each one before the point
            // is made up for by a power of ten: a 20-digit integer keeps 18 digits and gets
            // exponent 2.
            if (significantDigits >= maxSignificantDigits)
            {
                if (! pointFound)
                    ++extraExponent;
                continue;
            }

            if (! pointFound && significantDigits == 0 && *p == '0')
            {
                leadingZeros = true;
                continue;
            }

            digits[length++] = *p;
            ++significantDigits;
        }
        else if (! pointFound && *p == '.')
        {
            digits[length++] = '.';
            pointFound = true;
        }
        else
        {
            break;
        }
    }

    if (! leadingZeros && significantDigits == 0)
        return 0.0;

    std::int64_t exponent = extraExponent;
    if (isLetter (*p, 'e'))
    {
        ++p;
        const bool negativeExponent = *p == '-';
        if (*p == '-' || *p == '+')
            ++p;

        std::int64_t written = 0;
        // Clamping at every step keeps the product within 64 bits however many digits follow.
        for (; isDigit (*p); ++p)
            written = std::min (written * 10 + (*p - '0'), exponentLimit);

        exponent += negativeExponent ? -written : written;
    }

    // The exponent alone decides here, whatever the digits: below -308 gives zero, above 309
    // infinity. What is left fits the three digits written below.
    if (exponent < std::numeric_limits<double>::min_exponent10 - 1)
        return negative ? -0.0 : 0.0;
    if (exponent > std::numeric_limits<double>::max_exponent10 + 1)
        return negative ? -infinity : infinity;

    if (exponent != 0)
    {
        digits[length++] = 'e';
        if (exponent < 0)
            digits[length++] = '-';
        const auto magnitude = (int) std::abs (exponent);
        digits[length++] = (char) ('0' + magnitude / 100);
        digits[length++] = (char) ('0' + magnitude / 10 % 10);
        digits[length++] = (char) ('0' + magnitude % 10);
    }

    double value = 0.0;
    const auto [end, error] = std::from_chars (digits, digits + length, value);
    // from_chars leaves value untouched when out of range, so the sign of the exponent tells
    // overflow, as in 9e308, from underflow.
    if (error == std::errc::result_out_of_range)
        return exponent > 0 ? (negative ? -infinity : infinity) : (negative ? -0.0 : 0.0);
    // A plain 0 stores no digit, so it ends here as an error and gives 0.
    return error == std::errc() ? value : 0.0;
}
