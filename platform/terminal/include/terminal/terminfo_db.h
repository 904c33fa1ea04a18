#pragma once
// The terminfo database, behind plain types. (Not in namespace term: term.h, which this needs,
// declares a struct term; it also defines names such as `lines` and `bell` as macros, so it is
// included in this one file only.)
#include <memory>
#include <string>

namespace terminfo {

// One terminal type's description, freed with the last reference.
class Description {
public:
    // nullptr when terminfo does not know the type.
    static std::shared_ptr<const Description> load(const char* type);
    ~Description();
    Description(const Description&) = delete;
    Description& operator=(const Description&) = delete;

    // A string capability without its padding delays ("$<5>"); empty when the type lacks it.
    std::string string(const char* name) const;
    bool flag(const char* name) const;
    int number(const char* name, int otherwise) const;  // otherwise: when missing
    // A string capability with its parameters filled in, without padding.
    std::string format(const std::string& capability, int first, int second = 0) const;

private:
    explicit Description(void* terminal) : terminal_(terminal) {}
    void select() const;
    void* terminal_;
};

}  // namespace terminfo
