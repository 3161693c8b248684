#pragma once

#include <bit>
#include <cstdint>
#include <memory>

#include "core/checked_pow.h"
#include "core/fibonacci_slot.h"

// The powers a thread's calculations take, kept from one calculation to the
// next: the designs of a sweep take most of the same powers again.
//
// A table keeps a power only where taking it again would change nothing:
// checkedPow(x, y) gave a normal result above the smallest one, so that it
// reported no error and raised no flag but inexact, which no check counts
// (a result of exactly the smallest normal may come with underflow). Every
// result and every counted flag is the same with the table as without it.
class PowerTable {
public:
    // A table of 2^indexBits powers (at most 2^32): a power takes the place
    // of the one before it at the same index.
    explicit PowerTable(int indexBits = 12);
    // checkedPow(x, y), from the table when it keeps the power.
    double pow(double x, double y) {
        const auto xBits = std::bit_cast<std::uint64_t>(x);
        const auto yBits = std::bit_cast<std::uint64_t>(y);
        // Both arguments in one key, y's bits spread by another odd factor.
        Entry& e = entries[fibonacciSlot(xBits ^ (yBits * 0xC2B2AE3D27D4EB4FULL), bits)];
        if (e.x == xBits && e.y == yBits && e.power != 0) return e.power;
        return take(e, x, y);
    }

private:
    struct Entry {
        std::uint64_t x = 0, y = 0;
        double power = 0;  // 0: none kept
    };
    // checkedPow(x, y), kept in e where it may be.
    static double take(Entry& e, double x, double y);

    int bits;  // of an index
    std::unique_ptr<Entry[]> entries;
};

// For the lifetime of a scope, keptPow on the calling thread takes its
// powers from table; the table in use before is back at its end.
class UsingPowerTable {
public:
    explicit UsingPowerTable(PowerTable& table);
    ~UsingPowerTable();
    UsingPowerTable(const UsingPowerTable&) = delete;
    UsingPowerTable& operator=(const UsingPowerTable&) = delete;

private:
    PowerTable* outer;
};

namespace kept_powers {
// The calling thread's table in use, or null.
extern constinit thread_local PowerTable* tableInUse;
}  // namespace kept_powers

// checkedPow(x, y), from the calling thread's table in use, if any.
inline double keptPow(double x, double y) {
    PowerTable* const table = kept_powers::tableInUse;
    return table ? table->pow(x, y) : checkedPow(x, y);
}
