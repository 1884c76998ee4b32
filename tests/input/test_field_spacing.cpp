// A field project of a layout from the list, saved by one run of the program
// and opened by a fresh one: it sizes on the first try, its spacing and B/H
// are shown, and the g-function spacing it keeps is that of its length.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "calc/ErdsondenModel.h"
#include "calc/QEBMOD.h"
#include "calc/TextIO.h"
#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "platform/Platform.h"
#include "results/Grafik.h"
#include "shell/Exp.h"
#include "shell/QEB.h"
#include "shell/start.h"
#include "tests/support/child_test.h"
#include "tests/support/scratch.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"

namespace qeb {
namespace {

constexpr int kEinmalSechs = 11;  // "1 x 6 Sonden,     B/H = 0.05"

void Waehle(QComboBox* c, int i) {
  c->setCurrentIndex(i);
  emit c->activated(i);
}

// The value of a project-file line, found by its key.
double Wert(const std::string& datei, const std::string& key) {
  std::ifstream in(datei, std::ios::binary);
  std::string z;
  while (std::getline(in, z)) {
    if (!z.empty() && z.back() == '\r') z.pop_back();
    if (z.size() > key.size() && z.compare(z.size() - key.size() - 1, std::string::npos, "\t" + key) == 0)
      return std::stod(z.substr(0, z.find('\t')));
  }
  ADD_FAILURE() << key << " not in " << datei;
  return -1.0;
}

double Zahl(const QLineEdit* e) { return std::stod(e->text().toStdString()); }

// The office as an engineer types it into a program just started, saved.
void BueroTippenUndSpeichern(const std::string& datei) {
  CreateApplicationWindows();
  ScriptedInteraction ui;
  TForm1& f = *Form1;
  Form3->show();
  Form3->ButtonNeuClick();
  TippeUndVerlasse(f.EAnzahlSonden, "6");
  TippeUndVerlasse(f.ESondenlaenge, "150");
  Waehle(f.CWahlgfunction, kEinmalSechs);
  TippeUndVerlasse(f.ESondenabstand, "7.5");
  TippeUndVerlasse(f.EJahresheizlast, "60000");
  TippeUndVerlasse(f.EHeizleistung_Vollast, "35");
  TippeUndVerlasse(f.EJahresKuehllast, "30000");
  TippeUndVerlasse(f.ELastyear2, "25");
  ui.AnswerInput("Buero");
  ui.AnswerInput("6 Sonden");
  ui.AnswerFile(datei);
  f.ToolButtonSpeichern->click();
}

// The office saved by another run of the program: this one starts afresh.
std::string BueroVonEinemAnderenLauf(const std::string& dir) {
  const std::string datei = dir + "/buero.txt";
  QProcess p;
  QProcessEnvironment env = KindUmgebung();
  env.insert(QStringLiteral("QEB_BUERO_SPEICHERN"), QString::fromStdString(datei));
  p.setProcessEnvironment(env);
  p.start(QCoreApplication::applicationFilePath(),
          {QStringLiteral("--gtest_filter=FieldSpacing.AnOpenedFieldSizesOnTheFirstTryAndKeepsTheSpacingOfItsLength")});
  EXPECT_TRUE(p.waitForFinished(-1));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  EXPECT_TRUE(std::filesystem::exists(datei));
  return datei;
}

class FieldSpacing : public ::testing::Test {
 protected:
  void SetUp() override { NeuesProjektInDenFenstern(); }
  void TearDown() override { SetEscapeProbe(nullptr); }
  TForm1& f = *(CreateApplicationWindows(), Form1);
};

TEST_F(FieldSpacing, AnOpenedFieldSizesOnTheFirstTryAndKeepsTheSpacingOfItsLength) {
  if (const char* ziel = std::getenv("QEB_BUERO_SPEICHERN")) {
    BueroTippenUndSpeichern(ziel);
    return;
  }
  const std::string dir = FrischerOrdner("feld_");
  const std::string datei = BueroVonEinemAnderenLauf(dir);
  ASSERT_DOUBLE_EQ(Wert(datei, "g_Sondenabstand"), 7.5);

  // The start dialog's "Projekt laden".
  ScriptedInteraction ui;
  ui.AnswerFile(datei);
  Form3->show();
  Form3->Button1->click();
  ASSERT_EQ(f.ESondenlaenge->text(), QStringLiteral("150.0"));
  f.Button14->click();
  ASSERT_EQ(LetztesLaufergebnis, Laufergebnis::Fertig);
  const double tmin150 = TSinkMin;
  std::printf("  opened: TMin at 150 m %.2f C\n", tmin150);

  TippeUndVerlasse(f.EMinSondentemp, "-1.5");
  f.ELaenge_berechnen->button(0)->click();  // "ja"
  ui.Clear();
  f.Button14->click();
  EXPECT_TRUE(ui.Texts("message").empty()) << ::testing::PrintToString(ui.Texts("message"));
  ASSERT_EQ(LetztesLaufergebnis, Laufergebnis::Fertig);
  const double sized = Zahl(f.ESondenlaenge);
  EXPECT_NEAR(TSinkMin, -1.5, 0.05);
  EXPECT_LT(sized, 150.0);
  // The layout's values hold at B/H = 0.05: the spacing of the sized length.
  EXPECT_NEAR(Zahl(f.Eg_Sondenabstand), 0.05 * sized, 0.0051);

  ui.AnswerFile(dir + "/gross.txt");
  f.ToolButtonSpeichern->click();
  const double gSaved = Wert(dir + "/gross.txt", "g_Sondenabstand");
  const double lSaved = Wert(dir + "/gross.txt", "Sondenlaenge");
  std::printf("  sized %.1f m, saved g-function spacing %.2f m at %.1f m\n", sized, gSaved, lSaved);
  EXPECT_DOUBLE_EQ(lSaved, sized);
  EXPECT_NEAR(gSaved, 0.05 * sized, 0.0051);
  EXPECT_DOUBLE_EQ(Wert(dir + "/gross.txt", "Sondenabstand"), 7.5);

  // Back to 150 m, and a sizing stopped in its second run: every input as it was.
  TippeUndVerlasse(f.ESondenlaenge, "150");
  ASSERT_EQ(f.Eg_Sondenabstand->text(), QStringLiteral("7.50"));
  int laeufe = 0;
  SetEscapeProbe([&] {
    laeufe += Schrittzaehler == 1 && Hauptlauf;
    return laeufe == 2 && Schrittzaehler == 100;
  });
  ui.Clear();
  ui.AnswerAsk(kJa);  // stop?
  f.Button14->click();
  SetEscapeProbe(nullptr);
  EXPECT_EQ(LetztesLaufergebnis, Laufergebnis::Abgebrochen);
  EXPECT_EQ(f.ESondenlaenge->text(), QStringLiteral("150.0"));
  EXPECT_EQ(f.Eg_Sondenabstand->text(), QStringLiteral("7.50"));
  f.EingabenUebernehmen();
  EXPECT_DOUBLE_EQ(g_Sondenabstand, 7.5);
  EXPECT_DOUBLE_EQ(Sondenlaenge, 150.0);
}

// What the run uses of the field is on "Sonden", however the project came there.
TEST_F(FieldSpacing, TheSpacingAndBHShownAreThoseOfTheProjectOnScreen) {
  NeuesProjektInDenFenstern();
  const std::string dir = FrischerOrdner("feld_");
  const std::string datei = BueroVonEinemAnderenLauf(dir);
  // Started with the file named on the command line.
  ScriptedInteraction ui;
  const std::vector<std::string> args{"QEB", datei};
  SetKommandozeile(&args);
  Form3->show();
  Form3->Button6Click();
  SetKommandozeile(nullptr);
  ShowTab(f.TabSheet1);
  ASSERT_EQ(f.EAnzahlSonden->text(), QStringLiteral("6"));
  auto gezeigt = [this](QWidget* w) { return w->isVisibleTo(f.TabSheet1); };
  std::printf("  opened: spacing %s m (%s), B/H eff %s (%s)\n", f.ESondenabstand->text().toStdString().c_str(),
              gezeigt(f.ESondenabstand) ? "shown" : "hidden", f.EBH->text().toStdString().c_str(),
              gezeigt(f.EBH) ? "shown" : "hidden");
  EXPECT_TRUE(gezeigt(f.ESondenabstand));
  EXPECT_TRUE(gezeigt(f.TSondenabstand));
  EXPECT_EQ(f.ESondenabstand->text(), QStringLiteral("7.50"));
  EXPECT_TRUE(gezeigt(f.EBH));
  EXPECT_EQ(f.EBH->text(), QStringLiteral("0.050"));  // 7.5 / 150
  // The layout's whole name stands in its list.
  EXPECT_TRUE(gezeigt(f.CWahlgfunction));
  QStyleOptionComboBox opt;
  opt.initFrom(f.CWahlgfunction);
  opt.editable = false;
  const QRect feld =
      f.CWahlgfunction->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, f.CWahlgfunction);
  EXPECT_GE(feld.width(), f.CWahlgfunction->fontMetrics().horizontalAdvance(f.CWahlgfunction->currentText()))
      << f.CWahlgfunction->currentText().toStdString();

