// A project file whose stored hourly rows or header values are not what the
// program writes (a copy cut at a line end, a step number retyped, a row
// twice, an empty cell, a value no plant or weather has, a probe without
// length, a version line that is no number) is refused through "Öffnen" with
// its file, line and column, and the project on screen stays as it was: saved
// again, it is the project saved before the refused open, line for line.
#include <gtest/gtest.h>

#include <QAction>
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
#include "widgets/Controls.h"
#include <QRadioButton>

namespace fs = std::filesystem;

namespace qeb {
namespace {

// Index of the header line that holds the value of `key`.
size_t Kopfzeile(const std::vector<std::string>& z, const std::string& key) {
  for (size_t i = 5; i < 1001 && i < z.size(); ++i) {
    const auto f = SplitTabs(z[i]);
    if (std::find(f.begin(), f.end(), key) != f.end()) return i;
  }
  ADD_FAILURE() << "no line of " << key;
  return 0;
}

struct Schaden {
  std::string name;
  std::vector<std::string> zeilen;
  int zeile;       // the line the message names
  int spalte;      // and its column, 0 where the whole line is at fault
};

class StoredRowsOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektVomStartfenster();
    dir = FrischerOrdner("zeilen_");
  }
  void TearDown() override {
    SetEscapeProbe(nullptr);
    SetMessung(false);
    solar = mitRueckkuehler = false;
    Form4->hide();
    if (Resultat != nullptr) Resultat->hide();
  }
  std::string Speichern(ScriptedInteraction& ui, const std::string& name) {
    ui.AnswerInput("Haus");
    ui.AnswerInput("Variante");
    ui.AnswerFile(dir + "/" + name);
    f.ToolButtonSpeichern->click();
    return dir + "/" + name;
  }
  // Each damaged copy opened through "Öffnen": one message naming the file,
  // the line and the column; the project saved again is `vorher`.
  void Pruefen(ScriptedInteraction& ui, const std::vector<Schaden>& schaeden, const std::string& vorher) {
    for (const Schaden& sch : schaeden) {
      SCOPED_TRACE(sch.name);
      const std::string kaputt = dir + "/p_" + sch.name + ".txt";
      Schreiben(kaputt, sch.zeilen);
      const std::string name = Projektdateiname;
      ui.Clear();
      ui.AnswerFile(kaputt);
      f.Oeffnen1->trigger();
      const auto texte = ui.Texts("message");
      EXPECT_EQ(texte.size(), 1u);
      const std::string text = texte.empty() ? std::string() : texte[0];
      EXPECT_NE(text.find(kaputt), std::string::npos) << text;
      EXPECT_NE(text.find("line " + std::to_string(sch.zeile)), std::string::npos) << text;
      if (sch.spalte > 0) {
        EXPECT_NE(text.find("column " + std::to_string(sch.spalte)), std::string::npos) << text;
      }
      EXPECT_EQ(Projektdateiname, name);
      const std::string nachher = dir + "/nachher_" + sch.name + ".txt";
      ui.AnswerFile(nachher);
      f.ToolButtonSpeichern->click();
      ASSERT_TRUE(fs::exists(nachher));
      const int diff = Unterschiede(vorher, nachher);
      EXPECT_EQ(diff, 0);
      std::cout << "[" << sch.name << "] " << diff << " differing lines; message: " << text << "\n";
    }
  }
  TForm1& f = *(CreateApplicationWindows(), Form1);
  std::string dir;
};

