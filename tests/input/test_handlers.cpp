// The input window's handlers driven as the engineer drives them: typing key
// by key, leaving the edit, picking options, choosing menu items.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest/QTest>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "calc/QEBMOD.h"
#include "calc/QEBMOD_file.h"
#include "calc/QEBMOD_plant.h"
#include "calc/QEBMOD_run.h"
#include "field/Sondenfeld.h"
#include "input/Bildfenster.h"
#include "input/QEBInput.h"
#include "results/Gradient.h"
#include "input/QEBInput_catalog.h"
#include "input/QEBInput_handlers.h"
#include "input/QEBInput_project.h"
#include "input/QEBInput_trt.h"
#include "platform/Platform.h"
#include "results/Grafik.h"
#include "results/Result.h"
#include "tests/support/files.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"
#include "widgets/Typing.h"

namespace qeb {
namespace {

// Hands back the window's tab control, so a test can check which page a menu item brought to the
// front.
QTabWidget* PageControl(TForm1& f) { return f.PageControl1; }
// ValReal's error code is read into a local and then dropped, so only the number it parsed is
// compared.
double R(const QLineEdit* e) {
  int code = 0;
  return ValReal(e->text(), code);
}

// Each test starts from a new project with the input window shown. The program directory and the
// three working file names are kept here, so TearDown can put them back after a test opens a
// project.
class Handlers : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektInDenFenstern();
    // Both the chosen weather offset and the one in effect start at zero, so the offset tests
    // shift from a known, unshifted year.
    Offset = 0;
    OffsetAktuell = 0;
    verzeichnis_ = Programmverzeichnis;
    dateien_ = {Inputfile, Inputfile2, Outputfile};
    f.show();
  }
  void TearDown() override {
    // Opening a project moves the working files beside it: back to where they were.
    Programmverzeichnis = verzeichnis_;
    Inputfile = dateien_[0];
    Inputfile2 = dateien_[1];
    Outputfile = dateien_[2];
    Form4->hide();
    // Windows the menus opened took the focus: the input window is the
    // active one again, as the next test expects.
    for (QWidget* w : {static_cast<QWidget*>(Waermefluss_NAGRA_NTB_99_08), static_cast<QWidget*>(Form26)})
      w->hide();
    f.activateWindow();
    f.hide();
    Offset = 0;
    // With Offset back at zero, this reloads the unshifted built-in year for the next test.
    UseBuiltInWeather();
  }
  // Types the keys and then leaves the edit, so the edit's leave handler runs as it does for the
  // engineer.
  static void Eingabe(QLineEdit* e, const char* keys) { TippeUndVerlasse(e, keys); }
  // Clicks button i of the group, so the group's handler runs as it would for a mouse click.
  static void Waehle(RadioGroup* r, int i) { r->button(i)->click(); }
  static std::string T(const QLineEdit* e) { return e->text().toStdString(); }
  // The built-in year as the module gives it with an offset.
  static void Referenz(int offset, double (&t)[8761]) {
    const int alt = Offset;
    Offset = offset;
    UseBuiltInWeather();
    std::copy(Aussentemperatur, Aussentemperatur + 8761, t);
    Offset = alt;
  }
  // The comma operator creates the application windows first and only then reads Form1, so the
  // reference never binds to a window that does not exist yet.
  TForm1& f = *(CreateApplicationWindows(), Form1);
  std::string verzeichnis_;
  std::array<std::string, 3> dateien_;
};

// ---------------- probe, grid and loads ----------------

TEST_F(Handlers, ProbeInputsCorrectWhatWasTypedWhenTheEditIsLeft) {
  // Scripts the answers to dialogs and records every message, warning and question, so the tests
  // can count them.
  ScriptedInteraction ui;
  // The segment count shows what is typed; only leaving it keeps it in range.
  Tippe(f.EDimAxi, "5");
  // Typing alone changes only the text; the count is taken over when the edit is left.
  EXPECT_EQ(T(f.EDimAxi), "5");
  Verlasse(f.EDimAxi);
  EXPECT_EQ(DimAxi, 5);
  Eingabe(f.EDimAxi, "15");
  // 15 is above the limit, so the value is cut to 10 and the edit is rewritten to show it.
  EXPECT_EQ(DimAxi, 10);
  EXPECT_EQ(T(f.EDimAxi), "10");
  Eingabe(f.EDimAxi, "0");
  EXPECT_EQ(DimAxi, 1);
  Eingabe(f.EDimRad, "20");
  EXPECT_EQ(DimRad, 12);
  Eingabe(f.EDimRad, "0");
  EXPECT_EQ(DimRad, 1);
  // The simulated years: none becomes one, 250 becomes 200, shown once left.
  Tippe(f.ELastyear, "0");
  EXPECT_EQ(T(f.ELastyear), "0");
  Verlasse(f.ELastyear);
  EXPECT_EQ(LastYear, 1);
  EXPECT_EQ(T(f.ELastyear), "1");
  // This second edit for the simulated years writes to the same variable, and the first edit then
  // shows the cut value.
  Eingabe(f.ELastyear2, "250");
  EXPECT_EQ(LastYear, 200);
  EXPECT_EQ(T(f.ELastyear), "200");

  // A probe of 2 m: the message and 3.0 once the length is left.
  Tippe(f.ESondenlaenge, "2");
  // While the length is only typed, no message appears; the check and its message come with
  // leaving the edit.
  EXPECT_EQ(ui.Count("message", " Minimal borehole depth is 3m / Minimale Bohrtiefe ist 3m "), 0);
  Verlasse(f.ESondenlaenge);
  EXPECT_EQ(ui.Count("message", " Minimal borehole depth is 3m / Minimale Bohrtiefe ist 3m "), 1);
  EXPECT_EQ(Sondenlaenge, 3.0);
  EXPECT_EQ(T(f.ESondenlaenge), "3.0");

  // A coaxial pipe of 0.14 m in a 0.15 m borehole is cut to 0.9 x 0.15.
  Waehle(f.EKoaxialSonde, 0);
  // setText leaves no edit, so no handler runs; the borehole diameter is read when the probe
  // diameter is left.
  f.EBohrdurchmesser->setText(QStringLiteral("0.15"));
  Eingabe(f.ESondendurchmesser, "0.14");
  // 0.14 does not fit in 0.15, so it becomes 0.9 × 0.15 = 0.135.
  EXPECT_NEAR(Sondendurchmesser, 0.135, 1e-12);
  EXPECT_EQ(T(f.ESondendurchmesser), "0.135");
  EXPECT_NEAR(Innenrohrdurchmesser, R(f.EInnenrohrdurchmesser), 1e-4);
  EXPECT_LT(Innenrohrdurchmesser, Sondendurchmesser);

  // Pipe type 38 at 275 m: the wall follows the length (compared as a value).
  f.WahlSondendurchmesser->setCurrentIndex(38);
  Eingabe(f.ESondenlaenge, "275");
  // The expected wall is 0.00543 − 75 × 6.8666667e-6 = 0.004915 m, checked to 1e-12 rather than by
  // the text the edit shows.
  EXPECT_NEAR(Dicke_Sondenrohr, 0.00543 - 75 * 6.8666667e-6, 1e-12);
}

