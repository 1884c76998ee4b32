// Command -2: the project file read back into the shared state, for every
// file version from the oldest on, and the hourly load rows read one per
// simulated step from the same open file.
//
// The file is read strictly line by line: a value line that ends too early,
// a file that ends inside the header or the stored rows, or a count that
// would index past an array stops the reader with an error naming the line,
// never with zeros taken in place of the missing values.
#include <cmath>
#include <climits>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "calc/QEBMOD.h"

namespace qeb {

LineReader Eingabedatei;
double MassenstromStunde[8761];
double QLastStunde[8761];
double TSinkMessungStunde[8761];
double TSinkKuehlStunde[8761];
double QMaxStunde[8761];
int MessungJahre = 1;
bool MessungEinlesen = true;
double MessungAlt = 0.0;
bool ProjektOeffnen = false;
bool BeispielModus = false;
std::string GeoeffneteDatei;
std::string SpracheFile;
bool WetterGeladen = false;
int Reserve18Schalter = 0;
int Reserve19Schalter = 0;
bool MesswerteSpeichern = false;
bool ErstesJahrWiederholen = true;

void ResetFileState() {
  MessungJahre = 1;
  MessungEinlesen = true;
  ErstesJahrWiederholen = true;
  MesswerteSpeichern = false;
  WetterGeladen = false;
}

int HeaderLineCount(int version) {
  if (version <= 2) return 201;
  if (version <= 8) return 401;
  if (version <= 11) return 701;
  return 1001;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whitespace-delimited tokens of a line; `end` receives the position just
// behind the last token taken.
std::vector<std::string_view> Tokens(std::string_view s, size_t want, size_t* end = nullptr) {
  std::vector<std::string_view> out;
  size_t p = 0;
  while (out.size() < want) {
    while (p < s.size() && IsBlank(s[p])) ++p;
    if (p >= s.size()) break;
    size_t a = p;
    while (p < s.size() && !IsBlank(s[p])) ++p;
    out.push_back(s.substr(a, p - a));
  }
  if (end) *end = p;
  return out;
}

// A boolean field: the text up to the first TAB; only "true" and "TRUE" count.
bool BoolField(std::string_view line) {
  size_t t = line.find('\t');
  std::string_view f = line.substr(0, t);
  return f == "true" || f == "TRUE";
}

class Reader {
 public:
  Reader(LineReader& f, std::string name) : f_(f), name_(std::move(name)) {}

  int counter = 1;  // number of the next line of the file
  int version = 0;
  std::string line;

  [[noreturn]] void Fail(int lineNo, const std::string& key, const std::string& what) const {
    throw CalcError(Where(lineNo, key) + what);
  }

  std::string Where(int lineNo, const std::string& key) const {
    std::string k = key.empty() ? std::string() : " (" + key + ")";
    return "Projektdatei / project file " + name_ + ", Zeile / line " + std::to_string(lineNo) + k + ": ";
  }

  void Open() {
    if (!f_.Open(name_)) throw CalcError("Datei nicht gefunden / file not found: " + name_);
    counter = 1;
  }

  void Next(const std::string& key) {
    if (!f_.Next(line)) Fail(counter, key, "Dateiende / unexpected end of file");
    ++counter;
  }

  // The next line, or false at the end of the file.
  bool TryNext() {
    if (!f_.Next(line)) return false;
    ++counter;
    return true;
  }

  void SkipTo(int n, const std::string& key) {
    while (counter < n) Next(key);
  }

  double Real(std::string_view tok, int lineNo, const std::string& key) const {
    auto v = ParseReal(tok);
    if (!v) Fail(lineNo, key, "Zahl ung\xFCltig / invalid number \"" + std::string(tok) + "\"");
    return *v;
  }

  int Int(std::string_view tok, int lineNo, const std::string& key) const {
    auto v = ParseInteger(tok);
    if (!v || *v < INT_MIN || *v > INT_MAX)
      Fail(lineNo, key, "ganze Zahl ung\xFCltig / invalid integer \"" + std::string(tok) + "\"");
    return static_cast<int>(*v);
  }

  int Convert(double v, Conv c, int lineNo, const std::string& key) const {
    double r = c == Conv::Trunc ? std::trunc(v) : RoundHalfEven(v);
    if (!(r >= INT_MIN && r <= INT_MAX)) Fail(lineNo, key, "Zahl ausserhalb des Bereichs / number out of range");
    return static_cast<int>(r);
  }

  // Reads the next line as `n` whitespace-delimited values; never takes a
  // value from the following line.
  std::vector<std::string_view> Values(size_t n, const std::string& key, size_t* end = nullptr) {
    Next(key);
    auto tok = Tokens(line, n, end);
    if (tok.size() < n)
      Fail(counter - 1, key,
           "zu wenige Werte / too few values (" + std::to_string(tok.size()) + " von / of " + std::to_string(n) + ")");
    return tok;
  }

  // A value outside its plausible range stops the reader with the line, the
  // key, the value and the allowed range.
  void CheckRange(const Field& f, double v, int lineNo) const {
    std::string what = RangeViolation(f.key, v);
    if (!what.empty()) throw CalcError(Where(lineNo, f.key) + what, f.key, v, RangeReason(f.key, v));
  }

  void Store(const Field& f, std::string_view tok, int lineNo) {
    switch (f.fmt) {
      case Fmt::E:
      case Fmt::F1:
      case Fmt::F3:
      case Fmt::R: {
        double v = Real(tok, lineNo, f.key);
        CheckRange(f, v, lineNo);
        *static_cast<double*>(f.ptr) = v;
        break;
      }
      case Fmt::I: {
        // Checked before it becomes an int: no conversion can overflow.
        double v = f.intIsReal ? Real(tok, lineNo, f.key) : static_cast<double>(Int(tok, lineNo, f.key));
        CheckRange(f, v, lineNo);
        *static_cast<int*>(f.ptr) = f.intIsReal ? Convert(v, f.conv, lineNo, f.key) : static_cast<int>(v);
        break;
      }
      case Fmt::BoolNum: {
        double v = Real(tok, lineNo, f.key);
        CheckRange(f, v, lineNo);
        bool b = f.conv == Conv::Exactly1 ? v == 1.0 : f.conv == Conv::Above01 ? v > 0.1 : v >= 0.99;
        *static_cast<bool*>(f.ptr) = b;
        break;
      }
      case Fmt::BoolInt: {
        int v = Int(tok, lineNo, f.key);
        CheckRange(f, v, lineNo);
        *static_cast<bool*>(f.ptr) = v != 0;
        break;
      }
      case Fmt::B:
      case Fmt::T:
        break;
    }
  }

  [[noreturn]] void FailAt(int lineNo, size_t column, const std::string& what_, const std::string& what) const {
    throw CalcError("Projektdatei / project file " + name_ + ", Zeile / line " + std::to_string(lineNo) +
                    ", Spalte / column " + std::to_string(column) + " (" + what_ + "): " + what);
  }

  // The next line as a stored row of `need` values. The program writes its
  // rows TAB-separated: an empty cell would move every later value one
  // column left, so it is refused, as is a row that ends too early (a cell
  // holding blank-separated numbers counts them all).
  std::vector<std::string_view> Cells(size_t need, const std::string& key, int& lineNo) {
    lineNo = counter;
    Next(key);
    std::vector<std::string_view> out;
    const std::string_view s = line;
    size_t p = 0;
    while (out.size() < need) {
      const size_t t = s.find('\t', p);
      const std::string_view cell = s.substr(p, t == std::string_view::npos ? std::string_view::npos : t - p);
      const auto tok = Tokens(cell, need - out.size());
      if (tok.empty()) {
        if (t == std::string_view::npos) break;
        FailAt(lineNo, out.size() + 1, key, "leere Zelle / empty cell");
      }
      out.insert(out.end(), tok.begin(), tok.end());
      if (t == std::string_view::npos) break;
      p = t + 1;
    }
    if (out.size() < need)
      FailAt(lineNo, out.size() + 1, key,
             "zu wenige Werte / too few values (" + std::to_string(out.size()) + " von / of " +
                 std::to_string(need) + ")");
    return out;
  }

  // A whole step number, as the program writes it.
  long long Step(std::string_view tok, int lineNo, const std::string& key) const {
    auto v = ParseInteger(tok);
    if (!v) FailAt(lineNo, 1, key, "Schritt keine ganze Zahl / step not a whole number \"" + std::string(tok) + "\"");
    return *v;
  }

  // Value of column `col` (from 1), within `range`.
  double Cell(const std::vector<std::string_view>& cells, size_t col, int lineNo, const char* name,
              const ValueRange& range) const {
    const std::string_view tok = cells[col - 1];
    auto v = ParseReal(tok);
    if (!v || !std::isfinite(*v))
      FailAt(lineNo, col, name, "Zahl ung\xFCltig / invalid number \"" + std::string(tok) + "\"");
    if (*v < range.lo || *v > range.hi)
      FailAt(lineNo, col, name,
             "Wert / value " + FormatRangeNumber(*v) + " ausserhalb / outside " + FormatRangeNumber(range.lo) +
                 " .. " + FormatRangeNumber(range.hi));
    return *v;
  }

  const std::string& Name() const { return name_; }

 private:
  LineReader& f_;
  std::string name_;
};

std::string FirstKey(const LineSpec& s) {
  if (!s.keyText.empty()) return s.keyText;
  return "Zeile " + std::to_string(s.line);
}

void ReadLanguage(Reader& r) {
  r.Next("Sprache");
  std::string s = r.line;
  static const char* ok[] = {"D", "d", "E", "e", "F", "f", "I", "i", "S", "s"};
  bool good = false;
  for (const char* o : ok) good = good || s == o;
  Sprache = good ? s : std::string("D");
  SpracheFile = Sprache;
}

void ReadLine298(Reader& r) {
  const LineSpec& layout = ProjectLayout()[298];
  int lineNo = r.counter;
  if (r.version < 26) {
    r.Next("MassenstromAusEntzug");
    MassenstromAusEntzug = BoolField(r.line);
    return;
  }
  size_t end = 0;
  auto tok = r.Values(10, "Zeile 298", &end);
  for (size_t k = 0; k < 10; ++k) r.Store(layout.fields[k], tok[k], lineNo);
  if (JahrGrafik == 0) JahrGrafik = 50;
  // The TAB behind the tenth number is dropped; the rest is the address.
  std::string rest = end + 1 <= r.line.size() ? r.line.substr(end + 1) : std::string();
  if (rest == "\tReserven\t\tReserven") rest.clear();
  if (rest.empty()) {
    Projektstrasse.clear();
    return;
  }
  size_t t = rest.find('\t');
  if (t == std::string::npos) {
    Projektstrasse = rest;
    Projektort.clear();
    StaoFile.clear();
    return;
  }
  Projektstrasse = rest.substr(0, t);
  std::string after;
  for (char c : rest.substr(t + 1))
    if (c != '\t') after += c;
  size_t bar = after.find('|');
  if (bar == std::string::npos) {
    Projektort = after;
    StaoFile.clear();
    return;
  }
  Projektort = after.substr(0, bar);
  std::string stao;
  for (char c : after.substr(bar + 1))
    if (c != '|') stao += c;
  StaoFile = stao;
}

// Lines of the layout by the key they end with; -1 for a key that several
// lines share.
const std::unordered_map<std::string, int>& KeyLines() {
  static const std::unordered_map<std::string, int> m = [] {
    std::unordered_map<std::string, int> k;
    for (const LineSpec& s : ProjectLayout()) {
      if (s.keyText.empty()) continue;
      auto [it, neu] = k.emplace(s.keyText, s.line);
      if (!neu) it->second = -1;
    }
    return k;
  }();
  return m;
}

// Every value line ends with the key of what it holds. A line that ends with
// the key of another line has changed places with it: read by its place, two
// values would be exchanged without a word. Keys that a file's version did
// not write, or that no single line owns, prove nothing.
void CheckKey(const Reader& r, const LineSpec& s, int lineNo) {
  if (s.keyText.empty() || (s.kind != LineKind::Param && s.kind != LineKind::Multi && s.kind != LineKind::Probe))
    return;
  const size_t t = r.line.rfind('\t');
  if (t == std::string::npos) return;
  std::string k = r.line.substr(t + 1);
  while (!k.empty() && k.back() == ' ') k.pop_back();
  if (k == s.keyText) return;
  const auto it = KeyLines().find(k);
  if (it == KeyLines().end() || it->second < 0) return;
  const LineSpec& other = ProjectLayout()[static_cast<size_t>(it->second)];
  if (other.minVersion > r.version) return;
  r.Fail(lineNo, FirstKey(s),
         "Zeile enth\xE4lt / line holds " + k + " (Zeile / line " + std::to_string(other.line) + ")");
}

void ReadSpec(Reader& r, const LineSpec& s, int& stepMinutes, int& stepsPerYear) {
  const int v = r.version;
  const std::string key = FirstKey(s);
  if (s.minVersion > v) {
    if (s.below == Below::Skip) r.Next(key);
    if (s.below == Below::SkipTo) r.SkipTo(s.skipTo, key);
    return;
  }
  if (s.never || (s.cond && !s.cond())) {
    const int at = r.counter;
    r.Next(key);
    CheckKey(r, s, at);
    return;
  }
  const int lineNo = r.counter;
  switch (s.kind) {
    case LineKind::Version:
    case LineKind::Header:
      r.Next(key);
      return;
    case LineKind::Text:
      if (s.line == 297) {
        ReadLanguage(r);
      } else {
        r.Next(key);
        *static_cast<std::string*>(s.fields[0].ptr) = r.line;
      }
      return;
    case LineKind::Line298:
      ReadLine298(r);
      return;
    default:
      break;
  }
  size_t n = s.count ? static_cast<size_t>(s.count(v)) : s.fields.size();
  if (n == 0) {
    r.Next(key);
    return;
  }
  if (s.fields.size() == 1 && s.fields[0].fmt == Fmt::B) {
    r.Next(key);
    CheckKey(r, s, lineNo);
    *static_cast<bool*>(s.fields[0].ptr) = BoolField(r.line);
  } else {
    auto tok = r.Values(n, key);
    CheckKey(r, s, lineNo);
    if (s.line == 75) {
      stepsPerYear = r.Int(tok[0], lineNo, key);
      r.CheckRange(s.fields[0], stepsPerYear, lineNo);
    } else if (s.line == 85) {
      stepMinutes = r.Int(tok[0], lineNo, key);
      r.CheckRange(s.fields[0], stepMinutes, lineNo);
    } else {
      for (size_t k = 0; k < n; ++k) r.Store(s.fields[k], tok[k], lineNo);
    }
  }
  if (s.after) {
    try {
      s.after(v, static_cast<int>(n));
    } catch (const CalcError& e) {
      r.Fail(lineNo, "", e.what());
    }
  }
}

// Positions a freshly opened file so that `line` is the next one read.
void Reopen(Reader& r, int line) {
  r.Open();
  r.SkipTo(line, "Kopfzeilen / header");
}

// The rows a project stores behind its header: a run writes a start row,
// the values before its first hour, then rows 1 to 8760, row k carrying hour
// k with its weather and plant values. The start row is numbered 0 in a run
// of one year; a run of several years numbers it 8760, the last hour of the
// year before. Rows that begin at hour 1 (a generated load file, the files
// of earlier versions of the program) give the hours in their order, as
// they always did. A step response numbers its rows by step from 0 to the
// last of its `schritte` steps and closes with one more row, the last step
// again or the step after it; its row k carries the series' value k, and the
// hours beyond its steps are not in the file. Anything else is a damaged
// copy: a row cut off, retyped, doubled or missing would silently move every
// later hour, so each row must carry the step that its place gives it.
// `take(h, cells, lineNo)` receives the row of hour h; the result is the
// last hour the file holds.
struct StoredTable {
  bool sprung = false;  // the rows of a step response
  int schritte = 0;     // its number of steps
};

template <class Take>
int ReadHourRows(Reader& r, size_t need, const std::string& key, const StoredTable& t, Take take) {
  int lineNo = 0;
  auto cells = r.Cells(need, key, lineNo);
  long long step = r.Step(cells[0], lineNo, key);
  if (t.sprung && step == 0) {
    const int last = std::min(t.schritte, kStunden + 1) - 1;
    for (int k = 0;; ++k) {
      if (step != k)
        r.FailAt(lineNo, 1, key,
                 "Schritt / step " + std::to_string(step) + ", erwartet / expected " + std::to_string(k));
      if (k >= 1) take(k, cells, lineNo);
      cells = r.Cells(need, key, lineNo);
      step = r.Step(cells[0], lineNo, key);
      if (k == last) break;
    }
    if (step != last && step != last + 1)
      r.FailAt(lineNo, 1, key,
               "Schritt / step " + std::to_string(step) + ", erwartet / expected " + std::to_string(last));
    return last;
  }
  if (step == 0 || step == kStunden) {
    cells = r.Cells(need, key, lineNo);
    step = r.Step(cells[0], lineNo, key);
  }
  for (int h = 1;; ++h) {
    if (step != h)
      r.FailAt(lineNo, 1, key,
               "Schritt / step " + std::to_string(step) + ", erwartet / expected " + std::to_string(h));
    take(h, cells, lineNo);
    if (h == kStunden) break;
    cells = r.Cells(need, key, lineNo);
    step = r.Step(cells[0], lineNo, key);
  }
  return kStunden;
}

// Stored rows of a system simulation: the weather and plant series of a
// previous run, taken before the rest of the header is read.
void ReadSystemRows(Reader& r, int stepsPerYear) {
  const int resume = r.counter;
  // Whether the rows are a step response's is told further down the header.
  StoredTable table{false, stepsPerYear};
  if (r.version >= 3) {
    r.SkipTo(212, "Sprungantwort");
    r.Next("Sprungantwort");
    table.sprung = BoolField(r.line);
  }
  if (r.version >= 3) r.SkipTo(337, "DirektkuehlungWP");
  if (r.version >= 9) {
    r.Next("DirektkuehlungWP");
    DirektkuehlungWP = BoolField(r.line);
  }
  r.SkipTo(HeaderLineCount(r.version) + 1, "Kopfzeilen / header");
  const bool full = ProjektOeffnen;
  size_t need = 8;
  if (LFahrplan) need = 12;
  if (MaxQ) need = 13;
  if (DirektkuehlungWP) need = 15;
  const HourlyRanges& b = HourlyValueRanges();
  std::vector<double> m(8761), ta(8761), rh(8761), gk(8761), lp(8761), qmax(8761), mwp(8761), qwp(8761);
  const int last = ReadHourRows(r, need, "Stundenwerte / hourly rows", table, [&](int h, const auto& c, int lineNo) {
    m[h] = r.Cell(c, 2, lineNo, "M", b.massenstrom);
    ta[h] = r.Cell(c, 6, lineNo, "Ta", b.aussentemperatur);
    if (full) {
      rh[h] = r.Cell(c, 7, lineNo, "RH", b.luftfeuchte);
      gk[h] = r.Cell(c, 8, lineNo, "Gk", b.globalstrahlung);
    }
    if (LFahrplan) lp[h] = r.Cell(c, 12, lineNo, "Profil", b.lueftungsprofil);
    if (MaxQ) qmax[h] = r.Cell(c, 13, lineNo, "QMax", b.last);
    if (DirektkuehlungWP) {
      mwp[h] = r.Cell(c, 14, lineNo, "MWP", b.massenstrom);
      qwp[h] = r.Cell(c, 15, lineNo, "QWP", b.last);
    }
  });
  for (int h = 1; h <= last; ++h) {
    MassenstromStunde[h] = m[h];
    Aussentemperatur[h] = ta[h];
    if (full) {
      Luftfeuchte[h] = rh[h];
      Globalstrahlung[h] = gk[h];
    }
    if (LFahrplan) Lueftungsprofil[h] = lp[h];
    // Rows without the column hold no load limit: none of an earlier
    // project's stays behind.
    QMaxStunde[h] = qmax[h];
    if (DirektkuehlungWP) {
      MWPStunde[h] = mwp[h];
      QWPStunde[h] = qwp[h];
    }
  }
  if (full) {
    SummeGlobalstrahlung = 0.0;
    SummeAussentemperatur = 0.0;
    for (int h = 1; h <= kStunden; ++h) {
      SummeGlobalstrahlung += Globalstrahlung[h];
      SummeAussentemperatur += Aussentemperatur[h];
    }
  }
  Reopen(r, resume);
}

// Rows of a previous run behind the header: weather and loads of a plant
// with collectors or recooler, or the measured hourly values.
void ReadStoredRows(Reader& r, const std::string& fileName, int stepsPerYear) {
  const int firstRow = r.counter;
  const StoredTable table{Sprungantwort, stepsPerYear};
  if (solar || mitRueckkuehler) {
    if (fileName != GeoeffneteDatei) return;
    // A project that ends with its header stores no rows: it runs on the
    // weather of a project that never ran.
    if (!r.TryNext()) return;
    Reopen(r, firstRow);
    const HourlyRanges& b = HourlyValueRanges();
    std::vector<double> m(8761), ts(8761), q(8761), ta(8761), gk(8761);
    const int last = ReadHourRows(r, 7, "Stundenwerte / hourly rows", table, [&](int h, const auto& c, int lineNo) {
      m[h] = r.Cell(c, 2, lineNo, "M", b.massenstrom);
      ts[h] = r.Cell(c, 3, lineNo, "TSink", b.tSink);
      q[h] = r.Cell(c, 4, lineNo, "Q", b.last);
      ta[h] = r.Cell(c, 6, lineNo, "Ta", b.aussentemperatur);
      gk[h] = r.Cell(c, 7, lineNo, "Gk", b.globalstrahlung);
    });
    for (int h = 1; h <= last; ++h) {
      MassenstromStunde[h] = m[h];
      TSinkStunde[h] = ts[h];
      TSinkMessungStunde[h] = ts[h];
      QLastStunde[h] = q[h];
      Aussentemperatur[h] = ta[h];
      Globalstrahlung[h] = gk[h];
    }
    SummeGlobalstrahlung = 0.0;
    SummeAussentemperatur = 0.0;
    for (int h = 1; h <= kStunden; ++h) {
      SummeGlobalstrahlung += Globalstrahlung[h];
      SummeAussentemperatur += Aussentemperatur[h];
    }
    Reopen(r, firstRow);
    WetterGeladen = true;
    return;
  }
  if (MessungAlt >= 0.99 && !MessungAn()) Messung = MessungAlt;
  if (MessungAn() && MessungEinlesen) {
    // Checked as "Messwerte einlesen" checks a measurement.
    const HourlyRanges& b = HourlyValueRanges();
    std::vector<double> m(8761), ts(8761), q(8761);
    const int last = ReadHourRows(r, 4, "Messwerte / measured rows", table, [&](int h, const auto& c, int lineNo) {
      m[h] = r.Cell(c, 2, lineNo, "M", b.messMassenstrom);
      ts[h] = r.Cell(c, 3, lineNo, "TSink", b.messTSink);
      q[h] = r.Cell(c, 4, lineNo, "Q", b.last);
    });
    for (int h = 1; h <= last; ++h) {
      MassenstromStunde[h] = m[h];
      TSinkStunde[h] = ts[h];
      TSinkMessungStunde[h] = ts[h];
      QLastStunde[h] = q[h];
    }
    Reopen(r, firstRow);
    MessungEinlesen = false;
  }
}

// Nothing but blank lines may follow the year's rows: a second project
// pasted behind the first, or a year of 8784 hours, would otherwise be
// taken as its first 8760 rows without a word. From the reader's place on,
// `read` hours having been taken already, the rows are counted up to hour
// 8760 (a start row 0 or 8760 before hour 1 not counted). The rows of every
// year of a run that writes all its years may follow.
void CheckYearEnd(Reader& r, int read, bool allYears, const std::string& key) {
  int hours = read;
  bool first = read == 0;
  while (r.TryNext()) {
    const auto tok = Tokens(r.line, 1);
    if (tok.empty()) continue;
    const auto step = ParseInteger(tok[0]);
    if (first) {
      first = false;
      if (step && (*step == 0 || *step == kStunden)) continue;
    }
    ++hours;
    // A row out of its place within the year is named by the reader of the
    // rows, with its own line and step.
    if (hours <= kStunden && (!step || *step != hours)) return;
    if (hours <= kStunden || (allYears && step)) continue;
    const int lineNo = r.counter - 1;
    if (!step)
      r.Fail(lineNo, key, "Text nach Stunde 8760 / text after hour 8760: \"" + r.line.substr(0, 40) + "\"");
    while (r.TryNext())
      if (!Tokens(r.line, 1).empty()) ++hours;
    r.Fail(lineNo, key,
           std::to_string(hours) + " Stundenzeilen, 8760 erwartet / " + std::to_string(hours) +
               " hourly rows, 8760 expected");
  }
}

// An old header ends early: its column-header line follows at the place the
// header-length table gives.
void EndOldHeader(Reader& r) {
  if (r.version >= 9 && r.version <= 13) MeteoStandard = false;
  r.SkipTo(HeaderLineCount(r.version), "Kopfzeilen / header");
  r.Next("Kopfzeile / column header");
}

int VersionOf(const std::string& first) {
  long long v = 0;
  for (char c : first) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    if (v > 100000) break;
  }
  return static_cast<int>(v);
}

}  // namespace

