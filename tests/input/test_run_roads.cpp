// One project file, two roads: opened and calculated in the project window,
// and run by the command-line driver. Both give the same hourly rows, or
// both refuse the project, the driver with exit status 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/QEBMOD.h"
#include "calc/QEBMOD_road.h"
#include "calc/TextIO.h"
#include "input/QEBInput.h"
#include "platform/Platform.h"
#include "results/Grafik.h"
#include "tests/support/driver.h"
#include "tests/support/project_lines.h"
#include "tests/support/scratch.h"
#include "tests/support/trt_records.h"
#include "tests/support/ui_project.h"

namespace fs = std::filesystem;

namespace qeb {
namespace {

using Aenderungen = std::vector<std::pair<std::string, std::string>>;

// The hourly rows of an output file, with the lowest fluid temperature of
// the hours the probes run and the heat they take in.
struct Stunden {
  std::vector<std::string> zeilen;
  double tMin = NAN, eintrag = 0.0;
};

Stunden Zeilen_(const std::string& datei) {
  Stunden s;
  const auto z = Zeilen(datei);
  for (size_t i = 1002; i < z.size(); ++i) {
    s.zeilen.push_back(z[i]);
    const auto f = SplitTabs(z[i]);
    const double m = ParseReal(f.at(1)).value_or(NAN), q = ParseReal(f.at(3)).value_or(NAN),
                 t = std::min(ParseReal(f.at(2)).value_or(NAN), ParseReal(f.at(4)).value_or(NAN));
    if (m > 1e-4 && std::fabs(q) > 1e-4) s.tMin = std::isnan(s.tMin) ? t : std::min(s.tMin, t);
    s.eintrag += std::max(0.0, -q);
  }
  return s;
}

// The ventilation plant simulated hour by hour, with the load limit `grenze`
// of the system definition.
void Lueftung(int grenze) {
  Form6->show();
  Form6->ESystem->setItemIndex(0);
  Form6->ELastbegrenzung->setItemIndex(grenze);
  Form6->SchliessenClick();
}

class RunRoads : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektVomStartfenster();
    dir = FrischerOrdner("wege_");
  }
  void TearDown() override {
    Form4->hide();
    NeuesProjektInDenFenstern();
  }
  // The office project, one year, with what `anlage` chooses in the window,
  // saved through "Speichern".
  std::string Grundprojekt(const std::string& name, const std::function<void()>& anlage) {
    ScriptedInteraction ui;
    for (int i = 0; i < 8; ++i) ui.AnswerAsk(kNein);
    NeuesProjektVomStartfenster();
    BueroMitSechsSonden();
    TippeUndVerlasse(f.ELastyear2, "1");
    f.EwriteFile->setItemIndex(0);
    if (anlage) anlage();
    ui.AnswerInput("Haus");
    ui.AnswerInput("Variante");
    const std::string p = dir + "/" + name + "_projekt.txt";
    ui.AnswerFile(p);
    f.ToolButtonSpeichernClick();
    EXPECT_TRUE(fs::exists(p));
    return p;
  }
  // Opened through "Öffnen" and calculated; the messages it showed, and its
  // rows when it ran.
  bool ImFenster(const std::string& datei, std::vector<std::string>& texte, Stunden& s) {
    ScriptedInteraction ui;
    // Every question, also whether to save the project before, is answered No.
    for (int i = 0; i < 8; ++i) ui.AnswerAsk(kNein);
    ui.AnswerFile(datei);
    f.Oeffnen1->trigger();
    geoeffnet = ui.Texts("message").empty();
    const bool ok = geoeffnet && f.Button14Click();
    texte = ui.Texts("message");
    for (const auto& w : ui.Texts("warning")) texte.push_back(w);
    if (ok) s = Zeilen_(Outputfile);
    return ok;
  }
  TForm1& f = *(CreateApplicationWindows(), Form1);
  std::string dir;
  bool geoeffnet = false;
};

