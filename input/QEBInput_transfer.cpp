// Controls to shared state: EingabenUebernehmen and the ground layers.
#include <QAction>
#include <cmath>

#include "calc/Erdsonden.h"
#include "calc/QEBMOD.h"
#include "calc/QEBMOD_road.h"
#include "input/Cooling.h"
#include "input/QEBInput.h"
#include "input/SystemForms.h"
#include "input/system2.h"
#include "results/Grafik.h"
#include "platform/Platform.h"
#include "widgets/Typing.h"

namespace qeb {

double TForm1::R(const QLineEdit* e) const { return EditReal(e, Fehlercode); }
double TForm1::R(const QLineEdit* e, double gehalten) const { return EditRealBehalten(e, gehalten, Fehlercode); }
int TForm1::I(const QLineEdit* e) const { return EditInt(e, Fehlercode); }

// Called once for each value LimitInternalResistance reports as lowered, so two lowered values
// give two warnings with kRaGrenzeText.
void TForm1::RaGrenzeMelden() { Warning(kRaGrenzeText); }

// Reads the ten ground-layer rows into one of two array sets, chosen by SchichtenGleichmaessig:
// uniform layers fill cpErde, rhoErde and lambdaErde and leave the layer depths as they are;
// otherwise the depths are read and the ...Schicht arrays are filled. lambdaErde_eff is read in
// both cases, and SpreadGroundLayers runs last, after every array is filled.
void TForm1::SchichtenUebernehmen() {
  // Each row is indexed 1..10 by the loops below, matching the count 10 passed to Reihe.
  const auto schicht = Reihe<QLineEdit>("ESchicht", 10);
  const auto cp = Reihe<QLineEdit>("ECperde", 10);
  const auto rho = Reihe<QLineEdit>("ErhoErde", 10);
  const auto lam = Reihe<QLineEdit>("ELambdaerde", 10);
  const auto eff = Reihe<QLineEdit>("ELambdaeff", 10);
  // A count read from a file or typed may lie outside the arrays: the layer
  // index never leaves 1..20.
  if (!SchichtenGleichmaessig)
    for (int i = 1; i <= 10; ++i) Schicht[i] = R(schicht[i]);
  for (int i = 1; i <= 10; ++i) lambdaErde_eff[i] = R(eff[i]);
  for (int i = 1; i <= 10; ++i) {
    if (SchichtenGleichmaessig) {
      cpErde[i] = R(cp[i]);
      rhoErde[i] = R(rho[i]);
      lambdaErde[i] = R(lam[i]);
    } else {
      cpErdeSchicht[i] = R(cp[i]);
      rhoErdeSchicht[i] = R(rho[i]);
      lambdaErdeSchicht[i] = R(lam[i]);
    }
  }
  // Kept as the inverse of SchichtenGleichmaessig before SpreadGroundLayers runs, also when this
  // method is called on its own and not from EingabenUebernehmen.
  ungleichmaessig = !SchichtenGleichmaessig;
  SpreadGroundLayers();
}

// Copies every input control of the window into the shared calculation state, step by step, and
// then derives the values that follow from them; the window itself is refreshed only at the end,
// and only when the resistance limit changed something.
void TForm1::EingabenUebernehmen() {
  // Cleared first, so that only a limit hit during this call refreshes the window at the end.
  raLimitPending_ = false;
  // 1. grid counts, fluid, fill and ground; the layers
  DimAxi = I(EDimAxi);
  DimRad = I(EDimRad);
  cpSole = R(ECpSole);
  rhoSole = R(ErhoSole);
  lambdaSole = R(ELambdaSole);
  nueSole = R(EnueSole);
  cpFill = R(EcpFill);
  rhoFill = R(ERhoFill);
  lambdaFill = R(ELambdaFill);
  cpErd = R(ECperd);
  rhoErd = R(ErhoErd);
  lambdaErd = R(ELambdaErd);
  // Read before SchichtenUebernehmen, which chooses its target arrays by this flag.
  SchichtenGleichmaessig = C(Egleichmaessig);
  ungleichmaessig = !SchichtenGleichmaessig;
  // The layers are spread over the length the user typed, not over the one of
  // the previous transfer (step 3 reads it again in its place).
  Sondenlaenge = R(ESondenlaenge);
  SchichtenUebernehmen();

  // 2. backfill rows
  const auto cpf = Reihe<QLineEdit>("ECpFill", 10);
  const auto rhof = Reihe<QLineEdit>("ErhoFill", 10);
  const auto lf = Reihe<QLineEdit>("ELambdaFill", 10);
  const auto ra = Reihe<QLineEdit>("ERa", 10);
  const auto rb = Reihe<QLineEdit>("ERb", 10);
  const auto rc = Reihe<QLineEdit>("ERc", 10);
  for (int i = 1; i <= 10; ++i) {
    cpFillV[i] = R(cpf[i]);
    rhoFillV[i] = R(rhof[i]);
    lambdaFillV[i] = R(lf[i]);
    // The run derives the resistances it is not given and saves them: shown
    // with three decimals, they count as they were until someone types.
    RaV[i] = R(ra[i], RaV[i]);
    RbV[i] = R(rb[i], RbV[i]);
    RcV[i] = R(rc[i], RcV[i]);
  }

  // 3. grid and probe
  RepRandbed = I(EReprandbed);
  Rechenradius = R(ERechenradius);
  Gitterfaktor = R(EGitterfaktor);
  AnzahlSonden = I(EAnzahlSonden);
  Sondenlaenge = R(ESondenlaenge);
  Sondendurchmesser = R(ESondendurchmesser);
  Bohrdurchmesser = R(EBohrdurchmesser);
  Dicke_Sondenrohr = R(EDicke_Sondenrohr);
  Dicke_Innenrohr = R(EDicke_Innenrohr);
  lambdaInnenrohr = R(ElambdaInnenrohr);
  lambdaRohr = R(ElambdaRohr);
  // The probe's own resistances use the held-value reader, like the row resistances of step 2.
  Ra = R(ERa, Ra);
  Rb = R(ERb, Rb);
  Rc = R(ERc, Rc);

  // 4./5. the resistance limit, the module's. The window is refreshed only
  // once every control has been read, so nothing the user typed further down
  // is lost.
  Rd = R(ERd);
  // LimitInternalResistance returns how many values it lowered. The Hellstroem control is set from
  // the state here because step 15 reads EHellstroem back into Hellstroem; without this, the
  // control's old choice would undo what the limit left.
  if (const int gesenkt = LimitInternalResistance(); gesenkt > 0) {
    for (int k = 0; k < gesenkt; ++k) RaGrenzeMelden();
    EHellstroem->setItemIndex(Hellstroem ? 0 : 1);
    raLimitPending_ = true;
  }

  // 6.
  Massenstrom = Auslegungsmassenstrom = R(EAuslegungsmassenstrom);
  TGrad = R(ETgrad);
  Jahresmitteltemp = R(EJahresmitteltemp);
  Bodenerwaermung = R(EBodenerwaermung);
  Einspeisung = R(EEinspeisung);
  Sicherheit1 = R(ESicherheit1);
  Sicherheit2 = R(ESicherheit2);
  Zeitschritt = I(EZeitschritt);
  writefile = C(EwriteFile);
  Sondengrafik = C(ESondengrafik);
  Frostbegrenzung = C(EFrostbegrenzung);
  Frostgrenze = R(EFrostgrenze);
  COP_Frostgrenze = R(ECOP_Frostgrenze);

  // 7. probe number for the graph
  if (!Sondengrafik) {
    SondeNr = 0;
    ESondeNr->setHidden(true);
    TSonde_Nr->setHidden(true);
    ESondeNr->setText(QStringLiteral("0"));
  }

  // 8.
  MonitorAxi = I(EMonitorAxi);
  MonitorRad = I(EMonitorRad);
  numrows = I(Enumrows);
  Leistung = C(ELeistung);
  stationaer = C(EStationaer);
  Genauigkeit = R(EGenauigkeit);
  StepWrite = I(EStepwrite);
  stepWrite_TEarth = I(EStepWrite_TEarth);
  Druckberechnung = C(EDruck);
  g1 = R(Eg1);
  g2 = R(Eg2);
  g3 = R(Eg3);
  g4 = R(Eg4);
  g5 = R(Eg5);
  gfunction = C(Egfunction);
  Sondenabstand = R(ESondenabstand);
  g_Sondenabstand = R(Eg_Sondenabstand);
  Starttemp = C(EStarttemp);
  LastYear = I(ELastyear);
  MessungJahre = I(ELastyear1);
  Allsteps = C(EAllsteps);
  const auto lz = Reihe<QLineEdit>("ELaufzeit", 12);
  for (int m = 1; m <= 12; ++m) Laufzeit[m] = I(lz[m]);
  QSpitzeFeb = R(EQSpitzeFeb);
  DauerLastSpitze = I(EDauerLastSpitze);
  KoaxialSonde = C(EKoaxialSonde);
  Durchschnittsentzug = C(EDurchschnitt);

  // 9. load input from file: the "Lastprofil" tab decides
  Lasteinlesen = InputFileErzeugen2->itemIndex() == 1;
  InputFileErzeugen->setItemIndex(Lasteinlesen ? 1 : 0);
  InputFileErzeugen2->setItemIndex(Lasteinlesen ? 1 : 0);

  // 10.
  Innenrohrdurchmesser = R(EInnenrohrdurchmesser);
  Auslegungsentzug = R(EAuslegungsentzug);
  Projekttitel1 = ToBytes(EBeschreibung->text());
  Projekttitel2 = ToBytes(EProjektname->text());
  Projekttitel3 = ToBytes(EErsteller->text());
  Projekttitel4 = ToBytes(EAnmerkungen->text());

  // 11. system definition from the dialog that matches the plant
  auto readSystem = [&](auto* f, bool second) {
    TaMax = Gehalten(f->ETaMax, TaMax);
    TaMin = Gehalten(f->ETaMin, TaMin);
    TKondens = Gehalten(f->ETKondens, TKondens);
    TZulSoll = Gehalten(f->ETZulSoll, TZulSoll);
    DTVenti = Gehalten(f->EDTVenti, DTVenti);
    EtaWRG = Gehalten(f->EEtaWRG, EtaWRG);
    Kaeltemaschine = Gehalten(f->EKaeltemaschine, Kaeltemaschine);
    Ak1 = Gehalten(f->EAK1, Ak1);
    Ak2 = Gehalten(f->EAK2, Ak2);
    Ak3 = Gehalten(f->EAK3, Ak3);
    zz1 = Gehalten(f->Ezz1, zz1);
    zz2 = Gehalten(f->Ezz2, zz2);
    zz3 = Gehalten(f->Ezz3, zz3);
    // The dialogs take pump flows in kg/h; the state holds kg/s. A value a
    // dialog shows rounded stays as held.
    m1 = Gehalten(f->Em1, m1, 3600.0);
    m2 = Gehalten(f->Em2, m2, 3600.0);
    m3 = Gehalten(f->Em3, m3, 3600.0);
    m4 = Gehalten(f->Em4, m4, 3600.0);
    mZul = Gehalten(f->EmZul, mZul);
    mZul2 = Gehalten(f->EmZul2, mZul2);
    TRL20 = Gehalten(f->ETRL20, TRL20);
    TRL30 = Gehalten(f->ETRL30, TRL30);
    AussentempRampe();
    Systemsimulation = C(f->ESystem);
    // A system simulation switches Leistung off again, overriding the value read from ELeistung in
    // step 8.
    if (Systemsimulation) {
      Leistung = false;
      Leistungsinput = false;
      if (!second) SparsamZeichnen = false;
      LastbegrenzungUebernehmen(f->ELastbegrenzung->itemIndex());
    }
  };
  // DirektkuehlungWP selects the dialog. The evaporator difference controls are hidden or shown
  // only on the Form6 path, and m5 is read only from system_2.
  if (!DirektkuehlungWP) {
    readSystem(Form6, false);
    EDeltaVerdampfer->setHidden(Systemsimulation);
    TDeltaVerdampfer->setHidden(Systemsimulation);
  } else {
    readSystem(system_2, true);
    m5 = Gehalten(system_2->Em5, m5, 3600.0);
  }

  // 12.
  AnfahrfileSchreiben = C(EAnfahrfileSchreiben);
  Sprungantwort = C(ESprungantwort);
  QSource = R(EQSource);

  // 13. the source temperature comes from the "Lastprofil" tab
  TSink = R(ETSink2);
  TSink3 = R(ETSink3);
  // TSinkKopie keeps TSink as read here.
  TSinkKopie = TSink;

  // 14. shank spacing
  Bu = R(EBu);

  // 15.
  Hellstroem = C(EHellstroem);
  Stundensprung = C(DauerSprungantwort);
  FillVariabel = EFillVariabel->itemIndex() == 1;
  homogen = C(Ehomogen);
  Freecooling = C(EFreecooling2);
  const auto ea = Reihe<QComboBox>("CErdauswahl", 10);
  for (int i = 1; i <= 10; ++i) Erdauswahli[i] = ea[i]->currentIndex();
  DeltaVerdampfer = R(EDeltaVerdampfer);
  TEarth = C(ETEarth);
  Rueckkuehlung = C(ERueckkuehlung);
  COPRueckkuehlung = R(ECOPRueckkuehlung);
  MinDeckungFreecooling = R(EMinDeckungFreecooling);
  NenndruckVerdampfer = R(ENenndruckVerdampfer);
  NenndurchsatzVerdampfer = R(ENenndurchsatzVerdampfer);
  NenndruckVerteiler = R(ENenndruckVerteiler);
  NenndurchsatzVerteiler = R(ENenndurchsatzVerteiler);
  NenndruckMessung = R(ENenndruckMessung);
  NenndurchsatzMessung = R(ENenndurchsatzMessung);
  DurchmesserAnschluss = R(EDurchmesserAnschluss);
  LaengeAnschluss = R(ELaengeAnschluss);
  NenndruckVentil = R(ENenndruckVentil);
  NenndurchsatzVentil = R(ENenndurchsatzVentil);
  AnzahlBogen90 = I(EAnzahlBogen90);
  AnzahlParallel = I(EAnzahlParallel);
  Sondenverlaengerung = R(ESondenverlaengerung);
  const auto hl = Reihe<QLineEdit>("EHeizlast", 12);
  const auto kl = Reihe<QLineEdit>("EKuehllast", 12);
  const auto fc = Reihe<QLineEdit>("EFreecool", 12);
  for (int m = 1; m <= 12; ++m) {
    Heizlast[m] = R(hl[m]);
    Kuehllast[m] = R(kl[m]);
    Freecool[m] = R(fc[m]);
  }
  COP_Volllast = R(ECOP_Volllast);
  COP_Heizlast = R(ECOP_Heizlast);
  COP_WW = R(ECOP_WW);
  {
    // An EER of 0 would let the cooling loads' heat vanish: the held one stays.
    const double eer = R(EEER_Kuehllast);
    if (eer != 0.0) EER_Kuehllast = eer;
  }
  Jahresheizlast = R(EJahresheizlast);
  Jahreskuehllast = R(EJahresKuehllast);
  HeizlastWW = R(EHeizlastWW);
  Heizbandlast = R(EHeizbandlast);
  Kuehlbandlast = R(EKuehlbandlast);
  Heizleistung_Vollast = R(EHeizleistung_Vollast);
  Heizleistung_Teillast = R(EHeizleistung_Teillast);
  Heizleistung_WW = R(EHeizleistung_WW);
  Kuehlleistung = R(EKuehlleistung);
  TageVollast = I(ETageVollast);

  // 16.
  SondeNr = I(ESondeNr);

  // 17.
  Lastprofil2 = C(Lastprofil2erzeugen);
  if (Lastprofil2) Wrmepumpe1->setVisible(false);
  alpha_pro_Schritt = C(Ealpha_pro_Schritt);

  // 18. characteristic time of the ground, H²/(9a) in years; without a
  // conductivity there is none, and the value stays as it was
  if (lambdaErd > 0.0) tsJahre = Sondenlaenge * Sondenlaenge / 9.0 / lambdaErd * cpErd * rhoErd / 3600.0 / 8760.0;

  // 19.
  Laenge_berechnen = C(ELaenge_berechnen);
  MinSondentemp = R(EMinSondentemp);
  Laenge_im_Feld = C(ELaenge_im_Feld);
  TempProfil = C(ETempProfil);

  // 20. groundwater
  Grundwasser = C(EGrundwasser);
  const auto tp = Reihe<QLineEdit>("ETProfil", 10);
  const auto zp = Reihe<QLineEdit>("zTProfil", 10);
  for (int i = 1; i <= 10; ++i) {
    TProfil[i] = R(tp[i]);
    zTProfil[i] = R(zp[i]);
  }
  Niveau = R(ENiveau);
  Isohypse1 = R(EIsohypse1);
  Isohypse2 = R(EIsohypse2);
  Porositaet1 = R(EPorositaet1);
  Porositaet2 = R(EPorositaet2);
  Porositaet3 = R(EPorositaet3);
  Durchlaessigkeit1 = R(EDurchlaessigkeit1);
  Durchlaessigkeit2 = R(EDurchlaessigkeit2);
  Durchlaessigkeit3 = R(EDurchlaessigkeit3);
  zSchicht1 = R(EzSchicht1);
  zSchicht2 = R(EzSchicht2);
  zSchicht3 = R(EzSchicht3);
  zSchicht4 = R(EzSchicht4);
  TempKellerSommer = R(ETempKellerSommer);
  TempKellerWinter = R(ETempKellerWinter);
  UWertKeller = R(EUWertKeller);
  Mittlerer_Abstand = R(EMittlerer_Abstand);
  Druckgradient = R(EDruckgradient);
  Leitfaehigkeit1 = ELeitfaehigkeit1->currentIndex();
  Leitfaehigkeit2 = ELeitfaehigkeit2->currentIndex();
  Leitfaehigkeit3 = ELeitfaehigkeit3->currentIndex();
  hydrDruckgradient = C(EHydrDruckgradient);
  Gegenstrom = C(EGegenstrom);
  Jahreszeiten = C(EJahreszeiten);
  Amplitude = R(EAmplitude);
  Phasenverschiebung = R(EPhasenverschiebung);
  inSerie = R(EinSerie);
  Kellerflaeche = R(EKellerflaeche);
  Grundwasser1->setVisible(GW_zeigen);
  Grundwasser2->setVisible(GW_zeigen);

  // 21.
  qeb::TRT = C(ETRT);
  Hell = C(EHell);
  Aufteilung = C(EAufteilung);
  Freecoolleistung = R(EFreecoolleistung);
  JahresFreecooling = R(EFreecoollast);
  AnzahlSonden2 = I(EAnzahlSonden2);
  Auslegungsmassenstrom3 = R(EAuslegungsmassenstrom3);

  // 22. solar collectors
  solar = C(ESolar);
  unverglast = C(Eunverglast);
  Kollektor = R(EKollektor);
  Absorber = R(EAbsorber);
  u = R(Eu);
  parallel = R(Eparallel);
  b_u = R(Eb_u);
  b_1 = R(Eb_1);
  b_2 = R(Eb_2);
  Eta0 = R(EEta0);
  a1 = R(Ea1);
  a2 = R(Ea2);
  Azimut = R(EAzimut);
  Neigung = R(ENeigung);
  // 44.9° marks a collector without an orientation.
  if (std::fabs(Neigung - 44.9) < 0.01) {
    for (QWidget* w : {static_cast<QWidget*>(Label308), static_cast<QWidget*>(Label309),
                       static_cast<QWidget*>(Label317), static_cast<QWidget*>(Label318),
                       static_cast<QWidget*>(ENeigung), static_cast<QWidget*>(EAzimut)})
      w->setHidden(true);
  }
  DeriveRunInputs();

  // 23.
  MaxSondenruecklauf = R(EMaxSondenruecklauf);
  mKollektor = R(EmKollektor);
  zzKollektor = R(EzzKollektor);
  cp_Kollektor = R(Ecp_Kollektor);
  Ak_Kollektor = R(EAk_Kollektor);
  MeteoStandard = C(EMeteoStandard);
  WWsolar = C(EWWsolar);
  Koll_Verlustfakt = C(EKoll_Verlustfakt);
  WWTauscher = R(EWWTauscher);
  Solarspeicher = R(ESolarspeicher);
  Speicherverluste = R(ESpeicherverluste);
  Ak_Fak_WWTauscher = R(EAk_Fak_WWTauscher);
  WW_Bedarf = R(EWW_Bedarf);
  Geocoax = C(EGeocoax);
  WWTemperatur = R(EWWTemperatur);
  mKuehl = R(EmKuehl);

  // 24. the cooling flow is given either as a mass flow or as a temperature difference
  if (mKuehl < 0.0001) {
    Label356->setHidden(true);
    EmKuehl->setHidden(true);
  } else {
    EDTKuehl->setHidden(true);
    Label355->setHidden(true);
  }

  // 25.
  Waermefluss = R(EWaermefluss);
  Klimaerwaermung = R(EKlimaerwaermung);

  // 26.
  Durchsatz_const = C(EDurchsatz_const);
  mit_Waermefluss = R(Emit_Waermefluss);
  TemperaturprofilZeigen();
  Offset = I(EOffset);

  // 27.
  Wellrohr1 = R(EWellrohr) != 0.0;
  Reserve7 = R(EReserve7) != 0.0;
  mitRueckkuehler = C(ERueckkuehler);
  // Numeric form of the same switch: 1.0 with a recooler, 0.0 without.
  Rueckkuehler1 = mitRueckkuehler ? 1.0 : 0.0;
  RueckkuehlLeistung = R(ERueckkuehlLeistung);
  Ein_Rueckkuehler = R(EEin_Rueckkuehler);
  Hoeh = R(EHoeh);
  TageVollastKuehlung = I(ETageVollast2);
  // The cooling peak is shown only when full-load cooling days are given.
  if (TageVollastKuehlung > 0) KuehlspitzeZeigen();
  EER_Vollast = R(EEER_Vollast);
  KuehlleistungVollast = R(EKuehlleistung_Vollast);
  WWPrio = R(EReserve17) != 0.0;
  Reserve18 = R(EReserve18);
  Reserve19 = R(EReserve19);
  x_CH_Koord = R(EReserve20);
  y_CH_Koord = R(EReserve21);
  x_Ref = R(EReserve22);
  y_Ref = R(EReserve23);

  // 28. import menu
  keineMesswerteeinlesen1->setVisible(Messung != 0.0);
  Messwerteeinlesen1->setVisible(Messung == 0.0);
  x_Stao = R(EReserve25);
  y_Stao = R(EReserve26);
  ImportTempStao1->setVisible(StaoGelesen);

  // 29.
  Standorthoehe = R(EStandorthoehe);
  TRT_Methode = R(ETRT_Methode);

  // 30.
  Wellrohr1 = EGlattrohr->itemIndex() == 1;
  WWPrio = C(EWWPrio);
  Freecool_Max = C(EFreecool_Max);
  start_Messung = C(EStartStundenwerte);
  StaoWert3 = R(EVerlegetiefe);
  // Qualified because a control of this window has the same name: qeb::Horizontalrohr is the
  // shared flag, this->Horizontalrohr the combo it is read from, and likewise for
  // SommerRegeneration and TRT.
  qeb::Horizontalrohr = this->Horizontalrohr->itemIndex() == 1;
  if (Lastprofil2) Wrmepumpe2->setVisible(false);

  // 31.
  Hoehe1 = R(EHoehe1);
  x_koord = I(Ex_koord);
  y_koord = I(Ey_koord);
  Projektstrasse = ToBytes(EStrasse->text());
  Projektort = ToBytes(EOrt->text());
  TRTOhneNachlauf = C(ETRT4);
  TRTAuto = C(ETRT_Auto);
  qeb::SommerRegeneration = C(this->SommerRegeneration);
  Ta_nurLuftbetrieb = R(ETa_nurLuftbetrieb);
  Ta_nurQEBbetrieb = R(ETa_nurQEBbetrieb);

  // Runs after every control has been read, so its derived values see the complete input.
  DeriveTransferredInputs();
  // Only with a generated load profile and a positive full-load COP is the design extraction shown
  // again, rounded to two decimals.
  if (Lastprofil2 && COP_Volllast > 0.0) EAuslegungsentzug->setText(FixedText(Auslegungsentzug, 2));

  // The flag is cleared before the refresh. EingabenAnzeigen writes the state back into the
  // controls, which is why it waits until here.
  if (raLimitPending_) {
    raLimitPending_ = false;
    EingabenAnzeigen();
  }
}

}  // namespace qeb