namespace {

void ReadInputFileOpen(const std::string& fileName, int& stepMinutes, int& stepsPerYear) {
  Reader r(Eingabedatei, fileName);
  r.Open();
  r.Next("Version");
  // Every version the program wrote begins with its number: a first line
  // without one is no project file of it, not one of the oldest layout.
  if (r.line.empty() || r.line[0] < '0' || r.line[0] > '9')
    r.Fail(1, "Version", "Versionsnummer fehlt / version number missing: \"" + r.line.substr(0, 40) + "\"");
  r.version = VersionOf(r.line);
  // A newer program's lines are not where this one looks for them.
  const int eigene = FileVersionFromLine(kVersionszeile);
  if (r.version > eigene)
    r.Fail(1, "Version",
           "Version " + std::to_string(r.version) + " neuer als dieses Programm / newer than this program (" +
               std::to_string(eigene) + ")");
  FileVersion = r.version;
  std::string* titles[] = {&Projekttitel1, &Projekttitel2, &Projekttitel3, &Projekttitel4};
  for (std::string* t : titles) {
    r.Next("Projekttitel");
    *t = r.line;
  }
  const auto& layout = ProjectLayout();
  const int v = r.version;
  bool ended = false;
  for (int l = 6; l <= 1001 && !ended; ++l) {
    if (l == 201 && v <= 2) continue;  // a 201-line header ends with its column header here
    if (l == 202) {
      if (Systemsimulation) ReadSystemRows(r, stepsPerYear);
      if (v <= 2) {
        EndOldHeader(r);
        ended = true;
        break;
      }
    }
    if (l == 298 && v >= 3) {
      ReadSpec(r, layout[l], stepMinutes, stepsPerYear);
      MassenstromAusEntzug = true;
      continue;
    }
    if (l == 401 && v <= 8) {
      EndOldHeader(r);
      ended = true;
      break;
    }
    if (l == 741) {
      if (v <= 13) {
        EndOldHeader(r);
        ended = true;
        break;
      }
      if (v < 25) r.SkipTo(741, "Sondenbelastung");
    }
    ReadSpec(r, layout[l], stepMinutes, stepsPerYear);
  }
  if (r.counter != HeaderLineCount(v) + 1)
    r.Fail(r.counter, "", "Kopfzeilen passen nicht zur Version / header does not match version " + std::to_string(v));
  if (v < 19)
    for (int k = 1; k <= 10; ++k) lambdaErde_eff[k] = lambdaErde[k];
  ReadStoredRows(r, fileName, stepsPerYear);
  // A step response and a run of shorter steps number their rows otherwise.
  if (!Sprungantwort && stepsPerYear == kStunden) {
    const int firstRow = r.counter;
    CheckYearEnd(r, 0, Allsteps, "Stundenwerte / hourly rows");
    Reopen(r, firstRow);
  }
}

}  // namespace

