// The field editor as an engineer meets it on a plan: a scale kept by the
// project that the editor cannot draw is said, a measurement sets the scale
// with its two points drawn once where they were clicked and the next click
// places, a window grown after drawing shows its grid to the edge, and the
// colour map's legend reads level.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/QEBMOD.h"
#include "field/Farbkarte.h"
#include "field/Sondenfeld.h"
#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "platform/Platform.h"
#include "tests/support/files.h"
#include "tests/support/scratch.h"
#include "tests/support/ui_feld.h"
#include "tests/support/ui_project.h"

namespace qeb {
namespace {

TEST(FeldMessen, AStoredScaleTheEditorCannotDrawIsSaidWhenItOpens) {
  struct Fall {
    const char* gespeichert;
    double gezeichnet;
    bool meldung;
  };
  for (const Fall& c : {Fall{"5.00000000000000E+0003", 1.0e3, true}, Fall{"1.00000000000000E-0005", 1.0e-4, true},
                        Fall{"2.00000000000000E-0002", 0.02, false}}) {
    SCOPED_TRACE(c.gespeichert);
    NeuesProjektInDenFenstern();
    FeldeditorInitialisieren();
    Projektdateiname.clear();
    GespeichertUnter.clear();
    ScriptedInteraction ui;
    const std::string dir = FrischerOrdner("massstab_"), a = dir + "/a.txt";
    Multiplikator = 0.0123;
    ui.AnswerInput("Haus");
    ui.AnswerInput("Variante");
    ui.AnswerFile(a);
    ASSERT_TRUE(Form1->ToolButtonSpeichernClick());
    std::vector<std::string> z = CrlfZeilen(Lies(a));
    // The scale's line: value, unit, comment, key.
    const auto it =
        std::find_if(z.begin(), z.end(), [](const std::string& l) { return l.ends_with("\tMultiplikator"); });
    ASSERT_NE(it, z.end());
    *it = std::string(" ") + c.gespeichert + it->substr(it->find('\t'));
    std::string text;
    for (const std::string& l : z) text += l + "\r\n";
    Schreib(a, text);
    NeuesProjektInDenFenstern();
    ui.Clear();
    ui.AnswerFile(a);
    Form1->Oeffnen1->trigger();
    Form1->Sondenfeld1Click();
    EXPECT_DOUBLE_EQ(Multiplikator, c.gezeichnet);
    const std::vector<std::string> m = ui.Texts("message");
    const bool gesagt =
        std::any_of(m.begin(), m.end(), [](const std::string& t) { return t.find("m/Pixel") != std::string::npos; });
    EXPECT_EQ(gesagt, c.meldung) << ::testing::PrintToString(m);
    Feld->Button1->click();
  }
}

TEST(FeldMessen, TheMeasuredPointsStayWhereClickedAndTheNextClickPlaces) {
  NeuesProjektInDenFenstern();
  FeldeditorInitialisieren();
  ScriptedInteraction ui;
  Form1->Sondenfeld1Click();
  Multiplikator = 0.05;
  Feld->Messen->click();
  Feld->EDistanz->setText(QStringLiteral("25"));
  // 200 pixels at 0.05 m are 10 m: 25 m make the scale 2.5 times as large.
  Klick(103, 107);
  Klick(303, 107);
  EXPECT_DOUBLE_EQ(Multiplikator, 0.125);
  const QImage& bild = Feld->Zeichenflaeche->Bild;
  // Each point a black centre where it was clicked, none where its metres
  // at the old scale would put it now (off every grid line).
  EXPECT_EQ(bild.pixel(103, 107), qRgb(0, 0, 0));
  EXPECT_EQ(bild.pixel(303, 107), qRgb(0, 0, 0));
  EXPECT_NE(bild.pixel(41, 43), qRgb(0, 0, 0));
  EXPECT_NE(bild.pixel(121, 43), qRgb(0, 0, 0));
  Klick(400, 300);
  ASSERT_EQ(Zaehler, 1);
  EXPECT_DOUBLE_EQ(SondeX[1], 400 * 0.125);
  EXPECT_DOUBLE_EQ(SondeY[1], 300 * 0.125);
  EXPECT_FALSE(Messmodus);
  Feld->Button1->click();
}

TEST(FeldMessen, AWindowThatGrowsAfterItWasDrawnShowsTheGridToItsEdge) {
  NeuesProjektInDenFenstern();
  FeldeditorInitialisieren();
  ScriptedInteraction ui;
  Form1->Sondenfeld1Click();
  Multiplikator = 0.05;
  Feld->Gitter();
  // As a window manager maximises it after the first drawing.
  const QSize fenster = Feld->size(), bild = Feld->Zeichenflaeche->Bild.size();
  Feld->showNormal();
  Feld->resize(2000, 1300);
  QApplication::processEvents();
  ASSERT_GT(Feld->Zeichenflaeche->width(), 1600);
  // 80 m and 60 m lie on grid lines 1600 and 1200 pixels out.
  EXPECT_EQ(Feld->Zeichenflaeche->Bild.pixel(1600, 5), qRgb(0, 0, 0));
  EXPECT_EQ(Feld->Zeichenflaeche->Bild.pixel(5, 1200), qRgb(0, 0, 0));
  Feld->Button1->click();
  // The editor as the other tests know it.
  Feld->resize(fenster);
  Feld->Zeichenflaeche->Bild = QImage(bild, QImage::Format_RGB32);
}

TEST(FeldMessen, TheLegendLabelsReadLevel) {
  QImage bild(800, 700, QImage::Format_RGB32);
  bild.fill(Qt::white);
  LegendeZeichnen(bild, 7.0, false, Qt::white);
  QFont f;
  f.setPixelSize(10);
  const QFontMetrics fm(f);
  // "dT = 1K" begins at x = 650 below y = 110. Level, it is one line of text
  // high: its first letters have ink in that line and none below it.
  auto tinte = [&](int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 646; x < 662; ++x) n += qGray(bild.pixel(x, y)) < 128;
    return n;
  };
  EXPECT_GT(tinte(110, 110 + fm.height()), 0);
  EXPECT_EQ(tinte(110 + fm.height() + 1, 160), 0);
}

}  // namespace
}  // namespace qeb
