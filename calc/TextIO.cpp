/*
 * Locale-independent number formatting and parsing, Windows-1252/UTF-8 conversion, and line-based
 * file reading and writing for the project files. LineReader returns lines without their CR/LF
 * endings. When the first line starts with a UTF-8 byte-order mark, it converts that line and
 * every later one back into the code page. LineWriter writes through one large stdio buffer, ends
 * each line with CRLF, and turns write failures into CalcError carrying the path. Both classes own
 * a FILE*, and their Open closes any file opened before.
 */
#include "calc/TextIO.h"

#include <sys/types.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <sys/stat.h>

#include "calc/QEBMOD.h"

namespace qeb {

// Ties go to the even neighbour: 2.5 has floor 2 and fraction 0.5, and fmod(2,2) is 0, so the
// result is 2. For 3.5 the result is 4. For -2.5 the floor is -3, fmod gives -1, so the result is
// -2. NaN and infinities pass through unchanged.
double RoundHalfEven(double x) {
  if (!std::isfinite(x)) return x;
  double f = std::floor(x);
  double d = x - f;
  if (d > 0.5) return f + 1.0;
  if (d < 0.5) return f;
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

int RoundToInt(double x) {
  double r = RoundHalfEven(x);
  // The range check comes before the cast, because casting a double outside int range is
  // undefined.
  if (!std::isfinite(r) || r > INT_MAX || r < INT_MIN)
    throw CalcError("Zahl ausserhalb des Bereichs / number out of range");
  return static_cast<int>(r);
}

// Pads with spaces on the left up to width but never truncates: FormatFixed(3.14159, 0, 3) gives
// "3.142". When to_chars fails, the text is "0".
std::string FormatFixed(double x, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  char buf[512];
  // to_chars with a precision rounds the exact binary value, as the writer of
  // the original files did; it never looks at the locale.
  auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
  std::string s = (res.ec == std::errc()) ? std::string(buf, res.ptr) : std::string("0");
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
  return s;
}

// Produces the same text as FormatFixed, but appends it straight to out without building a
// temporary string.
void AppendFixed(std::string& out, double x, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  char buf[512];
  auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
  const char* end = res.ptr;
  if (res.ec != std::errc()) {
    buf[0] = '0';
    end = buf + 1;
  }
  const int len = static_cast<int>(end - buf);
  if (len < width) out.append(static_cast<size_t>(width - len), ' ');
  out.append(buf, static_cast<size_t>(len));
}

std::string FormatInt(long long v) { return std::to_string(v); }

std::string FormatBool(bool b) { return b ? "TRUE" : "FALSE"; }

// Only space, tab, CR and LF are stripped.
std::string_view Trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r' || s[a] == '\n')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r' || s[b - 1] == '\n')) --b;
  return s.substr(a, b - a);
}

// The leading '+' is removed by hand because from_chars rejects it. The whole trimmed text must be
// consumed, so "1.5x" gives nullopt. Parsed infinities and NaN are rejected as well.
std::optional<double> ParseReal(std::string_view s) {
  s = Trim(s);
  if (s.empty()) return std::nullopt;
  if (s.front() == '+') s.remove_prefix(1);
  double v = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Decimal only. Trailing text or a value beyond long long makes from_chars fail, and the result is
// nullopt.
std::optional<long long> ParseInteger(std::string_view s) {
  s = Trim(s);
  if (s.empty()) return std::nullopt;
  if (s.front() == '+') s.remove_prefix(1);
  long long v = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// Only "true" in any letter case counts. "1", "yes" and empty text all give false.
bool ParseBool(std::string_view s) {
  s = Trim(s);
  if (s.size() != 4) return false;
  return (s[0] == 'T' || s[0] == 't') && (s[1] == 'R' || s[1] == 'r') && (s[2] == 'U' || s[2] == 'u') &&
         (s[3] == 'E' || s[3] == 'e');
}

// n tabs give n+1 fields: "a\t\tb" gives "a", "", "b", and an empty string gives one empty field.
std::vector<std::string> SplitTabs(std::string_view s) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t p = s.find('\t', start);
    if (p == std::string_view::npos) {
      out.emplace_back(s.substr(start));
      return out;
    }
    out.emplace_back(s.substr(start, p - start));
    start = p + 1;
  }
}

