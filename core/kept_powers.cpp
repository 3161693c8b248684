#include "core/kept_powers.h"

#include <cfloat>
#include <cmath>

constinit thread_local PowerTable* kept_powers::tableInUse = nullptr;

PowerTable::PowerTable(int indexBits)
    : bits(indexBits), entries(std::make_unique<Entry[]>(std::size_t{1} << indexBits)) {}

double PowerTable::take(Entry& e, double x, double y) {
    const double power = checkedPow(x, y);
    if (std::isnormal(power) && std::fabs(power) > DBL_MIN)
        e = {std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y), power};
    return power;
}

UsingPowerTable::UsingPowerTable(PowerTable& table) : outer(kept_powers::tableInUse) {
    kept_powers::tableInUse = &table;
}

UsingPowerTable::~UsingPowerTable() { kept_powers::tableInUse = outer; }
