#include "calc/Arbeitsordner.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "calc/QEBMOD.h"

namespace fs = std::filesystem;

namespace qeb {

namespace {

constexpr size_t kLaenge = 4096;
// The folder as the signal handler reads it: the name is complete whenever
// gGueltig is set.
char gOrdner[kLaenge] = {};
volatile std::sig_atomic_t gGueltig = 0;

// Entry of the kernel's directory listing (getdents64).
struct Eintrag {
  unsigned long long ino;
  long long off;
  unsigned short reclen;
  unsigned char type;
  char name[1];
};

// Removes what a folder holds, sub-folders included, with calls a signal
// handler may make (open, the kernel's listing, unlinkat, close): readdir
// and the standard library's removal allocate memory.
void InhaltEntfernen(int fd, int tiefe) {
  alignas(8) char puffer[2048];
  for (;;) {
    const long n = ::syscall(SYS_getdents64, fd, puffer, sizeof puffer);
    if (n <= 0) return;
    bool entfernt = false;
    for (long pos = 0; pos < n;) {
      const auto* e = reinterpret_cast<const Eintrag*>(puffer + pos);
      pos += e->reclen;
      const char* name = e->name;
      if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
      if (::unlinkat(fd, name, 0) == 0) {
        entfernt = true;
      } else if (tiefe < 16) {
        const int sub = ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub >= 0) {
          InhaltEntfernen(sub, tiefe + 1);
          ::close(sub);
        }
        if (::unlinkat(fd, name, AT_REMOVEDIR) == 0) entfernt = true;
      }
    }
    // The listing moved under the removals: read it again from the start.
    if (entfernt) ::lseek(fd, 0, SEEK_SET);
  }
}

void OrdnerEntfernenSicher(const char* ordner) {
  const int fd = ::open(ordner, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    InhaltEntfernen(fd, 0);
    ::close(fd);
  }
  ::rmdir(ordner);
}

extern "C" void BeiSignal(int sig) {
  if (gGueltig) {
    gGueltig = 0;
    OrdnerEntfernenSicher(gOrdner);
  }
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

}  // namespace

std::string ArbeitsordnerAnlegen(const std::string& praefix) {
  std::error_code ec;
  fs::path basis = fs::temp_directory_path(ec);
  if (ec || basis.empty()) basis = "/tmp";
  const std::string muster = (basis / (praefix + "-XXXXXX")).string();
  std::vector<char> name(muster.begin(), muster.end());
  name.push_back('\0');
  // mkdtemp makes a new folder, under a name no other program was given,
  // that only this user may enter.
  if (muster.size() >= kLaenge || ::mkdtemp(name.data()) == nullptr)
    throw CalcError("Kein Arbeitsordner / no working folder: " + basis.string());
  return name.data();
}

void ArbeitsordnerBeiSignalEntfernen(const std::string& ordner) {
  gGueltig = 0;
  if (ordner.empty() || ordner.size() >= kLaenge) return;
  std::memcpy(gOrdner, ordner.c_str(), ordner.size() + 1);
  gGueltig = 1;
  static const bool installiert = [] {
    struct sigaction sa {};
    sa.sa_handler = BeiSignal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(sig, &sa, nullptr);
    return true;
  }();
  (void)installiert;
}

void ArbeitsordnerEntfernen(const std::string& ordner) {
  if (ordner.empty()) return;
  if (gGueltig && ordner == gOrdner) gGueltig = 0;
  std::error_code ec;
  fs::remove_all(ordner, ec);
}

}  // namespace qeb