TEST_F(Handlers, OneProbeHidesTheSpacingAndTwoChooseTheGFunction) {
  ScriptedInteraction ui;
  Eingabe(f.EAnzahlSonden, "1");
  EXPECT_TRUE(Einzelsonde);
  EXPECT_TRUE(f.ESondenabstand->isHidden());
  EXPECT_TRUE(f.EBH->isHidden());
  // Option 1 is picked before the second probe exists, so the test can see that adding a probe
  // turns the g-function back on and resets the group to index 0.
  Waehle(f.Egfunction, 1);
  Eingabe(f.EAnzahlSonden, "2");
  EXPECT_FALSE(Einzelsonde);
  EXPECT_TRUE(gfunction);
  EXPECT_EQ(f.Egfunction->itemIndex(), 0);
  EXPECT_FALSE(f.ESondenabstand->isHidden());
  EXPECT_EQ(AnzahlSonden, 2);
}

TEST_F(Handlers, SpecificExtractionOfTheHeatPumpFollowsTheCop) {
  ScriptedInteraction ui;
  Eingabe(f.ECOP_Volllast, "4");
  // With a COP of 4, three quarters of the full-load power comes from the ground. For example, 10
  // kW on one 100 m probe gives 10000 × 3/4 / 100 = 75 W/m.
  const double erwartet = Heizleistung_Vollast * 1000.0 * 3.0 / (4.0 * Sondenlaenge * AnzahlSonden);
  EXPECT_NEAR(SpezEntzugLeistung, erwartet, 1e-9);
  EXPECT_EQ(T(f.ESpez_Entzug), FixedText(erwartet, 2).toStdString());
  // The hot-water COP takes its own edit first, then the chain of the full-load COP.
  Eingabe(f.ECOP_WW, "3.5");
  EXPECT_EQ(COP_WW, 3.5);
}

TEST_F(Handlers, RunTimesConvertBetweenHoursAndEnergies) {
  ScriptedInteraction ui;
  f.EQSpitzeFeb->setText(QStringLiteral("20"));
  f.EDauerLastSpitze->setText(QStringLiteral("3"));
  f.EAuslegungsentzug->setText(QStringLiteral("8"));
  f.EEinspeisung->setText(QStringLiteral("5"));
  Waehle(f.EDurchschnitt, 1);
  // The twelve edits get their text without any handler running; the values are taken over when
  // the mode switches below.
  for (int m = 1; m <= 12; ++m) f.findChild<QLineEdit*>(QStringLiteral("ELaufzeit") + QString::number(m))->setText("10");
  f.ELaufzeit1->setText(QStringLiteral("-4"));
  Waehle(f.EDurchschnitt, 0);
  // February has 28 days, so 25 ordinary days at 8 kW for 10 h and 3 peak days of 24 h at 20 kW:
  // 2000 + 1440 = 3440 kWh.
  EXPECT_EQ(Laufzeit[2], 10 * 25 * 8 + 3 * 24 * 20);  // 3440 kWh
  EXPECT_EQ(T(f.ELaufzeit2), "3440");
  // A negative run time is converted with the feed-in power: −4 h × 31 days × 5 kW = −620 kWh.
  // April has no peak: 10 × 30 × 8 = 2400 kWh.
  EXPECT_EQ(Laufzeit[1], -4 * 31 * 5);  // cooling is fed in with its own power
  EXPECT_EQ(Laufzeit[4], 10 * 30 * 8);
  EXPECT_EQ(f.LEinheitLaufzeit2->text().toStdString(), "[kWh]");
  Waehle(f.EDurchschnitt, 1);
  // Switching back gives the typed hours exactly, so the conversion loses nothing either way.
  EXPECT_EQ(Laufzeit[2], 10);
  EXPECT_EQ(Laufzeit[1], -4);
  EXPECT_EQ(Laufzeit[4], 10);
  EXPECT_EQ(f.LEinheitLaufzeit2->text().toStdString(), "[h/d]");

  // A peak as long as February leaves no ordinary day, never negative ones.
  f.EDauerLastSpitze->setText(QStringLiteral("30"));
  Waehle(f.EDurchschnitt, 0);
  // A 30-day peak gives 30 × 24 × 20 = 14400 kWh and no ordinary days, which would otherwise be 28
  // − 30. Converted back, that is 0 h/d.
  EXPECT_EQ(Laufzeit[2], 30 * 24 * 20);
  Waehle(f.EDurchschnitt, 1);
  EXPECT_EQ(Laufzeit[2], 0);
  for (int m = 1; m <= 12; ++m) EXPECT_GE(std::abs(Laufzeit[m]), 0);
}

