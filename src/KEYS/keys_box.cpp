#include "KEYS/keys_box.h"

#include "forms/Keys.h"
#include "toolkit/names.h"

namespace qv {

namespace {

constexpr std::size_t kKeyColumn = 21;
// The list box's own width, less a column for its scroll bar and one of margin.
constexpr int kRowWidth = 70;

// The words of a text in lines of at most `width` characters (a longer word is a line of its own).
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
    std::vector<std::string> lines(1);
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
        std::string& line = lines.back();
        if (!line.empty() && line.size() + 1 + word.size() > width) lines.emplace_back(word);
        else line += (line.empty() ? "" : " ") + std::string(word);
    }
    return lines;
}

void fill(const WindowKeys& keys) {
    Keys::lblKeys().setCaption(std::string("Keys: ") + keys.title);
    tk::ListBox& list = Keys::lstKeys();
    list.clear();
    for (std::string& row : KeyRows(keys, kRowWidth)) list.addItem(std::move(row));
}

}  // namespace

std::vector<std::string> KeyRows(const WindowKeys& keys, int width) {
    const std::size_t room = static_cast<std::size_t>(width) - kKeyColumn;
    std::vector<std::string> rows;
    for (const KeyHelp& k : keys.keys) {
        std::string key = k.key;
        if (key.size() >= kKeyColumn) {
            rows.push_back(key);
            key.clear();
        }
        key.resize(kKeyColumn, ' ');
        for (const std::string& line : wrapped(k.what, room)) {
            rows.push_back(key + line);
            key.assign(kKeyColumn, ' ');
        }
    }
    return rows;
}

void ShowKeysOf(std::string_view window) {
    const WindowKeys* keys = KeysOf(window);
    if (!keys) return;
    fill(*keys);
    Keys::showModal();
}

void registerKeys() {
    auto h = Keys::handlers();
    h.on(Keys::cmdKeys, tk::Event::Click, Keys::unload);
    for (const WindowKeys& w : AllWindowKeys()) {
        const std::string name = w.window;
        app().handlers(name).onWindowKey([name](const tk::KeyEvent& k) {
            if (k.key != tk::Key::F1 || k.alt || k.ctrl || k.shift) return false;
            // In the box itself F1 shows the box's own keys; elsewhere the box opens over the window.
            if (tk::sameName(name, Keys::formName)) fill(*KeysOf(name));
            else ShowKeysOf(name);
            return true;
        });
    }
}

}  // namespace qv
