// Files the tests write and read back, byte for byte.
#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qeb {

inline std::string Lies(const std::string& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The CR LF lines of a text, without their line ends.
inline std::vector<std::string> CrlfZeilen(const std::string& text) {
  std::vector<std::string> z;
  for (size_t p = 0; p < text.size();) {
    size_t q = text.find("\r\n", p);
    if (q == std::string::npos) q = text.size();
    z.push_back(text.substr(p, q - p));
    p = q + 2;
  }
  return z;
}

// The lines in which two texts differ, each as "line n: first | second", a
// missing line shown as "<none>".
inline std::vector<std::string> Abweichungen(const std::vector<std::string>& za, const std::vector<std::string>& zb) {
  std::vector<std::string> d;
  for (size_t i = 0; i < std::max(za.size(), zb.size()); ++i) {
    if (i < za.size() && i < zb.size() && za[i] == zb[i]) continue;
    d.push_back("line " + std::to_string(i + 1) + ": " + (i < za.size() ? za[i] : "<none>") + " | " +
                (i < zb.size() ? zb[i] : "<none>"));
  }
  return d;
}

// The number of lines in which two files differ; the first of them is noted
// in `erste`, where given.
inline int Unterschiede(const std::string& a, const std::string& b, std::string* erste = nullptr) {
  const std::vector<std::string> d = Abweichungen(CrlfZeilen(Lies(a)), CrlfZeilen(Lies(b)));
  if (!d.empty() && erste != nullptr) *erste = d.front();
  return static_cast<int>(d.size());
}

inline void Schreib(const std::string& f, const std::string& text) { std::ofstream(f, std::ios::binary) << text; }

}  // namespace qeb
