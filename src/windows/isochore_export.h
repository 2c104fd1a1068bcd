#pragma once

#include <QString>
#include <vector>

#include "eos/isochore.h"

namespace app {

struct ExportOutcome {
  bool written;
  QString path;   // absolute path of the file
  QString error;  // why it was not written
};

// Writes the isochore table to `fileName` (in the working folder when the
// name has none): five header lines, then one "temperature, pressure" line
// per row. The file appears complete or not at all: it is written beside
// its place under another name and takes its place only when every line is
// on disk, so an earlier file of that name is replaced whole or left alone.
ExportOutcome WriteIsochoreFile(const QString& fileName,
                                const std::vector<Globals::IsochoreRow>& rows);

}  // namespace app
