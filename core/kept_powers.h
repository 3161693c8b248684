#pragma once

#include <cstdint>
#include <memory>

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
    double pow(double x, double y);

private:
    struct Entry {
        std::uint64_t x = 0, y = 0;
        double power = 0;  // 0: none kept
    };
    int shift;  // one less than the bits of a hash below its index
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

// checkedPow(x, y), from the calling thread's table in use, if any.
double keptPow(double x, double y);