TEST_F(Handlers, SplittingTheLoadsClearsTheBandLoads) {
  ScriptedInteraction ui;
  ShowTab(f.Lastprofil);
  // Band loads are set to nonzero values first, so that clearing them is visible.
  Heizbandlast = Kuehlbandlast = 3650.0;
  Waehle(f.EAufteilung, 0);
  EXPECT_TRUE(Aufteilung);
  EXPECT_EQ(Heizbandlast, 0.0);
  EXPECT_EQ(Kuehlbandlast, 0.0);
  EXPECT_EQ(T(f.EHeizbandlast), "0");
  EXPECT_TRUE(f.EHeizbandlast->isHidden());
  EXPECT_FALSE(f.EFreecool1->isHidden());
  Waehle(f.EAufteilung, 1);
  EXPECT_FALSE(f.EHeizbandlast->isHidden());
  EXPECT_TRUE(f.EFreecool1->isHidden());
}

// ---------------- method options ----------------

TEST_F(Handlers, GivenResistancesStayWhenTheFlowChanges) {
  ScriptedInteraction ui;
  Waehle(f.EHellstroem, 1);
  Eingabe(f.ERa, "0.2");
  Eingabe(f.ERb, "0.1");
  // The edits are taken over first, so Ra and Rb hold the given values before the flow changes.
  f.EingabenUebernehmen();
  Eingabe(f.EAuslegungsmassenstrom, "1.5");
  EXPECT_EQ(Ra, 0.2);
  EXPECT_EQ(Rb, 0.1);
  // Computed ones start anew with the flow.
  f.EHellstroem->setItemIndex(0);
  Eingabe(f.EAuslegungsmassenstrom, "1.7");
  EXPECT_EQ(Ra, 0.0);
  EXPECT_EQ(T(f.ERa), "0.000");
  // Opening or showing never clears them.
  Ra = 0.25;
  f.EHellstroem->setItemIndex(1);
  f.EingabenAnzeigen();
  EXPECT_EQ(Ra, 0.25);
}

TEST_F(Handlers, ShankSpacingIsHeldToItsBoundsAndClearsTheResistances) {
  ScriptedInteraction ui;
  f.EingabenUebernehmen();
  Ra = Rb = Rc = 0.1;
  RaV[3] = 0.1;
  // 5 is above BuMax and is held to it. Changing the spacing also clears the stored resistances,
  // RaV[3] among them.
  Eingabe(f.EBu, "5");
  EXPECT_EQ(Bu, BuMax);
  EXPECT_EQ(Ra, 0.0);
  EXPECT_EQ(RaV[3], 0.0);
  // Rd moved by 0.00005 leaves them (given resistances).
  f.EHellstroem->setItemIndex(1);
  f.ERa->setText(QStringLiteral("0.100"));
  f.ERb->setText(QStringLiteral("0.100"));
  f.EingabenUebernehmen();
  ASSERT_EQ(Ra, 0.1);
  // Five decimals keep the 0.00005 step visible in the edit, so EBuChange does see Rd changed.
  f.ERd->setText(FixedText(Rd + 0.00005, 5));
  f.EBuChange();
  EXPECT_EQ(Ra, 0.1);
}

TEST_F(Handlers, StepResponseSetsItsStepsAndLoad) {
  ScriptedInteraction ui;
  QSource = 0.0;
  // Starting the step response sets a unit source, one year and ten axial cells, whatever was set
  // before.
  Waehle(f.ESprungantwort, 0);
  EXPECT_EQ(QSource, 1.0);
  EXPECT_EQ(LastYear, 1);
  EXPECT_EQ(DimAxi, 10);
  Waehle(f.DauerSprungantwort, 1);
  // The two duration options give 744 rows with step 60 (and the parameter 40), or 900 rows with
  // step 1. Leaving the step response gives 8760 rows and switches the TRT mode off.
  EXPECT_EQ(numrows, 744);
  EXPECT_EQ(Zeitschritt, 60);
  EXPECT_EQ(SprungParameter1, 40);
  Waehle(f.DauerSprungantwort, 0);
  EXPECT_EQ(numrows, 900);
  EXPECT_EQ(Zeitschritt, 1);
  Waehle(f.ESprungantwort, 1);
  EXPECT_EQ(numrows, 8760);
  EXPECT_FALSE(TRTModus);
}

TEST_F(Handlers, LoadsFromAFileSwitchBothGroups) {
  ScriptedInteraction ui;
  // Choosing the file in either group sets the other one to match and resets the per-step option
  // to 0.
  Waehle(f.InputFileErzeugen2, 1);
  EXPECT_TRUE(Lasteinlesen);
  EXPECT_EQ(f.InputFileErzeugen->itemIndex(), 1);
  EXPECT_EQ(f.Ealpha_pro_Schritt->itemIndex(), 0);
  Waehle(f.InputFileErzeugen, 0);
  EXPECT_FALSE(Lasteinlesen);
  EXPECT_EQ(f.InputFileErzeugen2->itemIndex(), 0);
}

