// The figures of the results window and the printed report are the run's
// own: the six-borehole office calculated in several modes, each figure
// checked against the hours the run reported step by step (summed here),
// its share between 0 and 100 %.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <regex>
#include <string>

#include "calc/QEBMOD.h"
#include "input/Cooling.h"
#include "input/QEBInput.h"
#include "platform/Platform.h"
#include "platform/Print.h"
#include "results/Grafik.h"
#include "results/Result.h"
#include "shell/Sprachen.h"
#include "shell/start.h"
#include "tests/support/pdf.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"

namespace fs = std::filesystem;

namespace qeb {
namespace {

double Zahl(QLineEdit* e) { return e->text().toDouble(); }

// The heat of each hour of the last year as the run reported it between the
// steps (a later try of the same hour replaces an earlier one).
struct Stunden {
  double q[8761] = {};
  void Aufzeichnen() {
    SetEscapeProbe([this] {
      if (Jahr == LastYear && Schrittzaehler > 0) q[Schrittzaehler] = QSource;
      return false;
    });
  }
  // The heat the hours put in (-1) or took out (+1), kWh.
  double Summe(double richtung) const {
    double s = 0.0;
    for (double v : q) s += std::max(richtung * v, 0.0);
    return s;
  }
  double Eintrag() const { return Summe(-1.0); }
  double Entzug() const { return Summe(1.0); }
};

// A figure of the printed report's first page, after its caption.
double Gedruckt(const std::string& seite, const std::string& titel) {
  std::smatch m;
  if (!std::regex_search(seite, m, std::regex(titel + " ?=? (-?[0-9.]+)"))) return NAN;
  return std::stod(m[1].str());
}

// A printed balance "titel: total = part + part kWh": its total, the parts adding up to it.
double GedruckteSumme(const std::string& seite, const std::string& titel) {
  std::smatch m;
  if (!std::regex_search(seite, m, std::regex(titel + ": ([0-9.]+) = ([0-9.]+) \\+ ([0-9.]+) kWh"))) return NAN;
  const double ganzes = std::stod(m[1].str());
  return std::fabs(std::stod(m[2].str()) + std::stod(m[3].str()) - ganzes) < 1.5 ? ganzes : NAN;
}

struct Fall {
  const char* name;
  std::function<void(TForm1&)> eingeben;
  std::function<void(const Stunden&, const std::string&)> pruefen;
  bool energien = true;  // the heat in and out as the hours summed them
};

void PrintTo(const Fall& fall, std::ostream* os) { *os << fall.name; }

class FiguresOfTheRun : public ::testing::TestWithParam<Fall> {
 protected:
  void SetUp() override {
    NeuesProjektVomStartfenster();
    SetPrinterOverride(0);
    Sprache = "D";
    BueroMitSechsSonden();
    for (int i = 0; i < 40; ++i) ui.AnswerAsk(kNein);
  }
  void TearDown() override {
    SetEscapeProbe(nullptr);
    Resultat->hide();
    Form6->hide();
    Form4->hide();
    SetPrinterOverride(-1);
    // A new project keeps the recooler of an earlier one in this process.
    mitRueckkuehler = false;
    RueckkuehlerHeizen = true;
  }
  ScriptedInteraction ui;
  TForm1& f = *(CreateApplicationWindows(), Form1);
};

constexpr double kMeter = 900.0;     // 6 x 150 m
constexpr double kKuehlung = 30000.0;  // kWh the building asks

TResultat& R() { return *Resultat; }

// The heat put in and taken out, in the window and on paper, and the net
// energy per metre, as the hours summed them (within one hour's heat, the
// last hour of the run being no step before another).
void Energien(const Stunden& st, const std::string& seite) {
  double stunde = 1.0;
  for (double v : st.q) stunde = std::max(stunde, std::fabs(v));
  EXPECT_NEAR(Zahl(R().ESummeQKuehl), st.Eintrag(), stunde);
  EXPECT_NEAR(Zahl(R().ESummeQHeiz), st.Entzug(), stunde);
  EXPECT_NEAR(Gedruckt(seite, "Wärmeeintrag in Erdwärmesonden"), st.Eintrag(), stunde);
  EXPECT_NEAR(Zahl(R().ESpez_Entzug_kWh), (st.Entzug() - st.Eintrag()) / kMeter, stunde / kMeter + 0.05);
}

// The building's cooling, and the share of it the boreholes carried: the
// heat they took in, `getragen` kWh, of the demand shown.
void Deckung(double bedarf, double toleranz, double getragen) {
  EXPECT_NEAR(Zahl(R().EKuehlbedarf), bedarf, toleranz);
  const double anteil = Zahl(R().EDeckungsbeitrag);
  EXPECT_GE(anteil, 0.0);
  EXPECT_LE(anteil, 100.0);
  EXPECT_NEAR(anteil, 100.0 * getragen / Zahl(R().EKuehlbedarf), 0.1);
}

TEST_P(FiguresOfTheRun, AreThoseOfItsHours) {
  const Fall& fall = GetParam();
  fall.eingeben(f);
  auto st = std::make_unique<Stunden>();
  st->Aufzeichnen();
  const std::string pdf = (fs::current_path() / (std::string("figures_") + fall.name + ".pdf")).string();
  fs::remove(pdf);
  ui.AnswerFile(pdf);
  ASSERT_TRUE(f.ToolButtonDruckenClick());
  SetEscapeProbe(nullptr);
  const std::string seite = PdfSeite(pdf, 1);
  Resultat->show();
  if (fall.energien) Energien(*st, seite);
  fall.pruefen(*st, seite);
  fs::remove(pdf);
}

const Fall kFaelle[] = {
    {"Temperatur",
     [](TForm1& f) {
       f.ELeistung->button(1)->click();
       TippeUndVerlasse(f.ETSink2, "20");
     },
     [](const Stunden& st, const std::string&) {
       // The run followed the return temperature, no cooling load: no chiller
       // ran, the building asked nothing of it, the heat is the probes'.
       EXPECT_EQ(Zahl(R().EEnergieKaeltemaschine), 0.0);
       EXPECT_FALSE(R().EKuehlbedarf->isVisible());
       EXPECT_NEAR(Zahl(R().EQWaerme), st.Entzug(), 1.0);
       // The collectors' heat for hot water is what went into the store,
       // its losses included, and its caption says so.
       const std::string vorher = Fenstersprache;
       ApplyLanguage("D");
       EXPECT_NE(R().L_EWWDeckung->text().indexOf(QStringLiteral("Verluste")), -1) << R().L_EWWDeckung->text().toStdString();
       ApplyLanguage(vorher);
     }},
    {"Freecooling16",
     [](TForm1& f) {
       f.EFreecooling2->button(0)->click();
       TippeUndVerlasse(f.ETSink3, "16");
     },
     [](const Stunden& st, const std::string&) {
       Deckung(kKuehlung, 0.03 * kKuehlung, st.Eintrag());
     }},
    {"Kaeltemaschine",
     [](TForm1& f) {
       f.EFreecooling2->button(0)->click();
       f.ERueckkuehlung->button(0)->click();
       TippeUndVerlasse(f.ECOPRueckkuehlung, "3.5");
       TippeUndVerlasse(f.EMinDeckungFreecooling, "0.7");
       TippeUndVerlasse(f.ETSink3, "13");
     },
     [](const Stunden& st, const std::string&) {
       // The chiller took every hour (its condenser heat is 1.4 times its
       // cooling): the boreholes cooled nothing, the chiller the building.
       const double kaelte = Zahl(R().EEnergieKaeltemaschine);
       EXPECT_NEAR(st.Eintrag(), 1.4 * kaelte, 0.005 * st.Eintrag());
       Deckung(kKuehlung, 0.03 * kKuehlung, 0.0);
       EXPECT_NEAR(kaelte, Zahl(R().EKuehlbedarf), 0.01 * kKuehlung);
     }},
    {"Aufteilung", [](TForm1& f) { f.EAufteilung->button(0)->click(); },
     [](const Stunden&, const std::string&) {
       // The chiller cooled the building once, whichever field took its heat.
       EXPECT_NEAR(Zahl(R().EEnergieKaeltemaschine), kKuehlung, 0.03 * kKuehlung);
     }},
    {"LastenVomFile",
     [](TForm1& f) {
       f.EFreecooling2->button(0)->click();
       f.Button14->click();  // writes the hourly loads
       f.InputFileErzeugen2->button(1)->click();
       // The loads are the file's now: the description no longer tells them.
       TippeUndVerlasse(f.EJahresKuehllast, "0");
       TippeUndVerlasse(f.EKuehlleistung, "10");
     },
     [](const Stunden& st, const std::string&) {
       EXPECT_NEAR(Zahl(R().EQIstMin), -*std::min_element(st.q, st.q + 8761), 0.05 + 1e-9);
       Deckung(kKuehlung, 0.03 * kKuehlung, st.Eintrag());
     }},
    {"Lueftungsanlage",
     [](TForm1& f) {
       // The office's free-cooling hours, calculated first, are the air's
       // demand that the plant then meets.
       f.EFreecooling2->button(0)->click();
       f.Button14->click();
       f.Systemeinbindung->trigger();
       Form6->ESystem->button(0)->click();
       Form6->ELastbegrenzung->button(2)->click();
       Form6->Berechnen->click();
     },
     [](const Stunden& st, const std::string& seite) {
       // The air's cooling hours, and in each what the boreholes took, up to
       // the hour's demand.
       double bedarf = 0.0, getragen = 0.0, mMax = 0.0;
       for (int h = 1; h <= 8760; ++h) {
         const double d = std::max(0.0, -(QMaxStunde[h] - SupplyAirFanHeat(h)));
         bedarf += d;
         getragen += std::min(d, std::max(0.0, -st.q[h]));
         mMax = std::max(mMax, MassenstromStunde[h]);
       }
       EXPECT_NEAR(Zahl(R().ESummeQKuehl), st.Eintrag(), 40.0);
       ASSERT_GT(bedarf, 0.0);
       Deckung(bedarf, 1.0, getragen);
       // The air's heating: what the probes gave in its hours, the rest unmet.
       double heizen = 0.0, ungedeckt = 0.0, stunden = 0.0;
       for (int h = 1; h <= 8760; ++h) {
         const double d = std::max(0.0, QMaxStunde[h] - SupplyAirFanHeat(h)), rest = d - std::max(0.0, st.q[h]);
         heizen += d;
         ungedeckt += std::max(0.0, rest);
         stunden += rest > 0.001;
       }
       ASSERT_GT(ungedeckt, 1000.0);
       EXPECT_NEAR(Zahl(R().EQLuftUngedeckt), ungedeckt, 2.0);
       EXPECT_NEAR(Zahl(R().EStundenLuftUngedeckt), stunden, 2.0);
       EXPECT_NEAR(GedruckteSumme(seite, "Heizbedarf Zuluft = Sonden \\+ ungedeckt"), heizen, 1.0);
       // The report states the plant's flow and the drop the window shows.
       EXPECT_NEAR(Gedruckt(seite, "Sondendurchsatz:"), mMax, 0.0005 + 1e-9);
       EXPECT_EQ(Gedruckt(seite, "Druckabfall Sonde bei Auslegungsbedingung="), Zahl(R().EDruckabfallSonde));
       EXPECT_NE(seite.find(R().Elaminar->text().toStdString() + ")"), std::string::npos);
     },
     false},
    {"Rueckkuehler",  // it rejects to the air heat the boreholes then do not take
     [](TForm1& f) {
       f.EFreecooling2->button(0)->click();
       f.Rckkhler1->trigger();
       f.ERueckkuehler->button(0)->click();
       TippeUndVerlasse(f.ERueckkuehlLeistung, "20");
       RueckkuehlerHeizen = false;  // a project's "rejecting" recooler: no control sets it
     },
     [](const Stunden& st, const std::string&) {
       EXPECT_LT(Zahl(R().EQWT), -1000.0);
       Deckung(kKuehlung, 0.03 * kKuehlung, st.Eintrag());
     }},
    {"NurLuft",
     [](TForm1& f) {
       f.Rckkhler1->trigger();
       f.ERueckkuehler->button(0)->click();
       TippeUndVerlasse(f.ERueckkuehlLeistung, "20");
       TippeUndVerlasse(f.ETa_nurLuftbetrieb, "5");
     },
     [](const Stunden& st, const std::string& seite) {
       // The heat pump's hours from 5 °C on are the air's, the probes rest.
       double luft = 0.0, gefragt = 0.0, stunden = 0.0;
       for (int h = 1; h <= 8760; ++h) {
         const double q = std::max(0.0, QWPStunde[h]), warm = q > 0.0 && Aussentemperatur[h] >= 5.0;
         gefragt += q;
         luft += warm * q;
         stunden += warm;
         EXPECT_TRUE(!warm || st.q[h] == 0.0) << h;
       }
       ASSERT_GT(stunden, 100.0);
       EXPECT_NEAR(Zahl(R().EQNurLuft), luft, 1.0);
       EXPECT_EQ(Zahl(R().EStundenNurLuft), stunden);
       EXPECT_NEAR(GedruckteSumme(seite, "Wärmebezug der WP = Sonden \\+ nur Aussenluft"), gefragt, 2.0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Modes, FiguresOfTheRun, ::testing::ValuesIn(kFaelle),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qeb
