#include "dos/view_scopes.h"

namespace qv {

namespace {

// A DOS view's scope (a Look or a Pause) held for as long as the application's scope lasts.
template <class Held>
class ViewScope final : public tk::HostScopes::Scope {
public:
    explicit ViewScope(const msdos::DosView& view) : held_(view) {}

private:
    const Held held_;
};

}  // namespace

std::unique_ptr<tk::HostScopes::Scope> DosViewScopes::windowLoad() {
    return std::make_unique<ViewScope<msdos::DosView::Look>>(view_);
}

std::unique_ptr<tk::HostScopes::Scope> DosViewScopes::userTurn() {
    return std::make_unique<ViewScope<msdos::DosView::Pause>>(view_);
}

}  // namespace qv