  TippeUndVerlasse(f.EAnzahlSonden, "6");
  EXPECT_EQ(f.EBH->text(), QStringLiteral("0.050"));

  // Example 10, then "Neu": the new project's 10 m at 20 m.
  f.Beispiel101->trigger();
  BeispielFenster(10)->Button1Click();
  ui.AnswerAsk(kJa);  // delete all?
  f.Neu->trigger();
  EXPECT_TRUE(ui.AllAnswersUsed());
  TippeUndVerlasse(f.EAnzahlSonden, "2");
  std::printf("  after example 10 and Neu, 2 probes: spacing %s m, B/H eff %s\n",
              f.ESondenabstand->text().toStdString().c_str(), f.EBH->text().toStdString().c_str());
  EXPECT_TRUE(gezeigt(f.EBH));
  EXPECT_EQ(f.EBH->text(), QStringLiteral("0.500"));
  EXPECT_EQ(f.ESondenabstand->text(), QStringLiteral("10.00"));
}

// A new project and the examples that name no probe type or layout show the
// probe their values are, and the layout their g-values are.
TEST_F(FieldSpacing, ProbeTypeAndLayoutListsNameWhatIsInForce) {
  NeuesProjektInDenFenstern();
  ScriptedInteraction ui;
  Form3->show();
  Form3->ButtonNeuClick();
  ShowTab(f.TabSheet1);
  EXPECT_EQ(f.WahlSondendurchmesser->currentText(), QStringLiteral("32 mm doppel-U-Sonde"));  // 32 x 3.0 mm
  TippeUndVerlasse(f.EAnzahlSonden, "4");
  ASSERT_TRUE(f.CWahlgfunction->isVisibleTo(f.TabSheet1));
  EXPECT_EQ(f.CWahlgfunction->currentText(), QStringLiteral("Einzelsonde"));
  Waehle(f.WahlSondendurchmesser, 3);
  EXPECT_EQ(f.CWahlgfunction->currentText(), QStringLiteral("Einzelsonde"));
  EXPECT_EQ(f.WahlSondendurchmesser->currentText(), QStringLiteral("40 mm doppel-U-Sonde"));

  ui.AnswerAsk(kNein);  // save the typed project?
  for (int k : {9, 10}) {
    BeispielFenster(k)->Button1Click();
    EXPECT_FALSE(f.WahlSondendurchmesser->currentText().isEmpty()) << k;
    if (f.CWahlgfunction->isVisibleTo(f.TabSheet1)) {
      EXPECT_FALSE(f.CWahlgfunction->currentText().isEmpty()) << k;
    }
  }
  EXPECT_EQ(f.WahlSondendurchmesser->currentText(), QStringLiteral("40 mm doppel-U-Sonde"));  // 4 x 180 m x 40 mm
}

}  // namespace
}  // namespace qeb