TEST_F(StoredRowsOpen, DamagedMeasuredRowsAndHeaderValuesAreRefusedWithLineAndColumn) {
  ScriptedInteraction ui;
  Tippe(f.ESondenlaenge, "137.5");
  Tippe(f.EHeizleistung_Vollast, "10");
  Tippe(f.ECOP_Volllast, "4.2");
  Tippe(f.EJahresheizlast, "18000");
  Tippe(f.ELastyear2, "10");
  for (int i = 0; i < 5; ++i) ui.AnswerAsk(kNein);
  ui.AnswerFile(Messwerte(dir + "/mess.txt"));
  f.Messwerteeinlesen1->trigger();
  ASSERT_TRUE(MessungAn());
  const std::string p = Speichern(ui, "p.txt");
  ASSERT_TRUE(fs::exists(p));
  ui.AnswerFile(p);
  f.Oeffnen1->trigger();
  ASSERT_TRUE(MessungAn());
  ASSERT_EQ(f.ESondenlaenge->text(), QStringLiteral("137.5"));
  // Saved twice: a save's header holds the sums of the calculation before it.
  ui.AnswerFile(dir + "/vorher0.txt");
  f.ToolButtonSpeichern->click();
  const std::string vorher = dir + "/vorher.txt";
  ui.AnswerFile(vorher);
  f.ToolButtonSpeichern->click();
  ASSERT_TRUE(fs::exists(vorher));

  const std::vector<std::string> gut = Zeilen(p);
  ASSERT_GE(gut.size(), 1001u + 8760u);
  const size_t h4380 = Stunde(gut, 4380), h1 = Stunde(gut, 1);
  const int z4380 = static_cast<int>(h4380) + 1;
  std::vector<Schaden> s;
  auto kopie = [&](const std::string& name, int zeile, int spalte, auto&& aendern) {
    std::vector<std::string> z = gut;
    aendern(z);
    s.push_back({name, z, zeile, spalte});
  };
  // (a) the order of the rows
  kopie("ohne_letzte_zeile", static_cast<int>(gut.size()), 0, [](auto& z) { z.pop_back(); });
  kopie("schritt_4380.0", z4380, 1, [&](auto& z) { z[h4380] = Feld(z[h4380], 0, "4380.0"); });
  kopie("schritt_4381", z4380, 1, [&](auto& z) { z[h4380] = Feld(z[h4380], 0, "4381"); });
  kopie("zeile_doppelt", z4380, 1, [&](auto& z) { z.insert(z.begin() + static_cast<long>(h4380), z[h4380 - 1]); });
  // (b) an empty cell
  kopie("leere_zelle", z4380, 2, [&](auto& z) { z[h4380] = Feld(z[h4380], 1, ""); });
  // (c) values no plant has
  kopie("q_1e308", z4380, 4, [&](auto& z) { z[h4380] = Feld(z[h4380], 3, "1e308"); });
  kopie("q_-1e308", z4380, 4, [&](auto& z) { z[h4380] = Feld(z[h4380], 3, "-1e308"); });
  kopie("q_1.5e6", z4380, 4, [&](auto& z) { z[h4380] = Feld(z[h4380], 3, "1.5e6"); });
  kopie("m_1e308", z4380, 2, [&](auto& z) { z[h4380] = Feld(z[h4380], 1, "1e308"); });
  kopie("m_-5_ueberall", static_cast<int>(h1) + 1, 2, [&](auto& z) {
    for (size_t i = h1; i < z.size(); ++i) z[i] = Feld(z[i], 1, "-5");
  });
  kopie("tsink_1e308", z4380, 3, [&](auto& z) { z[h4380] = Feld(z[h4380], 2, "1e308"); });
  // (d) a probe without length
  const size_t laenge = Kopfzeile(gut, "Sondenlaenge");
  for (const char* w : {"0", "-0", "1e-300"})
    kopie(std::string("laenge_") + w, static_cast<int>(laenge) + 1, 0,
          [&](auto& z) { z[laenge] = Feld(z[laenge], 0, w); });
  // (e) a version line that is no number
  kopie("version_text", 1, 0, [](auto& z) { z[0] = "Version des Ausgabefiles, Programm QEB"; });
  Pruefen(ui, s, vorher);

  // The undamaged copy still opens, measured hours where they were.
  ui.Clear();
  ui.AnswerFile(p);
  f.Oeffnen1->trigger();
  EXPECT_TRUE(ui.Texts("message").empty());
  EXPECT_DOUBLE_EQ(MassenstromStunde[4380], 0.558);
  EXPECT_DOUBLE_EQ(QLastStunde[4380], 6 + 4380 % 7 + 0.25);
}

TEST_F(StoredRowsOpen, AWeatherRowNoClimateHasIsRefusedWithLineAndColumn) {
  ScriptedInteraction ui;
  // The solar example keeps its weather and loads as rows behind the header.
  f.Beispiel61->trigger();
  BeispielFenster(6)->Button1Click();
  ASSERT_TRUE(solar);
  Tippe(f.ELastyear2, "1");
  for (int i = 0; i < 10; ++i) ui.AnswerAsk(kNein);
  f.Button14->click();
  const std::string p = Speichern(ui, "solar.txt");
  ASSERT_TRUE(fs::exists(p));
  ui.Clear();
  ui.AnswerFile(p);
  f.Oeffnen1->trigger();
  ASSERT_TRUE(solar);
  ui.AnswerFile(dir + "/vorher0.txt");
  f.ToolButtonSpeichern->click();
  const std::string vorher = dir + "/vorher.txt";
  ui.AnswerFile(vorher);
  f.ToolButtonSpeichern->click();
  ASSERT_TRUE(fs::exists(vorher));

  const std::vector<std::string> gut = Zeilen(p);
  const size_t h = Stunde(gut, 4380);
  const int zeile = static_cast<int>(h) + 1;
  std::vector<Schaden> s;
  auto kopie = [&](const std::string& name, size_t spalte, const std::string& wert) {
    std::vector<std::string> z = gut;
    z[h] = Feld(z[h], spalte, wert);
    s.push_back({name, z, zeile, static_cast<int>(spalte) + 1});
  };
  kopie("strahlung_32546", 6, "32546");
  kopie("aussentemperatur_1e308", 5, "1e308");
  kopie("aussentemperatur_500", 5, "500");
  kopie("q_1e308", 3, "1e308");
  Pruefen(ui, s, vorher);
}

