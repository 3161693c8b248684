#include "outputs/svg_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SvgWriter, EscapesTheCharactersXmlGivesAMeaning) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"", ""},
        {"Поверхность F, м²", "Поверхность F, м²"},
        {"a < b > c", "a &lt; b &gt; c"},
        {"Q & K", "Q &amp; K"},
        {"&amp;", "&amp;amp;"},
        {"say \"x\" or 'y'", "say &quot;x&quot; or &apos;y&apos;"},
    };
    for (const auto& c : cases) EXPECT_EQ(xmlEscaped(c.text), c.escaped) << c.text;
}

TEST(SvgWriter, WritesNestedElementsWithEscapedAttributesAndTexts) {
    SvgWriter svg(200.5, 100);
    svg.open("g", {{"class", "curve"}});
    svg.element("title", {}, "stage1.finalConc = 20: <47 & \"more\">");
    svg.element("line", {{"x1", svgNumber(1.005)}, {"stroke", "a\"b"}});
    const std::string doc = svg.finish();
    EXPECT_EQ(doc,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"200.5\" "
              "height=\"100\" viewBox=\"0 0 200.5 100\">\n"
              "<g class=\"curve\">\n"
              "<title>stage1.finalConc = 20: &lt;47 &amp; &quot;more&quot;&gt;</title>\n"
              "<line x1=\"1\" stroke=\"a&quot;b\"/>\n"
              "</g>\n"
              "</svg>\n");
}

TEST(SvgWriter, NumbersHaveAtMostTwoDecimals) {
    EXPECT_EQ(svgNumber(12.5), "12.5");
    EXPECT_EQ(svgNumber(3), "3");
    EXPECT_EQ(svgNumber(-0.25), "-0.25");
    EXPECT_EQ(svgNumber(-0.001), "0");
    EXPECT_EQ(svgNumber(1234.5678), "1234.57");
    EXPECT_EQ(svgNumber(100), "100");
}

}  // namespace
