// The files the program writes for itself (the project as a run re-reads it,
// the generated loads, the output of a run before it is saved, the field
// editor's plan copies, the examples) live in a folder of the running
// program alone: made at start, shared with no other program, removed when
// the program ends. The engineer's folders receive only what he saves.
#pragma once

#include <string>

namespace qeb {

// The folder, with a trailing "/"; empty until it was made.
extern std::string Arbeitsdateienordner;

// Makes the folder under the system's temporary directory (once per
// process; later calls keep it) and has it removed also when a signal ends
// the program. False when the system gives none.
bool ArbeitsdateienordnerAnlegen();
// Removes the folder with everything in it; the next start makes a new one.
void ArbeitsdateienordnerEntfernen();
// The full name of a working file in the folder; empty when the system
// gives the program no folder of its own (nothing can be written then).
std::string Arbeitsdatei(const std::string& name);

}  // namespace qeb