namespace {

// Everything the reader may change: every variable of the line layout and of
// the dictionary, the values the reader derives, and the hourly series that
// stored rows fill.
template <class RawFn, class TextFn>
void ProjectRegions(RawFn raw, TextFn text) {
  for (const StateVar& v : StateRegistry()) {
    const size_t n = static_cast<size_t>(v.hi) + 1;
    switch (v.type) {
      case VarType::Double: raw(v.ptr, n * sizeof(double)); break;
      case VarType::Int: raw(v.ptr, n * sizeof(int)); break;
      case VarType::Bool: raw(v.ptr, n * sizeof(bool)); break;
      case VarType::String:
        for (size_t i = 0; i < n; ++i) text(static_cast<std::string*>(v.ptr) + i);
        break;
    }
  }
  for (const LineSpec& s : ProjectLayout()) {
    for (const Field& f : s.fields) {
      switch (f.fmt) {
        case Fmt::E: case Fmt::F1: case Fmt::F3: case Fmt::R: raw(f.ptr, sizeof(double)); break;
        case Fmt::I: raw(f.ptr, sizeof(int)); break;
        case Fmt::B: case Fmt::BoolNum: case Fmt::BoolInt: raw(f.ptr, sizeof(bool)); break;
        case Fmt::T: text(static_cast<std::string*>(f.ptr)); break;
      }
    }
  }
  for (double* series : {MassenstromStunde, TSinkStunde, TSinkMessungStunde, QLastStunde, Aussentemperatur,
                         Luftfeuchte, Globalstrahlung, Lueftungsprofil, QMaxStunde, MWPStunde, QWPStunde})
    raw(series, kStundenArray * sizeof(double));
  raw(R1V, sizeof R1V);
  raw(RaV, sizeof RaV);
  raw(RbV, sizeof RbV);
  raw(RcV, sizeof RcV);
  raw(lambdaErde_eff, sizeof lambdaErde_eff);
  raw(Laufzeit, sizeof Laufzeit);
  raw(&MessungJahre, sizeof MessungJahre);
  raw(&MessungEinlesen, sizeof MessungEinlesen);
  raw(&WetterGeladen, sizeof WetterGeladen);
  raw(&Reserve18Schalter, sizeof Reserve18Schalter);
  raw(&Reserve19Schalter, sizeof Reserve19Schalter);
  raw(&mitRueckkuehler, sizeof mitRueckkuehler);
  raw(&StaoOffsetX, sizeof StaoOffsetX);
  raw(&StaoOffsetY, sizeof StaoOffsetY);
  raw(&MessungAlt, sizeof MessungAlt);
  text(&SpracheFile);
}

// Kept so that a file that fails half way leaves the project in memory
// exactly as it was.
class ReaderBackup {
 public:
  ReaderBackup() {
    raw_.clear();
    text_.clear();
    ProjectRegions([this](void* p, size_t n) { Raw(p, n); }, [this](std::string* p) { Text(p); });
  }

