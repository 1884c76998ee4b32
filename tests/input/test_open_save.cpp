// Open, save and results as an engineer relies on them: a damaged file or a
// refused save loses nothing, unsaved work is offered for saving before it is
// replaced, a save keeps a sized length, the results window shows the run it
// reports, and a project with measured values opens, runs and gives way to
// the next one as any other.
#include <gtest/gtest.h>

#include <QAction>
#include <QTabBar>
#include <QRadioButton>
#include <QtTest/QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/ErdsondenModel.h"
#include "calc/QEBMOD.h"
#include "calc/TextIO.h"
#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "platform/Platform.h"
#include "results/Grafik.h"
#include "results/Gradient.h"
#include "results/Molasse.h"
#include "results/Result.h"
#include "results/verlauf.h"
#include "shell/Exp.h"
#include "shell/start.h"
#include "tests/support/project_lines.h"
#include "tests/support/run_hours.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"

namespace fs = std::filesystem;

namespace qeb {
namespace {

class OpenSave : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektVomStartfenster();
    dir = fs::current_path().string();
  }
  void TearDown() override {
    SetEscapeProbe(nullptr);
    // The defaults keep the measured-value option: the next test starts
    // without one, as the program does.
    SetMessung(false);
    Form4->hide();
    if (Resultat != nullptr) Resultat->hide();
  }
  // A small project of one borehole, ten years, calculated once.
  void Projekt(const char* laenge) {
    Tippe(f.ESondenlaenge, laenge);
    Tippe(f.EHeizleistung_Vollast, "10");
    Tippe(f.ECOP_Volllast, "4.2");
    Tippe(f.EJahresheizlast, "18000");
    Tippe(f.ELastyear2, "10");
  }
  // "Messwerte einlesen" of a measurement file; the calculation of the
  // project's own year it makes first asks what the project leaves open.
  void MesswerteEinlesen() {
    ScriptedInteraction ui;
    for (int i = 0; i < 5; ++i) ui.AnswerAsk(kNein);
    ui.AnswerFile(Messwerte(dir + "/mess.txt", "0.9", "4.5"));
    f.Messwerteeinlesen1->trigger();
    ASSERT_TRUE(MessungAn());
  }
  // "Datei → Neu", all deleted, the project before it not saved.
  void Neu() {
    ScriptedInteraction ui;
    ui.AnswerAsk(kJa);    // delete all?
    ui.AnswerAsk(kNein);  // save?
    f.Neu->trigger();
  }
  // Saved the first time: the name and description are asked.
  std::string Speichern(ScriptedInteraction& ui, const std::string& name) {
    ui.AnswerInput("Haus");
    ui.AnswerInput("Variante");
    ui.AnswerFile(dir + "/" + name);
    f.ToolButtonSpeichern->click();
    return dir + "/" + name;
  }
  TForm1& f = *(CreateApplicationWindows(), Form1);
  std::string dir;
};

// The first `n` lines of a project file, as a copy cut short would hold them.
std::string Abgeschnitten(const std::string& datei, int n, const std::string& kopie) {
  std::ifstream in(datei, std::ios::binary);
  std::ofstream out(kopie, std::ios::binary | std::ios::trunc);
  std::string z;
  for (int i = 0; i < n && std::getline(in, z); ++i) out << z << '\n';
  return kopie;
}

TEST_F(OpenSave, ADamagedFileLeavesTheOpenProjectAsItWasWithOneMessage) {
  ScriptedInteraction ui;
  Projekt("133.3");
  const std::string datei = Speichern(ui, "gut.txt");
  ASSERT_TRUE(fs::exists(datei));
  ui.Clear();
  const std::string kaputt = Abgeschnitten(datei, 500, dir + "/kaputt.txt");

  ui.AnswerFile(kaputt);
  f.Oeffnen1->trigger();
  EXPECT_TRUE(ui.AllAnswersUsed());
  ASSERT_EQ(ui.Texts("message").size(), 1u);
  EXPECT_NE(ui.Texts("message")[0].find("501"), std::string::npos) << ui.Texts("message")[0];
  // The project on screen and in the state is the one opened before.
  EXPECT_EQ(f.ESondenlaenge->text(), QStringLiteral("133.3"));
  EXPECT_EQ(Sondenlaenge, 133.3);
  EXPECT_EQ(f.EJahresheizlast->text(), QStringLiteral("18000"));
  EXPECT_EQ(LastYear, 10);
  EXPECT_EQ(Projekttitel2, "Haus");
  EXPECT_EQ(Projektdateiname, datei);
  // And it calculates as that project.
  EXPECT_TRUE(f.Button14Click());
  EXPECT_EQ(Sondenlaenge, 133.3);
}

