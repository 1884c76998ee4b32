/*
 * Blends two pictures of the same size, loaded as BMP from blend files 1 and 2, into a weighted
 * mix shown under a slider and saved as blend file 3. ButtonLoadClick loads both pictures and
 * checks them with Vertraeglich. It then calls UpdateTween twice: once with ErstesLaden set, which
 * gives a fixed 70/30 mix and moves the slider, and once with it cleared, which reads the weights
 * from the slider. Modus steers UpdateTween: 2 makes it do nothing while the slider is moved from
 * code, 1 shows a stored Zwischenbild by slider position, and 0 computes a new mix.
 */
#include "field/ScreenTween.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <filesystem>

#include "field/Sondenfeld.h"
#include "platform/Platform.h"
#include "widgets/TableData.h"

namespace qeb {

TFormTween* FormTween = nullptr;
// Shared flag: while true, UpdateTween uses the fixed 70/30 weights instead of the slider.
bool ErstesLaden = false;

// Each channel is (a·wA + b·wB) / (wA + wB) in unsigned integers, truncated. Example: a = 200, b =
// 100, wA = 70, wB = 30 gives (14000 + 3000) / 100 = 170. Alpha is not carried: the result is
// always RGB32.
QImage TweenBitmaps(const QImage& A, int wA, const QImage& B, int wB) {
  const auto zweiunddreissig = [](const QImage& b) {
    return b.format() == QImage::Format_RGB32 || b.format() == QImage::Format_ARGB32;
  };
  // Only the two 32-bit formats are read, because pixels are taken directly as QRgb words from
  // each scan line.
  if (!zweiunddreissig(A) || !zweiunddreissig(B)) throw ETweenError("Tween:  PixelFormats must be pf32fit");
  if (A.size() != B.size()) throw ETweenError("Tween:  Bitmap dimensions are not the same");
  QImage R(A.size(), QImage::Format_RGB32);
  R.fill(Qt::black);
  const unsigned s = static_cast<unsigned>(wA + wB);
  // Zero total weight returns the black picture instead of dividing by zero.
  if (wA + wB == 0) return R;
  for (int y = 0; y < A.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(A.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(B.constScanLine(y));
    auto* r = reinterpret_cast<QRgb*>(R.scanLine(y));
    const auto mix = [&](int x, int y2) {
      return static_cast<int>((static_cast<unsigned>(x) * static_cast<unsigned>(wA) +
                               static_cast<unsigned>(y2) * static_cast<unsigned>(wB)) / s);
    };
    for (int x = 0; x < A.width(); ++x)
      r[x] = qRgb(mix(qRed(a[x]), qRed(b[x])), mix(qGreen(a[x]), qGreen(b[x])), mix(qBlue(a[x]), qBlue(b[x])));
  }
  return R;
}

#define QEB_WINDOW TFormTween
#define QEB_TABLE_FILE "field/ScreenTween_controls.inc"
#include "widgets/WindowTables.inc"

TFormTween::TFormTween(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FormTween"));
  setWindowTitle(QStringLiteral("Blend"));
  setProperty("titleTags", QVariantList{894});
  auto* v = new QVBoxLayout(this);
  auto* tabellen = new QWidget(this);
  v->addWidget(tabellen);
  BuildFromTables(tabellen, Tables(), nullptr, nullptr);
#include "widgets/WindowBinding.inc"
  TrackBarTween = new QSlider(Qt::Horizontal, this);
  TrackBarTween->setObjectName(QStringLiteral("TrackBarTween"));
  TrackBarTween->setRange(0, 100);
  TrackBarTween->setTickInterval(10);
  TrackBarTween->setTickPosition(QSlider::TicksBelow);
  // Slider and mix stay hidden until a compatible pair has been loaded.
  TrackBarTween->hide();
  v->addWidget(TrackBarTween);
  ImageTween = new QLabel(this);
  ImageTween->setObjectName(QStringLiteral("ImageTween"));
  ImageTween->hide();
  v->addWidget(ImageTween, 1, Qt::AlignLeft | Qt::AlignTop);
  // Both buttons go to the same slot, which loads both files whichever one was pressed.
  ButtonLoadA->setProperty("tag", 1);
  ButtonLoadB->setProperty("tag", 2);
  connect(ButtonLoadA, &QPushButton::clicked, this, &TFormTween::ButtonLoadClick);
  connect(ButtonLoadB, &QPushButton::clicked, this, &TFormTween::ButtonLoadClick);
  connect(Zu, &QPushButton::clicked, this, &TFormTween::ZuClick);
  connect(TrackBarTween, &QSlider::valueChanged, this, &TFormTween::TrackBarTweenChange);
}

// The same tests TweenBitmaps throws on, plus a null check for a file that failed to load.
bool TFormTween::Vertraeglich() const {
  const auto ok = [](const QImage& b) {
    return !b.isNull() && (b.format() == QImage::Format_RGB32 || b.format() == QImage::Format_ARGB32);
  };
  return ok(BildA) && ok(BildB) && BildA.size() == BildB.size();
}

void TFormTween::UpdateTween() {
  // Modus 2 is set around slider changes made from code, so their valueChanged signal does not
  // start a mix.
  if (Modus == 2) return;
  if (Modus == 1) {
    // Slider value v shows Zwischenbilder[v − 1]; value 0 or a position past the list shows
    // nothing new.
    const int i = TrackBarTween->value() - 1;
    if (i >= 0 && i < static_cast<int>(Zwischenbilder.size()))
      ImageTween->setPixmap(QPixmap::fromImage(Zwischenbilder[static_cast<size_t>(i)]));
    return;
  }
  // Two pictures that cannot be mixed give no mix and leave nothing behind.
  if (!Vertraeglich()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  int wA = 0, wB = 0;
  if (ErstesLaden) {
    wA = 70;
    wB = 30;
    Modus = 2;
    // The slider moves to match the 70/30 mix while Modus is 2, so its change signal returns at
    // once instead of mixing again inside this call.
    TrackBarTween->setValue(70);
    Modus = 0;
  } else {
    // Slider value v gives weights (100 − v, v): 0 is picture A alone and 100 is picture B alone.
    wA = TrackBarTween->maximum() - TrackBarTween->value();
    wB = TrackBarTween->value();
  }
  try {
    const QImage mix = TweenBitmaps(BildA, wA, BildB, wB);
    // Each mix overwrites blend file 3 before it is shown.
    mix.save(QDatei(BlendDatei(3)), "BMP");
    ImageTween->setPixmap(QPixmap::fromImage(mix));
    ImageTween->adjustSize();
  } catch (const ETweenError& e) {
    Message(e.what());
  }
  QApplication::restoreOverrideCursor();
}

void TFormTween::TrackBarTweenChange() { UpdateTween(); }

void TFormTween::ButtonLoadClick() {
  ErstesLaden = true;
  // The stored in-between pictures belong to the old pair and are dropped.
  Zwischenbilder.clear();
  BildA = QImage(QDatei(BlendDatei(1)), "BMP");
  if (!BildA.isNull()) ImageA->setPixmap(QPixmap::fromImage(BildA));
  Zwischenbilder.clear();
  BildB = QImage(QDatei(BlendDatei(2)), "BMP");
  if (!BildB.isNull()) ImageB->setPixmap(QPixmap::fromImage(BildB));
  // The pictures are checked before anything is mixed.
  if (!Vertraeglich()) {
    ErstesLaden = false;
    TrackBarTween->hide();
    ImageTween->hide();
    Message("Bitmaps are not compatible for Tween Operation.\\nSizes are not the same or bitmaps are not 32-bits/pixel.");
    return;
  }
  // The first call mixes 70/30 and sets the slider to 70. The second then reads weights 30/70 from
  // that slider value, and its mix is the one left showing and saved.
  UpdateTween();
  ErstesLaden = false;
  UpdateTween();
  TrackBarTween->show();
  ImageTween->show();
}

void TFormTween::ButtonResetClick() {
  // Blocks mixing while the range and value are reset; the one mix afterwards, at the minimum, is
  // picture A alone.
  Modus = 2;
  Zwischenbilder.clear();
  TrackBarTween->setRange(0, 100);
  TrackBarTween->setTickInterval(10);
  TrackBarTween->setValue(TrackBarTween->minimum());
  Modus = 0;
  UpdateTween();
}

void TFormTween::ZuClick() {
  // The editor's blend button is shown again before this window closes; then its handler runs.
  if (Feld != nullptr) Feld->Blend1->show();
  close();
  if (Feld != nullptr) Feld->Blend1Click();
}

}  // namespace qeb
