#include "windows/isochore_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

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

struct WorkingFolder {
  QString path;            // absolute; empty where it is not known
  std::error_code unread;  // why the system gives no path for it, if it does not
};

// A folder removed after the program started in it has no path any more
// (getcwd fails, and QDir::currentPath() is empty), yet the path it had is
// the one the user knows it by, and Linux still tells it, marked as gone.
// The file then goes to that path: a folder made there again takes it, and
// where there is none, that is what the user is told.
WorkingFolder TheWorkingFolder() {
  const QString current = QDir::currentPath();
  if (!current.isEmpty()) return {current, {}};
  std::error_code unread;
  const std::filesystem::path stillThere = std::filesystem::current_path(unread);
  // A folder still there whose path is too long for Qt to read is too
  // long to write by, too; the file's name alone reaches it.
  if (!stillThere.empty()) return {};
  QString had = QFile::symLinkTarget(QStringLiteral("/proc/self/cwd"));
  const QString gone = QStringLiteral(" (deleted)");
  if (had.endsWith(gone)) had.chop(gone.size());
  return {had, unread};
}

// QSaveFile words some failures in its own terms, and where the working
// folder is gone gives a reason that is not why ("Operation not
// permitted"); a folder that cannot hold the file is said as the system
// says it.
QString WhyNotWritten(const QString& path, const WorkingFolder& working, const QSaveFile& file) {
  std::error_code fault = working.unread;
  if (!QDir::isRelativePath(path)) {
    const std::filesystem::file_status folder =
        std::filesystem::status(QFileInfo(path).dir().filesystemPath(), fault);
    if (!fault && !std::filesystem::is_directory(folder))
      fault = std::make_error_code(std::errc::not_a_directory);
  }
  return fault ? QString::fromLocal8Bit(fault.message()) : file.errorString();
}

}  // namespace

ExportOutcome WriteIsochoreFile(const QString& fileName,
                                const std::vector<Globals::IsochoreRow>& rows) {
  const WorkingFolder working = TheWorkingFolder();
  const QString path = working.path.isEmpty() ? fileName : QDir(working.path).filePath(fileName);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {false, path, WhyNotWritten(path, working, file)};
  bool ok = true;
  for (const char* header : HeaderLines)
    ok = ok && WriteLine(file, QString::fromLatin1(header));
  for (const Globals::IsochoreRow& row : rows) {
    ok = ok && WriteLine(file, Str(row.temperatureCelsius) + QStringLiteral(", ") +
                                   ResultText(row.pressure));
  }
  if (!ok) {
    const QString error = WhyNotWritten(path, working, file);
    file.cancelWriting();
    return {false, path, error};
  }
  if (!file.commit()) return {false, path, WhyNotWritten(path, working, file)};
  return {true, path, QString()};
}

}  // namespace app
