#include "core/kept_powers.h"

#include <bit>
#include <cfloat>
#include <cmath>

#include "core/checked_pow.h"

namespace {

thread_local PowerTable* tableInUse = nullptr;

}  // namespace

PowerTable::PowerTable(int indexBits)
    : shift(63 - indexBits), entries(std::make_unique<Entry[]>(std::size_t{1} << indexBits)) {}

double PowerTable::pow(double x, double y) {
    const auto xBits = std::bit_cast<std::uint64_t>(x);
    const auto yBits = std::bit_cast<std::uint64_t>(y);
    // Fibonacci hashing of both arguments: the index is the top bits of the
    // product, which all bits of the arguments reach.
    const std::uint64_t mixed = (xBits ^ (yBits * 0xC2B2AE3D27D4EB4FULL)) * 0x9E3779B97F4A7C15ULL;
    Entry& e = entries[(mixed >> shift) >> 1];
    if (e.x == xBits && e.y == yBits && e.power != 0) return e.power;
    const double power = checkedPow(x, y);
    if (std::isnormal(power) && std::fabs(power) > DBL_MIN) e = {xBits, yBits, power};
    return power;
}

UsingPowerTable::UsingPowerTable(PowerTable& table) : outer(tableInUse) { tableInUse = &table; }

UsingPowerTable::~UsingPowerTable() { tableInUse = outer; }

double keptPow(double x, double y) { return tableInUse ? tableInUse->pow(x, y) : checkedPow(x, y); }