TEST_F(OpenSave, AFileCutInItsStoredHourlyRowsLeavesTheProjectAsItWas) {
  ScriptedInteraction ui;
  // The solar example keeps its weather and loads as rows behind the header.
  f.Beispiel61->trigger();
  BeispielFenster(6)->Button1Click();
  ASSERT_TRUE(solar);
  Tippe(f.ELastyear2, "1");
  for (int i = 0; i < 10; ++i) ui.AnswerAsk(kNein);
  f.Button14->click();
  const std::string datei = Speichern(ui, "solar.txt");
  ASSERT_TRUE(fs::exists(datei));
  int zeilen = 0;
  {
    std::ifstream in(datei, std::ios::binary);
    std::string z;
    while (std::getline(in, z)) ++zeilen;
  }
  ASSERT_GT(zeilen, 1000 + 8760);
  const QString laenge = f.ESondenlaenge->text();
  const QString kollektor = f.EKollektor->text();
  const std::string kaputt = Abgeschnitten(datei, zeilen - 2000, dir + "/solar_kaputt.txt");
  ui.Clear();
  ui.AnswerFile(kaputt);
  f.Oeffnen1->trigger();
  EXPECT_EQ(ui.Texts("message").size(), 1u);
  EXPECT_EQ(f.ESondenlaenge->text(), laenge);
  EXPECT_EQ(f.EKollektor->text(), kollektor);
  EXPECT_TRUE(solar);
  EXPECT_EQ(Projektdateiname, datei);
}

TEST_F(OpenSave, DamagedMeasuredRowsLeaveAProjectWithMeasuredValuesAsItWas) {
  ScriptedInteraction ui;
  Projekt("137.5");
  MesswerteEinlesen();
  const std::string p = Speichern(ui, "p.txt");
  ASSERT_TRUE(fs::exists(p));
  // The project on screen is one read with its measured rows.
  ui.AnswerFile(p);
  f.Oeffnen1->trigger();
  ASSERT_TRUE(MessungAn());
  ASSERT_EQ(f.ESondenlaenge->text(), QStringLiteral("137.5"));
  // Saved twice: a save's header holds the sums of the calculation before it.
  ui.AnswerFile(dir + "/vorher0.txt");
  f.ToolButtonSpeichern->click();
  ui.AnswerFile(dir + "/vorher.txt");
  f.ToolButtonSpeichern->click();
  ASSERT_TRUE(fs::exists(dir + "/vorher.txt"));
  ASSERT_TRUE(ui.AllAnswersUsed());

  // Copies of P whose stored rows (line 1002 on) are damaged in one place.
  const std::vector<std::string> gut = Zeilen(p);
  ASSERT_GE(gut.size(), 1001u + 8760u);
  auto feld = [](const std::string& zeile, size_t k, const std::string& wert) {
    std::vector<std::string> f = SplitTabs(zeile);
    f.at(k) = wert;
    std::string z;
    for (size_t i = 0; i < f.size(); ++i) z += (i ? "\t" : "") + f[i];
    return z;
  };
  struct Schaden {
    const char* name;
    int zeile;  // the line the message names
    std::vector<std::string> zeilen;
  };
  std::vector<Schaden> schaeden;
  {
    auto z = gut;
    z[1499] = feld(z[1499], 1, "nan");
    schaeden.push_back({"nan", 1500, z});
  }
  {
    auto z = gut;
    z.resize(1001 + 4380);
    schaeden.push_back({"halb", 1001 + 4380 + 1, z});
  }
  {
    auto z = gut;
    const auto f3 = SplitTabs(z[2999]);
    z[2999] = f3.at(0) + "\t" + f3.at(1) + "\t" + f3.at(2);
    schaeden.push_back({"drei", 3000, z});
  }
  {
    auto z = gut;
    z[4499] = feld(z[4499], 2, "inf");
    schaeden.push_back({"inf", 4500, z});
  }
  {
    auto z = gut;
    z[5999] = feld(z[5999], 3, "abc");
    schaeden.push_back({"text", 6000, z});
  }
  {
    auto z = gut;
    z.insert(z.begin() + 7000, std::string());
    schaeden.push_back({"leer", 7001, z});
  }
  for (const Schaden& sch : schaeden) {
    SCOPED_TRACE(sch.name);
    const std::string kaputt = dir + "/p_" + sch.name + ".txt";
    Schreiben(kaputt, sch.zeilen);
    const std::string name = Projektdateiname;
    ui.Clear();
    ui.AnswerFile(kaputt);
    f.Oeffnen1->trigger();
    ASSERT_EQ(ui.Texts("message").size(), 1u);
    EXPECT_NE(ui.Texts("message")[0].find("line " + std::to_string(sch.zeile)), std::string::npos)
        << ui.Texts("message")[0];
    EXPECT_EQ(Projektdateiname, name);
    EXPECT_TRUE(MessungAn());
    // Saved again, the project is the one saved before the refused open.
    const std::string nachher = dir + "/nachher_" + sch.name + ".txt";
    ui.AnswerFile(nachher);
    f.ToolButtonSpeichern->click();
    ASSERT_TRUE(fs::exists(nachher));
    EXPECT_EQ(Unterschiede(dir + "/vorher.txt", nachher), 0);
    EXPECT_TRUE(ui.AllAnswersUsed());
  }
}

