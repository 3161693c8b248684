#pragma once

#include <initializer_list>

#include "core/cp866.h"
#include "tui/driver/keys.h"
#include "tui/driver/memory_terminal.h"

// The keys of the worked chain, from a fresh stage 1 dialog (its focus on the
// group field) to the results of stage 7: every stage given its values,
// computed and continued from its results.
inline void pushWorkedChain(MemoryTerminal& term) {
    const auto type = [&](const char* utf8) { term.pushText(cp866::fromUtf8(utf8)); };
    const auto key = [&](std::uint16_t code) { term.pushKey(code); };
    // Types the values into a fresh input dialog whose focus is on its second
    // field, presses "Задано", then "Продолжение" in the results.
    const auto give = [&](std::initializer_list<const char*> values) {
        key(kbShiftTab);
        for (const char* v : values) {
            type(v);
            key(kbTab);
        }
        key(kbEnter);
        key(kbEnter);
    };
    type("ХТ-31");
    key(kbTab);
    type("10000");
    key(kbTab);
    type("10");
    key(kbTab);
    type("40");
    for (int i = 0; i < 4; ++i) key(kbShiftTab);
    type("Иванов");
    key(kbEnter);
    for (int i = 0; i < 6; ++i) key(kbTab);  // "Продолж"
    key(kbEnter);
    give({"180", "60", "1", "1", "1", "2", "3", "5"});
    give({"2020", "2150", "2300", "4.6", "1.8", "0.25", "900", "950", "985", "1100", "1150", "1250",
          "4"});
    give({"152", "119", "72", "1000", "900", "800", "2000", "1500", "1000"});
    give({"2790", "2760", "2730", "755", "620", "525", "0", "0", "0", "0", "2760", "2730", "2610",
          "3.8", "3.6", "3.2", "3.9", "1.03"});
    give({"2.5", "1.2", "0.25", "2100000", "2200000", "2300000", "0.0005", "0.0008", "0.002", "0.6",
          "0.6", "0.6", "0.07", "0.07", "0.07", "0.0005", "0.002", "2", "46.5"});
    key(kbShiftTab);
    type("0.038");
    key(kbEnter);
    key(kbEnter);
}