// Code points of 0x80..0x9F in Windows-1252; 0 where the code page has a hole.
static const unsigned short kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes at most three bytes, enough for every code point up to 0xFFFF; the table's largest entry
// is 0x2122.
static void AppendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Win1252ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (unsigned char c : s) {
    unsigned cp = c;
    // Bytes in the table's holes keep their byte value as the code point. All other bytes map to
    // the code point of the same number, as in Latin-1.
    if (c >= 0x80 && c < 0xA0) cp = kCp1252High[c - 0x80] ? kCp1252High[c - 0x80] : c;
    AppendUtf8(out, cp);
  }
  return out;
}

// Continuation bytes are not checked. Example: E2 82 AC decodes to 0x20AC, found at table index 0,
// so it becomes byte 0x80. A code point the code page lacks becomes '?'.
std::string Utf8ToWin1252(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    unsigned cp;
    size_t n;
    if (c < 0x80) {
      cp = c;
      n = 1;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
      cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
      n = 2;
    } else if ((c & 0xF0) == 0xE0 && i + 2 < s.size()) {
      cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
      n = 3;
    } else {
      // Not UTF-8 (or a 4-byte sequence the code page cannot hold): keep it as a byte.
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    i += n;
    // Code points 0xA0..0xFF have the same byte value in the code page.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    char mapped = '?';
    for (int k = 0; k < 32; ++k)
      if (kCp1252High[k] == cp) mapped = static_cast<char>(0x80 + k);
    out += mapped;
  }
  return out;
}

LineReader::LineReader(const std::string& path) { Open(path); }
LineReader::~LineReader() { Close(); }

// Line count and UTF-8 flag restart for each file. Failure is reported by returning false, not by
// throwing.
bool LineReader::Open(const std::string& path) {
  Close();
  path_ = path;
  lineNo_ = 0;
  utf8_ = false;
  f_ = std::fopen(path.c_str(), "rb");
  return f_ != nullptr;
}

void LineReader::Close() {
  if (f_) std::fclose(f_);
  f_ = nullptr;
}

bool LineReader::Next(std::string& line) {
  line.clear();
  if (!f_) return false;
  // A whole line at a time (bytes after a NUL included), in a buffer that
  // lives as long as the thread: reading character by character made the
  // project file the slowest part of opening a project.
  static thread_local char* buf = nullptr;
  static thread_local size_t cap = 0;
  // POSIX getline grows buf as needed and returns -1 at end of file.
  const ssize_t n = ::getline(&buf, &cap, f_);
  if (std::ferror(f_)) throw CalcError("Lesefehler / read error: " + path_);
  if (n <= 0) return false;
  line.assign(buf, static_cast<size_t>(n));
  // LF is removed first and then one CR, so both CRLF and bare LF files read alike.
  if (line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // An editor that saves "as UTF-8" puts a byte-order mark in front and
  // writes the umlauts in two bytes: the text is taken as the program's own.
  if (lineNo_ == 0 && line.rfind("\xEF\xBB\xBF", 0) == 0) {
    line.erase(0, 3);
    utf8_ = true;
  }
  if (utf8_) line = Utf8ToWin1252(line);
  ++lineNo_;
  return true;
}

// Errors from the final flush are lost here; Close reports them.
LineWriter::~LineWriter() {
  if (f_) std::fclose(f_);
  f_ = nullptr;
}

void LineWriter::Open(const std::string& path) {
  Close();
  path_ = path;
  f_ = std::fopen(path.c_str(), "wb");
  if (!f_) throw CalcError("Datei kann nicht geschrieben werden / cannot write file: " + path);
  // A year of step rows in one buffer: the writers flush at year ends and
  // at close, not per line.
  if (!buffer_) buffer_ = std::make_unique<char[]>(kBufferBytes);
  std::setvbuf(f_, buffer_.get(), _IOFBF, kBufferBytes);
}

void LineWriter::Write(std::string_view text) {
  if (!f_) throw CalcError("Datei nicht offen / file not open: " + path_);
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), f_) != text.size())
    throw CalcError("Schreibfehler / write error: " + path_);
}

void LineWriter::WriteLine(std::string_view text) {
  Write(text);
  // Lines always end in CRLF, whatever the platform.
  Write("\r\n");
}

void LineWriter::Flush() {
  if (f_ && std::fflush(f_) != 0) throw CalcError("Schreibfehler / write error: " + path_);
}

void LineWriter::Close() {
  if (!f_) return;
  int rc = std::fclose(f_);
  // f_ is cleared before the throw, so a later Close or the destructor does not close the stream
  // twice.
  f_ = nullptr;
  if (rc != 0) throw CalcError("Schreibfehler / write error: " + path_);
}

bool FileExists(const std::string& path) {
  struct stat st;
  // Directories and other non-regular entries give false.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace qeb