TEST_F(OpenSave, OpenAlwaysLetsChooseAndReplacingAskedToSaveFirst) {
  ScriptedInteraction ui;
  Projekt("144.4");
  const std::string datei = Speichern(ui, "kommandozeile.txt");
  ProjektStandVergessen();
  ResetToDefaults();
  f.EingabenAnzeigen();
  ui.Clear();

  // Started as "QEB kommandozeile.txt": that project is open at once.
  const std::vector<std::string> args{"QEB", datei};
  SetKommandozeile(&args);
  f.hide();
  Form3->show();
  Form3->Button6Click();
  EXPECT_TRUE(ui.Texts("open").empty());
  EXPECT_EQ(f.ESondenlaenge->text(), QStringLiteral("144.4"));

  // A change, then "Öffnen": the save question, then the dialog, starting at
  // the command-line project; cancelling it keeps the change.
  Tippe(f.ESondenlaenge, "155.5");
  ui.AnswerAsk(kNein);  // save?
  ui.AnswerFile("");
  f.ToolButtonOeffnen->click();
  EXPECT_TRUE(ui.AllAnswersUsed());
  ASSERT_EQ(ui.Texts("ask").size(), 1u);
  EXPECT_EQ(ui.Texts("ask")[0], "¿Guardar?");
  ASSERT_EQ(ui.DialogDirs().size(), 1u);
  EXPECT_EQ(ui.DialogDirs()[0], datei);
  EXPECT_EQ(f.ESondenlaenge->text(), QStringLiteral("155.5"));

  // "Neu" asks too; No to saving clears the project as asked.
  ui.Clear();
  ui.AnswerAsk(kJa);    // delete all?
  ui.AnswerAsk(kNein);  // save?
  f.Neu->trigger();
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_EQ(Sondenlaenge, 20.0);
  // A new project unchanged: opening asks nothing before the dialog.
  ui.Clear();
  ui.AnswerFile(datei);
  f.Oeffnen1->trigger();
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_TRUE(ui.Texts("ask").empty());
  EXPECT_EQ(f.ESondenlaenge->text(), QStringLiteral("144.4"));
  SetKommandozeile(nullptr);
}

TEST_F(OpenSave, ARefusedSaveLeavesTheProjectsInputsAndNoEarlierCurves) {
  ScriptedInteraction ui;
  Projekt("150");
  f.Button14->click();
  ASSERT_EQ(LetztesLaufergebnis, Laufergebnis::Fertig);
  // A value no window shows, out of its range: the module refuses the
  // project when the save's calculation generates its load file.
  const double raum = TRaum;
  TRaum = 1e6;
  ui.Clear();
  ui.AnswerInput("Haus");
  ui.AnswerInput("Variante");
  ui.AnswerFile(dir + "/abgelehnt.txt");
  f.ToolButtonSpeichern->click();
  EXPECT_FALSE(fs::exists(dir + "/abgelehnt.txt"));
  ASSERT_EQ(ui.Texts("message").size(), 1u);
  EXPECT_NE(ui.Texts("message")[0].find("TRaum"), std::string::npos) << ui.Texts("message")[0];
  // The years of the project, not the one year of the load file.
  EXPECT_EQ(LastYear, 10);
  EXPECT_EQ(f.ELastyear->text(), QStringLiteral("10"));
  EXPECT_EQ(f.ELastyear2->text(), QStringLiteral("10"));
  // The graph window holds no curves of the earlier calculation.
  const QImage nachher = Form4->Bild.copy();
  Form4->LeereAchsen();
  EXPECT_EQ(nachher, Form4->Bild);
  // The next calculation runs the project's ten years.
  TRaum = raum;
  f.Button14->click();
  EXPECT_EQ(LetztesLaufergebnis, Laufergebnis::Fertig);
  EXPECT_EQ(LastYear, 10);
}