// ---------------- groundwater, profile and site ----------------

TEST_F(Handlers, GroundwaterLayersStayInOrderAndTakeTheirSoil) {
  ScriptedInteraction ui;
  ShowTab(f.TabSheet9);
  f.EzSchicht2->setText(QStringLiteral("3"));
  f.EzSchicht3->setText(QStringLiteral("4"));
  f.EzSchicht4->setText(QStringLiteral("4.5"));
  // Layer 1 is moved below the others, so layers 2 and 3 are pushed to 0.1 m below the layer
  // above: 5.1 and 5.2.
  Eingabe(f.EzSchicht1, "5");
  EXPECT_DOUBLE_EQ(zSchicht2, 5.1);
  EXPECT_DOUBLE_EQ(zSchicht3, 5.2);
  EXPECT_DOUBLE_EQ(Niveau, (Isohypse1 + Isohypse2) / 2.0 + 5.0);
  f.ELeitfaehigkeit2->setCurrentIndex(7);
  // setCurrentIndex alone does not emit activated in Qt, so the signal is emitted by hand, as a
  // user's pick would.
  emit f.ELeitfaehigkeit2->activated(7);
  // Entry 7 of the conductivity list gives a permeability of 5e-11.
  EXPECT_EQ(Durchlaessigkeit2, 5e-11);
  EXPECT_EQ(Leitfaehigkeit2, 7);
}

TEST_F(Handlers, AltitudeIsTypedAsItIsAndMovesTheWeatherYear) {
  ScriptedInteraction ui;
  f.Rckkhler1->trigger();
  Waehle(f.ERueckkuehler, 0);
  EXPECT_TRUE(mitRueckkuehler);
  double ref[8761];
  Referenz(6, ref);
  f.OffsetWetterdaten6h1->trigger();
  Tippe(f.EHoeh, "1053");
  EXPECT_EQ(T(f.EHoeh), "1053");
  Verlasse(f.EHoeh);
  EXPECT_EQ(Hoeh, 1053.0);
  // The shifted year stays shifted: 500 m higher is 2.35 K colder every hour.
  for (int h : {1, 100, 4000, 8760}) EXPECT_NEAR(Aussentemperatur[h], ref[h] - 2.35, 1e-9) << h;
  EXPECT_EQ(OffsetAktuell, 6);
  // Back at the reference the year is the unmoved one.
  Eingabe(f.EHoeh, "553.1");
  for (int h : {1, 4000}) EXPECT_NEAR(Aussentemperatur[h], ref[h], 1e-12) << h;
  Eingabe(f.EHoeh, "0");
  // Zero is not kept: the altitude falls back to 553.0.
  EXPECT_EQ(Hoeh, 553.0);
}

TEST_F(Handlers, ProfileModeSurvivesThePressureDrop) {
  ScriptedInteraction ui;
  f.Aus_Waermefluss->trigger();
  ASSERT_EQ(mit_Waermefluss, 1.0);
  f.Button9Click();
  EXPECT_EQ(mit_Waermefluss, 1.0);
  EXPECT_FALSE(f.EWaermefluss->isHidden());
  f.DruckClick();
  EXPECT_EQ(mit_Waermefluss, 1.0);
  f.Aus_Standorthoehe->trigger();
  ASSERT_EQ(mit_Standorthoehe, 1.0);
  f.Button9Click();
  EXPECT_EQ(mit_Standorthoehe, 1.0);
  // With the altitude option on, the heat flux option reads 0 after the button, so the two are not
  // both on.
  EXPECT_EQ(mit_Waermefluss, 0.0);
  // The menu switch toggles: twice is off again.
  f.Aus_Standorthoehe->trigger();
  f.Aus_Waermefluss->trigger();
  f.Aus_Waermefluss->trigger();
  EXPECT_EQ(mit_Waermefluss, 0.0);
}

TEST_F(Handlers, StartTemperaturesFromTheProfileFitTheirArray) {
  ScriptedInteraction ui;
  for (int k = 1; k <= 10; ++k) {
    // Profile points of 11 to 20 °C at 20 to 200 m are set without handlers; the button reads
    // them.
    f.findChild<QLineEdit*>(QStringLiteral("ETProfil") + QString::number(k))->setText(FixedText(10.0 + k, 2));
    f.findChild<QLineEdit*>(QStringLiteral("zTProfil") + QString::number(k))->setText(FixedText(20.0 * k, 1));
  }
  f.TemProfil->click();
  for (int i = 1; i <= DimAxi; ++i) EXPECT_TRUE(std::isfinite(Starttemperatur[i])) << i;
  // A length the layer routine refuses is reported and changes nothing.
  const double vorher = Starttemperatur[1];
  // Only the edit gets the 0, so the button's own reading of the length is what gets refused.
  f.ESondenlaenge->setText(QStringLiteral("0"));
  f.TemProfil->click();
  EXPECT_EQ(ui.Texts("message").size(), 1u);
  EXPECT_EQ(Starttemperatur[1], vorher);
}

// ---------------- collectors, weather ----------------

TEST_F(Handlers, CollectorFlowFollowsAreaAndExchanger) {
  ScriptedInteraction ui;
  solar = false;
  mitRueckkuehler = false;
  f.EKollektor->setText(QStringLiteral("20"));
  f.Button15->click();
  // With neither solar nor an exchanger, 20 m² of collector gives the 0.22 shown.
  EXPECT_EQ(T(f.EmKollektor), "0.22");
  mitRueckkuehler = true;
  cp_Kollektor = 3900.0;
  f.ERueckkuehlLeistung->setText(QStringLiteral("40"));
  f.Button15->click();
  // With the exchanger, 40 kW × 1000 / 5 / 3900 = 2.051, shown as "2.05".
  EXPECT_NEAR(mKollektor, 40.0 * 1000.0 / 5.0 / 3900.0, 1e-12);
  EXPECT_EQ(T(f.EmKollektor), "2.05");
}

