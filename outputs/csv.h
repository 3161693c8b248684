#pragma once

#include <span>
#include <string>
#include <string_view>

// CSV as RFC 4180 writes it. A field is quoted when it holds a comma, a
// double quote, a carriage return or a line feed, and a double quote inside
// it is doubled; otherwise it stands as it is. A record's fields are
// separated by commas and the record ends in CR LF.
void appendCsvField(std::string& out, std::string_view field);
void appendCsvRecord(std::string& out, std::span<const std::string> fields);
