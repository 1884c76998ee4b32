// A response test project opened again in the same session shows its fit,
// however often it is opened.
#include <gtest/gtest.h>

#include <string>

#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "platform/Platform.h"
#include "tests/support/files.h"
#include "tests/support/scratch.h"
#include "tests/support/trt_records.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"

namespace qeb {
namespace {

TEST(TRTWieder, ATestProjectOpenedAgainShowsItsSlopeAndIntercept) {
  NeuesProjektInDenFenstern();
  TForm1& f = *Form1;
  // A project new to the session: saving asks for its name.
  Projektdateiname.clear();
  GespeichertUnter.clear();
  const std::string dir = FrischerOrdner("trtwieder_"), a = dir + "/a.txt";
  ScriptedInteraction ui;
  for (int i = 0; i < 40; ++i) ui.AnswerAsk(7);
  TippeUndVerlasse(f.ESondenlaenge, "100");
  Schreib(dir + "/test.csv", SynthetischerTest());
  ui.AnswerFile(dir + "/test.csv");
  f.TRT->trigger();
  ui.AnswerInput("Haus");
  ui.AnswerInput("Variante");
  ui.AnswerFile(a);
  ASSERT_TRUE(f.ToolButtonSpeichernClick());
  NeuesProjektInDenFenstern();
  // The logger's mean temperature rises 1.90986 K per ln(hour) from 11 °C.
  for (int mal = 1; mal <= 2; ++mal) {
    SCOPED_TRACE(mal);
    ui.AnswerFile(a);
    f.Oeffnen1->trigger();
    EXPECT_EQ(f.Eb->text().toStdString(), "1.910");
    EXPECT_EQ(f.Ea->text().toStdString(), "11.000");
  }
}

}  // namespace
}  // namespace qeb
