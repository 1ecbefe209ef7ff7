/*
 * Builds a workbook in memory from an ExcelSheet with libxlsxwriter and saves it when the book is
 * closed. ExportReportToExcel wraps the work in the wait panel, the hourglass and the failure
 * message; writeAndOpen picks the file, calls WriteExcelWorkbook and hands the result to the
 * desktop. Stored values go through writeValue, which follows the column's kind, while texts
 * already formatted for the screen go through writeTyped. ExcelSheet counts rows from 1 and the
 * library from 0, so row numbers are reduced by one on the way.
 */
#include "ledgers/ExcelExport.h"

#include "common/db/Money.h"
#include "common/text/DateFormat.h"
#include "common/ui/MsgBox.h"
#include "common/ui/Platform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QWidget>

#include <xlsxwriter.h>

#include <optional>
#include <stdexcept>

namespace kevra::ledgers {

namespace {

// Owns the workbook: closing it writes the file.
class Workbook {
public:
    // m_path must stay declared before m_book: members are initialised in declaration order, and
    // workbook_new reads the bytes m_path holds.
    explicit Workbook(const QString &path) : m_path(path.toLocal8Bit()), m_book(workbook_new(m_path.constData())) {}
    ~Workbook()
    {
        // Reached with a book only when close() was not called, as on an early return; the result
        // of closing is then dropped.
        if (m_book)
            workbook_close(m_book);
    }
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    lxw_workbook *get() const { return m_book; }
    // Writes the file; the reason when it cannot.
    lxw_error close()
    {
        // workbook_close frees the book even when it fails, so the pointer is cleared first and
        // the destructor cannot close it a second time.
        lxw_workbook *book = m_book;
        m_book = nullptr;
        return book ? workbook_close(book) : LXW_ERROR_MEMORY_MALLOC_FAILED;
    }

private:
    QByteArray m_path;
    lxw_workbook *m_book;
};

constexpr const char *kMoneyFormat = "#,##0.00";

// The formats belong to the workbook that made them, so these pointers are valid only until it is
// closed.
struct Formats {
    lxw_format *title = nullptr;
    lxw_format *bold = nullptr;
    lxw_format *amount = nullptr;
    lxw_format *boldAmount = nullptr;
    lxw_format *date = nullptr;
};

void writeText(lxw_worksheet *ws, int row, int col, const QString &text, lxw_format *fmt)
{
    if (text.isEmpty())
        return;
    worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(col), text.toUtf8().constData(), fmt);
}

// A screen's text (a total, the brought-forward balance) is entered as a user would type it:
// Excel reads "1,234.50" and "(8,765.50)" as numbers, any other text as text.
void writeTyped(lxw_worksheet *ws, int row, int col, const QString &text, lxw_format *amountFormat,
                lxw_format *textFormat)
{
    const QString trimmed = text.trimmed();
    // Only a text that starts like a figure is offered to Money::parse: "(8,765.50)" is, "Total"
    // is not. One that parse refuses is still written below as text, with its original blanks.
    const bool looksNumeric = !trimmed.isEmpty()
                              && (trimmed.front().isDigit() || trimmed.front() == u'(' || trimmed.front() == u'-'
                                  || trimmed.front() == u'.');
    if (looksNumeric) {
        if (const auto amount = Money::parse(trimmed)) {
            worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(col), amount->toDouble(), amountFormat);
            return;
        }
    }
    writeText(ws, row, col, text, textFormat);
}

void writeValue(lxw_worksheet *ws, int row, int col, const QVariant &value, ExcelKind kind, const Formats &f)
{
    // Without this test a Null in a Money column would go on to be converted as an amount instead
    // of leaving the cell empty.
    if (value.isNull() || !value.isValid())
        return;
    const QString asText = value.toString();
    if (asText.isEmpty())
        return;
    switch (kind) {
    case ExcelKind::Money:
        worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(col), Money::fromDb(value).toDouble(), f.amount);
        return;
    case ExcelKind::Number: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (ok) {
            worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(col), d, nullptr);
            return;
        }
        break;
    }
    case ExcelKind::Date: {
        const QDateTime moment = text::ToDateTime(value);
        if (moment.isValid()) {
            const QDate d = moment.date();
            // The time is left at zero, so the cell holds a whole day.
            lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0.0};
            worksheet_write_datetime(ws, lxw_row_t(row), lxw_col_t(col), &dt, f.date);
            return;
        }
        break;
    }
    case ExcelKind::Text: break;
    }
    writeText(ws, row, col, asText, nullptr);
}

} // namespace

