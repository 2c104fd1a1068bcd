#include "windows/isochore_export.h"

#include <QFileInfo>
#include <QSaveFile>

#include "app/number_text.h"
#include "windows/calculator.h"

namespace app {
namespace {

const char* const HeaderLines[] = {
    "Bowers-Helgeson equation of state",
    "reference: Bowers & Helgeson (1983)",
    "reference: Delvane (1999)",
    "Temperature, Pressure",
    "(Celsius), (MPa)",
};

// Every line is plain ASCII (the fixed texts and numbers), which reads the
// same in Windows-1252, the encoding the file is meant for.
bool WriteLine(QSaveFile& file, const QString& line) {
  const QByteArray bytes = line.toLatin1() + '\n';
  return file.write(bytes) == bytes.size();
}

}  // namespace

ExportOutcome WriteIsochoreFile(const QString& fileName,
                                const std::vector<Globals::IsochoreRow>& rows) {
  const QString path = QFileInfo(fileName).absoluteFilePath();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {false, path, file.errorString()};
  bool ok = true;
  for (const char* header : HeaderLines)
    ok = ok && WriteLine(file, QString::fromLatin1(header));
  for (const Globals::IsochoreRow& row : rows) {
    ok = ok && WriteLine(file, Str(row.temperatureCelsius) + QStringLiteral(", ") +
                                   ResultText(row.pressure));
  }
  if (!ok) {
    const QString error = file.errorString();
    file.cancelWriting();
    return {false, path, error};
  }
  if (!file.commit()) return {false, path, file.errorString()};
  return {true, path, QString()};
}

}  // namespace app
