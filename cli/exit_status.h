#pragma once

// The exit statuses of the program, as --help and the README list them.
struct ExitStatus {
    // Every stage given ran and every output was written; a sweep ran.
    static constexpr int ok = 0;
    // A stage refused its input, its calculation failed or a state point of
    // its "auto" values is outside the tables.
    static constexpr int refused = 1;
    // A bad option or plant file: nothing computed or written.
    static constexpr int badInput = 2;
    // A report, plant file, plot or standard output could not be written.
    static constexpr int notWritten = 3;
    // --iterate did not converge.
    static constexpr int notConverged = 4;
};
