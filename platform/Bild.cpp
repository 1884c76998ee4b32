/*
 * Reads a picture file in three steps: it finds out whether the file is a JPEG, takes the declared
 * size without decoding (libjpeg's header for JPEG, Qt's reader otherwise), refuses it through
 * BildZuGross, and only then decodes it.
 */
#include "platform/Bild.h"

#include <QImage>
#include <QImageReader>
#include <fstream>

#include "platform/Jpeg.h"

namespace qeb {

namespace {
// A JPEG starts with the bytes 0xFF 0xD8; a file that does not open or is shorter than two bytes
// counts as not JPEG and goes to Qt's readers.
bool IstJpeg(const std::string& datei) {
  std::ifstream in(datei, std::ios::binary);
  char k[2] = {};
  return in.read(k, 2) && static_cast<unsigned char>(k[0]) == 0xFF && static_cast<unsigned char>(k[1]) == 0xD8;
}
}  // namespace

std::string BildZuGross(const std::string& was, int breite, int hoehe) {
  // Computed in long long so that two large sides cannot overflow int.
  const long long pixel = static_cast<long long>(breite) * hoehe;
  if (breite <= kMaxBildSeite && hoehe <= kMaxBildSeite && pixel <= kMaxBildPixel) return {};
  // For 20000 x 100 this branch names the side; for 12000 x 12000 (144000000 pixels) the last line
  // names the pixel count.
  if (breite > kMaxBildSeite || hoehe > kMaxBildSeite)
    return "Bild zu gross / picture too large: " + was + " (" + std::to_string(breite) + " x " +
           std::to_string(hoehe) + " Pixel, höchstens / at most " + std::to_string(kMaxBildSeite) + ")";
  return "Bild zu gross / picture too large: " + was + " (" + std::to_string(breite) + " x " + std::to_string(hoehe) +
         " = " + std::to_string(pixel) + " Pixel, höchstens / at most " + std::to_string(kMaxBildPixel) + ")";
}

bool BildLesen(const std::string& datei, QImage& bild, std::string& grund, const char* format) {
  const std::string nicht = "Bild nicht lesbar / picture cannot be read: " + datei;
  // If Qt's reader cannot tell the size, -1 x -1 passes the limit check and the later read
  // decides.
  int w = -1, h = -1;
  const bool jpeg = IstJpeg(datei);
  QImageReader leser(QString::fromStdString(datei), format);
  if (jpeg) {
    if (!JpegGroesse(datei, w, h)) {
      grund = nicht;
      return false;
    }
  } else {
    const QSize s = leser.size();
    w = s.width();
    h = s.height();
  }
  grund = BildZuGross(datei, w, h);
  if (!grund.empty()) return false;
  QImage b;
  const bool ok = jpeg ? LoadJpeg(datei, b) : leser.read(&b);
  // The decoded sides are checked once more, not only the declared ones.
  if (!ok || b.isNull() || b.width() > kMaxBildSeite || b.height() > kMaxBildSeite) {
    grund = nicht;
    return false;
  }
  bild = b;
  return true;
}

}  // namespace qeb
