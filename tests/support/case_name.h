#pragma once
// Names for the cases of a parameterised test. A case name may hold only ASCII letters, digits
// and '_', and a case without one is listed as a byte dump of its parameter, so each table names
// its cases from their own text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace qvtest {

// The text's letters and digits, each run of anything else between them as one '_', and each
// byte outside printable ASCII as xHH: "caf\x82.mod" is "caf_x82_mod", "a read-only file"
// "a_read_only_file". An empty text is "empty".
std::string caseName(std::string_view text);

// One byte: a letter or digit as itself, any other as xHH ('\\' is "x5C").
std::string byteName(unsigned char c);

// The name generator of a table whose cases say what they are in a field `what`.
struct NamedByWhat {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return caseName(info.param.what);
    }
};

}  // namespace qvtest
