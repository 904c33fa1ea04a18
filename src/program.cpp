/*
 * Ties the toolkit application to the windows' handlers and keeps what they share: the state, the
 * application and the services. installProgram stores the last two before it registers anything,
 * and app() and services() then hand them out.
 */
#include "program.h"

#include <optional>
#include <utility>

#include "ABOUT2/about2.h"
#include "DULVO1/main_window.h"
#include "DULVO1/playersets/player_sets.h"
#include "ERR_1/err_1.h"
#include "GLOBAL/state.h"
#include "JUKEBOX/jukebox.h"
#include "JUKEBOX/queue_feed.h"
#include "KEYS/keys_box.h"
#include "KILL/kill.h"
#include "MOVE/move.h"
#include "OPTIONS1/options1.h"
#include "RENAME/rename.h"
#include "SETTINGS/apply_prefs.h"
#include "SETTINGS/settings_window.h"
#include "forms/forms.h"

namespace qv {

ProgramState State;

namespace {
// Not owned: the application must outlive every use of app().
tk::Application* current = nullptr;
std::optional<ProgramServices> handedIn;
}  // namespace

void useApplication(tk::Application& a) { current = &a; }

void installProgram(tk::Application& application, ProgramServices services) {
    // Must come first: a window's handlers() goes through app(), which dereferences this pointer.
    useApplication(application);
    // The feed is null when no queue socket is listening.
    if (services.feed) application.onReady(TakeFedEntries);
    handedIn.emplace(std::move(services));
    registerForms(application);
    registerDulvo1();
    registerPlayerSets();
    registerJBox();
    registerOptions1();
    registerRName();
    registerKill1();
    registerMove1();
    registerErr1();
    registerAbout2();
    registerSettings();
    registerKeys();
    ApplyPrefs();
}

tk::Application& app() { return *current; }

// Needs installProgram first; useApplication alone leaves the optional empty.
const ProgramServices& services() { return *handedIn; }

}  // namespace qv
