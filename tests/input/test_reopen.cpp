// A project saved, reopened and saved again writes the same file, whatever
// road brought it to the window.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "input/QEBInput.h"
#include "platform/Platform.h"
#include "shell/Exp.h"
#include "tests/support/files.h"
#include "tests/support/scratch.h"
#include "tests/support/ui_project.h"

namespace fs = std::filesystem;

namespace qeb {
namespace {

// The lines in which two files differ, a missing line counted as differing;
// the first one is noted.
int Unterschiede(const std::string& a, const std::string& b, std::string* erste = nullptr) {
  const auto za = CrlfZeilen(Lies(a)), zb = CrlfZeilen(Lies(b));
  int n = 0;
  for (size_t i = 0; i < std::max(za.size(), zb.size()); ++i) {
    const std::string la = i < za.size() ? za[i] : "<none>", lb = i < zb.size() ? zb[i] : "<none>";
    if (la != lb) {
      if (n == 0 && erste) *erste = "line " + std::to_string(i + 1) + ": " + la + " | " + lb;
      ++n;
    }
  }
  return n;
}

class Reopen : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektInDenFenstern();
    dir = FrischerOrdner("reopen_");
  }
  bool Speichern(ScriptedInteraction& ui, const std::string& datei) {
    ui.AnswerFile(datei);
    return f.ToolButtonSpeichernClick();
  }
  void Oeffnen(ScriptedInteraction& ui, const std::string& datei) {
    ui.AnswerFile(datei);
    f.Oeffnen1->trigger();
  }
  TForm1& f = *(CreateApplicationWindows(), Form1);
  std::string dir;
};

// Example 9 gives the borehole resistance Rb and leaves Ra and Rc to the
// run, which saves all of them; the window shows them with three decimals.
// Opened again, the project keeps what was saved: the second save is the
// first, line for line.
TEST_F(Reopen, AnExampleWithDerivedResistancesSavesAgainAsItWas) {
  {
    ScriptedInteraction ui;
    f.Beispiel91->trigger();
    BeispielFenster(9)->Button1Click();
  }
  ASSERT_EQ(Rb, 0.15);
  ASSERT_EQ(Ra, 0.0);
  ScriptedInteraction ui;
  for (int i = 0; i < 40; ++i) ui.AnswerAsk(7);
  const std::string a = dir + "/a.txt", b = dir + "/b.txt";
  ASSERT_TRUE(Speichern(ui, a)) << ::testing::PrintToString(ui.Texts("message"));
  NeuesProjektInDenFenstern();
  Oeffnen(ui, a);
  EXPECT_EQ(f.ERa->text().toStdString(), "0.329");
  ASSERT_TRUE(Speichern(ui, b)) << ::testing::PrintToString(ui.Texts("message"));
  std::string erste;
  EXPECT_EQ(Unterschiede(a, b, &erste), 0) << erste;
}

}  // namespace
}  // namespace qeb
