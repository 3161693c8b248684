#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A small writer of standalone SVG 1.1 documents in UTF-8.

// The text with the five characters XML gives a meaning escaped: & < > " '.
std::string xmlEscaped(std::string_view text);

// A coordinate or length as an attribute holds it: at most two decimals,
// trailing zeros dropped ("12.5", "3", "-0.25").
std::string svgNumber(double value);

struct SvgAttribute {
    std::string_view name;
    std::string value;  // escaped when written
};
using SvgAttributes = std::initializer_list<SvgAttribute>;

class SvgWriter {
public:
    // The XML declaration and the opening svg element of the given size in
    // pixels.
    SvgWriter(double width, double height);

    // <name attributes> ... until close().
    void open(std::string_view name, SvgAttributes attributes);
    void close();
    // <name attributes/>, or with text: <name attributes>text</name>.
    void element(std::string_view name, SvgAttributes attributes);
    void element(std::string_view name, SvgAttributes attributes, std::string_view text);

    // Closes what is open and returns the document.
    std::string finish();

private:
    void start(std::string_view name, SvgAttributes attributes);

    std::string out;
    std::vector<std::string> opened;
};
