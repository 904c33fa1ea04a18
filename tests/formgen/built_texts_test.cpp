// formgen's C++ keeps every byte of a description's texts: tests/formgen/Texts.toml, built into
// this program by formgen, equals what the reader makes of the file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "form_reader/form_reader.h"
#include "forms/forms.h"

namespace {

tk::FormDescription readTexts() {
    std::ifstream in(QV_TEXTS_FORM, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error("cannot read " QV_TEXTS_FORM);
    return tk::parseDescription(text.str(), QV_TEXTS_FORM);
}

TEST(BuiltTexts, KeepEveryByte) {
    const std::vector<tk::FormDescription> built = qv::formDescriptions();
    ASSERT_EQ(built.size(), 1u);
    const tk::FormDescription read = readTexts();
    EXPECT_EQ(built[0].tag, read.tag);
    ASSERT_EQ(built[0].controls.size(), read.controls.size());
    for (std::size_t i = 0; i < read.controls.size(); ++i) {
        SCOPED_TRACE(read.controls[i].name);
        EXPECT_EQ(built[0].controls[i].caption, read.controls[i].caption);
        EXPECT_EQ(built[0].controls[i].pattern, read.controls[i].pattern);
        EXPECT_EQ(built[0].controls[i].tag, read.controls[i].tag);
    }
    EXPECT_TRUE(built[0] == read);
}

// The reader gives the bytes written, so the comparison above is with the texts themselves.
TEST(BuiltTexts, ReaderGivesTheTextsAsWritten) {
    const tk::FormDescription read = readTexts();
    ASSERT_EQ(read.controls.size(), 4u);
    EXPECT_EQ(read.controls[0].caption, "say \"hi\" \\ back\\slash \\\" both");
    EXPECT_EQ(read.controls[1].caption, std::string("line\nbreak\ttab\x01\x1f\x7f end\t12\x01" "7"));
    EXPECT_EQ(read.controls[2].caption,
              "\xc3\xa9" "1234 \xc3\xa9" "abc \xc3\xbf" "0 \xe2\x82\xac" "7 \xc2\xbd" "9F");
}

}  // namespace
