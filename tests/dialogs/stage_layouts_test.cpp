/*
 * Compares each stage's layout table with the record it fills and with what the screen shows.
 * cases() is the shared list of expectations; one suite walks a layout with forEachField and
 * compares offsets and sizes, the other loads a record of distinct numbers into the dialog, copies
 * the screen during the run and looks the numbers up by heading and label. That lookup takes
 * positions from the screen text alone, so a swapped key or a misplaced label shows as a wrong
 * number. A new record member needs an entry in its case's members list and in its shown list.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "dialogs/stage_dialogs.h"
#include "support/app_fixture.h"

// The layout tables of every stage dialog: each field's key names the record
// member it transfers, and each field shows up on the screen next to its
// label, under its heading, the effects of a member in reading order.

namespace {

// A record member: the key the layouts give it, its place and size.
struct Member {
    const char* key;
    std::size_t offset;
    std::size_t size;
};
// Turns the name into the key text with #name, so a layout key has to be spelled exactly like the
// record member. sizeof of an array member counts all its elements, for example 24 bytes for three
// doubles.
#define MEMBER(Record, name) \
    Member { #name, offsetof(Record, name), sizeof(Record::name) }

// How a person finds a field: its heading (one or two stacked static texts,
// or none for a field whose label says it all), its label as shown, and
// where the value stands: the nth value right of the label, or under it.
enum class Place { right, below };
struct Shown {
    std::vector<const char*> heading;
    const char* label;
    const char* key;
    // Index within the member; a two-dimensional member is counted row by row, as effect * 2 +
    // side.
    int element = 0;
    int nth = 0;
    Place place = Place::right;
};

// The three per-effect rows "Корпус 1" .. "Корпус 3" of a heading, in order.
std::vector<Shown> effects(std::vector<const char*> heading, const char* key,
                           Place place = Place::right) {
    // The order matters: the screen test compares the position of element 1 with the entry before
    // it, element 0, and that of element 2 with element 1.
    return {{heading, "Корпус 1", key, 0, 0, place},
            {heading, "Корпус 2", key, 1, 0, place},
            {heading, "Корпус 3", key, 2, 0, place}};
}

std::vector<Shown> join(std::vector<std::vector<Shown>> parts) {
    std::vector<Shown> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct LayoutCase {
    const char* name;
    int stage;
    bool input;  // the stage's own input dialog; otherwise its results dialog
    // Bound to static layouts such as Stage2::resultsLayout; a temporary layout here would dangle.
    const DialogLayout& layout;
    std::size_t shownSize;  // the record, or the leading part of it that has fields
    std::vector<Member> members;
    std::vector<Shown> shown;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

const std::vector<LayoutCase>& cases() {
    // A function-local static, built on the first call, so both INSTANTIATE lines below can use it
    // whatever the order in which they run.
    static const std::vector<LayoutCase> all = {
        {"Stage1",
         1,
         true,
         Stage1::inputLayout,
         sizeof(Stage1Data),
         {MEMBER(Stage1Data, fullName), MEMBER(Stage1Data, group), MEMBER(Stage1Data, feedRate),
          MEMBER(Stage1Data, initialConc), MEMBER(Stage1Data, finalConc),
          MEMBER(Stage1Data, evaporatedWater), MEMBER(Stage1Data, effectConc)},
         join({{{{}, "Фамилия, инициалы", "fullName"},
                {{}, "Группа", "group"},
                {{}, "Производительность по исходному раствору G, кг", "feedRate"},
                {{}, "Начальная концентрация раствора X1, %вес", "initialConc"},
                {{}, "Конечная концентрация раствора X2, %вес", "finalConc"},
                {{}, "Количество выпаренной воды в установке, кг/ч", "evaporatedWater"}},
               effects({"Конечная концентарция раствора, %вес"}, "effectConc", Place::below)})},
        {"Stage2Input",
         2,
         true,
         Stage2::inputLayout,
         sizeof(Stage2Input),
         {MEMBER(Stage2Input, heatingSteamTemp), MEMBER(Stage2Input, condenserVaporTemp),
          MEMBER(Stage2Input, hydraulicLoss), MEMBER(Stage2Input, normalDepression)},
         join({{{{}, "Температура гр. пара,            С", "heatingSteamTemp"},
                {{}, "Темп. втор. пара на вх. в конд., С", "condenserVaporTemp"}},
               effects({"Температурные потери за счет гидравл. сопротивл."}, "hydraulicLoss"),
               effects({"Значения \"нормальной\" температурной депрессии, C"},
                       "normalDepression")})},
        {"Stage2Results",
         2,
         false,
         Stage2::resultsLayout,
         offsetof(Stage2Result, hydraulicLossSum),
         {MEMBER(Stage2Result, steamTemp), MEMBER(Stage2Result, secondaryVaporTemp),
          MEMBER(Stage2Result, boilingTemp), MEMBER(Stage2Result, usefulTempDiff)},
         join({effects({"Температура", "греющ. пара"}, "steamTemp"),
               effects({"Температура", "втор. пара"}, "secondaryVaporTemp"),
               effects({"Температура", "кипен. р-ра"}, "boilingTemp"),
               effects({"Полезн. разн", "температур"}, "usefulTempDiff")})},
        {"Stage3Input",
         3,
         true,
         Stage3::inputLayout,
         sizeof(Stage3Input),
         {MEMBER(Stage3Input, vaporizationHeat), MEMBER(Stage3Input, secondaryVaporPressure),
          MEMBER(Stage3Input, waterDensity), MEMBER(Stage3Input, solutionDensity),
          MEMBER(Stage3Input, tubeLength)},
         join({effects({"Теплота", "Парообр воды, КДж/кг"}, "vaporizationHeat"),
               effects({"Давление", "втор. пара, кг/см2"}, "secondaryVaporPressure"),
               effects({"Плотность", "воды, кг/м3"}, "waterDensity"),
               effects({"Плотность", "раствора, кг/м3"}, "solutionDensity"),
               {{{}, "Длина греющих трубок, м", "tubeLength"}}})},
        {"Stage3Results",
         3,
         false,
         Stage3::resultsLayout,
         sizeof(Stage3Result),
         {MEMBER(Stage3Result, optimalFillHeight), MEMBER(Stage3Result, midTubePressure),
          MEMBER(Stage3Result, tempDepression), MEMBER(Stage3Result, tempDepressionSum)},
         join({effects({"Оптим высота заполнен", "трубок раствором, м"}, "optimalFillHeight"),
               effects({"Давление р-ра у середины", "греющих трубок кг/см2"}, "midTubePressure"),
               effects({"Температурная депрессия"}, "tempDepression"),
               {{{}, "Суммарная температурная депрессия", "tempDepressionSum"}}})},
        {"Stage4Input",
         4,
         true,
         Stage4::inputLayout,
         sizeof(Stage4Input),
         {MEMBER(Stage4Input, waterBoilingTemp), MEMBER(Stage4Input, heatLoad),
          MEMBER(Stage4Input, heatTransferCoeff)},
         join({effects({"Температура", "кипен. воды, С"}, "waterBoilingTemp"),
               effects({"Тепловые", "нагрузки"}, "heatLoad"),
               effects({"Коэфф.", "теплоперед."}, "heatTransferCoeff")})},
        {"Stage4Results",
         4,
         false,
         Stage4::resultsLayout,
         sizeof(Stage4Result),
         {MEMBER(Stage4Result, steamTemp), MEMBER(Stage4Result, tubeBoilingTemp),
          MEMBER(Stage4Result, secondaryVaporTemp), MEMBER(Stage4Result, surfaceBoilingTemp),
          MEMBER(Stage4Result, hydrostaticDepression), MEMBER(Stage4Result, usefulTempDiff),
          MEMBER(Stage4Result, usefulTempDiffSum)},
         join({effects({"Температура", "греющ. пара"}, "steamTemp"),
               effects({"Темп. кип.", "раств. в тр."}, "tubeBoilingTemp"),
               effects({"Температура", "втор. пара"}, "secondaryVaporTemp"),
               effects({"Т кип. раств.", "на верхн. ур."}, "surfaceBoilingTemp"),
               effects({"Гидростат.", "депрессия"}, "hydrostaticDepression"),
               effects({"Полезн. разн.", "температур"}, "usefulTempDiff"),
               // The label is cut by its bounds.
               {{{}, "Суммарная полезная разно", "usefulTempDiffSum"}}})},
        {"Stage5Input",
         5,
         true,
         Stage5::inputLayout,
         sizeof(Stage5Input),
         {MEMBER(Stage5Input, heatingSteamEnthalpy), MEMBER(Stage5Input, condensateEnthalpy),
          MEMBER(Stage5Input, feedDissolutionHeat), MEMBER(Stage5Input, dissolutionHeat),
          MEMBER(Stage5Input, secondaryVaporEnthalpy), MEMBER(Stage5Input, solutionHeatCapacity),
          MEMBER(Stage5Input, feedHeatCapacity), MEMBER(Stage5Input, heatLossFactor)},
         join({effects({"Энтальпия гр.пара, КДж/кг:"}, "heatingSteamEnthalpy"),
               effects({"и его конденсата, кДж/кг:"}, "condensateEnthalpy"),
               {{{"Теплоты растворения, кДж/кг:"}, "Вход в корп. 1", "feedDissolutionHeat"}},
               effects({"Теплоты растворения, кДж/кг:"}, "dissolutionHeat"),
               effects({"Энтальпия втор. пара, кДж/кг:"}, "secondaryVaporEnthalpy"),
               effects({"Теплоемкость р-ра,кДж/кг*град:"}, "solutionHeatCapacity"),
               {{{}, "Т/емкость р-ра в 1 корп.", "feedHeatCapacity"},
                {{}, "Коэфф., учитывающий", "heatLossFactor"}}})},
        {"Stage5Results",
         5,
         false,
         Stage5::resultsLayout,
         sizeof(Stage5Result),
         {MEMBER(Stage5Result, effectEvaporation), MEMBER(Stage5Result, heatLoad),
          MEMBER(Stage5Result, heatingSteamFlow), MEMBER(Stage5Result, effectConc)},
         join({effects({"Количество выпаренной воды, кг/час"}, "effectEvaporation"),
               effects({"Тепловые нагрузки аппаратов, КВт."}, "heatLoad"),
               {{{"Расход греющего"}, "пара", "heatingSteamFlow"}},
               effects({"Конечные концентрации раствора, %вес."}, "effectConc")})},
        {"Stage6Input",
         6,
         true,
         Stage6::inputLayout,
         sizeof(Stage6Input),
         {MEMBER(Stage6Input, secondaryVaporDensity), MEMBER(Stage6Input, specificVaporizationHeat),
          MEMBER(Stage6Input, solutionViscosity), MEMBER(Stage6Input, solutionConductivity),
          MEMBER(Stage6Input, surfaceTension), MEMBER(Stage6Input, scaleThickness),
          MEMBER(Stage6Input, wallThickness), MEMBER(Stage6Input, scaleConductivity),
          MEMBER(Stage6Input, wallConductivity)},
         join({effects({"Плотность вторичного", "пара, кг/м3."}, "secondaryVaporDensity"),
               effects({"Удельные теплоты", "парообразования, Дж/кг."}, "specificVaporizationHeat"),
               effects({"Коэффициенты динам.", "вязкости раств."}, "solutionViscosity"),
               effects({"Коэффициенты теплопровод-", "ности раствора, Вт/м*град"},
                       "solutionConductivity"),
               effects({"Коэффициенты поверхн.", "натяжения раствора"}, "surfaceTension"),
               {{{}, "Толщина накипи, м", "scaleThickness"},
                {{}, "Толщина стенки трубки, м", "wallThickness"},
                {{}, "Коэфф. теплопров. накипи", "scaleConductivity"},
                {{}, "Коэфф. теплопров. стенки", "wallConductivity"}}})},
        {"Stage6Results",
         6,
         false,
         Stage6::resultsLayout,
         sizeof(Stage6Result),
         {MEMBER(Stage6Result, heatFlux), MEMBER(Stage6Result, filmCoeff),
          MEMBER(Stage6Result, heatTransferCoeff)},
         [] {
             // Each row shows the steam side, then the solution side.
             std::vector<Shown> out;
             for (const char* key : {"heatFlux", "filmCoeff"}) {
                 const char* heading = std::strcmp(key, "heatFlux") == 0
                                           ? "Удельные тепловые нагрузки, Вт/м2*град"
                                           : "Коэффициенты теплоотдачи,Вт/м2*град";
                 // effects() yields elements 0 to 2, one per effect; the inner loop turns each
                 // into two entries on the same screen row.
                 for (Shown s : effects({heading}, key))
                     for (int side = 0; side < 2; ++side) {
                         // The two values stand right of one label, so the side is also the
                         // position among the words after it.
                         s.nth = side;
                         Shown t = s;
                         // Row-major index: effect 2 (element 1) on the solution side (1) is 1 * 2
                         // + 1 = 3. The result goes into the copy t, because s.element is needed
                         // unchanged for the second side.
                         t.element = s.element * 2 + side;
                         out.push_back(t);
                     }
             }
             for (const Shown& s :
                  effects({"Коэффициенты теплопередачи, Вт/м2*град"}, "heatTransferCoeff"))
                 out.push_back(s);
             return out;
         }()},
        {"Stage7Input",
         7,
         true,
         Stage7::inputLayout,
         sizeof(Stage7Input),
         {MEMBER(Stage7Input, tubeOuterDiameter)},
         {{{}, "Нар. диам. гр. трубок, м", "tubeOuterDiameter"}}},
        {"Stage7Results",
         7,
         false,
         Stage7::resultsLayout,
         sizeof(Stage7Result),
         {MEMBER(Stage7Result, usefulTempDiff), MEMBER(Stage7Result, heatTransferSurface),
          MEMBER(Stage7Result, usefulTempDiffSum), MEMBER(Stage7Result, tubeCount)},
         join({effects({"Полезные разности температур."}, "usefulTempDiff"),
               effects({"Поверхность теплообмена по корпусам,м2."}, "heatTransferSurface"),
               {{{"Суммарная полезная разность температур"}, "установки.", "usefulTempDiffSum"},
                {{"Количество греющих трубок"}, "в аппарате.", "tubeCount"}}})},
    };
    return all;
}

// Returns a pointer into c.members, valid as long as the case is; null means that the field has no
// key or that the key names no member.
const Member* memberOf(const LayoutCase& c, const char* key) {
    for (const Member& m : c.members)
        if (key && std::strcmp(m.key, key) == 0) return &m;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Keys and offsets.

class LayoutFieldsTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutFieldsTest, EveryFieldSitsInTheMemberItsKeyNamesAndTheSlotsFillTheRecord) {
    const LayoutCase& c = GetParam();
    std::map<std::string, std::size_t> covered;  // bytes of each member
    std::size_t end = 0;
    forEachField(c.layout, [&](const LayoutField& f) {
        SCOPED_TRACE(std::string(f.item.key ? f.item.key : "(no key)") + "[" +
                     std::to_string(f.element) + "]");
        const Member* m = memberOf(c, f.item.key);
        // ASSERT returns from the lambda alone: the walk goes on with the next field. The skipped
        // field does not advance end, so the field after it reports an offset mismatch too.
        ASSERT_NE(m, nullptr) << "the key names no member of the record";
        // Element 2 of a member of 8-byte values must lie 16 bytes after the member's start.
        EXPECT_EQ(f.offset, m->offset + static_cast<std::size_t>(f.element) * f.item.dataSize());
        EXPECT_EQ(f.offset, end) << "slots follow each other in table order";
        covered[f.item.key] += f.item.dataSize();
        end = f.offset + f.item.dataSize();
    });
    // Consecutive slots from 0 to shownSize leave no gap and no overlap in the shown part.
    EXPECT_EQ(end, c.shownSize);
    // A member without a field gets a fresh 0 from covered[], so it fails against its size, as
    // does an array with an element left out.
    for (const Member& m : c.members) EXPECT_EQ(covered[m.key], m.size) << m.key;
    TDialog* d = buildDialog(c.layout);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->dataSize(), end) << "the controls transfer what the walk gives";
    // The dialog was built here and handed to no one, so the test destroys it.
    TObject::destroy(d);
}

INSTANTIATE_TEST_SUITE_P(Stages, LayoutFieldsTest, ::testing::ValuesIn(cases()),
                         [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------
// What the screen shows.

// The value of every 8-byte slot of a record: 1.25, 2.5, 3.75, ... from the
// first number on, so every field shows a value of its own.
double slotValue(std::size_t index) { return 1.25 * static_cast<double>(index + 1); }

// %g keeps six significant digits and drops trailing zeros: 2.5 prints as 2.5 and 5.0 as 5.
std::string shownNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

const char* const kName = "Иванов";
const char* const kGroup = "ХТ-311";

// A record of the case's size, filled with distinct values.
std::vector<char> distinctRecord(const LayoutCase& c) {
    // Takes the size of Stage1Data when that is larger than the shown part, and otherwise the
    // shown part plus one spare slot, so reading shownSize bytes stays inside the buffer.
    std::vector<char> rec(sizeof(Stage1Data) > c.shownSize ? sizeof(Stage1Data) : c.shownSize + 8);
    // In stage 1 the numbers start after the two texts, at feedRate; the other records consist of
    // numbers from offset 0.
    const std::size_t first = c.stage == 1 ? offsetof(Stage1Data, feedRate) : 0;
    for (std::size_t j = 0; first + 8 * (j + 1) <= rec.size(); ++j) {
        const double v = slotValue(j);
        // memcpy is needed because stage 1's slots start at offset 110, which is not a multiple of
        // 8; a double written through a cast pointer would be misaligned.
        std::memcpy(rec.data() + first + 8 * j, &v, sizeof v);
    }
    if (c.stage == 1) {
        std::memset(rec.data(), 0, first);
        const std::string name = cp866::fromUtf8(kName), group = cp866::fromUtf8(kGroup);
        // Just size() bytes are copied; the terminator is one of the zero bytes put there by
        // memset, so the texts must be shorter than their members.
        std::memcpy(rec.data() + offsetof(Stage1Data, fullName), name.c_str(), name.size());
        std::memcpy(rec.data() + offsetof(Stage1Data, group), group.c_str(), group.size());
    }
    return rec;
}

std::string expectedText(const LayoutCase& c, const Shown& s) {
    if (std::strcmp(s.key, "fullName") == 0) return kName;
    if (std::strcmp(s.key, "group") == 0) return kGroup;
    // The key has to name a member of the case, since m is used without a null check.
    const Member* m = memberOf(c, s.key);
    const std::size_t first = c.stage == 1 ? offsetof(Stage1Data, feedRate) : 0;
    // Undoes the numbering of distinctRecord: in stage 1, offset 110 gives (110 - 110) / 8 = 0 and
    // so 1.25, and offset 126 gives slot 2 and 3.75.
    return shownNumber(
        slotValue((m->offset + 8 * static_cast<std::size_t>(s.element) - first) / 8));
}

// The screen as code page 866 rows, one byte a cell.
using Screen = std::vector<std::string>;

// A match's index is also its screen column, because a row holds one byte per cell; in UTF-8 a
// Cyrillic letter would count twice. The search restarts one column further, so overlapping
// matches are found too.
std::vector<std::size_t> findAll(const std::string& row, const std::string& text) {
    std::vector<std::size_t> at;
    for (std::size_t x = row.find(text); x != std::string::npos; x = row.find(text, x + 1))
        at.push_back(x);
    return at;
}

// The blank-separated words of a row from column x on, with their columns.
std::vector<std::pair<std::size_t, std::string>> wordsFrom(const std::string& row, std::size_t x) {
    std::vector<std::pair<std::size_t, std::string>> out;
    // Starting inside a word yields the rest of that word; starting past the end yields an empty
    // list.
    while (x < row.size()) {
        while (x < row.size() && row[x] == ' ') ++x;
        const std::size_t start = x;
        while (x < row.size() && row[x] != ' ') ++x;
        if (x > start) out.emplace_back(start, row.substr(start, x - start));
    }
    return out;
}

struct Heading {
    std::size_t x = 0, y = 0, width = 0, lines = 0;
};

// Where the stacked heading lines stand; fails unless exactly once.
::testing::AssertionResult findHeading(const Screen& screen, const std::vector<const char*>& lines,
                                       Heading& h) {
    // A first line such as "Температура" heads more than one column in stage 2's results, so the
    // second line, compared at the same column, decides which one is meant.
    int found = 0;
    // The sum keeps screen[y + k] inside the screen; a subtraction would wrap around when the
    // screen has fewer rows than the heading.
    for (std::size_t y = 0; y + lines.size() <= screen.size(); ++y)
        for (std::size_t x : findAll(screen[y], cp866::fromUtf8(lines[0]))) {
            bool all = true;
            std::size_t width = 0;
            for (std::size_t k = 0; k < lines.size(); ++k) {
                const std::string line = cp866::fromUtf8(lines[k]);
                all = all && screen[y + k].compare(x, line.size(), line) == 0;
                // The longest line counts, so that the column check in readField covers the
                // heading's full extent.
                width = std::max(width, line.size());
            }
            if (!all) continue;
            ++found;
            h = {x, y, width, lines.size()};
        }
    // Two matches fail as well as none, since a person could not tell which one is meant. h then
    // holds the last match, so use it on success alone.
    if (found == 1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "heading \"" << lines[0] << "\" found " << found << " times";
}

// The value a person reads for the field and where it stands: found from its
// heading and label alone, without the layout.
struct Read {
    std::string text;  // or why nothing was found
    std::size_t x = 0, y = 0;
};

// Finds the heading, then the label, then the value. A failure returns a text in parentheses,
// which cannot equal an expected number and therefore explains itself in the mismatch message.
Read readField(const Screen& screen, const Shown& s) {
    const std::string label = cp866::fromUtf8(s.label);
    Heading h;
    if (!s.heading.empty()) {
        if (!findHeading(screen, s.heading, h)) return {"(heading not found)"};
    }
    if (s.place == Place::below) {
        // Labels above their values; the heading stands left on the values' row.
        if (h.y == 0) return {"(no row above the heading)"};
        for (std::size_t x : findAll(screen[h.y - 1], label))
            if (x > h.x + h.width) {
                // Reading starts at the label's column, so the value is the first word at or to
                // the right of it; a word that begins further left is cut or skipped.
                const auto words = wordsFrom(screen[h.y], x);
                if (words.empty()) return {"(nothing under the label)"};
                return {words.front().second, words.front().first, h.y};
            }
        return {"(label not found)"};
    }
    // Without a heading the search starts at the top of the screen, and the first label with
    // enough words after it wins.
    const std::size_t firstRow = s.heading.empty() ? 0 : h.y;
    for (std::size_t y = firstRow; y < screen.size(); ++y)
        for (std::size_t x : findAll(screen[y], label)) {
            const auto words = wordsFrom(screen[y], x + label.size());
            // A label without enough words after it is passed over and the search goes on; nth
            // counts from 0, so side 1 of stage 6 needs two words.
            if (words.size() <= static_cast<std::size_t>(s.nth)) continue;
            if (!s.heading.empty()) {
                const bool sameRow = y < h.y + h.lines;
                // On the heading's row the label follows it; below it, the
                // values stand in the heading's columns.
                const std::size_t value = words.front().first;
                // With a heading at column 20 and 11 wide, values from column 18 to 33 count. The
                // 2 is added to value because h.x - 2 would wrap for an unsigned column below 2.
                const bool underHeading = value + 2 >= h.x && value <= h.x + h.width + 2;
                // On the heading's rows the label must start at or past the heading's right edge;
                // further down, the first value after the label must stand in its columns. Without
                // this, a "Корпус 1" that belongs to a neighbouring heading could match.
                if (sameRow ? x < h.x + h.width : !underHeading) continue;
            }
            const auto& [column, text] = words[static_cast<std::size_t>(s.nth)];
            return {text, column, y};
        }
    return {"(label not found)"};
}

class LayoutScreenTest : public AppFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutScreenTest, EveryFieldShowsItsOwnValueNextToItsLabelUnderItsHeading) {
    const LayoutCase& c = GetParam();
    // An input dialog goes into the app's slot below and stays there; a results dialog belongs to
    // the test, which destroys it after the run.
    TDialog* d =
        c.input ? createStageDialog(c.stage - 1, app->stageDialogs) : buildDialog(c.layout);
    ASSERT_NE(d, nullptr);
    if (c.input)
        app->stageDialogs[static_cast<std::size_t>(c.stage - 1)] = static_cast<TStageDialog*>(d);
    std::vector<char> rec = distinctRecord(c);
    d->setData(rec.data());
    Screen screen;
    // The check has to be queued before execView, which returns when the dialog has closed. Rows
    // are turned into code page 866 so that string positions equal columns.
    term.pushCheck([&screen](const MemoryTerminal& t) {
        for (const std::string& row : t.rows()) screen.push_back(cp866::fromUtf8(row));
    });
    TProgram::deskTop->execView(d);
    // Done before the next ASSERT, which on failure would leave the test and skip it.
    if (!c.input) TObject::destroy(d);
    ASSERT_FALSE(screen.empty());

    int fields = 0;
    forEachField(c.layout, [&fields](const LayoutField&) { ++fields; });
    EXPECT_EQ(c.shown.size(), static_cast<std::size_t>(fields)) << "every field is looked for";
    // Holds the entry read just before; this works for the order check because the elements of a
    // member stand next to each other in c.shown.
    Read previous;
    for (const Shown& s : c.shown) {
        const std::string where =
            (s.heading.empty() ? std::string() : std::string(s.heading.back()) + " / ") + s.label;
        const Read r = readField(screen, s);
        EXPECT_EQ(cp866::toUtf8(r.text), expectedText(c, s))
            << where << ": " << s.key << "[" << s.element << "]";
        // The elements of a member follow each other as a person reads:
        // "Корпус 2" after "Корпус 1", down the rows or along one row.
        if (s.element > 0) {
            EXPECT_TRUE(r.y > previous.y || (r.y == previous.y && r.x > previous.x))
                << where << ": " << s.key << "[" << s.element << "] stands before element "
                << s.element - 1;
        }
        previous = r;
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, LayoutScreenTest, ::testing::ValuesIn(cases()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