TEST_F(OpenSave, ASaveKeepsTheSizedLengthAndQuittingAfterItAsksNoMore) {
  ScriptedInteraction ui;
  Projekt("150");
  f.ELaenge_berechnen->button(0)->click();
  Tippe(f.EMinSondentemp, "-1.5");
  f.Button14->click();
  ASSERT_EQ(LetztesLaufergebnis, Laufergebnis::Fertig);
  const QString gesized = f.ESondenlaenge->text();
  const double laenge = Sondenlaenge;
  // Met within the sizing's tolerance, on the safe side.
  ASSERT_GE(TSinkMin - MinSondentemp, 0.0);
  ASSERT_LT(TSinkMin - MinSondentemp, 0.05);

  const std::string datei = Speichern(ui, "gesized.txt");
  ASSERT_TRUE(fs::exists(datei));
  EXPECT_EQ(f.ESondenlaenge->text(), gesized);
  EXPECT_EQ(Sondenlaenge, laenge);

  // Quitting right after: only "quit?" is asked.
  ui.Clear();
  ui.AnswerAsk(kJa);
  f.Button1->click();
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_EQ(ui.Texts("ask").size(), 1u);
  EXPECT_FALSE(f.isVisible());
  // The file holds the sized length.
  ResetToDefaults();
  Inputfile = datei;
  readfile = true;
  Simulate(-2);
  EXPECT_NEAR(Sondenlaenge, laenge, 1e-9);
}

// The office of six boreholes sized from 150 m for -1.5 °C holds the limit,
// never a little below it; a save that would size it again from the 120 m shown asks,
// and "no" saves the 120 m shown.
TEST_F(OpenSave, TheSizedFieldHoldsItsLimitAndASaveThatResizesAsks) {
  // What the field shows while the engineer reads the question.
  struct Frage : ScriptedInteraction {
    QLineEdit* feld = nullptr;
    QString gezeigt;
    int Ask(const std::string& text) override {
      if (feld) gezeigt = feld->text();
      return ScriptedInteraction::Ask(text);
    }
  } ui;
  ui.feld = f.ESondenlaenge;
  BueroMitSechsSonden();
  f.ELaenge_berechnen->button(0)->click();
  Tippe(f.EMinSondentemp, "-1.5");
  f.Button14->click();
  ASSERT_EQ(LetztesLaufergebnis, Laufergebnis::Fertig);
  std::printf("      sized: %.1f m, TMin %.3f C\n", Sondenlaenge, TSinkMin);
  EXPECT_GE(TSinkMin, -1.5);
  EXPECT_LT(TSinkMin, -1.45);

  TippeUndVerlasse(f.ESondenlaenge, "120");
  ui.Clear();
  ui.AnswerAsk(kNein);  // save the sized length?
  const std::string datei = Speichern(ui, "buero.txt");
  EXPECT_TRUE(ui.AllAnswersUsed());
  ASSERT_EQ(ui.Texts("ask").size(), 1u);
  std::printf("      asked: %s\n", ui.Texts("ask")[0].c_str());
  EXPECT_NE(ui.Texts("ask")[0].find("(120.0 m \xE2\x86\x92 "), std::string::npos) << ui.Texts("ask")[0];
  EXPECT_EQ(ui.gezeigt, QStringLiteral("120.0"));
  EXPECT_EQ(f.ESondenlaenge->text(), QStringLiteral("120.0"));
  ResetToDefaults();
  Inputfile = datei;
  readfile = true;
  Simulate(-2);
  EXPECT_EQ(Sondenlaenge, 120.0);
}

