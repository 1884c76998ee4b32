// Reading projects back: the current version value by value, older versions
// built from the current file by the line table of their version, malformed
// files, and the hourly load rows.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "calc/QEBMOD.h"

namespace qeb {
namespace {

using Lines = std::vector<std::string>;  // index = line number, entry 0 unused

// Reads the whole file in binary mode, so CR bytes stay in the string for SplitLines. A file that
// cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Splits only at CRLF. Entry 0 is an empty placeholder, so line n sits at index n. A final CRLF
// adds no empty entry: "a\r\nb\r\n" gives {"", "a", "b"}, since p reaches 6, the size, and the
// loop stops. A file with LF endings only comes back as one entry that still holds its "\n".
Lines SplitLines(const std::string& bytes) {
  Lines out{""};
  size_t p = 0;
  while (p < bytes.size()) {
    size_t e = bytes.find("\r\n", p);
    if (e == std::string::npos) e = bytes.size();
    out.push_back(bytes.substr(p, e - p));
    p = e + 2;
  }
  return out;
}

// Writes entries 1 onward, each followed by eol, and leaves out the placeholder at index 0. Binary
// mode keeps "\r\n" as written, and the LF test passes "\n" to get LF-only files.
void Store(const std::string& path, const Lines& lines, const char* eol = "\r\n") {
  std::ofstream f(path, std::ios::binary);
  for (size_t i = 1; i < lines.size(); ++i) f << lines[i] << eol;
}

// A value of its own for line l, value k, folded into the key's plausible
// range (the reader refuses anything outside it); whole where the key is an
// integer.
double InRange(const Field& f, double v, int l, int k) {
  // Values already inside the range, and keys without a range, pass through unchanged. Otherwise
  // the value is moved to a spot between 12.5% and 87.5% of the range, never onto a bound. For
  // example, l=10 and k=2 give (70+6)%97=76, so the fraction is 0.125+0.75*76/97, about 0.713 of
  // the way from lo to hi.
  const ValueRange* r = RangeOf(f.key);
  if (!r || (v >= r->lo && v <= r->hi)) return v;
  double x = r->lo + (r->hi - r->lo) * (0.125 + 0.75 * ((l * 7 + k * 3) % 97) / 97.0);
  if (f.fmt == Fmt::I) x = std::floor(x);
  return x;
}

// Gives every value of the layout a value of its own that differs from the
// default, keeps the options on that make conditional lines be read, and
// leaves off what would make the reader take stored rows.
void Mutate() {
  const auto& layout = ProjectLayout();
  for (int l = 6; l <= 1000; ++l) {
    int k = 0;
    for (const Field& f : layout[l].fields) {
      switch (f.fmt) {
        case Fmt::E:
          *static_cast<double*>(f.ptr) = InRange(f, 1.0 + l * 0.125 + k * 0.0625, l, k);
          break;
        case Fmt::R:
          *static_cast<double*>(f.ptr) = InRange(f, l + k, l, k);
          break;
        case Fmt::F1:
          *static_cast<double*>(f.ptr) = (l % 50) + 0.5 + k;
          break;
        case Fmt::F3:
          *static_cast<double*>(f.ptr) = (l % 100) + 0.125;
          break;
        case Fmt::I:
          *static_cast<int*>(f.ptr) = static_cast<int>(InRange(f, (l + k) % 7 + 1, l, k));
          break;
        case Fmt::B:
          *static_cast<bool*>(f.ptr) = l % 2 == 0;
          break;
        case Fmt::BoolNum:
        case Fmt::BoolInt:
          *static_cast<bool*>(f.ptr) = (l + k) % 2 == 1;
          break;
        case Fmt::T:
          *static_cast<std::string*>(f.ptr) = "Text " + std::to_string(l);
          break;
      }
      ++k;
    }
  }
  // These flags are set after the loop on purpose, so the loop's alternating values cannot turn a
  // conditional block off.
  KoaxialSonde = bivalent = WP = Kuehlsonde = LFahrplan = RaKorr = Erdauswahl = TEarth = true;
  Druckberechnung = ungleichmaessig = true;
  // With these off, the reader expects no stored system, load-profile or weather rows behind the
  // header.
  Systemsimulation = Lastprofil = solar = false;
  mitRueckkuehler = false;
  Messung = 0.0;
  Waermefluss = 0.5;
  Klimaerwaermung = 0.75;
  Sprache = "e";
  Projektstrasse = "Hauptgasse 7";
  Projektort = "Olten";
  StaoFile = "olten.stao";
  // Left empty so the reader does not treat the written file as the opened project. The
  // weather-rows test sets it on purpose.
  GeoeffneteDatei.clear();
}

// Writes the mutated state with two hourly rows behind the header.
Lines WriteProject(const std::string& path) {
  // The expected read-back values are 30 minutes a step and 17520 steps, which is 2 × 8760 hours.
  int zs = 30, spj = 17520;
  WriteOutputHeader(path, zs, spj);
  AusgabeText.WriteLine("1\t0.5\t10.0\t3.0");
  AusgabeText.WriteLine("2\t0.6\t11.0\t4.0");
  AusgabeText.Close();
  // The reader of the result gets the placeholder, the 1001 header lines and the two rows: 1004
  // entries in all.
  return SplitLines(Slurp(path));
}

// Text of each line as the current state would write it.
Lines StateText() {
  Lines out(1002);
  const auto& layout = ProjectLayout();
  for (int l = 6; l <= 1000; ++l) out[l] = FormatLayoutLine(layout[l]);
  return out;
}

// The first ten fields of line 298 (its label depends on the writer).
// The first value is set true after the line whatever it held.
std::string Values298(const std::string& line) {
  // Leaves out field 0, which the reader overwrites, and joins fields 1..9 with "|" so a
  // difference shows which field it is in.
  auto f = SplitTabs(line);
  std::string s;
  for (int k = 1; k < 10; ++k) s += f[k] + "|";
  return s;
}

class ProjectRead : public ::testing::Test {
 protected:
  // Every test starts from the defaults with the reader closed, and with the open-project and
  // example modes off. Tests that need a mode set it themselves.
  void SetUp() override {
    SetDefaults();
    ResetFileState();
    ProjektOeffnen = BeispielModus = false;
  }
  // Closing the input lets the next test open its own file. The example mode is cleared because
  // one old-version test turns it on.
  void TearDown() override {
    Eingabedatei.Close();
    BeispielModus = false;
  }