  void Restore() {
    for (size_t i = 0; i < raw_.size(); ++i) std::memcpy(raw_[i].ptr, bytes_.data() + raw_[i].at, raw_[i].size);
    for (size_t i = 0; i < text_.size(); ++i) *text_[i] = texts_[i];
  }

 private:
  struct Region {
    void* ptr;
    size_t at, size;
  };
  void Raw(void* p, size_t n) {
    raw_.push_back({p, used_, n});
    if (bytes_.size() < used_ + n) bytes_.resize(2 * (used_ + n));
    std::memcpy(bytes_.data() + used_, p, n);
    used_ += n;
  }
  void Text(std::string* p) {
    if (texts_.size() <= text_.size()) texts_.resize(text_.size() + 64);
    texts_[text_.size()] = *p;
    text_.push_back(p);
  }
  // The buffers outlive the read (the module runs on one thread): a read
  // copies the state into memory it already owns instead of allocating it.
  static inline std::vector<Region> raw_;
  static inline std::vector<unsigned char> bytes_;
  static inline std::vector<std::string*> text_;
  static inline std::vector<std::string> texts_;
  size_t used_ = 0;
};

}  // namespace

ProjectCopy::ProjectCopy() {
  ProjectRegions(
      [this](void* p, size_t n) {
        regions_.push_back({p, bytes_.size(), n});
        const auto* b = static_cast<const unsigned char*>(p);
        bytes_.insert(bytes_.end(), b, b + n);
      },
      [this](std::string* p) { texts_.emplace_back(p, *p); });
}