TEST_F(OpenSave, TheOpenResultsWindowShowsTheNextRun) {
  ScriptedInteraction ui;
  Projekt("150");
  f.Button14->click();
  ui.AnswerAsk(kNein);  // new calculation?
  f.Result->click();
  ASSERT_TRUE(Resultat->isVisible());
  const QString erste = Resultat->ESummeQHeiz->text();
  EXPECT_EQ(erste, FixedText(QHeizSumme, 0));

  // More heating, calculated again, results asked again: the window is open.
  Tippe(f.EJahresheizlast, "24000");
  f.Button14->click();
  const double zweite = QHeizSumme;
  ui.AnswerAsk(kNein);
  f.Result->click();
  EXPECT_EQ(Resultat->ESummeQHeiz->text(), FixedText(zweite, 0));
  EXPECT_GT(zweite, erste.toDouble() * 1.2);
  EXPECT_EQ(Resultat->ETSinkMin->text(), FixedText(TSinkMin, 1));
  EXPECT_TRUE(ui.AllAnswersUsed());
}

TEST_F(OpenSave, AStoppedSizingLeavesNoCurvesOfTheRunItAbandoned) {
  ScriptedInteraction ui;
  Projekt("150");
  f.Button14->click();
  ASSERT_EQ(LetztesLaufergebnis, Laufergebnis::Fertig);
  // Sizing stopped in its second pass.
  f.ELaenge_berechnen->button(0)->click();
  Tippe(f.EMinSondentemp, "-1.5");
  int passe = 0;
  SetEscapeProbe([&passe] {
    if (Jahr == 1 && Schrittzaehler == 1) ++passe;
    return passe == 3 && Jahr == 1 && Schrittzaehler == 4000;  // pre-run, first pass, second pass
  });
  ui.AnswerAsk(kJa);  // stop?
  f.Button14->click();
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_EQ(LetztesLaufergebnis, Laufergebnis::Abgebrochen);
  EXPECT_EQ(f.ESondenlaenge->text(), QStringLiteral("150.0"));
  const QImage nachher = Form4->Bild.copy();
  Form4->LeereAchsen();
  EXPECT_EQ(nachher, Form4->Bild);
}

TEST_F(OpenSave, TheFirstRunAfterOpeningRunsTheLoadsOfEveryLaterRun) {
  ScriptedInteraction ui;
  // Without and with measured values: "Neu", the project, sizing on, saved
  // as P, P opened, a later calculation of the same year.
  for (const bool messung : {false, true}) {
    SCOPED_TRACE(messung ? "mit Messwerten" : "ohne Messwerte");
    Neu();
    Projekt("137.5");
    if (messung) MesswerteEinlesen();
    f.ELaenge_berechnen->button(0)->click();
    Tippe(f.EMinSondentemp, "-1.5");
    ui.AnswerAsk(kJa);  // save the sized length?
    const std::string p = Speichern(ui, messung ? "erster_mess.txt" : "erster.txt");
    ASSERT_TRUE(fs::exists(p));

    // Opened, P shows a run of one year at once.
    std::vector<Hour> nachOeffnen;
    StundenAufzeichnen(nachOeffnen);
    ui.AnswerFile(p);
    f.Oeffnen1->trigger();
    SetEscapeProbe(nullptr);
    ASSERT_EQ(MessungAn(), messung);
    const double tMinOeffnen = TSinkMin, qOeffnen = QHeizSumme;

    // The same year calculated later, without sizing.
    f.ELaenge_berechnen->button(1)->click();
    TippeUndVerlasse(f.ELastyear2, "1");
    std::vector<Hour> spaeter;
    StundenAufzeichnen(spaeter);
    f.Button14->click();
    SetEscapeProbe(nullptr);
    ASSERT_EQ(LetztesLaufergebnis, Laufergebnis::Fertig);

    // Every hour of the year carries the same load in both (the last one
    // ends the run before the next poll could see it).
    auto jahr1 = [](const std::vector<Hour>& hours) {
      std::vector<Hour> j(8761, Hour{0, 0, 0, 0, 0});
      for (const Hour& h : hours)
        if (h.jahr == 1 && h.stunde >= 1 && h.stunde <= 8760) j[static_cast<size_t>(h.stunde)] = h;
      return j;
    };
    const auto a = jahr1(nachOeffnen), b = jahr1(spaeter);
    int anders = 0;
    for (int h = 1; h < 8760; ++h) {
      ASSERT_EQ(a[h].stunde, h);
      ASSERT_EQ(b[h].stunde, h);
      if (a[h].m != b[h].m || a[h].q != b[h].q) ++anders;
    }
    EXPECT_EQ(anders, 0);
    EXPECT_EQ(tMinOeffnen, TSinkMin);
    EXPECT_EQ(qOeffnen, QHeizSumme);
  }
}