  // Reads and returns the line that follows the header.
  std::string Read(const std::string& path) {
    // Resets the state so every value that differs from the defaults must come from the file.
    // minutes and steps are zeroed so the test can see that the reader filled them.
    SetDefaults();
    ResetFileState();
    minutes = 0;
    steps = 0;
    ReadInputFile(path, minutes, steps);
    std::string next;
    // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions that
    // return void.
    EXPECT_TRUE(Eingabedatei.Next(next));
    return next;
  }

  // Returns the CalcError message and lets any other exception through. When nothing is thrown, a
  // failure is recorded and the empty string makes the caller's find checks fail as well.
  std::string ErrorOf(const std::string& path) {
    SetDefaults();
    ResetFileState();
    try {
      ReadInputFile(path, minutes, steps);
    } catch (const CalcError& e) {
      return e.what();
    }
    ADD_FAILURE() << "no error for " << path;
    return {};
  }

  int minutes = 0, steps = 0;
};

TEST_F(ProjectRead, CurrentVersionGivesBackEveryKeyedValue) {
  Mutate();
  Lines file = WriteProject("pr_full.qeb");
  // 1004 entries are the placeholder, 1001 header lines and 2 rows.
  ASSERT_EQ(file.size(), 1004u);
  Lines written = StateText();
  SetDefaults();
  Lines defaults = StateText();
  int differ = 0;
  // Counts the lines whose mutated text differs from the default text. More than 900 of the 995
  // lines must differ, or the round trip would prove little.
  for (int l = 6; l <= 1000; ++l) differ += defaults[l] != written[l];
  EXPECT_GT(differ, 900) << "the mutation must reach nearly every line";

  std::string next = Read("pr_full.qeb");
  EXPECT_EQ(next, "1\t0.5\t10.0\t3.0") << "the reader stands at the first hourly row";
  EXPECT_EQ(Eingabedatei.LineNumber(), 1002);
  EXPECT_EQ(minutes, 30);
  EXPECT_EQ(steps, 17520);
  EXPECT_EQ(FileVersion, 28);
  Lines read = StateText();
  for (int l = 6; l <= 1000; ++l) {
    if (l == 75 || l == 85) continue;  // taken into the caller's counts
    // Lines of the system simulation and of the load profile are read only
    // with their options, which this project leaves off (see the stored-rows test).
    if ((l >= 129 && l <= 152 && l != 149) || l == 187 || (l >= 196 && l <= 200)) {
      EXPECT_EQ(read[l], defaults[l]) << "line " << l;
      continue;
    }
    if (l == 298) {
      EXPECT_EQ(Values298(read[l]), Values298(written[l]));
      continue;
    }
    EXPECT_EQ(read[l], written[l]) << "line " << l;
  }
  EXPECT_EQ(Projektstrasse, "Hauptgasse 7");
  EXPECT_EQ(Projektort, "Olten");
  EXPECT_EQ(StaoFile, "olten.stao");
  EXPECT_EQ(Sprache, "e");
  EXPECT_EQ(SpracheFile, "e");
  EXPECT_TRUE(MassenstromAusEntzug);
  // The site in national coordinates: north up, the plan's y down.
  const bool referenz = x_Ref > 0.01 && y_Ref > 0.01;
  EXPECT_DOUBLE_EQ(StaoOffsetX, referenz ? x_CH_Koord - x_Ref + x_Stao : x_Stao);
  EXPECT_DOUBLE_EQ(StaoOffsetY, referenz ? y_CH_Koord + y_Ref - y_Stao : y_Stao);
  // BuRelativ is not stored but derived after the read, as Bu divided by the bore diameter.
  EXPECT_DOUBLE_EQ(BuRelativ, Bu / Bohrdurchmesser);
}

TEST_F(ProjectRead, ConditionalLinesKeepDefaultsWhenTheirFlagIsOff) {
  Mutate();
  // Turning these flags off before writing means their dependent lines are skipped on read, so the
  // checks below expect default values.
  KoaxialSonde = WP = LFahrplan = Erdauswahl = Druckberechnung = ungleichmaessig = TEarth = false;
  WriteProject("pr_cond.qeb");
  Read("pr_cond.qeb");
  EXPECT_EQ(COP_5, 2.5);
  double inner = 0.7071 * 0.032;
  EXPECT_DOUBLE_EQ(Innenrohrdurchmesser, inner);
  EXPECT_EQ(LF[10], 1.0);
  EXPECT_EQ(stepWrite_TEarth, 730);
  EXPECT_EQ(NenndruckVerdampfer, 10000.0);
}

TEST_F(ProjectRead, PressureLinesSkippedStillLeaveHeatingLoadsInPlace) {
  Mutate();
  Druckberechnung = false;
  WriteProject("pr_druck.qeb");
  // h1 is the mutated value still in memory before the read. Getting it back shows that skipping
  // the pressure lines left the reader at the correct later line.
  double h1 = Heizlast[1];
  Read("pr_druck.qeb");
  EXPECT_FALSE(Druckberechnung);
  EXPECT_EQ(Heizlast[1], h1);
  EXPECT_EQ(NenndruckVerdampfer, 10000.0) << "skipped line keeps its default";
}

TEST_F(ProjectRead, ConversionsOfReadValues) {
  Mutate();
  Lines f = WriteProject("pr_conv.qeb");
  // Replaces field k of a tab-separated line and joins the parts again with tabs, leaving the
  // other fields as written.
  auto setField = [&](int line, int k, const std::string& v) {
    auto parts = SplitTabs(f[line]);
    parts[k] = v;
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) s += (i ? "\t" : "") + parts[i];
    f[line] = s;
  };
  // Each edit below feeds the reader a raw value whose converted, rounded or clamped form is
  // checked after the read.
  setField(758, 0, "6");
  setField(759, 0, "9.4");
  setField(951, 0, "0.5");
  setField(959, 2, "0");
  setField(960, 3, "3.0");
  setField(961, 1, "2.5");
  setField(963, 1, "0.999");
  setField(964, 1, "2.0");
  setField(966, 4, "0.7");
  setField(298, 4, "0");
  setField(298, 0, "0.5");
  Store("pr_conv.qeb", f);
  Read("pr_conv.qeb");
  EXPECT_EQ(Markergroesse, 6);
  EXPECT_EQ(Waermefluss, 0.072);
  EXPECT_EQ(Trefferradius, 9);
  EXPECT_EQ(Klimaerwaermung, 1.5);
  EXPECT_EQ(inSerie, 1.0);
  EXPECT_EQ(Hoeh, 553.0);
  EXPECT_TRUE(MessungAn());
  EXPECT_EQ(MessungJahre, 3);
  EXPECT_EQ(Offset, 2);
  EXPECT_EQ(OffsetAktuell, 2);
  EXPECT_FALSE(Reserve7) << "only exactly 1.0 is true";
  EXPECT_TRUE(mitRueckkuehler);
  EXPECT_FALSE(RueckkuehlerHeizen);
  EXPECT_EQ(Anforderung, 1);
  EXPECT_EQ(JahrGrafik, 50);
  EXPECT_TRUE(MassenstromAusEntzug) << "set after line 298 whatever it held";

