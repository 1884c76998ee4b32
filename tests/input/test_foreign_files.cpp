// Hourly rows and project files that did not come straight from this
// program's save: measured values taken by the step each row carries, files
// an editor or another tool touched, opened as meant or refused by their
// cause and line, in the window and in the command-line driver alike.
#include <gtest/gtest.h>

#include <QAction>
#include <functional>
#include <string>
#include <vector>

#include "calc/QEBMOD.h"
#include "calc/TextIO.h"
#include "input/QEBInput.h"
#include "input/QEBInput_austausch.h"
#include "platform/Platform.h"
#include "tests/support/driver.h"
#include "tests/support/files.h"
#include "tests/support/project_lines.h"
#include "tests/support/scratch.h"
#include "tests/support/ui_project.h"

namespace qeb {
namespace {

class ForeignFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektOhneDatei("Schulhaus", "Fremde Dateien");
    dir = FrischerOrdner("fremd_");
  }
  // The measured values taken stay with the window, as the menu leaves them.
  void TearDown() override { f.keineMesswerteeinlesen1Click(); }
  // A project of one year saved with the rows of its run.
  std::string Gespeichert(ScriptedInteraction& ui, const std::string& name) {
    for (int i = 0; i < 20; ++i) ui.AnswerAsk(7);
    TippeUndVerlasse(f.ESondenlaenge, "150");
    TippeUndVerlasse(f.ELastyear, "1");
    ui.AnswerFile(dir + "/" + name);
    EXPECT_TRUE(f.ToolButtonSpeichernClick()) << ::testing::PrintToString(ui.Texts("message"));
    return dir + "/" + name;
  }
  std::string Importiert(ScriptedInteraction& ui, const std::string& datei) {
    const size_t vorher = ui.Texts("message").size();
    ui.AnswerFile(datei);
    f.Messwerteeinlesen1->trigger();
    const auto m = ui.Texts("message");
    return m.size() > vorher ? m.back() : std::string();
  }
  TForm1& f = *(CreateApplicationWindows(), Form1);
  std::string dir;
};

double Zahl(const std::string& zeile, size_t k) { return ParseReal(SplitTabs(zeile).at(k)).value(); }

// The program's own saved file lands each row at the hour its step names;
// a measurement with a row twice, two rows swapped or a row dropped and one
// added is refused at the row that stands out of place.
TEST_F(ForeignFiles, MeasuredRowsLandAtTheHourTheirStepNames) {
  ScriptedInteraction ui;
  const std::string eigen = Gespeichert(ui, "eigen.txt");
  const auto z = Zeilen(eigen);
  ASSERT_EQ(z.size(), 1001u + 8761u);
  EXPECT_EQ(Importiert(ui, eigen), "");
  for (int h : {1, 2, 1000, 4321, 8760}) {
    const std::string& row = z[Stunde(z, h)];
    EXPECT_EQ(MassenstromStunde[h], Zahl(row, 1)) << h;
    EXPECT_EQ(TSinkMessungStunde[h], Zahl(row, 2)) << h;
    EXPECT_EQ(QLastStunde[h], Zahl(row, 3)) << h;
  }

  const auto mess = Zeilen(Messwerte(dir + "/mess.txt"));
  struct Fall {
    const char* was;
    std::function<void(std::vector<std::string>&)> schaden;
    int zeile;  // the line the message names
  };
  const Fall faelle[] = {
      {"Zeile doppelt", [](auto& z) { z[5001] = z[5000]; }, 5002},
      {"vertauscht", [](auto& z) { std::swap(z[4000], z[4001]); }, 4001},
      {"fehlt, eine dazu",
       [](auto& z) {
         z.erase(z.begin() + 6000);
         z.push_back(z.back());
       },
       6001},
  };
  // A leap year is not cut to its first 8760 hours, neither measured nor as weather.
  auto schaltjahr = mess;
  for (int h = 8761; h <= 8784; ++h) schaltjahr.push_back(std::to_string(h) + "\t0.5\t4.75\t6.25");
  Schreiben(dir + "/schalt.txt", schaltjahr);
  EXPECT_NE(Importiert(ui, dir + "/schalt.txt").find("Zeile / line 9762 (Messwerte / measured rows): 8784"),
            std::string::npos);
  Schreiben(dir + "/schalt.dat", std::vector<std::string>(8784, "0 0 0 0 0 0 100 0 0 5.5"));
  ui.AnswerFile(dir + "/schalt.dat");
  f.WetterdatenMeteonorm1->trigger();
  EXPECT_NE(ui.Texts("message").back().find("8784"), std::string::npos) << ui.Texts("message").back();
  for (const Fall& fall : faelle) {
    auto k = mess;
    fall.schaden(k);
    Schreiben(dir + "/kaputt.txt", k);
    const std::string m = Importiert(ui, dir + "/kaputt.txt");
    EXPECT_NE(m.find("Zeile / line " + std::to_string(fall.zeile) + ", Spalte / column 1"), std::string::npos)
        << fall.was << ": " << m;
    EXPECT_NE(m.find("Schritt / step"), std::string::npos) << fall.was << ": " << m;
  }
}

