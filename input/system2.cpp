/*
 * Runs the second system definition dialog, the one whose schematic includes the heat pump and its
 * evaporator pump. Fuellen writes the shared state into the controls, either entirely or keeping
 * what the user has typed, and ReadSystemForm takes the controls back into the shared state.
 * BerechnenClick first reads the dialog, then derives the evaporator and probe flows, runs the
 * main window's calculation and then the plant year in Form4. Button6Click uses a one-year run to
 * prepare the main window for the heat pump's load profile.
 */
#include "input/system2.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPushButton>
#include <QShowEvent>

#include "calc/Erdsonden.h"
#include "input/Cooling.h"
#include "input/Fahrplan.h"
#include "input/SystemForms.h"
#include "input/WP1.h"
#include "platform/Platform.h"
#include "results/Grafik.h"
#include "shell/QEB.h"
#include "widgets/Typing.h"
#include "widgets/TableData.h"

namespace qeb {

Tsystem_2* system_2 = nullptr;

#define QEB_WINDOW Tsystem_2
#define QEB_TABLE_FILE "input/system2_controls.inc"
#include "widgets/WindowTables.inc"

Tsystem_2::Tsystem_2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("system_2"));
  setWindowTitle(QStringLiteral("Systemdefinition 2"));
  setProperty("titleTags", QVariantList{836});
  BuildFromTables(this, Tables(), nullptr, nullptr);
#include "widgets/WindowBinding.inc"
  // What the user typed counts before any command of the dialog runs.
  BefehleFertigstellenZuerst(this, true);
  for (QLineEdit* e : {Em1, Em2, Em3, Em4, Em5}) EditFaktor(e, 3600.0);
  Schema = new Anlagenschema(true, this);
  SchemaEinfuegen(this, Schema);
  // fuellen_ is passed by reference, so radio clicks made while a fill is in progress are not
  // marked as the user's choices.
  MarkUserChoices(this, fuellen_);
  // A change to any of pumps 3 to 5, or to the sum itself, recomputes the probe flow sum.
  for (QLineEdit* e : {Em3, Em4, Em5, EmSonde})
    connect(e, &QLineEdit::textChanged, this, &Tsystem_2::EmSondeChange);
  connect(Button1, &QPushButton::clicked, this, &Tsystem_2::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Tsystem_2::Lueftungsfahrplan);
  connect(Button3, &QPushButton::clicked, this, [this] { BerechnenClick(); });
  connect(Button4, &QPushButton::clicked, this, &Tsystem_2::WetterdatenClick);
  connect(Button5, &QPushButton::clicked, this, &Tsystem_2::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &Tsystem_2::Button6Click);
}

void Tsystem_2::Fuellen(bool behalten) {
  fuellen_ = true;
  FillSystemEdits(this, behalten);
  // Em5 is handled outside FillSystemEdits and is shown in kg/h without decimals; for example, m5
  // = 0.5 kg/s shows as 1800.
  if (!(behalten && Em5->isModified())) {
    Em5->setText(FixedText(m5 * 3600.0, 0));
    Em5->setModified(false);
  }
  fuellen_ = false;
}

void Tsystem_2::FillSystemForm() { Fuellen(false); }
void Tsystem_2::oeffnesystem2() { Fuellen(true); }

void Tsystem_2::ReadSystemForm() {
  // ReadSystemForm overwrites Lasteinlesen on every read, taking it from the main window's second
  // input-file choice.
  if (Form1 != nullptr) Lasteinlesen = Form1->InputFileErzeugen2->itemIndex() == 1;
  ReadSystemEdits(this);
  m5 = Gehalten(Em5, m5, 3600.0);
  Em5->setModified(false);
  // Both dialogs hold the same state, so the first dialog is refilled with what was just read
  // here.
  if (Form6 != nullptr) Form6->FillSystemForm();
}

void Tsystem_2::EmSondeChange() {
  // The edits are in kg/h. For example, 1000 + 800 + 1800 gives 3600 kg/h, which outside a fill
  // becomes a design mass flow of 1 kg/s.
  const double s =
      ValReal(Em3->text(), Fehlercode) + ValReal(Em4->text(), Fehlercode) + ValReal(Em5->text(), Fehlercode);
  ShowProbeFlow(EmSonde, s, fuellen_);
}

void Tsystem_2::Vergroessern() {
  if (Standard96Dpi()) {
    // At 96 dpi the factor is 118/96 ≈ 1.23, so a window 400 pixels wide becomes 492.
    const double f = 118.0 / Screen().pixelsPerInch;
    resize(static_cast<int>(width() * f + 0.5), static_cast<int>(height() * f + 0.5));
  }
  FillSystemForm();
}

void Tsystem_2::showEvent(QShowEvent* e) {
  // Only a show made by the program refills the dialog, and the refill keeps typed entries.
  if (!e->spontaneous()) oeffnesystem2();
  QWidget::showEvent(e);
}