  setField(960, 3, "0.5");
  setField(964, 1, "1.0");
  Store("pr_conv.qeb", f);
  Read("pr_conv.qeb");
  EXPECT_FALSE(MessungAn());
  EXPECT_TRUE(mitRueckkuehler);
  EXPECT_TRUE(RueckkuehlerHeizen);
}

TEST_F(ProjectRead, VersionAndLanguageLines) {
  Mutate();
  Lines f = WriteProject("pr_lang.qeb");
  f[297] = "X";
  Store("pr_lang.qeb", f);
  Read("pr_lang.qeb");
  EXPECT_EQ(Sprache, "D");
  EXPECT_EQ(SpracheFile, "D");
  f[297] = "";
  // Fields are matched by case, so "True" reads as false.
  f[14] = "True\tlabel";
  Store("pr_lang.qeb", f);
  Read("pr_lang.qeb");
  EXPECT_EQ(Sprache, "D");
  EXPECT_FALSE(KoaxialSonde) << "\"True\" is not a true field";
  f[14] = "TRUE";
  Store("pr_lang.qeb", f);
  Read("pr_lang.qeb");
  EXPECT_TRUE(KoaxialSonde) << "a field without TAB is taken whole";
  // A file that ends after its titles fails; like any failed read it leaves
  // the project as it was, the version included (the old-version tests below
  // read the version of complete files).
  for (const char* line : {"20.0 x", "9.0 x", "10.0 x"}) {
    // Builds a five-line file: a version line followed by four empty lines.
    Lines g{"", line, "", "", "", ""};
    Store("pr_ver.qeb", g);
    SetDefaults();
    EXPECT_THROW(ReadInputFile("pr_ver.qeb", minutes, steps), CalcError);
    EXPECT_EQ(FileVersion, 28);
  }
}

TEST_F(ProjectRead, LfOnlyLineEndsReadLikeCrLf) {
  Mutate();
  Lines f = WriteProject("pr_lf.qeb");
  // Writes the same lines with LF endings only. Reading must give the same values, and no text
  // value may keep a stray CR.
  Store("pr_lf.qeb", f, "\n");
  Lines written = StateText();
  std::string next = Read("pr_lf.qeb");
  EXPECT_EQ(next, "1\t0.5\t10.0\t3.0");
  EXPECT_EQ(Sprache, "e") << "no CR left in a text value";
  EXPECT_EQ(Projekttitel1, "Programm QEB, Ver 5.6 mit Default-Werten");
  Lines read = StateText();
  for (int l = 6; l <= 1000; ++l) {
    if (l == 75 || l == 85 || l == 298 || (l >= 129 && l <= 152 && l != 149) || l == 187 || (l >= 196 && l <= 200))
      continue;
    EXPECT_EQ(read[l], written[l]) << l;
  }
}

// ---- older versions, made from a current file by their line tables ----

class ProjectReadOld : public ProjectRead {
 protected:
  // Builds the current-version file once per test and takes the snapshot before any read resets
  // the state, so the snapshot holds the values that were written.
  void SetUp() override {
    ProjectRead::SetUp();
    Mutate();
    file = WriteProject("pr_base.qeb");
    ASSERT_EQ(file.size(), 1004u);
    snapshot = SnapshotFields();
  }
  // Holds written values that older versions still carry, for comparison after an old file has
  // been read.
  struct Snap {
    double sondeX1, sondeX151, sondeX301, sondeX451, lambda[11], wwTauscher, kollektor, freecool1, freecool9;
    int sondenauswahl;
    double tProfil1, starttemp10, heizlast1, zTProfil10;
  };
  static Snap SnapshotFields() {
    Snap s{};
    s.sondeX1 = SondeX[1];
    s.sondeX151 = SondeX[151];
    s.sondeX301 = SondeX[301];
    s.sondeX451 = SondeX[451];
    for (int k = 1; k <= 10; ++k) s.lambda[k] = lambdaErde[k];
    s.wwTauscher = WWTauscher;
    s.kollektor = Kollektor;
    s.freecool1 = Freecool[1];
    s.freecool9 = Freecool[9];
    s.sondenauswahl = Sondenauswahl;
    s.tProfil1 = TProfil[1];
    s.starttemp10 = Starttemperatur[10];
    s.heizlast1 = Heizlast[1];
    s.zTProfil10 = zTProfil[10];
    return s;
  }
  Lines Versioned(int v) {
    Lines f = file;
    f[1] = std::to_string(v) + ".0 Version des Ausgabefiles, Programm QEB";
    if (v < 26) f[298] = "FALSE\t\tReserven\t\tReserven";
    return f;
  }
  Lines file;
  Snap snapshot;
};

TEST_F(ProjectReadOld, Version22) {
  Store("pr_v22.qeb", Versioned(22));
  std::string next = Read("pr_v22.qeb");
  EXPECT_EQ(next, "1\t0.5\t10.0\t3.0");
  EXPECT_EQ(FileVersion, 22);
  EXPECT_EQ(Sondenauswahl, snapshot.sondenauswahl);
  EXPECT_EQ(Kollektorwahl, 0) << "v 5..22 hold Sondenauswahl alone";
  EXPECT_EQ(WWTauscher, snapshot.wwTauscher);
  EXPECT_EQ(Solarspeicher, 1000.0);
  EXPECT_EQ(Kollektor, snapshot.kollektor);
  EXPECT_EQ(Absorber, 10.0);
  EXPECT_EQ(SondeX[451], snapshot.sondeX451) << "four coordinates a line from v22";
  // ASSERT stops at the first probe marked as a neighbour, so a bad file does not print 600
  // failures.
  for (int i = 1; i <= 600; ++i) ASSERT_FALSE(Nachbarsonde[i]) << "load shares only from v25";
  EXPECT_EQ(Freecool[1], snapshot.freecool1);
  EXPECT_EQ(mit_Waermefluss, 0.0);
  EXPECT_EQ(y_CH_Koord, 200000.0);
  EXPECT_EQ(Freecool[9], snapshot.freecool9);
  EXPECT_EQ(RueckkuehlLeistung, 0.0);
  EXPECT_EQ(x_CH_Koord, 600000.0);
  EXPECT_TRUE(MassenstromAusEntzug);
  EXPECT_EQ(Projektstrasse, "");
  EXPECT_EQ(TProfil[1], snapshot.tProfil1);
  EXPECT_EQ(Starttemperatur[10], snapshot.starttemp10);
}

TEST_F(ProjectReadOld, Version21AndExamplesReadFewerCoordinates) {
  Store("pr_v21.qeb", Versioned(21));
  Read("pr_v21.qeb");
  EXPECT_EQ(SondeX[301], snapshot.sondeX301);
  EXPECT_EQ(SondeX[451], 0.0);
  Store("pr_v22b.qeb", Versioned(22));
  // In example mode the same version-22 file is read with one coordinate per line, so SondeX[151]
  // gets nothing.
  BeispielModus = true;
  Read("pr_v22b.qeb");
  EXPECT_EQ(SondeX[1], snapshot.sondeX1);
  EXPECT_EQ(SondeX[151], 0.0) << "a built-in example reads one coordinate a line";
}

TEST_F(ProjectReadOld, Version17) {
  Store("pr_v17.qeb", Versioned(17));
  // A marker the read must leave untouched, because the line that would set it is not read in this
  // version.
  Druckgradient = -1.0;
  SetDefaults();
  ResetFileState();
  ReadInputFile("pr_v17.qeb", minutes, steps);
  std::string next;
  ASSERT_TRUE(Eingabedatei.Next(next));
  EXPECT_EQ(next, "1\t0.5\t10.0\t3.0");
  EXPECT_EQ(Druckgradient, -1.0) << "line 749 is skipped before v19";
  EXPECT_EQ(TSink3, 20.0);
  EXPECT_EQ(mKuehl, 0.0);
  EXPECT_TRUE(Geocoax == (195 % 2 == 0));
  // Older versions fill the effective values from the ones that were written to lambdaErde.
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(lambdaErde_eff[k], snapshot.lambda[k]) << k;
  EXPECT_EQ(SondeX[1], snapshot.sondeX1);
  EXPECT_EQ(SondeX[151], 0.0);
  EXPECT_EQ(WWTauscher, snapshot.wwTauscher);
  EXPECT_EQ(Heizlast[1], snapshot.heizlast1);
}

TEST_F(ProjectReadOld, Version14) {
  Lines f = Versioned(14);
  // Lines v14 lacks are not in the file; its reserve lines come before the
  // next line the reader skips to.
  Lines g{""};
  // Drops six lines and inserts six reserve lines: two before 292, one before 401 and three before
  // 1001. Together with the placeholder and the first row this gives 1003 entries.
  for (int l = 1; l <= 1001; ++l) {
    if (l == 248 || l == 291 || l == 351 || l == 741 || l == 762 || l == 999) continue;
    if (l == 292) g.insert(g.end(), {"reserve", "reserve"});
    if (l == 401) g.push_back("reserve");
    if (l == 1001) g.insert(g.end(), {"reserve", "reserve", "reserve"});
    g.push_back(f[l]);
  }
  g.push_back(f[1002]);
  ASSERT_EQ(g.size(), 1003u);
  Store("pr_v14.qeb", g);
  std::string next = Read("pr_v14.qeb");
  EXPECT_EQ(next, "1\t0.5\t10.0\t3.0");
  // The values below, which this version lacks, must keep their defaults, while the values read
  // after the shifted lines must match the snapshot.
  EXPECT_FALSE(WWsolar);
  EXPECT_EQ(WW_Bedarf, 700.0);
  EXPECT_EQ(a2, 0.0);
  EXPECT_EQ(Ak_Kollektor, 999999.9);
  EXPECT_EQ(WWTemperatur, 60.0);
  EXPECT_EQ(zzKollektor, 0.5);
  EXPECT_EQ(WWTauscher, 9.0);
  EXPECT_EQ(Leitfaehigkeit2, 0);
  EXPECT_EQ(Leitfaehigkeit1, 0);
  EXPECT_EQ(inSerie, 1.0);
  EXPECT_FALSE(Geocoax);
  EXPECT_EQ(Heizlast[1], snapshot.heizlast1);
  EXPECT_EQ(TProfil[1], snapshot.tProfil1);
  EXPECT_EQ(zTProfil[10], snapshot.zTProfil10);
  EXPECT_EQ(Starttemperatur[10], snapshot.starttemp10);
  EXPECT_EQ(Freecool[1], snapshot.freecool1);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(lambdaErde_eff[k], snapshot.lambda[k]) << k;
}

TEST_F(ProjectReadOld, Version8Has401Lines) {
  Lines f = Versioned(8);
  Lines g{""};
  for (int l = 1; l <= 398; ++l) {
    if (l == 248 || l == 289 || l == 291 || l == 292 || l == 351) continue;
    if (l == 293) g.insert(g.end(), 4, "reserve");
    g.push_back(f[l]);
  }
  g.insert(g.end(), 3, "reserve");
  g.push_back("Step\tM\tTSink");
  g.push_back("1\t0.5\t10.0\t3.0");
  ASSERT_EQ(g.size(), 403u);
  Store("pr_v8.qeb", g);
  std::string next = Read("pr_v8.qeb");
  EXPECT_EQ(next, "1\t0.5\t10.0\t3.0");
  EXPECT_EQ(COP_Volllast, 3.8);
  EXPECT_EQ(Zaehler, 0);
  EXPECT_EQ(Heizlast[1], snapshot.heizlast1);
  EXPECT_EQ(SondeX[1], 0.0);
  EXPECT_TRUE(MeteoStandard);
}

TEST_F(ProjectReadOld, VersionZeroReadsTheOldestHeader) {
  Lines f = file;
  Lines g{"", "0.0 Alte Datei"};
  for (int l = 2; l <= 200; ++l) g.push_back(f[l]);
  g.push_back("Step");
  g.push_back("1\t0.5\t10.0\t3.0");
  Store("pr_v0.qeb", g);
  std::string next = Read("pr_v0.qeb");
  EXPECT_EQ(next, "1\t0.5\t10.0\t3.0");
  EXPECT_EQ(FileVersion, 0);
  EXPECT_EQ(Rc, 0.0);
  EXPECT_EQ(TSink3, 20.0);
}

// ---- malformed files ----

TEST_F(ProjectRead, TruncatedHeaderNamesTheLine) {
  Mutate();
  Lines f = WriteProject("pr_trunc.qeb");
  f.resize(500);
  Store("pr_trunc.qeb", f);
  std::string m = ErrorOf("pr_trunc.qeb");
  EXPECT_NE(m.find("500"), std::string::npos) << m;
  EXPECT_FALSE(Eingabedatei.IsOpen()) << "no load row is read from a broken header";
}

TEST_F(ProjectRead, ShortRowIsAnErrorNotFilledFromTheNextLine) {
  Mutate();
  Lines f = WriteProject("pr_short.qeb");
  f[957] = " 1.0E+0000\t 2.0";
  Store("pr_short.qeb", f);
  std::string m = ErrorOf("pr_short.qeb");
  EXPECT_NE(m.find("957"), std::string::npos) << m;
  EXPECT_NE(m.find("Freecool[1]"), std::string::npos) << m;
  f = WriteProject("pr_short.qeb");
  f[7] = "";
  Store("pr_short.qeb", f);
  m = ErrorOf("pr_short.qeb");
  EXPECT_NE(m.find("line 7 (Sondenlaenge)"), std::string::npos) << m;
}

TEST_F(ProjectRead, BadNumberNamesKeyAndLine) {
  Mutate();
  Lines f = WriteProject("pr_bad.qeb");
  // A decimal comma is not a number to the reader, so the error names the line and the key.
  f[8] = "0,12\tm\tBohrdurchmesser\t\tBohrdurchmesser";
  Store("pr_bad.qeb", f);
  std::string m = ErrorOf("pr_bad.qeb");
  EXPECT_NE(m.find("line 8 (Bohrdurchmesser)"), std::string::npos) << m;
}

TEST_F(ProjectRead, CountsAreCheckedBeforeUse) {
  Mutate();
  Lines base = WriteProject("pr_count.qeb");
  struct Case {
    int line;
    std::string value;
    const char* key;
  } cases[] = {{6, "601", "AnzahlSonden"},       {6, "0", "AnzahlSonden"},   {81, "11", "MonitorAxi"},
               {82, "14", "MonitorRad"},         {85, "0", "Zeitschritt"},   {92, "0", "StepWrite"},
               {88, "11", "DimAxi"},             {87, "13", "DimRad"},       {76, "0", "LastYear"},
               {302, "41", "Erdauswahli"},       {326, "0", "stepWrite_TEarth"}, {341, "601", "Zaehler"},
               {955, "700", "AnzahlSonden2"},    {205, "-1", "Fluidtyp"},    {75, "0", "numrows"},
               {86, "0", "RepRandbed"}};
  for (const Case& c : cases) {
    Lines f = base;
    // The file's key column holds the literal "key", so a key name in the message must come from
    // the reader's own table.
    f[c.line] = c.value + "\tlabel\t\tkey";
    Store("pr_count.qeb", f);
    std::string m = ErrorOf("pr_count.qeb");
    EXPECT_NE(m.find("line " + std::to_string(c.line)), std::string::npos) << c.key << ": " << m;
    EXPECT_NE(m.find(c.key), std::string::npos) << c.key << ": " << m;
  }
}

TEST_F(ProjectRead, MissingFileIsAnError) {
  EXPECT_THROW(ReadInputFile("does_not_exist.qeb", minutes, steps), CalcError);
}

TEST_F(ProjectRead, MeasuredRowsAreTakenWholeOrNotAtAll) {
  Mutate();
  Lines f = WriteProject("pr_mess.qeb");
  auto parts = SplitTabs(f[960]);
  parts[3] = "1.0";
  std::string s;
  for (size_t i = 0; i < parts.size(); ++i) s += (i ? "\t" : "") + parts[i];
  f[960] = s;
  f.resize(1002);
  for (int h = 1; h <= 100; ++h) f.push_back(std::to_string(h) + "\t0.1\t5.0\t2.0");
  Store("pr_mess.qeb", f);
  // Fills the series with -7 so the check after the failed read can show that no partial series
  // was taken.
  for (int h = 0; h <= 8760; ++h) MassenstromStunde[h] = -7.0;
  std::string m = ErrorOf("pr_mess.qeb");
  for (int h = 0; h <= 8760; ++h) ASSERT_EQ(MassenstromStunde[h], -7.0) << "series in memory kept";
  EXPECT_NE(m.find("1102"), std::string::npos) << m;

  f.resize(1002);
  // The second field is h%10 followed by ".5". Hour 9 gives 9.5, and hour 1 gives the row
  // "1\t1.5\t5.0\t2.0" that the reader must stand at afterwards.
  for (int h = 1; h <= 8760; ++h) f.push_back(std::to_string(h) + "\t" + std::to_string(h % 10) + ".5\t5.0\t2.0");
  Store("pr_mess.qeb", f);
  std::string next = Read("pr_mess.qeb");
  EXPECT_EQ(next, "1\t1.5\t5.0\t2.0") << "reopened at the first hourly row";
  EXPECT_FALSE(MessungEinlesen);
  EXPECT_EQ(MassenstromStunde[9], 9.5);
  EXPECT_EQ(QLastStunde[8760], 2.0);
}

TEST_F(ProjectRead, StoredSystemRowsAreTakenAndTheHeaderGoesOn) {
  Mutate();
  Systemsimulation = true;
  DirektkuehlungWP = true;
  TEarth = false;
  // 60-minute steps over 8760 hours: one row per hour.
  int zs = 60, spj = 8760;
  WriteOutputHeader("pr_sys.qeb", zs, spj);
  for (int h = 1; h <= 8760; ++h) {
    MassenstromStunde[h] = 0.001 * (h % 100);
    Aussentemperatur[h] = -5.0 + (h % 30);
    Luftfeuchte[h] = 50.0 + h % 7;
    Globalstrahlung[h] = 0.001 * (h % 11);
    MWPStunde[h] = 0.25;
    QWPStunde[h] = 1.5;
  }
  double ta100 = Aussentemperatur[100];
  for (int h = 1; h <= 8760; ++h) {
    int row = h;
    double z = 0;
    bool lam = false;
    // The trailing true asks for the stored hourly columns to be written along with the row. The
    // zero values only fill the other columns.
    WriteStepRow(row, z, z, z, z, z, z, z, lam, true);
  }
  AusgabeText.Close();
  Lines written = StateText();
  // Clears the weather arrays so every value checked after the read must come from the file.
  for (int h = 1; h <= 8760; ++h) Aussentemperatur[h] = Luftfeuchte[h] = Globalstrahlung[h] = 0.0;
  ProjektOeffnen = true;
  std::string next = Read("pr_sys.qeb");
  ProjektOeffnen = false;
  EXPECT_TRUE(next.starts_with("1\t")) << next;
  EXPECT_EQ(Aussentemperatur[100], ta100);
  // 50 + 3%7 = 53.
  EXPECT_EQ(Luftfeuchte[3], 53.0);
  EXPECT_EQ(MWPStunde[5], 0.25);
  EXPECT_NEAR(SummeGlobalstrahlung, [] {
    double s = 0;
    for (int h = 1; h <= 8760; ++h) s += 0.001 * (h % 11);
    return s;
  }(), 1e-6);
  Lines read = StateText();
  for (int l = 6; l <= 1000; ++l) {
    // Lastprofil and TEarth are off here: their lines keep the defaults.
    if (l == 75 || l == 85 || l == 298 || (l >= 150 && l <= 152) || l == 326) continue;
    EXPECT_EQ(read[l], written[l]) << l;
  }
}

TEST_F(ProjectRead, Line298AddressForms) {
  Mutate();
  Lines f = WriteProject("pr_298.qeb");
  auto parts = SplitTabs(f[298]);
  std::string values;
  // Keeps the ten value fields, each followed by a tab, so the address part below starts at field
  // 10.
  for (int k = 0; k < 10; ++k) values += parts[k] + "\t";
  f[1] = "26.0 Version des Ausgabefiles, Programm QEB";
  // The extra tab leaves field 10 empty. With the reserve form this gives no street or place, and
  // the station file falls back to "stao.qeb".
  f[298] = values + "\tReserven\t\tReserven";
  Store("pr_298.qeb", f);
  Read("pr_298.qeb");
  EXPECT_EQ(Projektstrasse, "");
  EXPECT_EQ(Projektort, "");
  EXPECT_EQ(StaoFile, "stao.qeb");
  // Street and place are separated by a tab, and the station file follows the place after '|'.
  f[298] = values + "Dorfstrasse 2\tBiel|stao.qeb";
  Store("pr_298.qeb", f);
  Read("pr_298.qeb");
  EXPECT_EQ(Projektstrasse, "Dorfstrasse 2");
  EXPECT_EQ(Projektort, "Biel");
  EXPECT_EQ(StaoFile, "stao.qeb");
  f[298] = values + "Nur Strasse";
  Store("pr_298.qeb", f);
  Read("pr_298.qeb");
  EXPECT_EQ(Projektstrasse, "Nur Strasse");
  EXPECT_EQ(Projektort, "");
  EXPECT_EQ(StaoFile, "");
}

TEST_F(ProjectRead, WeatherRowsOfTheOpenedProjectAreTaken) {
  Mutate();
  solar = true;
  TEarth = false;
  int zs = 60, spj = 8760;
  WriteOutputHeader("pr_solar.qeb", zs, spj);
  for (int h = 1; h <= 8760; ++h)
    AusgabeText.WriteLine(std::to_string(h) + "\t0.100\t5.000\t1.500\t8.000\t" + std::to_string(h % 20) +
                          ".0\t0.250\t9.00\t0\tFALSE\t0.000");
  AusgabeText.Close();
  GeoeffneteDatei = "pr_solar.qeb";
  SetDefaults();
  ResetFileState();
  // Set again after the resets, so the reader sees the file it is reading as the opened project.
  GeoeffneteDatei = "pr_solar.qeb";
  ReadInputFile("pr_solar.qeb", minutes, steps);
  std::string next;
  ASSERT_TRUE(Eingabedatei.Next(next));
  EXPECT_TRUE(next.starts_with("1\t0.100")) << "stands at the first hourly row";
  EXPECT_TRUE(WetterGeladen);
  EXPECT_EQ(Aussentemperatur[19], 19.0);
  EXPECT_EQ(Globalstrahlung[5], 0.25);
  EXPECT_EQ(QLastStunde[7], 1.5);
  EXPECT_NEAR(SummeGlobalstrahlung, 0.25 * 8760, 1e-6);
}

// ---- hourly load rows ----

class ProjectReadLoadRow : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDefaults();
    ResetFileState();
    // Year 1 with no measurement, so rows come from the file as written.
    Jahr = 1;
    Messung = 0.0;
  }
  void TearDown() override { Eingabedatei.Close(); }
  void Rows(const Lines& rows) {
    Store("lr.qeb", rows);
    ASSERT_TRUE(Eingabedatei.Open("lr.qeb"));
  }
};

