// Every window's pictures again with the Persian digits shown, in their own folder.
#include <QString>

#include "platform/qt_text.h"
#include "screenshots/shot.h"

namespace {

constexpr const char* kName = "persian-digits";

const tarvex::shots::Registration reg{kName, [](const QDir& out) {
                                          const QString folder = QString::fromLatin1(kName);
                                          out.mkpath(folder);
                                          const QDir digits(out.filePath(folder));
                                          tarvex::ShowPersianDigits(true);
                                          for (const auto& shot : tarvex::shots::registry()) {
                                              if (QString::fromLatin1(shot.name) != folder)
                                                  shot.render(digits);
                                          }
                                          tarvex::ShowPersianDigits(false);
                                      }};

}  // namespace