TEST_F(RunRoads, EveryProjectRunsTheSameOnBothRoads) {
  struct Fall {
    const char* name;
    Aenderungen aenderungen;
    bool laeuft;
    std::function<void()> anlage = nullptr;
    // The rows' load limit of the air: 4 kW asked at Ta <= 10 °C, none else.
    bool hoechstlast = false;
  };
  const auto testAuswerten = [this] {
    const std::string messung = dir + "/test.csv";
    std::ofstream(messung, std::ios::binary) << SynthetischerTest();
    TippeUndVerlasse(f.ESondenlaenge, "100");
    f.EHell->setItemIndex(1);
    ScriptedInteraction ui;
    ui.AnswerFile(messung);
    f.TRT->trigger();
    EXPECT_TRUE(TRTAusgewertet);
  };
  const std::vector<Fall> faelle = {
      {"grund", {}, true},
      {"kollektoren", {}, true, [this] { f.ESolar->setItemIndex(0); }},
      {"rueckkuehler", {}, true, [this] { f.ERueckkuehler->setItemIndex(0); }},
      {"kaeltemaschine", {{"Freecooling", "TRUE"}, {"Rueckkuehlung", "TRUE"}}, true},
      {"freecooling", {{"Freecooling", "TRUE"}}, true},
      {"grundwasser",
       {{"Grundwasser", "TRUE"},
        {"Freecooling", "TRUE"},
        {"zSchicht1", "20"},
        {"zSchicht2", "60"},
        {"zSchicht3", "60"},
        {"zSchicht4", "60"},
        {"Durchlaessigkeit1", "1E-3"},
        {"hydrDruckgradient", "TRUE"},
        {"Druckgradient", "0.01"}},
       true},
      {"profil",
       {{"TempProfil", "TRUE"},
        {"zTProfil[1]", "10"},
        {"TProfil[1]", "4"},
        {"zTProfil[2]", "150"},
        {"TProfil[2]", "6"}},
       true},
      {"profil_ohne_start",
       {{"TempProfil", "TRUE"},
        {"zTProfil[1]", "10"},
        {"TProfil[1]", "4"},
        {"zTProfil[2]", "150"},
        {"TProfil[2]", "6"},
        {"Starttemperatur[1]", "0"},
        {"Starttemperatur[5]", "0"},
        {"Starttemperatur[10]", "0"}},
       true},
      {"wp_groesse", {{"Heizleistung_Vollast", "50"}}, true},
      {"trt", {}, true, testAuswerten},
      // A test project sizes nothing on either road, also when sizing is on.
      {"trt_laenge", {{"Laenge_berechnen", "TRUE"}}, true, testAuswerten},
      {"feld1", {{"Aufteilung", "TRUE"}, {"Feld1", "TRUE"}}, true},
      {"feld2", {{"Aufteilung", "TRUE"}, {"Feld1", "FALSE"}}, true},
      {"lueftung", {}, true, [] { Lueftung(0); }},
      {"lueftung_maxq", {{"MaxQ", "TRUE"}}, false, [] { Lueftung(0); }},
      {"lueftung_maxq_werte", {{"MaxQ", "TRUE"}}, true, [] { Lueftung(0); }, true},
      {"felder_ohne_lasten", {{"Aufteilung", "TRUE"}, {"Lastprofil2", "FALSE"}}, false},
  };
  const std::string grund = Grundprojekt("grund", nullptr);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const std::string datei = dir + "/" + fall.name + ".txt";
    const fs::path quelle = fall.anlage ? Grundprojekt(fall.name, fall.anlage) : grund;
    fs::copy_file(quelle, datei, fs::copy_options::overwrite_existing);
    // A response test's copy travels with its project.
    for (const char* begleiter : {".trt", ".xls"})
      if (fs::exists(fs::path(quelle).replace_extension(begleiter)))
        fs::copy_file(fs::path(quelle).replace_extension(begleiter), fs::path(datei).replace_extension(begleiter),
                      fs::copy_options::overwrite_existing);
    for (const auto& [k, v] : fall.aenderungen) SetProjectValue(datei, k, v);
    if (fall.hoechstlast) {
      auto z = Zeilen(datei);
      for (size_t i = 1001; i < z.size(); ++i)
        z[i] = Feld(z[i], 12, ParseReal(SplitTabs(z[i]).at(5)).value_or(99) <= 10.0 ? "4.00" : "-1.00");
      Schreiben(datei, z);
    }

    std::vector<std::string> texte;
    Stunden fenster;
    const bool ok = ImFenster(datei, texte, fenster);
    const Result r = RunDriver(dir, {fs::path(datei).filename().string(), std::string("aus_") + fall.name + ".txt"});
    const Stunden fahrer = r.status == 0 ? Zeilen_(dir + "/aus_" + fall.name + ".txt") : Stunden{};
    int anders = 0;
    std::string erste;
    for (size_t h = 0; h < std::min(fenster.zeilen.size(), fahrer.zeilen.size()); ++h) {
      if (fenster.zeilen[h] == fahrer.zeilen[h]) continue;
      if (anders++ == 0) erste = fenster.zeilen[h] + " | " + fahrer.zeilen[h];
    }
    std::cout << "[" << fall.name << "] window: " << (ok ? "ran" : "refused") << ", TMin " << fenster.tMin
              << ", injected " << fenster.eintrag << " kWh" << (texte.empty() ? "" : ", " + texte.back())
              << "\n  driver: exit " << r.status << ", TMin " << fahrer.tMin << ", injected " << fahrer.eintrag
              << " kWh, rows apart " << anders << " " << r.err << "\n";
    if (fall.laeuft) {
      EXPECT_TRUE(geoeffnet) << texte.front();
    }
    EXPECT_EQ(ok, fall.laeuft);
    EXPECT_EQ(r.status, fall.laeuft ? 0 : 1);
    if (!fall.laeuft) {
      // Both refuse with the same text, which names the field to change.
      ASSERT_FALSE(texte.empty());
      EXPECT_NE(Win1252ToUtf8(r.err).find(texte.back()), std::string::npos) << texte.back();
      continue;
    }
    // A response test runs the 96 hours of the test, every other project a year.
    const size_t stunden = std::string(fall.name).starts_with("trt") ? 96u : 8760u;
    EXPECT_EQ(fenster.zeilen.size(), stunden);
    EXPECT_EQ(fahrer.zeilen.size(), stunden);
    EXPECT_EQ(anders, 0) << erste;
  }
}