TEST_F(ProjectReadLoadRow, FirstYearReadsAndStores) {
  // The second row is separated by spaces, not tabs, and still has to be read.
  Rows({"", "1\t1.2\t8.5\t3.4\tTRUE", "2 1.3 8.6 3.5"});
  Leistungsinput = true;
  int step = 0;
  double m = 0, t = 0, q = 0;
  ReadLoadRow(step, m, t, q);
  EXPECT_EQ(step, 1);
  EXPECT_EQ(m, 1.2);
  EXPECT_EQ(t, 8.5);
  EXPECT_EQ(q, 3.4);
  EXPECT_EQ(QLastStunde[1], 3.4);
  EXPECT_EQ(MassenstromStunde[1], 1.2);
  EXPECT_EQ(TSinkKuehlStunde[1], 8.5);
  EXPECT_TRUE(AnlageAktiv);

  Leistungsinput = false;
  q = 99.0;
  ReadLoadRow(step, m, t, q);
  EXPECT_EQ(step, 2);
  EXPECT_EQ(q, 99.0) << "without power input the load keeps its value";

  // Year 2 re-uses year 1 without touching the file.
  Jahr = 2;
  Schrittzaehler = 1;
  Leistungsinput = true;
  m = t = q = 0;
  ReadLoadRow(step, m, t, q);
  EXPECT_EQ(step, 1);
  EXPECT_EQ(m, 1.2);
  EXPECT_EQ(q, 3.4);
  EXPECT_EQ(Eingabedatei.LineNumber(), 2);
}

