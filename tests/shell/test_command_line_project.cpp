// The program started with a project that cannot be opened (missing, a
// folder) shows its start dialog and says what is wrong with the name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "platform/Platform.h"
#include "shell/QEB.h"
#include "shell/start.h"
#include "tests/support/scratch.h"

namespace fs = std::filesystem;

namespace qeb {
namespace {

TEST(KommandozeilenProjekt, ANameThatOpensNoFileIsToldAtStart) {
  CreateApplicationWindows();
  const std::string dir = FrischerOrdner("kommandozeile_");
  const struct {
    std::string name, grund;
  } faelle[] = {{dir + "/fehlt.txt", "Datei nicht gefunden / file not found: "},
                {dir, "Ordner, keine Datei / a folder, not a file: "}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    DestroyApplicationWindows();
    const std::vector<std::string> args{"QEB", fall.name};
    SetKommandozeile(&args);
    ScriptedInteraction ui;
    CreateApplicationWindows();
    SetKommandozeile(nullptr);
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_FALSE(Form1->isVisible());
    const auto texte = ui.Texts("message");
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0], fall.grund + fall.name);
  }
}

}  // namespace
}  // namespace qeb
