/*
 * Runs stage 6 on several hundred named input sets and compares a 64-bit digest of what each run
 * leaves behind with a stored one. Three builders make the inputs, allCases joins them, and
 * mismatches passes each through digestOf and looks its name up in kExpected. The runs share the
 * floating-point flags, the math error mode and the pending error lines, so digestOf clears the
 * flags around each run, and both tests set the deferred mode before the first run and the
 * immediate mode after the last. The second test makes the same comparison twice over with one
 * power table in use.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/checked_pow.h"
#include "core/fp_env.h"
#include "core/kept_powers.h"
#include "stages/stage3.h"
#include "stages/stage4.h"
#include "stages/stage5.h"
#include "stages/stage6.h"
#include "support/stage6_example.h"

// Every bit of stage 6's results, its status, the floating-point flags it
// raises and the math error lines it reports, over a varied table of inputs
// (the worst cases, subnormal and extreme values, searches of every length):
// each case against the digest that the search as first written gave.

namespace {

using Records = Stage6Example;

// One input set with its label. The records are held by value, so a builder can change one case
// without touching another.
struct NamedInput {
    // This is also the key into kExpected, so it must be unique among all cases and match its row
    // there character for character. A renamed case counts as a mismatch even when its digest is
    // unchanged.
    std::string name;
    Records records;
};

// FNV-1a over the bytes of the values fed in.
class Digest {
public:
    // Folds in all eight bytes, whatever the size of the value: a status of 1 feeds the byte 1 and
    // then seven zero bytes. The result depends on the order of the calls, so reordering them in
    // digestOf would invalidate every stored digest.
    void add(std::uint64_t v) {
        // Shifting takes the low byte first by arithmetic and not by memory layout, so the digest
        // does not depend on the byte order of the machine. For example, 0x0102 feeds 02, then 01,
        // then six zeros.
        for (int i = 0; i < 8; ++i) {
            // The xor has to come before the multiplication; the other way round is FNV-1, which
            // gives different digests. The product is unsigned and wraps modulo 2^64, which the
            // hash relies on.
            hash = (hash ^ ((v >> (8 * i)) & 0xFF)) * 0x100000001B3ULL;
        }
    }
    // The length goes in first, so that the boundaries between lines count: the lines "ab" and "c"
    // digest differently from "a" and "bc". An empty line still adds its zero length, so it is not
    // the same as no line.
    void add(const std::string& text) {
        add(text.size());
        // Each character goes in as a full 64-bit value, so "ab" costs 24 bytes with its length.
        // The cast keeps a character above 127 from being sign-extended where char is signed,
        // which would make the digest depend on the platform.
        for (const char c : text) add(static_cast<unsigned char>(c));
    }
    // Reading the hash does not finish or reset it; more values could still be added afterwards.
    std::uint64_t value() const { return hash; }

private:
    // The standard 64-bit start value of FNV-1a. Each Digest begins from it, so no case influences
    // the digest of the next.
    std::uint64_t hash = 0xCBF29CE484222325ULL;
};

// Runs the case from clear flags, with every result slot filled beforehand.
std::uint64_t digestOf(const Records& r) {
    // Left without initial values here; the loop below sets the slots before the calculation sees
    // them.
    Stage6Result out;
    // Treats the results as one run of 15 doubles from the first heat flux on, so that filling and
    // digesting go over the same slots in the same order. A change to the layout of Stage6Result
    // changes what this covers.
    double* slot = &out.heatFlux[0][0];
    // A slot that the calculation does not write keeps -7.25 and enters the digest as such. Which
    // slots a failed search leaves alone is thus part of what is compared, and no indeterminate
    // value can make the digest vary between runs.
    for (int i = 0; i < 15; ++i) slot[i] = -7.25;
    // Building the inputs does floating-point work of its own, such as the std::pow in
    // variedCases, and may leave flags set. Without this they would be counted as raised by stage
    // 6.
    clearFpFlags();
    const Stage6Status status = calculateStage6(r.stage3, r.stage4, r.stage5, r.in, out);
    // Read straight after the calculation, before other code can raise a flag. FE_ALL_EXCEPT
    // includes inexact, so even a change that only makes a rounded operation exact, or the
    // reverse, can show here.
    const int flags = std::fetestexcept(FE_ALL_EXCEPT);
    // The flags are already saved in a local, so clearing them loses nothing and keeps this case's
    // exceptions from reaching the caller or the next case.
    clearFpFlags();
    Digest d;
    // The status, the flags and the slots always make 17 values, or 136 bytes; the error lines
    // follow because their number varies.
    d.add(static_cast<std::uint64_t>(status));
    // The flags go in as the platform's own bit mask, so the stored digests hold only where the
    // FE_ constants have the same values.
    d.add(static_cast<std::uint64_t>(flags));
    // Digests the bit pattern and not the number: 0.0 and -0.0 compare equal but digest
    // differently, and a NaN, which does not even equal itself, is compared by its sign and
    // payload.
    for (int i = 0; i < 15; ++i) d.add(std::bit_cast<std::uint64_t>(slot[i]));
    // The text of each line and the order of the lines both count. Rewording a math error message
    // therefore changes the digest of every case that reports one, even if no number moves.
    for (const std::string& line : takeMathErrors()) d.add(line);
    return d.value();
}

// Hand-picked cases, each a small change to a complete set of records. Several equal a case of
// extremeCases under another name and must then have the same stored digest: "bound in effect 1"
// and "usefulTempDiff[0]" at 1e50 are both 0x2d0f16ceb5f13838.
std::vector<NamedInput> namedCases() {
    std::vector<NamedInput> cases;
    // The base comes last so that it can default to the plain example records; cases that need the
    // worst case pass it explicitly. It is taken by value, so the change works on a private copy.
    auto add = [&](const std::string& name, const std::function<void(Records&)>& change,
                   Records base = Records{}) {
        // The change must run before the push, because push_back stores a copy of base as it
        // stands at that moment.
        change(base);
        cases.push_back({name, base});
    };
    // The example records unchanged, as the reference for the cases that start from the default
    // base.
    add("worked", [](Records&) {});
    // The names count effects from 1 while the arrays count from 0, so "bound in effect 3" sets
    // usefulTempDiff[2]. The bracketed names in extremeCases use the array index instead.
    for (int j = 0; j < 3; ++j)
        add("bound in effect " + std::to_string(j + 1),
            [j](Records& r) { r.stage4.usefulTempDiff[j] = 1e50; });
    // Zero in effect 1 here and in effect 3 on the next line; the two stored digests differ, so
    // the effect in which it happens is visible in the outcome.
    add("fluxes never agree", [](Records& r) { r.in.solutionConductivity[0] = 0; });
    add("fluxes never agree in effect 3", [](Records& r) { r.in.solutionConductivity[2] = 0; });
    // The change is empty because the base alone makes the case. The cases after it that start
    // from the same base can be compared with this one.
    add(
        "worst case", [](Records&) {}, stage6WorstCase());
    // Uses the shared helper from the test support; the "own steam temperatures" cases further
    // down set their film values in place, for effect 3 alone.
    add(
        "subnormal solution film", [](Records& r) { makeSolutionFilmSubnormal(r); },
        stage6WorstCase());
    // The thickness 1e-310 lies below DBL_MIN, about 2.2e-308, so it is subnormal. The stored
    // digest equals that of "worst case": this wall must not change a single bit, flag or line.
    add(
        "subnormal wall resistance",
        [](Records& r) {
            // The conductivity of 1 matters: thickness over conductivity then stays 1e-310,
            // whereas dividing by 0.001 would give 1e-307, a normal number, and the case would
            // lose its point.
            r.in.wallThickness = 1e-310;
            r.in.wallConductivity = 1;
        },
        stage6WorstCase());
    // The same construction for the scale in place of the wall, again with the stored digest of
    // "worst case".
    add(
        "subnormal scale resistance",
        [](Records& r) {
            // As with the wall, the divisor 1 keeps the quotient subnormal.
            r.in.scaleThickness = 1e-310;
            r.in.scaleConductivity = 1;
        },
        stage6WorstCase());
    // Three different steam temperatures that neither rise nor fall from effect to effect: 180,
    // 100, 150. The cases below use a rising set.
    add(
        "three steam temperatures",
        [](Records& r) {
            r.stage4.steamTemp[0] = 180;
            r.stage4.steamTemp[1] = 100;
            r.stage4.steamTemp[2] = 150;
        },
        stage6WorstCase());
    // Four cases from two switches. The suffixes build the names, so they must give exactly the
    // keys in kExpected: with both switches on, "own steam temperatures, subnormal film, subnormal
    // wall". With the film switch alike, the cases with and without the wall share one stored
    // digest.
    for (const bool subnormalFilm : {false, true})
        for (const double wall : {0.0, 1e-310})
            add(
                std::string("own steam temperatures") + (subnormalFilm ? ", subnormal film" : "") +
                    (wall != 0 ? ", subnormal wall" : ""),
                [=](Records& r) {
                    // Each effect gets a temperature of its own, so nothing that depends on the
                    // steam temperature can be common to two effects by equal input.
                    r.stage4.steamTemp[0] = 100;
                    r.stage4.steamTemp[1] = 140;
                    r.stage4.steamTemp[2] = 180;
                    // The wall is 0 or 1e-310. The conductivity is set to 1 in both, so that the
                    // two cases of a pair differ in the thickness alone.
                    r.in.wallThickness = wall;
                    r.in.wallConductivity = 1;
                    // Without the film switch the remaining fields keep their worst-case values.
                    if (!subnormalFilm) return;
                    // Only effect 3 is changed, and its four values work together: a minute
                    // conductivity against three values of 1e50. Changing one of them alone may
                    // move the film out of the subnormal range.
                    r.in.solutionConductivity[2] = 6e-192;
                    r.in.solutionViscosity[2] = 1e50;
                    r.in.specificVaporizationHeat[2] = 1e50;
                    r.in.surfaceTension[2] = 1e50;
                },
                stage6WorstCase());
    // 126 and 134 differ, but 130 is the nearest multiple of ten to both. The stored digest is
    // again that of "worst case", so these two temperatures must leave the outcome as it was.
    add(
        "steam temperatures of one row",
        [](Records& r) {
            r.stage4.steamTemp[0] = 126;
            r.stage4.steamTemp[1] = 134;
        },
        stage6WorstCase());
    // Effects 1 and 2 get large useful differences that are not equal to each other, and effect 3
    // keeps that of the worst case.
    add(
        "useful differences apart",
        [](Records& r) {
            r.stage4.usefulTempDiff[0] = 1200.05;
            r.stage4.usefulTempDiff[1] = 1505;
        },
        stage6WorstCase());
    // All three effects get the same useful difference and conductivity, so what sets them apart
    // is only what the example records themselves differ in.
    add("hundred degrees, three halvings", [](Records& r) {
        r.in.wallThickness = 0.0009;
        for (int j = 0; j < 3; ++j) {
            r.stage4.usefulTempDiff[j] = 100;
            r.in.solutionConductivity[j] = 31;
        }
    });
    // Differs from the case before only in the useful differences of effects 2 and 3: 99.3 is
    // close to 100 but not equal, and 1e50 is far beyond both. Their searches therefore cannot be
    // assumed to run alike.
    add("passes out of step", [](Records& r) {
        r.in.wallThickness = 0.0009;
        const double dt[] = {100, 99.3, 1e50};
        for (int j = 0; j < 3; ++j) {
            r.stage4.usefulTempDiff[j] = dt[j];
            r.in.solutionConductivity[j] = 31;
        }
    });
    // The loop variable is a reference; with a copy the records would stay unchanged and the case
    // would repeat "worked".
    add("second pass", [](Records& r) {
        for (double& dt : r.stage4.usefulTempDiff) dt = 13;
    });
    // 105, 145 and 175 each lie exactly midway between two multiples of ten, where a change in how
    // ties are decided would show.
    add("halfway steam temperatures", [](Records& r) {
        r.stage4.steamTemp[0] = 105;
        r.stage4.steamTemp[1] = 145;
        r.stage4.steamTemp[2] = 175;
    });
    // 185 lies just above the 96 to 184 from which variedCases draws its steam temperatures. Only
    // effect 2 has it, so effects 1 and 3 keep valid example values.
    add("steam temperature out of range", [](Records& r) { r.stage4.steamTemp[1] = 185; });
    // The same input as "wallConductivity = 0x0p+0" in extremeCases, and the stored digests agree.
    add("no wall conductivity", [](Records& r) { r.in.wallConductivity = 0; });
    // This and the negative density below put the bad value in effect 2, the effect that
    // extremeCases leaves out.
    add("subnormal useful difference", [](Records& r) { r.stage4.usefulTempDiff[1] = 1e-310; });
    add("negative tubes", [](Records& r) { r.stage3.tubeLength = -1; });
    add("negative density in effect 2", [](Records& r) { r.stage3.solutionDensity[1] = -1; });
    // The stored digest equals that of "tubeLength" at 1e-300 alone, so the huge useful difference
    // added for effect 3 does not show in the outcome.
    add("huge heat flux", [](Records& r) {
        r.stage3.tubeLength = 1e-300;
        r.stage4.usefulTempDiff[2] = 1e300;
    });
    return cases;
}

// Every field of effects 1 and 3, and the shared ones, at an extreme.
std::vector<NamedInput> extremeCases() {
    // Both signs, zero, not-a-number, infinity, and both sides of the normal range: DBL_MIN is the
    // smallest normal double and DBL_TRUE_MIN the smallest subnormal. Different values can share a
    // digest: for usefulTempDiff[0], -1e50, 0 and 1e-310 all have 0xadbd0b1834e97402. A match
    // there shows the same outcome, not the same input.
    const double values[] = {1e50,   -1e50, 0.0,          NAN,     INFINITY,      1e-310,  -1e-310,
                             1e-300, 1e300, DBL_TRUE_MIN, DBL_MIN, -DBL_TRUE_MIN, DBL_MAX, 1e-20};
    std::vector<NamedInput> cases;
    // Each value gives 8 fields for each of 2 effects plus 5 shared fields, which is 21 cases, and
    // the 14 values give 294.
    for (const double v : values) {
        // The longest text here, such as "-0x0.012688b70e62bp-1022", takes 24 characters and the
        // terminator, so 32 are enough.
        char text[32];
        // Hexadecimal shows the value exactly, so 1e50 becomes "0x1.11b0ec57e649ap+166". C leaves
        // the leading digit of a subnormal open, and the keys in kExpected have the 0x0. form; a
        // library that prints it otherwise would not find those rows.
        std::snprintf(text, sizeof text, "%a", v);
        for (int j : {0, 2}) {
            // Pairs each name with a function that returns the address of the field inside the
            // records it is given. The lambdas capture nothing, which is what lets them convert to
            // plain function pointers. The name becomes part of the key.
            const std::pair<const char*, double* (*)(Records&, int)> fields[] = {
                {"solutionDensity", [](Records& r, int k) { return &r.stage3.solutionDensity[k]; }},
                {"usefulTempDiff", [](Records& r, int k) { return &r.stage4.usefulTempDiff[k]; }},
                {"solutionHeatCapacity",
                 [](Records& r, int k) { return &r.stage5.solutionHeatCapacity[k]; }},
                {"secondaryVaporDensity",
                 [](Records& r, int k) { return &r.in.secondaryVaporDensity[k]; }},
                {"specificVaporizationHeat",
                 [](Records& r, int k) { return &r.in.specificVaporizationHeat[k]; }},
                {"solutionViscosity", [](Records& r, int k) { return &r.in.solutionViscosity[k]; }},
                {"solutionConductivity",
                 [](Records& r, int k) { return &r.in.solutionConductivity[k]; }},
                {"surfaceTension", [](Records& r, int k) { return &r.in.surfaceTension[k]; }},
            };
            // The records are made anew for each field, so exactly one value differs from the
            // example. Moving them out of the loop would pile up the extremes of earlier fields.
            for (const auto& [name, field] : fields) {
                Records r;
                *field(r, j) = v;
                // The index in the name is the array index: effect 3 appears as
                // "solutionDensity[2]".
                cases.push_back({std::string(name) + "[" + std::to_string(j) + "] = " + text, r});
            }
        }
        // These fields exist once for all effects, so their functions take no index. They are
        // outside the loop over the effects because they would otherwise produce each name twice.
        const std::pair<const char*, double* (*)(Records&)> shared[] = {
            {"tubeLength", [](Records& r) { return &r.stage3.tubeLength; }},
            {"scaleThickness", [](Records& r) { return &r.in.scaleThickness; }},
            {"wallThickness", [](Records& r) { return &r.in.wallThickness; }},
            {"scaleConductivity", [](Records& r) { return &r.in.scaleConductivity; }},
            {"wallConductivity", [](Records& r) { return &r.in.wallConductivity; }},
        };
        // Fresh records again, for the same reason as above.
        for (const auto& [name, field] : shared) {
            Records r;
            *field(r) = v;
            cases.push_back({std::string(name) + " = " + text, r});
        }
    }
    return cases;
}

// splitmix64: the same numbers on every platform.
class Numbers {
public:
    // Advances the generator by one step and maps the result onto the range from lo to hi. Each
    // call uses exactly one number of the sequence, whatever the range, so the number and order of
    // calls decide what each field gets.
    double uniform(double lo, double hi) {
        // The state moves on by a fixed step and is not touched by the mixing below, which works
        // on a copy. The unsigned sum wraps modulo 2^64.
        state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        // The shift keeps the top 53 bits, as many as a double holds exactly, and the scale 2^-53
        // brings them into 0 to just under 1. If the shifted value is 2^52, the fraction is 0.5
        // and uniform(1, 8) gives 4.5.
        return lo + (hi - lo) * (static_cast<double>(z >> 11) * 0x1p-53);
    }

private:
    // A fixed start: each new Numbers repeats the same sequence. Another value would change the
    // input of every varied case and so its stored digest.
    std::uint64_t state = 26;
};

// Designs over the whole range of each input, and near the first pass's end.
std::vector<NamedInput> variedCases() {
    // Local, so each call of variedCases starts the sequence over. Both tests build their own list
    // and need the same 80 inputs to match the same rows.
    Numbers n;
    std::vector<NamedInput> cases;
    // A case uses 32 numbers: 1 for the tubes, 9 for each effect, and 4 for wall and scale, or 3
    // when the wall thickness is fixed. A draw added, removed or moved shifts the inputs of
    // everything drawn after it.
    for (int c = 0; c < 80; ++c) {
        // Even cases start from the plain example and odd ones from the first-pass example. The
        // base supplies whatever the assignments below do not replace.
        Records r = c % 2 == 0 ? Records{} : stage6FirstPass();
        r.stage3.tubeLength = n.uniform(1, 8);
        for (int j = 0; j < 3; ++j) {
            r.stage4.steamTemp[j] = n.uniform(96, 184);
            // Drawn as an exponent, so that small and large differences are equally well covered:
            // from 0.1 to about 1585. A straight draw over that range would rarely fall below 10.
            r.stage4.usefulTempDiff[j] = std::pow(10.0, n.uniform(-1, 3.2));
            r.stage3.solutionDensity[j] = n.uniform(900, 1600);
            r.stage5.solutionHeatCapacity[j] = n.uniform(2, 4.2);
            r.in.secondaryVaporDensity[j] = n.uniform(0.1, 3);
            r.in.specificVaporizationHeat[j] = n.uniform(2.0e6, 2.4e6);
            r.in.solutionViscosity[j] = n.uniform(0.0002, 0.01);
            r.in.solutionConductivity[j] = n.uniform(0.3, 40);
            r.in.surfaceTension[j] = n.uniform(0.03, 0.08);
        }
        // Applied after the draws, so the number it replaces has still been used and the sequence
        // stays in step. It hits cases 1, 5, 9 and so on, all of them with the first-pass base.
        if (c % 4 == 1) r.stage4.usefulTempDiff[2] = 1e50;
        // Makes effects 1 and 2 share one steam temperature exactly, in cases 3, 11, 19 and so on;
        // independent draws would hardly ever coincide.
        if (c % 8 == 3) r.stage4.steamTemp[1] = r.stage4.steamTemp[0];
        // In every fifth case the thickness is fixed and no number is drawn, so the next three
        // fields take numbers one place earlier in the sequence.
        r.in.wallThickness = c % 5 == 0 ? 1e-310 : n.uniform(0, 0.004);
        r.in.wallConductivity = n.uniform(10, 60);
        r.in.scaleThickness = n.uniform(0, 0.001);
        r.in.scaleConductivity = n.uniform(0.5, 3);
        // The number in the name is the key into kExpected, so the order in which the cases are
        // made is as fixed as the numbers themselves.
        cases.push_back({"varied " + std::to_string(c), r});
    }
    return cases;
}

// The digests, case by case, recorded from the search as it stood before the
// trials' powers were shared between effects (glibc 2.36's pow on x86-64).
const std::map<std::string, std::uint64_t> kExpected = {
    {"worked", 0xc9d4d500bb055107ULL},
    {"bound in effect 1", 0x2d0f16ceb5f13838ULL},
    {"bound in effect 2", 0x7f5e77cd5c6aa2dfULL},
    {"bound in effect 3", 0x68568e2b28517f30ULL},
    {"fluxes never agree", 0x53181d8eb7936778ULL},
    {"fluxes never agree in effect 3", 0x2566c8abd5520ff0ULL},
    {"worst case", 0x0303f90930f17353ULL},
    {"subnormal solution film", 0x0e108b68fe592cc8ULL},
    {"subnormal wall resistance", 0x0303f90930f17353ULL},
    {"subnormal scale resistance", 0x0303f90930f17353ULL},
    {"three steam temperatures", 0x1e37668e3a34c544ULL},
    {"own steam temperatures", 0xedc8cba851bb4bddULL},
    {"own steam temperatures, subnormal wall", 0xedc8cba851bb4bddULL},
    {"own steam temperatures, subnormal film", 0xc77202028a8e56cdULL},
    {"own steam temperatures, subnormal film, subnormal wall", 0xc77202028a8e56cdULL},
    {"steam temperatures of one row", 0x0303f90930f17353ULL},
    {"useful differences apart", 0xdc07891a5ebccecbULL},
    {"hundred degrees, three halvings", 0xc897be5b7eed842eULL},
    {"passes out of step", 0xbabf3673aed460e6ULL},
    {"second pass", 0xb540e6a6768248acULL},
    {"halfway steam temperatures", 0xcb5a0492b45da570ULL},
    {"steam temperature out of range", 0xe14944019bdaa221ULL},
    {"no wall conductivity", 0xfb95fa92c104c07cULL},
    {"subnormal useful difference", 0x165788e5e17b8595ULL},
    {"negative tubes", 0x033cc7bdbcd34393ULL},
    {"negative density in effect 2", 0x469540d1a257bb00ULL},
    {"huge heat flux", 0xb109154002be0971ULL},
    {"solutionDensity[0] = 0x1.11b0ec57e649ap+166", 0x9a6407068fa42c18ULL},
    {"usefulTempDiff[0] = 0x1.11b0ec57e649ap+166", 0x2d0f16ceb5f13838ULL},
    {"solutionHeatCapacity[0] = 0x1.11b0ec57e649ap+166", 0x165f927c7a584613ULL},
    {"secondaryVaporDensity[0] = 0x1.11b0ec57e649ap+166", 0xf0f3a1ca88903454ULL},
    {"specificVaporizationHeat[0] = 0x1.11b0ec57e649ap+166", 0xf7625a456f0af0a4ULL},
    {"solutionViscosity[0] = 0x1.11b0ec57e649ap+166", 0x215f5dba14c5e702ULL},
    {"solutionConductivity[0] = 0x1.11b0ec57e649ap+166", 0xf46a1b5715b13c15ULL},
    {"surfaceTension[0] = 0x1.11b0ec57e649ap+166", 0xaa2b01eb0fe9cfbfULL},
    {"solutionDensity[2] = 0x1.11b0ec57e649ap+166", 0x5247b783c7f12e70ULL},
    {"usefulTempDiff[2] = 0x1.11b0ec57e649ap+166", 0x68568e2b28517f30ULL},
    {"solutionHeatCapacity[2] = 0x1.11b0ec57e649ap+166", 0xb7578faaf6efafabULL},
    {"secondaryVaporDensity[2] = 0x1.11b0ec57e649ap+166", 0xbf0fb594ccd42adcULL},
    {"specificVaporizationHeat[2] = 0x1.11b0ec57e649ap+166", 0x9a2df34a0f40390cULL},
    {"solutionViscosity[2] = 0x1.11b0ec57e649ap+166", 0x01a60fe60aed16daULL},
    {"solutionConductivity[2] = 0x1.11b0ec57e649ap+166", 0xb15d4c5efcc1bb7dULL},
    {"surfaceTension[2] = 0x1.11b0ec57e649ap+166", 0x3d6847569cecc8a7ULL},
    {"tubeLength = 0x1.11b0ec57e649ap+166", 0x28fadd892a75ea27ULL},
    {"scaleThickness = 0x1.11b0ec57e649ap+166", 0x7c9828b0ac883fbdULL},
    {"wallThickness = 0x1.11b0ec57e649ap+166", 0x1b1d9cbfac994f5dULL},
    {"scaleConductivity = 0x1.11b0ec57e649ap+166", 0xaaa2f1c34c68141fULL},
    {"wallConductivity = 0x1.11b0ec57e649ap+166", 0x8f170bf3d41182d1ULL},
    {"solutionDensity[0] = -0x1.11b0ec57e649ap+166", 0x965cec48fa9a27f0ULL},
    {"usefulTempDiff[0] = -0x1.11b0ec57e649ap+166", 0xadbd0b1834e97402ULL},
    {"solutionHeatCapacity[0] = -0x1.11b0ec57e649ap+166", 0x965cec48fa9a27f0ULL},
    {"secondaryVaporDensity[0] = -0x1.11b0ec57e649ap+166", 0x965cec48fa9a27f0ULL},
    {"specificVaporizationHeat[0] = -0x1.11b0ec57e649ap+166", 0x965cec48fa9a27f0ULL},
    {"solutionViscosity[0] = -0x1.11b0ec57e649ap+166", 0x965cec48fa9a27f0ULL},
    {"solutionConductivity[0] = -0x1.11b0ec57e649ap+166", 0x965cec48fa9a27f0ULL},
    {"surfaceTension[0] = -0x1.11b0ec57e649ap+166", 0x965cec48fa9a27f0ULL},
    {"solutionDensity[2] = -0x1.11b0ec57e649ap+166", 0x0d533861164ea100ULL},
    {"usefulTempDiff[2] = -0x1.11b0ec57e649ap+166", 0x91a44c410ae4989aULL},
    {"solutionHeatCapacity[2] = -0x1.11b0ec57e649ap+166", 0x0d533861164ea100ULL},
    {"secondaryVaporDensity[2] = -0x1.11b0ec57e649ap+166", 0x0d533861164ea100ULL},
    {"specificVaporizationHeat[2] = -0x1.11b0ec57e649ap+166", 0x0d533861164ea100ULL},
    {"solutionViscosity[2] = -0x1.11b0ec57e649ap+166", 0x0d533861164ea100ULL},
    {"solutionConductivity[2] = -0x1.11b0ec57e649ap+166", 0x0d533861164ea100ULL},
    {"surfaceTension[2] = -0x1.11b0ec57e649ap+166", 0x0d533861164ea100ULL},
    {"tubeLength = -0x1.11b0ec57e649ap+166", 0x033cc7bdbcd34393ULL},
    {"scaleThickness = -0x1.11b0ec57e649ap+166", 0xa6a2706f95b981bdULL},
    {"wallThickness = -0x1.11b0ec57e649ap+166", 0x7f9331f48eeca85dULL},
    {"scaleConductivity = -0x1.11b0ec57e649ap+166", 0xaaa2f1c34c68141fULL},
    {"wallConductivity = -0x1.11b0ec57e649ap+166", 0x8f170bf3d41182d1ULL},
    {"solutionDensity[0] = 0x0p+0", 0x53181d8eb7936778ULL},
    {"usefulTempDiff[0] = 0x0p+0", 0xadbd0b1834e97402ULL},
    {"solutionHeatCapacity[0] = 0x0p+0", 0x21241aec33fc94c4ULL},
    {"secondaryVaporDensity[0] = 0x0p+0", 0x53181d8eb7936778ULL},
    {"specificVaporizationHeat[0] = 0x0p+0", 0x21241aec33fc94c4ULL},
    {"solutionViscosity[0] = 0x0p+0", 0x21241aec33fc94c4ULL},
    {"solutionConductivity[0] = 0x0p+0", 0x53181d8eb7936778ULL},
    {"surfaceTension[0] = 0x0p+0", 0x21241aec33fc94c4ULL},
    {"solutionDensity[2] = 0x0p+0", 0x2566c8abd5520ff0ULL},
    {"usefulTempDiff[2] = 0x0p+0", 0x91a44c410ae4989aULL},
    {"solutionHeatCapacity[2] = 0x0p+0", 0x09695c8625d26194ULL},
    {"secondaryVaporDensity[2] = 0x0p+0", 0x2566c8abd5520ff0ULL},
    {"specificVaporizationHeat[2] = 0x0p+0", 0x09695c8625d26194ULL},
    {"solutionViscosity[2] = 0x0p+0", 0x09695c8625d26194ULL},
    {"solutionConductivity[2] = 0x0p+0", 0x2566c8abd5520ff0ULL},
    {"surfaceTension[2] = 0x0p+0", 0x09695c8625d26194ULL},
    {"tubeLength = 0x0p+0", 0x413499bdd303a206ULL},
    {"scaleThickness = 0x0p+0", 0xaaa2f1c34c68141fULL},
    {"wallThickness = 0x0p+0", 0x8f170bf3d41182d1ULL},
    {"scaleConductivity = 0x0p+0", 0xfb95fa92c104c07cULL},
    {"wallConductivity = 0x0p+0", 0xfb95fa92c104c07cULL},
    {"solutionDensity[0] = nan", 0x6836a357eb452642ULL},
    {"usefulTempDiff[0] = nan", 0x0bb35b51c3ed3a03ULL},
    {"solutionHeatCapacity[0] = nan", 0x6836a357eb452642ULL},
    {"secondaryVaporDensity[0] = nan", 0x6836a357eb452642ULL},
    {"specificVaporizationHeat[0] = nan", 0x6836a357eb452642ULL},
    {"solutionViscosity[0] = nan", 0x6836a357eb452642ULL},
    {"solutionConductivity[0] = nan", 0x6836a357eb452642ULL},
    {"surfaceTension[0] = nan", 0x6836a357eb452642ULL},
    {"solutionDensity[2] = nan", 0x4e864cc5ab5eab32ULL},
    {"usefulTempDiff[2] = nan", 0x9d1aa353996c359bULL},
    {"solutionHeatCapacity[2] = nan", 0x4e864cc5ab5eab32ULL},
    {"secondaryVaporDensity[2] = nan", 0x4e864cc5ab5eab32ULL},
    {"specificVaporizationHeat[2] = nan", 0x4e864cc5ab5eab32ULL},
    {"solutionViscosity[2] = nan", 0x4e864cc5ab5eab32ULL},
    {"solutionConductivity[2] = nan", 0x4e864cc5ab5eab32ULL},
    {"surfaceTension[2] = nan", 0x4e864cc5ab5eab32ULL},
    {"tubeLength = nan", 0x60a2f206a129f601ULL},
    {"scaleThickness = nan", 0xa58ebc878fb65cadULL},
    {"wallThickness = nan", 0xa58ebc878fb65cadULL},
    {"scaleConductivity = nan", 0xa58ebc878fb65cadULL},
    {"wallConductivity = nan", 0xa58ebc878fb65cadULL},
    {"solutionDensity[0] = inf", 0xfb165cd2fdef63d8ULL},
    {"usefulTempDiff[0] = inf", 0xff42f7f78d95a1c6ULL},
    {"solutionHeatCapacity[0] = inf", 0x53181d8eb7936778ULL},
    {"secondaryVaporDensity[0] = inf", 0xfb165cd2fdef63d8ULL},
    {"specificVaporizationHeat[0] = inf", 0x53181d8eb7936778ULL},
    {"solutionViscosity[0] = inf", 0x53181d8eb7936778ULL},
    {"solutionConductivity[0] = inf", 0xfb165cd2fdef63d8ULL},
    {"surfaceTension[0] = inf", 0x53181d8eb7936778ULL},
    {"solutionDensity[2] = inf", 0xbdafcc35b30bcfa8ULL},
    {"usefulTempDiff[2] = inf", 0xd01906ae4e5d5366ULL},
    {"solutionHeatCapacity[2] = inf", 0x2566c8abd5520ff0ULL},
    {"secondaryVaporDensity[2] = inf", 0xbdafcc35b30bcfa8ULL},
    {"specificVaporizationHeat[2] = inf", 0x2566c8abd5520ff0ULL},
    {"solutionViscosity[2] = inf", 0x2566c8abd5520ff0ULL},
    {"solutionConductivity[2] = inf", 0xbdafcc35b30bcfa8ULL},
    {"surfaceTension[2] = inf", 0x2566c8abd5520ff0ULL},
    {"tubeLength = inf", 0x664b36eea23df9e0ULL},
    {"scaleThickness = inf", 0x6bdc1ca1e5d41fb0ULL},
    {"wallThickness = inf", 0x6bdc1ca1e5d41fb0ULL},
    {"scaleConductivity = inf", 0xaaa2f1c34c68141fULL},
    {"wallConductivity = inf", 0x8f170bf3d41182d1ULL},
    {"solutionDensity[0] = 0x0.012688b70e62bp-1022", 0x765311fbf903b735ULL},
    {"usefulTempDiff[0] = 0x0.012688b70e62bp-1022", 0xadbd0b1834e97402ULL},
    {"solutionHeatCapacity[0] = 0x0.012688b70e62bp-1022", 0xecd9d8eff93a4c17ULL},
    {"secondaryVaporDensity[0] = 0x0.012688b70e62bp-1022", 0x2532733be0f51fbbULL},
    {"specificVaporizationHeat[0] = 0x0.012688b70e62bp-1022", 0xff5aa63d806118c9ULL},
    {"solutionViscosity[0] = 0x0.012688b70e62bp-1022", 0x19bedbf0ea1efc20ULL},
    {"solutionConductivity[0] = 0x0.012688b70e62bp-1022", 0xb6b76e666c05d6e7ULL},
    {"surfaceTension[0] = 0x0.012688b70e62bp-1022", 0xe416d9eb9c9dfdb1ULL},
    {"solutionDensity[2] = 0x0.012688b70e62bp-1022", 0x24b0026f6d05ae3dULL},
    {"usefulTempDiff[2] = 0x0.012688b70e62bp-1022", 0x91a44c410ae4989aULL},
    {"solutionHeatCapacity[2] = 0x0.012688b70e62bp-1022", 0x5fab685aefe93c2fULL},
    {"secondaryVaporDensity[2] = 0x0.012688b70e62bp-1022", 0x955ef0c47dfbca53ULL},
    {"specificVaporizationHeat[2] = 0x0.012688b70e62bp-1022", 0x140cfd4f4b32bec1ULL},
    {"solutionViscosity[2] = 0x0.012688b70e62bp-1022", 0x2d305191808de118ULL},
    {"solutionConductivity[2] = 0x0.012688b70e62bp-1022", 0x23b05123c166b42fULL},
    {"surfaceTension[2] = 0x0.012688b70e62bp-1022", 0x93767cb3683ebb49ULL},
    {"tubeLength = 0x0.012688b70e62bp-1022", 0xafaa2cca5de1a0cbULL},
    {"scaleThickness = 0x0.012688b70e62bp-1022", 0xb627cc587a7e904fULL},
    {"wallThickness = 0x0.012688b70e62bp-1022", 0x62e6237ac055e961ULL},
    {"scaleConductivity = 0x0.012688b70e62bp-1022", 0xcdd6e7cd880b8b5eULL},
    {"wallConductivity = 0x0.012688b70e62bp-1022", 0xe9cafae4002b427eULL},
    {"solutionDensity[0] = -0x0.012688b70e62bp-1022", 0x965cec48fa9a27f0ULL},
    {"usefulTempDiff[0] = -0x0.012688b70e62bp-1022", 0xadbd0b1834e97402ULL},
    {"solutionHeatCapacity[0] = -0x0.012688b70e62bp-1022", 0x965cec48fa9a27f0ULL},
    {"secondaryVaporDensity[0] = -0x0.012688b70e62bp-1022", 0x965cec48fa9a27f0ULL},
    {"specificVaporizationHeat[0] = -0x0.012688b70e62bp-1022", 0x965cec48fa9a27f0ULL},
    {"solutionViscosity[0] = -0x0.012688b70e62bp-1022", 0x965cec48fa9a27f0ULL},
    {"solutionConductivity[0] = -0x0.012688b70e62bp-1022", 0x965cec48fa9a27f0ULL},
    {"surfaceTension[0] = -0x0.012688b70e62bp-1022", 0x965cec48fa9a27f0ULL},
    {"solutionDensity[2] = -0x0.012688b70e62bp-1022", 0x0d533861164ea100ULL},
    {"usefulTempDiff[2] = -0x0.012688b70e62bp-1022", 0x91a44c410ae4989aULL},
    {"solutionHeatCapacity[2] = -0x0.012688b70e62bp-1022", 0x0d533861164ea100ULL},
    {"secondaryVaporDensity[2] = -0x0.012688b70e62bp-1022", 0x0d533861164ea100ULL},
    {"specificVaporizationHeat[2] = -0x0.012688b70e62bp-1022", 0x0d533861164ea100ULL},
    {"solutionViscosity[2] = -0x0.012688b70e62bp-1022", 0x0d533861164ea100ULL},
    {"solutionConductivity[2] = -0x0.012688b70e62bp-1022", 0x0d533861164ea100ULL},
    {"surfaceTension[2] = -0x0.012688b70e62bp-1022", 0x0d533861164ea100ULL},
    {"tubeLength = -0x0.012688b70e62bp-1022", 0x033cc7bdbcd34393ULL},
    {"scaleThickness = -0x0.012688b70e62bp-1022", 0xb627cc587a7e904fULL},
    {"wallThickness = -0x0.012688b70e62bp-1022", 0x62e6237ac055e961ULL},
    {"scaleConductivity = -0x0.012688b70e62bp-1022", 0x38b4b1f28a5e075eULL},
    {"wallConductivity = -0x0.012688b70e62bp-1022", 0x2bedbd75dab5e47eULL},
    {"solutionDensity[0] = 0x1.56e1fc2f8f359p-997", 0x711012018602fbf0ULL},
    {"usefulTempDiff[0] = 0x1.56e1fc2f8f359p-997", 0xadbd0b1834e97402ULL},
    {"solutionHeatCapacity[0] = 0x1.56e1fc2f8f359p-997", 0xce37be4cb0196d8aULL},
    {"secondaryVaporDensity[0] = 0x1.56e1fc2f8f359p-997", 0x9b7b3399407e0e85ULL},
    {"specificVaporizationHeat[0] = 0x1.56e1fc2f8f359p-997", 0x26556fabe4d842a6ULL},
    {"solutionViscosity[0] = 0x1.56e1fc2f8f359p-997", 0xc23348e34c0af852ULL},
    {"solutionConductivity[0] = 0x1.56e1fc2f8f359p-997", 0xb6b76e666c05d6e7ULL},
    {"surfaceTension[0] = 0x1.56e1fc2f8f359p-997", 0x7f19737069ceee05ULL},
    {"solutionDensity[2] = 0x1.56e1fc2f8f359p-997", 0xf478199859908848ULL},
    {"usefulTempDiff[2] = 0x1.56e1fc2f8f359p-997", 0x91a44c410ae4989aULL},
    {"solutionHeatCapacity[2] = 0x1.56e1fc2f8f359p-997", 0x4bb9b1a6d98f1052ULL},
    {"secondaryVaporDensity[2] = 0x1.56e1fc2f8f359p-997", 0xf251d450ac5542edULL},
    {"specificVaporizationHeat[2] = 0x1.56e1fc2f8f359p-997", 0x5c175819830af07eULL},
    {"solutionViscosity[2] = 0x1.56e1fc2f8f359p-997", 0x7df98d3b5bbb63daULL},
    {"solutionConductivity[2] = 0x1.56e1fc2f8f359p-997", 0x23b05123c166b42fULL},
    {"surfaceTension[2] = 0x1.56e1fc2f8f359p-997", 0x6165e81e398b0aadULL},
    {"tubeLength = 0x1.56e1fc2f8f359p-997", 0xb109154002be0971ULL},
    {"scaleThickness = 0x1.56e1fc2f8f359p-997", 0xaaa2f1c34c68141fULL},
    {"wallThickness = 0x1.56e1fc2f8f359p-997", 0x8f170bf3d41182d1ULL},
    {"scaleConductivity = 0x1.56e1fc2f8f359p-997", 0x1fd7ccc5ea4117dcULL},
    {"wallConductivity = 0x1.56e1fc2f8f359p-997", 0x9fda9e84a589ff1cULL},
    {"solutionDensity[0] = 0x1.7e43c8800759cp+996", 0xba1fa3f173b87e52ULL},
    {"usefulTempDiff[0] = 0x1.7e43c8800759cp+996", 0xe0816defc5ff8185ULL},
    {"solutionHeatCapacity[0] = 0x1.7e43c8800759cp+996", 0x9dfaa8967174e718ULL},
    {"secondaryVaporDensity[0] = 0x1.7e43c8800759cp+996", 0xe2b3df5ffd869badULL},
    {"specificVaporizationHeat[0] = 0x1.7e43c8800759cp+996", 0x46df3d014d50bf07ULL},
    {"solutionViscosity[0] = 0x1.7e43c8800759cp+996", 0xea8b0f533ee9768fULL},
    {"solutionConductivity[0] = 0x1.7e43c8800759cp+996", 0xdd25ab1883fe99c8ULL},
    {"surfaceTension[0] = 0x1.7e43c8800759cp+996", 0x49ae678322891b9eULL},
    {"solutionDensity[2] = 0x1.7e43c8800759cp+996", 0xcfc4a9b3fdebfedaULL},
    {"usefulTempDiff[2] = 0x1.7e43c8800759cp+996", 0x442a8acb85cd2fcdULL},
    {"solutionHeatCapacity[2] = 0x1.7e43c8800759cp+996", 0x06d6983d7a84d4a0ULL},
    {"secondaryVaporDensity[2] = 0x1.7e43c8800759cp+996", 0x070d4ae2a7117175ULL},
    {"specificVaporizationHeat[2] = 0x1.7e43c8800759cp+996", 0x8903c28d0aa0072fULL},
    {"solutionViscosity[2] = 0x1.7e43c8800759cp+996", 0x49a076cc089ad2e7ULL},
    {"solutionConductivity[2] = 0x1.7e43c8800759cp+996", 0xc36fd6880c4a0818ULL},
    {"surfaceTension[2] = 0x1.7e43c8800759cp+996", 0x2088e043edaf11b6ULL},
    {"tubeLength = 0x1.7e43c8800759cp+996", 0x61a2b88771586c8fULL},
    {"scaleThickness = 0x1.7e43c8800759cp+996", 0xca3b4493273746e4ULL},
    {"wallThickness = 0x1.7e43c8800759cp+996", 0x4455e06167d2f004ULL},
    {"scaleConductivity = 0x1.7e43c8800759cp+996", 0xaaa2f1c34c68141fULL},
    {"wallConductivity = 0x1.7e43c8800759cp+996", 0x8f170bf3d41182d1ULL},
    {"solutionDensity[0] = 0x0.0000000000001p-1022", 0x819a597bd742981aULL},
    {"usefulTempDiff[0] = 0x0.0000000000001p-1022", 0xadbd0b1834e97402ULL},
    {"solutionHeatCapacity[0] = 0x0.0000000000001p-1022", 0x07c826ea64d18759ULL},
    {"secondaryVaporDensity[0] = 0x0.0000000000001p-1022", 0x2727e53528e6e29aULL},
    {"specificVaporizationHeat[0] = 0x0.0000000000001p-1022", 0x9fb1a4856c7313b7ULL},
    {"solutionViscosity[0] = 0x0.0000000000001p-1022", 0x2f60f8c03c48f35eULL},
    {"solutionConductivity[0] = 0x0.0000000000001p-1022", 0xb6b76e666c05d6e7ULL},
    {"surfaceTension[0] = 0x0.0000000000001p-1022", 0x66a6894c02fae9e9ULL},
    {"solutionDensity[2] = 0x0.0000000000001p-1022", 0xc3c70c2ad8f8d4e2ULL},
    {"usefulTempDiff[2] = 0x0.0000000000001p-1022", 0x91a44c410ae4989aULL},
    {"solutionHeatCapacity[2] = 0x0.0000000000001p-1022", 0xa5c4e10e6a6b8331ULL},
    {"secondaryVaporDensity[2] = 0x0.0000000000001p-1022", 0x8302c083df46a652ULL},
    {"specificVaporizationHeat[2] = 0x0.0000000000001p-1022", 0x50121af90e2716afULL},
    {"solutionViscosity[2] = 0x0.0000000000001p-1022", 0xbdf5596f1b5ea856ULL},
    {"solutionConductivity[2] = 0x0.0000000000001p-1022", 0x23b05123c166b42fULL},
    {"surfaceTension[2] = 0x0.0000000000001p-1022", 0xdd6258d9cc06b481ULL},
    {"tubeLength = 0x0.0000000000001p-1022", 0xafe983b72a61908dULL},
    {"scaleThickness = 0x0.0000000000001p-1022", 0xb627cc587a7e904fULL},
    {"wallThickness = 0x0.0000000000001p-1022", 0x62e6237ac055e961ULL},
    {"scaleConductivity = 0x0.0000000000001p-1022", 0x64ec04bfdc83cb98ULL},
    {"wallConductivity = 0x0.0000000000001p-1022", 0x64ec04bfdc83cb98ULL},
    {"solutionDensity[0] = 0x1p-1022", 0x4e1a321b0eb80e2cULL},
    {"usefulTempDiff[0] = 0x1p-1022", 0xadbd0b1834e97402ULL},
    {"solutionHeatCapacity[0] = 0x1p-1022", 0xe9686f6a71e48ea0ULL},
    {"secondaryVaporDensity[0] = 0x1p-1022", 0x93eb231a38cdd55fULL},
    {"specificVaporizationHeat[0] = 0x1p-1022", 0xf5e53bdc26510292ULL},
    {"solutionViscosity[0] = 0x1p-1022", 0x18a1e44c260faedaULL},
    {"solutionConductivity[0] = 0x1p-1022", 0xb6b76e666c05d6e7ULL},
    {"surfaceTension[0] = 0x1p-1022", 0xbe22da6b660aa47dULL},
    {"solutionDensity[2] = 0x1p-1022", 0xb7545dfc97ce4d04ULL},
    {"usefulTempDiff[2] = 0x1p-1022", 0x91a44c410ae4989aULL},
    {"solutionHeatCapacity[2] = 0x1p-1022", 0x01f69ddcf731ebd8ULL},
    {"secondaryVaporDensity[2] = 0x1p-1022", 0xe911c6eb97ff6017ULL},
    {"specificVaporizationHeat[2] = 0x1p-1022", 0x85a1cf88fbb2145aULL},
    {"solutionViscosity[2] = 0x1p-1022", 0xf908d3584dfeae62ULL},
    {"solutionConductivity[2] = 0x1p-1022", 0x23b05123c166b42fULL},
    {"surfaceTension[2] = 0x1p-1022", 0xc6ced9f2fe2144c5ULL},
    {"tubeLength = 0x1p-1022", 0x71c1c19b646f0f22ULL},
    {"scaleThickness = 0x1p-1022", 0xaaa2f1c34c68141fULL},
    {"wallThickness = 0x1p-1022", 0x62e6237ac055e961ULL},
    {"scaleConductivity = 0x1p-1022", 0x47bd11a64896a39fULL},
    {"wallConductivity = 0x1p-1022", 0xdee9ed14fe5ebcffULL},
    {"solutionDensity[0] = -0x0.0000000000001p-1022", 0x965cec48fa9a27f0ULL},
    {"usefulTempDiff[0] = -0x0.0000000000001p-1022", 0xadbd0b1834e97402ULL},
    {"solutionHeatCapacity[0] = -0x0.0000000000001p-1022", 0x965cec48fa9a27f0ULL},
    {"secondaryVaporDensity[0] = -0x0.0000000000001p-1022", 0x965cec48fa9a27f0ULL},
    {"specificVaporizationHeat[0] = -0x0.0000000000001p-1022", 0x965cec48fa9a27f0ULL},
    {"solutionViscosity[0] = -0x0.0000000000001p-1022", 0x965cec48fa9a27f0ULL},
    {"solutionConductivity[0] = -0x0.0000000000001p-1022", 0x965cec48fa9a27f0ULL},
    {"surfaceTension[0] = -0x0.0000000000001p-1022", 0x965cec48fa9a27f0ULL},
    {"solutionDensity[2] = -0x0.0000000000001p-1022", 0x0d533861164ea100ULL},
    {"usefulTempDiff[2] = -0x0.0000000000001p-1022", 0x91a44c410ae4989aULL},
    {"solutionHeatCapacity[2] = -0x0.0000000000001p-1022", 0x0d533861164ea100ULL},
    {"secondaryVaporDensity[2] = -0x0.0000000000001p-1022", 0x0d533861164ea100ULL},
    {"specificVaporizationHeat[2] = -0x0.0000000000001p-1022", 0x0d533861164ea100ULL},
    {"solutionViscosity[2] = -0x0.0000000000001p-1022", 0x0d533861164ea100ULL},
    {"solutionConductivity[2] = -0x0.0000000000001p-1022", 0x0d533861164ea100ULL},
    {"surfaceTension[2] = -0x0.0000000000001p-1022", 0x0d533861164ea100ULL},
    {"tubeLength = -0x0.0000000000001p-1022", 0x033cc7bdbcd34393ULL},
    {"scaleThickness = -0x0.0000000000001p-1022", 0xb627cc587a7e904fULL},
    {"wallThickness = -0x0.0000000000001p-1022", 0x62e6237ac055e961ULL},
    {"scaleConductivity = -0x0.0000000000001p-1022", 0xfffd58c15f2f0e98ULL},
    {"wallConductivity = -0x0.0000000000001p-1022", 0xfffd58c15f2f0e98ULL},
    {"solutionDensity[0] = 0x1.fffffffffffffp+1023", 0x8edb77fd72e4e1cbULL},
    {"usefulTempDiff[0] = 0x1.fffffffffffffp+1023", 0x86e52f1ca54da58eULL},
    {"solutionHeatCapacity[0] = 0x1.fffffffffffffp+1023", 0x3420b12b029ed2e0ULL},
    {"secondaryVaporDensity[0] = 0x1.fffffffffffffp+1023", 0xa90816f26a25a14dULL},
    {"specificVaporizationHeat[0] = 0x1.fffffffffffffp+1023", 0x3d7a9b0409c50bdfULL},
    {"solutionViscosity[0] = 0x1.fffffffffffffp+1023", 0x8625eba0a69f8f39ULL},
    {"solutionConductivity[0] = 0x1.fffffffffffffp+1023", 0xdd25ab1883fe99c8ULL},
    {"surfaceTension[0] = 0x1.fffffffffffffp+1023", 0x7f7bcff968ff45e0ULL},
    {"solutionDensity[2] = 0x1.fffffffffffffp+1023", 0xc749a0f4a49d0d23ULL},
    {"usefulTempDiff[2] = 0x1.fffffffffffffp+1023", 0x3877739642fe582eULL},
    {"solutionHeatCapacity[2] = 0x1.fffffffffffffp+1023", 0xbdac9cd2e11eeeb8ULL},
    {"secondaryVaporDensity[2] = 0x1.fffffffffffffp+1023", 0x1f3aaca866c04e95ULL},
    {"specificVaporizationHeat[2] = 0x1.fffffffffffffp+1023", 0x9ca51f26f75078c7ULL},
    {"solutionViscosity[2] = 0x1.fffffffffffffp+1023", 0xb7b2e8c849aff351ULL},
    {"solutionConductivity[2] = 0x1.fffffffffffffp+1023", 0xc36fd6880c4a0818ULL},
    {"surfaceTension[2] = 0x1.fffffffffffffp+1023", 0x4cbc3aefe9482a38ULL},
    {"tubeLength = 0x1.fffffffffffffp+1023", 0xf3f61654ed57cbc0ULL},
    {"scaleThickness = 0x1.fffffffffffffp+1023", 0x04488d3423f589a0ULL},
    {"wallThickness = 0x1.fffffffffffffp+1023", 0xcbf44ca2f86b48e8ULL},
    {"scaleConductivity = 0x1.fffffffffffffp+1023", 0xb627cc587a7e904fULL},
    {"wallConductivity = 0x1.fffffffffffffp+1023", 0x62e6237ac055e961ULL},
    {"solutionDensity[0] = 0x1.79ca10c924223p-67", 0x36e260ad41a1ffbcULL},
    {"usefulTempDiff[0] = 0x1.79ca10c924223p-67", 0xadbd0b1834e97402ULL},
    {"solutionHeatCapacity[0] = 0x1.79ca10c924223p-67", 0x986e0bbb6bca27c7ULL},
    {"secondaryVaporDensity[0] = 0x1.79ca10c924223p-67", 0x62ccc83cee5a6b36ULL},
    {"specificVaporizationHeat[0] = 0x1.79ca10c924223p-67", 0x369c3146782da5d1ULL},
    {"solutionViscosity[0] = 0x1.79ca10c924223p-67", 0x4d0f14676b50a6a2ULL},
    {"solutionConductivity[0] = 0x1.79ca10c924223p-67", 0xfe2c29125050083dULL},
    {"surfaceTension[0] = 0x1.79ca10c924223p-67", 0xd9fd6b54bd5dc697ULL},
    {"solutionDensity[2] = 0x1.79ca10c924223p-67", 0x878cbe8801e08644ULL},
    {"usefulTempDiff[2] = 0x1.79ca10c924223p-67", 0x91a44c410ae4989aULL},
    {"solutionHeatCapacity[2] = 0x1.79ca10c924223p-67", 0x2e962c746149339fULL},
    {"secondaryVaporDensity[2] = 0x1.79ca10c924223p-67", 0x7aa3b6f3bae249f6ULL},
    {"specificVaporizationHeat[2] = 0x1.79ca10c924223p-67", 0x405b2c7248ea7a69ULL},
    {"solutionViscosity[2] = 0x1.79ca10c924223p-67", 0x120dbc77b13cce4aULL},
    {"solutionConductivity[2] = 0x1.79ca10c924223p-67", 0xf097c62213883d15ULL},
    {"surfaceTension[2] = 0x1.79ca10c924223p-67", 0xc6c024cf25fd39efULL},
    {"tubeLength = 0x1.79ca10c924223p-67", 0x1a9171ea161e92c0ULL},
    {"scaleThickness = 0x1.79ca10c924223p-67", 0xaaa2f1c34c68141fULL},
    {"wallThickness = 0x1.79ca10c924223p-67", 0x8f170bf3d41182d1ULL},
    {"scaleConductivity = 0x1.79ca10c924223p-67", 0x628e02b20f1af3b7ULL},
    {"wallConductivity = 0x1.79ca10c924223p-67", 0xe1f11372eb2ab4b7ULL},
    {"varied 0", 0xc963bb156c14bb8dULL},
    {"varied 1", 0x4ba4ce94a8ee6443ULL},
    {"varied 2", 0xfb0f8036755db18dULL},
    {"varied 3", 0xea673ff904da8270ULL},
    {"varied 4", 0x3ddc24e08efee6ceULL},
    {"varied 5", 0x1b8913821dcf92c5ULL},
    {"varied 6", 0x594e984eba96d805ULL},
    {"varied 7", 0xf1e97a24eae9732dULL},
    {"varied 8", 0x8663e200a0623b03ULL},
    {"varied 9", 0x572b89d570e84807ULL},
    {"varied 10", 0x1e553ff7c4466e26ULL},
    {"varied 11", 0x54a61119ee69394eULL},
    {"varied 12", 0x3d7334b158ca499eULL},
    {"varied 13", 0xeba939052f4a25a1ULL},
    {"varied 14", 0x7c1b79053529e9e5ULL},
    {"varied 15", 0x779f6126a522e54cULL},
    {"varied 16", 0xcf873a00c2f8d187ULL},
    {"varied 17", 0xe543b09ca92201d2ULL},
    {"varied 18", 0x3d7a1ce5ada92b73ULL},
    {"varied 19", 0x8273b5bc07efdddbULL},
    {"varied 20", 0x04f323575f355d35ULL},
    {"varied 21", 0x15a715a12444a568ULL},
    {"varied 22", 0x073a1ed2913129c8ULL},
    {"varied 23", 0x191d3b568e8eb5b0ULL},
    {"varied 24", 0x38c2b9c3eb7e800cULL},
    {"varied 25", 0x2a785a25638c34b7ULL},
    {"varied 26", 0x362d0ccf9e7dd8bcULL},
    {"varied 27", 0x129c8c542b5ce134ULL},
    {"varied 28", 0xc87095218873d9c3ULL},
    {"varied 29", 0xe182cfbbe17ded5aULL},
    {"varied 30", 0xee7891235f18da93ULL},
    {"varied 31", 0x9df2e2a50e6578c8ULL},
    {"varied 32", 0xc9f41a61f404536fULL},
    {"varied 33", 0x1222b83c2fdc917aULL},
    {"varied 34", 0x5f57d53ea6d85403ULL},
    {"varied 35", 0x48d1b5d53c089ad3ULL},
    {"varied 36", 0x1e3990252654ab66ULL},
    {"varied 37", 0x03e10705e1fcc895ULL},
    {"varied 38", 0x29e7853ed339b937ULL},
    {"varied 39", 0x6494a8c25c58500aULL},
    {"varied 40", 0x0302b3750f336ff6ULL},
    {"varied 41", 0x308da315e6aba645ULL},
    {"varied 42", 0xe8c15bd904b324b1ULL},
    {"varied 43", 0x5d2eaeafcc1017c8ULL},
    {"varied 44", 0x02ea3fe171e1d867ULL},
    {"varied 45", 0x31fbea74ba4c1b53ULL},
    {"varied 46", 0xafd671d802d24af7ULL},
    {"varied 47", 0xf30a5e3f6fa91f92ULL},
    {"varied 48", 0xe0c2d868e7a356caULL},
    {"varied 49", 0xcd57ba1dd4b0f253ULL},
    {"varied 50", 0x9e74ca93be478bf3ULL},
    {"varied 51", 0x6153da01ecaba0bdULL},
    {"varied 52", 0xb13ea76bf5bae980ULL},
    {"varied 53", 0x9555b287d33efa95ULL},
    {"varied 54", 0x78d77c8b75d405b0ULL},
    {"varied 55", 0x591a78899fc8f31fULL},
    {"varied 56", 0xc4cbbc3596ca0dc9ULL},
    {"varied 57", 0x848f3c11d09fd2f4ULL},
    {"varied 58", 0xec96d713618a8c93ULL},
    {"varied 59", 0x578feba9ca9f9147ULL},
    {"varied 60", 0x1506024224c20529ULL},
    {"varied 61", 0x8cc27d17b8658be2ULL},
    {"varied 62", 0x573b762646d798eeULL},
    {"varied 63", 0xa558d0c5170cc17fULL},
    {"varied 64", 0xe8d3decbdf337422ULL},
    {"varied 65", 0xb437d14a55c3a32cULL},
    {"varied 66", 0x43a4b55677c597d9ULL},
    {"varied 67", 0x749989ee20315a15ULL},
    {"varied 68", 0xc93833f75d525b23ULL},
    {"varied 69", 0x36a79e577b16d46aULL},
    {"varied 70", 0x274367e4493e055fULL},
    {"varied 71", 0x1ff4074eef362a0cULL},
    {"varied 72", 0xc43e95061a19e445ULL},
    {"varied 73", 0xea6dc44bf5773b1eULL},
    {"varied 74", 0x305be30b33d1f9c2ULL},
    {"varied 75", 0xfb2ef95f59fbed5cULL},
    {"varied 76", 0x56c62c09b79acce4ULL},
    {"varied 77", 0xb366e69bf0fe0ed3ULL},
    {"varied 78", 0xb1e16a260c6cb277ULL},
    {"varied 79", 0xae48da183415bde4ULL},
};

// The cases whose digests differ from the expected ones, as table rows.
std::string mismatches(const std::vector<NamedInput>& cases) {
    // Returns one line for each bad case and an empty string when all agree, so a test has only to
    // compare with "". A failure then lists all the differing cases at once instead of stopping at
    // the first.
    std::string rows;
    for (const NamedInput& c : cases) {
        const std::uint64_t got = digestOf(c.records);
        const auto expected = kExpected.find(c.name);
        // A name without a row counts as a mismatch, so a newly added case prints its digest. The
        // check for the end comes first because the iterator must not be dereferenced there.
        if (expected == kExpected.end() || expected->second != got) {
            char digest[24];
            // The 16 padded digits with prefix and suffix make 21 characters and the terminator,
            // within the 24 of the buffer. The cast fits the argument to the format, as
            // std::uint64_t is unsigned long on some platforms.
            std::snprintf(digest, sizeof digest, "0x%016llxULL",
                          static_cast<unsigned long long>(got));
            // Written in the form of a kExpected entry, indent and trailing comma included.
            rows += "    {\"" + c.name + "\", " + digest + "},\n";
        }
    }
    return rows;
}

// Joins the three lists: 27 named, 294 extreme and 80 varied cases, 401 in all. Digests are looked
// up by name, so the order does not affect which row a case meets, but it decides which powers
// earlier cases have left in the second test's table.
std::vector<NamedInput> allCases() {
    std::vector<NamedInput> cases = namedCases();
    // The two builders have the same type, so one loop can call both through pointers. The list
    // returned by each call lives until its inner loop ends, which is why its elements can be
    // moved from.
    for (auto* more : {&extremeCases, &variedCases})
        for (NamedInput& c : more()) cases.push_back(std::move(c));
    return cases;
}

// Runs without a PowerTable set up here, and so gives the baseline for the test after it, which
// uses the same stored digests.
TEST(Stage6Bits, EveryResultBitFlagAndErrorLineIsAsTheSearchFirstGaveThem) {
    // Set before the first case, since the error lines are part of each digest and digestOf
    // collects them through takeMathErrors after the calculation.
    setMathErrorMode(MathErrorMode::deferred);
    const std::vector<NamedInput> cases = allCases();
    // Finds what mismatches cannot: a row whose case no longer exists. It also fails if two cases
    // or two rows share a name, because the map keeps only one entry for each key.
    EXPECT_EQ(kExpected.size(), cases.size());
    // Comparing with an empty string makes the failure message show the differing rows themselves.
    EXPECT_EQ(mismatches(cases), "");
    // The mode outlasts the test, so it is put back for whatever runs next. The checks above are
    // EXPECT and not ASSERT, so this line is reached even when they fail.
    setMathErrorMode(MathErrorMode::immediate);
}

// As a sweep's thread runs them: every case after the others, its powers
// kept, and then all of them again from the powers they kept.
TEST(Stage6Bits, ThePowersKeptFromOneCalculationToTheNextChangeNoBit) {
    // The same mode as in the first test; the stored digests include the error lines collected
    // that way.
    setMathErrorMode(MathErrorMode::deferred);
    const std::vector<NamedInput> cases = allCases();
    // Declared before the guard that refers to it, so it is destroyed after the guard. Swapping
    // the two would not compile, and the table has to outlive its use.
    PowerTable table;
    // Stays in effect to the end of the test, so both passes below share one table. It needs a
    // name: an unnamed temporary would be gone at the end of its own statement, and the passes
    // would run without the table.
    const UsingPowerTable using_(table);
    // Even in this pass a case can meet powers kept by the cases before it. The digest covers
    // flags and error lines too, so a kept power has to leave the same traces as one computed
    // afresh, not merely the same number.
    EXPECT_EQ(mismatches(cases), "") << "the first time";
    // The same list against the table as the first pass left it. The message tells the two passes
    // apart, because the rows alone would not.
    EXPECT_EQ(mismatches(cases), "") << "again";
    // Runs while the table is still in use, since the guard ends only with the scope.
    setMathErrorMode(MathErrorMode::immediate);
}

}  // namespace
