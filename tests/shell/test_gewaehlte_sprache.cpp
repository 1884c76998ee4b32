// The language chosen in "Inf&o" is the engineer's: the language file names
// the language the program starts in, and nothing but the menu changes it
// afterwards, whatever language a project file was saved in.
#include <gtest/gtest.h>

#include <QAction>
#include <QTabWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/QEBMOD.h"
#include "calc/TextIO.h"
#include "input/Cooling.h"
#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "platform/Platform.h"
#include "results/Grafik.h"
#include "shell/Exp.h"
#include "shell/QEB.h"
#include "shell/Sprachen.h"
#include "shell/start.h"
#include "tests/support/ui_typing.h"

namespace qeb {
namespace {

namespace fs = std::filesystem;

// "sprache.qeb" as the start script lays it: every text of the master
// table, German selected on its second line.
void DeutscheSprachdateiLegen() {
  const std::string vorher = Sprache;
  Sprache = "D";
  WriteLanguageFiles();
  Sprache = vorher;
  fs::rename("Sprache.txt", "sprache.qeb");
  for (const char* f : {"Deutsch.txt", "Franzoesisch.txt", "Italienisch.txt", "Englisch.txt", "Spanisch.txt"})
    fs::remove(f);
  std::ifstream in("sprache.qeb", std::ios::binary);
  std::string zeile1, zeile2;
  std::getline(in, zeile1);
  std::getline(in, zeile2);
  ASSERT_EQ(zeile2, "D\r");
}

TEST(GewaehlteSprache, StaysThroughEveryCommandWhateverTheLanguageFileOrAProjectNames) {
  CreateApplicationWindows();
  DeutscheSprachdateiLegen();
  // A fresh start: the language file's letter is the program's language.
  Sprache.clear();
  LoadLanguageTables();
  Form3->Button3Click();
  ASSERT_EQ(Sprache, "D");
  Form3->show();
  Form3->ButtonLaden->click();  // "Neues Projekt"
  TForm1& f = *Form1;
  ASSERT_TRUE(f.isVisible());
  TippeUndVerlasse(f.ELastyear, "1");

  // Two projects saved while the program spoke Spanish and Italian: each
  // file holds its letter.
  const std::string spanisch = (fs::current_path() / "casa.txt").string();
  const std::string italienisch = (fs::current_path() / "casa_it.txt").string();
  auto speichern = [&](QAction* sprache, const std::string& datei, bool nameFragen) {
    sprache->trigger();
    ScriptedInteraction ui;
    if (nameFragen) {
      ui.AnswerInput("Casa");
      ui.AnswerInput("Variante A");
    }
    ui.AnswerFile(datei);
    for (int i = 0; i < 6; ++i) ui.AnswerAsk(kNein);
    f.ToolButtonSpeichern->click();
    ASSERT_TRUE(fs::exists(datei));
  };
  speichern(f.Spanisch1, spanisch, true);
  speichern(f.Italienisch1, italienisch, false);

  // French chosen: neither the language file (German) nor the projects
  // (Spanish, Italian) name it.
  f.Franzsisch1->trigger();
  ASSERT_EQ(Sprache, "F");

  ScriptedInteraction ui;
  auto franzoesisch = [&](const char* wo) {
    SCOPED_TRACE(wo);
    EXPECT_EQ(Sprache, "F");
    EXPECT_EQ(Fenstersprache, "F");
    EXPECT_EQ(f.PageControl1->tabText(0).toStdString(), "Sondes");
    EXPECT_EQ(f.windowTitle().toStdString(), "Donn\u00e9es d'entr\u00e9e QEB");
    EXPECT_EQ(Form6->windowTitle().toStdString(), "D\u00e9finition du syst\u00e8me");
    EXPECT_EQ(Win1252ToUtf8(Monatsname[1]), "Janvier");
    // The quit question, declined.
    ui.Clear();
    ui.AnswerAsk(kNein);
    f.Button1->click();
    EXPECT_EQ(ui.Texts("ask"), std::vector<std::string>{"Voulez-vous quitter le logiciel QEB ?"});
    // Each road on its own: French again for the next.
    if (Sprache != "F" || Fenstersprache != "F") f.Franzsisch1->trigger();
  };
  auto oeffnen = [&](const std::string& datei) {
    ui.Clear();
    for (int i = 0; i < 3; ++i) ui.AnswerAsk(kNein);  // nothing to save
    ui.AnswerFile(datei);
    f.ToolButtonOeffnen->click();
    for (const auto& s : ui.Shown_())
      EXPECT_TRUE(s.kind == "open" || s.text == "Sauvegarder ?") << s.kind << ": " << s.text;
  };

  oeffnen(spanisch);
  EXPECT_EQ(SpracheFile, "S");
  franzoesisch("a project saved in Spanish, opened");
  oeffnen(italienisch);
  EXPECT_EQ(SpracheFile, "I");
  franzoesisch("a project saved in Italian, opened");

  // "Berechnung" of the opened project.
  ui.Clear();
  for (int i = 0; i < 3; ++i) ui.AnswerAsk(kNein);
  f.Button14->click();
  franzoesisch("calculated");

  // "Datei -> Neu".
  ui.Clear();
  ui.AnswerAsk(kJa);
  for (int i = 0; i < 3; ++i) ui.AnswerAsk(kNein);
  f.Neu->trigger();
  franzoesisch("new project");

  // Example 10 from the menu.
  ui.Clear();
  for (int i = 0; i < 3; ++i) ui.AnswerAsk(kNein);
  f.Beispiel101->trigger();
  BeispielFenster(10)->Button1->click();
  franzoesisch("example 10");

  f.Deutsch1->trigger();
  f.hide();
  Form3->show();
  fs::remove("sprache.qeb");
  fs::remove(spanisch);
  fs::remove(italienisch);
}

}  // namespace
}  // namespace qeb
