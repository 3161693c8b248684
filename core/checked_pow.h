#pragma once

#include <cmath>
#include <string>
#include <vector>

// The power function of the stage calculations. It returns std::pow(x, y)
// unchanged and reports a math error as one line "pow: NAME error\n" on the
// standard error stream:
//   DOMAIN     a negative finite base with a finite non-integer exponent, or
//              a zero base with a negative exponent;
//   OVERFLOW   finite arguments with an infinite result;
//   UNDERFLOW  finite arguments with a result too small to represent.
// The floating-point flags are left as std::pow itself leaves them.
//
// A normal result rules out every error (domain errors give NaN, poles and
// overflow infinity, underflow a subnormal or zero), so that case is inline
// and costs std::pow and one test; any other result is classified by
// checkedPowOfNotNormal.
double checkedPowOfNotNormal(double x, double y);
inline double checkedPow(double x, double y) {
    // y read back from memory, so that the library's pow is called for a
    // constant exponent too: the compiler turns pow(x, 2.0) into x * x,
    // which can differ from it in the last bit.
    const volatile double exponent = y;
    const double fast = std::pow(x, exponent);
    if (std::isnormal(fast)) return fast;
    return checkedPowOfNotNormal(x, y);
}

// Where the error lines go: straight to stderr (immediate), or kept until
// flushMathErrors() (deferred, while stderr is the terminal being drawn on).
// Keeping a line allocates nothing while no more than 256 wait. The mode and
// the kept lines belong to the calling thread; a new thread starts immediate.
enum class MathErrorMode { immediate, deferred };
void setMathErrorMode(MathErrorMode mode);

// Writes the calling thread's kept lines to stderr in order and forgets them.
void flushMathErrors();

// Returns the calling thread's kept lines in order and forgets them, writing
// nothing.
std::vector<std::string> takeMathErrors();

// For the lifetime of a scope (a design run on any thread): the calling
// thread's math error lines are kept, and the floating-point flags start
// clear; at its end the mode the scope found is back. Lines not taken stay
// kept.
class KeptMathErrors {
public:
    KeptMathErrors();
    ~KeptMathErrors();
    KeptMathErrors(const KeptMathErrors&) = delete;
    KeptMathErrors& operator=(const KeptMathErrors&) = delete;

    // The calling thread's kept lines, in order (takeMathErrors).
    std::vector<std::string> take() { return takeMathErrors(); }

private:
    MathErrorMode found;
};
