// The program's own working folder: gone when a signal ends the program, and
// no name in the shared temporary folder when the system gives it none.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Arbeitsdateien.h"
#include "tests/support/scratch.h"

namespace qeb {
namespace {

namespace fs = std::filesystem;

// The program's working folders under `tmp` (Qt keeps a runtime folder
// beside them).
int Arbeitsordner(const fs::path& tmp) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(tmp)) n += e.path().filename().string().rfind("QEB-", 0) == 0;
  return n;
}

// The child handles the signal: its mask of caught signals says so.
bool Faengt(pid_t pid, int sig) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  for (std::string z; std::getline(f, z);)
    if (z.rfind("SigCgt:", 0) == 0) return (std::stoull(z.substr(7), nullptr, 16) >> (sig - 1)) & 1;
  return false;
}

TEST(Arbeitsordner, TheProgramEndedByASignalLeavesNoFolderBehind) {
  const fs::path programm = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "QEB";
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(sig);
    const fs::path tmp = fs::path(FrischerOrdner("signal_")) / std::to_string(sig);
    fs::create_directories(tmp);
    // Its environment is made before the fork: the child only starts it.
    std::vector<std::string> umgebung = {"TMPDIR=" + tmp.string(), "QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e != nullptr; ++e)
      if (std::string(*e).rfind("TMPDIR=", 0) != 0 && std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0)
        umgebung.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : umgebung) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(programm.c_str()), nullptr};
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::execve(programm.c_str(), argv, envp.data());
      ::_exit(127);
    }
    // Up, with its folder made (or long enough that it should be).
    for (int i = 0; i < 600 && !(Arbeitsordner(tmp) == 1 && Faengt(pid, sig)); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Arbeitsordner(tmp), 1);
    ::kill(pid, sig);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    EXPECT_EQ(Arbeitsordner(tmp), 0);
  }
}

TEST(Arbeitsordner, WithoutAFolderOfItsOwnTheProgramNamesNoFile) {
  const std::string ordner = Arbeitsdateienordner;
  const char* alt = std::getenv("TMPDIR");
  const std::string tmpAlt = alt ? alt : "";
  Arbeitsdateienordner.clear();
  // No folder can be made there, not even by root.
  ::setenv("TMPDIR", "/proc", 1);
  const std::string name = Arbeitsdatei("input.qeb");
  if (alt) ::setenv("TMPDIR", tmpAlt.c_str(), 1); else ::unsetenv("TMPDIR");
  Arbeitsdateienordner = ordner;
  EXPECT_EQ(name, "");
}

}  // namespace
}  // namespace qeb