// A load source that holds nothing is refused, naming the field to change,
// never run hour after hour at no load: alternating fields without the
// generated load profile, and the load limit of the file switched on over
// rows that hold no such column.
TEST_F(RunRoads, ARunWithoutLoadsIsRefusedWithTheFieldToChange) {
  const std::string p = Grundprojekt("lueftung", [] { Lueftung(0); });
  std::vector<std::string> texte;
  Stunden s;
  ASSERT_TRUE(ImFenster(p, texte, s));
  for (auto [quelle, text] : {std::pair{0, kMaxQOhneWerteText}, std::pair{1, kAufteilungOhneLastprofilText}}) {
    ScriptedInteraction ui;
    for (int i = 0; i < 8; ++i) ui.AnswerAsk(kNein);
    if (quelle == 0) {
      Lueftung(2);
    } else {
      Lueftung(0);
      NeuesProjektVomStartfenster();
      f.EAufteilung->setItemIndex(0);
      f.Lastprofil2erzeugen->setItemIndex(1);
    }
    EXPECT_FALSE(f.Button14Click()) << quelle;
    EXPECT_EQ(ui.Texts("message"), std::vector<std::string>{Win1252ToUtf8(text)}) << quelle;
  }
}

// Pumps 3 and 4 at nothing leave the probes without flow: the resistances
// that run computes are of no flow. Typed back, the project calculates and
// saves again: no resistance of the run before is kept or checked.
TEST_F(RunRoads, ARunAfterARefusedOneDerivesItsResistancesAnew) {
  auto pumpen = [](const char* m3, const char* m4) {
    Form6->show();
    for (auto [e, t] : {std::pair{Form6->Em3, m3}, std::pair{Form6->Em4, m4}}) {
      e->setText(QString::fromLatin1(t));
      e->setModified(true);
    }
    Form6->SchliessenClick();
  };
  const std::string m3 = Form6->Em3->text().toStdString(), m4 = Form6->Em4->text().toStdString();
  ScriptedInteraction ui;
  for (int i = 0; i < 8; ++i) ui.AnswerAsk(kNein);
  pumpen("0", "0");
  f.Button14Click();
  pumpen(m3.c_str(), m4.c_str());
  ui.Clear();
  EXPECT_TRUE(f.Button14Click());
  for (const auto& t : ui.Texts("message")) ADD_FAILURE() << t;
  const std::string p = dir + "/wieder.txt";
  ui.AnswerInput("Haus");
  ui.AnswerInput("Variante");
  ui.AnswerFile(p);
  EXPECT_TRUE(f.ToolButtonSpeichernClick());
  EXPECT_TRUE(fs::exists(p));
}

}  // namespace
}  // namespace qeb
