// One QApplication per test program, on the offscreen platform, with the
// program's windows created the way the program itself creates them.
// ctest runs the tests as parallel processes in one working directory, while
// the program writes fixed file names ("Ausgabe.qeb", "input2.qeb", ...):
// each process works in a directory of its own, removed when it ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <filesystem>
#include <string>
#include <system_error>

#include "calc/QEBMOD.h"
#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "shell/QEB.h"
#include "shell/Sprachen.h"

namespace {

// The tests run one after another in this process, as projects do in a
// session; each starts as the program does: no window on screen (the input
// window's first showing opens a chosen project), no project waiting to be
// opened, no command line of an earlier test, no edit being typed in, the
// language of the start.
class WieBeimStart : public ::testing::EmptyTestEventListener {
 public:
  void OnTestProgramStart(const ::testing::UnitTest&) override { sprache_ = qeb::Sprache; }
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->hide();
    // Nor an edit still being typed in: a hidden window keeps its focus
    // edit, whose typed text the next project's display would spare.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = qobject_cast<QLineEdit*>(w->focusWidget())) {
        e->setModified(false);
        e->clearFocus();
      }
    qeb::ProjektBeimZeigenOeffnen = false;
    qeb::SetKommandozeile(nullptr);
    // The windows are made in German, whatever letter stands before a
    // language is chosen.
    if (qeb::Sprache != sprache_ && qeb::Form1 != nullptr) qeb::SetLanguage(sprache_.empty() ? "D" : sprache_);
    qeb::Sprache = sprache_;
  }

 private:
  std::string sprache_;
};

}  // namespace

int main(int argc, char** argv) {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::current_path(ec);
  const std::filesystem::path own = parent / ("p" + std::to_string(::getpid()));
  std::filesystem::remove_all(own, ec);
  if (std::filesystem::create_directory(own, ec)) std::filesystem::current_path(own, ec);

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int rc = 0;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new WieBeimStart);
    rc = RUN_ALL_TESTS();
    qeb::DestroyApplicationWindows();
  }
  std::filesystem::current_path(parent, ec);
  // QEB_KEEP_TESTDIR keeps the pictures and files a run left, to look at them.
  if (qEnvironmentVariableIsEmpty("QEB_KEEP_TESTDIR")) std::filesystem::remove_all(own, ec);
  return rc;
}
