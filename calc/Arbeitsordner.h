// A folder of the running program alone for the files it writes for itself:
// made under the system's temporary directory under a name no other program
// was given, only this user may enter it, removed when the program ends,
// also when it is ended by a signal. The program and the driver both keep
// theirs through this unit, which needs no windows.
#pragma once

#include <string>

namespace qeb {

// Makes a new folder "<praefix>-XXXXXX" under the temporary directory and
// returns its name (no trailing "/"). When the system makes none the caller
// gets a CalcError naming the directory: no fixed name stands in for it,
// since another user could have made that one first.
std::string ArbeitsordnerAnlegen(const std::string& praefix);

// The folder is removed with everything in it when SIGINT, SIGTERM or SIGHUP
// ends the process; the process then ends by that signal as it would have.
// One folder per process; an empty name forgets it.
void ArbeitsordnerBeiSignalEntfernen(const std::string& ordner);

// Removes the folder with everything in it (and forgets it for the signals).
void ArbeitsordnerEntfernen(const std::string& ordner);

}  // namespace qeb