// The order of fields must match the sheet's columns, because a value's kind is later looked up by
// its position. A recordset that is not open adds no rows.
void ExcelSheet::addRows(const db::Recordset &rs, const QStringList &fields)
{
    db::Recordset copy = rs.clone();
    if (!copy.isOpen())
        return;
    for (copy.moveFirst(); !copy.eof(); copy.moveNext()) {
        QVariantList row;
        row.reserve(fields.size());
        for (const QString &field : fields)
            row.append(copy.value(field));
        rows.push_back(std::move(row));
    }
}

int ExcelSheet::totalsRow() const
{
    // With firstDataRow 6 and three rows, the data fills rows 6 to 8, row 9 stays blank and the
    // totals go to 6 + 3 + 1 = 10.
    return rows.empty() ? 0 : firstDataRow + int(rows.size()) + 1;
}

bool WriteExcelWorkbook(const ExcelSheet &sheet, const QString &path, QString *reason)
{
    auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    Workbook book(path);
    if (!book.get())
        return fail(QString::fromUtf8(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED)));
    // An empty name is passed on as null so that the library names the sheet; ExcelSheetName would
    // turn it into "Sheet1" itself.
    const QByteArray name = sheet.name.isEmpty() ? QByteArray() : ExcelSheetName(sheet.name).toUtf8();
    lxw_worksheet *ws = workbook_add_worksheet(book.get(), name.isEmpty() ? nullptr : name.constData());
    if (!ws)
        return fail(QString::fromUtf8(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED)));
    Formats f;
    f.title = workbook_add_format(book.get());
    format_set_bold(f.title);
    format_set_font_color(f.title, LXW_COLOR_BLUE);
    f.bold = workbook_add_format(book.get());
    format_set_bold(f.bold);
    // One format for every amount, the rows' and the totals', so a column reads alike top to bottom.
    f.amount = workbook_add_format(book.get());
    format_set_num_format(f.amount, kMoneyFormat);
    f.boldAmount = workbook_add_format(book.get());
    format_set_bold(f.boldAmount);
    format_set_num_format(f.boldAmount, kMoneyFormat);
    f.date = workbook_add_format(book.get());
    format_set_num_format(f.date, "dd-mm-yyyy");

    for (size_t c = 0; c < sheet.columns.size(); ++c)
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), sheet.columns[c].width, nullptr);

    writeText(ws, 0, 0, sheet.title, f.title);
    writeText(ws, 1, 0, sheet.period, f.title);
    writeText(ws, 2, 0, sheet.filters, nullptr);
    for (int c = 0; c < sheet.headings.size(); ++c)
        writeText(ws, 3, c, sheet.headings.at(c), f.bold);
    // Index 4 is sheet row 5, so a sheet with an opening line needs firstDataRow 6 or more; at 5
    // the first data row would land on the same cells.
    for (int c = 0; c < sheet.openingLine.size(); ++c)
        writeTyped(ws, 4, c, sheet.openingLine.at(c), f.amount, nullptr);

    if (!sheet.rows.empty()) {
        int row = sheet.firstDataRow - 1;
        for (const QVariantList &values : sheet.rows) {
            for (int c = 0; c < values.size(); ++c) {
                // A value beyond the last described column is written as text.
                const ExcelKind kind = size_t(c) < sheet.columns.size() ? sheet.columns[size_t(c)].kind : ExcelKind::Text;
                writeValue(ws, row, c, values.at(c), kind, f);
            }
            ++row;
        }
        const int totals = sheet.totalsRow() - 1;
        for (int c = 0; c < sheet.totals.size(); ++c)
            writeTyped(ws, totals, c, sheet.totals.at(c), f.boldAmount, f.bold);
        // The caption goes in only where the first total is blank, so it never overwrites a
        // figure. An empty totals list gets no caption either.
        if (!sheet.totals.isEmpty() && sheet.totals.at(0).trimmed().isEmpty())
            writeText(ws, totals, 0, sheet.totalsCaption.trimmed(), f.bold);
    }
    // Closed here rather than by the destructor, because saving happens at this point and its
    // error must reach the caller.
    const lxw_error written = book.close();
    if (written != LXW_NO_ERROR)
        return fail(QString::fromUtf8(lxw_strerror(written)));
    return true;
}

