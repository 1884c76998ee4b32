// The windows' tests start from a new project as the program shows it: the
// windows created, the defaults with the built-in weather year, and every
// window showing them.
#pragma once

#include <QFont>
#include <QLayout>
#include <QSize>

#include "calc/QEBMOD.h"
#include "calc/QEBMOD_file.h"
#include "calc/QEBMOD_plant.h"
#include "calc/QEBMOD_run.h"
#include "input/Cooling.h"
#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "input/system2.h"
#include "platform/Arbeitsdateien.h"
#include "platform/Print.h"
#include "results/Grafik.h"
#include "shell/QEB.h"
#include "shell/start.h"
#include "tests/support/ui_typing.h"

namespace qeb {

inline void NeuesProjektInDenFenstern() {
  CreateApplicationWindows();
  // As the window's own roads do: nothing of the project an earlier test
  // left on screen stays.
  ProjektErsetzen();
  ResetToDefaults();
  // As the window names them at start: the run's files are the program's own.
  ArbeitsdateienNennen();
  StandardWetterjahrKopieren(Aussentemperatur, Luftfeuchte, Globalstrahlung);
  Form6->FillSystemForm();
  system_2->FillSystemForm();
  Form1->EingabenAnzeigen();
  // As "Neu" does: the tabs and the flow's edit follow the defaults' load
  // profile, not the one the replaced project showed them for.
  Form1->LastprofilSeitenZeigen();
  // A program just started has no project whose changes could be lost.
  ProjektStandVergessen();
}

// A new project as "Neu" of the start window makes it, shown there, with no
// key probe left by an earlier test.
inline void NeuesProjektVomStartfenster() {
  NeuesProjektInDenFenstern();
  SetEscapeProbe(nullptr);
  Form3->show();
  Form3->ButtonNeuClick();
}

// An office of 6 boreholes of 150 m in a row (B/H = 0.05: 7.5 m apart):
// 60,000 kWh of heating at 35 kW, 30,000 kWh of cooling at 25 kW (EER 3),
// 25 years; `cop`, where given, is typed as the heating COP.
inline void BueroMitSechsSonden(const char* cop = nullptr) {
  TForm1& f = *Form1;
  f.CWahlgfunction->setCurrentIndex(12);
  emit f.CWahlgfunction->activated(12);
  TippeUndVerlasse(f.EAnzahlSonden, "6");
  TippeUndVerlasse(f.ESondenlaenge, "150");
  TippeUndVerlasse(f.EJahresheizlast, "60000");
  TippeUndVerlasse(f.EHeizlastWW, "0");
  TippeUndVerlasse(f.EHeizleistung_Vollast, "35");
  TippeUndVerlasse(f.EHeizleistung_Teillast, "35");
  if (cop != nullptr) TippeUndVerlasse(f.ECOP_Heizlast, cop);
  TippeUndVerlasse(f.EJahresKuehllast, "30000");
  TippeUndVerlasse(f.EKuehlleistung, "25");
  TippeUndVerlasse(f.EEER_Kuehllast, "3");
  TippeUndVerlasse(f.ELastyear2, "25");
}

// A new project that no file names yet, calculated as the main run, with the
// name and description typed for it.
inline void NeuesProjektOhneDatei(const char* name, const char* beschreibung) {
  NeuesProjektInDenFenstern();
  Hauptlauf = true;
  Projektdateiname.clear();
  GespeichertUnter.clear();
  GeoeffneteDatei.clear();
  Form1->EProjektname->setText(QString::fromUtf8(name));
  Form1->EBeschreibung->setText(QString::fromUtf8(beschreibung));
}

// A new project for the printed report, in German, on a desktop without a
// printer. A new project keeps a recooler or solar part of an earlier one in
// this process: both off, so that the plant's lines do not print over the
// result block.
inline void NeuesProjektFuerDenBericht() {
  NeuesProjektInDenFenstern();
  mitRueckkuehler = false;
  solar = false;
  Form1->EingabenAnzeigen();
  SetPrinterOverride(0);
  Sprache = "D";
}

// "Zoom +" gives the input window another font and size and records the
// screen, for the rest of the session: a test that zooms gives them back as
// it found them, for the tests after it.
class ZoomZurueck {
 public:
  ZoomZurueck()
      : schrift_(Form1->font()),
        groesse_(Form1->size()),
        breite_(ScreenWidthAtStart),
        hoehe_(ScreenHeightAtStart),
        stufe_(WindowScaleLevel) {}
  ~ZoomZurueck() {
    ScreenWidthAtStart = breite_;
    ScreenHeightAtStart = hoehe_;
    WindowScaleLevel = stufe_;
    Form1->Zoom2->setVisible(true);
    Form1->setFont(schrift_);
    // The layout's minimum follows the font before the size is given back.
    if (QLayout* l = Form1->layout()) l->activate();
    Form1->resize(groesse_);
  }
  ZoomZurueck(const ZoomZurueck&) = delete;
  ZoomZurueck& operator=(const ZoomZurueck&) = delete;

 private:
  QFont schrift_;
  QSize groesse_;
  int breite_, hoehe_, stufe_;
};

// Five g-function values for a probe spacing of 5 m, typed into the input
// window outside the response-test mode.
inline void GFunktionEintragen() {
  TRTModus = false;
  const char* g[5] = {"4.820", "5.690", "6.290", "6.570", "6.600"};
  QLineEdit* e[5] = {Form1->Eg1, Form1->Eg2, Form1->Eg3, Form1->Eg4, Form1->Eg5};
  for (int k = 0; k < 5; ++k) e[k]->setText(QString::fromLatin1(g[k]));
  Form1->ESondenabstand->setText(QStringLiteral("5.00"));
  Form1->Eg_Sondenabstand->setText(QStringLiteral("5.00"));
}

}  // namespace qeb