void Tsystem_2::changeEvent(QEvent* e) {
  // Regaining activation brings in changes made in other windows without losing what was typed
  // here.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) oeffnesystem2();
  QWidget::changeEvent(e);
}

void Tsystem_2::Uebernehmen() {
  ReadSystemForm();
  if (Form1 != nullptr) Form1->EingabenUebernehmen();
}

void Tsystem_2::Button1Click() {
  Uebernehmen();
  close();
}

void Tsystem_2::closeEvent(QCloseEvent* e) {
  // Only "Schliessen" takes what was typed here: a dialog closed by its title
  // bar, or by the program, changes nothing and forgets what was typed.
  if (e->spontaneous()) FillSystemForm();
  QWidget::closeEvent(e);
}

void Tsystem_2::Lueftungsfahrplan() {
  ReadSystemForm();
  if (Form7 != nullptr) Form7->show();
}

void Tsystem_2::WetterdatenClick() {
  ReadSystemForm();
  RufeWennVorhanden(Form1, "WetterdatenMeteonorm1Click");
}

void Tsystem_2::Button5Click() {
  ReadSystemForm();
  if (Form8 == nullptr) return;
  Form8->show();
  Form8->WPAnzeigen();
}

bool Tsystem_2::BerechnenClick() {
  if (Form1 == nullptr || Form4 == nullptr) return false;
  bool ok = false;
  try {
    // 1.-2.
    ReadSystemForm();
    // This is kept for step 9, because each ReadSystemForm call below resets it from the main
    // window.
    const bool lasteinlesen = Lasteinlesen;
    LastYear = ValInt(Form1->ELastyear2->text(), Fehlercode);
    const int jahre = LastYear;
    // 3.-4. The evaporator pump carries the design extraction; the probes
    // get pumps 3 to 5.
    m5 = Verdampferdurchsatz();
    // Anything typed into Em5 is replaced here. For example, a design extraction of 10 kW with
    // cpSole 3800 and a difference of 3 K gives 0.877 kg/s, shown as 3158 kg/h.
    Em5->setText(FixedText(m5 * 3600.0, 0));
    const double em3 = ValReal(Em3->text(), Fehlercode);
    const double em4 = ValReal(Em4->text(), Fehlercode);
    const double s = em3 + em4 + m5 * 3600.0;
    EmSonde->setText(FixedText(s, 0));
    Auslegungsmassenstrom = s / 3600.0;
    Form1->EAuslegungsmassenstrom->setText(FixedText(Auslegungsmassenstrom, 3));
    m3 = em3 / 3600.0;
    m4 = em4 / 3600.0;
    // 5. The window's own calculation, with output file and sizing.
    const bool system = Systemsimulation;
    ok = Form1->Rechnen();
    Systemsimulation = system;
    // 6.
    show();
    // Setting the radio as well makes the following ReadSystemForm read plant simulation as on,
    // which also switches Leistung and Leistungsinput off.
    Systemsimulation = true;
    ESystem->setItemIndex(0);
    ReadSystemForm();
    LastYear = jahre;
    // 7.
    Form4->show();
    Form1->EingabenAnzeigen();
    Systemsimulation = true;
    Leistung = false;
    Leistungsinput = false;
    // 8. The plant year with the graph: every hour runs the plant hour.
    ReadSystemForm();
    LastYear = jahre;
    // Start is evaluated first, so the plant year runs even when Rechnen failed.
    ok = Form4->Start() && ok;
    // 9.
    ReadSystemForm();
    Lasteinlesen = lasteinlesen;
    Form1->EingabenAnzeigen();
    System2Erstlauf = false;
  } catch (const CalcError& e) {
    Message(Win1252ToUtf8(e.what()));
    return false;
  }
  return ok;
}

void Tsystem_2::Button6Click() {
  if (Form1 == nullptr) return;
  // 1.
  const int jahre = LastYear;
  // The first calculation and the load profile setup run over a single year, and the user's year
  // count is restored in step 5.
  LastYear = 1;
  Form1->ELastyear->setText(QStringLiteral("1"));
  Form1->ELastyear2->setText(QStringLiteral("1"));
  // 2.-3.
  Button3->setVisible(true);
  // The full calculation runs only while System2Erstlauf is still set.
  if (System2Erstlauf) {
    BerechnenClick();
    System2Erstlauf = false;
  }
  // 4. The main window prepared for the heat pump's load profile.
  Form1->show();
  Form1->InputFileErzeugen->setItemIndex(0);
  Form1->InputFileErzeugen2->setItemIndex(0);
  Form1->Lastprofil1Click();
  Form1->Button10->show();
  Form1->Button11->show();
  Form1->Button16->show();
  Form1->Button1->hide();
  Form1->Button4->hide();
  // 5.
  LastYear = jahre;
  Form1->ELastyear->setText(IntText(LastYear));
  Form1->ELastyear2->setText(IntText(LastYear));
}

}  // namespace qeb