void ProjectCopy::Restore() const {
  for (const Region& r : regions_) std::memcpy(r.ptr, bytes_.data() + r.at, r.size);
  for (const auto& [p, t] : texts_) *p = t;
}

void ReadInputFile(const std::string& fileName, int& stepMinutes, int& stepsPerYear) {
  ReaderBackup backup;
  const int savedMinutes = stepMinutes, savedSteps = stepsPerYear;
  MessungAlt = Messung;
  Eingabedatei.Close();
  try {
    ReadInputFileOpen(fileName, stepMinutes, stepsPerYear);
  } catch (...) {
    // A file that failed half way must not hand its lines to the load rows,
    // nor leave a half-read project: everything it changed is put back
    // (`Messung` included, so a file that announced measured rows it does
    // not hold leaves the option as it was for the next project).
    Eingabedatei.Close();
    backup.Restore();
    stepMinutes = savedMinutes;
    stepsPerYear = savedSteps;
    throw;
  }
}

void ReadHourColumns(const std::string& fileName, const std::string& key, const std::vector<HourColumn>& columns) {
  LineReader file;
  Reader r(file, fileName);
  r.Open();
  r.SkipTo(HeaderLineCount(FileVersionFromLine(kVersionszeile)) + 1, "Kopfzeilen / header");
  size_t need = 1;
  for (const HourColumn& c : columns) need = std::max(need, c.column);
  std::vector<std::vector<double>> v(columns.size(), std::vector<double>(kStundenArray));
  ReadHourRows(r, need, key, StoredTable{}, [&](int h, const auto& cells, int lineNo) {
    for (size_t k = 0; k < columns.size(); ++k)
      v[k][static_cast<size_t>(h)] = r.Cell(cells, columns[k].column, lineNo, columns[k].name, columns[k].range);
  });
  CheckYearEnd(r, kStunden, false, key);
  for (size_t k = 0; k < columns.size(); ++k)
    for (int h = 1; h <= kStunden; ++h) columns[k].values[h] = v[k][static_cast<size_t>(h)];
}

