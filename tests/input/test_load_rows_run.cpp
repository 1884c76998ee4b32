// A saved project calculated again from its own hourly rows ("Lastprofil
// erzeugen" nein): the run reads every row as its load. A copy whose rows
// are out of order (one retyped, doubled or missing), hold an empty cell, or
// hold a value no plant has, is refused with its file, line and column, and
// the calculation counts as failed; it never runs on rows one hour late or
// one column left.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QtTest/QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "calc/QEBMOD.h"
#include "calc/TextIO.h"
#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "platform/Platform.h"
#include "results/Grafik.h"
#include "results/Result.h"
#include "shell/Exp.h"
#include "shell/start.h"
#include "tests/support/project_lines.h"
#include "tests/support/scratch.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"

namespace fs = std::filesystem;

namespace qeb {
namespace {

class LoadRowsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektVomStartfenster();
    dir = FrischerOrdner("lastzeilen_");
  }
  void TearDown() override {
    SetEscapeProbe(nullptr);
    f.InputFileErzeugen->button(0)->click();
    Form4->hide();
    if (Resultat != nullptr) Resultat->hide();
  }
  // Opens `datei` through "Öffnen" and calculates it from its own rows.
  // Returns the calculation's outcome and the messages it showed.
  bool Rechnen(ScriptedInteraction& ui, const std::string& datei, std::vector<std::string>& texte) {
    ui.Clear();
    ui.AnswerFile(datei);
    f.Oeffnen1->trigger();
    EXPECT_TRUE(ui.Texts("message").empty()) << "opens: " << datei;
    EXPECT_EQ(GeoeffneteDatei, datei);
    ui.Clear();
    f.InputFileErzeugen->button(1)->click();
    for (int i = 0; i < 5; ++i) ui.AnswerAsk(kNein);
    const bool ok = f.Button14Click();
    texte = ui.Texts("message");
    return ok;
  }
  TForm1& f = *(CreateApplicationWindows(), Form1);
  std::string dir;
};

TEST_F(LoadRowsRun, DamagedRowsAreRefusedWithLineAndColumn) {
  ScriptedInteraction ui;
  Tippe(f.ESondenlaenge, "137.5");
  Tippe(f.ELastyear2, "1");
  ui.AnswerInput("Haus");
  ui.AnswerInput("Variante");
  const std::string p = dir + "/p.txt";
  ui.AnswerFile(p);
  f.ToolButtonSpeichern->click();
  ASSERT_TRUE(fs::exists(p));
  const std::vector<std::string> gut = Zeilen(p);
  ASSERT_EQ(gut.size(), 1001u + 8761u);
  ASSERT_EQ(SplitTabs(gut[1001]).at(0), "0");

  // Hour 1008 is the first heated hour of a morning: one hour late, it
  // would run on the hour before, unheated.
  const int h = 1008;
  const size_t hz = Stunde(gut, h);
  const double qDatei = *ParseReal(SplitTabs(gut[hz]).at(3));
  ASSERT_GT(qDatei, 0.5);
  ASSERT_EQ(*ParseReal(SplitTabs(gut[hz - 1]).at(3)), 0.0);

  // The undamaged copy runs hour 1008 on the row of hour 1008.
  std::vector<std::string> texte;
  ASSERT_TRUE(Rechnen(ui, p, texte));
  EXPECT_TRUE(texte.empty()) << texte.front();
  EXPECT_NEAR(QStunde[h], qDatei, 1e-9);

  const int zeile = static_cast<int>(hz) + 1;
  struct Schaden {
    std::string name;
    std::vector<std::string> zeilen;
    int zeile, spalte;
  };
  std::vector<Schaden> s;
  auto kopie = [&](const std::string& name, int zeile, int spalte, auto&& aendern) {
    std::vector<std::string> z = gut;
    aendern(z);
    s.push_back({name, z, zeile, spalte});
  };
  kopie("schritt_1009", zeile, 1, [&](auto& z) { z[hz] = Feld(z[hz], 0, "1009"); });
  kopie("schritt_1008.0", zeile, 1, [&](auto& z) { z[hz] = Feld(z[hz], 0, "1008.0"); });
  kopie("zeile_doppelt", zeile, 1, [&](auto& z) { z.insert(z.begin() + hz, z[hz - 1]); });
  kopie("zeile_fehlt", zeile - 1, 1, [&](auto& z) { z.erase(z.begin() + hz - 1); });
  kopie("leere_zelle", zeile, 2, [&](auto& z) { z[hz] = Feld(z[hz], 1, ""); });
  kopie("q_1e308", zeile, 4, [&](auto& z) { z[hz] = Feld(z[hz], 3, "1e308"); });
  kopie("m_minus_5", zeile, 2, [&](auto& z) { z[hz] = Feld(z[hz], 1, "-5"); });
  kopie("tsink_1e308", zeile, 3, [&](auto& z) { z[hz] = Feld(z[hz], 2, "1e308"); });
  for (const Schaden& sch : s) {
    SCOPED_TRACE(sch.name);
    const std::string kaputt = dir + "/p_" + sch.name + ".txt";
    Schreiben(kaputt, sch.zeilen);
    const bool ok = Rechnen(ui, kaputt, texte);
    EXPECT_FALSE(ok);
    EXPECT_EQ(texte.size(), 1u);
    const std::string text = texte.empty() ? std::string() : texte[0];
    EXPECT_NE(text.find(kaputt), std::string::npos) << text;
    EXPECT_NE(text.find("line " + std::to_string(sch.zeile)), std::string::npos) << text;
    EXPECT_NE(text.find("column " + std::to_string(sch.spalte)), std::string::npos) << text;
    std::cout << "[" << sch.name << "] " << (ok ? "ran" : "failed") << ", Q of hour " << h << " " << QStunde[h]
              << " kW (row: " << qDatei << "); message: " << text << "\n";
  }
}

}  // namespace
}  // namespace qeb
