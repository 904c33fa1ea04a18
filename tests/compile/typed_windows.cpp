// Compiled by ctest, once per case (see tests/CMakeLists.txt): the case "fine" must compile, every
// other must fail with the error its test expects. This keeps a handler or accessor for a control
// a window does not have, or of the wrong kind, a build error rather than a silent no-op.
#include "forms/Dulvo1.h"
#include "forms/JBox.h"

namespace {

[[maybe_unused]] void registerHandlers() {
    auto h = qv::JBox::handlers();
#if defined(QV_CASE_fine)
    h.on(qv::JBox::lstJBox, tk::Event::GotFocus, [](int) {});
    h.on(qv::JBox::chkJBox, tk::Event::Click, [] {});
    [[maybe_unused]] tk::ListBox& list = qv::JBox::lstJBox(0);
#elif defined(QV_CASE_unknown_control)
    h.on(qv::JBox::lstJBx, tk::Event::GotFocus, [](int) {});
#elif defined(QV_CASE_wrong_kind)
    [[maybe_unused]] tk::CheckBox& box = qv::JBox::lstJBox(0);
#elif defined(QV_CASE_other_window)
    h.on(qv::Dulvo1::File1, tk::Event::GotFocus, [] {});
#elif defined(QV_CASE_plain_control_with_index)
    h.on(qv::JBox::chkJBox, tk::Event::Click, [](int) {});
#else
#error "no case given"
#endif
}

}  // namespace
