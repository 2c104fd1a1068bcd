#pragma once

#include <QString>
#include <QStringList>

class QTableWidget;

// What windows do with a Listbox control (a QTableWidget): rows of texts
// under a heading row. Texts the program writes raise no CellTextChange;
// a cell is editable by the user only once the window has made it so.
namespace app {

void DeleteAllRows(QTableWidget& list);

// Adds a row at the end with these cell texts, one per column.
void AddRow(QTableWidget& list, const QStringList& cells);

QString Cell(const QTableWidget& list, int row, int column);
void SetCell(QTableWidget& list, int row, int column, const QString& text);

// Lets the user edit the cell: at once after EditCell, or later by a
// double click or the edit key.
void SetCellEditable(QTableWidget& list, int row, int column);
// Opens the editor on an editable cell.
void EditCell(QTableWidget& list, int row, int column);

void SetHeading(QTableWidget& list, int column, const QString& text);

// Adds a row at the end that shows the text across every column: what
// the rows above it are, or why there are none.
void AddNote(QTableWidget& list, const QString& text);
// Empties the list and shows the text as its one row, across every column:
// why the list holds no results.
void ShowNote(QTableWidget& list, const QString& text);
// Whether the list shows such a note and nothing else.
bool ShowsNote(const QTableWidget& list);

}  // namespace app