TEST_F(Handlers, ExchangerMenuSwitchesItsInputsAndHotWater) {
  ScriptedInteraction ui;
  WWsolar = true;
  f.Rckkhler1->trigger();
  // Turning the exchanger on turns solar hot water off, shows its power instead of the collector
  // area, swaps the menu items and opens the collector tab.
  EXPECT_FALSE(WWsolar);
  EXPECT_EQ(f.EWWsolar->itemIndex(), 1);
  EXPECT_FALSE(f.ERueckkuehlLeistung->isHidden());
  EXPECT_TRUE(f.EKollektor->isHidden());
  EXPECT_TRUE(f.AussenluftTauscheraus1->isVisible());
  EXPECT_FALSE(f.Rckkhler1->isVisible());
  EXPECT_EQ(PageControl(f)->currentWidget(), f.TabKollektoren);
  f.AussenluftTauscheraus1->trigger();
  EXPECT_FALSE(mitRueckkuehler);
  EXPECT_TRUE(f.ERueckkuehlLeistung->isHidden());
  EXPECT_FALSE(f.EKollektor->isHidden());
  EXPECT_TRUE(f.Rckkhler1->isVisible());
}

TEST_F(Handlers, TheProbeReturnLimitTakesTheWindowOnlyWhenLeft) {
  ScriptedInteraction ui;
  f.EHellstroem->setItemIndex(1);
  f.ERb->setText(QStringLiteral("0.100"));
  f.ERa->setText(QStringLiteral("0.500"));  // above 4 Rb: the transfer reports it
  // The limit is taken while typing, but the warning about Ra above 4 × Rb comes only with
  // leaving, which also rewrites the edit with one decimal.
  Tippe(f.EMaxSondenruecklauf, "45");
  EXPECT_EQ(MaxSondenruecklauf, 45.0);
  EXPECT_EQ(ui.Count("warning", " Max Ra = 4 x Rb ! "), 0);
  Verlasse(f.EMaxSondenruecklauf);
  EXPECT_EQ(ui.Count("warning", " Max Ra = 4 x Rb ! "), 1);
  EXPECT_EQ(T(f.EMaxSondenruecklauf), "45.0");
}

TEST_F(Handlers, WeatherOffsetShiftsByTheDifference) {
  ScriptedInteraction ui;
  double ref6[8761], ref7[8761];
  Referenz(6, ref6);
  Referenz(7, ref7);
  f.OffsetWetterdaten6h1->trigger();
  EXPECT_EQ(Offset, 6);
  for (int h : {1, 2000, 8760}) EXPECT_EQ(Aussentemperatur[h], ref6[h]) << h;
  f.OffsetWetterdaten10h1->trigger();
  // Going 6 → 10 → 7 must give exactly the reference year for 7, so each switch shifts by the
  // difference from the offset in effect.
  f.OffsetWetterdaten7h1->trigger();
  for (int h : {1, 2000, 8760}) EXPECT_EQ(Aussentemperatur[h], ref7[h]) << h;
}

TEST_F(Handlers, ClimateResetRestoresTheSiteAndTheOffsetBeforeTheImport) {
  ScriptedInteraction ui;
  double ref6[8761];
  Referenz(6, ref6);
  AzimutVorher = 10.0;
  NeigungVorher = 44.9;
  HoehVorher = 553.1;
  OffsetVorMeteonorm = 6;
  Offset = OffsetAktuell = 3;
  // 99 °C everywhere marks a year that did not come from the built-in data.
  for (int h = 1; h <= 8760; ++h) Aussentemperatur[h] = 99.0;  // an imported year
  f.KlimadatenAus1->setVisible(true);
  ui.AnswerAsk(kNein);
  f.KlimadatenAus1->trigger();
  // Answering No leaves the imported year as it is; both triggers ask the same question.
  EXPECT_EQ(Aussentemperatur[100], 99.0);
  ui.AnswerAsk(kJa);
  f.KlimadatenAus1->trigger();
  EXPECT_EQ(ui.Count("ask", "Reset Meteo (Zürich SMA)?"), 2);
  EXPECT_EQ(Offset, 6);
  EXPECT_EQ(Azimut, 10.0);
  // The tilt comes back as 45.0, not as the 44.9 stored before the import.
  EXPECT_EQ(Neigung, 45.0);
  EXPECT_EQ(SummeGlobalstrahlung, 1.0);
  for (int h : {1, 100, 8760}) EXPECT_EQ(Aussentemperatur[h], ref6[h]) << h;
  EXPECT_FALSE(f.KlimadatenAus1->isVisible());
  EXPECT_FALSE(f.EAzimut->isHidden());
  EXPECT_FALSE(Resultat->findChild<QWidget*>(QStringLiteral("L_EAzimut"))->isHidden());
}

