#pragma once

#include <array>
#include <span>
#include <string_view>

#include "stages/chain_records.h"

// The figures of a whole design that the command line reports after a run:
// what the results text ends with, what a sweep row and the JSON document
// hold, and what the iteration checks.
struct DesignSummary {
    double evaporatedWater;   // W of stage 1, kg/h
    double heatingSteamFlow;  // D of stage 5, kg/h
    double steamEconomy;      // W / D, kg of water per kg of steam
    // With the feed's temperature (countFeed): heating the feed from it to
    // effect 1's boiling temperature, which stage 5 takes the feed at.
    bool feedCounted;
    double feedHeat;                // G * c0 * (t1 - feed) / 3600, kW
    double feedSteamFlow;           // the live steam that takes: feedHeat * 3600 / (I1 - i1), kg/h
    double totalSteamFlow;          // D + feedSteamFlow, kg/h
    double totalSteamEconomy;       // W / totalSteamFlow
    double designSurface;           // stage 7's mean surface, m2: the report's
    std::array<double, 3> surface;  // needed by each effect: Q5[k] / (K6[k] / 1000 * dt4[k]), m2
    double surfaceSpread;           // (max F - min F) / mean F, a fraction
    double tubeCount;               // of stage 7, not rounded
    double wholeTubeCount;          // tubeCount rounded up to whole tubes
};

// The summary of the records of a chain that ran through stage 7. The
// surfaces use stage 5's loads, stage 6's coefficients (W/(m2*K)) and
// stage 4's useful temperature differences, so they are the surfaces the
// design needs whatever stage 4 was given.
DesignSummary summarizeDesign(const ChainRecords& chain);

// Counts the heating of the feed from feedTemperature (deg C) into the
// summary: stage 5's feed heat capacity c0, its t1 (stage 4's boiling
// temperature at the upper level of effect 1) and its enthalpies of effect
// 1's heating steam and condensate; G of stage 1.
void countFeed(DesignSummary& summary, const ChainRecords& chain, double feedTemperature);

// One figure of the summary: how every output names it (the text summary,
// the JSON document, the CSV columns and the sweep plot) and how it reads a
// summary.
struct SummaryFigure {
    std::string_view key;  // the JSON member; the CSV column ("surface[1]" per effect)
    const char* label;     // the text summary's, code page 866
    const char* unit;      // as every output gives it, code page 866; empty for a count
    int effects;           // 3 for a value per effect, 1 otherwise
    bool percent;          // a percentage: the text shows three significant digits
    bool feed;             // given only when the feed is counted
    // The value as every output gives it (a percentage as a percentage).
    double (*value)(const DesignSummary& summary, int effect);
    // The sweep plot's panel (from 1, two a row; 0 for none) and its title
    // (UTF-8): the mean of the effects against the first swept key.
    int plotPanel;
    const char* plotTitle;
};

// The panels of the sweep plot, two a row.
inline constexpr int kPlotPanels = 4;

// Every figure, in the order the outputs give them.
std::span<const SummaryFigure> summaryFigures();

// Whether an output that gives the figures of summary gives this one.
bool givesFigure(const SummaryFigure& figure, const DesignSummary& summary);
