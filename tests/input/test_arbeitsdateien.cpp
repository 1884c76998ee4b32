// The files a calculation writes for itself are the program's own: a project
// folder, read-only or shared with another running program, receives only
// the projects the engineer saves, and no file of his is changed or deleted
// by a run, a save or an import.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calc/QEBMOD.h"
#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "platform/Arbeitsdateien.h"
#include "platform/Platform.h"
#include "results/Result.h"
#include "shell/start.h"
#include "tests/support/child_test.h"
#include "tests/support/project_lines.h"
#include "tests/support/scratch.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"

namespace fs = std::filesystem;

namespace qeb {
namespace {

std::string Lies(const std::string& datei) {
  std::ifstream in(datei, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Inhalt(const std::string& ordner) {
  std::map<std::string, std::string> m;
  for (const auto& e : fs::directory_iterator(ordner)) m[e.path().filename().string()] = Lies(e.path().string());
  return m;
}

std::vector<std::string> Namen(const std::map<std::string, std::string>& inhalt) {
  std::vector<std::string> n;
  for (const auto& [k, v] : inhalt) n.push_back(k);
  return n;
}


class Arbeitsdateien : public ::testing::Test {
 protected:
  void SetUp() override {
    NeuesProjektInDenFenstern();
    Form3->show();
    Form3->ButtonNeuClick();
  }
  void TearDown() override {
    if (Resultat != nullptr) Resultat->hide();
    Form4->hide();
  }
  // A new project of one borehole, typed and saved as `datei`.
  void NeuGespeichert(const char* laenge, const char* last, const std::string& datei) {
    Tippe(f.ESondenlaenge, laenge);
    Tippe(f.EHeizleistung_Vollast, "10");
    Tippe(f.EJahresheizlast, last);
    Tippe(f.ELastyear2, "2");
    ScriptedInteraction ui;
    ui.AnswerInput("Haus");
    ui.AnswerInput("Variante");
    ui.AnswerFile(datei);
    ASSERT_TRUE(f.ToolButtonSpeichernClick());
    ASSERT_TRUE(fs::exists(datei));
  }
  // "Öffnen" of a project, then "Berechnung".
  void OeffnenUndRechnen(const std::string& datei) {
    ScriptedInteraction ui;
    ui.AnswerAsk(kNein);  // save the project on screen?
    ui.AnswerFile(datei);
    f.Oeffnen1->trigger();
    ASSERT_EQ(Projektdateiname, datei) << ::testing::PrintToString(ui.Texts("message"));
    ui.Clear();
    for (int i = 0; i < 10; ++i) ui.AnswerAsk(kNein);
    f.Button14->click();
  }
  // "Speichern" under `datei`; the message the save showed.
  std::vector<std::string> Speichern(const std::string& datei) {
    ScriptedInteraction ui;
    ui.AnswerFile(datei);
    f.ToolButtonSpeichernClick();
    return ui.Texts("message");
  }
  TForm1& f = *(CreateApplicationWindows(), Form1);
};

// A project opened from a folder the engineer may read but not write is
// calculated and saved into another folder; its own folder is left exactly
// as it was. (A test run as root writes anywhere: there the folder's
// unchanged listing and bytes are what shows it.)
TEST_F(Arbeitsdateien, AProjectFromAReadOnlyFolderIsCalculatedAndSavedElsewhere) {
  const std::string quelle = FrischerOrdner("nurlesen_"), ziel = FrischerOrdner("ziel_");
  NeuGespeichert("120", "18000", quelle + "/haus.txt");
  const auto vorher = Inhalt(quelle);
  ASSERT_EQ(Namen(vorher), std::vector<std::string>{"haus.txt"});
  fs::permissions(quelle, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

  OeffnenUndRechnen(quelle + "/haus.txt");
  const auto meldungen = Speichern(ziel + "/haus2.txt");
  fs::permissions(quelle, fs::perms::owner_all, fs::perm_options::add);

  ASSERT_EQ(meldungen.size(), 1u) << ::testing::PrintToString(meldungen);
  EXPECT_EQ(meldungen[0], " Berechnung unter dem Namen \"" + ziel + "/haus2.txt\" gespeichert! ");
  const auto nachher = Inhalt(quelle);
  EXPECT_EQ(Namen(nachher), Namen(vorher));
  EXPECT_TRUE(nachher == vorher) << "a file of the project's folder changed";
  EXPECT_EQ(Namen(Inhalt(ziel)), std::vector<std::string>{"haus2.txt"});
  // The saved project is the opened one, with the sums of its run.
  EXPECT_LE(Unterschiede(quelle + "/haus.txt", ziel + "/haus2.txt"), 2);
  // The run's own files are in the program's folder, outside both.
  EXPECT_TRUE(fs::exists(Arbeitsdatei("input2.qeb")));
  EXPECT_EQ(Arbeitsdatei("input2.qeb").rfind(fs::temp_directory_path().string(), 0), 0u) << Arbeitsdatei("");
  // The summary names the project, not a working file.
  ScriptedInteraction ui;
  ui.AnswerAsk(kNein);
  f.Result->click();
  EXPECT_EQ(Resultat->EAktuelleDatei->text().toStdString(), ziel + "/haus2.txt");
}

// A project the engineer named "input2.qeb", opened and saved under another
// name, stays as it was, byte for byte.
TEST_F(Arbeitsdateien, AProjectNamedLikeAWorkingFileStaysIntact) {
  const std::string dir = FrischerOrdner("eigen_");
  NeuGespeichert("130", "20000", dir + "/input2.qeb");
  const std::string original = Lies(dir + "/input2.qeb");
  OeffnenUndRechnen(dir + "/input2.qeb");
  const auto meldungen = Speichern(dir + "/kopie.txt");
  ASSERT_EQ(meldungen.size(), 1u) << ::testing::PrintToString(meldungen);
  EXPECT_EQ(Lies(dir + "/input2.qeb"), original);
  EXPECT_EQ(Namen(Inhalt(dir)), (std::vector<std::string>{"input2.qeb", "kopie.txt"}));
}

// A new project no file holds: the summary names no working file.
TEST_F(Arbeitsdateien, TheSummaryOfANewProjectNamesNoWorkingFile) {
  Projektdateiname.clear();
  Tippe(f.ESondenlaenge, "120");
  ScriptedInteraction ui;
  for (int i = 0; i < 10; ++i) ui.AnswerAsk(kNein);
  f.Button14->click();
  f.Result->click();
  EXPECT_EQ(Resultat->EAktuelleDatei->text(), QString());
}

// A table of the engineer's named "test.swqeb" in the working folder is
// neither overwritten nor deleted when another table is imported.
TEST_F(Arbeitsdateien, AnImportLeavesAFileNamedLikeTheOldScratchCopy) {
  const std::string eigene = (fs::current_path() / "test.swqeb").string();
  const std::string inhalt = "meine Notizen\r\n";
  std::ofstream(eigene, std::ios::binary) << inhalt;
  const std::string dir = FrischerOrdner("tabelle_");
  std::ofstream(dir + "/schichten.dat", std::ios::binary)
      << "\"Nr\";\"Name\";\"Dicke\";\"T\";\"Lambda\";\"cp\";\"rho\"\r\n"
         "\"1\";\"Kies\";30;10;1.0;900;2000\r\n\"2\";\"Fels\";70;12;3.0;800;2600\r\n";
  Tippe(f.ESondenlaenge, "100");
  Tippe(f.EDimAxi, "2");
  ScriptedInteraction ui;
  ui.AnswerFile(dir + "/schichten.dat");
  f.Button6->click();
  EXPECT_TRUE(ui.Texts("message").empty()) << ui.Texts("message")[0];
  EXPECT_NEAR(lambdaErde[1], 1.8, 1e-9);
  ASSERT_TRUE(fs::exists(eigene));
  EXPECT_EQ(Lies(eigene), inhalt);
  EXPECT_EQ(Namen(Inhalt(dir)), std::vector<std::string>{"schichten.dat"});
  fs::remove(eigene);
  swqebinput = false;
}

// The second program of the two below: opens the project it is given and
// saves it five times. Runs only when the first starts it.
TEST_F(Arbeitsdateien, ZweitesProgramm) {
  const QByteArray projekt = qgetenv("QEB_TEST_ZWEITES_PROJEKT");
  if (projekt.isEmpty()) GTEST_SKIP() << "started by TwoProgramsInOneFolderEachSaveTheirOwnProject";
  const std::string ziel = qgetenv("QEB_TEST_ZWEITES_ZIEL").toStdString();
  std::ofstream(ziel + ".ordner") << Arbeitsdatei("");
  OeffnenUndRechnen(projekt.toStdString());
  for (int k = 1; k <= 5; ++k) {
    const auto meldungen = Speichern(ziel + std::to_string(k) + ".txt");
    ASSERT_EQ(meldungen.size(), 1u) << ::testing::PrintToString(meldungen);
    EXPECT_NE(meldungen[0].find("gespeichert"), std::string::npos) << "save " << k << ": " << meldungen[0];
  }
}

// Two programs with two projects of one folder, saving at the same time:
// every save of each is its own project, as one program alone saves it.
TEST_F(Arbeitsdateien, TwoProgramsInOneFolderEachSaveTheirOwnProject) {
  const std::string dir = FrischerOrdner("geteilt_");
  NeuGespeichert("120", "18000", dir + "/a.txt");
  {
    ScriptedInteraction ui;
    ui.AnswerAsk(kJa);    // delete all?
    ui.AnswerAsk(kNein);  // save?
    f.Neu->trigger();
  }
  NeuGespeichert("160", "30000", dir + "/b.txt");
  // Each saved by this program alone, as the reference.
  OeffnenUndRechnen(dir + "/a.txt");
  ASSERT_EQ(Speichern(dir + "/a_ref.txt").size(), 1u);
  OeffnenUndRechnen(dir + "/b.txt");
  ASSERT_EQ(Speichern(dir + "/b_ref.txt").size(), 1u);
  ASSERT_GT(Unterschiede(dir + "/a_ref.txt", dir + "/b_ref.txt"), 100);

  QProcess zwei[2];
  const char* namen[2] = {"a", "b"};
  for (int i = 0; i < 2; ++i) {
    QProcessEnvironment env = KindUmgebung();
    env.insert(QStringLiteral("QEB_TEST_ZWEITES_PROJEKT"), QString::fromStdString(dir + "/" + namen[i] + ".txt"));
    env.insert(QStringLiteral("QEB_TEST_ZWEITES_ZIEL"), QString::fromStdString(dir + "/" + namen[i] + "_"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    zwei[i].setProcessEnvironment(env);
    zwei[i].setWorkingDirectory(QString::fromStdString(fs::current_path().string()));
    zwei[i].setProcessChannelMode(QProcess::MergedChannels);
    zwei[i].start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=Arbeitsdateien.ZweitesProgramm")});
  }
  std::string ordner[2];
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(zwei[i].waitForFinished(-1));
    EXPECT_EQ(zwei[i].exitCode(), 0) << zwei[i].readAll().toStdString();
    ordner[i] = Lies(dir + "/" + namen[i] + "_.ordner");
    fs::remove(dir + "/" + namen[i] + "_.ordner");
  }
  // Each program had a folder of its own, and it went with the program.
  EXPECT_NE(ordner[0], ordner[1]);
  EXPECT_NE(ordner[0], Arbeitsdatei(""));
  for (const std::string& o : ordner) {
    EXPECT_FALSE(o.empty());
    EXPECT_FALSE(fs::exists(o)) << o;
  }
  for (int k = 1; k <= 5; ++k) {
    const std::string a = dir + "/a_" + std::to_string(k) + ".txt", b = dir + "/b_" + std::to_string(k) + ".txt";
    EXPECT_EQ(Unterschiede(a, dir + "/a_ref.txt"), 0) << a;
    EXPECT_EQ(Unterschiede(b, dir + "/b_ref.txt"), 0) << b;
  }
  // The folder holds the projects and nothing else.
  EXPECT_EQ(Namen(Inhalt(dir)),
            (std::vector<std::string>{"a.txt", "a_1.txt", "a_2.txt", "a_3.txt", "a_4.txt", "a_5.txt", "a_ref.txt",
                                      "b.txt", "b_1.txt", "b_2.txt", "b_3.txt", "b_4.txt", "b_5.txt", "b_ref.txt"}));
}

}  // namespace
}  // namespace qeb
