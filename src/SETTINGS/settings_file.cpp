/*
 * Turns the text of a settings file into values and problem messages, and values back into text.
 * Both directions give each line to inih by itself, then to the same check of key and value, so
 * they agree on which lines are valid. Reading goes from top to bottom into one Settings, which
 * lets later lines override earlier ones; writing therefore puts a value on the last valid line of
 * its key, the one the next reading ends with.
 */
#include "SETTINGS/settings_file.h"

#include <ini.h>

#include <algorithm>
#include <map>
#include <optional>

namespace qv {

namespace {

// inih reads lines of up to 200 bytes with their line end; a longer one it would split.
constexpr std::size_t kLongestLine = 190;

enum class LineKind { Nothing, KeyValue, NotUnderstood, TooLong };

struct Line {
    LineKind kind = LineKind::Nothing;
    std::string key;
    std::string value;
};

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// inih's handler for a key it finds: `user` is the Line that parseLine passes in, and returning 1
// tells inih to accept it. Keys are lowered so that case does not matter; the value stays as
// written for messages to quote.
int takeKeyValue(void* user, const char*, const char* name, const char* value) {
    auto* line = static_cast<Line*>(user);
    line->kind = LineKind::KeyValue;
    line->key = lowered(name);
    line->value = value ? value : "";
    return 1;
}

// One line of the file, read by inih alone, so that each line not understood is found and named
// by its number. A section heading means nothing here, so it is not understood either.
Line parseLine(std::string_view text) {
    if (text.size() > kLongestLine) return {LineKind::TooLong, {}, {}};
    const std::string copy(text);
    Line line;
    if (ini_parse_string(copy.c_str(), takeKeyValue, &line) != 0) return {LineKind::NotUnderstood, {}, {}};
    const std::size_t start = copy.find_first_not_of(" \t\r\f\v");
    // inih takes a section heading without calling the handler, so the kind is still Nothing, as
    // for a blank line or a comment; the first character that is not white space tells them apart.
    if (line.kind == LineKind::Nothing && start != std::string::npos && copy[start] == '[')
        line.kind = LineKind::NotUnderstood;
    return line;
}

std::optional<bool> yesOrNo(std::string_view value) {
    const std::string v = lowered(value);
    for (const char* yes : {"yes", "true", "on", "1"})
        if (v == yes) return true;
    for (const char* no : {"no", "false", "off", "0"})
        if (v == no) return false;
    return std::nullopt;
}

const char* yesNoText(bool value) { return value ? "yes" : "no"; }

// Gives the setting of `key` its value; what is wrong with the line, "" when nothing is.
std::string apply(const std::string& key, const std::string& value, Settings& s) {
    for (const YesNoSetting& setting : kYesNoSettings) {
        if (key != setting.key) continue;
        const std::optional<bool> v = yesOrNo(value);
        if (v) s.*setting.field = *v;
        // A bad value leaves the field alone, so the message names what is in force: after
        // `keep-queue = yes`, a line `keep-queue = maybe` is reported with "so keep-queue is yes".
        return v ? "" : "\"" + value + "\" is not yes or no, so " + key + " is " + yesNoText(s.*setting.field);
    }
    if (key == kHoldAfterPlayKey) {
        for (int i = 0; i < 3; ++i)
            if (lowered(value) == kHoldAfterPlayValues[i]) {
                // The index in the list of values is the enum's number: "failed" is at 1, which is
                // HoldAfterPlay::Failed, so the two orders must stay the same.
                s.holdAfterPlay = static_cast<HoldAfterPlay>(i);
                return "";
            }
        return "\"" + value + "\" is not never, failed or always, so " + key + " is " +
               kHoldAfterPlayValues[static_cast<int>(s.holdAfterPlay)];
    }
    return "\"" + key + "\" is not a setting of this program";
}

// The pieces are views into `text` and live no longer than it. A final line end starts no further
// line, so "a\nb\n" gives two, and a carriage return stays at the end of its line.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// A control byte that no text file holds: a line end, tab, form feed and vertical tab aside.
std::optional<std::size_t> binaryLine(std::string_view text) {
    const auto bad = std::find_if(text.begin(), text.end(), [](char c) {
        // As unsigned char, bytes from 0x80 up are large numbers and pass; as negative signed
        // values they would count as control bytes.
        const auto b = static_cast<unsigned char>(c);
        return b == 0x7f || (b < 0x20 && (b < '\t' || b > '\r'));
    });
    if (bad == text.end()) return std::nullopt;
    return static_cast<std::size_t>(std::count(text.begin(), bad, '\n')) + 1;
}

std::string problemOf(const Line& line, Settings& values) {
    if (line.kind == LineKind::TooLong)
        return "longer than the " + std::to_string(kLongestLine) + " bytes a line may have, so it is not read";
    if (line.kind == LineKind::NotUnderstood) return "not a `key = value` line";
    return apply(line.key, line.value, values);
}

}  // namespace

SettingsRead ReadSettingsText(std::string_view text) {
    SettingsRead read;
    if (const auto line = binaryLine(text)) {
        read.refusal = "not a text file (line " + std::to_string(*line) + " holds a control byte)";
        return read;
    }
    std::map<std::string, std::size_t> firstLine;
    const std::vector<std::string_view> lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line line = parseLine(lines[i]);
        if (line.kind == LineKind::Nothing) continue;
        const std::string number = "line " + std::to_string(i + 1) + ": ";
        std::string problem = problemOf(line, read.values);
        if (!problem.empty()) {
            read.problems.push_back(number + problem + "; the line is kept");
        } else if (auto [at, first] = firstLine.emplace(line.key, i + 1); !first) {
            read.problems.push_back(number + line.key + " is set again (also on line " +
                                    std::to_string(at->second) + "): the last one counts");
        }
    }
    return read;
}

namespace {

std::vector<std::pair<std::string, std::string>> keyValues(const Settings& s) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const YesNoSetting& setting : kYesNoSettings) out.emplace_back(setting.key, yesNoText(s.*setting.field));
    out.emplace_back(kHoldAfterPlayKey, kHoldAfterPlayValues[static_cast<int>(s.holdAfterPlay)]);
    return out;
}

// The line of each setting that counts when the file is read: the last one that is valid.
std::map<std::string, std::size_t> countingLines(const std::vector<std::string>& lines) {
    std::map<std::string, std::size_t> last;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Settings scratch;
        const Line line = parseLine(lines[i]);
        // Each line is tried on a fresh Settings, since only its validity matters here, and a
        // later index overwrites an earlier one.
        if (line.kind == LineKind::KeyValue && apply(line.key, line.value, scratch).empty()) last[line.key] = i;
    }
    return last;
}

constexpr const char* kHeading =
    "# Quorvane's settings (see quorvane(1)). yes/no settings also take true/false, on/off, 1/0;\n"
    "# hold-after-play is never, failed or always.\n";

}  // namespace

std::string SettingsFileText(std::string_view text, const Settings& values) {
    std::vector<std::string> lines;
    for (std::string_view line : splitLines(text)) lines.emplace_back(line);
    const std::map<std::string, std::size_t> counting = countingLines(lines);
    for (const auto& [key, value] : keyValues(values)) {
        const auto at = counting.find(key);
        if (at == counting.end()) {
            lines.push_back(key + " = " + value);
            continue;
        }
        std::string& line = lines[at->second];
        // The line's own carriage return is put back, so a file with DOS line ends keeps them on
        // replaced lines.
        line = key + " = " + value + (line.ends_with('\r') ? "\r" : "");
    }
    std::string out = text.empty() ? kHeading : "";
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

}  // namespace qv
