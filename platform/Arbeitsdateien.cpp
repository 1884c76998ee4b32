#include "platform/Arbeitsdateien.h"

#include <cstdlib>

#include "calc/Arbeitsordner.h"
#include "calc/QEBMOD.h"

namespace qeb {

std::string Arbeitsdateienordner;

namespace {

// A program that ends without passing through its windows' end (exit() from
// a dialog, a test program's last line) leaves no folder behind either.
void AmEndeEntfernen() { ArbeitsdateienordnerEntfernen(); }

}  // namespace

bool ArbeitsdateienordnerAnlegen() {
  if (!Arbeitsdateienordner.empty()) return true;
  std::string ordner;
  try {
    ordner = ArbeitsordnerAnlegen("QEB");
  } catch (const CalcError&) {
    return false;
  }
  Arbeitsdateienordner = ordner + "/";
  // Ended by a signal (a closed terminal, a shutdown, Ctrl+C), the program
  // leaves no folder behind either.
  ArbeitsordnerBeiSignalEntfernen(ordner);
  static const bool registriert = (std::atexit(AmEndeEntfernen), true);
  (void)registriert;
  return true;
}

void ArbeitsdateienordnerEntfernen() {
  if (Arbeitsdateienordner.empty()) return;
  ArbeitsordnerEntfernen(Arbeitsdateienordner.substr(0, Arbeitsdateienordner.size() - 1));
  Arbeitsdateienordner.clear();
}

std::string Arbeitsdatei(const std::string& name) {
  // Without a folder of its own the program writes nowhere: no name in the
  // shared temporary directory, which another user could have made first.
  // An empty name cannot be opened, so the action that needs it fails.
  if (Arbeitsdateienordner.empty() && !ArbeitsdateienordnerAnlegen()) return std::string();
  return Arbeitsdateienordner + name;
}

}  // namespace qeb