TEST_F(ProjectReadLoadRow, StepResponseWithoutReadInLoadsReadsNothing) {
  // The only row would give step 7. The checks show that it is never read.
  Rows({"", "7\t1\t2\t3"});
  Sprungantwort = true;
  Lasteinlesen = false;
  Freecooling = true;
  int step = 4;
  double m = 0.3, t = 12.0, q = 2.0;
  ReadLoadRow(step, m, t, q);
  EXPECT_EQ(step, 4);
  EXPECT_EQ(Eingabedatei.LineNumber(), 0);
  // The hourly arrays at index 4 take the q and t passed in, and the variables themselves stay
  // unchanged.
  EXPECT_EQ(QMaxStunde[4], 2.0);
  EXPECT_EQ(TSinkKuehlStunde[4], 12.0);
}

TEST_F(ProjectReadLoadRow, MeasuredYearsReplaceTheRow) {
  Lines rows{""};
  // Eight identical rows, all different from the hour-1 values placed in memory below, so each
  // result shows which source was used.
  for (int y = 0; y < 8; ++y) rows.push_back("1\t1.0\t10.0\t5.0");
  Rows(rows);
  MassenstromStunde[1] = 0.7;
  TSinkStunde[1] = 4.0;
  QLastStunde[1] = 8.0;
  Messung = 3.0;
  MessungJahre = 3;
  start_Messung = true;
  Leistungsinput = true;
  for (int y = 1; y <= 4; ++y) {
    Jahr = y;
    // Each year reads its rows from the start of the file.
    ASSERT_TRUE(Eingabedatei.Open("lr.qeb"));
    int step = 0;
    double m = 0, t = 0, q = 0;
    ReadLoadRow(step, m, t, q);
    // With three measured years, years 1 and 2 use the memory values with the plant inactive.
    // Years 3 and 4 take the file row with the plant active.
    if (y < 3) {
      EXPECT_EQ(m, 0.7) << y;
      EXPECT_EQ(q, 8.0) << y;
      EXPECT_FALSE(AnlageAktiv) << y;
    } else {
      EXPECT_EQ(m, 1.0) << y;
      EXPECT_EQ(q, 5.0) << y;
      EXPECT_TRUE(AnlageAktiv) << y;
    }
  }
  // Without start_Messung and one measured year: from LastYear on, never in year 1.
  start_Messung = false;
  MessungJahre = 1;
  Messung = 1.0;
  LastYear = 3;
  for (int y : {1, 3}) {
    Jahr = y;
    // Each year reads its rows from the start of the file.
    ASSERT_TRUE(Eingabedatei.Open("lr.qeb"));
    int step = 0;
    double m = 0, t = 0, q = 0;
    ReadLoadRow(step, m, t, q);
    // Year 1 takes the file's 1.0 and year 3 takes the 0.7 in memory.
    EXPECT_EQ(m, y == 1 ? 1.0 : 0.7) << y;
  }
}

