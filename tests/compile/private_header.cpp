// Compiled by ctest, once per case (see tests/CMakeLists.txt), with the program's include roots:
// the case "fine" must compile, every other must fail because the header it names is private to
// its library. A header a library's sources share among themselves lies beside them, on that
// library's own path alone, so the program (or another library) cannot come to depend on it.
#if defined(QV_CASE_fine)
#include "msdos/dos_view.h"
#include "toolkit/application.h"
#elif defined(QV_CASE_toolkit_key_router)
#include "toolkit/key_router.h"
#elif defined(QV_CASE_toolkit_key_router_bare)
#include "key_router.h"
#elif defined(QV_CASE_msdos_dir_lookup)
#include "msdos/dir_lookup.h"
#else
#error "no case given"
#endif