namespace {

// The load row read last: the file, its line and the step it carried. A
// row read from another place of the file (or another file) is the first
// row behind the header, the file having been opened or reopened since.
struct LoadRowPlace {
  std::string path;
  int line = -1;
  long long step = -1;
};
LoadRowPlace gLoadRow;

// The next load row of the open input file, checked as strictly as the open
// road checks stored rows: a run takes row after row as hour after hour, so
// a row cut off, retyped, doubled or missing, or an empty cell, would move
// every later hour or value without a word. The rows begin with a start row
// (step 0, or 8760 in the tables of several years) or with hour 1, and each
// further row carries the step after the one before.
void ReadLoadFileRow(int& step, double& massFlow, double& tSink, double& q) {
  static const std::string key = "Lastzeilen / load rows";
  const bool first = Eingabedatei.LineNumber() != gLoadRow.line || Eingabedatei.Path() != gLoadRow.path;
  Reader r(Eingabedatei, Eingabedatei.Path());
  r.counter = Eingabedatei.LineNumber() + 1;
  int lineNo = 0;
  const auto cells = r.Cells(Leistungsinput ? 4 : 3, key, lineNo);
  long long s = r.Step(cells[0], lineNo, key);
  if (first) {
    if (s != 0 && s != 1 && s != kStunden)
      r.FailAt(lineNo, 1, key, "Schritt / step " + std::to_string(s) + ", erwartet / expected 0 oder / or 1");
    // The start row holds the values before the first hour, whatever
    // number a table of several years gives it.
    if (s == kStunden) s = 0;
  } else if (s != gLoadRow.step + 1 || s > kStunden) {
    r.FailAt(lineNo, 1, key,
             "Schritt / step " + std::to_string(s) + ", erwartet / expected " + std::to_string(gLoadRow.step + 1));
  }
  const HourlyRanges& b = HourlyValueRanges();
  massFlow = r.Cell(cells, 2, lineNo, "M", b.massenstrom);
  tSink = r.Cell(cells, 3, lineNo, "TSink", b.tSink);
  if (Leistungsinput) q = r.Cell(cells, 4, lineNo, "Q", b.last);
  step = static_cast<int>(s);
  gLoadRow = {Eingabedatei.Path(), Eingabedatei.LineNumber(), s};
}

}  // namespace

