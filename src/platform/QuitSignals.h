#pragma once

namespace seoga {

/// SIGINT and SIGTERM, taken as a request to quit, as the window's close button is: from then on the window reports
/// a Quit event in every frame, also when the signal came before the window was made.
namespace QuitSignals {

/// Replaces the default action of the two, which would end the process on the spot with nothing saved or joined.
/// One that is ignored stays ignored. A second signal has the default action, so that a process that does not end can
/// still be stopped. For the programs, first thing in main.
void Catch();
/// Whether one of them has come since Catch. Any thread.
bool Came();

}  // namespace QuitSignals
}  // namespace seoga
