#pragma once

#include <QString>
#include <vector>

#include "eos/isochore.h"

namespace app {

struct ExportOutcome {
  bool written;
  // Absolute path of the file; the name alone only where the working
  // folder's path is not known, or too long to write by.
  QString path;
  QString error;  // why it was not written
};

// Writes the isochore table to `fileName` (in the working folder when the
// name has none; once that folder is removed, at the path it had): five
// header lines, then one "temperature, pressure" line per row. The file
// appears complete or not at all: it is written beside its place under
// another name and takes its place only when every line is on disk, so an
// earlier file of that name is replaced whole or left alone.
ExportOutcome WriteIsochoreFile(const QString& fileName,
                                const std::vector<Globals::IsochoreRow>& rows);

}  // namespace app