namespace {

const QString kExcelTitle = QStringLiteral("Export to Excel");

// Writes the workbook into the user's temporary folder (never the program folder, which the
// user may not write and which holds the book) and opens it; the message for the user when
// anything fails, else nothing. A file that could not be written whole is removed.
std::optional<QString> writeAndOpen(const ExcelSheet &sheet)
{
    // Qt answers no path at all for a temporary folder (TMPDIR) that does not exist.
    const QString folder = QDir::tempPath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QStringLiteral("The temporary folder %1 does not exist, so the workbook cannot be written.")
            .arg(QDir::toNativeSeparators(folder.isEmpty() ? qEnvironmentVariable("TMPDIR") : folder));
    // Each export is a workbook of its own that the user saves under a name of his choice.
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("Book-XXXXXX.xlsx")));
    // The file has to outlive this object, since the spreadsheet program reads it after the
    // function returns.
    file.setAutoRemove(false);
    // Opening creates the file under a unique name; fileName() gives that real name only
    // afterwards.
    if (!file.open())
        return QStringLiteral("The workbook cannot be written in the temporary folder %1: %2.")
            .arg(QDir::toNativeSeparators(folder), file.errorString());
    const QString path = file.fileName();
    // Our handle is released before the library opens the same path for writing; Windows may
    // refuse a second writer.
    file.close();
    QString reason;
    if (!WriteExcelWorkbook(sheet, path, &reason)) {
        QFile::remove(path);
        return QStringLiteral("The workbook %1 cannot be written: %2.").arg(QDir::toNativeSeparators(path), reason);
    }
    // The finished file is kept when nothing opens it, as the message sends the user to it.
    if (!ui::OpenFile(path))
        return QStringLiteral("The workbook %1 was written, but no program opened it. Open it from that folder.")
            .arg(QDir::toNativeSeparators(path));
    return std::nullopt;
}

} // namespace

bool ExportReportToExcel(const ExcelSheet &sheet, QWidget *waitPanel)
{
    if (waitPanel) {
        waitPanel->show();
        waitPanel->raise();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<QString> failure;
    // An exception is turned into a message so that the cursor and the panel below are still put
    // back. Each setOverrideCursor needs its own restoreOverrideCursor, or the hourglass stays.
    try {
        failure = writeAndOpen(sheet);
    } catch (const std::exception &e) {
        failure = QStringLiteral("The workbook cannot be written: %1.").arg(QString::fromUtf8(e.what()));
    }
    QApplication::restoreOverrideCursor();
    if (waitPanel)
        waitPanel->hide();
    // Shown after the hourglass and the panel are gone, so the user answers the box with a normal
    // pointer.
    if (failure)
        ui::MsgBox({*failure, kExcelTitle, ui::MsgButtons::Ok, ui::MsgIcon::Exclamation},
                   waitPanel ? waitPanel->window() : nullptr);
    return !failure;
}

QString ExcelSheetName(const QString &reportName)
{
    constexpr int kLongest = 31; // Excel's limit
    QString name;
    for (const QChar c : reportName) {
        // Refused characters are dropped, not replaced: "A/B" becomes "AB".
        if (!QStringLiteral("[]:*?/\\").contains(c) && c.isPrint())
            name += c;
    }
    const auto tidy = [](QString &n) {
        n = n.trimmed();
        // Removing one apostrophe can bare a blank or another apostrophe, so both are stripped
        // until neither is left: "' 'Cash'" becomes "'Cash'", then "Cash'", then "Cash".
        while (n.startsWith(u'\'') || n.endsWith(u'\'')) {
            n = n.startsWith(u'\'') ? n.mid(1) : n.chopped(1);
            n = n.trimmed();
        }
    };
    tidy(name);
    name = name.left(kLongest);
    // The cut at 31 can leave a blank or an apostrophe at the new end. Tidying again only shortens
    // the name, so the limit still holds.
    tidy(name);
    return name.isEmpty() ? QStringLiteral("Sheet1") : name;
}

QString ExcelTitleDate(const QDate &date)
{
    return text::FormatDate(QDateTime(date, QTime(0, 0)), QStringLiteral("mmmm dd, yyyy"));
}

} // namespace kevra::ledgers
