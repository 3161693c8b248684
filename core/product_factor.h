#pragma once

#include <cmath>

// A factor that multiplies many values: times(b) is factor * b, every bit
// and floating-point flag of it, without the slow arithmetic of a subnormal
// operand wherever the product is normal. A subnormal factor scaled up by
// 2^600 is exact, and so is scaling a normal product back down, so the
// rounding is the product's own; a product that is not normal is computed
// as it is.
class ProductFactor {
public:
    explicit ProductFactor(double a)
        : factor(a),
          subnormal(std::fpclassify(a) == FP_SUBNORMAL),
          scaledUp(subnormal ? a * kUp : 0) {}

    double times(double b) const {
        if (!subnormal) return factor * b;
        const double scaled = scaledUp * b;
        if (std::isgreaterequal(std::fabs(scaled), kLeastNormalScaled)) return scaled * kDown;
        return factor * b;
    }

private:
    static constexpr double kUp = 0x1p600;
    static constexpr double kDown = 0x1p-600;
    static constexpr double kLeastNormalScaled = 0x1p-422;  // 2^-1022, scaled up
    double factor;
    bool subnormal;
    double scaledUp;
};