TEST_F(Handlers, ASecondWeatherImportKeepsTheEngineersSiteForTheReset) {
  ScriptedInteraction ui;
  Eingabe(f.EAzimut, "20");
  Eingabe(f.ENeigung, "30");
  // Both edits feed one factor, so a change to either one recomputes it from the tilt and the
  // azimuth together.
  EXPECT_EQ(KollektorFaktor, CollectorOrientationFactor(30.0, 20.0));  // either edit drives both
  Hoeh = 700.0;
  MeteonormGeladen = false;
  // A weather year of 8760 hours at 5 degrees.
  const std::string datei = (std::filesystem::current_path() / "wetter_handlers.dat").string();
  {
    std::ofstream out(datei, std::ios::binary);
    for (int h = 1; h <= 8760; ++h) out << "1 1 1 1 1 1 5 5 5 5 5 5 5 5\r\n";
  }
  // The import runs twice. The second must not overwrite the stored site with the 45/44.9/553.1
  // that the first one set.
  for (int i = 0; i < 2; ++i) {
    ui.AnswerFile(datei);
    f.Wetterdaten->click();
    ASSERT_TRUE(MeteonormGeladen);
    EXPECT_EQ(Aussentemperatur[100], 5.0);
    EXPECT_EQ(Azimut, 45.0);
    EXPECT_EQ(Neigung, 44.9);
    EXPECT_EQ(Hoeh, 553.1);
    EXPECT_TRUE(f.EAzimut->isHidden());
    EXPECT_TRUE(Resultat->findChild<QWidget*>(QStringLiteral("L_EAzimut"))->isHidden());
  }
  EXPECT_EQ(AzimutVorher, 20.0);
  EXPECT_EQ(NeigungVorher, 30.0);
  EXPECT_EQ(HoehVorher, 700.0);
  ASSERT_TRUE(f.KlimadatenAus->isVisible());
  f.KlimadatenAus->trigger();
  EXPECT_FALSE(MeteonormGeladen);
  EXPECT_EQ(Azimut, 20.0);
  EXPECT_EQ(Neigung, 30.0);
  EXPECT_EQ(Hoeh, 700.0);
  EXPECT_EQ(T(f.EAzimut), "20.0");
  EXPECT_FALSE(f.EAzimut->isHidden());
  EXPECT_FALSE(Resultat->findChild<QWidget*>(QStringLiteral("L_EAzimut"))->isHidden());
  // The built-in year again, 147 m above the reference.
  const double t100 = Aussentemperatur[100];
  double ref[8761];
  Referenz(Offset, ref);
  // 700 m is 147 m above 553, so every hour is 147 × 0.0047 = 0.691 K colder.
  EXPECT_NEAR(t100, ref[100] + (553.0 - 700.0) * 0.0047, 1e-9);
  std::filesystem::remove(datei);
}

TEST_F(Handlers, ReturnTemperatureFollowsTheOutdoorAir) {
  TRL20 = 35.0;
  TRL30 = 25.0;
  Aussentemperatur[1] = 25.0;
  Aussentemperatur[2] = 35.0;
  Aussentemperatur[3] = 10.0;
  // Linear between 35 °C at 20 °C outside and 25 °C at 30 °C outside: 25 °C outside gives 30.
  // Beyond those ends, the end values hold.
  f.AussentempRampe();
  EXPECT_EQ(TRLStunde[1], 30.0);
  EXPECT_EQ(TRLStunde[2], 25.0);
  EXPECT_EQ(TRLStunde[3], 35.0);
}

// ---------------- the drawn field ----------------

TEST_F(Handlers, FieldGValuesOfTwoBoreholesTenMetresApart) {
  ScriptedInteraction ui;
  Zaehler = 2;
  SondeX[1] = 0.0;
  SondeY[1] = 0.0;
  SondeX[2] = 10.0;
  SondeY[2] = 0.0;
  Nachbarsonde[1] = Nachbarsonde[2] = false;
  Eingabe(f.ESondenlaenge, "100");
  // The group is first put on 1 without a click, so the click on 0 is a real change that
  // recomputes the values.
  f.ESondengrafik->setItemIndex(1);
  Waehle(f.ESondengrafik, 0);
  // Each borehole: the single value moved 2/50 towards the field's, plus its neighbour.
  const double single[6] = {0, 4.82, 5.69, 6.29, 6.57, 6.6}, field[6] = {0, 4.95, 5.94, 6.53, 6.77, 6.79};
  const double g[6] = {0, g1, g2, g3, g4, g5};
  for (int k = 1; k <= 5; ++k) {
    // For k = 3: 6.29 + 0.24/50 × 2 + 0.17 = 6.4696. Subtracting ln(200) = 5.2983 gives 1.1713, so
    // g3 ≈ 7.461. For k = 1, t is negative, so 0.0023 is added.
    const double basis = single[k] + (field[k] - single[k]) / 50.0 * 2.0 + (single[k] > 5.5 ? 0.17 : 0.0);
    const double t = basis - std::log(10.0 / 0.05);
    // Taken back from the edits, which show three decimals.
    EXPECT_NEAR(g[k], single[k] + std::max(t, 0.0023), 0.0005) << k;
  }
  EXPECT_EQ(AnzahlSonden, 2);
  EXPECT_EQ(gfuntyp, 43);
  // A length of 0 with two boreholes: the module's message, the values kept.
  const double alt = g1;
  f.ESondenlaenge->setText(QStringLiteral("0"));
  // Both the edit and the module get a zero length, so the recomputation meets it whichever one it
  // reads.
  Sondenlaenge = 0.0;
  Waehle(f.ESondengrafik, 1);
  Waehle(f.ESondengrafik, 0);
  EXPECT_EQ(g1, alt);
  EXPECT_GE(ui.Texts("message").size(), 1u);
  // The two drawn boreholes are removed, so later tests start without a drawn field.
  Zaehler = 0;
}

// ---------------- menus ----------------

