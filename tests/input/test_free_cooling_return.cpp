// The free-cooling return temperature typed on the design-load tab is the one
// the run takes, as typed on the load-profile tab.
#include <gtest/gtest.h>

#include <QAction>
#include <QRadioButton>

#include "calc/QEBMOD.h"
#include "input/QEBInput.h"
#include "platform/Platform.h"
#include "tests/support/ui_project.h"
#include "tests/support/ui_typing.h"

namespace qeb {
namespace {

TEST(FreeCoolingReturn, TypedOnTheDesignLoadTabItIsTheReturnTemperatureOfTheRun) {
  NeuesProjektInDenFenstern();
  TForm1& f = *Form1;
  ScriptedInteraction ui;
  f.Entzug1->trigger();
  ASSERT_FALSE(Lastprofil2);
  f.EFreecooling->button(0)->click();
  ASSERT_TRUE(Freecooling);
  ASSERT_TRUE(f.ETSink1->isVisibleTo(&f));
  const double tSink = TSink;
  TippeUndVerlasse(f.ETSink1, "13");
  // The calculation begins with the transfer of every input.
  f.EingabenUebernehmen();
  EXPECT_EQ(TSink3, 13.0);
  EXPECT_EQ(TSink, tSink);
  f.EingabenAnzeigen();
  EXPECT_EQ(f.ETSink1->text(), QStringLiteral("13.00"));
  EXPECT_EQ(f.ETSink3->text(), QStringLiteral("13.00"));
}

}  // namespace
}  // namespace qeb