void ReadLoadRow(int& step, double& massFlow, double& tSink, double& q) {
  auto checkStep = [](int s, const std::string& where) {
    if (s < 0 || s > kStunden)
      throw CalcError(where + ": Schritt / step " + std::to_string(s) + " ausserhalb / outside 0..8760");
  };
  const bool mess = MessungAn();
  const bool withQ = Leistungsinput && (!Sprungantwort || Lasteinlesen);
  if (Jahr > 1 && ErstesJahrWiederholen && !Rueckkuehlung && !Systemsimulation && !mess) {
    step = Schrittzaehler;
    checkStep(step, "Lastzeile / load row");
    massFlow = MassenstromStunde[step];
    tSink = TSinkStunde[step];
    if (withQ) q = QLastStunde[step];
  } else {
    if (!Sprungantwort || Lasteinlesen) {
      if (!Eingabedatei.IsOpen()) throw CalcError("Eingabedatei nicht offen / input file not open");
      ReadLoadFileRow(step, massFlow, tSink, q);
    }
    checkStep(step, "Lastzeile / load row");
    if (!mess && withQ) QLastStunde[step] = q;
  }
  if (!Systemsimulation && Freecooling) QMaxStunde[step] = q;
  TSinkKuehlStunde[step] = tSink;
  if (!mess) MassenstromStunde[step] = massFlow;
  AnlageAktiv = true;
  if (mess) {
    // The measured hour as it was taken in: `TSinkStunde` holds the run's
    // own sink temperature of the year before by now.
    auto measured = [&] {
      q = QLastStunde[step];
      massFlow = MassenstromStunde[step];
      tSink = TSinkMessungStunde[step];
      AnlageAktiv = false;
    };
    if (start_Messung) {
      if (Jahr < MessungJahre && MessungJahre > 1) measured();
    } else {
      if (Jahr >= LastYear && MessungJahre == 1 && Jahr > 1) measured();
      if (Jahr >= MessungJahre && MessungJahre > 1 && Jahr > 1) measured();
    }
  }
}

}  // namespace qeb
