// The ground layer table of the outside tool, imported through its menu:
// a value no real ground has is refused and named, a NaN is called what it
// is, and a quoted layer name holding the tool's separator is read as the
// name it is.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <string>

#include "calc/QEBMOD.h"
#include "input/QEBInput.h"
#include "platform/Platform.h"
#include "shell/start.h"
#include "tests/support/scratch.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"

namespace qeb {
namespace {

const std::string kKopf = "\"Nr\";\"Name\";\"Dicke\";\"T\";\"Lambda\";\"cp\";\"rho\"\r\n";
const std::string kKies = "\"1\";\"Kies\";30;10;1.0;900;2000\r\n";

class GroundValues : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektInDenFenstern();
    Form3->show();
    Form3->ButtonNeuClick();
    TippeUndVerlasse(Form1->ESondenlaenge, "100");
    TippeUndVerlasse(Form1->EDimAxi, "2");
    dir = FrischerOrdner("boden_");
  }
  void TearDown() override { swqebinput = false; }
  // The table chosen in the import's dialog; the messages it gave.
  std::vector<std::string> Importieren(const std::string& name, const std::string& text) {
    const std::string datei = dir + "/" + name;
    std::ofstream(datei, std::ios::binary) << text;
    ScriptedInteraction ui;
    ui.AnswerFile(datei);
    Form1->ErddatenSwQEB1->trigger();
    return ui.Texts("message");
  }
  std::string dir;
};

TEST_F(GroundValues, AValueNoGroundHasIsRefusedAndNamed) {
  const double lam1 = lambdaErde[1], lam2 = lambdaErde[2], cp2 = cpErde[2], rho2 = rhoErde[2];
  struct Fall {
    const char* name;
    std::string zeile;
    const char* wert;
  };
  const Fall faelle[] = {
      {"lambda.dat", "\"2\";\"Fels\";70;12;1e-300;800;2600\r\n", "1e-300"},
      {"cp.dat", "\"2\";\"Fels\";70;12;3.0;1e-300;2600\r\n", "1e-300"},
      {"rho.dat", "\"2\";\"Fels\";70;12;3.0;800;1e-300\r\n", "1e-300"},
      {"dicke.dat", "\"2\";\"Fels\";1e-300;12;3.0;800;2600\r\n", "1e-300"},
      {"lambda_gross.dat", "\"2\";\"Fels\";70;12;500;800;2600\r\n", "500"},
      // Below the ground conductivity the window's edits and the file take.
      {"lambda_trocken.dat", "\"2\";\"Torf\";70;12;0.1;800;2600\r\n", "0.1 W/mK"},
      {"nan.dat", "\"2\";\"Fels\";70;12;NaN;800;2600\r\n", "NaN"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto m = Importieren(f.name, kKopf + kKies + f.zeile);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find(f.name), std::string::npos) << m[0];
    EXPECT_NE(m[0].find("line 3"), std::string::npos) << m[0];
    EXPECT_NE(m[0].find(f.wert), std::string::npos) << m[0];
    EXPECT_EQ(m[0].find("Lesefehler"), std::string::npos) << m[0];
    std::printf("%s: %s\n", f.name, m[0].c_str());
    EXPECT_FALSE(swqebinput);
    EXPECT_EQ(lambdaErde[1], lam1);
    EXPECT_EQ(lambdaErde[2], lam2);
    EXPECT_EQ(cpErde[2], cp2);
    EXPECT_EQ(rhoErde[2], rho2);
  }
}

TEST_F(GroundValues, AQuotedNameIsReadAsWritten) {
  const auto m = Importieren("name.dat", kKopf + "\"1\";\"Kies; sandig\";30;10;1.0;900;2000\r\n" +
                                            "\"2\";\"Fels \"\"Molasse\"\"; verwittert\";70;12;3.0;800;2600\r\n");
  EXPECT_TRUE(m.empty()) << m[0];
  EXPECT_TRUE(swqebinput);
  Form1->EingabenUebernehmen();
  // 30 m at 1.0 and 20 m at 3.0 in the upper 50 m cell, 3.0 below.
  EXPECT_NEAR(lambdaErde[1], 1.8, 1e-9);
  EXPECT_NEAR(lambdaErde[2], 3.0, 1e-9);
}

// An inch mark in a name the tool left unquoted is a character of the name:
// the separators after it still separate.
TEST_F(GroundValues, AnInchMarkInAnUnquotedNameHidesNoSeparator) {
  const auto m = Importieren("zoll.dat", kKopf + "\"1\";Schotter 2\" gebrochen;30;10;1.0;900;2000\r\n" +
                                            "\"2\";Fels;70;12;3.0;800;2600\r\n");
  EXPECT_TRUE(m.empty()) << m[0];
  EXPECT_TRUE(swqebinput);
  Form1->EingabenUebernehmen();
  // 30 m at 1.0 and 20 m at 3.0 in the upper 50 m cell, 3.0 below.
  EXPECT_NEAR(lambdaErde[1], 1.8, 1e-9);
  EXPECT_NEAR(lambdaErde[2], 3.0, 1e-9);
}

}  // namespace
}  // namespace qeb
