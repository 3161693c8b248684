#include "outputs/svg_writer.h"

#include <cmath>
#include <cstdio>

std::string xmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string svgNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s(text);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

SvgWriter::SvgWriter(double width, double height) {
    out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                 {"version", "1.1"},
                 {"width", svgNumber(width)},
                 {"height", svgNumber(height)},
                 {"viewBox", "0 0 " + svgNumber(width) + " " + svgNumber(height)}});
}

void SvgWriter::start(std::string_view name, SvgAttributes attributes) {
    out += '<';
    out += name;
    for (const SvgAttribute& a : attributes) {
        out += ' ';
        out += a.name;
        out += "=\"";
        out += xmlEscaped(a.value);
        out += '"';
    }
}

void SvgWriter::open(std::string_view name, SvgAttributes attributes) {
    start(name, attributes);
    out += ">\n";
    opened.emplace_back(name);
}

void SvgWriter::close() {
    out += "</" + opened.back() + ">\n";
    opened.pop_back();
}

void SvgWriter::element(std::string_view name, SvgAttributes attributes) {
    start(name, attributes);
    out += "/>\n";
}

void SvgWriter::element(std::string_view name, SvgAttributes attributes, std::string_view text) {
    start(name, attributes);
    out += '>';
    out += xmlEscaped(text);
    out += "</";
    out += name;
    out += ">\n";
}

std::string SvgWriter::finish() {
    while (!opened.empty()) close();
    return std::move(out);
}
