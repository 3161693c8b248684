#include "plant/nearest_key.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

// Edits from a to b, case ignored: insertions, deletions, substitutions and
// swaps of neighbours (the optimal string alignment distance).
std::size_t edits(std::string_view a, std::string_view b) {
    const std::size_t columns = b.size() + 1;
    std::vector<std::size_t> d((a.size() + 1) * columns);
    const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& {
        return d[i * columns + j];
    };
    for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
    for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = lower(a[i - 1]) == lower(b[j - 1]);
            std::size_t best =
                std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + (same ? 0 : 1)});
            if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) &&
                lower(a[i - 2]) == lower(b[j - 1]))
                best = std::min(best, at(i - 2, j - 2) + 1);
            at(i, j) = best;
        }
    return at(a.size(), b.size());
}

}  // namespace

std::string_view nearestKey(std::string_view key, std::span<const std::string_view> known) {
    for (const std::string_view k : known)
        if (sameIgnoringCase(key, k)) return k;
    std::string_view nearest;
    std::size_t fewest = 0;
    bool tied = false;
    for (const std::string_view k : known) {
        const std::size_t limit = std::max<std::size_t>(1, k.size() / 3);
        const std::size_t apart =
            key.size() > k.size() ? key.size() - k.size() : k.size() - key.size();
        if (apart > limit) continue;
        const std::size_t n = edits(key, k);
        if (n > limit) continue;
        if (nearest.empty() || n < fewest) {
            nearest = k;
            fewest = n;
            tied = false;
        } else if (n == fewest) {
            tied = true;
        }
    }
    return tied ? std::string_view() : nearest;
}