TEST_F(OpenSave, NewAndOpenLeaveNothingOfTheMeasuredValuesTheyReplace) {
  ScriptedInteraction ui;
  // The fourth value of line 960 of a saved project: its measured-value option.
  auto messung = [](const std::string& datei) {
    const auto z = Zeilen(datei);
    std::istringstream in(z.at(959));
    std::string w[4];
    in >> w[0] >> w[1] >> w[2] >> w[3];
    return ParseReal(w[3]).value_or(-1.0);
  };
  auto menue = [this](bool mitMessung) {
    EXPECT_EQ(f.keineMesswerteeinlesen1->isVisible(), mitMessung);
    EXPECT_EQ(f.Messwerteeinlesen1->isVisible(), !mitMessung);
  };
  Projekt("150");
  MesswerteEinlesen();
  menue(true);
  const std::string mit = Speichern(ui, "mit.txt");
  ASSERT_EQ(messung(mit), 10.0);  // the ten years of the project

  // "Neu": nothing of the measurement stays.
  Neu();
  EXPECT_FALSE(MessungAn());
  menue(false);
  Projekt("150");
  const std::string ohne = Speichern(ui, "ohne.txt");
  EXPECT_EQ(messung(ohne), 0.0);

  // Opening a project without measured values after one with them.
  ui.AnswerFile(mit);
  f.Oeffnen1->trigger();
  ASSERT_TRUE(MessungAn());
  menue(true);
  ui.AnswerFile(ohne);
  f.Oeffnen1->trigger();
  EXPECT_FALSE(MessungAn());
  menue(false);
}

// The start dialog's new project works with the second load profile; "Neu"
// goes back to the defaults' first one, and the tabs follow: the engineer
// sees the extraction inputs the run now uses, not the profile put aside.
TEST_F(OpenSave, NewShowsTheLoadTabOfTheProfileInForce) {
  auto sichtbar = [this](QWidget* seite) { return f.PageControl1->isTabVisible(f.PageControl1->indexOf(seite)); };
  ASSERT_TRUE(sichtbar(f.Lastprofil));
  ASSERT_FALSE(sichtbar(f.TabSheet5));
  Neu();
  ASSERT_FALSE(Lastprofil2);
  EXPECT_FALSE(sichtbar(f.Lastprofil));
  EXPECT_TRUE(sichtbar(f.TabSheet5));
  EXPECT_FALSE(f.EAuslegungsmassenstrom->isReadOnly());
}

