// The input window's side of the thermal response test: the import command,
// the evaluation of a measurement file into the ground conductivity and the
// borehole resistance, and the project set up to simulate the test.
#include <QAction>
#include <QMetaObject>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>

#include "calc/QEBMOD.h"
#include "calc/QEBMOD_data.h"
#include "calc/QEBMOD_file.h"
#include "calc/TextIO.h"
#include "input/QEBInput.h"
#include "input/QEBInput_project.h"
#include "input/QEBInput_trt.h"
#include "input/QEBInput_trt_fit.h"
#include "platform/Platform.h"

namespace qeb {

namespace {

constexpr const char* kFalschesFormat = "Falsches Dateiformat / Wrong Format";
constexpr double kPi8 = 3.14159265;

void SetShown(std::initializer_list<QWidget*> ws, bool shown) {
  for (QWidget* w : ws) w->setVisible(shown);
}

void Aufrufen(QObject* o, const char* slot) {
  const QByteArray sig = QByteArray(slot) + "()";
  if (o->metaObject()->indexOfMethod(sig.constData()) >= 0) QMetaObject::invokeMethod(o, slot, Qt::DirectConnection);
}

// The last evaluation succeeded (a failed one leaves the project as it was).
bool gAuswertungOk = false;
// The menu item asks for another file after one was evaluated.
bool gNeueDatei = false;

}  // namespace

bool TForm1::TRTDateiAuswerten(const std::string& datei) {
  gAuswertungOk = false;
  TRTTitelDatei = datei;
  EingabenUebernehmen();
  // 3. A start or end typed by hand must be a date-time.
  if ((!ETRTStart1->text().isEmpty() && !DatumZeitLesen(ETRTStart->text().toStdString())) ||
      (!ETRTEnd1->text().isEmpty() && !DatumZeitLesen(ETRTEnd->text().toStdString()))) {
    Message("Falsches Datumsformat / Wrong Format  / Try: 28/2/2011 16:28");
    return false;
  }
  TRTMessreihe m;
  std::string grund;
  const double laengeAlt = Sondenlaenge;
  if (Sondenlaenge == 20.0) Sondenlaenge = 250.0;
  TRTAuswertung x;
  if (!TRTDateiLesen(datei, m, grund) || !TRTAuswerten(m, x, grund)) {
    Sondenlaenge = laengeAlt;
    Message(std::string(kFalschesFormat) + "\n" + grund);
    return false;
  }
  const TRTFenster& b = x.best;
  {
    std::string text;
    for (const std::string& h : TRTHinweise(x)) text += (text.empty() ? "" : "\n") + h;
    if (!text.empty()) Message(text);
  }

  // 1. The series.
  std::fill(std::begin(TRTTemp), std::end(TRTTemp), 0.0);
  std::fill(std::begin(TRTZeit), std::end(TRTZeit), 0.0);
  std::fill(std::begin(TRTDeltaT), std::end(TRTDeltaT), 0.0);
  std::fill(std::begin(TRTLeistung), std::end(TRTLeistung), 0.0);
  std::fill(std::begin(TRTLnZeit), std::end(TRTLnZeit), 0.0);
  for (int i = 0; i <= x.anzahl; ++i) {
    TRTZeit[i] = x.zeit[i];
    TRTLnZeit[i] = i == 0 ? 0.0 : x.lnzeit[i];
    TRTTemp[i] = x.temp[i];
    TRTDeltaT[i] = x.spreizung[i];
    TRTLeistung[i] = x.leistung[i];
  }
  for (int h = 0; h <= kTRTMaxRecords; ++h) TRTStundenTemp[h] = x.stunden[h];

  // 2.
  ESondenlaenge->setText(FixedText(Sondenlaenge, 1));
  EingabenUebernehmen();
  SetShown({ETRT, ETRT4, LTRT4, ETRT_Auto, Label420, ETRT_Methode, ETRTStart, ETRTEnd, LStart, LEnd, LTRT, ELambdaTRT,
            Label276, Label277, ELaenge, Label280, Label279, EMitteltem, Label285, ERbTRT, Label281, Label284, EHell,
            LHell, Label404, Label405, Label406},
           true);
  ELaenge->setText(FixedText(Sondenlaenge, 1));
  SetShown({Label143, DauerSprungantwort}, false);

  // 4.-7.
  ETRTStart->setText(QString::fromStdString(DatumZeitText(TRTZeit[0] + TRTZeit[x.heizBeginn] / 24.0)));
  ETRTEnd->setText(QString::fromStdString(DatumZeitText(TRTZeit[0] + TRTZeit[b.bis] / 24.0)));
  TRTHeizdauer = x.heizdauer;
  TRTHeizPunkte = b.bis - x.heizBeginn + 1;

  // 9.-10. The best pass.
  Eb->setText(FixedText(b.steigung, 3));
  Ea->setText(FixedText(b.achse, 3));
  Auslegungsentzug = b.leistung;
  EAuslegungsentzug->setText(FixedText(b.leistung, 3));
  EQSource->setText(FixedText(-b.leistung, 3));
  // Inlet and outlet in the other order of columns are the same test: the
  // fluid cools by the magnitude of the difference on its way through.
  DeltaVerdampfer = -std::fabs(b.spreizung);
  EDeltaVerdampfer->setText(FixedText(DeltaVerdampfer, 3));
  TRTLambda = b.lambda;
  TRTFitStart = b.von;
  TRTFitEnde = b.bis;
  TRTLnTMitte = std::log(3600.0) + b.lnMittel;
  TRTTMitte = b.tMittel;
  const double steigung = b.leistung * 1000.0 / (Sondenlaenge * kPi8 * 4.0 * b.lambda);
  TRTFitT1 = b.tMittel - (TRTLnTMitte - std::log(3600.0) - TRTLnZeit[b.von]) * steigung;
  TRTFitT2 = TRTFitT1 + (TRTLnZeit[b.bis] - TRTLnZeit[b.von]) * steigung;

  // 11.
  TRTLnTDatenEnde = std::log(3600.0) + TRTLnZeit[x.nutzEnde];
  TRTAnzahl = x.nutzEnde;
  ELambdaTRT->setText(FixedText(TRTLambda, 2));
  lambdaErd = TRTLambda;
  ELambdaErd->setText(FixedText(lambdaErd, 2));
  for (int mal = 0; mal < (TRTAuto ? 2 : 1); ++mal) {
    Ehomogen->setItemIndex(1);
    Ehomogen->setItemIndex(0);
  }
  SetTabVisible(TabSheet4, true);
  ShowTab(TabSheet4);
  TRTAusgewertet = true;

  // 12. The project simulates the test: the measured flow, not the design one.
  Fluidtyp = 1;
  ComboFluid->setCurrentIndex(1);
  ComboFluidChange();
  Sprungantwort = true;
  ESprungantwort->setItemIndex(0);
  // The step response's set-up takes the window over, and with it the design
  // power becomes the test's source term; the test's flow follows from the
  // power measured.
  const double entzug = Auslegungsentzug;
  Aufrufen(this, "ESprungantwortClick");
  Auslegungsentzug = entzug;
  EAuslegungsentzug->setText(FixedText(entzug, 3));
  const double massenstrom = -Auslegungsentzug * 1000.0 / cpSole / DeltaVerdampfer;
  Auslegungsmassenstrom = massenstrom;
  EAuslegungsmassenstrom->setText(FixedText(Auslegungsmassenstrom, 3));
  numrows = TRTOhneNachlauf ? 96 : 120;
  ShowInt(Enumrows, numrows);
  TempProfil = ETempProfil->itemIndex() == 0;
  Jahresmitteltemp += Bodenerwaermung;
  EMitteltem->setText(FixedText(Jahresmitteltemp, 2));
  EJahresmitteltemp->setText(FixedText(Jahresmitteltemp, 2));
  Bodenerwaermung = 0.0;
  EBodenerwaermung->setText(FixedText(0.0, 0));
  TGrad = R(ETgrad);
  Jahresmitteltemp = R(EJahresmitteltemp);
  Bodenerwaermung = R(EBodenerwaermung);
  if (TempProfil) {
    double summe = 0;
    for (int i = 1; i <= 10; ++i) summe += Starttemperatur[i] / 10.0;
    Jahresmitteltemp = summe;
    TGrad = 0.0;
    EMitteltem->setText(FixedText(Jahresmitteltemp, 2));
  }
  Label282->setVisible(!TempProfil);
  Label283->setVisible(TempProfil);
  EMitteltem->setReadOnly(TempProfil);
  QPalette pal = EMitteltem->palette();
  pal.setColor(QPalette::Base, TempProfil ? palette().color(QPalette::Button) : palette().color(QPalette::Base));
  EMitteltem->setPalette(pal);

  // 13.
  if (Hell) {
    EHellstroem->setItemIndex(1);
    Hellstroem = false;
    double ra = Ra, rb = Rb;
    if (TRTRbBestimmen(x, massenstrom, ra, rb, grund)) {
      Ra = ra;
      Rb = rb;
      Rc = 0.0;
      for (int i = 1; i <= 10; ++i) RaV[i] = RbV[i] = RcV[i] = 0.0;
      ERbTRT->setText(FixedText(Rb, 3));
      ERa->setText(FixedText(Ra, 3));
      ERb->setText(FixedText(Rb, 3));
      ERc->setText(FixedText(Rc, 3));
    } else {
      Message("Rb aus TRT nicht bestimmbar / Rb from TRT not determinable: " + grund);
    }
    SchichtdatenAnzeigen();
    Label282->setVisible(TGrad != 0.0);
    Label283->setVisible(TGrad == 0.0);
  } else {
    SchichtdatenAnzeigen();
  }
  gAuswertungOk = true;
  return true;
}


void TForm1::TRTClick() {
  const bool modusAlt = TRTModus;
  const bool ausgewertetAlt = TRTAusgewertet;
  // 1. A working copy in the current directory is evaluated again and again.
  if (gNeueDatei) {
    TRTAusgewertet = false;
  } else if (FileCanBeOpened("TRT.qeb")) {
    TRTDateiName = "TRT.qeb";
    TRTAusgewertet = true;
  }
  TRTModus = true;
  bool ok = false;
  if (TRTAusgewertet) {
    // 2. Re-evaluation of the file in force.
    ok = TRTDateiAuswerten(TRTDateiName);
  } else if (!gNeueDatei && !Projektdateiname.empty() && !TRTProjektTrt.empty() &&
             (FileCanBeOpened(TRTProjektTrt) || FileCanBeOpened(TRTProjektXls))) {
    // 3. The project's own measurement: the companion it has.
    const std::string begleiter = FileCanBeOpened(TRTProjektTrt) ? TRTProjektTrt : TRTProjektXls;
    ShowTab(Lastprofil2 ? Lastprofil : TabSheet5);
    ok = TRTDateiAuswerten(begleiter);
    if (ok) {
      TRTDateiName = begleiter;
      TRTKopieName = begleiter;
      TRTProjektDaten = true;
    }
  } else {
    // 4.
    const std::string datei = UI().OpenFileNameTitled(
        "Eingabe Messwerte TRT / Input TRT-Measurement",
        "TRT *.qeb (*.qeb);;TXT *.txt (*.txt);;CSV *.csv (*.csv);;XLS *.xls (*.xls)",
        Programmverzeichnis);
    if (datei.empty()) {
      Message(" Keine Daten eingelesen / No input ");
      // Choosing no second file leaves the test in force as it was.
      if (!gNeueDatei) TRTModus = false;
    } else {
      ShowTab(Lastprofil2 ? Lastprofil : TabSheet5);
      TRTGewaehlteDatei = datei;
      ok = TRTDateiAuswerten(datei);
      if (ok) {
        TRTDateiName = datei;
        if (!ArbeitsVerzeichnis.empty()) {
          std::error_code ec;
          std::filesystem::current_path(ArbeitsVerzeichnis, ec);
        }
        // The measurement travels with the project: a spreadsheet text as
        // ".xls", every other layout as ".trt"; without a project there is
        // nowhere to copy it.
        const std::string e = datei.size() >= 3 ? datei.substr(datei.size() - 3) : datei;
        const bool xls = e == "xls" || e == "XLS";
        const bool text = e == "TXT" || e == "txt" || e == "csv" || e == "CSV" || e == "trt" || e == "TRT";
        if (!Projektdateiname.empty() && (xls || text)) {
          const std::string ziel = ProjektBasis(Projektdateiname) + (xls ? ".xls" : ".trt");
          std::string fehler;
          if (BegleitdateiKopieren(datei, ziel, &fehler)) {
            TRTKopieName = ziel;
            TRTProjektDaten = true;
          } else {
            Message(fehler);
          }
        }
      }
    }
  }
  if (!ok && TRTModus) TRTModus = modusAlt;
  if (!ok && gNeueDatei) TRTAusgewertet = ausgewertetAlt;  // the test in force stays evaluated
  // 5.
  ETRT->setItemIndex(TRTModus ? 0 : 1);
  ETRT_Auto->setItemIndex(TRTAuto ? 0 : 1);
}

void TForm1::ETRTClick() {
  TRTModus = ETRT->itemIndex() == 0;
  qeb::TRT = TRTModus;
  MitteltemperaturZeigen(qeb::TRT);
}

void TForm1::ETRT4Click() { TRTOption = ETRT4->itemIndex() == 0; }
void TForm1::ETRT_AutoClick() { TRTAuto = ETRT_Auto->itemIndex() == 0; }

void TForm1::ELaengeChange() {
  // The length of the test's probe: a text that is no number, or a length
  // no probe has, is refused before it reaches the project.
  auto gelesen = [](const QLineEdit* e) {
    std::string t = e->text().toStdString();
    std::replace(t.begin(), t.end(), ',', '.');
    const auto v = ParseReal(t);
    return v && std::isfinite(*v) ? *v : std::nan("");
  };
  const double laenge = gelesen(ELaenge);
  if (!(laenge > 0.0) || !RangeViolation("Sondenlaenge", laenge).empty()) {
    Message(Label280->text().toStdString() + " [m]: \"" + ELaenge->text().toStdString() + "\" " +
            (std::isfinite(laenge) ? RangeReason("Sondenlaenge", laenge > 0.0 ? laenge : -1.0)
                                   : std::string("keine Zahl / not a number")));
    ELaenge->setText(FixedText(Sondenlaenge, 1));
    return;
  }
  const double methode = R(ETRT_Methode);
  if (!std::isfinite(methode)) return;
  // A new length or a new method gives a new evaluation of the same file.
  if (laenge == Sondenlaenge && methode == TRT_Methode) return;
  const double laengeAlt = Sondenlaenge, methodeAlt = TRT_Methode;
  Sondenlaenge = laenge;
  TRT_Methode = methode;
  ESondenlaenge->setText(FixedText(Sondenlaenge, 1));
  TRTClick();
  if (!gAuswertungOk) {
    // The evaluation failed: the project keeps the length and method it had.
    Sondenlaenge = laengeAlt;
    TRT_Methode = methodeAlt;
    ESondenlaenge->setText(FixedText(Sondenlaenge, 1));
    ELaenge->setText(FixedText(Sondenlaenge, 1));
    ETRT_Methode->setText(FixedText(TRT_Methode, 0));
  }
}

void TForm1::EMitteltemChange() {
  Jahresmitteltemp = R(EMitteltem);
  EJahresmitteltemp->setText(FixedText(Jahresmitteltemp, 1));
  Button14Click();
}

void ResponseTestBeenden(TForm1& f) {
  TRTModus = false;
  // Everything of the test belongs to the project it was evaluated in: the
  // file, the copy that travels with the project, and the figures.
  TRTAusgewertet = false;
  gAuswertungOk = false;
  TRTDateiName.clear();
  TRTTitelDatei.clear();
  TRTKopieName.clear();
  TRTProjektDaten = false;
  TRTAnzahl = 0;
  TRTHeizPunkte = 0;
  TRTFitStart = 0;
  TRTFitEnde = 0;
  TRTFitT1 = 0.0;
  TRTFitT2 = 0.0;
  TRTLambda = 0.0;
  TRTTMitte = 0.0;
  TRTLnTMitte = 0.0;
  TRTLnTDatenEnde = 0.0;
  f.ELambdaTRT->clear();
  // The option shows no test, so that a project read with one turns it on.
  qeb::TRT = false;
  {
    const QSignalBlocker still(f.ETRT);
    f.ETRT->setItemIndex(1);
  }
  bool ohneTest = false;
  f.MitteltemperaturZeigen(ohneTest);
  f.Eb->clear();
  f.Ea->clear();
}

void ConnectTRTHandlers(TForm1* f) {
  // A date and time fit in full.
  for (QLineEdit* e : {f->ETRTStart, f->ETRTEnd}) e->setMinimumWidth(e->fontMetrics().horizontalAdvance("28/12/2011 16:28") + 12);
  // The menu item stays reachable: once a test is evaluated, choosing it
  // again asks for the next test's file (a new length or method still
  // re-evaluates the file in force without a dialog).
  QObject::connect(f->TRT, &QAction::triggered, f, [f] {
    gNeueDatei = TRTAusgewertet;
    f->TRTClick();
    gNeueDatei = false;
  });
  QObject::connect(f->ETRT, &RadioGroup::click, f, &TForm1::ETRTClick);
  QObject::connect(f->ETRT4, &RadioGroup::click, f, &TForm1::ETRT4Click);
  QObject::connect(f->ETRT_Auto, &RadioGroup::click, f, &TForm1::ETRT_AutoClick);
  for (QLineEdit* e : {f->ELaenge, f->ETRT_Methode})
    QObject::connect(e, &QLineEdit::editingFinished, f, [f, e] {
      if (e->isModified()) f->ELaengeChange();
    });
  for (QLineEdit* e : {f->EMitteltem, f->EErdmitteltemp})
    QObject::connect(e, &QLineEdit::editingFinished, f, [f, e] {
      if (e->isModified()) f->EMitteltemChange();
    });
  QObject::connect(f->Button12, &QPushButton::clicked, f, &TForm1::TRTFileClick);
  ConnectImportHandlers(f);
}

}  // namespace qeb