// A table of several years numbers its start row 8760, the last hour of the
// year before: it is the start row all the same, not the load of hour 1.
TEST_F(ProjectReadLoadRow, TheStartRowOfSeveralYearsIsNoHour) {
  // The first row's 8760 becomes step 0, and the following rows give steps 1 and 2.
  Rows({"", "8760\t0.3\t4.0\t9.0", "1\t0.5\t5.0\t2.0", "2\t0.6\t6.0\t3.0"});
  Leistungsinput = true;
  int step = -1;
  double m = 0, t = 0, q = 0;
  ReadLoadRow(step, m, t, q);
  EXPECT_EQ(step, 0);
  ReadLoadRow(step, m, t, q);
  EXPECT_EQ(step, 1);
  EXPECT_EQ(q, 2.0);
  EXPECT_EQ(QLastStunde[1], 2.0);
  ReadLoadRow(step, m, t, q);
  EXPECT_EQ(step, 2);
}

TEST_F(ProjectReadLoadRow, BrokenRowsAreErrors) {
  // In order, the rows are too short, give step 9000, are empty, and then the file ends. Each of
  // the four calls below fails on one of them.
  Rows({"", "1\t0.5", "9000\t0.5\t1.0", ""});
  int step = 0;
  double m = 0, t = 0, q = 0;
  try {
    ReadLoadRow(step, m, t, q);
    FAIL();
  } catch (const CalcError& e) {
    EXPECT_NE(std::string(e.what()).find("line 1"), std::string::npos) << e.what();
  }
  EXPECT_THROW(ReadLoadRow(step, m, t, q), CalcError) << "step outside 0..8760";
  EXPECT_THROW(ReadLoadRow(step, m, t, q), CalcError) << "empty row";
  EXPECT_THROW(ReadLoadRow(step, m, t, q), CalcError) << "end of file";
  Jahr = 2;
  // A stored hour far past 8760 is refused as well, without touching the file.
  Schrittzaehler = 9999;
  EXPECT_THROW(ReadLoadRow(step, m, t, q), CalcError);
}

}  // namespace
}  // namespace qeb