// A step response numbers its rows by step from 0 and closes with one more
// row: a project saved with one opens again as the file the program wrote,
// with its measured hours or its weather in place, and saves the same rows.
TEST_F(StoredRowsOpen, AStepResponseOpensAsItWasSaved) {
  {
    for (const bool mitSolar : {false, true}) {
      SCOPED_TRACE(mitSolar ? "solar" : "Messwerte");
      NeuesProjektInDenFenstern();
      Form3->ButtonNeuClick();
      ScriptedInteraction ui;
      if (mitSolar) {
        f.Beispiel61->trigger();
        BeispielFenster(6)->Button1Click();
        ASSERT_TRUE(solar);
      } else {
        Tippe(f.ESondenlaenge, "137.5");
        for (int i = 0; i < 5; ++i) ui.AnswerAsk(kNein);
        ui.AnswerFile(Messwerte(dir + "/mess.txt"));
        f.Messwerteeinlesen1->trigger();
        ASSERT_TRUE(MessungAn());
      }
      f.ESprungantwort->button(0)->click();
      f.DauerSprungantwort->button(0)->click();
      f.DauerSprungantwort->button(1)->click();
      ASSERT_TRUE(Sprungantwort);
      const int schritte = numrows;
      const double ta = Aussentemperatur[300];
      const std::string name = std::string("sprung_monat") + (mitSolar ? "_solar" : "");
      const std::string a = Speichern(ui, name + "_a.txt");
      ASSERT_TRUE(fs::exists(a)) << ::testing::PrintToString(ui.Texts("message"));
      ui.Clear();
      ui.AnswerFile(a);
      f.Oeffnen1->trigger();
      EXPECT_TRUE(ui.Texts("message").empty()) << ::testing::PrintToString(ui.Texts("message"));
      EXPECT_EQ(Projektdateiname, a);
      EXPECT_TRUE(Sprungantwort);
      EXPECT_EQ(numrows, schritte);
      if (mitSolar) {
        EXPECT_EQ(Aussentemperatur[300], ta);
      } else {
        EXPECT_DOUBLE_EQ(QLastStunde[300], 6 + 300 % 7 + 0.25);
      }
      const std::string b = Speichern(ui, name + "_b.txt");
      ASSERT_TRUE(fs::exists(b));
      EXPECT_EQ(Unterschiede(a, b), 0);
      std::cout << "[" << name << "] " << schritte << " steps, " << Unterschiede(a, b) << " differing lines\n";
      // Cut before its closing row, or a row lost, it is refused.
      std::vector<std::string> z = Zeilen(b);
      const size_t zeilen = z.size();
      z.pop_back();
      Schreiben(dir + "/" + name + "_ohne_schluss.txt", z);
      z = Zeilen(b);
      z.erase(z.begin() + static_cast<long>(Stunde(z, 300)));
      Schreiben(dir + "/" + name + "_ohne_300.txt", z);
      for (const auto& [kopie, zeile] : {std::pair{name + "_ohne_schluss.txt", zeilen},
                                         std::pair{name + "_ohne_300.txt", Stunde(Zeilen(b), 300) + 1}}) {
        ui.Clear();
        ui.AnswerFile(dir + "/" + kopie);
        f.Oeffnen1->trigger();
        const auto texte = ui.Texts("message");
        ASSERT_EQ(texte.size(), 1u) << kopie;
        EXPECT_NE(texte[0].find("line " + std::to_string(zeile)), std::string::npos) << texte[0];
        EXPECT_EQ(Projektdateiname, b);
      }
    }
  }
  SetMessung(false);
}

}  // namespace
}  // namespace qeb
