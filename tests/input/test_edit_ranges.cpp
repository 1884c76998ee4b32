// Every number an edit takes makes a project that the program runs, saves and
// opens again: each range-checked edit of the input window and of the plant
// dialogs, typed at both ends of its range and left with Tab, is either saved,
// reopened and saved again with the same lines, or refused when it is left.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "calc/QEBMOD_file.h"
#include "input/Fahrplan.h"
#include "input/WP1.h"
#include "platform/Platform.h"
#include "tests/support/project_lines.h"
#include "tests/support/scratch.h"
#include "tests/support/ui_project.h"
#include "widgets/Typing.h"

namespace qeb {
namespace {

struct Fenster {
  std::function<QWidget*()> w;
  std::function<void()> oeffnen, schliessen;
};

std::string Zusammen(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += x + " | ";
  return s;
}

// One end of one edit: what happened to it, empty when all went well.
std::string Fall(const Fenster& fw, const QString& name, double wert, const std::string& dir) {
  NeuesProjektOhneDatei("Bereiche", "Enden");
  // One simulated year keeps the sweep short, unless the years are swept.
  if (!name.startsWith(QLatin1String("ELastyear"))) TippeUndVerlasse(Form1->ELastyear, "1");
  ScriptedInteraction ui;
  for (int i = 0; i < 60; ++i) ui.AnswerAsk(kNein);
  for (int i = 0; i < 4; ++i) ui.AnswerInput("Bereiche");
  fw.oeffnen();
  auto* e = fw.w()->findChild<QLineEdit*>(name);
  const QString vorher = e->text(), text = QString::fromStdString(FormatRangeNumber(wert));
  const size_t schon = ui.Texts("message").size();
  TippeUndVerlasse(e, text.toUtf8().constData());
  const auto gezeigt = ui.Texts("message");
  if (gezeigt.size() > schon) {
    // Refused at leave: one message, the last good value shown again.
    if (gezeigt.size() != schon + 1 || e->text() != vorher) return "refused badly: " + Zusammen(gezeigt);
    fw.schliessen();
    return {};
  }
  fw.schliessen();
  const std::string a = dir + "/a.txt", b = dir + "/b.txt";
  ui.AnswerFile(a);
  if (!Form1->ToolButtonSpeichernClick()) return "not saved: " + Zusammen(ui.Texts("message"));
  NeuesProjektInDenFenstern();
  const size_t vorOeffnen = ui.Texts("message").size();
  ui.AnswerFile(a);
  Form1->Oeffnen1->trigger();
  if (ui.Texts("message").size() > vorOeffnen) return "not opened: " + ui.Texts("message").back();
  ui.AnswerFile(b);
  if (!Form1->ToolButtonSpeichernClick()) return "not saved again: " + Zusammen(ui.Texts("message"));
  const int n = Unterschiede(a, b);
  return n == 0 ? std::string() : std::to_string(n) + " lines differ";
}

// The windows swept, and in how many slices (each a test of its own, so
// that every one stays short).
const Fenster& FensterNr(int k) {
  static const Fenster fenster[] = {
      {[] { return static_cast<QWidget*>(Form1); }, [] {}, [] {}},
      {[] { return static_cast<QWidget*>(Form6); }, [] { Form6->show(); }, [] { Form6->Schliessen->click(); }},
      {[] { return static_cast<QWidget*>(system_2); }, [] { system_2->show(); }, [] { system_2->Button1->click(); }},
      {[] { return static_cast<QWidget*>(Form8); },
       [] {
         Form8->show();
         Form8->WPAnzeigen();
       },
       [] { Form8->Button1->click(); }},
      {[] { return static_cast<QWidget*>(Form7); }, [] { Form7->show(); }, [] { Form7->Button1->click(); }},
  };
  return fenster[k];
}

constexpr int kTeile = 8;  // the input window's slices

class EditRanges : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EditRanges, EveryRangeEndIsSavedAndOpensAgainOrRefusedWhenLeft) {
  const auto [nr, teil] = GetParam();
  const std::string dir = FrischerOrdner("bereiche_");
  NeuesProjektInDenFenstern();
  Form1->Deutsch1->trigger();
  const Fenster& fw = FensterNr(nr);
  std::vector<std::pair<QString, std::pair<double, double>>> edits;
  int i = 0;
  for (QLineEdit* e : fw.w()->findChildren<QLineEdit*>()) {
    double lo = 0, hi = 0;
    // What the user sees of a new project and can type into.
    if (!e->isReadOnly() && !e->isHidden() && EditBereich(e, lo, hi) && (teil < 0 || i++ % kTeile == teil))
      edits.push_back({e->objectName(), {lo, hi}});
  }
  std::vector<std::string> fehler;
  for (const auto& [name, bereich] : edits)
    for (double wert : {bereich.first, bereich.second}) {
      const std::string was = Fall(fw, name, wert, dir);
      if (!was.empty()) fehler.push_back(name.toStdString() + " = " + FormatRangeNumber(wert) + ": " + was);
    }
  EXPECT_FALSE(edits.empty());
  EXPECT_TRUE(fehler.empty()) << Zusammen(fehler);
}

// The input window in eight slices, each dialog in one.
INSTANTIATE_TEST_SUITE_P(Windows, EditRanges,
                         ::testing::Values(std::pair{0, 0}, std::pair{0, 1}, std::pair{0, 2}, std::pair{0, 3},
                                           std::pair{0, 4}, std::pair{0, 5}, std::pair{0, 6}, std::pair{0, 7},
                                           std::pair{1, -1}, std::pair{2, -1}, std::pair{3, -1}, std::pair{4, -1}));

}  // namespace
}  // namespace qeb
