#pragma once

#include <span>
#include <string>
#include <string_view>

// The unit of every member of the stages' records, as the outputs give it
// (code page 866; empty for a text, a count or a factor without a unit).
struct RecordUnit {
    std::string_view record;  // "Stage1Data", "Stage2Input", "Stage2Result", ...
    std::string_view key;     // the member, as the layouts name it
    const char* unit;
};

// Every member of every record, in stage and record order.
std::span<const RecordUnit> recordUnits();

// The unit of a record's member, or null for a member not in the list.
const char* recordUnit(std::string_view record, std::string_view key);

// The name of stage n's input record ("Stage1Data" for stage 1, which has
// one record) or result record.
std::string recordName(int n, bool result);