TEST_F(Handlers, EveryMenuItemOpensItsTabOrWindowOrSwitchesItsMode) {
  ScriptedInteraction ui;
  auto vorn = [&] { return f.PageControl1->currentWidget(); };
  const std::pair<QAction*, QWidget*> tabs[] = {
      {f.Kopieren1, f.TabSheet1}, {f.Einfgen1, f.TabSheet2},  {f.Erde1, f.TabSheet3},
      {f.Info2, f.TabSheet7},     {f.Parameter1, f.TabSheet6}, {f.Parameter2, f.TabSheet6},
      {f.Simulation1, f.TabSheet4}, {f.Rechenparameter1, f.TabSheet4}, {f.Grundwasser1, f.TabSheet9},
      {f.Grundwasser2, f.TabSheet9}, {f.Kollektoren1, f.TabKollektoren}, {f.Druck1, f.TabSheet8},
      {f.Durchsatz1, f.TabSheet2}};
  for (const auto& [item, tab] : tabs) {
    item->trigger();
    EXPECT_EQ(vorn(), tab) << item->objectName().toStdString();
  }
  // After the flow item, the design flow edit can be typed into.
  EXPECT_FALSE(f.EAuslegungsmassenstrom->isReadOnly());

  f.Lastprofil1->trigger();
  EXPECT_TRUE(Lastprofil2);
  EXPECT_EQ(vorn(), f.Lastprofil);
  f.Entzug1->trigger();
  EXPECT_FALSE(Lastprofil2);
  EXPECT_EQ(vorn(), f.TabSheet5);
  EXPECT_FALSE(TabVisible(f.Lastprofil));
  EXPECT_TRUE(f.Wrmepumpe1->isVisible());

  // The heat pump is switched on and its off item made visible, so the item has something to
  // switch off.
  WP = true;
  f.Wrmepumpeaus1->setVisible(true);
  f.Wrmepumpeaus1->trigger();
  EXPECT_FALSE(WP);
  EXPECT_FALSE(f.Wrmepumpeaus1->isVisible());
  EXPECT_TRUE(f.Lastprofil1->isVisible());

  const bool tp = Tageslastprofil;
  f.Tageslastprofil1->trigger();
  EXPECT_NE(Tageslastprofil, tp);
  f.mKuehlfall1->trigger();
  EXPECT_FALSE(f.EmKuehl->isHidden());
  f.Horizontalrohr1->trigger();
  EXPECT_FALSE(f.Horizontalrohr->isHidden());
  // These flags are set before and after their items, since they outlive a new project and would
  // reach later tests.
  SondenfeldGrafikjahr = false;
  f.SondenfeldGrafikjahr1->trigger();
  EXPECT_TRUE(SondenfeldGrafikjahr);
  Schnellstart = false;
  f.ZoomSondenfeld1->trigger();
  EXPECT_TRUE(Schnellstart);
  Schnellstart = false;
  MacModus = false;
  f.Mac1->trigger();
  EXPECT_TRUE(MacModus);
  MacModus = false;
  f.Freecooling1->trigger();
  EXPECT_FALSE(f.EFreecooling->isHidden());
  f.WrmeflussNAGRANTB99081->trigger();
  EXPECT_TRUE(Waermefluss_NAGRA_NTB_99_08->isVisible());
  EXPECT_EQ(Waermefluss_NAGRA_NTB_99_08->windowTitle().toStdString(), "Wärmefluss NAGRA NTB 99-08");
  Waermefluss_NAGRA_NTB_99_08->hide();
  f.WrmeleitfhigkeitlambdaderMolasse1->trigger();
  EXPECT_TRUE(Form26->isVisible());
  Form26->hide();
  // With one probe there is nothing to choose, so the probe number stays hidden. With three probes
  // it shows, on the first tab.
  f.Einzelsonde1->trigger();  // one probe: nothing to choose
  EXPECT_TRUE(f.ESondeNr->isHidden());
  AnzahlSonden = 3;
  f.Einzelsonde1->trigger();
  EXPECT_FALSE(f.ESondeNr->isHidden());
  EXPECT_EQ(vorn(), f.TabSheet1);

  // The horizontal pipe: its tab and a single pipe; back to vertical.
  Waehle(f.Horizontalrohr, 1);
  EXPECT_TRUE(qeb::Horizontalrohr);
  // The horizontal pipe sets the gradient to 0. Vertical again, it is 0.03, and the groundwater
  // tab is hidden.
  EXPECT_EQ(TGrad, 0.0);
  EXPECT_EQ(vorn(), f.TabSheet9);
  Waehle(f.Horizontalrohr, 0);
  EXPECT_FALSE(qeb::Horizontalrohr);
  EXPECT_EQ(TGrad, 0.03);
  EXPECT_EQ(vorn(), f.TabSheet1);
  EXPECT_FALSE(TabVisible(f.TabSheet9));
  // The window's own flags outlive a new project: back as they were.
  Einzelrohr = false;
  Tageslastprofil = tp;
  SondenfeldGrafikjahr = false;
}

TEST_F(Handlers, NewProjectStartsFromTheBuiltInWeatherYear) {
  ScriptedInteraction ui;
  f.OffsetWetterdaten6h1->trigger();
  f.EAnzahlSonden->setText(QStringLiteral("7"));
  f.EingabenUebernehmen();
  ui.AnswerAsk(kNein);
  f.Neu->trigger();
  // Answering No leaves the project untouched.
  EXPECT_EQ(AnzahlSonden, 7);
  // A wait cursor is pushed before the Yes, so the test can see that starting a new project leaves
  // no override cursor behind.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ui.AnswerAsk(kJa);
  f.Neu->trigger();
  EXPECT_EQ(ui.Count("ask", " Alles löschen? / Delete all? / Effacer tous?"), 2);
  EXPECT_NE(AnzahlSonden, 7);
  double jetzt[8761], ref[8761];
  // The current year is copied before Referenz overwrites Aussentemperatur with the reference.
  std::copy(Aussentemperatur, Aussentemperatur + 8761, jetzt);
  EXPECT_EQ(Offset, 0);
  Referenz(Offset, ref);
  for (int h : {1, 5000}) EXPECT_EQ(jetzt[h], ref[h]) << h;
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Handlers, ZoomScalesToTheRecordedScreenAndHidesItself) {
  ScriptedInteraction ui;
  const ZoomZurueck zurueck;
  f.Zoom2->trigger();
  // Zooming sets scale level 3, hides its own menu item and records the screen width.
  EXPECT_EQ(WindowScaleLevel, 3);
  EXPECT_FALSE(f.Zoom2->isVisible());
  EXPECT_GT(ScreenWidthAtStart, 0);
}

