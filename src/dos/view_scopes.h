#pragma once
// The application's scopes on the DOS view: a window is made and loaded within one look at the
// host (msdos::DosView::Look), and the user's turn, waiting for an event and handling it, pauses
// any look (msdos::DosView::Pause), since the user or a program run meanwhile may change the host.
#include <memory>

#include "msdos/dos_view.h"
#include "toolkit/services.h"

namespace qv {

class DosViewScopes final : public tk::HostScopes {
public:
    explicit DosViewScopes(const msdos::DosView& view) : view_(view) {}
    std::unique_ptr<Scope> windowLoad() override;
    std::unique_ptr<Scope> userTurn() override;

private:
    const msdos::DosView& view_;
};

}  // namespace qv
