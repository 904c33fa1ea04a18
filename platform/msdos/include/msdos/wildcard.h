#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace msdos {

// DOS wildcard match, ignoring case (CP850 upper-case rule): "*" any run, "?" one character,
// "*.*" every name with or without a dot, "*." names without a dot. Several patterns may be given
// separated by ";" ("*.MOD;*.S3M", spaces around each ignored); a name matching any of them
// matches. An empty pattern matches nothing. The pattern is taken apart once, for matching many
// names.
class Wildcard {
public:
    explicit Wildcard(std::string_view pattern);
    bool matches(std::string_view name) const;

private:
    // "*" and "*.*" match every name; "*" and a plain tail (the common "*.MOD") are a suffix test.
    enum class Form { Every, Suffix, General };
    struct One {
        std::string text;  // upper case; a suffix without its star
        Form form;
    };
    std::vector<One> ones_;
};

}  // namespace msdos