// "Öffnen" and "Neu" replace the project on screen, and with it every window
// that showed its results: none stays with the old figures under the new name.
TEST_F(OpenSave, ReplacingTheProjectLeavesNoWindowWithItsResults) {
  ScriptedInteraction ui;
  Projekt("120");
  const std::string andere = Speichern(ui, "andere.txt");
  // On screen: 200 m with 3000 kWh of cooling, calculated, its results shown.
  Tippe(f.ESondenlaenge, "200");
  TippeUndVerlasse(f.EJahresKuehllast, "3000");
  f.Button14->click();
  ASSERT_EQ(LetztesLaufergebnis, Laufergebnis::Fertig);
  auto alleZeigen = [&] {
    ui.AnswerAsk(kNein);  // new calculation?
    f.Result->click();
    f.Button12->click();            // course
    f.Button20->click();            // pressure drop
    f.Temperaturgradient->click();  // ground profile
    f.GrafikSimulationsdauer1->trigger();
  };
  const std::initializer_list<QWidget*> fenster = {Resultat, Form4, Form9, Form29, Form10};
  alleZeigen();
  for (QWidget* w : fenster) ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_EQ(Resultat->ESondenlaenge->text(), QStringLiteral("200.0"));
  const QString kuehlung = Resultat->ESummeQKuehl->text();
  EXPECT_NE(kuehlung, FixedText(0.0, 0));

  // "Öffnen" of the other project (the change is not saved).
  ui.Clear();
  ui.AnswerAsk(kNein);  // save?
  ui.AnswerFile(andere);
  f.ToolButtonOeffnen->click();
  EXPECT_TRUE(ui.AllAnswersUsed());
  ASSERT_EQ(f.ESondenlaenge->text(), QStringLiteral("120.0"));
  for (QWidget* w : fenster) EXPECT_FALSE(w->isVisible()) << "after Öffnen: " << w->objectName().toStdString();
  // Asked for again, the results are the opened project's.
  ui.AnswerAsk(kNein);
  f.Result->click();
  EXPECT_EQ(Resultat->ESondenlaenge->text(), QStringLiteral("120.0"));
  EXPECT_EQ(Resultat->ESummeQKuehl->text(), FixedText(0.0 - QKuehlSumme, 0));
  EXPECT_NE(Resultat->ESummeQKuehl->text(), kuehlung);

  // "Neu" the same way.
  ui.Clear();
  alleZeigen();
  ui.AnswerAsk(kJa);    // delete all?
  ui.AnswerAsk(kNein);  // save?
  f.Neu->trigger();
  EXPECT_TRUE(ui.AllAnswersUsed());
  for (QWidget* w : fenster) EXPECT_FALSE(w->isVisible()) << "after Neu: " << w->objectName().toStdString();
  // Asked for again before a run, the graph and the course are empty, and
  // the results name no file of the replaced project.
  auto kurvenpixel = [](const QImage& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) {
        const QRgb p = b.pixel(x, y);
        n += (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80) || (qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80);
      }
    return n;
  };
  f.GrafikSimulationsdauer1->trigger();
  EXPECT_EQ(kurvenpixel(VerlaufBitmap), 0);
  EXPECT_EQ(kurvenpixel(Form4->Bild), 0);
  // (With no sums of its own the summary calculates the new project.)
  ui.AnswerAsk(kNein);  // new calculation?
  f.Result->click();
  EXPECT_FALSE(Resultat->EAktuelleDatei->text().contains(QStringLiteral("andere")))
      << Resultat->EAktuelleDatei->text().toStdString();
  EXPECT_EQ(Resultat->ESondenlaenge->text(), f.ESondenlaenge->text());
  Form9->hide();
}

// A project just opened holds nothing to save: looking through its tabs and
// cancelling the next "Öffnen" change nothing of it, so "Öffnen" and "Neu"
// ask no "Speichern?" (a typed key would answer it); a value typed does.
TEST_F(OpenSave, AProjectJustOpenedAndLookedThroughAsksNoSave) {
  ScriptedInteraction ui;
  Projekt("137.5");
  MesswerteEinlesen();
  const std::string datei = Speichern(ui, "durchgesehen.txt");
  Neu();
  ui.Clear();
  ui.AnswerFile(datei);
  f.Button2->click();
  ASSERT_TRUE(MessungAn());
  ASSERT_EQ(f.ESondenlaenge->text(), QStringLiteral("137.5"));
  ui.AnswerFile("");  // the save dialog cancelled
  f.ToolButtonSpeichern->click();
  QTabBar* reiter = f.PageControl1->tabBar();
  for (QWidget* seite : {f.Lastprofil, f.TabSheet8, f.TabSheet1})
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(f.PageControl1->indexOf(seite)).center());
  ui.AnswerFile("");  // the open dialog cancelled
  f.Button2->click();
  ui.AnswerFile(datei);
  f.ToolButtonOeffnen->click();
  ui.AnswerAsk(kJa);  // delete all?
  f.Neu->trigger();
  EXPECT_TRUE(ui.AllAnswersUsed());
  ASSERT_EQ(ui.Texts("ask").size(), 1u);
  EXPECT_EQ(ui.Texts("ask")[0], " Alles löschen? / Delete all? / Effacer tous?");

  // Opened again and a value typed: now the question comes.
  ui.AnswerFile(datei);
  f.ToolButtonOeffnen->click();
  ui.Clear();
  TippeUndVerlasse(f.ESondenlaenge, "140");
  ui.AnswerAsk(kNein);  // save?
  ui.AnswerFile("");
  f.Button2->click();
  EXPECT_TRUE(ui.AllAnswersUsed());
  ASSERT_EQ(ui.Texts("ask").size(), 1u);
  EXPECT_EQ(ui.Texts("ask")[0], "¿Guardar?");
}

}  // namespace
}  // namespace qeb
