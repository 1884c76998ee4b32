// The language tables: the master table's consistency, the switch over every
// window, the language file and the developer's export.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <set>
#include <QTabWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "calc/QEBMOD.h"
#include "calc/QEBMOD_file.h"
#include "calc/TextIO.h"
#include "input/QEBInput.h"
#include "platform/Platform.h"
#include "shell/Exp.h"
#include "shell/QEB.h"
#include "shell/start.h"
#include "tests/support/ui_typing.h"
#include "shell/Sprachen.h"

namespace qeb {
namespace {

// Reads a tab-separated table from the shell folder under QEB_SOURCE_DIR, or under the working
// folder when that variable is unset, and skips the heading line. Each further line becomes one
// row of fields. A missing file gives no rows, because the first getline already fails.
std::vector<std::vector<std::string>> ReadTsv(const std::string& name) {
  const char* src = std::getenv("QEB_SOURCE_DIR");
  std::ifstream in(std::string(src != nullptr ? src : ".") + "/shell/" + name, std::ios::binary);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(in, line);  // heading
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string x;
    while (std::getline(ss, x, '\t')) f.push_back(x);
    // getline on the line's stream yields no field after a final tab, so the empty last field is
    // added here. For example, "5\tA\t" gives "5", "A" from the loop and "" from this line, so the
    // row keeps its full count of columns.
    if (!line.empty() && line.back() == '\t') f.push_back("");
    rows.push_back(f);
  }
  return rows;
}

// These are the numbers whose rows must be empty in all five language columns. The test below also
// excludes them from the count of filled texts.
bool EmptyNumber(int n) {
  return (n >= 1 && n <= 5) || n == 55 || n == 141 || n == 170 || (n >= 190 && n <= 211) || n == 490 ||
         (n >= 733 && n <= 800);
}
// Counts leading blanks as the size lost when a copy is erased up to its first non-blank. "  ab"
// gives 2. An all-blank string erases to empty, so it counts its whole size.
size_t Lead(const std::string& s) { return s.size() - std::string(s).erase(0, s.find_first_not_of(' ')).size(); }
// Counts trailing blanks. "ab  " has size 4 and its last non-blank at 1, so 4 - 1 - 1 = 2. An
// all-blank string counts its whole size.
size_t Trail(const std::string& s) { return s.find_last_not_of(' ') == std::string::npos ? s.size() : s.size() - 1 - s.find_last_not_of(' '); }
// Lower-cases through QString, so non-ASCII letters in UTF-8 fold too, and drops '&' accelerator
// marks so they cannot split a word.
std::string Lower(std::string s) { return QString::fromStdString(s).toLower().remove('&').toStdString(); }

// The TSV must have exactly kSprachtexte rows, each numbered by its position, with a German column
// (1) and four translations. Every translation is held to the German text's length, edge blanks,
// final colon or equals sign and accelerator.
TEST(Sprachen, MasterTableIsCompleteConsistentAndBuiltIn) {
  const auto rows = ReadTsv("sprachtexte.tsv");
  ASSERT_EQ(rows.size(), static_cast<size_t>(kSprachtexte));
  // English texts fixed by the graphs and menus keep their own short wording.
  const std::set<int> fixedEnglish = {8, 14, 112, 136, 137, 138, 139, 140, 359, 360, 375, 376, 377, 378, 382, 383, 384};
  // Counts non-empty texts numbered up to 800 in each column. Of those 800 numbers, 99 are empty
  // by EmptyNumber (5 + 3 + 22 + 1 + 68), which leaves the 701 checked after the loop.
  int filled[5] = {0, 0, 0, 0, 0};
  for (int n = 1; n <= kSprachtexte; ++n) {
    const auto& r = rows[n - 1];
    ASSERT_EQ(r.size(), 6u) << n;
    ASSERT_EQ(std::stoi(r[0]), n);
    for (int c = 1; c <= 5; ++c) {
      const std::string& t = r[c];
      // Rows above 800 whose German text is empty count as unused, like the listed numbers, and
      // must be empty in every language.
      if (EmptyNumber(n) || (n > 800 && r[1].empty())) {
        EXPECT_TRUE(t.empty()) << n;
        continue;
      }
      ASSERT_FALSE(t.empty()) << n << " column " << c;
      if (n <= 800) ++filled[c - 1];
      // A text with a character that Windows-1252 lacks does not survive the round trip, so it
      // fails here.
      EXPECT_EQ(Win1252ToUtf8(Utf8ToWin1252(t)), t) << n << ": not Windows-1252";
      EXPECT_EQ(t.find('\''), std::string::npos) << n << ": apostrophe, use a backquote";
      const std::string& de = r[1];
      // The German column is the reference itself, and the listed English texts keep their own
      // wording, so neither is held to the checks below.
      if (c == 1 || (c == 4 && fixedEnglish.count(n))) continue;
      // The length is in UTF-8 bytes, capped at the larger of German + 16 and twice German. German
      // of 10 bytes allows 26; German of 30 allows 60.
      EXPECT_LE(t.size(), std::max(de.size() + 16, 2 * de.size())) << n << ": " << t;
      EXPECT_EQ(Lead(t), Lead(de)) << n;
      EXPECT_EQ(Trail(t), Trail(de)) << n;
      // When German ends in ':' or '=' before any trailing blanks, the translation's last
      // non-blank character must be the same sign.
      for (const char* end : {":", "="}) {
        const auto last = de.find_last_not_of(' ');
        if (last != std::string::npos && de.compare(last, 1, end) == 0) {
          EXPECT_EQ(t[t.find_last_not_of(' ')], *end) << n << ": " << t;
        }
      }
      // An accelerator is '&' followed by a non-blank, so "& " does not count. German and
      // translation must both have one or both lack one.
      const std::regex accel("&\\S");
      EXPECT_EQ(std::regex_search(de, accel), std::regex_search(t, accel)) << n << ": " << t;
    }
  }
  for (int c = 0; c < 5; ++c) EXPECT_EQ(filled[c], 701) << "column " << c;

  // The glossary: a trade term in the German text means its translation in
  // every other language (each word of it, allowing plural endings).
  for (const auto& g : ReadTsv("glossary.tsv")) {
    // A glossary row gives the German term, its translations in columns 2 to 5, and optionally one
    // text number that is exempt from the check.
    std::set<int> except;
    if (g.size() > 5 && !g[5].empty()) except.insert(std::stoi(g[5]));
    // The term must begin the text or follow a character that is not a letter, so that it is
    // matched at the start of a word, in any case.
    const std::regex de("(^|[^A-Za-zÄÖÜäöüß])" + g[0], std::regex::icase);
    for (int n = 1; n <= kSprachtexte; ++n) {
      const auto& r = rows[n - 1];
      std::string german = r[1];
      // Accelerator marks are removed so that a term like "Son&den" still matches.
      german.erase(std::remove(german.begin(), german.end(), '&'), german.end());
      if (except.count(n) || !std::regex_search(german, de)) continue;
      for (int c = 2; c <= 5; ++c) {
        std::stringstream words(g[c - 1]);
        std::string w;
        while (words >> w) {
          const QString qw = QString::fromStdString(w);
          // Words shorter than 3 characters are not checked. Longer words are cut by two
          // characters but kept at 3 or more, to allow plural endings. "Sonden" gives "sond", and
          // "Erde" gives "erd". The counts are in QString characters, so an umlaut counts once.
          if (qw.size() < 3) continue;
          const std::string stem = Lower(qw.left(std::max<int>(3, qw.size() - 2)).toStdString());
          EXPECT_NE(Lower(r[c]).find(stem), std::string::npos) << n << " " << g[0] << " -> " << r[c];
        }
      }
    }
  }

  // The built-in tables are this table.
  std::filesystem::remove("sprache.qeb");
  // With no language file present, the loaded tables are the built-in ones. The tables use the
  // order D E F I S, and column[] maps each to its TSV column, so English (1) reads column 4.
  LoadLanguageTables();
  const int column[5] = {1, 4, 3, 2, 5};  // D E F I S
  for (int lang = 0; lang < 5; ++lang)
    for (int n = 1; n <= kSprachtexte; ++n)
      EXPECT_EQ(StandardSprachtabelle[lang][n], Utf8ToWin1252(rows[n - 1][column[lang]])) << lang << " " << n;
}

// Every tagged control of every window shows the text its tag names.
void ExpectLabelled(const std::string& letter) {
  // Walks every child of every application window that has a nonzero "tag" property. Line edits
  // are skipped and not counted, since they hold the engineer's input. Every other tagged object
  // counts, even one that none of the branches below match.
  int checked = 0;
  for (QWidget* w : ApplicationWindows()) {
    for (QObject* o : w->findChildren<QObject*>()) {
      const int tag = o->property("tag").toInt();
      if (tag == 0) continue;
      // The tables' backquotes show as apostrophes.
      auto t = [&](int n) { return FromBytes(LanguageText(n, letter)).replace(QLatin1Char('`'), QLatin1Char('\'')); };
      if (qobject_cast<QLineEdit*>(o) != nullptr) continue;
      // Radio groups and combo boxes take consecutive texts, so item k shows text tag + k.
      if (auto* r = qobject_cast<RadioGroup*>(o)) {
        for (int k = 0; k < r->count(); ++k) EXPECT_EQ(r->button(k)->text(), t(tag + k)) << o->objectName().toStdString();
      } else if (auto* c = qobject_cast<QComboBox*>(o)) {
        for (int k = 0; k < c->count(); ++k) EXPECT_EQ(c->itemText(k), t(tag + k)) << o->objectName().toStdString();
      } else if (auto* l = qobject_cast<QLabel*>(o)) {
        // Captions of inputs wrap at blanks: the words are the text's; a
        // caption with a figure keeps the figure before the text.
        EXPECT_EQ(QString(l->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                  o->property("prefix").toString() + t(tag))
            << o->objectName().toStdString();
      } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        EXPECT_EQ(b->text(), t(tag)) << o->objectName().toStdString();
      } else if (auto* a = qobject_cast<QAction*>(o)) {
        EXPECT_EQ(a->text(), t(tag)) << o->objectName().toStdString();
      } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
        EXPECT_EQ(g->title(), t(tag)) << o->objectName().toStdString();
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 400);
}

// Records a fluid choice, a radio choice and an edited probe count, then switches through all five
// languages by the menu handlers. It checks that every caption changes while none of the
// selections or entries does. The list ends on German, so later tests start from it.
TEST(Sprachen, SwitchingRelabelsEveryWindowAndKeepsSelections) {
  CreateApplicationWindows();
  std::filesystem::remove("sprache.qeb");
  std::filesystem::remove("geologie.qeb");
  Form1->EingabenAnzeigen();
  const int fluid = Form1->ComboFluid->currentIndex();
  const int hell = Form1->EHellstroem->itemIndex();
  Form1->EAnzahlSonden->setText(QStringLiteral("7"));
  Form1->EingabenUebernehmen();
  // Each step names the TForm1 handler to call through a member pointer, the letter it must set,
  // and the expected first tab and January.
  struct Step { void (TForm1::*click)(); const char* letter; const char* tab1; const char* jan; };
  const Step steps[] = {{&TForm1::Englisch1Click, "E", "BHEs", "January"},
                        {&TForm1::Franzsisch1Click, "F", "Sondes", "Janvier"},
                        {&TForm1::Italienisch1Click, "I", "Sonde", "Gennaio"},
                        {&TForm1::Spanisch1Click, "S", "Sondas", "Enero"},
                        {&TForm1::Deutsch1Click, "D", "Sonden", "Januar"}};
  for (const Step& s : steps) {
    (Form1->*s.click)();
    EXPECT_EQ(Sprache, s.letter);
    ExpectLabelled(s.letter);
    EXPECT_EQ(Form1->PageControl1->tabText(0).toStdString(), s.tab1);
    EXPECT_EQ(Win1252ToUtf8(Monatsname[1]), s.jan);
    EXPECT_EQ(Form1->ComboFluid->currentIndex(), fluid);
    EXPECT_EQ(Form1->EHellstroem->itemIndex(), hell);
    EXPECT_EQ(Form1->EAnzahlSonden->text(), QStringLiteral("7"));  // a tagged edit keeps its text
    EXPECT_NE(Form1->EAnzahlSonden->property("tag").toInt(), 0);
  }
  // Without a rock file the 20th material keeps its name in every language.
  Form1->Englisch1Click();
  EXPECT_EQ(Erdname[20], "Gneis");
  EXPECT_EQ(Win1252ToUtf8(Erdname[3]), "Moraine");
  Form1->Deutsch1Click();
  EXPECT_EQ(Win1252ToUtf8(Erdname[3]), "Moräne");
}

// A radio group tagged 300 takes texts 300 to 302 on a switch. A lower-case letter switches the
// windows to English but leaves month and ground names German. LanguageText gives an empty string
// for number 0, for an empty-numbered row and for an unknown letter.
TEST(Sprachen, RadioGroupTakesConsecutiveTextsAndLowerCaseKeepsGermanGraphs) {
  CreateApplicationWindows();
  std::filesystem::remove("sprache.qeb");
  auto* r = new RadioGroup(Form1->centralWidget());
  r->setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  r->setProperty("tag", 300);
  SetLanguage("E");
  EXPECT_EQ(r->items(), (QStringList{FromBytes(LanguageText(300, "E")), FromBytes(LanguageText(301, "E")),
                                     FromBytes(LanguageText(302, "E"))}));
  EXPECT_EQ(r->items()[0], QStringLiteral("Street / no."));
  delete r;
  SetLanguage("D");
  const std::string names20 = Erdname[5];
  SetLanguage("e");
  EXPECT_EQ(Form1->PageControl1->tabText(0), QStringLiteral("BHEs"));
  EXPECT_EQ(Win1252ToUtf8(Monatsname[3]), "März");
  EXPECT_EQ(Erdname[5], names20);  // ground names unchanged
  EXPECT_EQ(LanguageText(0, "D"), "");
  EXPECT_EQ(LanguageText(733, "D"), "");
  EXPECT_EQ(LanguageText(13, "x"), "");
  SetLanguage("D");
}

// Written in binary, so the CRLF line ends reach the file unchanged.
void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

TEST(Sprachen, LanguageFileLetterAndRoundTrip) {
  CreateApplicationWindows();
  // Letter E on line 2 gives English.
  WriteFile("sprache.qeb", "Sprachfile\r\nE\r\n\r\n\r\n\r\n");
  Sprache = "D";
  EXPECT_TRUE(LoadLanguageTables());
  EXPECT_EQ(Sprache, "E");
  SetLanguage(Sprache);
  EXPECT_EQ(Form1->PageControl1->tabText(0), QStringLiteral("BHEs"));
  // An empty or unknown letter leaves the current one.
  for (const char* line2 : {"", "X", " "}) {
    WriteFile("sprache.qeb", std::string("t\r\n") + line2 + "\r\n");
    Sprache = "F";
    LoadLanguageTables();
    EXPECT_EQ(Sprache, "F") << "line 2 '" << line2 << "'";
  }
  // The chosen language stands even when the file names another.
  WriteFile("sprache.qeb", "t\r\nI\r\n");
  Form1->Franzsisch1Click();
  EXPECT_EQ(Sprache, "F");
  EXPECT_EQ(Form1->PageControl1->tabText(0), QStringLiteral("Sondes"));
  std::filesystem::remove("sprache.qeb");

  // Written tables read back as the language file give the same tables.
  LoadLanguageTables();
  // Index 2 is French in the D E F I S order. The apostrophe and the accented letters test the
  // export's quoting and the round trip.
  Sprachtabelle[2][300] = Utf8ToWin1252("Rue l'Église È");
  Sprache = "F";
  WriteLanguageFiles();
  std::string before[5][kSprachtexte + 1];
  for (int l = 0; l < 5; ++l)
    for (int n = 1; n <= kSprachtexte; ++n) before[l][n] = Sprachtabelle[l][n];
  std::ifstream in("Sprache.txt", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file has as many LF and CR characters as there are texts, so every line ends in CRLF and
  // no text adds a line break of its own.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), kSprachtexte);
  EXPECT_EQ(std::count(all.begin(), all.end(), '\r'), kSprachtexte);
  std::filesystem::copy_file("Sprache.txt", "sprache.qeb", std::filesystem::copy_options::overwrite_existing);
  // Texts from 6 on are overwritten, so the reload must restore them from the file. Texts 1 to 5
  // are empty numbers.
  for (int l = 0; l < 5; ++l)
    for (int n = 6; n <= kSprachtexte; ++n) Sprachtabelle[l][n] = "?";
  Sprache = "D";
  // The file was written while Sprache was "F", so its letter line names French.
  EXPECT_TRUE(LoadLanguageTables());
  EXPECT_EQ(Sprache, "F");
  for (int l = 0; l < 5; ++l)
    for (int n = 1; n <= kSprachtexte; ++n) ASSERT_EQ(Sprachtabelle[l][n], before[l][n]) << l << " " << n;
  std::filesystem::remove("sprache.qeb");

  // The export quotes with apostrophes; "È" stays a letter.
  std::ifstream fr("Franzoesisch.txt", std::ios::binary);
  std::string src((std::istreambuf_iterator<char>(fr)), std::istreambuf_iterator<char>());
  EXPECT_NE(src.find(Utf8ToWin1252("'Rue l`Église È'")), std::string::npos);
  EXPECT_EQ(std::count(src.begin(), src.end(), '\n'), kSprachtexte / 10);
  EXPECT_EQ(src.substr(0, 16), "'','','','','','");
  for (const char* f : {"Sprache.txt", "Deutsch.txt", "Franzoesisch.txt", "Italienisch.txt", "Englisch.txt", "Spanisch.txt"})
    std::filesystem::remove(f);
  LoadLanguageTables();
  SetLanguage("D");
}

// The language is the engineer's: a new project, an example or an opened file
// (which holds a language of its own) leaves it as chosen, in every question
// and every caption.
TEST(Sprachen, TheChosenLanguageStaysThroughNewProjectsExamplesAndOpenedFiles) {
  CreateApplicationWindows();
  std::filesystem::remove("sprache.qeb");
  // A program started without a language, from the start dialog.
  Sprache.clear();
  // With no letter set and no language file, the start dialog sets Spanish.
  Form3->Button3Click();
  ASSERT_EQ(Sprache, "S");
  Form3->show();
  Form3->ButtonLaden->click();
  TForm1& f = *Form1;
  ASSERT_TRUE(f.isVisible());
  // A project saved while the program spoke Spanish holds that letter.
  const std::string spanisch = (std::filesystem::current_path() / "spanisch.txt").string();
  {
    ScriptedInteraction speichern;
    TippeUndVerlasse(f.ELastyear, "1");
    speichern.AnswerInput("Casa");
    // The variant name is left empty, and up to five further questions are declined.
    speichern.AnswerInput("");
    speichern.AnswerFile(spanisch);
    for (int i = 0; i < 5; ++i) speichern.AnswerAsk(kNein);
    f.ToolButtonSpeichern->click();
    ASSERT_TRUE(std::filesystem::exists(spanisch));
  }
  f.Deutsch1->trigger();
  ASSERT_EQ(Sprache, "D");

  ScriptedInteraction ui;
  const std::string beenden = "Wollen Sie das Programm QEB beenden?";
  // The quit question is declined, so the window stays. Exactly one question must be shown, and it
  // must be in German.
  auto schliessenVerneinen = [&] {
    ui.Clear();
    ui.AnswerAsk(kNein);
    f.Button1->click();
    ASSERT_EQ(ui.Texts("ask").size(), 1u);
    EXPECT_EQ(ui.Texts("ask")[0], beenden);
  };
  auto deutsch = [&](const char* wo) {
    SCOPED_TRACE(wo);
    EXPECT_EQ(Sprache, "D");
    EXPECT_EQ(Fenstersprache, "D");
    ExpectLabelled("D");
    EXPECT_EQ(f.PageControl1->tabText(0).toStdString(), "Sonden");
    EXPECT_EQ(Win1252ToUtf8(Monatsname[1]), "Januar");
    schliessenVerneinen();
  };

  // "Datei -> Neu", all deleted, nothing changed.
  ui.AnswerAsk(kJa);
  f.Neu->trigger();
  deutsch("new project");
  // A change, then "Neu" again: the save question is German too.
  TippeUndVerlasse(f.ESondenlaenge, "123");
  ui.Clear();
  ui.AnswerAsk(kJa);
  ui.AnswerAsk(kNein);
  f.Neu->trigger();
  EXPECT_EQ(ui.Texts("ask"), (std::vector<std::string>{" Alles l\u00f6schen? / Delete all? / Effacer tous?", "Speichern?"}));
  deutsch("second new project");

  // Examples 9 and 10 from the menu.
  for (auto [item, k] : {std::pair{f.Beispiel91, 9}, std::pair{f.Beispiel101, 10}}) {
    ui.Clear();
    item->trigger();
    BeispielFenster(k)->Button1->click();
    // Loading an example may ask nothing, so any dialog shown fails the test.
    for (const auto& s : ui.Shown_()) ADD_FAILURE() << "example " << k << ": " << s.kind << ": " << s.text;
    deutsch(k == 9 ? "example 9" : "example 10");
  }
  // The project saved in Spanish, opened.
  ui.Clear();
  ui.AnswerFile(spanisch);
  for (int i = 0; i < 5; ++i) ui.AnswerAsk(kNein);
  f.ToolButtonOeffnen->click();
  // Only the file dialog and the German save question may appear. SpracheFile takes the file's
  // letter "S", while the program keeps "D".
  for (const auto& s : ui.Shown_()) EXPECT_TRUE(s.kind == "open" || s.text == "Speichern?") << s.kind << ": " << s.text;
  EXPECT_EQ(SpracheFile, "S");
  deutsch("opened file");
  f.hide();
  Form3->show();
  std::filesystem::remove("spanisch.txt");
}

// In French the save question before a project is replaced is spelt as
// French spells it.
TEST(Sprachen, TheFrenchSaveQuestionIsSpeltRight) {
  CreateApplicationWindows();
  TForm1& f = *Form1;
  Form3->show();
  Form3->ButtonLaden->click();
  f.Franzsisch1->trigger();
  TippeUndVerlasse(f.ESondenlaenge, "124");
  ScriptedInteraction ui;
  ui.AnswerAsk(kJa);
  ui.AnswerAsk(kNein);
  f.Neu->trigger();
  // The French save question has a blank before its question mark. The trilingual delete question
  // comes first, as in German.
  EXPECT_EQ(ui.Texts("ask"), (std::vector<std::string>{" Alles l\u00f6schen? / Delete all? / Effacer tous?", "Sauvegarder ?"}));
  f.Deutsch1->trigger();
  f.hide();
  Form3->show();
}

}  // namespace
}  // namespace qeb