// What an engineer's tools make of a project or a borehole file: opened as
// meant, or refused naming the cause and its line, by the window's "Öffnen"
// (or "Import Sonden") and by the driver alike.
TEST_F(ForeignFiles, FilesOfOtherToolsOpenAsMeantOrAreRefusedByCauseAndLine) {
  ScriptedInteraction ui;
  const std::string projekt = Lies(Gespeichert(ui, "projekt.txt"));
  const auto z = Zeilen(dir + "/projekt.txt");
  auto zeileMit = [&](const std::string& key) {
    for (size_t i = 0; i < z.size(); ++i)
      if (z[i].size() > key.size() && z[i].substr(z[i].size() - key.size() - 1) == "\t" + key) return i;
    ADD_FAILURE() << key;
    return size_t{0};
  };
  auto tauschen = [&](const std::string& a, const std::string& b) {
    auto k = z;
    std::swap(k[zeileMit(a)], k[zeileMit(b)]);
    std::string s;
    for (const auto& l : k) s += l + "\r\n";
    return s;
  };
  const std::string rho = std::to_string(zeileMit("rhoSole") + 1);
  const std::string lauf = std::to_string(zeileMit("Laufzeit[1]") + 1);
  Zaehler = 12;
  for (int i = 1; i <= 12; ++i) SondeX[i] = 5.0 * i, SondeY[i] = 3.0;
  std::string sonden = SondenDateiText();
  const auto sz = CrlfZeilen(sonden);
  sonden += sz[21] + "\r\n";  // borehole 12 once more

  struct Fall {
    const char* was;
    bool sondenDatei;
    std::string text;
    std::vector<std::string> meldung;  // empty: opened
  };
  const Fall faelle[] = {
      {"UTF-8 mit BOM", false, "\xEF\xBB\xBF" + projekt, {}},
      {"neuere Version", false, "29" + projekt.substr(2), {"Zeile / line 1 (Version)", "Version 29"}},
      {"zwei Projekte", false, projekt + projekt, {"Zeile / line 9763", "8760"}},
      {"Dichte und Waermekapazitaet vertauscht", false, tauschen("rhoSole", "cpSole"),
       {"Zeile / line " + rho + " (rhoSole)", "cpSole"}},
      {"Januar und Februar vertauscht", false, tauschen("Laufzeit[1]", "Laufzeit[2]"),
       {"Zeile / line " + lauf + " (Laufzeit[1])", "Laufzeit[2]"}},
      {"Sonde doppelt", true, sonden, {"Zeile / line 23", "Zeile / line 22"}},
  };
  for (const Fall& fall : faelle) {
    const std::string datei = dir + "/fremd.txt";
    Schreib(datei, fall.text);
    NeuesProjektInDenFenstern();
    const int sondenVorher = Zaehler;
    ScriptedInteraction fenster;
    fenster.AnswerFile(datei);
    if (fall.sondenDatei)
      f.ImportSonden1->trigger();
    else
      f.ToolButtonOeffnenClick();
    const auto m = fenster.Texts("message");
    const std::string text = m.empty() ? std::string() : m.back();
    if (fall.meldung.empty()) {
      EXPECT_TRUE(m.empty()) << fall.was << ": " << text;
      EXPECT_EQ(Sondenlaenge, 150.0) << fall.was;
    }
    for (const std::string& teil : fall.meldung) EXPECT_NE(text.find(teil), std::string::npos) << fall.was << ": " << text;
    if (fall.sondenDatei) {
      EXPECT_EQ(Zaehler, sondenVorher) << fall.was;
      continue;
    }
    const Result r = RunDriver(dir, {"fremd.txt", "aus.txt"});
    EXPECT_EQ(r.status == 0, fall.meldung.empty()) << fall.was << ": " << r.err;
    for (const std::string& teil : fall.meldung) EXPECT_NE(r.err.find(teil), std::string::npos) << fall.was << ": " << r.err;
  }
}

}  // namespace
}  // namespace qeb
