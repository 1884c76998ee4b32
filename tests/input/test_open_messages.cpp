// What "Öffnen" says and does with files that are not what they seem: a
// name that is missing or a folder is named as such, a stored scale beyond
// the field editor's band leaves the map's zoom working, and a picture beside
// the project that no screen could show is refused before it is decoded.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/QEBMOD.h"
#include "calc/TextIO.h"
#include "field/Sondenfeld.h"
#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "platform/Platform.h"
#include "shell/start.h"
#include "tests/support/files.h"
#include "tests/support/scratch.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"

namespace fs = std::filesystem;

namespace qeb {
namespace {

class OpenMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektInDenFenstern();
    Form3->show();
    Form3->ButtonNeuClick();
    dir = FrischerOrdner("oeffnen_");
  }
  void TearDown() override {
    if (Feld != nullptr) Feld->hide();
  }
  // A small project saved under `name` in the scratch folder.
  std::string Gespeichert(const std::string& name) {
    ScriptedInteraction ui;
    Tippe(f.ESondenlaenge, "120");
    ui.AnswerInput("Haus");
    ui.AnswerInput("Variante");
    ui.AnswerFile(dir + "/" + name);
    f.ToolButtonSpeichern->click();
    ProjektStandVergessen();
    return dir + "/" + name;
  }
  TForm1& f = *(CreateApplicationWindows(), Form1);
  std::string dir;
};

TEST_F(OpenMessages, AMissingFileOrAFolderIsNamedAsSuch) {
  ScriptedInteraction ui;
  const std::string fehlt = dir + "/fehlt.txt";
  const std::string ordner = dir + "/ordner.txt";
  fs::create_directories(ordner);
  ui.AnswerFile(fehlt);
  ui.AnswerFile(ordner);
  ui.AnswerFile("");  // then cancelled
  f.Oeffnen1->trigger();
  EXPECT_TRUE(ui.AllAnswersUsed());
  const auto m = ui.Texts("message");
  ASSERT_EQ(m.size(), 2u);
  for (const std::string& t : m) EXPECT_EQ(t.find("kein Eingabefile"), std::string::npos) << t;
  EXPECT_NE(m[0].find("not found: " + fehlt), std::string::npos) << m[0];
  EXPECT_NE(m[1].find("folder, not a file: " + ordner), std::string::npos) << m[1];
  std::printf("%s\n%s\n", m[0].c_str(), m[1].c_str());
}

TEST_F(OpenMessages, AStoredScaleBeyondTheEditorsBandKeepsTheMapsZoomWorking) {
  const std::string p = Gespeichert("karte.txt");
  // The scale in the project file far beyond what the editor draws.
  std::vector<std::string> z = CrlfZeilen(Lies(p));
  bool gefunden = false;
  for (std::string& zeile : z) {
    std::vector<std::string> f = SplitTabs(zeile);
    if (std::find(f.begin(), f.end(), "Multiplikator") == f.end()) continue;
    f[0] = "5000.0";
    zeile.clear();
    for (size_t i = 0; i < f.size(); ++i) zeile += (i ? "\t" : "") + f[i];
    gefunden = true;
  }
  ASSERT_TRUE(gefunden);
  std::string text;
  for (size_t i = 0; i < z.size(); ++i) text += z[i] + (i + 1 < z.size() ? "\r\n" : "");
  Schreib(p, text);
  QImage karte(100, 50, QImage::Format_RGB32);
  karte.fill(QColor(100, 150, 200));
  ASSERT_TRUE(karte.save(QString::fromStdString(dir + "/karte.map"), "BMP"));

  ScriptedInteraction ui;
  ui.AnswerFile(p);
  f.Oeffnen1->trigger();
  ASSERT_TRUE(ui.Texts("message").empty()) << ui.Texts("message")[0];
  f.Sondenfeld1->trigger();
  ASSERT_TRUE(Feld->isVisible());
  const int stufe = KartenZoomStufe;
  // Closer: a step from a scale the editor draws.
  Feld->Button60->click();
  EXPECT_EQ(KartenZoomStufe, stufe + 1);
  EXPECT_LE(Grundmassstab, kGroessterMassstab);
  EXPECT_NEAR(Multiplikator, Grundmassstab / 1.2, 1e-9);
  EXPECT_EQ(PlanBild.size(), QSize(120, 60));
  Feld->Button61->click();
  EXPECT_EQ(KartenZoomStufe, stufe);
  EXPECT_DOUBLE_EQ(Multiplikator, Grundmassstab);
  // Wider, step by step, until the editor draws no wider scale: every click
  // either takes its step or says why not.
  ui.Clear();
  int verweigert = 0;
  for (int i = 0; i < 12; ++i) {
    const int vorher = KartenZoomStufe;
    const size_t meldungen = ui.Texts("message").size();
    Feld->Button61->click();
    if (KartenZoomStufe == vorher) {
      ++verweigert;
      ASSERT_EQ(ui.Texts("message").size(), meldungen + 1);
      EXPECT_NE(ui.Texts("message").back().find("scale"), std::string::npos) << ui.Texts("message").back();
    } else {
      EXPECT_EQ(KartenZoomStufe, vorher - 1);
      EXPECT_LE(Multiplikator, kGroessterMassstab);
    }
  }
  EXPECT_GT(verweigert, 0);
  if (!ui.Texts("message").empty()) std::printf("%s\n", ui.Texts("message")[0].c_str());
}

// A JPEG of a few bytes whose header declares 16,000 x 16,000 pixels.
std::string RiesenJpeg(const std::string& datei) {
  QImage klein(16, 16, QImage::Format_RGB32);
  klein.fill(Qt::gray);
  klein.save(QString::fromStdString(datei), "JPG");
  std::string b = Lies(datei);
  for (size_t i = 0; i + 9 < b.size(); ++i) {
    const unsigned char m = static_cast<unsigned char>(b[i + 1]);
    if (static_cast<unsigned char>(b[i]) == 0xFF && (m == 0xC0 || m == 0xC2)) {
      // length (2), precision (1), height (2), width (2)
      b[i + 5] = static_cast<char>(16000 >> 8);
      b[i + 6] = static_cast<char>(16000 & 0xFF);
      b[i + 7] = static_cast<char>(16000 >> 8);
      b[i + 8] = static_cast<char>(16000 & 0xFF);
      break;
    }
  }
  Schreib(datei, b);
  return datei;
}

TEST_F(OpenMessages, APictureNoScreenCanShowIsRefusedBeforeItIsDecoded) {
  const std::string p = Gespeichert("bild.txt");
  const std::string jpg = RiesenJpeg(dir + "/bild.jpg");
  ASSERT_LT(fs::file_size(jpg), 4000u);
  BildGeladen = false;
  ScriptedInteraction ui;
  ui.AnswerFile(p);
  f.Oeffnen1->trigger();
  const auto m = ui.Texts("message");
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NE(m[0].find("picture too large: " + jpg), std::string::npos) << m[0];
  EXPECT_NE(m[0].find("16000 x 16000"), std::string::npos) << m[0];
  EXPECT_FALSE(BildGeladen);
  // The project itself is opened.
  EXPECT_EQ(Projektdateiname, p);
  EXPECT_EQ(Sondenlaenge, 120.0);
  std::printf("%s (%ju bytes)\n", m[0].c_str(), static_cast<std::uintmax_t>(fs::file_size(jpg)));
}

}  // namespace
}  // namespace qeb
