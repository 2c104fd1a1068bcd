#pragma once

#include <QString>
#include <QStringList>

class QTableWidget;

// What windows do with a Listbox control (a QTableWidget): rows of texts
// under a heading row.
namespace app {

void DeleteAllRows(QTableWidget& list);

// Adds a row at the end with these cell texts, one per column.
void AddRow(QTableWidget& list, const QStringList& cells);

QString Cell(const QTableWidget& list, int row, int column);

void SetHeading(QTableWidget& list, int column, const QString& text);

}  // namespace app
