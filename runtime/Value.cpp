/*
 * Turns Numbers into strings and into unsigned 32-bit integers by the standard script rules.
 */
#include "runtime/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rt {

std::string numberToString(double v) {
    if (std::isnan(v)) return "NaN";
    if (v == 0) return "0";  // both zeros
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v < 0) return "-" + numberToString(-v);

    // Shortest round-trip digits and the decimal exponent, then the standard layout.
    char buf[64];
    // Scientific form with no precision gives the shortest digits that round-trip: 12450 gives
    // "1.245e+04", so digits "1245", exp10 4, n 5.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    auto epos = sci.find('e');
    std::string mant = sci.substr(0, epos);
    int exp10 = std::atoi(sci.c_str() + epos + 1);
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    int k = int(digits.size());
    int n = exp10 + 1;  // the decimal point stands after n digits

    // For 12450, k 4 and n 5 give "1245" plus one zero.
    if (k <= n && n <= 21) return digits + std::string(size_t(n - k), '0');
    if (0 < n && n <= 21) return digits.substr(0, size_t(n)) + "." + digits.substr(size_t(n));
    // For 0.5, to_chars gives "5e-01", so n is 0 and the result is "0." plus no zeros plus "5".
    if (-6 < n && n <= 0) return "0." + std::string(size_t(-n), '0') + digits;
    // For 1e21, n is 22, past 21, so the result is "1e+21".
    std::string e = (n - 1 >= 0 ? "e+" : "e-") + std::to_string(std::abs(n - 1));
    if (k == 1) return digits + e;
    return digits.substr(0, 1) + "." + digits.substr(1) + e;
}

uint32_t toUint32(double v) {
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    // fmod keeps the sign of t, so negatives are shifted up: -1 becomes 4294967295.
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return uint32_t(m);
}

}  // namespace rt
