// A response-test project on the engineer's roads through the windows: saved
// under a name, replaced by "Neu" and opened again, each question answered
// No; what each road showed beyond its own dialogs.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "input/QEBInput.h"
#include "platform/Platform.h"

namespace qeb {

// The value of a project-file line, found by its key.
inline std::string WertMitSchluessel(const std::string& datei, const std::string& key) {
  std::ifstream in(datei, std::ios::binary);
  std::string z;
  while (std::getline(in, z)) {
    if (!z.empty() && z.back() == '\r') z.pop_back();
    if (z.size() > key.size() && z.compare(z.size() - key.size() - 1, std::string::npos, "\t" + key) == 0)
      return z.substr(0, z.find('\t'));
  }
  return "<" + key + " not in " + datei + ">";
}

// Every question and message shown but the save's own name, description
// and file, and those that name one of `erlaubt`.
inline std::vector<std::string> Gefragt(const ScriptedInteraction& ui, const std::vector<std::string>& erlaubt = {}) {
  std::vector<std::string> r;
  for (const auto& s : ui.Shown_()) {
    bool ok = s.kind == "input" || s.kind == "save";
    for (const auto& e : erlaubt) ok = ok || s.text.find(e) != std::string::npos;
    if (!ok) r.push_back(s.kind + ": " + s.text);
  }
  return r;
}

// "Speichern" under `projekt`, a new project named when asked; returns what
// it showed but its own dialogs and the message that it saved.
inline std::vector<std::string> TestProjektSpeichern(const std::string& projekt) {
  ScriptedInteraction ui;
  ui.AnswerInput("Bohrung Test");
  ui.AnswerInput("Variante A");
  ui.AnswerFile(projekt);
  for (int i = 0; i < 10; ++i) ui.AnswerAsk(kNein);
  Form1->ToolButtonSpeichern->click();
  return Gefragt(ui, {"gespeichert"});
}

// "Neu" (everything cleared), then "Öffnen" of `projekt`; returns what the
// opening showed but its one file dialog and the questions whether to save.
inline std::vector<std::string> TestProjektNeuGeoeffnet(const std::string& projekt) {
  {
    ScriptedInteraction ui;
    ui.AnswerAsk(kJa);  // "Alles löschen?"
    for (int i = 0; i < 3; ++i) ui.AnswerAsk(kNein);
    Form1->Neu->trigger();
  }
  ScriptedInteraction ui;
  for (int i = 0; i < 3; ++i) ui.AnswerAsk(kNein);
  ui.AnswerFile(projekt);
  Form1->ToolButtonOeffnen->click();
  std::vector<std::string> r;
  bool dialog = false;
  for (const auto& s : ui.Shown_()) {
    if (s.kind == "ask" || (s.kind == "open" && !dialog)) {
      dialog = dialog || s.kind == "open";
      continue;
    }
    r.push_back(s.kind + ": " + s.text);
  }
  return r;
}

}  // namespace qeb
