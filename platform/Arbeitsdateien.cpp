#include "platform/Arbeitsdateien.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace qeb {

std::string Arbeitsdateienordner;

namespace {

fs::path TempBasis() {
  std::error_code ec;
  fs::path p = fs::temp_directory_path(ec);
  if (ec || p.empty()) p = "/tmp";
  return p;
}

// A program that ends without passing through its windows' end (exit() from
// a dialog, a test program's last line) leaves no folder behind either.
void AmEndeEntfernen() { ArbeitsdateienordnerEntfernen(); }

}  // namespace

bool ArbeitsdateienordnerAnlegen() {
  if (!Arbeitsdateienordner.empty()) return true;
  // mkdtemp makes a new folder only this process may enter, under a name no
  // other program was given.
  std::string muster = (TempBasis() / "QEB-XXXXXX").string();
  std::vector<char> name(muster.begin(), muster.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) return false;
  Arbeitsdateienordner = std::string(name.data()) + "/";
  static const bool registriert = (std::atexit(AmEndeEntfernen), true);
  (void)registriert;
  return true;
}

void ArbeitsdateienordnerEntfernen() {
  if (Arbeitsdateienordner.empty()) return;
  std::error_code ec;
  fs::remove_all(Arbeitsdateienordner, ec);
  Arbeitsdateienordner.clear();
}

std::string Arbeitsdatei(const std::string& name) {
  // Without a folder of its own the program writes into none of the
  // engineer's: a name that cannot be written makes the run fail with it.
  if (Arbeitsdateienordner.empty() && !ArbeitsdateienordnerAnlegen())
    return (TempBasis() / "QEB-ohne-Arbeitsordner" / name).string();
  return Arbeitsdateienordner + name;
}

}  // namespace qeb