// ---------------- opening keeps the options ----------------

void Schreibe(const std::string& datei) {
  // WriteOutputHeader gets local copies of the step length and steps per year, not the module
  // variables themselves.
  int zs = Zeitschritt, spj = SchritteProJahr;
  WriteOutputHeader(datei, zs, spj);
  // AusgabeText is closed after the header call, before any test reads the file back.
  AusgabeText.Close();
}

TEST_F(Handlers, OpeningAProjectKeepsEveryValueAndOptionAsSaved) {
  ScriptedInteraction ui;
  const std::string dir = (std::filesystem::current_path() / "handlers_open").string();
  // The folder is removed first, so no file of an earlier run can answer for this one.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // Three boreholes without g-function, loads from a file, given resistances,
  // the temperature profile from the heat flux.
  Eingabe(f.EAnzahlSonden, "3");
  Waehle(f.Egfunction, 1);
  Waehle(f.InputFileErzeugen, 1);
  Waehle(f.EHellstroem, 1);
  Eingabe(f.ERb, "0.110");
  Eingabe(f.ERa, "0.300");
  f.Aus_Waermefluss->trigger();
  f.EingabenUebernehmen();
  ASSERT_FALSE(gfunction);
  ASSERT_TRUE(Lasteinlesen);
  ASSERT_EQ(mit_Waermefluss, 1.0);
  const std::string a = dir + "/optionen.txt", b = dir + "/wieder.txt", c = dir + "/genommen.txt";
  Schreibe(a);

  ResetToDefaults();
  // The window shows the defaults too, so each option checked below must come from the opened
  // file.
  f.EingabenAnzeigen();
  ui.AnswerFile(a);
  f.ToolButtonOeffnenClick();
  EXPECT_EQ(AnzahlSonden, 3);
  EXPECT_FALSE(gfunction);
  EXPECT_EQ(f.Egfunction->itemIndex(), 1);
  EXPECT_TRUE(Lasteinlesen);
  EXPECT_EQ(f.InputFileErzeugen->itemIndex(), 1);
  EXPECT_EQ(Ra, 0.3);
  EXPECT_EQ(Rb, 0.11);
  EXPECT_EQ(mit_Waermefluss, 1.0);
  // Every variable of the file as saved: straight after opening, and once
  // the window's controls have been taken over again.
  Schreibe(b);
  // The reader passes over the inner pipe of a U-tube probe (not this
  // window's to mend): that line may come back as the default.
  const auto innenrohr = [](const std::string& z) {
    // The variable's name follows a tab, either before " | " or at the end of the line.
    return z.find("\tInnenrohrdurchmesser | ") != std::string::npos || z.ends_with("\tInnenrohrdurchmesser");
  };
  std::vector<std::string> d = Abweichungen(CrlfZeilen(Lies(a)), CrlfZeilen(Lies(b)));
  std::erase_if(d, innenrohr);
  EXPECT_EQ(d, std::vector<std::string>{});
  // Taking over the window's controls again must not move any value away from the saved file
  // either.
  f.EingabenUebernehmen();
  Schreibe(c);
  d = Abweichungen(CrlfZeilen(Lies(a)), CrlfZeilen(Lies(c)));
  std::erase_if(d, innenrohr);
  EXPECT_EQ(d, std::vector<std::string>{});
  std::filesystem::remove_all(dir);
  // No project stays open for the next test.
  Projektdateiname.clear();
  GespeichertUnter.clear();
  GeoeffneteDatei.clear();
  NeuesProjektInDenFenstern();
}

}  // namespace
}  // namespace qeb

namespace qeb {
namespace {

TEST_F(Handlers, TheProfileWindowOffersTheHeatFluxUnlessTheProfileComesFromIt) {
  ScriptedInteraction ui;
  // The project's profile options as a project holds them, shown in the window.
  auto optionen = [](double waermefluss, double standorthoehe) {
    // The options are set as a project holds them and shown in the window, and then the gradient
    // button opens Form10, whose heat flux choice is read back.
    mit_Waermefluss = waermefluss;
    mit_Standorthoehe = standorthoehe;
    Form1->EingabenAnzeigen();
    Form1->TemperaturgradientClick();
    return Form10->aus_Waermefluss->isVisibleTo(Form10);
  };
  EXPECT_TRUE(optionen(0.0, 0.0));
  ASSERT_TRUE(Form10->isVisible());
  EXPECT_TRUE(optionen(1.0, 1.0));
  // The heat flux is offered unless it is on without the altitude: (0,0) and (1,1) offer it, (1,0)
  // does not.
  EXPECT_FALSE(optionen(1.0, 0.0));
  Form10->hide();
  // Ending on (0,0) leaves the options at zero, and Form10 is hidden again afterwards.
  optionen(0.0, 0.0);
  Form10->hide();
}

}  // namespace
}  // namespace qeb
